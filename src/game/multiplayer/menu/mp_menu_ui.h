#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/scene/object.h"
#include "game/multiplayer/net/room_service.h"

namespace vex {

class Animator;
class Label;
class SoundSource;
class TextField;

/// The multiplayer menu. Its way into a room: the name, Play, quick join, private rooms, the progress panel and the
/// windows that tell of a lost connection or a failed join. OnCreate and OnStart run that part through
/// AttachToService and StartConnection.
class MPMenuUI : public Component, public RoomCallbacks {
public:
    static constexpr const char* kShowPM = "ShowPM"; ///< The private match.

    Ref<Animator> anim;
    Ref<TextField> namefield;
    Ref<TextField> privateRoomName;
    bool Create_Private = false;

    Ref<Object> disconnectWIndow;
    Ref<Object> errorWindow;
    Ref<Object> privateMatch;
    Ref<Object> joinProg;
    Ref<Label> joinProgText;
    Ref<Object> serverLoadingBar;
    Ref<Label> connectingTxt;
    Ref<Label> pingTxt;
    SoundClip swoosh;

    void OnCreate() override;
    void OnStart() override;

    // The way into a room.

    /// Registers for the service's callbacks, and with the connection manager.
    void AttachToService();
    /// The nickname, the ping read-out, and the connection check.
    void StartConnection();
    /// Play.
    void JoinRoomRandom();
    void CreatePrivateRoom();
    /// Quick join.
    void JoinRandomMap();
    /// Join by code.
    void JoinPrivateRoom();
    void SetPrivateRoomFlag(bool isPrivate);
    void ShowPrivateMatchOptions();
    /// The name field's end of editing.
    void SetNetName();
    void TryReconnecting();
    void GoToMainMenu();
    void CheckConnection();
    void AnimateConnectingText();
    /// The progress panel, with these words.
    void ShowProgress(std::string_view text);
    /// The error window, for a join that cannot go on.
    void ShowError();

    // The service's callbacks.

    void OnConnectedToMaster() override;
    void OnDisconnected(DisconnectCause cause) override;
    void OnJoinRoomFailed(JoinFailure failure, const std::string& message) override;
    void OnCreateRoomFailed(JoinFailure failure, const std::string& message) override;

private:
    Ref<SoundSource> aud;
    int dots = 0;
    bool isPrivateMatchShown = false;
};

} // namespace vex
