/*
 * Assembles what a scene played out by a clip is made of: a camera with two marks, black bars with
 * a subtitle label, and figures that each act out a clip. SetStage adds its subtitle events to the
 * script it is handed, so it runs before Direct gives that script to the scene's animator.
 */
#include "content/scenes/gameplay/stage_kit.h"

#include "content/hud/kit.h"
#include "content/models/people/humanoid.h"
#include "content/scenes/gameplay/city_camera.h"
#include "content/sounds/voice_sounds.h"
#include "engine/animation/animator.h"
#include "engine/audio/sound_source.h"
#include "engine/render/blob_shadow.h"
#include "engine/ui/label.h"
#include "game/core/audio/audio_manager.h"
#include "game/world/police/staging.h"

namespace vex::stage {
namespace {

constexpr int kAboveTheHud = 1;

} // namespace

Canvas& AddLetterbox(Object& root)
{
    Canvas& screen = ui::AddScreen(root, kAboveTheHud);
    screen.hidesLowerScreens = true;
    // The anchors and the pivot share the same edge, so each bar grows inwards from the border of
    // the screen and none of its height is lost outside.
    for (const float edge : {0.0f, 1.0f})
        ui::Shape(screen, "Bar", {{0, edge}, {1, edge}, {0.5f, edge}, {}, {0, kBarHeight}}, kBlack);
    return screen;
}

Canvas& SetStage(Object& scene, Clip& script, const std::vector<Subtitle>& subtitles)
{
    Object& camera = scene.AddChild("Stage camera");
    Camera& lens = AddCityCamera(camera);
    lens.priority = 2;
    lens.fieldOfView = 50.0f;
    camera.Add<SoundListener>();
    auto& follower = camera.Add<StageCamera>();
    follower.eye = scene.AddChild("Eye");
    follower.focus = scene.AddChild("Focus");

    Canvas& screen = AddLetterbox(scene.AddChild("Letterbox"));
    ui::Text(screen, "Subtitle", ui::At(side::kBottom, {0, 14}, {1100, 44}), "", 30);
    for (const Subtitle& line : subtitles) {
        // The voice is made once, while the scene is built, and kept by the event. A line that is
        // not spoken carries an empty clip through the same call.
        const SoundClip voice = line.isSpoken ? sounds::Spoken(line.text) : SoundClip{};
        script.Event(line.time, [text = line.text, voice](Object& stage) {
            stage.FindBelow("Subtitle")->Get<Label>()->text = text;
            AudioManager::Instance->PlayGlobalAudio(voice);
        });
    }
    return screen;
}

Object& Direct(Object& scene, const Clip& script)
{
    scene.Add<Animator>(Playing(script));
    scene.SetActive(false);
    return scene;
}

Figure& Cast(Object& root, const Outfit& outfit, const Clip& acting)
{
    Figure& figure = BuildFigure(root, outfit);
    Animate(figure, Playing(acting));
    root.Add<BlobShadow>();
    return figure;
}

Object& CastLead(Object& scene, const Clip& acting, Eyes eyes)
{
    Object& lead = scene.AddChild("Lead");
    // Each outfit is taken as a copy, because the eyes are changed before the figure is built.
    // Both figures stand on the same spot and act the same clip, so moving the lead moves the two
    // together.
    for (Outfit outfit : {outfits::Jack(), outfits::Varora()}) {
        outfit.eyes = eyes;
        Cast(lead.AddChild("Actor"), outfit, acting);
    }
    lead.Add<LeadingRole>();
    return lead;
}

} // namespace vex::stage
