/*
 * Escapes log entries and hands them to the sink, or to standard error without one. The level
 * functions and `CurrentException` all go through `Write`, which escapes the text first and then
 * delivers under one mutex, so entries from several threads do not mix.
 */
#include "engine/log/log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <mutex>

#include <fmt/format.h>

#include "engine/object/object.h"
#include "engine/text/unicode.h"
#include "engine/types/type.h"

namespace Engine::Log {
namespace {

// Guards `currentSink` and is held while the sink runs. It is not recursive, so a sink must
// neither log nor call `SetSink`.
std::mutex mutex;
std::function<void(const Entry&)> currentSink;

bool IsPlain(unsigned char byte) { return byte >= 0x20 && byte < 0x7F; }

void AppendEscape(std::string& escaped, char32_t control) {
    switch (control) {
        case U'\n': escaped += "\\n"; break;
        case U'\r': escaped += "\\r"; break;
        case U'\t': escaped += "\\t"; break;
        default: {
            const auto code = static_cast<std::uint32_t>(control);
            escaped += code < 0x80 ? fmt::format("\\x{:02X}", code) : fmt::format("\\u{:04X}", code);
        }
    }
}

void Write(Entry entry) {
    entry.text = Escaped(std::move(entry.text));
    const std::scoped_lock lock(mutex);
    if (currentSink) return currentSink(entry);
    std::fputs((ToText(entry) + '\n').c_str(), stderr);
}

}  // namespace

/// Much of what is logged comes from outside: from servers, from files. Its control characters, and bytes that are
/// not UTF-8, are written as escapes, so that it can neither begin lines of its own nor steer a terminal. All else
/// stays as it is, backslashes included, so escaping twice changes nothing.
std::string Escaped(std::string text) {
    // Printable ASCII, the usual case, is returned without decoding.
    if (std::ranges::all_of(text, [](char byte) { return IsPlain(static_cast<unsigned char>(byte)); })) return text;
    std::string escaped;
    for (std::size_t position = 0; position < text.size();) {
        const std::size_t start = position;
        const char32_t character = Unicode::Next(text, position);
        const bool isControl = character < 0x20 || (character >= 0x7F && character <= 0x9F);
        // A replacement character that really stands in the text takes three bytes in UTF-8, so a
        // length of 1 means a byte that could not be decoded.
        if (character == Unicode::Replacement && position - start == 1) {
            escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[start]));
        } else if (isControl) {
            AppendEscape(escaped, character);
        } else {
            escaped.append(text, start, position - start);
        }
    }
    return escaped;
}

void Information(std::string text, const Ref<const Object>& context) {
    Write({Level::Information, std::move(text), context});
}
void Warning(std::string text, const Ref<const Object>& context) { Write({Level::Warning, std::move(text), context}); }
void Error(std::string text, const Ref<const Object>& context) { Write({Level::Error, std::move(text), context}); }

void CurrentException(const Ref<const Object>& context) {
    try {
        // Throws the current exception again to learn its type. Outside a `catch` this would end
        // the program.
        throw;
    } catch (const std::exception& error) {
        Write({Level::Exception, error.what(), context});
    } catch (...) {
        Write({Level::Exception, "An exception of an unknown type", context});
    }
}

std::string ToText(const Entry& entry) {
    // Indexed by `Level`, so the order must follow the enumeration.
    static constexpr std::array levels{"info", "warning", "error", "exception"};
    // Escaped here too, since a caller may pass an entry that never went through `Write`.
    std::string line = fmt::format("{}: {}", levels[static_cast<std::size_t>(entry.level)], Escaped(entry.text));
    if (entry.context) {
        line += fmt::format(" [{} \"{}\"]", entry.context->GetType().Name(), Escaped(entry.context->Name()));
    }
    return line;
}

void SetSink(std::function<void(const Entry&)> sink) {
    // Waits for an entry being delivered, so the old sink is no longer called once this returns.
    const std::scoped_lock lock(mutex);
    currentSink = std::move(sink);
}

}  // namespace Engine::Log
