#include "engine/platform/url_opener.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/log/log.h"
#include "engine/object/per_run.h"

namespace Engine::UrlOpener {
namespace {

PerRun<std::function<void(const std::string&)>> current;

/// The platform's opener would take anything else for a file or for one of its options.
bool HasScheme(const std::string& url) {
    const auto end = std::ranges::find_if_not(url, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '+' || letter == '-' || letter == '.';
    });
    return end != url.end() && *end == ':' && std::isalpha(static_cast<unsigned char>(url.front()));
}

}  // namespace

void Open(const std::string& url) {
    if (!HasScheme(url)) return Log::Warning(fmt::format("\"{}\" is not a URL", url));
    if (*current) (*current)(url);
}

void SetOpener(std::function<void(const std::string&)> opener) { *current = std::move(opener); }

}  // namespace Engine::UrlOpener
