#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "config/storage/storage_settings.h"
#include "config/storage/string_record_codec.h"

/// Reading and writing configuration files. Wherever `isBinary` or the serializer type is not given, the storage
/// settings are asked for it at that call. A file that cannot be read, decoded or written throws.
namespace Vekora {

using StorageSettingsRef = Engine::Ref<IVekCustomAssetConfigLoadServiceConfig>;

/// No file can be restored by the general serializer until the run has default JSON settings.
class MissingJsonSettingsError : public std::logic_error {
public:
    MissingJsonSettingsError()
        : std::logic_error("There are no default JSON settings to restore a configuration with") {}
};

class VekCustomAssetConfigLoadServiceConfigReader {
public:
    explicit VekCustomAssetConfigLoadServiceConfigReader(StorageSettingsRef config) : config(config) {}

    /// Nothing for a binary file that holds something else than a text. A plain file is UTF-8, unless a byte-order
    /// mark says otherwise. A link in the file's place throws an `Engine::Files::LinkError`.
    std::optional<std::string> Read(const std::filesystem::path& path, std::optional<bool> isBinary = {},
                                    const StringRecordCodec& codec = StringRecordCodec::Shared()) const;

private:
    StorageSettingsRef config;
};

class VekCustomAssetConfigLoadServiceConfigWriter {
public:
    explicit VekCustomAssetConfigLoadServiceConfigWriter(StorageSettingsRef config) : config(config) {}

    /// Creates missing folders, and replaces the file whole or not at all.
    void Write(const std::filesystem::path& path, std::string_view text, std::optional<bool> isBinary = {},
               const StringRecordCodec& codec = StringRecordCodec::Shared()) const;

private:
    StorageSettingsRef config;
};

class VekCustomAssetConfigLoadServiceConfigJsonConverter {
public:
    using SerializerType = std::optional<VekJsonSerializerType>;

    explicit VekCustomAssetConfigLoadServiceConfigJsonConverter(StorageSettingsRef config)
        : config(config), reader(config) {}

    /// Nothing for an unknown serializer type.
    std::optional<std::string> SerializeObject(const Engine::Object& object, SerializerType type = {}) const;

    /// With the general serializer each member that the text names gets a newly made value. A text that is missing,
    /// malformed or unfit is logged with the target, which keeps what was set before the error, and the result is
    /// false; without default JSON settings nothing is filled, and a `MissingJsonSettingsError` is thrown. The engine's
    /// serializer throws whatever it finds wrong.
    bool PopulateObject(const std::optional<std::string>& json, Engine::Object& target, SerializerType type = {}) const;
    /// The same with the text of a file. One that cannot be read or unpacked throws.
    bool PopulateObjectAtPath(const std::filesystem::path& path, Engine::Object& target,
                              SerializerType type = {}) const;

private:
    StorageSettingsRef config;
    VekCustomAssetConfigLoadServiceConfigReader reader;
};

class VekCustomAssetConfigLoadServiceConfigJsonWriter {
public:
    explicit VekCustomAssetConfigLoadServiceConfigJsonWriter(StorageSettingsRef config)
        : converter(config), writer(config) {}

    /// An unknown serializer type is an argument error, and leaves the file as it is.
    void Write(const std::filesystem::path& path, const Engine::Object& object, std::optional<bool> isBinary = {},
               const StringRecordCodec& codec = StringRecordCodec::Shared()) const;

private:
    VekCustomAssetConfigLoadServiceConfigJsonConverter converter;
    VekCustomAssetConfigLoadServiceConfigWriter writer;
};

}  // namespace Vekora
