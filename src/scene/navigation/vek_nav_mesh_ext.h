#pragma once

#include <algorithm>
#include <concepts>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/navigation/navigation.h"
#include "engine/reactive/lazy_sequence.h"

/// Pairs scene objects, components (transforms among them) or plain points with their nearest point on the navigation
/// mesh, and leaves out those that have none within `maxDistance`.
///
/// Nothing is read or asked until the result is walked, then only as far as it is read, and anew on every walk. So a
/// source that has a name must outlive the result; a temporary one is kept by it.
namespace Vekora::AI::VekNavMeshExt {

template <class Source>
using ItemOf = std::ranges::range_value_t<Source>;

template <class Source>
using Samples = Engine::LazySequence<std::pair<ItemOf<Source>, Engine::NavigationHit>>;

namespace Detail {

inline Engine::Vector3 PointOf(Engine::Vector3 point) { return point; }

template <class T>
Engine::Vector3 PointOf(const Engine::Ref<T>& item) {
    return item->GetTransform().Position();
}

/// The items of `source` as it is when a walk begins.
template <class Source>
Engine::LazySequence<ItemOf<Source>> InOrder(Source&& source) {
    using All = decltype(std::views::all(std::forward<Source>(source)));
    auto items = std::make_shared<All>(std::views::all(std::forward<Source>(source)));
    return [items]() -> Engine::Walk<ItemOf<Source>> {
        if constexpr (std::ranges::random_access_range<All> && std::ranges::sized_range<All>) {
            // By index, which stays good when the reader adds to the list or takes from it.
            for (std::ptrdiff_t i = 0; i < std::ranges::ssize(*items); ++i) co_yield items->begin()[i];
        } else {
            for (const auto& item : *items) co_yield item;
        }
    };
}

template <class Item>
Engine::LazySequence<Item> NearestFirst(Engine::LazySequence<Item> items, Engine::Vector3 position) {
    return [items, position]() -> Engine::Walk<Item> {
        using Measured = std::pair<float, Item>;
        std::vector<Measured> measured;
        for (const Item& item : items) measured.emplace_back(glm::distance(position, PointOf(item)), item);
        std::ranges::stable_sort(measured, {}, &Measured::first);
        for (const Measured& entry : measured) co_yield entry.second;
    };
}

template <class Item, class Sample = std::pair<Item, Engine::NavigationHit>>
Engine::LazySequence<Sample> Sampled(Engine::LazySequence<Item> items, float maxDistance, int areaMask) {
    return items
        .Select([maxDistance, areaMask](const Item& item) {
            return Sample(item, Engine::Navigation::FindNearest(PointOf(item), maxDistance, areaMask));
        })
        .Where([](const Sample& sample) { return sample.second.isHit; });
}

}  // namespace Detail

/// In the order of the source.
template <std::ranges::input_range Source>
    requires std::convertible_to<ItemOf<Source>, Engine::Ref<Engine::Object>>
Samples<Source> FindSamplePoints(Source&& source, float maxDistance = 1, int areaMask = Engine::Navigation::AllAreas) {
    return Detail::Sampled(Detail::InOrder(std::forward<Source>(source)), maxDistance, areaMask);
}

/// The same for plain points.
template <std::ranges::input_range Source>
    requires std::same_as<ItemOf<Source>, Engine::Vector3>
Samples<Source> FindSamplePositions(Source&& source, float maxDistance = 1,
                                    int areaMask = Engine::Navigation::AllAreas) {
    return Detail::Sampled(Detail::InOrder(std::forward<Source>(source)), maxDistance, areaMask);
}

/// For either kind of item: those nearest to `position` first, as they stand when a walk begins. Equals keep their
/// order.
template <std::ranges::input_range Source>
Samples<Source> FindSoClosestSamplePoints(Source&& source, Engine::Vector3 position, float maxDistance = 1,
                                          int areaMask = Engine::Navigation::AllAreas) {
    return Detail::Sampled(Detail::NearestFirst(Detail::InOrder(std::forward<Source>(source)), position), maxDistance,
                           areaMask);
}

}  // namespace Vekora::AI::VekNavMeshExt
