/*
 * Packs painted bitmaps into shared textures and hands out where each one lies. `Get` paints only
 * when the key is unknown and otherwise just extends the stay. `NextFrame` drops what has expired
 * and leaves its place to a later picture of the same rounded size.
 */
#include "engine/ui/drawing/atlas.h"

#include <bit>

namespace Engine::Detail {
namespace {

constexpr int PageSide = 1024;

/// Rounds a length up by at most a quarter, so that few different places serve all pictures.
int RoundedUp(int length) {
    // The step is a quarter of the power of two below, and at least 8: a length of 100 has the
    // step 16 and becomes 112.
    const int step = std::max(static_cast<int>(std::bit_floor(static_cast<unsigned>(length))) / 4, 8);
    return (length + step - 1) / step * step;
}

}  // namespace

Atlas::Picture Atlas::Get(std::size_t key, int framesToKeep, const std::function<Bitmap()>& paint) {
    auto found = entries.find(key);
    if (found == entries.end()) found = entries.emplace(key, Add(paint())).first;
    // Asked for in frame 10 with 2 frames to keep, an entry lasts through frame 12 and goes when
    // frame 13 begins.
    found->second.keptUntil = frame + framesToKeep;
    return found->second.picture;
}

void Atlas::NextFrame() {
    ++frame;
    std::int64_t areaInUse = 0, area = 0;
    std::erase_if(entries, [&](const auto& keyed) {
        const Entry& entry = keyed.second;
        if (entry.keptUntil < frame)
            vacancies.emplace(entry.extent, entry.place);
        else
            areaInUse += std::int64_t{entry.extent.first} * entry.extent.second;
        return entry.keptUntil < frame;
    });

    // Vacancies of sizes that nothing wants any more are won back by starting over.
    for (const Page& page : pages) area += std::int64_t{page.texture->Width()} * page.texture->Height();
    // Starting over takes more than three pages with at most an eighth of their area in use. It
    // destroys the textures, so a picture obtained earlier must be asked for again, which paints
    // it anew.
    if (pages.size() <= 3 || areaInUse > area / 8) return;
    for (const Page& page : pages) DestroyImmediately(page.texture);
    *this = {};
}

Atlas::Entry Atlas::Add(const Bitmap& bitmap) {
    // One pixel is added on every side to separate neighbours; the returned rectangle leaves it
    // out.
    Bitmap framed(bitmap.Width() + 2, bitmap.Height() + 2);
    framed.Paste(bitmap, 1, 1);
    const Extent extent{RoundedUp(framed.Width()), RoundedUp(framed.Height())};
    const Place place = TakePlace(extent);
    const Ref<Texture> texture = pages[place.page].texture;
    texture->Paste(framed, place.corner.x, place.corner.y);
    const Vector2 corner = place.corner + 1, size(bitmap.Width(), bitmap.Height());
    return {{texture, {corner.x, corner.y, size.x, size.y}}, place, extent, frame};
}

Atlas::Place Atlas::TakePlace(Extent extent) {
    if (const auto vacancy = vacancies.extract(extent)) return vacancy.mapped();

    const auto [width, height] = extent;
    // Ends at a new page at the latest, since that is made at least as large as the extent.
    for (std::size_t index = 0;; ++index) {
        if (index == pages.size()) {
            pages.push_back({Texture::Create(Bitmap(std::max(width, PageSide), std::max(height, PageSide)))});
        }
        Page& page = pages[index];
        const auto shelf = page.shelfEnds.find(height);
        // A page has one open shelf for each height. When that is full, another of the same height
        // starts at `filledHeight` and replaces it in the map.
        if (shelf == page.shelfEnds.end() || shelf->second.x + width > page.texture->Width()) {
            if (width > page.texture->Width() || page.filledHeight + height > page.texture->Height()) continue;
            page.shelfEnds[height] = {0, std::exchange(page.filledHeight, page.filledHeight + height)};
        }
        glm::ivec2& end = page.shelfEnds[height];
        return {index, std::exchange(end, {end.x + width, end.y})};
    }
}

}  // namespace Engine::Detail
