#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"

namespace vex {
namespace {

constexpr Vec3 kPickerClosed{50, 0, 0};
constexpr Vec3 kPickerOpen[] = {{150, 0, 0}, {100, -75, 0}};
constexpr float kSlideRate = 15.0f;
constexpr float kSlideTime = 0.16f;

} // namespace

void UIManager::ShowDialogue(bool show)
{
    anim->SetBool("ShowDLG", show);
    ShowMissionStatus(false);
    if (!show)
        currDlg = 0;
    else if (currDlg < std::ssize(dialogues))
        dlgText->text = dialogues[currDlg];
    driveButton->SetActive(false);
}

void UIManager::NextDialouge()
{
    // The panel can still be clicked as it fades.
    if (!anim->GetBool("ShowDLG"))
        return;
    if (++currDlg < std::ssize(dialogues)) {
        dlgText->text = dialogues[currDlg];
        return;
    }
    ShowDialogue(false);
    GameManager& hub = *GameManager::Instance;
    hub.StartCutSceneCam(false);
    if (hub.IsQuest)
        EndQuestDialogue();
}

void UIManager::EndQuestDialogue()
{
    QuestManager& quests = *QuestManager::Instance;
    const Ref<Quest> quest = quests.questInProgress;
    if (!quest)
        return;
    if (quest->IsCompleted)
        return quests.OnQuestCompleted();
    UpdateMissionDescription(quest->questDescription);
    ShowMissionStatus(true);
}

void UIManager::ShowZorpName()
{
    if (ProgressManager::Instance)
        policeStatusTxt->text = ProgressManager::Instance->selectedCharacter != GameManager::kJack ? "Varora" : "Jack";
}

void UIManager::ShowPowerOf(int id)
{
    for (int character = 0; character < std::ssize(powBtns); ++character)
        powBtns[character]->SetActive(character == id);
}

void UIManager::EnableVaroraButton()
{
    VaroraBtn->SetEnabled(true);
    VaroraBtn->Get<Image>()->color = kWhite;
}

void UIManager::SwitchZorp(int id)
{
    GameManager& hub = *GameManager::Instance;
    if (hub.wantedLevel != 0) {
        ShowOtherMessage("先降低通缉等级!");
    } else if (!hub.PlayerObject().IsActive()) {
        ShowOtherMessage("Can't Switch Right Now!");
    } else if (!showingChars || hub.IsSwitching) {
        ShowZorpSelection();
    } else {
        ChangeZorpUI(id);
        showingChars = false;
        driveButton->SetActive(false);
        sleepBtn->SetActive(false);
        hub.SwitchZorp(id);
        After(kSlideTime, &UIManager::DisableOtherChars);
    }
}

void UIManager::ShowZorpSelection()
{
    Cancel(&UIManager::DisableOtherChars);
    showingChars = true;
    for (const Ref<Object>& other : otherChars)
        other->SetActive(true);
}

void UIManager::DisableOtherChars()
{
    for (const Ref<Object>& other : otherChars)
        other->SetActive(false);
}

void UIManager::ChangeZorpUI(int id)
{
    const int slots = static_cast<int>(charButtons.size());
    if (id >= 0 && id < slots) {
        charButtons[id]->SetSiblingIndex(slots);
        otherChars = {charButtons[(id + 1) % slots], charButtons[(id + 2) % slots]};
    }
    ShowZorpName();
}

void UIManager::SlideCharacterButtons()
{
    const auto slide = [](Object& button, Vec3 target) {
        button.SetLocalPosition(Lerp(button.LocalPosition(), target, kSlideRate * FrameTime()));
    };
    slide(*vitals, showingChars ? kPickerOpen[0] - kPickerClosed : Vec3{});
    if (showingChars) {
        for (std::size_t i = 0; i < otherChars.size(); ++i)
            slide(*otherChars[i], kPickerOpen[i]);
    } else {
        for (const Ref<Object>& button : charButtons)
            slide(*button, kPickerClosed);
    }
}

} // namespace vex
