#include "config/storage/storage_settings.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/application/app.h"

namespace Vekora {

namespace fs = std::filesystem;
using Settings = VekCustomAssetConfigLoadServiceConfigBase;

void Describe(Engine::TypeOf<VekJsonSerializerType>& type) {
    type.Value("EngineJson", VekJsonSerializerType::EngineJson)
        .Value("GeneralJson", VekJsonSerializerType::GeneralJson);
}

void Settings::Describe(Engine::TypeOf<Settings>& type) {
    type.Abstract()
        .Field("dataPath", &Settings::dataPath)
        .Field("jsonSerializerType", &Settings::jsonSerializerType)
        .Field("isBinary", &Settings::isBinary)
        .Field("directoryNames", &Settings::directoryNames)
        .Field("fileExtension", &Settings::fileExtension);
}

std::string Settings::Directory() const {
    if (!directory.empty()) return directory;
    fs::path joined;
    for (const std::string& level : directoryNames) {
        if (!level.empty()) joined /= level;
    }
    return directory = joined.generic_string();
}

std::string Settings::RootPath() const {
    if (!rootPath.empty()) return rootPath;
    fs::path folder;
    switch (DataPath()) {
        case VekAppDataPath::PersistentDataPath: folder = Engine::App::PersistentFolder(); break;
        case VekAppDataPath::Default: folder = Engine::App::AssetFolders().front(); break;
        default: return {};
    }
    if (const std::string below = Directory(); !below.empty()) folder /= below;
    return rootPath = folder.generic_string();
}

fs::path Settings::GetFilePath(const Engine::Object& obj, const std::vector<std::string>& addons) const {
    const fs::path root = RootPath();
    if (root.empty()) {
        throw std::invalid_argument(
            fmt::format("The data path {} has no folder for configuration files", Engine::EnumName(DataPath())));
    }
    const std::string stem = fmt::format("{}_{}_{}", obj.Name(), obj.Id(), fmt::join(addons, "_"));
    if (stem.find_first_of("/\\") != std::string::npos) {
        throw std::invalid_argument(fmt::format("The file name \"{}\" holds a path separator", stem));
    }
    return root / (stem + FileExtension());
}

}  // namespace Vekora
