#pragma once

#include <cstddef>
#include <vector>

namespace Engine {

/// A member's position in one roster. The member keeps it and must leave the roster before it is freed.
class RosterPlace {
public:
    bool IsTaken() const { return index != none; }

private:
    template <class>
    friend class Roster;

    static constexpr std::size_t none = ~std::size_t{0};
    std::size_t index = none;
};

/// The members that a service visits every frame, in the order they joined. Joining and leaving take constant time
/// and are safe in the middle of a visit; a member that joins then is first seen by the next one.
template <class T>
class Roster {
public:
    /// Does nothing when the place is already taken.
    void Add(T& member, RosterPlace& place) {
        if (place.IsTaken()) return;
        if (gaps > entries.size() / 2) CloseGaps();
        place.index = entries.size();
        entries.push_back({&member, &place});
    }

    /// Does nothing when the place is not taken.
    void Remove(RosterPlace& place) {
        if (!place.IsTaken()) return;
        entries[place.index].member = nullptr;
        place.index = RosterPlace::none;
        ++gaps;
    }

    std::size_t Count() const { return entries.size() - gaps; }

    template <class Visitor>
    void ForEach(Visitor&& visit) {
        CloseGaps();
        const Visit guard(visits);
        for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
            if (T* member = entries[i].member) visit(*member);
        }
    }

private:
    struct Entry {
        T* member;
        RosterPlace* place;
    };

    struct Visit {
        explicit Visit(int& depth) : depth(++depth) {}
        ~Visit() { --depth; }
        int& depth;
    };

    void CloseGaps() {
        if (gaps == 0 || visits > 0) return;
        std::erase_if(entries, [](const Entry& entry) { return !entry.member; });
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i].place->index = i;
        gaps = 0;
    }

    std::vector<Entry> entries;
    std::size_t gaps = 0;
    int visits = 0;
};

}  // namespace Engine
