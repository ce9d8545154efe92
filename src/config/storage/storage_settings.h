#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/storage/vek_app_data_path.h"
#include "core/interfaces.h"
#include "engine/assets/data_asset.h"

namespace Vekora {

enum class VekJsonSerializerType {
    EngineJson = 0,   ///< The stored fields of the asset.
    GeneralJson = 1,  ///< The contract of the default JSON settings.
};
void Describe(Engine::TypeOf<VekJsonSerializerType>& type);

/// The storage settings: where configuration files are kept, and in which form.
class IVekCustomAssetConfigLoadServiceConfig : public virtual IO::IVekRootPath {
public:
    /// Whether a file is one binary string record instead of plain text.
    virtual bool IsBinary() const = 0;
    virtual VekAppDataPath DataPath() const = 0;
    virtual VekJsonSerializerType JsonSerializerType() const = 0;
    /// The folder below the root.
    virtual std::string Directory() const = 0;
    /// With its dot.
    virtual std::string FileExtension() const = 0;
    /// Name_IdentityNumber_addon_addon.extension in `RootPath`. Settings without a root are an argument error, and so
    /// is a name or an addon that holds a path separator.
    virtual std::filesystem::path GetFilePath(const Engine::Object& obj,
                                              const std::vector<std::string>& addons) const = 0;
};

class VekCustomAssetConfigLoadServiceConfigBase : public Engine::DataAsset,
                                                  public virtual IVekCustomAssetConfigLoadServiceConfig {
public:
    static void Describe(Engine::TypeOf<VekCustomAssetConfigLoadServiceConfigBase>& type);

    bool IsBinary() const override { return isBinary; }
    VekAppDataPath DataPath() const override { return dataPath; }
    VekJsonSerializerType JsonSerializerType() const override { return jsonSerializerType; }
    std::string Directory() const override;
    std::string FileExtension() const override { return fileExtension; }
    /// The full folder of the files, fixed by its first read. Empty when `DataPath` is not a folder.
    std::string RootPath() const override;
    void SetRootPath(std::string value) override { rootPath = std::move(value); }
    std::filesystem::path GetFilePath(const Engine::Object& obj, const std::vector<std::string>& addons) const override;

protected:
    VekCustomAssetConfigLoadServiceConfigBase() = default;

private:
    VekAppDataPath dataPath = VekAppDataPath::PersistentDataPath;
    VekJsonSerializerType jsonSerializerType = VekJsonSerializerType::GeneralJson;
    bool isBinary = true;
    std::vector<std::string> directoryNames{"Data", "Configuration"};  ///< One for each level.
    std::string fileExtension = ".cache";
    mutable std::string directory, rootPath;
};

class VekCustomAssetConfigLoadServiceConfig : public VekCustomAssetConfigLoadServiceConfigBase {};

}  // namespace Vekora
