/*
 * Gathers resource folders, layers, layer masks, scene indices and tags as compile-time constants.
 * Each holder has static members and a protected constructor, so it can be derived from but not
 * created by itself. Folder paths come from a literal given as a template argument, and the masks
 * are computed from the layer numbers, so a changed layer takes its mask along.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

/// Names for the texts and numbers that the engine knows. A game derives from a holder to add its own.
namespace Vekora {

/// A text literal as a template argument.
template <std::size_t Size>
struct FolderPrefix {
    // `Size` counts the closing zero, which is copied too: "Data/" has a `Size` of 6. The string
    // views below need that zero to find the end of the text. The constructor is implicit so that
    // `Folder` accepts a bare literal.
    constexpr FolderPrefix(const char (&literal)[Size]) { std::copy_n(literal, Size, text); }

    // Has to stay public, because the language demands it of a class whose values are template
    // arguments.
    char text[Size]{};
};

/// The folders of the resources: `VekAssets::Data::Get("Configuration")` is "Data/Configuration".
class VekAssets {
public:
    template <FolderPrefix Prefix>
    struct Folder {
        // Views the template argument itself, which lives as long as the program, so the view
        // cannot dangle.
        static constexpr std::string_view Path_ = Prefix.text;  ///< With the closing slash.
        // Cuts the last character without looking at it, so a prefix must not be empty and must
        // end in a slash.
        static constexpr std::string_view Path = Path_.substr(0, Path_.size() - 1);

        static std::string Get(std::string_view resource) { return std::string(Path_).append(resource); }
    };

    using Animations = Folder<"Animations/">;
    using Animators = Folder<"Animators/">;
    using Data = Folder<"Data/">;
    using Fonts = Folder<"Fonts/">;
    using Materials = Folder<"Materials/">;
    using Models = Folder<"Models/">;
    using PhysicMaterials = Folder<"PhysicMaterials/">;
    using Prefabs = Folder<"Prefabs/">;
    using Shaders = Folder<"Shaders/">;
    using Textures = Folder<"Textures/">;

protected:
    VekAssets() = default;
};

class VekLayers {
public:
    static constexpr int Default = 0;
    static constexpr int TransparentFX = 1;
    static constexpr int IgnoreRaycast = 2;
    static constexpr int Water = 4;
    static constexpr int UI = 5;

protected:
    VekLayers() = default;
};

class VekLayerMasks {
public:
    // All bits are set, so this includes layers that have no name here.
    static constexpr int Everything = -1;
    static constexpr int Nothing = 0;
    // One bit per layer: `UI` is layer 5, so its mask is 1 << 5 = 32. Masks can be joined with
    // `|`.
    static constexpr int Default = 1 << VekLayers::Default;
    static constexpr int TransparentFX = 1 << VekLayers::TransparentFX;
    static constexpr int IgnoreRaycast = 1 << VekLayers::IgnoreRaycast;
    static constexpr int Water = 1 << VekLayers::Water;
    static constexpr int UI = 1 << VekLayers::UI;

protected:
    VekLayerMasks() = default;
};

/// Build indices.
class VekScenes {
public:
    static constexpr int Boot = 0;

protected:
    VekScenes() = default;
};

class VekTags {
public:
    static constexpr std::string_view EditorOnly = "EditorOnly";
    static constexpr std::string_view Finish = "Finish";
    static constexpr std::string_view GameController = "GameController";
    static constexpr std::string_view MainCamera = "MainCamera";
    static constexpr std::string_view Player = "Player";
    static constexpr std::string_view Respawn = "Respawn";
    static constexpr std::string_view Untagged = "Untagged";

protected:
    VekTags() = default;
};

}  // namespace Vekora
