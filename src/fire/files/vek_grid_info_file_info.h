#pragma once

#include <memory>
#include <string>

#include "config/storage/vek_app_data_path.h"

namespace Vekora::FireSystem {

/// Where a grid file is.
class IVekGridInfoFileInfo {
public:
    virtual ~IVekGridInfoFileInfo() = default;
    virtual std::string DirectoryName() const = 0;
    virtual std::string FileName() const = 0;
    virtual std::string FileNameExtension() const = 0;
    virtual std::string RootDirectoryName() const = 0;
    virtual std::string GetFullDirectoryPath() const = 0;
    virtual std::string GetFullPath() const = 0;
};

/// Data/GridInfos/<name>.json in the persistent data folder.
class VekDefaultGridInfoJsonFileInfo : public virtual IVekGridInfoFileInfo {
public:
    /// A name with a path separator throws.
    explicit VekDefaultGridInfoJsonFileInfo(std::string fileName);

    std::string DirectoryName() const override { return "GridInfos"; }
    std::string FileName() const override { return fileName; }
    std::string FileNameExtension() const override { return ".json"; }
    std::string RootDirectoryName() const override { return "Data"; }
    std::string GetFullDirectoryPath() const override;
    std::string GetFullPath() const override { return GetFullDirectoryPath() + '/' + FileName() + FileNameExtension(); }

private:
    std::string fileName;
};

/// The same place, for those who ask for it by name.
class VekPersistentGridInfoJsonFileInfo : public VekDefaultGridInfoJsonFileInfo {
public:
    using VekDefaultGridInfoJsonFileInfo::VekDefaultGridInfoJsonFileInfo;
};

/// The resource path Data/GridInfos/<name>. A grid that is written there lands below the current folder; with the
/// extension ".json" and moved to the same path below "resources", it is the built-in grid of its scene.
class VekResourcesGridInfoJsonFileInfo : public VekDefaultGridInfoJsonFileInfo {
public:
    using VekDefaultGridInfoJsonFileInfo::VekDefaultGridInfoJsonFileInfo;

    std::string GetFullDirectoryPath() const override { return RootDirectoryName() + '/' + DirectoryName(); }
    std::string GetFullPath() const override { return GetFullDirectoryPath() + '/' + FileName(); }
};

/// For grid files every kind but `Resources` means the persistent data folder.
std::shared_ptr<IVekGridInfoFileInfo> GetFileInfoByDataPath(VekAppDataPath dataPath, std::string fileName);

class IVekGridInfoFileNameGenerator {
public:
    virtual ~IVekGridInfoFileNameGenerator() = default;
    virtual std::string Generate(const std::string& name) const = 0;
};

class VekGridInfoFileNameGenerator : public virtual IVekGridInfoFileNameGenerator {
public:
    std::string Generate(const std::string& name) const override { return name; }
};

/// Adds the local date and time: "Warehouse-2024.03.05 14.07".
class VekByDateGridInfoFileNameGenerator : public virtual IVekGridInfoFileNameGenerator {
public:
    std::string Generate(const std::string& name) const override;
};

}  // namespace Vekora::FireSystem
