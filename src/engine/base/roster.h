#pragma once

#include <algorithm>
#include <cstddef>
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
        if (vacancies * 2 > entries.size())
            Compact();
        seat.index = static_cast<int>(entries.size());
        entries.push_back({&member, &seat});
    }

    void Remove(RosterSeat& seat)
    {
        if (!seat.IsTaken())
            return;
        entries[seat.index] = {};
        seat.index = -1;
        ++vacancies;
    }

    /// Visits those who were members when the visit began and still are.
    template <class Visit>
    void ForEach(Visit&& visit)
    {
        Compact();
        const Visiting visiting(visitors);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member)
                visit(*member);
        }
    }

    /// Stable. Not during a visit.
    template <class Less>
    void Sort(Less less)
    {
        Compact();
        const auto before = [&](const Entry& a, const Entry& b) { return less(*a.member, *b.member); };
        if (std::is_sorted(entries.begin(), entries.end(), before))
            return;
        std::stable_sort(entries.begin(), entries.end(), before);
        Reseat();
    }

    std::size_t Size() const { return entries.size() - vacancies; }

private:
    struct Entry {
        T* member = nullptr;
        RosterSeat* seat = nullptr;
    };

    struct Visiting {
        explicit Visiting(int& count) : count(++count) {}
        ~Visiting() { --count; }
        int& count;
    };

    void Compact()
    {
        if (vacancies == 0 || visitors > 0)
            return;
        std::erase_if(entries, [](const Entry& entry) { return entry.member == nullptr; });
        vacancies = 0;
        Reseat();
    }

    void Reseat()
    {
        for (std::size_t i = 0; i < entries.size(); ++i)
            entries[i].seat->index = static_cast<int>(i);
    }

    std::vector<Entry> entries;
    std::size_t vacancies = 0;
    int visitors = 0;
};

} // namespace vex
