#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vekora {

/// A text as a binary record stream in the format [MS-NRBF]: a header, one string record and the message end. The
/// bytes are laid out in docs/saves.md.
class StringRecordCodec {
public:
    virtual ~StringRecordCodec() = default;

    /// The one that is used wherever no other is given.
    static const StringRecordCodec& Shared();

    virtual std::string Encode(std::string_view text) const;
    /// Nothing when the root record is not a string; such a record is never interpreted. A stream that does not begin
    /// with the whole header of the layout (root id, header id and version included), or one that ends early, throws.
    virtual std::optional<std::string> Decode(std::string_view stream) const;
};

}  // namespace Vekora
