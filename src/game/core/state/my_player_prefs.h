#pragma once

#include <string_view>

namespace vex {

/// The keys under which settings and progress counters live in `Settings()`.
struct MyPlayerPrefs {
    using Name = std::string_view;

    static constexpr Name Quality = "QT";
    static constexpr Name Resolution = "RES";
    static constexpr Name Sensitivity = "SNS";
    static constexpr Name SniperSensitivity = "SN_SNS";
    static constexpr Name Gyro_Sensitivity = "G_SNS";
    static constexpr Name Shadow = "SHD";
    static constexpr Name FPS = "FPS";
    static constexpr Name SMK = "SMK"; ///< Slow motion on kills.
    static constexpr Name GYRO = "GYRO";
    static constexpr Name Blood = "BLD";
    static constexpr Name Consent = "CNST"; ///< An AdConsent.
    static constexpr Name Country = "CNT";
    static constexpr Name isRestrictedDevice = "ISRESTRICTEDDEVICE";

    static constexpr Name grenades = "NADE";
    static constexpr Name boogieNade = "BNADE";
    static constexpr Name GarageCar = "GC"; ///< The prefix of each garage's keys.
    static constexpr Name SessionCount = "SC";
    static constexpr Name FirstStunt = "FSTUNT";
    static constexpr Name Heros = "HEROS"; ///< On once the story has unlocked the second character.
    static constexpr Name Story = "STRY";

    static constexpr Name myName = "NAME";
    static constexpr Name primaryGun = "PGUN";
    static constexpr Name secondaryGun = "SGUN";
    static constexpr Name meleeGun = "MELEE";
    static constexpr Name grenadesMP = "MPNADE";

    /// Of either kind, until a count has been saved.
    static constexpr int kStartingGrenades = 6;
};

} // namespace vex
