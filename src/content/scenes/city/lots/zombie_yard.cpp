/*
 * Builds the walled graveyard: tombstones in a ring, a wall with one opening, dead trees and a
 * crypt. The number of stones comes from Places::ZombieGraves, so the scenery keeps pace with the
 * spots.
 */
#include "content/scenes/city/lots/lots.h"

namespace vex::lots {
namespace {

using namespace palette;

void Tombstone(Site& site, const Spot& spot)
{
    constexpr std::string_view kEpitaphs[] = {"BRB", "OOPS", "RIP", "NAPPING", "TOLD YOU"};
    const auto frame = site.Enter(spot);
    site.Fitting(kGrey, {}, {1.3f, 1.2f, 0.3f});
    site.medium.Cylinder({0, 1.2f, 0}, 0.66f, 0.28f, Along::Z, 10)
        .Paint(kSoil)
        .Dome({0, 0, 1.5f}, {0.8f, 0.25f, 1.3f}, 6);
    site.small.Paint(kCharcoal).Text(site.rng.Pick(kEpitaphs), {0, 1.05f, 0.17f}, 0.3f, 1.1f);
}

} // namespace

void ZombieYard(Site& site, const CityBlock& block)
{
    const Vec2 size = block.Lot().Size();
    site.Mottle(kOlive, {}, size);
    site.Cover(kSoil, {8, 0}, {40, 5}, 1);
    const int graves = static_cast<int>(SpotsOf(Places::ZombieGraves).size());
    for (int i = 0; i < graves; ++i) {
        // The stones stand at 17 and face the middle. Their mounds lie 1.5 further in, at 15.5,
        // close to the radius of 15 that the grave spots use.
        const Vec3 head = OnCircle(i, graves, 17);
        Tombstone(site, {head, YawOf(-head)});
    }
    for (const Frontage& side : WallsOf(size.x - 1, size.y - 1)) {
        const auto frame = site.Enter(side.middle);
        // The side with a yaw of 90 has the gateway. Its halves move out by 2 and lose 4 each, so
        // with a length of 80 they run from 4 to 40 and leave 8 open. On other sides they meet in
        // the middle.
        const float gap = side.middle.yaw == 90.0f ? 4.0f : 0.0f;
        for (const float hand : {-1.0f, 1.0f}) {
            site.Structure(kSteel, {hand * (side.length / 4 + gap / 2), 0, 0}, {side.length / 2 - gap, 1.9f, 0.7f});
            for (const float x : {4.0f, 12.0f, 20.0f, 27.0f})
                site.large.Paint(kSlate).Lathe({hand * x, 0, 0}, {{0.75f, 0}, {0.75f, 2.4f}, {0, 3.2f}}, Along::Y, 4);
        }
        site.Tree(TreeKind::Dead, {20, 0, -6}, 1.3f);
        site.Tree(TreeKind::Dead, {-12, 0, -5});
    }
    props::Signpost(site, {{size.x / 2 - 0.5f, 0, 0}, 90}, "REST IN PIECES", kCharcoal, {9, 1.3f}, 4);
    props::Lantern(site, {22, 0, -4});

    const auto crypt = site.Enter({-20, 0, 0}, 90);
    site.Structure(kGrey, {0, 0, -3}, {7, 4.4f, 6});
    GableRoof(site, {0, 4.4f, -3}, {7, 6}, 2.2f, kCharcoal, kGrey);
    site.large.Glow(kLime).Panel({0, 1.5f, 0.03f}, {2.2f, 3}).Text("VACANCIES", {0, 3.7f, 0.03f}, 0.6f);
}

} // namespace vex::lots
