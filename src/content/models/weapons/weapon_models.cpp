/*
 * Serves a weapon slot's model, joined mesh, display mesh or picture from four tables, one for
 * each public function. A table is filled for every slot the first time it is asked for, and its
 * filling reads the table before it: pictures need display meshes, those need joined meshes, and
 * those need models. The first call for a picture therefore builds the lot. That chain has to stay
 * one-way, since a table that asked for itself while being filled would re-enter its own static
 * initialiser.
 */
#include "content/models/weapons/weapon_models.h"

#include "content/models/mesh_builder.h"
#include "content/models/palette.h"
#include "content/models/weapons/ammunition_models.h"
#include "content/models/weapons/gun_models.h"
#include "engine/render/picture.h"

namespace vex {
namespace {

WeaponModel BuildModel(int index)
{
    switch (index) {
    case slot::kPistol: return guns::Pistol();
    case slot::kRayGun: return guns::RayGun();
    case slot::kSubmachineGun: return guns::SubmachineGun();
    case slot::kHuntingRifle: return guns::HuntingRifle();
    case slot::kAssaultRifle: return guns::AssaultRifle();
    case slot::kRevolver: return guns::Revolver();
    case slot::kPumpShotgun: return guns::PumpShotgun();
    case slot::kDoubleBarrel: return guns::DoubleBarrel();
    case slot::kMachineGun: return guns::MachineGun();
    case slot::kLauncher: return guns::Launcher();
    case slot::kSniperRifle: return guns::SniperRifle();
    case slot::kGrenade: return {.body = GrenadeMesh()};
    case slot::kMoney: return {.body = BanknotesMesh()};
    case slot::kBoogieBomb: return {.body = BoogieBombMesh()};
    case slot::kSnowball: return {.body = SnowballMesh()};
    case slot::kMachinePistol: return guns::MachinePistol();
    case slot::kHeavyGun: return guns::HeavyGun();
    // Of the slots in the table, only the hand comes here. Its mesh is empty rather than null
    // because Assemble dereferences the body without a check.
    default: return {.body = std::make_shared<Mesh>()};
    }
}

MeshPtr Assemble(int index)
{
    const WeaponModel& model = WeaponModelOf(index);
    MeshBuilder m;
    m.Append(*model.body);
    // A piece's mesh is local to its position, so it is shifted there before it joins the body; a
    // weapon without the piece has a null mesh.
    for (const WeaponModel::Piece& piece : {model.action, model.magazine}) {
        if (piece.mesh)
            m.Push(piece.position).Append(*piece.mesh).Pop();
    }
    return m.Build();
}

MeshPtr FoamHandMesh()
{
    MeshBuilder m;
    m.Paint(palette::kYellow).BevelBox({}, {0.06f, 0.17f, 0.19f}, 0.025f);
    // The outer fingers are shorter and splay more: at z 0.069 the tip is at height 0.1655 and z
    // 0.1035, at z 0.023 it is at 0.1885 and 0.0345.
    for (const float z : {-0.069f, -0.023f, 0.023f, 0.069f})
        m.Capsule({0, 0.06f, z}, {0, 0.2f - std::abs(z) * 0.5f, z * 1.5f}, 0.026f);
    m.Capsule({0, -0.03f, 0.08f}, {0, 0.03f, 0.17f}, 0.028f);
    m.Paint(palette::kRed).BevelBox({0, -0.11f, 0}, {0.075f, 0.06f, 0.17f}, 0.015f);
    return m.Build();
}

MeshPtr BuildDisplayMesh(int index)
{
    if (index == slot::kHand)
        return FoamHandMesh();
    // Money is shown as a fan of three bundles, turned by -18, 0 and 18 degrees, where the held
    // model has one.
    if (index != slot::kMoney)
        return WeaponMesh(index);
    MeshBuilder m;
    for (const float fan : {-1.0f, 0.0f, 1.0f})
        m.Push({fan * 0.024f, fan * 0.02f, 0}, {fan * 18, 0, -90}).Append(*BanknotesMesh()).Pop();
    return m.Build();
}

TexturePtr TakePicture(int index)
{
    const PictureSetup setup{
        .width = 256, .height = 128, .rotation = Euler(10, -98, 0), .lens = {.fieldOfView = 20}, .fill = 0.92f};
    return MakePicture(setup, {Model{.mesh = WeaponDisplayMesh(index)}});
}

/// What `Make` gives for a slot, made for every slot on the first call.
template <auto Make>
const auto& Kept(int index)
{
    // Each Make gets its own instantiation and so its own table, which is never changed after it
    // is filled. References into it therefore stay good until the program ends.
    static const auto all = [] {
        std::array<decltype(Make(0)), slot::kCount> made;
        for (size_t i = 0; i < made.size(); ++i)
            made[i] = Make(static_cast<int>(i));
        return made;
    }();
    // A slot outside the table throws std::out_of_range; a negative one does too, as the cast
    // turns it into a huge index.
    return all.at(static_cast<size_t>(index));
}

} // namespace

const WeaponModel& WeaponModelOf(int slot)
{
    return Kept<BuildModel>(slot);
}

MeshPtr WeaponMesh(int slot)
{
    return Kept<Assemble>(slot);
}

MeshPtr WeaponDisplayMesh(int slot)
{
    return Kept<BuildDisplayMesh>(slot);
}

TexturePtr WeaponPicture(int slot)
{
    return Kept<TakePicture>(slot);
}

} // namespace vex
