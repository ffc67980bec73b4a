/*
 * Runs conversations and the character picker. A dialogue opens with ShowDialogue, moves on line
 * by line with NextDialouge, and at its end hands over to either the quest in progress or the
 * story, which put their goal on screen. The picker takes two presses of SwitchZorp: one to open
 * it and one to choose. showingChars holds that state, and SlideCharacterButtons reads it to move
 * the buttons a little on each call.
 */
#include "game/core/hud/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/math/random.h"
#include "engine/ui/buttons.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/state/progress_manager.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"
#include "game/world/story/mission.h"
#include "game/world/story/mission_control.h"

namespace vex {
namespace {

constexpr Vec3 kPickerClosed{50, 0, 0};
// One open position for each entry of otherChars, in the same order.
constexpr Vec3 kPickerOpen[] = {{150, 0, 0}, {100, -75, 0}};
constexpr float kSlideRate = 15.0f;
constexpr float kSlideTime = 0.16f;
constexpr int kFirstTalkGesture = 2;
constexpr int kLastTalkGesture = 4;

/// The giver's animator, which every dialogue drives, until the finished story has cleared him away.
Ref<Animator> Talker()
{
    // Looked up afresh on each call, so no pointer to a giver is kept between lines of dialogue.
    const Ref<Mission> giver = MissionControl::Control ? MissionControl::Control->Giver() : nullptr;
    return giver ? giver->TalkerAnim : nullptr;
}

/// The end of a conversation with the story's giver: the goal it set, and what it sets going.
void FollowStoryDialogue(UIManager& hud)
{
    if (!MissionControl::Control)
        return;
    MissionControl& story = *MissionControl::Control;
    hud.UpdateMissionDescription(story.GoalText());
    hud.ShowMissionStatus(true);
    // The jailbreak goal leads straight into a cutscene, so the status shown just above is hidden
    // again.
    if (story.currGoal == MissionControl::kJailbreak) {
        story.StartCutScene();
        hud.ShowMissionStatus(false);
    }
    if (const Ref<Mission> giver = story.Giver(); giver && story.currGoal == MissionControl::kRace)
        giver->StartRace(0);
}

} // namespace

void UIManager::ShowDialogue(bool show)
{
    anim->SetBool("ShowDLG", show);
    ShowMissionStatus(false);
    // Closing rewinds to the first line, which is what the next opening will show.
    if (!show)
        currDlg = 0;
    else if (currDlg < std::ssize(dialogues))
        dlgText->text = dialogues[currDlg];
    if (const Ref<Animator> talker = Talker(); talker && show)
        talker->SetTrigger("Talk1");
    driveButton->SetActive(false);
}

void UIManager::NextDialouge()
{
    // The panel can still be clicked as it fades.
    if (!anim->GetBool("ShowDLG"))
        return;
    // With three lines, currDlg goes 0, 1, 2 and the next click makes it 3, which falls through to
    // the ending below.
    if (++currDlg < std::ssize(dialogues)) {
        dlgText->text = dialogues[currDlg];
        // A new gesture starts only from Idle, so quick clicking does not queue gestures on top of
        // one still playing.
        if (const Ref<Animator> talker = Talker(); talker && talker->IsIn("Idle"))
            talker->SetTrigger(fmt::format("Talk{}", Random().Int(kFirstTalkGesture, kLastTalkGesture + 1)));
        return;
    }
    // This has to come before the endings below: it hides the mission status, which they then show
    // for a goal still open.
    ShowDialogue(false);
    GameManager& hub = *GameManager::Instance;
    hub.StartCutSceneCam(false);
    if (hub.IsQuest)
        EndQuestDialogue();
    else
        FollowStoryDialogue(*this);
    if (const Ref<Animator> talker = Talker())
        talker->SetTrigger("Idle");
}

void UIManager::EndQuestDialogue()
{
    QuestManager& quests = *QuestManager::Instance;
    const Ref<Quest> quest = quests.questInProgress;
    if (!quest)
        return;
    // A completed quest goes to the quest manager instead of having its description put back on
    // screen.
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
    // An id that matches no index, such as -1, hides all the buttons.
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
    // The refusals come first, so the picker does not even open while one of them holds.
    if (hub.wantedLevel != 0) {
        ShowOtherMessage("先降低通缉等级!");
    } else if (!hub.PlayerObject().IsActive()) {
        ShowOtherMessage("Can't Switch Right Now!");
    } else if (MissionControl::Control && MissionControl::Control->currGoal == MissionControl::kVarorasHouse) {
        ShowOtherMessage("Go To Varora's House!");
    } else if (!showingChars || hub.IsSwitching) {
        // The first press only opens the picker, whatever id it carries. A press during a switch
        // also ends here.
        ShowZorpSelection();
    } else {
        ChangeZorpUI(id);
        showingChars = false;
        driveButton->SetActive(false);
        sleepBtn->SetActive(false);
        hub.SwitchZorp(id);
        // The buttons are hidden late so that they can be seen sliding back, which starts as soon
        // as showingChars is false.
        After(kSlideTime, &UIManager::DisableOtherChars);
    }
}

void UIManager::ShowZorpSelection()
{
    // A hide may still be pending from a switch made less than 0.16 seconds ago; left alone, it
    // would take away the buttons shown here.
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
        // The next two slots, wrapping round: with three buttons, id 2 gives 0 and 1. An id out of
        // range leaves otherChars as it was.
        otherChars = {charButtons[(id + 1) % slots], charButtons[(id + 2) % slots]};
    }
    ShowZorpName();
}

void UIManager::SlideCharacterButtons()
{
    const auto slide = [](Object& button, Vec3 target) {
        // Covers a share of the remaining way: at 60 frames a second 15 / 60, a quarter, per
        // frame. That is over nine tenths of the way within kSlideTime.
        button.SetLocalPosition(Lerp(button.LocalPosition(), target, kSlideRate * FrameTime()));
    };
    // The vitals move by the same distance as the first picker button, 150 - 50 = 100 to the
    // right, and return to zero when it closes.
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
