// What others see of an avatar: its state stream, the body that follows it, the name tag, the speech bubble, the
// costume and the voice quote.

#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text/utf8.h"
#include "game/core/state/progress_manager.h"
#include "game/multiplayer/costume/quotes.h"
#include "game/multiplayer/extension_methods.h"
#include "game/multiplayer/match/avatar_ik.h"
#include "game/multiplayer/match/mp_game_manager.h"
#include "game/multiplayer/match/mp_player_controller.h"
#include "game/multiplayer/match/mp_ui_manager.h"
#include "game/multiplayer/net/net_manager.h"
#include "game/multiplayer/net/remote_calls.h"
#include "game/multiplayer/net/room_service.h"
#include "game/player/look/look.h"

#include <algorithm>
#include <cmath>

namespace vex {
namespace {

constexpr float kWalkDamping = 0.9f;
constexpr float kNeckEase = 5.0f;
constexpr float kTurnDone = 1.0f; ///< Degrees from the look at which a turning body is done.
// Pitch from -70 to 70 degrees moves the look point from kLookHeight above the neck's level to the
// same distance below it.
constexpr float kPitchRange = 70.0f;
constexpr float kLookHeight = 3.0f;

/// At most `limit` characters, counted as the reader sees them.
std::string Shortened(std::string_view text, std::size_t limit)
{
    // Cutting whole characters rather than bytes keeps a multi-byte one from being split at the
    // limit.
    std::u32string characters = FromUtf8(text);
    if (characters.size() > limit)
        characters.resize(limit);
    return ToUtf8(characters);
}

/// The way from `to` round to `from`, in -180..180 degrees.
float WrappedDifference(float from, float to)
{
    // fmod keeps the sign of its input, hence the added turn below. From 350 to 10 gives 340, then
    // -20; from 10 to 350 gives -340, then 20.
    float d = std::fmod(from - to, 360.0f);
    if (d < 0.0f)
        d += 360.0f;
    return d > 180.0f ? d - 360.0f : d;
}

} // namespace

// Each string must match the name given to pv->RPC, since calls are found by that name. The action
// calls are bound from here too, so one call registers both sets.
void MPPlayerController::BindPresenceCalls()
{
    RemoteCalls::Bind<&MPPlayerController::ShowMyCostume>("ShowMyCostume");
    RemoteCalls::Bind<&MPPlayerController::SetMyQuote>("SetMyQuote");
    RemoteCalls::Bind<&MPPlayerController::SpeakOnOthers>("SpeakOnOthers");
    RemoteCalls::Bind<&MPPlayerController::RecieveChatMessage>("RecieveChatMessage");
    RemoteCalls::Bind<&MPPlayerController::Jump>("Jump");
    RemoteCalls::Bind<&MPPlayerController::Naani>("Naani");
    RemoteCalls::Bind<&MPPlayerController::LeaveRoom_Forced>("LeaveRoom_Forced");
    RemoteCalls::Bind<&MPPlayerController::RPC_ShowMyPlayer>("RPC_ShowMyPlayer");
    RemoteCalls::Bind<&MPPlayerController::RPC_HideMyPlayer>("RPC_HideMyPlayer");
    RemoteCalls::Bind<&MPPlayerController::DanceOnOthers>("DanceOnOthers");
    RemoteCalls::Bind<&MPPlayerController::DanceToBoogieNade>("DanceToBoogieNade");
    RemoteCalls::Bind<&MPPlayerController::CrouchAvatar>("CrouchAvatar");
    RemoteCalls::Bind<&MPPlayerController::ProneAvatar>("ProneAvatar");
    RemoteCalls::Bind<&MPPlayerController::StandAvatar>("StandAvatar");
    RemoteCalls::Bind<&MPPlayerController::AimStateRPC>("AimStateRPC");
    BindActionCalls();
}

// Sets up one avatar, then splits: the owner's copy sends its costume and quote and returns early,
// while a copy of someone else gets a name tag, a minimap marker and a starting yaw.
void MPPlayerController::CreateSocial()
{
    // The view streams the components it observes; the search keeps this one from being listed,
    // and so streamed, twice.
    if (pv && std::ranges::find(pv->observed, Ref<Component>(*this)) == pv->observed.end())
        pv->observed.emplace_back(*this);
    if (avatar)
        avatarAnim = avatar->Get<Animator>();
    if (chatBubbleTxt)
        chatBubbleTxt->Owner().Parent()->SetActive(false);
    const NetPlayer* owner = pv ? pv->OwnerPlayer() : nullptr;
    const std::string nickname = owner ? Shortened(owner->nickName, kMaxNameLength) : std::string();
    // With no owner or an empty nickname the object keeps the name it had.
    if (!nickname.empty())
        Owner().name = nickname;
    if (IsMine()) {
        if (ProgressManager::Instance && avik) {
            const Costume& costume = ProgressManager::Instance->myCostume;
            avik->SetMyCostume(costume.hatId, costume.eyewearId, costume.facialHair, costume.beardId, costume.skinId,
                               costume.shirtId, costume.pantId, costume.shoesId);
            // Buffered, so that those who join later see the costume as well. The eight values
            // must keep the parameter order of ShowMyCostume.
            pv->RPC("ShowMyCostume", RpcTarget::OthersBuffered, costume.hatId, costume.eyewearId, costume.facialHair,
                    costume.beardId, costume.skinId, costume.shirtId, costume.pantId, costume.shoesId);
        }
        SendMyQuote();
        if (avik)
            avik->SetEnabled(false);
        if (myCanvas)
            myCanvas->SetActive(false);
        return;
    }
    if (NameTagText) {
        NameTagText->text = Literal(nickname);
        if (myCanvas)
            myCanvas->SetActive(true);
    }
    CreateMarker();
    // Body yaw and streamed yaw start equal, so the avatar does not swing round from zero before
    // the first packet arrives.
    f_yRot = YawOf(Owner().Forward());
    yRot = f_yRot;
}

// Five floats in the order that OnReadStream takes them: forward, sideways, pitch, health, yaw. A
// change to one method needs the same change in the other, or values land in the wrong fields.
void MPPlayerController::OnWriteStream(NetStream& stream)
{
    stream.Write(JoystickAxis("Vertical"));
    stream.Write(JoystickAxis("Horizontal"));
    stream.Write(look ? look->pitch : 0.0f);
    stream.Write(health);
    stream.Write(look ? look->yaw : Owner().EulerAngles().y);
}

void MPPlayerController::OnReadStream(NetStream& stream, const NetSender&)
{
    // All five are read before any is applied, so a packet that runs short leaves the last state
    // whole.
    float values[5];
    for (float& value : values)
        if (!stream.Read(value))
            return;
    fwd = std::clamp(values[0], -1.0f, 1.0f);
    strafe = std::clamp(values[1], -1.0f, 1.0f);
    camX = values[2];
    // Health may go up to twice kMaxHealth, so a value above the plain maximum survives the clamp.
    health = std::clamp(values[3], 0.0f, static_cast<float>(kMaxHealth) * 2.0f);
    yRot = values[4];
}

// Runs in two states. While rotate_neck is set, the body holds its yaw and only the look point
// shifts sideways; once the gap reaches max_neck_angle, the body turns until it is within
// kTurnDone of the streamed yaw, and then the neck takes over again.
void MPPlayerController::FollowOwner()
{
    if (avatarAnim) {
        avatarAnim->SetFloat("fwd", fwd, kWalkDamping, FrameTime());
        avatarAnim->SetFloat("strafe", strafe, kWalkDamping, FrameTime());
    }
    // The body keeps a yaw of its own, whichever way the root that carries it faces.
    Object& body = avatar ? *avatar : Owner();
    if (rotate_neck) {
        const float d = WrappedDifference(f_yRot, yRot);
        if (std::abs(d) < max_neck_angle) {
            // The shift is in proportion to the gap: half of max_neck_angle gives half of
            // look_angle.
            x = ExtensionMethods::Remap(d, -max_neck_angle, max_neck_angle, -look_angle, look_angle);
        } else {
            // Clearing the flag also means the Turn trigger fires once for a turn and not on every
            // frame of it.
            rotate_neck = false;
            if (avatarAnim)
                avatarAnim->SetTrigger("Turn");
        }
    }
    // Tested afresh rather than as an else, so the body starts turning in the same frame in which
    // the neck gives up.
    if (!rotate_neck) {
        // The sideways look fades out as the body comes round; the clamp stops a long frame from
        // carrying it past zero.
        x = glm::mix(x, 0.0f, std::clamp(FrameTime() * kNeckEase, 0.0f, 1.0f));
        // A plain move on the number; the stream's yaw is first brought to the body's side of the circle.
        const float target = f_yRot + WrappedDifference(yRot, f_yRot);
        const float step = FrameTime() * m_speed;
        // min and max stop the step at the target, so a slow frame cannot overshoot and set the
        // body swinging. m_speed is in degrees a second.
        f_yRot = target > f_yRot ? std::min(target, f_yRot + step) : std::max(target, f_yRot - step);
        // f_yRot may have grown past 360 by now, so the gap is wrapped again before it is
        // compared.
        if (std::abs(WrappedDifference(f_yRot, yRot)) < kTurnDone)
            rotate_neck = true;
    }
    body.SetRotation(Euler(0, f_yRot, 0));
    if (avik && AvatarNeck) {
        const float r = ExtensionMethods::Remap(camX, -kPitchRange, kPitchRange, kLookHeight, -kLookHeight);
        // The point lies one unit ahead of the neck. With the body at 30 and the stream at 10, x
        // is positive, and subtracting it moves the point to the body's left, where the owner is
        // looking.
        avik->lookAtPos = AvatarNeck->Position() + body.Forward() + r * kUp - x * body.Right();
    }
    if (avtarhealthbar)
        avtarhealthbar->fill = health / static_cast<float>(kMaxHealth);
}

void MPPlayerController::OnLateFrame()
{
    // Comes before the ownership test because the local player's emoji also has to face the dance
    // camera.
    FaceEmoji();
    if (IsMine())
        return;
    PlaceMarker();
    if (!myCanvas || !myCanvas->IsActive())
        return;
    const MPGameManager* hub = MPGameManager::Instance.Ptr();
    const Object* viewer = nullptr;
    // Whichever camera shows the world: the eyes, the death camera, or the victory stage's.
    if (hub && hub->deathCam && hub->deathCam->IsActive())
        viewer = hub->deathCam.Ptr();
    else if (const Camera* drawing = Camera::Main())
        viewer = &drawing->Owner();
    else if (hub && hub->playerAvatar && hub->playerAvatar->lookCamera)
        viewer = hub->playerAvatar->lookCamera.Ptr();
    // A canvas in the world reads from behind: it looks along the line from the viewer.
    if (viewer)
        myCanvas->LookAt(myCanvas->Position() * 2.0f - viewer->Position());
}

void MPPlayerController::ShowNameBackground(bool show)
{
    // The name sits on its backing, and shows only with it.
    if (NameTagText && NameTagText->Owner().Parent())
        NameTagText->Owner().Parent()->SetActive(show);
}

// The trigger is for the body that others see; on the owner's machine the call does nothing.
void MPPlayerController::Jump()
{
    if (avatarAnim && !IsMine())
        avatarAnim->SetTrigger("Jump");
}

// Sent to the owner of this avatar alone, whose own copy then leaves through LeaveRoom_Forced.
void MPPlayerController::KickPlayer()
{
    if (const NetPlayer* owner = pv ? pv->OwnerPlayer() : nullptr)
        pv->RPC("LeaveRoom_Forced", *owner);
}

void MPPlayerController::LeaveRoom_Forced()
{
    // Only the copy that belongs to this machine's player may act, or the call would take a
    // bystander out of the room.
    if (IsMine() && NetManager::Instance)
        NetManager::Instance->LeaveRoom();
}

void MPPlayerController::SendShowPlayer()
{
    if (pv)
        pv->RPC("RPC_ShowMyPlayer", RpcTarget::Others);
}

void MPPlayerController::RPC_ShowMyPlayer()
{
    LogInfo("RPC SHOW PLAYER");
    // The owner's body is left out, since Dance and EndDance decide when that one shows.
    if (!IsMine())
        ShowBody(true);
}

void MPPlayerController::SendHidePlayer(const Object* /*car*/)
{
    if (pv)
        pv->RPC("RPC_HideMyPlayer", RpcTarget::Others);
}

void MPPlayerController::RPC_HideMyPlayer()
{
    if (!IsMine())
        ShowBody(false);
}

void MPPlayerController::Naani()
{
    if (IsMine())
        return;
    if (avik)
        avik->Nani();
    // The object belongs to this machine's match manager and not to the avatar, so it goes off
    // here whoever the call was for.
    if (MPGameManager* hub = MPGameManager::Instance.Ptr(); hub && hub->powUp)
        hub->powUp->SetActive(false);
}

void MPPlayerController::CrouchAvatar()
{
    // This call and the two below set both flags together, so a new posture replaces the old one
    // and never adds to it.
    SetPosture(true, false);
}

void MPPlayerController::ProneAvatar()
{
    SetPosture(false, true);
}

void MPPlayerController::StandAvatar()
{
    SetPosture(false, false);
}

// Runs on the owner's machine: it swaps the first-person view for the body and the dance camera,
// tells the others, and leaves a timer to undo it all. That pending timer is also how QuitDancing
// knows that a dance is on.
void MPPlayerController::Dance(int danceId)
{
    if (!IsMine())
        return;
    ShowBody(true);
    if (avatarAnim) {
        avatarAnim->SetInt("DanceId", danceId);
        avatarAnim->SetBool("Dancing", true);
        avatarAnim->SetTrigger("Dance");
    }
    UseOwnView(false);
    if (danceCam)
        danceCam->SetActive(true);
    if (armRig)
        armRig->SetActive(false);
    ShowEmoji(true);
    if (pv)
        pv->RPC("DanceOnOthers", RpcTarget::Others, danceId);
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowFpsUI(false);
    // A dance begun during another gets its full kDanceTime instead of being cut off by the first
    // one's timer.
    Cancel(&MPPlayerController::StopDancing);
    After(kDanceTime, &MPPlayerController::StopDancing);
}

// The natural end of a dance: unlike QuitDancing, it gives the controls back.
void MPPlayerController::StopDancing()
{
    EndDance();
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->ShowFpsUI(true);
}

void MPPlayerController::UseOwnView(bool use)
{
    if (!lookCamera)
        return;
    // Only the eyes and ears are switched, not the object, so anything else attached to it stays
    // active.
    if (const Ref<Camera> eyes = lookCamera->Get<Camera>())
        eyes->SetEnabled(use);
    if (const Ref<SoundListener> ears = lookCamera->Get<SoundListener>())
        ears->SetEnabled(use);
}

// Undoes what Dance did to body, view, arms and emoji. The HUD and the timer are left to the
// caller, since the two callers treat them differently.
void MPPlayerController::EndDance()
{
    ShowBody(false);
    if (avatarAnim)
        avatarAnim->SetBool("Dancing", false);
    UseOwnView(true);
    if (danceCam)
        danceCam->SetActive(false);
    if (armRig)
        armRig->SetActive(true);
    ShowEmoji(false);
}

void MPPlayerController::QuitDancing()
{
    // Without this test, an avatar that was not dancing would have its body hidden and its arms
    // brought back.
    if (!IsPending(&MPPlayerController::StopDancing))
        return;
    // Left pending, the timer would later bring the controls up over the respawn menu.
    Cancel(&MPPlayerController::StopDancing);
    // The controls stay away: the respawn menu has the screen.
    EndDance();
}

void MPPlayerController::DanceToBoogieNade()
{
    // An active dance camera means a dance is already running, and a second grenade does not
    // restart it.
    if (IsMine() && !(danceCam && danceCam->IsActive()))
        Dance(2);
}

void MPPlayerController::DanceOnOthers(int danceId)
{
    // A dance that the body does not know drops the call.
    if (IsMine() || danceId < 1 || danceId > kDances || !avatarAnim)
        return;
    avatarAnim->SetInt("DanceId", danceId);
    avatarAnim->SetBool("Dancing", true);
    avatarAnim->SetTrigger("Dance");
    // A dancer stands, whatever its posture.
    if (bodyCapsule)
        ShapeBody(*bodyCapsule, false, false);
    ShowEmoji(true);
    Cancel(&MPPlayerController::ResetLayerWeight);
    // Each machine ends the dance on its own timer, of the same length as the owner's.
    After(kDanceTime, &MPPlayerController::ResetLayerWeight);
}

void MPPlayerController::ResetLayerWeight()
{
    if (avatarAnim)
        avatarAnim->SetBool("Dancing", false);
    ShowEmoji(false);
    // The capsule takes the posture as it is now, so a change made during the dance counts.
    if (bodyCapsule && !IsMine())
        ShapeBody(*bodyCapsule, IsCrouching, IsProne);
}

void MPPlayerController::ShowMyCostume(int head, int eye, int moustache, int beard, int skin, int shirt, int pant,
                                       int shoes)
{
    // The owner has already dressed itself in CreateSocial.
    if (avik && !IsMine())
        avik->SetMyCostume(head, eye, moustache, beard, skin, shirt, pant, shoes);
}

void MPPlayerController::SendMyQuote()
{
    if (!QuoteList::Instance || !pv)
        return;
    const QuoteList& quote = *QuoteList::Instance;
    // Goes to this machine as well, so the owner's own words are set through SetMyQuote like
    // everyone else's.
    pv->RPC("SetMyQuote", RpcTarget::AllBuffered, quote.myQuote[0], quote.myQuote[1], quote.myQuote[2], quote.myPitch);
    const Ref<SoundSource> voice = Get<SoundSource>();
    if (avik && voice) {
        avik->aud = voice;
        voice->pitch = quote.myPitch;
    }
}

void MPPlayerController::SetMyQuote(int w1, int w2, int w3, float pitch)
{
    // A word that the list lacks drops the call.
    const int words = QuoteList::Instance ? static_cast<int>(QuoteList::Instance->allWords.size()) : 0;
    for (const int word : {w1, w2, w3})
        if (word < 0 || word >= words)
            return;
    if (avik)
        avik->SetMyQuote(w1, w2, w3, pitch);
}

void MPPlayerController::Speak()
{
    // While a quote is playing, a new request is dropped for everyone, since the test comes before
    // the call to the others.
    if (!avik || avik->IsSpeaking())
        return;
    if (pv)
        pv->RPC("SpeakOnOthers", RpcTarget::Others);
    avik->PlayQuote();
}

void MPPlayerController::SpeakOnOthers()
{
    if (avik)
        avik->PlayQuote();
}

// Goes to the others only, so the sender's own line has to be added elsewhere.
void MPPlayerController::SendChatMessage(const std::string& msg)
{
    if (pv)
        pv->RPC("RecieveChatMessage", RpcTarget::Others, RoomService::LocalPlayer().nickName, msg);
}

void MPPlayerController::RecieveChatMessage(const std::string& /*sender*/, const std::string& msg,
                                            const NetMessageInfo& info)
{
    // The line bears the nickname of whoever truly sent it, whatever name it carries.
    if (MPUIManager* hud = MPUIManager::Instance.Ptr())
        hud->AddChatMessage(info.sender ? info.sender->nickName : std::string(), msg, false);
    // The chat line is added before this test, so an avatar without a bubble still gets its
    // message across. Only the bubble's text is shortened.
    if (!chatBubbleTxt)
        return;
    chatBubbleTxt->text = Literal(Shortened(msg, kMaxChatLength));
    chatBubbleTxt->Owner().Parent()->SetActive(true);
    // A new message keeps the bubble up for a full kBubbleTime from now, instead of vanishing on
    // the previous one's timer.
    Cancel(&MPPlayerController::DisableChatBubble);
    After(kBubbleTime, &MPPlayerController::DisableChatBubble);
}

void MPPlayerController::DisableChatBubble()
{
    if (chatBubbleTxt)
        chatBubbleTxt->Owner().Parent()->SetActive(false);
}

} // namespace vex
