#pragma once

#include <string>
#include <string_view>

#include "engine/object/object.h"

/// The stored fields of an object as compact JSON, whatever the default settings are. A reference to an asset is its
/// identity number.
namespace Engine::StoredFieldsJson {

std::string Serialize(const Object& object);
/// Fills the fields whose keys the text has, in place. An asset that it refers to must be loaded.
void Overwrite(std::string_view text, Object& target);

}  // namespace Engine::StoredFieldsJson
