/*
 * Converts version numbers between dotted text and four integers. `Parse` can succeed only inside
 * its loop; whatever leaves the loop is an error.
 */
#include "web/store/version_number.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/application/app.h"

namespace Vekora::Web {

VersionNumber VersionNumber::Parse(std::string_view text) {
    VersionNumber version;
    const char* const end = text.data() + text.size();
    const char* next = text.data();
    // `from_chars` would accept a minus sign, hence the test for it. `1.2.` stops here at the end
    // of the text, and `1.2.3.4.5` after four parts.
    for (std::size_t index = 0; index < version.parts.size() && next != end && *next != '-'; ++index) {
        const auto [after, error] = std::from_chars(next, end, version.parts[index]);
        if (error != std::errc()) break;
        if (after == end && index > 0) return version;
        if (after == end || *after != '.') break;
        next = after + 1;
    }
    constexpr std::size_t longestQuote = 60;  // The text may be anything that a server has sent.
    throw std::invalid_argument(fmt::format("\"{}\" is not a version number", text.substr(0, longestQuote)));
}

VersionNumber VersionNumber::Installed() { return Parse(Engine::App::Version()); }

std::string VersionNumber::ToText() const {
    // Stops at the first missing part: {1, 2, -1, -1} gives `1.2`.
    return fmt::to_string(fmt::join(parts.begin(), std::ranges::find(parts, Missing), "."));
}

}  // namespace Vekora::Web
