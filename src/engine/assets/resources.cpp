/*
 * Finds resource files by path and loads each when it is first asked for. The index maps paths
 * without extension to files and to the assets made from them, and LoadEntry decides by the
 * content and extension how an asset is made. Parsed JSON files are kept separately, so that
 * templates and scenes can use their text without making an asset. All of this state belongs to
 * one run.
 */
#include "engine/assets/resources.h"

#include <map>

#include <fmt/format.h>

#include "engine/application/app.h"
#include "engine/assets/authored_reader.h"
#include "engine/assets/hierarchy_builder.h"
#include "engine/assets/template.h"
#include "engine/object/per_run.h"
#include "engine/storage/files.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

struct Loader {
    const Type* type;
    std::function<void(DataAsset&, std::string)> fill;
};

void FillText(DataAsset& asset, std::string bytes) { static_cast<TextAsset&>(asset).SetText(std::move(bytes)); }

struct Loaders {
    // The ".json" entry serves files that LoadEntry recognises neither as a template nor as a
    // typed asset.
    std::map<std::string, Loader> byExtension{{".txt", {&TypeFor<TextAsset>(), FillText}},
                                              {".json", {&TypeFor<TextAsset>(), FillText}}};
};
// Index passes over files whose extension is not in here, so a loader has to be added before the
// index is built.
PerRun<Loaders> loaders;

struct Entry {
    fs::path file;
    Ref<DataAsset> asset;
};

/// Every resource file, found by one walk of the folders: a path from outside never reaches the file system.
struct Index {
    Index() {
        for (const fs::path& assets : App::AssetFolders()) {
            const fs::path root = assets / "resources";
            if (!fs::is_directory(root)) continue;
            for (const fs::directory_entry& file : fs::recursive_directory_iterator(root)) {
                if (!file.is_regular_file() || !loaders->byExtension.contains(file.path().extension())) continue;
                // "resources/ui/title.txt" is entered as "ui/title". Since emplace keeps an
                // existing entry, the earlier asset folder wins, and files that differ only in
                // their extension share a single entry.
                entries.emplace(file.path().lexically_relative(root).replace_extension().generic_string(),
                                Entry{file.path(), {}});
            }
        }
    }

    // The pointer stays valid while assets load, because the map gains no entries after its
    // construction.
    Entry* Find(std::string_view path) {
        const auto found = entries.find(path);
        return found == entries.end() ? nullptr : &found->second;
    }

    std::map<std::string, Entry, std::less<>> entries;
};
PerRun<Index> index;

PerRun<std::map<fs::path, Detail::AuthoredFile>> authoredFiles;

/// Makes the entry's asset. It is known to the entry before it is filled, so resources may refer to each other.
template <class Fill>
void Make(Entry& entry, const Type& type, std::string_view path, Fill fill) {
    // The identity number comes from the resource path, so moving or renaming a file changes it,
    // while editing its content does not.
    DataAsset& asset = Assets::Begin(type, entry.file.stem(), path);
    entry.asset = asset;
    try {
        fill(asset);
    } catch (...) {
        DestroyImmediately(asset);
        throw;
    }
    Assets::Finish(asset);
}

void LoadEntry(Entry& entry, std::string_view path) {
    const Detail::AuthoredFile* file = Detail::FindAuthoredResource(path);
    const bool hasKeys = file && file->json.IsObject();
    // This case stays outside InFile because the builder already names the file in its errors.
    if (hasKeys && file->json.Find("object")) {
        return Make(entry, TypeFor<Template>(), path,
                    [file](DataAsset& asset) { Detail::BuildTemplate(*file, static_cast<Template&>(asset)); });
    }
    Detail::InFile(fmt::format("{}{}", path, entry.file.extension().string()), [&] {
        if (hasKeys && file->json.Find("type")) {
            Make(entry, Detail::TypeNamedBy(file->json), path,
                 [file](DataAsset& asset) { Detail::AuthoredReader().Fill(asset, file->json); });
        } else {
            const Loader& loader = loaders->byExtension.at(entry.file.extension());
            // A plain ".json" file has been parsed by now and must therefore be valid JSON, yet
            // the loader gets its bytes as they are.
            Make(entry, *loader.type, path, [&](DataAsset& asset) { loader.fill(asset, Files::Read(entry.file)); });
        }
    });
}

}  // namespace

// An unknown path gives an empty reference, but a known file that fails to load throws. While a
// resource is still being filled, a reference back to it gets the unfinished asset instead of
// loading it again.
Ref<DataAsset> Resources::Load(std::string_view path) {
    Entry* entry = index->Find(path);
    if (!entry) return {};
    if (!entry->asset) LoadEntry(*entry, path);
    return entry->asset;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    // The added slash keeps "ui" from matching "uikit/title". An empty folder gives an empty
    // prefix, which lists everything; subfolders are included, in the order of the map's keys.
    const std::string prefix = fmt::format("{}{}", folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<std::string> paths;
    for (const auto& [path, entry] : index->entries) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

void Resources::AddLoader(std::string extension, const Type& type, std::function<void(DataAsset&, std::string)> fill) {
    // A later loader for the same extension replaces the earlier one. The type is kept by address
    // and must outlive the run's loaders.
    loaders->byExtension[std::move(extension)] = {&type, std::move(fill)};
}

const Detail::AuthoredFile& Detail::ReadAuthoredFile(const fs::path& file, std::string_view name) {
    if (const auto known = authoredFiles->find(file); known != authoredFiles->end()) return known->second;
    AuthoredFile read{std::string(name), {}};
    InFile(read.name, [&] { read.json = Json::Parse(Files::Read(file)); });
    // A file enters the cache only once it has been parsed. Callers keep pointers to the result,
    // which hold because a std::map does not move its elements when it grows.
    return authoredFiles->emplace(file, std::move(read)).first->second;
}

const Detail::AuthoredFile* Detail::FindAuthoredResource(std::string_view path) {
    const Entry* entry = index->Find(path);
    if (!entry || entry->file.extension() != ".json") return nullptr;
    return &ReadAuthoredFile(entry->file, fmt::format("{}.json", path));
}

}  // namespace Engine
