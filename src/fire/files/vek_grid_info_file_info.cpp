/*
 * Works out where grid files live and what they are called: the kind of data path picks the
 * location class, whose constructor checks the name, and a generator can add the time to a name.
 */
#include "fire/files/vek_grid_info_file_info.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "engine/application/app.h"
#include "engine/time/date_time.h"

namespace Vekora::FireSystem {

VekDefaultGridInfoJsonFileInfo::VekDefaultGridInfoJsonFileInfo(std::string fileName) : fileName(std::move(fileName)) {
    using namespace std::string_view_literals;
    // The `sv` literal keeps the null character in the searched set, where a plain C string would
    // end before it. The member is tested because the parameter has already been moved from.
    if (this->fileName.find_first_of("/\\\0"sv) != std::string::npos) {
        throw std::invalid_argument("The name of a grid file cannot be a path: " + this->fileName);
    }
}

std::string VekDefaultGridInfoJsonFileInfo::GetFullDirectoryPath() const {
    return (Engine::App::PersistentFolder() / RootDirectoryName() / DirectoryName()).generic_string();
}

std::shared_ptr<IVekGridInfoFileInfo> GetFileInfoByDataPath(VekAppDataPath dataPath, std::string fileName) {
    switch (dataPath) {
        case VekAppDataPath::Resources: return std::make_shared<VekResourcesGridInfoJsonFileInfo>(std::move(fileName));
        case VekAppDataPath::PersistentDataPath:
            return std::make_shared<VekPersistentGridInfoJsonFileInfo>(std::move(fileName));
        default: return std::make_shared<VekDefaultGridInfoJsonFileInfo>(std::move(fileName));
    }
}

std::string VekByDateGridInfoFileNameGenerator::Generate(const std::string& name) const {
    // The time stops at minutes, so two calls with one name within the same minute give the same
    // result.
    return name + '-' + Engine::DateTime::Now().Format("yyyy.MM.dd HH.mm");
}

}  // namespace Vekora::FireSystem
