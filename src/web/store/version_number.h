#pragma once

#include <array>
#include <compare>
#include <string>
#include <string_view>

namespace Vekora::Web {

/// Major, minor, build and revision, of which the last two may be missing. A missing part ranks below 0, so 1.2 is
/// lower than 1.2.0.
class VersionNumber {
public:
    /// Two to four decimal numbers of at most 31 bits, with dots between them. Any other text is an argument error.
    static VersionNumber Parse(std::string_view text);
    /// That of the running application.
    static VersionNumber Installed();

    std::string ToText() const;

    auto operator<=>(const VersionNumber&) const = default;

private:
    static constexpr int Missing = -1;

    std::array<int, 4> parts{0, 0, Missing, Missing};
};

}  // namespace Vekora::Web
