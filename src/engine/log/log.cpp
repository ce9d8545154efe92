#include "engine/log/log.h"

#include <array>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "engine/object/object.h"
#include "engine/types/type.h"

namespace Engine::Log {
namespace {

std::mutex mutex;
std::function<void(const Entry&)> currentSink;

void Write(const Entry& entry) {
    const std::scoped_lock lock(mutex);
    if (currentSink) return currentSink(entry);
    std::fputs((ToText(entry) + '\n').c_str(), stderr);
}

}  // namespace

void Information(std::string text, const Ref<const Object>& context) {
    Write({Level::Information, std::move(text), context});
}
void Warning(std::string text, const Ref<const Object>& context) { Write({Level::Warning, std::move(text), context}); }
void Error(std::string text, const Ref<const Object>& context) { Write({Level::Error, std::move(text), context}); }

void CurrentException(const Ref<const Object>& context) {
    try {
        throw;
    } catch (const std::exception& error) {
        Write({Level::Exception, error.what(), context});
    } catch (...) {
        Write({Level::Exception, "An exception of an unknown type", context});
    }
}

std::string ToText(const Entry& entry) {
    static constexpr std::array levels{"info", "warning", "error", "exception"};
    std::string line = fmt::format("{}: {}", levels[static_cast<std::size_t>(entry.level)], entry.text);
    if (entry.context) line += fmt::format(" [{} \"{}\"]", entry.context->GetType().Name(), entry.context->Name());
    return line;
}

void SetSink(std::function<void(const Entry&)> sink) {
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace Engine::Log
