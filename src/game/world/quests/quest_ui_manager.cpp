/*
 * Keeps the side quests' HUD in step with QuestManager's questInProgress, read anew each frame,
 * and pages through a small dialogue box.
 */
#include "game/world/quests/quest_ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/ui/label.h"
#include "game/core/game_manager.h"
#include "game/core/hud/ui_manager.h"
#include "game/world/quests/quest.h"
#include "game/world/quests/quest_manager.h"

namespace vex {

Color QuestUIManager::ColorAt(float distance)
{
    // At 25 units e is 0.25, halfway from red to yellow; at 75 it is 0.75, halfway from yellow to
    // blue; at 150 the clamp holds the colour at blue.
    const float e = distance / kColdDistance;
    if (e <= 0.5f)
        return Lerp(kHot, kWarm, 2.0f * e);
    return Lerp(kWarm, kCold, Clamp01((e - 0.5f) * 2.0f));
}

void QuestUIManager::OnFrame()
{
    const Ref<Quest> quest = QuestManager::Instance->questInProgress;
    questColorImg->Owner().SetActive(static_cast<bool>(quest));
    if (!quest)
        return;
    if (quest->IsCompleted) {
        questColorImg->color = kDone;
    } else if (const Ref<Object> goal = quest->Goal()) {
        questColorImg->color = ColorAt(GameManager::Instance->DistanceFromPlayer(goal->Position()));
    }
}

void QuestUIManager::OnLateFrame()
{
    // QuestManager's poll may switch the button on during a dialogue, so it is switched off again
    // here each frame.
    if (UIManager::Instance->anim->GetBool("ShowDLG"))
        showQuestBtn->SetActive(false);
}

void QuestUIManager::ShowDialogue(std::vector<std::string> lines)
{
    dlgs = std::move(lines);
    dlgBox->SetActive(true);
    if (currDlg < std::ssize(dlgs))
        txt_dlg->text = dlgs[currDlg];
}

void QuestUIManager::ShowNextDLG()
{
    if (dlgs.empty())
        return;
    // With three lines the index runs 0, 1, 2, 0. The check above keeps the modulo from dividing
    // by zero.
    currDlg = (currDlg + 1) % static_cast<int>(dlgs.size());
    txt_dlg->text = dlgs[currDlg];
}

void QuestUIManager::AcceptQuest(bool /*accept*/)
{
    dlgBox->SetActive(false);
    UIManager::Instance->ShowFpsUI(true);
}

} // namespace vex
