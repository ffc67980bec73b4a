#pragma once

namespace vex {

class MPPlayerController;
struct NetPlayer;

/// The sandbox's rules in the avatars' damage and kill chain. Each does nothing outside sandbox matches.
namespace sandbox_rules {

/// On the attacker's client: the safe zone refuses the hit. A criminal's hit on police that is let through makes the
/// attacker wanted.
bool RefusesHit(MPPlayerController& attacker, const MPPlayerController& victim);
/// The wanted level of an avatar as this client last heard it.
int VictimLevel(const MPPlayerController& victim);
/// Police take half.
int DamageTaken(const MPPlayerController& victim, int damage);
/// On the victim's client, after the kill has been confirmed: its level is cleared unless police, and it pays.
void OnDeath(MPPlayerController& victim);
/// On the killer's client: the reward or the fine, and the killer's own wanted level.
void OnKillConfirmed(MPPlayerController& killer, const NetPlayer& victim);
/// On every client: a police player killed by a non-police one is reported.
void OnKillShown(const MPPlayerController& victim, const MPPlayerController& killer);

} // namespace sandbox_rules

} // namespace vex
