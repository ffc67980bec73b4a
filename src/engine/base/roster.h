#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace vex {

/// A member's place in one Roster. A copy is in no roster.
class RosterSeat {
public:
    RosterSeat() = default;
    RosterSeat(const RosterSeat&) {}
    RosterSeat& operator=(const RosterSeat&) = delete;

    bool IsTaken() const { return index >= 0; }

private:
    template <class T>
    friend class Roster;

    int index = -1;
};

/// The things a system visits, in joining order. Joining and leaving take constant time, may be repeated,
/// and are safe during a visit. Members join in OnEnable and leave in OnDisable.
template <class T>
class Roster {
public:
    void Add(T& member, RosterSeat& seat)
    {
        if (seat.IsTaken())
            return;
        if (vacancies * 2 > members.size())
            Compact();
        seat.index = static_cast<int>(members.size());
        members.push_back(&member);
        seats.push_back(&seat);
    }

    void Remove(RosterSeat& seat)
    {
        if (!seat.IsTaken())
            return;
        members[seat.index] = nullptr;
        seat.index = -1;
        ++vacancies;
    }

    /// Visits those who were members when the visit began and still are.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        Compact();
        const Visiting visiting(visitors);
        for (std::size_t i = 0, count = members.size(); i < count; ++i) {
            if (T* member = members[i])
                visit(*member);
        }
    }

    /// Stable. Not during a visit.
    template <class Less>
    void Sort(Less less)
    {
        Compact();
        if (std::is_sorted(members.begin(), members.end(), [&](const T* a, const T* b) { return less(*a, *b); }))
            return;
        std::vector<std::size_t> order(members.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return less(*members[a], *members[b]); });
        std::vector<T*> sortedMembers(order.size());
        std::vector<RosterSeat*> sortedSeats(order.size());
        for (std::size_t i = 0; i < order.size(); ++i) {
            sortedMembers[i] = members[order[i]];
            sortedSeats[i] = seats[order[i]];
            sortedSeats[i]->index = static_cast<int>(i);
        }
        members = std::move(sortedMembers);
        seats = std::move(sortedSeats);
    }

    std::size_t Size() const { return members.size() - vacancies; }

private:
    struct Visiting {
        explicit Visiting(int& count) : count(++count) {}
        ~Visiting() { --count; }
        int& count;
    };

    /// Those before the first vacancy keep their seats.
    void Compact()
    {
        if (vacancies == 0 || visitors > 0)
            return;
        std::size_t kept = 0;
        while (members[kept])
            ++kept;
        for (std::size_t i = kept; i < members.size(); ++i) {
            if (members[i]) {
                members[kept] = members[i];
                seats[kept] = seats[i];
                seats[kept]->index = static_cast<int>(kept);
                ++kept;
            }
        }
        members.resize(kept);
        seats.resize(kept);
        vacancies = 0;
    }

    /// Apart, so that a visit reads only the members. A vacancy is a null member.
    std::vector<T*> members;
    std::vector<RosterSeat*> seats;
    std::size_t vacancies = 0;
    int visitors = 0;
};

} // namespace vex
