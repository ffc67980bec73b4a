/*
 * Turns the text typed on the phone into a cheat, and holds the player's timed invincibility.
 * ProcessEnteredCheat compares the text with the listed codes, then looks for a number word inside
 * it, and without one tries the names of the spawn cheats. A recognised code or number goes to
 * GameManager::ActivateCheat as an index and a value, a spawn cheat goes to SpawnCheatObject, and
 * anything else gives an error message.
 */
#include "game/player/phone/izorp.h"

#include "engine/base/log.h"
#include "engine/ui/text_field.h"
#include "game/core/hud/ui_manager.h"
#include "game/player/character/player_controller.h"
#include "game/world/ai_manager.h"

#include <charconv>
#include <optional>

namespace vex {
namespace {

constexpr int kLargestCrowd = 100;
constexpr float kInvincibleSeconds = 60.0f;

std::string Lowered(std::string text)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// The first run of digits in the text. A number too large for an int is given as one past any range.
std::optional<long long> FirstNumber(std::string_view text)
{
    const auto first = std::ranges::find_if(text, [](unsigned char c) { return std::isdigit(c); });
    if (first == text.end())
        return std::nullopt;
    const char* begin = &*first;
    const char* end = text.data() + text.size();
    int number = 0;
    // std::from_chars leaves the number untouched on overflow, so this case needs its own result:
    // 2147483648, which is above every `most`. A minus sign is not a digit, so "-5" reads as 5.
    if (std::from_chars(begin, end, number).ec == std::errc::result_out_of_range)
        return static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    return number;
}

} // namespace

void IZorp::ProcessEnteredCheat()
{
    PlayButtonSound();
    const std::string text = Lowered(UIManager::Instance->cheatInput->Text());
    const std::vector<std::string>& words = gm->cheatCodes;
    const auto word = std::ranges::find_if(words, [&](const std::string& code) { return Lowered(code) == text; });
    int index = word == words.end() ? -1 : static_cast<int>(word - words.begin());

    // Each number word stands for the effect after the listed ones, in this order, with the number it carries.
    struct NumberWord {
        std::string_view word;
        // Both bounds are allowed values.
        long long least;
        long long most;
    };
    // With an empty garage the highest index is -1, so every vehicle number is refused.
    const long long catalogue = std::ssize(gm->garageCars);
    const std::array numberWords{NumberWord{"crowd", 0, kLargestCrowd},
                                 NumberWord{"cashcash", 1, std::numeric_limits<int>::max()},
                                 NumberWord{"gaarhi", 0, catalogue - 1}};
    int value = 0;
    // The word may stand anywhere in the text, and the earliest in the array wins when several
    // occur.
    const auto numbered =
        std::ranges::find_if(numberWords, [&](const NumberWord& n) { return text.find(n.word) != std::string::npos; });
    if (numbered != numberWords.end()) {
        const std::optional<long long> number = FirstNumber(text);
        // A number word without digits ends here with no message; a number out of range leaves the
        // index as the list search set it.
        if (!number)
            return;
        if (*number >= numbered->least && *number <= numbered->most) {
            value = static_cast<int>(*number);
            // With 17 listed codes, "crowd40" gives index 17 and value 40.
            index = static_cast<int>(std::ssize(words) + (numbered - numberWords.begin()));
        }
    } else {
        for (const SpawnCheat& cheat : gm->spawnCheats) {
            LogInfo("{} {}", cheat.cheatName, text);
            // A match here returns at once, ahead of any listed code of the same name.
            if (Lowered(cheat.cheatName) == text)
                return gm->SpawnCheatObject(cheat);
        }
    }

    if (index < 0)
        UIManager::Instance->ShowOtherMessage("错误!");
    else
        gm->ActivateCheat(index, value);
}

void PlayerController::Hmm()
{
    // Entering it again does not make it last longer.
    hmmm = AIManager::Instance->hmm = true;
    After(kInvincibleSeconds, &PlayerController::NotHmm);
}

void PlayerController::NotHmm()
{
    // A long fall put off by OnPhysicsStep is charged once this flag drops, in the next grounded
    // step under default gravity.
    hmmm = AIManager::Instance->hmm = false;
}

} // namespace vex
