#pragma once

#include "engine/ui/image.h"

namespace vex {

class Label;

/// The side quests' part of the HUD: the quest button, the colour that tells how near the task is, and a small
/// dialogue box of their own.
class QuestUIManager : public Component {
public:
    static constexpr Color kDone{0, 1, 0, 1};
    static constexpr Color kHot{1, 0, 0, 1};
    static constexpr Color kWarm{1, 235 / 255.0f, 4 / 255.0f, 1};
    static constexpr Color kCold{0, 0, 1, 1};
    static constexpr float kColdDistance = 100.0f; ///< World units from the goal at which the colour is wholly cold.

    Ref<Object> dlgBox;
    Ref<Label> txt_dlg;
    Ref<Object> showQuestBtn;
    Ref<Image> questColorImg;
    std::vector<std::string> dlgs;
    int currDlg = 0;

    void OnFrame() override;
    void OnLateFrame() override;

    void ShowDialogue(std::vector<std::string> lines);
    /// After the last line, the first again.
    void ShowNextDLG();
    void AcceptQuest(bool accept);

    /// Red beside the goal, yellow halfway, blue from kColdDistance on.
    static Color ColorAt(float distance);
};

} // namespace vex
