/*
 * Builds people from an outfit. BuildFigure hangs a skinned body, the bone objects, the face and
 * the worn things under one root, and records them in a Figure. Animate and Strike then work
 * through that Figure's bones, which are indexed by the Bone enum. BakeFigure runs the same build
 * on a temporary object, poses it with Strike and flattens the result into one mesh, which
 * BuildStillFigure shows without any bones.
 */
#include "content/models/people/humanoid.h"

#include "content/models/people/wardrobe.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"

namespace vex {
namespace {

using namespace skeleton;

/// Beyond this a face is a few pixels, and not worth its draws.
constexpr float kFaceDistance = 50.0f;
constexpr float kReachFromHips = 2.2f;

/// A talking face moves the eyebrows about this local position.
constexpr Vec3 kEyebrowsAtRest{0.0024f, 0.0f, 0.1584f};
constexpr Vec3 kFistCenter{0.0f, -0.075f, 0.0f};

MeshRenderer& AddFeature(Object& head, std::string name, Vec3 position, MeshPtr mesh)
{
    MeshRenderer& feature = head.AddChild(std::move(name), position).Add<MeshRenderer>();
    feature.mesh = std::move(mesh);
    feature.castsShadow = false;
    feature.maxDistance = kFaceDistance;
    return feature;
}

/// The mount, with what the outfit wears there as its child.
Object& AddMount(Figure& figure, const std::string& name, const MeshPtr& worn)
{
    // The mount is made even when nothing is worn, so the figure's reference to it is set for
    // every outfit.
    Object& mount = figure.head->AddChild(name);
    if (worn) {
        MeshRenderer& renderer = mount.AddChild("Worn " + name).Add<MeshRenderer>();
        renderer.mesh = worn;
        // Worn things are coloured from the suit texture, so the body's material must be set
        // before any mount is added.
        renderer.material = figure.body->material;
    }
    return mount;
}

void AddSkeleton(Figure& figure)
{
    std::vector<Ref<Object>>& bones = figure.body->bones;
    // Every parent stands before its children in kBones, so `bones[bone.parent]` already exists
    // when it is read. The hips name themselves as parent, which is why the first bone goes to the
    // figure's owner instead. Pushing in table order also makes a bone's index equal to its enum
    // value.
    for (const BoneInfo& bone : kBones)
        bones.emplace_back(
            (bones.empty() ? figure.Owner() : *bones[bone.parent]).AddChild(std::string(bone.name), bone.offset));
    figure.hips = bones[Hips];
    figure.chest = bones[Chest];
    figure.head = bones[Head];
    figure.leftGrip = bones[LeftHand]->AddChild("LeftGrip", kFistCenter, Euler(90, 0, 0));
    figure.rightGrip = bones[RightHand]->AddChild("RightGrip", kFistCenter, Euler(90, 0, 0));
}

void AddFace(Figure& figure, const Outfit& outfit)
{
    Object& head = *figure.head;
    const MeshPtr eye = wardrobe::MeshOf(outfit.eyes);
    // kEyeCenter is the right eye, at x = 0.125. Flipping the sign of x puts the left one at
    // -0.125, and both share one mesh.
    figure.eyes = {AddFeature(head, "LeftEye", kEyeCenter * Vec3{-1, 1, 1}, eye),
                   AddFeature(head, "RightEye", kEyeCenter, eye)};
    figure.mouth = AddFeature(head, std::string(kMouth), kMouthTop, wardrobe::MeshOf(outfit.mouth));
    // The two offsets cancel out, so Eyebrows starts at the head's own origin. The brows were made
    // as children of the head, and by keeping their local pose they stay where they were: the left
    // one still at x = -0.125, y = 0.463.
    figure.eyebrows = head.AddChild("Forehead", -kEyebrowsAtRest).AddChild("Eyebrows", kEyebrowsAtRest);
    for (const Bone brow : {LeftBrow, RightBrow})
        figure.body->bones[brow]->SetParent(figure.eyebrows, Keep::LocalPose);
}

} // namespace

Figure& BuildFigure(Object& root, const Outfit& outfit)
{
    Figure& figure = root.Add<Figure>();
    figure.body = root.AddChild("Body").Add<MeshRenderer>();
    figure.body->mesh = wardrobe::BodyMesh(outfit);
    figure.body->material = MakeMaterial({.texture = PaintSuit(outfit)});
    figure.body->boneReach = kReachFromHips;
    // The order matters from here on: AddFace and AddMount hang their objects on `figure.head`,
    // which AddSkeleton sets.
    AddSkeleton(figure);
    AddFace(figure, outfit);
    figure.hat = AddMount(figure, "Hat", wardrobe::MeshOf(outfit.hat));
    figure.glasses = AddMount(figure, "Glasses", wardrobe::MeshOf(outfit.eyewear));
    figure.moustache = AddMount(figure, "Moustache", wardrobe::MeshOf(outfit.moustache));
    figure.beard = AddMount(figure, "Beard", wardrobe::MeshOf(outfit.beard));
    return figure;
}

Animator& Animate(Figure& figure, StateMachinePtr machine)
{
    const std::vector<Ref<Object>>& bones = figure.body->bones;
    Animator& animator = figure.Owner().Add<Animator>(std::move(machine));
    animator.ik.chest = figure.chest;
    animator.ik.head = figure.head;
    // The last vector differs between the arms only in the sign of x, as the arms mirror each
    // other.
    animator.ik.leftArm = {bones[LeftArm], bones[LeftForearm], bones[LeftHand], {-0.5f, -0.7f, -0.5f}};
    animator.ik.rightArm = {bones[RightArm], bones[RightForearm], bones[RightHand], {0.5f, -0.7f, -0.5f}};
    return animator;
}

void Strike(Figure& figure, const Stance& stance)
{
    const std::array<Vec3, kBoneCount> angles = stance.Angles();
    for (int bone = 0; bone < kBoneCount; ++bone)
        figure.body->bones[bone]->SetLocalEulerAngles(angles[bone]);
    // Set from the rest offset and not from the current position, so striking several stances in
    // turn does not add up. With no offset from the stance the hips are at 0.11 + 0.33 + 0.34 +
    // 0.06 = 0.84.
    figure.hips->SetLocalPosition(kBones[Hips].offset + stance.HipsOffset());
    figure.mouth->Owner().SetLocalScale(stance.MouthScale());
}

// The result carries the body's material alone, so every part of the person is drawn with it.
Model BakeFigure(const Outfit& outfit, const Stance& stance)
{
    Object& sitter = NewTemplate("Sitter");
    Figure& figure = BuildFigure(sitter, outfit);
    Strike(figure, stance);

    const auto baked = std::make_shared<Mesh>();
    for (const Model& part : ModelsOf(sitter)) {
        // Indices go in before this part's vertices, while the vertex count is still the part's
        // starting point. If 100 vertices are already baked, index 3 becomes 103.
        for (const std::uint32_t index : part.mesh->indices)
            baked->indices.push_back(static_cast<std::uint32_t>(baked->vertices.size()) + index);
        for (Vertex vertex : part.mesh->vertices) {
            // `vertex` is a copy, so the source mesh keeps its bone numbers. The exchange reads
            // the bone to choose a matrix and leaves 0 in the baked vertex, which no longer has a
            // skeleton to refer to. Parts without bones move as a whole.
            const Mat4& toRoot = part.bones.empty() ? part.toWorld : part.bones[std::exchange(vertex.bone, 0)];
            vertex.position = TransformPoint(toRoot, vertex.position);
            // A matrix with scale in it, such as the mouth's, can change a normal's length.
            vertex.normal = Normalized(TransformDirection(toRoot, vertex.normal));
            baked->vertices.push_back(vertex);
        }
    }
    Destroy(sitter);
    return {.mesh = baked, .material = figure.body->material};
}

void BuildStillFigure(Object& root, const Model& baked)
{
    MeshRenderer& body = root.AddChild("Body").Add<MeshRenderer>();
    body.mesh = baked.mesh;
    body.material = baked.material;
}

} // namespace vex
