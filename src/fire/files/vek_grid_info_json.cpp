#include "fire/files/vek_grid_info_json.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/json/serializer.h"
#include "engine/storage/files.h"

namespace Vekora::FireSystem {
namespace {

const IVekGridInfoFileInfo& Location(const std::shared_ptr<IVekGridInfoFileInfo>& fileInfo) {
    if (!fileInfo) throw std::invalid_argument("FileInfo cannot be 'null'");
    return *fileInfo;
}

/// A file or folder whose status cannot be read (a looping link, a name too long, a folder that may not be searched)
/// is not there, so that a grid is built in its place.
bool IsFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}
bool IsFolder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

}  // namespace

std::shared_ptr<VekGridInfo> VekGridInfoJsonReader::Read() const {
    const IVekGridInfoFileInfo& location = Location(fileInfo);
    // A location of one's own may keep its file apart from its folder: the folder must be there too.
    if (!IsFolder(location.GetFullDirectoryPath())) return nullptr;
    const std::string path = location.GetFullPath();
    if (!IsFile(path)) return nullptr;
    try {
        return Read(Engine::Files::ReadSaved(path));
    } catch (const Engine::JsonError& error) {
        throw Engine::JsonError(path + ": " + error.what());
    }
}

std::shared_ptr<VekGridInfo> VekGridInfoJsonReader::Read(std::string_view text) const {
    return Engine::JsonSerializer::Deserialize<VekGridInfo>(text);
}

void VekGridInfoJsonWriter::Write(const VekGridInfo& gridInfo) const {
    const IVekGridInfoFileInfo& location = Location(fileInfo);
    const std::string text = Engine::JsonSerializer::Serialize(gridInfo);
    std::filesystem::create_directories(location.GetFullDirectoryPath());
    Engine::Files::Replace(location.GetFullPath(), text);
}

std::shared_ptr<VekGridInfo> ReadJsonGridInfoByFileName(std::string src) {
    return VekGridInfoJsonReader(std::make_shared<VekPersistentGridInfoJsonFileInfo>(std::move(src))).Read();
}

}  // namespace Vekora::FireSystem
