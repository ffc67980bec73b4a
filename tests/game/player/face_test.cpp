/*
 * Checks an item catalogue, a list that swaps its places, and a face that blinks. MakeFace builds
 * by hand the parts that MicInput moves or shows; the face test then lets time run and looks at
 * which parts are active and how the eye is scaled.
 */
#include "game/player/face/mic_input.h"
#include "game/player/face/zorp_template.h"
#include "support/engine_test.h"

namespace vex {
namespace {

using FaceTest = EngineTest;

TEST_F(FaceTest, ACatalogueKeepsShopIndicesEvenWhereAChildIsNoItem)
{
    Object& rig = NewObject("Rig");
    auto& catalogue = rig.Add<ZorpTemplate>();
    catalogue.HeadWears = rig.AddChild("Hats");
    catalogue.HeadWears->AddChild("Cap").Add<KestleItem>();
    // Carries no KestleItem, so index 1 has to stay as an empty reference. Skipping it would move
    // the crown from 2 to 1.
    catalogue.HeadWears->AddChild("Loose feather");
    catalogue.HeadWears->AddChild("Crown").Add<KestleItem>();
    catalogue.Beards = rig.AddChild("Beards");

    const std::vector<Ref<KestleItem>> hats = catalogue.GetHats();
    ASSERT_EQ(hats.size(), 3u);
    EXPECT_EQ(hats[0]->Owner().name, "Cap");
    EXPECT_FALSE(hats[1]);
    EXPECT_EQ(hats[2]->Owner().name, "Crown");
    EXPECT_TRUE(catalogue.GetBeards().empty());
}

TEST_F(FaceTest, AFlippedListTakesItsPlacesInReverse)
{
    Object& row = NewObject("Row");
    auto& flip = row.Add<FlipList>();
    // Uneven gaps tell swapping from mirroring: the middle seat keeps its 2, while mirroring about
    // the centre, 3, would put it at 4.
    for (const float x : {1.0f, 2.0f, 5.0f})
        flip.list.emplace_back(row.AddChild("Seat", {x, 0, 0}));
    flip.Flip();
    EXPECT_EQ(flip.list[0]->LocalPosition().x, 5.0f);
    EXPECT_EQ(flip.list[1]->LocalPosition().x, 2.0f);
    EXPECT_EQ(flip.list[2]->LocalPosition().x, 1.0f);
}

struct Face {
    MicInput& mic;
    Object& leftEye;
};

Face MakeFace()
{
    Object& head = NewObject("Head");
    auto& mic = head.Add<MicInput>();
    Object& shut = head.AddChild("Shut");
    // Four shut mouths under one parent, of which the face shows one at a time.
    for (int i = 0; i < 4; ++i)
        shut.AddChild("Shut mouth");
    // The index is the mouth's shape, from 0 for shut to 3 for wide.
    mic.mouthSprites = {shut, head.AddChild("Ajar"), head.AddChild("Open"), head.AddChild("Wide")};
    mic.eyebrows = head.AddChild("Eyebrows", mic.eyebrowsRest);
    mic.beard = head.AddChild("Beard");
    mic.moustache = head.AddChild("Moustache");
    mic.Eyes = {head.AddChild("Left eye"), head.AddChild("Right eye")};
    return {mic, *mic.Eyes[0]};
}

TEST_F(FaceTest, AFaceBlinksAndWithoutAVoiceToHearKeepsItsMouthShut)
{
    const Face face = MakeFace();
    RunFrames(2);
    const auto shut = face.mic.mouthSprites[0]->Children();
    EXPECT_EQ(std::ranges::count_if(shut, [](const Object* mouth) { return mouth->IsActiveSelf(); }), 1);

    // A little over five seconds in, the eye is squashed to a tenth of its height; a tenth of a
    // second later it is open again.
    RunFor(5.05f);
    EXPECT_FLOAT_EQ(face.leftEye.LocalScale().y, 0.1f);
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(face.leftEye.LocalScale().y, 1.0f);

    // There is no microphone here: switching it on changes nothing to be seen.
    face.mic.StartMic();
    RunFor(1.0f);
    EXPECT_EQ(face.mic.MicLoudness, 0.0f);
    EXPECT_TRUE(face.mic.mouthSprites[0]->IsActiveSelf());
    for (int shape = 1; shape < 4; ++shape)
        EXPECT_FALSE(face.mic.mouthSprites[shape]->IsActiveSelf());
    EXPECT_EQ(face.mic.eyebrows->LocalPosition(), face.mic.eyebrowsRest);
    face.mic.StopMicrophone();
}

} // namespace
} // namespace vex
