#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/image/texture.h"

namespace Engine::Detail {

/// Keeps the painted sprites and labels side by side on a few large textures, so that a whole interface is a batch or
/// two. The place of a picture that has gone out of use is given to the next one of about its size.
class Atlas {
public:
    struct Picture {
        Ref<Texture> texture;
        Rect region;  ///< In pixels. A transparent frame of one pixel lies around it.
    };

    /// The picture that is kept under `key`, which is painted first if there is none. It is forgotten when it has not
    /// been asked for in `framesToKeep` frames.
    Picture Get(std::size_t key, int framesToKeep, const std::function<Bitmap()>& paint);
    /// Between frames, when no picture is in anyone's hands.
    void NextFrame();

private:
    using Extent = std::pair<int, int>;

    struct Place {
        std::size_t page;
        glm::ivec2 corner;
    };

    struct Entry {
        Picture picture;
        Place place;
        Extent extent;
        std::int64_t keptUntil;
    };

    /// Filled from the bottom with shelves, each filled from the left with places of its own height.
    struct Page {
        Ref<Texture> texture;
        int filledHeight = 0;
        std::map<int, glm::ivec2> shelfEnds;
    };

    Entry Add(const Bitmap& bitmap);
    Place TakePlace(Extent extent);

    std::vector<Page> pages;
    std::unordered_map<std::size_t, Entry> entries;
    std::multimap<Extent, Place> vacancies;
    std::int64_t frame = 0;
};

}  // namespace Engine::Detail
