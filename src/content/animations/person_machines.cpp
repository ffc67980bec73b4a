/*
 * Builds the state machines that animate people: triggers and parameters choose the clips, and
 * events in the clips call ManAI to deal damage, shoot or throw. One kind covers peaceful life,
 * the other only fighting, and each is built once for a Fighter and then shared. Helpers add
 * groups of states to a builder, where FromAny, To and Then belong to the state added last and may
 * name states that come later. The order of the helpers counts, for the triggers and because the
 * greetings open a layer of their own.
 */
#include "content/animations/person_machines.h"

#include "content/animations/people_clips.h"
#include "game/world/people/man_ai.h"

#include <fmt/format.h>
#include <map>

namespace vex {
namespace {

using namespace clips;

constexpr float kSettle = 0.25f; ///< Seconds to ease into a pose.
constexpr float kJogPace = 4.0f;
// Triggers go by position in this list, not by dance number: "Dance2" starts the state "Boogie2",
// which plays Dance(4).
constexpr std::array kBoogieDances{1, 4};
constexpr int kSlapSound = 0;
constexpr int kPunchSound = 1;
constexpr int kBurstsPerGrenade = 8;

std::string Numbered(std::string_view name, int number)
{
    return fmt::format("{}{}", name, number);
}

Clip Blow(Clip clip, int sound)
{
    // As the clip loops, the event comes round again and damage is dealt at each pass while the
    // state lasts.
    return Looping(std::move(clip)).Event(kImpactTime, &ManAI::ApplyDamage, sound);
}

Clip WithPistolDrawn(Clip clip)
{
    return clip.Show("Bat", {{0, false}}).Show("Pistol", {{0, true}});
}

// What AddFight needs to know of a fighter. `ready` and `chase` are the ends of one blend by
// speed, the two blows answer Hit_1 and Hit_2, and `shot` answers Stand.
struct Moves {
    Clip ready;
    Clip chase;
    Clip blow;
    Clip secondBlow;
    Clip shot;
};

Moves MovesOf(Fighter fighter)
{
    const Clip guard = Spar();
    const Clip charge = Charge();
    const Clip swing = Blow(SwingBat(), kPunchSound);
    const Clip shot = Looping(FirePistol()).Event(kImpactTime, &ManAI::Shoot);
    switch (fighter) {
    // With `guard` in place of a shot, a brawler told to Stand goes on sparring and no Shoot event
    // comes.
    case Fighter::Brawler: return {guard, charge, Blow(Slap(), kSlapSound), Blow(Punch(), kPunchSound), guard};
    case Fighter::Thug: return {guard, charge, swing, swing, shot};
    case Fighter::Zombie: return {Sway(), Shamble(), Blow(Punch(), kPunchSound), Blow(Claw(), kSlapSound), shot};
    case Fighter::Officer: return {guard, charge, swing, swing, WithPistolDrawn(shot)};
    case Fighter::HeavyOfficer: break;
    }
    // A second shot at 0.5 s makes the burst. Event changes the clip in place, hence the copy.
    Clip burst = shot;
    burst.Event(kImpactTime + 0.15f, &ManAI::Shoot);
    return {guard, charge, swing, swing, WithPistolDrawn(burst)};
}

void AddFight(StateMachineBuilder& machine, Fighter fighter)
{
    const Moves moves = MovesOf(fighter);
    machine.Blend("Chase", "Speed", {{0, moves.ready}, {kJogPace, moves.chase}})
        .FromAny(When::Fired("Fight"))
        .FromAny(When::Fired("Attack"))
        .To("Hit", When::On("Hit_1"))
        .To("SecondHit", When::On("Hit_2"))
        .To("Stand", When::On("Stand"));
    machine.State("Hit", moves.blow).To("Chase", When::Off("Hit_1"));
    machine.State("SecondHit", moves.secondBlow).To("Chase", When::Off("Hit_2"));
    machine.State("Stand", moves.shot).To("Chase", When::Off("Stand")).To("Hit", When::On("Hit_1"));
    if (fighter == Fighter::HeavyOfficer) {
        // This belongs to "Stand", so it must come before the next State call. Eight rounds of the
        // 1.1 s clip make about 8.8 s of unbroken shooting before a grenade.
        machine.To("Throw", When::Ended(kBurstsPerGrenade));
        machine.State(Throw().Event(kImpactTime, &ManAI::ThrowGrenade)).Then("Chase");
    }
}

/// The dances of a boogie bomb, which end in `afterward` unless the person is told otherwise.
void AddBoogie(StateMachineBuilder& machine, const std::string& afterward)
{
    for (int number = 1; number <= std::ssize(kBoogieDances); ++number) {
        // Travel is set again without a turn rate, where Dance(4) had given -40 degrees a second.
        const Clip dance = Dance(kBoogieDances[number - 1]).Travel({});
        machine.State(Numbered("Boogie", number), dance).FromAny(When::Fired(Numbered("Dance", number)));
        // Ended counts rounds of the clip, so the seconds are divided by its length: dance 4 is
        // half as long as dance 1 and goes round twice as often.
        machine.To(afterward, When::Ended(ManAI::kBoogieSeconds / dance.length), kSettle);
    }
}

void AddEverydayLife(StateMachineBuilder& machine, const Clip& idle)
{
    machine.State("Idle", idle);
    // A number outside the range, such as 0, leaves the person idle.
    for (int number = 1; number <= ManAI::kWalkCount; ++number)
        machine.To(Numbered("Walk", number), When::Is("Walk", number), 0);
    for (int number = 1; number <= kDanceCount; ++number)
        machine.To(Numbered("Dance", number), When::Is("Dance", number), 0);

    const std::array<Clip, ManAI::kWalkCount> walks{Walk(), Skip(), Strut()};
    for (int number = 1; number <= ManAI::kWalkCount; ++number) {
        // Standing keeps the walk's own tempo: the long idle would slow every blend that it had a share in.
        const Clip& walk = walks[number - 1];
        // The walk stands at both 1.4 and 4, so between those speeds it plays unmixed. At 0.7 it
        // is half standing, and above 4 it gives way to Run, which is alone at 7.
        machine.Blend(Numbered("Walk", number), "Speed",
                      {{0, Cycle("Pause", walk.length, {Stance()})},
                       {kWalkPace * 0.7f, walk},
                       {kJogPace, walk},
                       {kRunPace, Run()}});
    }
    // These states take their names from the clips, "Dance1" onwards, which are the names that the
    // transitions from "Idle" use.
    for (int number = 1; number <= kDanceCount; ++number)
        machine.State(Dance(number));
}

void AddPoses(StateMachineBuilder& machine)
{
    machine.State(UsePhone()).FromAny(When::Fired("UseMobile"), kSettle);
    machine.State(SitAndAim()).FromAny(When::Fired("SitNAim"), kSettle);
    machine.State(Hold("Angry", stances::ArmsFolded().Frown(1))).FromAny(When::Fired("Angry"), kSettle);
}

void AddFlight(StateMachineBuilder& machine)
{
    const std::array runs{Flee(), Scurry(), Dash()};
    for (int number = 1; number <= std::ssize(runs); ++number) {
        const std::string name = Numbered("Run", number);
        machine.Blend(name, "Speed", {{0, Cower()}, {kWalkPace, runs[number - 1]}}).FromAny(When::Fired(name));
    }
    machine.State("Duck", Cower()).FromAny(When::Fired("Duck"));
}

void AddGreetings(StateMachineBuilder& machine)
{
    // States added from here on go to the new layer, so this helper must follow those for the
    // whole body. "Quiet" is empty and is where each gesture returns.
    machine.Layer().Empty("Quiet");
    // ManAI's count must not exceed the one in clips, which bounds the index of Greeting.
    for (int index = 0; index < ManAI::kGreetingCount; ++index)
        machine.State(UpperBody(Greeting(index)))
            .FromAny(When::Fired(Numbered("Hi_", index)), kSettle)
            .Then("Quiet", kSettle);
    // The trigger "Talk" plays Rant, for two rounds of 2.1 s.
    machine.State(UpperBody(Rant())).FromAny(When::Fired("Talk"), kSettle).To("Quiet", When::Ended(2), kSettle);
}

void AddStandingBy(StateMachineBuilder& machine)
{
    // The trigger "Idle" leads here and not to the state "Idle".
    machine.State(Hold("AtEase", stances::HandsOnHips())).FromAny(When::Fired("Idle"), kSettle);
}

StateMachinePtr BuildPeaceful(Fighter fighter)
{
    // Triggers that pile up while a person is out of sight are served in this order, so the gravest come last.
    StateMachineBuilder machine;
    AddEverydayLife(machine, fighter == Fighter::Zombie ? Sway() : Idle());
    AddPoses(machine);
    AddBoogie(machine, "Idle");
    AddFlight(machine);
    AddFight(machine, fighter);
    AddStandingBy(machine);
    AddGreetings(machine);
    return machine.OneShot("Tumble", Stumble(), kDefaultFade).Build();
}

StateMachinePtr BuildHostile(Fighter fighter)
{
    StateMachineBuilder machine;
    AddFight(machine, fighter);
    AddBoogie(machine, "Chase");
    AddStandingBy(machine);
    return machine.OneShot("Tumble", Stumble(), kDefaultFade).Build();
}

template <StateMachinePtr (*Build)(Fighter)>
StateMachinePtr BuiltOnce(Fighter fighter)
{
    // Each Build function gets a map of its own, so peaceful and hostile machines for the same
    // Fighter do not mix. A new entry starts out null, which is what sets off the build below.
    static std::map<Fighter, StateMachinePtr> built;
    StateMachinePtr& machine = built[fighter];
    if (!machine)
        machine = Build(fighter);
    return machine;
}

} // namespace

StateMachinePtr PeacefulMachine(Fighter fighter)
{
    return BuiltOnce<BuildPeaceful>(fighter);
}

StateMachinePtr HostileMachine(Fighter fighter)
{
    return BuiltOnce<BuildHostile>(fighter);
}

} // namespace vex
