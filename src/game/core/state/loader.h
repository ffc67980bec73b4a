#pragma once

#include "engine/scene/object.h"

namespace vex {

class SoundSource;
class Image;
class Label;
class Widget;

/// The loading screen, which is this object's first child, and the one way to change the whole scene behind it.
class Loader : public Component {
public:
    static constexpr int kOrder = kManagerOrder;
    static inline Ref<Loader> Instance;

    /// Set by a load, and cleared by the scene that it brings up, once that is ready to be seen.
    bool IsLoading = false;

    Ref<Image> bg;
    Ref<Object> bgs; ///< Its children carry the background pictures.
    Ref<Image> zorpImg;
    Ref<Object> zorps; ///< Its first three children carry the character pictures.
    Ref<Object> loadingIcon;
    float slideSpeed = 0.1f; ///< Of the character's picture, in layout units a second.
    Vec3 backR;              ///< The background's turn, in degrees a second.
    Ref<Object> backG;       ///< The background of the screen shown last.
    Ref<Widget> zorp;        ///< The character picture of the screen shown last.
    Ref<Label> tipTxt;
    std::vector<std::string> tips;
    std::vector<std::string> restartTips;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    /// Shows the screen, and loads the scene after `delay` seconds of game time. Ignored while a load is under way.
    void StartLoading(int index, int delay);
    /// Shows the screen with fresh pictures.
    void SelectScene();
    void DisableObjects();

private:
    Object& Screen() const { return *Owner().Child(0); }
    Sequence LoadAfter(int index, int delay);
    void DriftPictures();
    void ShowPictures(bool show);

    Ref<Widget> group;
    Ref<SoundSource> aud;
};

/// Placed in the city's scenes. The first to start in a visit takes the loading screen down.
class FirstLoad : public Component {
public:
    void OnStart() override;
};

/// The boot scene's one object: it survives every scene load, and goes straight on to the main menu.
class DDOL : public Component {
public:
    void OnCreate() override;
};

} // namespace vex
