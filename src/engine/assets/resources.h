#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/data_asset.h"

/// The assets in the folder "resources". A resource path is a file's path below that folder without its extension.
/// Each is loaded on first use and kept for the run. A file that is there but is not valid throws an error that names
/// it and the place.
namespace Engine::Resources {

/// Empty when there is no such resource.
Ref<DataAsset> Load(std::string_view path);

/// Empty also when the resource is not a `T`.
template <class T>
Ref<T> Load(std::string_view path) {
    return Load(path).As<T>();
}

/// The paths in a folder and in those below it, sorted. The empty folder name stands for all resources.
std::vector<std::string> List(std::string_view folder);

template <class T>
std::vector<Ref<T>> LoadAll(std::string_view folder) {
    std::vector<Ref<T>> all;
    for (const std::string& path : List(folder)) {
        if (const Ref<T> asset = Load<T>(path)) all.push_back(asset);
    }
    return all;
}

/// Makes files with that extension (".png") resources of that type. `fill` is given the new asset and the file's bytes.
void AddLoader(std::string extension, const Type& type, std::function<void(DataAsset&, std::string bytes)> fill);

}  // namespace Engine::Resources

namespace Engine::Detail {

/// A JSON file of the assets, parsed once in a run.
struct AuthoredFile {
    std::string name;  ///< What errors and identity numbers call it.
    Json json;
};
const AuthoredFile& ReadAuthoredFile(const std::filesystem::path& file, std::string_view name);
/// The file of a JSON resource; null when there is none.
const AuthoredFile* FindAuthoredResource(std::string_view path);

}  // namespace Engine::Detail
