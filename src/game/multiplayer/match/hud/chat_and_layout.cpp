// The minimap, the chat, and the editor of the on-screen controls' places and sizes.

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/storage/storage.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/extension_methods.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/menu/bad_word_filter.h"
#include "game/player/capture/google_device_utilities.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kMapScale = -MPUIManager::kMiniMapScale;
constexpr float kMapTurnRate = 10.0f;
// Index of the one control whose other Control components are switched off while the layout editor
// is open.
constexpr std::size_t kPressHandlerControl = 2;
constexpr const char* kCustomLayout = "CustomLayout";
// These two indices must match the constants of the same names in combat_hud.cpp, which resizes
// the same controls from sitScale and proneScale.
constexpr std::size_t kCrouchControl = 3;
constexpr std::size_t kProneControl = 4;
const Color kWhiteTint{1, 1, 1, 1};

// The x of control 3 is stored under "b3x". The index is the only identity a control has in
// storage, so reordering movableControls would hand saved places to the wrong controls.
std::string LayoutKey(std::size_t control, char what)
{
    return fmt::format("b{}{}", control, what);
}

Ref<Image> FaceOf(const Ref<MoveRect>& control)
{
    return control ? control->Get<Image>() : Ref<Image>{};
}

} // namespace

// World z becomes map y and height is dropped. A position whose x equals mapOffset lands at map x
// 0.
Vec2 MPUIManager::WorldPositionToMapPosition(Vec3 position) const
{
    return {(position.x - mapOffset) * kMapScale, position.z * kMapScale};
}

void MPUIManager::UpdateMiniMap()
{
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    if (!hub || !hub->playerAvatar || !miniMap)
        return;
    const Object& avatar = hub->playerAvatar->Owner();
    // The map itself is moved, not a marker on it, which is why kMapScale carries a minus sign.
    miniMap->SetAnchoredPosition(WorldPositionToMapPosition(avatar.Position()));
    if (miniMapRotAnchor) {
        Object& anchor = miniMapRotAnchor->Owner();
        const Quat wanted = Euler(0, 0, avatar.EulerAngles().y);
        // Covers a share of the remaining turn: a frame of 0.02 s turns a fifth of the way. The
        // cap at 1 keeps a frame longer than 0.1 s from turning past the wanted angle.
        anchor.SetLocalRotation(glm::slerp(anchor.LocalRotation(), wanted, std::min(1.0f, FrameTime() * kMapTurnRate)));
    }
}

// The circle is made a child of the map, so it shifts along with it. The result is empty when the
// template or the map is not set.
Ref<Object> MPUIManager::MakeCrimeArea()
{
    if (!crimeArea || !miniMap)
        return {};
    Object& circle = Clone(*crimeArea, miniMap->Owner());
    circle.SetActive(true);
    return circle;
}

// Each call draws new whole-number offsets for x and z, so the circle marks only the rough place.
// It has its own scale and shift, apart from WorldPositionToMapPosition: without blur, x 465 and z
// 95 give (100, 300).
void MPUIManager::UpdateCrimeArea(Object& area, Vec3 pos)
{
    constexpr float kCrimeAreaScale = 4.65f;
    constexpr float kCrimeAreaShift = 1300.0f;
    constexpr int kBlur = 20;
    const auto blur = [] { return static_cast<float>(Random().Int(-kBlur, kBlur)); };
    if (const Ref<Widget> circle = area.Get<Widget>())
        circle->SetAnchoredPosition(
            {(pos.x + blur()) / kCrimeAreaScale, (pos.z + blur() + kCrimeAreaShift) / kCrimeAreaScale});
}

void MPUIManager::SendChatMessage()
{
    if (!chatInput || chatInput->Text().empty())
        return;
    // Cut first, so the filter works on the shortened text, and the same filtered text goes both
    // to the local chat and to the avatar for sending.
    std::string text = chatInput->Text().substr(0, kMaxChatLength);
    text = BadWordFilter::ReplaceBadWords(text);
    // The player's own line is added here directly, so it appears even when there is no avatar to
    // send it.
    AddChatMessage(myname, text, true);
    if (MPGameManager::Instance && MPGameManager::Instance->playerAvatar)
        MPGameManager::Instance->playerAvatar->SendChatMessage(text);
    chatInput->SetText("");
}

void MPUIManager::AddChatMessage(const std::string& sender, const std::string& msg, bool mine)
{
    if (!chatContainer || !msgBlock)
        return;
    Object& line = Clone(*msgBlock, chatContainer);
    line.SetActive(true);
    // The limit is applied here too, so it holds whoever calls. The cut comes before Literal, so
    // it cannot split anything that Literal puts in.
    const std::string said = Literal(msg.substr(0, kMaxChatLength));
    if (const Ref<Label> label = line.Get<Label>())
        label->text = mine ? fmt::format("<color=cyan>{}</color> :{}", Literal(sender), said)
                           : fmt::format("<color=lime>{}</color> : {}", Literal(sender), said);
    WobbleChat();
    // The unread mark is for a closed panel only; ShowChat clears it on opening.
    if (chatPanel && !chatPanel->IsActiveSelf() && unreadMsg)
        unreadMsg->SetActive(true);
}

void MPUIManager::WobbleChat()
{
    if (chatBoxAnim)
        chatBoxAnim->SetTrigger("ShowChat");
}

void MPUIManager::ShowChat()
{
    if (!chatPanel)
        return;
    // Read before the panel is switched, as it also decides below whether the input field gains or
    // loses the focus.
    const bool show = !chatPanel->IsActiveSelf();
    chatPanel->SetActive(show);
    if (show && unreadMsg)
        unreadMsg->SetActive(false);
    if (show && chatInput)
        chatInput->Focus();
    else if (chatInput)
        chatInput->Leave();
}

void MPUIManager::EnableControlCustomisation(bool enable)
{
    // Must hold the new value before the ShowRespawnMenu call at the end, which takes a set flag
    // for an open editor and closes it through this method.
    settingIsOpen = enable;
    ResumeGame();
    if (layoutEditor)
        layoutEditor->SetActive(enable);
    for (std::size_t i = 0; i < movableControls.size(); ++i) {
        if (!movableControls[i])
            continue;
        // The dragging component is on only while the editor is open. On control 2 the other
        // components go the opposite way, so that dragging it does not also work it. The handlers
        // in action_buttons.cpp need no such switch, since they check settingIsOpen themselves.
        for (const Ref<Control>& control : movableControls[i]->Owner().GetAll<Control>())
            if (control.Ptr() != nullptr && dynamic_cast<MoveRect*>(control.Ptr()) != nullptr)
                control->SetEnabled(enable);
            else if (i == kPressHandlerControl)
                control->SetEnabled(!enable);
    }
    if (!enable && sizePanel)
        sizePanel->SetActive(false);
    // With a mouse the finger pads are hidden; the editor shows them while it is open.
    if (GoogleDeviceUtilities::IsGooglePlayGames())
        for (const Ref<Object>& pads : HideControls)
            if (pads)
                pads->SetActive(enable);
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    // Closing the editor while dead brings up the respawn menu, unless it is already on show, as
    // another call would restart its countdown.
    const bool dead = hub && hub->playerAvatar && !hub->playerAvatar->IsAlive;
    if (!enable && dead && !(respawnMenu && respawnMenu->IsActiveSelf()))
        ShowRespawnMenu();
}

void MPUIManager::ScaleButton()
{
    // With no control chosen there is nothing to size.
    if (!buttonToScale || !buttonScaler)
        return;
    // The slider's value is the scale itself, used on all three axes: 1.25 is shown as 125%.
    const float value = buttonScaler->Value();
    buttonToScale->Owner().SetLocalScale(Vec3{value});
    if (sizePanel && sizePanel->Child(0))
        if (const Ref<Label> text = sizePanel->Child(0)->Get<Label>())
            text->text = fmt::format("Button Size: {}%", static_cast<int>(value * 100.0f));
}

void MPUIManager::SaveControlsLayout()
{
    // Only ever grows, so each index written below exists and entries beyond the current controls
    // are kept.
    myControlsPositions.resize(std::max(myControlsPositions.size(), movableControls.size()));
    for (std::size_t i = 0; i < movableControls.size(); ++i) {
        if (!movableControls[i])
            continue;
        const Vec2 place = movableControls[i]->AnchoredPosition();
        myControlsPositions[i] = place;
        Settings().SetFloat(LayoutKey(i, 'x'), place.x);
        Settings().SetFloat(LayoutKey(i, 'y'), place.y);
        Settings().SetFloat(LayoutKey(i, 's'), movableControls[i]->Owner().LocalScale().x);
    }
    // LoadMyLayout ignores the stored numbers until this flag is 1.
    Settings().SetInt(kCustomLayout, 1);
    if (const Ref<Image> face = FaceOf(buttonToScale))
        face->color = kWhiteTint;
    // Ends the selection: ScaleButton does nothing until another control is touched.
    buttonToScale = {};
}

void MPUIManager::LoadMyLayout()
{
    if (Settings().GetInt(kCustomLayout, 0) != 1) {
        LoadDefaultLayout();
        return;
    }
    for (std::size_t i = 0; i < movableControls.size(); ++i) {
        if (!movableControls[i])
            continue;
        // Used for a coordinate with no stored value, such as that of a control added after the
        // layout was saved.
        const Vec2 fallback = i < controlsDefaultPositions.size() ? controlsDefaultPositions[i] : Vec2{};
        movableControls[i]->SetAnchoredPosition(
            {Settings().GetFloat(LayoutKey(i, 'x'), fallback.x), Settings().GetFloat(LayoutKey(i, 'y'), fallback.y)});
        movableControls[i]->Owner().SetLocalScale(Vec3{Settings().GetFloat(LayoutKey(i, 's'), 1.0f)});
    }
    // A size above the higher index, 4, covers both lookups. The loaded scales become the base
    // sizes that UpdateSitProneButtons enlarges.
    if (movableControls.size() > kProneControl) {
        if (movableControls[kCrouchControl])
            sitScale = movableControls[kCrouchControl]->Owner().LocalScale().x;
        if (movableControls[kProneControl])
            proneScale = movableControls[kProneControl]->Owner().LocalScale().x;
    }
}

// Stops at the shorter list, so before SetPos has recorded the defaults nothing moves.
void MPUIManager::LoadDefaultLayout()
{
    for (std::size_t i = 0; i < movableControls.size() && i < controlsDefaultPositions.size(); ++i)
        if (movableControls[i]) {
            movableControls[i]->SetAnchoredPosition(controlsDefaultPositions[i]);
            movableControls[i]->Owner().SetLocalScale(Vec3{1});
        }
}

// Takes the controls' present places as the defaults, so it has to run before a saved layout is
// applied. An empty control still gets an entry, which keeps the two lists in step by index.
void MPUIManager::SetPos()
{
    controlsDefaultPositions.clear();
    for (const Ref<Widget>& control : movableControls)
        controlsDefaultPositions.push_back(control ? control->AnchoredPosition() : Vec2{});
}

// Changes the labels only, showing both ranges on a scale of 1 to 100. ApplySensitivity passes on
// the sliders' raw values instead.
void MPUIManager::UpdateSensitivityValues()
{
    constexpr float kTouchLow = 200.0f;
    constexpr float kTouchHigh = 1000.0f;
    constexpr float kGyroLow = 0.5f;
    constexpr float kGyroHigh = 2.0f;
    if (touchS && touchSText)
        touchSText->text =
            std::to_string(static_cast<int>(ExtensionMethods::Remap(touchS->Value(), kTouchLow, kTouchHigh, 1, 100)));
    if (gyroS && GyroSText)
        GyroSText->text =
            std::to_string(static_cast<int>(ExtensionMethods::Remap(gyroS->Value(), kGyroLow, kGyroHigh, 1, 100)));
}

void MPUIManager::ApplySensitivity()
{
    if (!ProgressManager::Instance)
        return;
    if (touchS)
        ProgressManager::Instance->SetTouchSensitivity(touchS->Value());
    if (gyroS)
        ProgressManager::Instance->SetGyroSensitivity(gyroS->Value());
}

void MoveRect::OnCreate()
{
    mytransform = Get<Widget>();
    if (const Ref<Object> up = Owner().Parent())
        parent = up->Get<Widget>();
    if (const Ref<Image> face = Get<Image>())
        def_clr = face->color;
}

void MoveRect::OnPointerDown(const PointerEvent& event)
{
    MPUIManager* hud = MPUIManager::Instance.Ptr();
    IsTouched = true;
    if (const Ref<Image> face = Get<Image>())
        face->color = kTouchedColor;
    // Keeps the grabbed point under the finger. A control at (100, 50) touched at (90, 45) gets
    // the offset (10, 5); with the finger at (190, 45) OnFrame puts it at (200, 50). Without the
    // offset it would jump to the finger.
    if (mytransform && parent)
        touchOffset = mytransform->AnchoredPosition() - parent->ScreenToLocal(event.position);
    if (!hud)
        return;
    if (hud->buttonToScale && hud->buttonToScale.Ptr() != this)
        if (const Ref<Image> face = hud->buttonToScale->Get<Image>())
            face->color = def_clr;
    // Set before the slider takes this control's scale. In the other order, a slider change that
    // reaches ScaleButton would resize the control chosen before.
    hud->buttonToScale = *this;
    if (hud->buttonScaler)
        hud->buttonScaler->SetValue(Owner().LocalScale().x);
    if (hud->sizePanel)
        hud->sizePanel->SetActive(true);
}

void MoveRect::OnFrame()
{
    if (IsTouched && mytransform && parent)
        mytransform->SetAnchoredPosition(parent->ScreenToLocal(MousePosition()) + touchOffset);
}

namespace RectTransformExtensions {

// A box's edges lie half its size either side of its position, between its anchors; these move one edge and keep the
// other three.
namespace {
// The size is set first because the position is worked out from it. Edges (10, 20) and (110, 60)
// with a pivot of (0.5, 0.5) give size (100, 40) and position (60, 40).
void SetEdges(Widget& rect, Vec2 offsetMin, Vec2 offsetMax)
{
    rect.size = offsetMax - offsetMin;
    rect.SetAnchoredPosition(offsetMin + rect.size * rect.pivot);
}
// Undoes SetEdges: position (60, 40), size (100, 40) and a middle pivot give back (10, 20).
Vec2 OffsetMin(const Widget& rect)
{
    return rect.AnchoredPosition() - rect.size * rect.pivot;
}
Vec2 OffsetMax(const Widget& rect)
{
    return OffsetMin(rect) + rect.size;
}
} // namespace

void SetLeft(Widget& rect, float value)
{
    SetEdges(rect, {value, OffsetMin(rect).y}, OffsetMax(rect));
}

// The right and top values count inward from the anchor, so they are negated: 30 puts the right
// edge at -30.
void SetRight(Widget& rect, float value)
{
    SetEdges(rect, OffsetMin(rect), {-value, OffsetMax(rect).y});
}

void SetTop(Widget& rect, float value)
{
    SetEdges(rect, OffsetMin(rect), {OffsetMax(rect).x, -value});
}

void SetBottom(Widget& rect, float value)
{
    SetEdges(rect, {OffsetMin(rect).x, value}, OffsetMax(rect));
}

} // namespace RectTransformExtensions

} // namespace vex
