/*
 * Finds the address of a service in an environment variable or else in the application's settings,
 * where a missing entry and one that is not text both throw.
 */
#include "web/service_address.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/application/app.h"

namespace Vekora::Web {
namespace {

std::string ReadSetting(const char* key) {
    const Engine::Json* value = Engine::App::Settings().Find(key);
    if (!value || !value->IsText()) throw std::runtime_error(fmt::format("app.json: \"{}\" must be an address", key));
    return value->AsText();
}

}  // namespace

std::string ServiceAddress::Resolve() const {
    const char* replacement = std::getenv(variable);
    std::string address = replacement && *replacement ? replacement : ReadSetting(setting);
    // Callers append paths such as "/api", so "host/" becomes "host" to avoid a double slash.
    if (address.ends_with('/')) address.pop_back();
    return address;
}

}  // namespace Vekora::Web
