/*
 * Fills the region drop-down, marks the region of the connection and moves the connection to
 * another one. OnStart writes the entry texts, calls SetLabel and a second later asks for Europe.
 * Choices travel as an index into NetManager::kRegions, which also supplies the label, so the list
 * entries have to stand in that table's order.
 */
#include "game/multiplayer/menu/region_manager.h"

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/multiplayer/menu/mp_menu_ui.h"
#include "game/multiplayer/net/net_manager.h"

namespace vex {
namespace {

constexpr float kEuropeDelay = 1.0f;

// The drop-down's children.
constexpr int kLabelChild = 0;
constexpr int kListChild = 1;
constexpr int kEntryTextChild = 0;

} // namespace

void RegionManager::OnStart()
{
    const Ref<Object> list = dropDown->Child(kListChild);
    // Read before SetLabel paints the entries: entry 0 may turn red there, and its own colour
    // would be lost.
    if (const Ref<Object> first = list->Child(0))
        unSelectedColor = first->Get<Image>()->color;
    // Stops at the shorter of the two: with 5 entries and 3 texts, the last two entries keep the
    // text they had.
    for (int i = 0; i < list->ChildCount() && i < static_cast<int>(regions.size()); ++i)
        if (const Ref<Label> text = list->Child(i)->Child(kEntryTextChild)->Get<Label>())
            text->text = regions[i];
    SetLabel();
    After(kEuropeDelay, &RegionManager::ConnectToEurope);
}

void RegionManager::ConnectToRegion(int index)
{
    const auto& table = NetManager::kRegions;
    // A negative index falls back to Europe as well, so the table is not read out of range.
    const std::string_view code =
        index >= 0 && index < static_cast<int>(table.size()) ? table[index].code : table[NetManager::kEurope].code;
    NetManager& net = *NetManager::Instance;
    // Looks for the code within the region string instead of comparing the two, so text around the
    // code does not cause a needless reconnection.
    if (net.GetRegion().find(code) != std::string::npos)
        return;
    net.ConnectToRegion(code);
    if (net.mpMenu && net.mpMenu->serverLoadingBar)
        net.mpMenu->serverLoadingBar->SetActive(true);
}

void RegionManager::ToggleRegions()
{
    const Ref<Object> list = dropDown->Child(kListChild);
    list->SetActive(!list->IsActiveSelf());
}

void RegionManager::ConnectToEurope()
{
    ConnectToRegion(NetManager::kEurope);
}

void RegionManager::SetLabel()
{
    const std::string region = NetManager::Instance ? NetManager::Instance->GetRegion() : std::string();
    const auto& table = NetManager::kRegions;
    int selected = 0;
    std::string_view label;
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        if (region.find(table[i].code) != std::string::npos) {
            selected = i;
            label = table[i].label;
            break;
        }
    }
    if (const Ref<Label> text = dropDown->Child(kLabelChild)->Get<Label>())
        text->text = label;
    const Ref<Object> list = dropDown->Child(kListChild);
    for (int i = 0; i < list->ChildCount(); ++i)
        if (const Ref<Image> entry = list->Child(i)->Get<Image>())
            entry->color = i == selected ? kSelectedColor : unSelectedColor;
}

} // namespace vex
