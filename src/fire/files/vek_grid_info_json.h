#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "fire/files/vek_grid_info_file_info.h"
#include "fire/grid/vek_grid_info.h"

/// Grid files, with the keys that the default JSON settings give. Main thread only.
namespace Vekora::FireSystem {

class IVekGridInfoReader {
public:
    virtual ~IVekGridInfoReader() = default;
    virtual std::shared_ptr<IVekGridInfoFileInfo> FileInfo() const = 0;
    /// Null when the folder of the location or its file is not there.
    virtual std::shared_ptr<VekGridInfo> Read() const = 0;
    /// Blank text and "null" give null. Any other text that is not a whole, consistent grid is a `JsonError`.
    virtual std::shared_ptr<VekGridInfo> Read(std::string_view text) const = 0;
};

class IVekGridInfoWriter {
public:
    virtual ~IVekGridInfoWriter() = default;
    virtual std::shared_ptr<IVekGridInfoFileInfo> FileInfo() const = 0;
    /// Replaces the file whole, and creates its folders. A failure throws.
    virtual void Write(const VekGridInfo& gridInfo) const = 0;
};

class VekGridInfoJsonReader : public virtual IVekGridInfoReader {
public:
    /// Without a location it can only read texts.
    VekGridInfoJsonReader() = default;
    explicit VekGridInfoJsonReader(std::shared_ptr<IVekGridInfoFileInfo> fileInfo) : fileInfo(std::move(fileInfo)) {}

    std::shared_ptr<IVekGridInfoFileInfo> FileInfo() const override { return fileInfo; }
    std::shared_ptr<VekGridInfo> Read() const override;
    std::shared_ptr<VekGridInfo> Read(std::string_view text) const override;

private:
    std::shared_ptr<IVekGridInfoFileInfo> fileInfo;
};

class VekGridInfoJsonWriter : public virtual IVekGridInfoWriter {
public:
    explicit VekGridInfoJsonWriter(std::shared_ptr<IVekGridInfoFileInfo> fileInfo) : fileInfo(std::move(fileInfo)) {}

    std::shared_ptr<IVekGridInfoFileInfo> FileInfo() const override { return fileInfo; }
    void Write(const VekGridInfo& gridInfo) const override;

private:
    std::shared_ptr<IVekGridInfoFileInfo> fileInfo;
};

/// The grid of that name in the persistent data folder; null when there is none.
std::shared_ptr<VekGridInfo> ReadJsonGridInfoByFileName(std::string src);

}  // namespace Vekora::FireSystem
