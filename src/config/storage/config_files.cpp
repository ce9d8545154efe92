#include "config/storage/config_files.h"

#include <stdexcept>

#include "engine/json/serializer.h"
#include "engine/json/stored_fields.h"
#include "engine/log/log.h"
#include "engine/storage/files.h"
#include "engine/text/byte_order_mark.h"

namespace Vekora {
namespace {

namespace fs = std::filesystem;
using Converter = VekCustomAssetConfigLoadServiceConfigJsonConverter;

bool FillWithNewValues(const std::optional<std::string>& json, Engine::Object& target) {
    const Engine::JsonSettings* shared = Engine::JsonSerializer::DefaultSettings();
    if (!shared) throw MissingJsonSettingsError();

    // A copy, so that the shared rule needs no putting back however the fill ends.
    Engine::JsonSettings settings = *shared;
    settings.objectCreation = Engine::ObjectCreation::Replace;
    return Engine::Log::Guarded(target, [&] {
        if (!json) throw Engine::JsonError("There is no JSON text to restore the configuration from");
        Engine::ContractCodec(settings).ReadObject(target, Engine::Json::Parse(*json));
    });
}

}  // namespace

std::optional<std::string> VekCustomAssetConfigLoadServiceConfigReader::Read(const fs::path& path,
                                                                             std::optional<bool> isBinary,
                                                                             const StringRecordCodec& codec) const {
    const std::string bytes = Engine::Files::ReadSaved(path);
    return isBinary.value_or(config->IsBinary()) ? codec.Decode(bytes) : Engine::DecodeByByteOrderMark(bytes);
}

void VekCustomAssetConfigLoadServiceConfigWriter::Write(const fs::path& path, std::string_view text,
                                                        std::optional<bool> isBinary,
                                                        const StringRecordCodec& codec) const {
    Engine::Files::Replace(path, isBinary.value_or(config->IsBinary()) ? codec.Encode(text) : text);
}

std::optional<std::string> Converter::SerializeObject(const Engine::Object& object, SerializerType type) const {
    switch (type.value_or(config->JsonSerializerType())) {
        case VekJsonSerializerType::GeneralJson: return Engine::JsonSerializer::Serialize(object);
        case VekJsonSerializerType::EngineJson: return Engine::StoredFieldsJson::Serialize(object);
    }
    return std::nullopt;
}

bool Converter::PopulateObject(const std::optional<std::string>& json, Engine::Object& target,
                               SerializerType type) const {
    switch (type.value_or(config->JsonSerializerType())) {
        case VekJsonSerializerType::GeneralJson: return FillWithNewValues(json, target);
        case VekJsonSerializerType::EngineJson: Engine::StoredFieldsJson::Overwrite(json.value_or(""), target); break;
    }
    return true;
}

bool Converter::PopulateObjectAtPath(const fs::path& path, Engine::Object& target, SerializerType type) const {
    return PopulateObject(reader.Read(path), target, type);
}

void VekCustomAssetConfigLoadServiceConfigJsonWriter::Write(const fs::path& path, const Engine::Object& object,
                                                            std::optional<bool> isBinary,
                                                            const StringRecordCodec& codec) const {
    const std::optional<std::string> json = converter.SerializeObject(object);
    if (!json) throw std::invalid_argument("The storage settings name an unknown JSON serializer");
    writer.Write(path, *json, isBinary, codec);
}

}  // namespace Vekora
