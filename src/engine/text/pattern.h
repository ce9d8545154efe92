#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// What a pattern found. Its texts are views into the text that was searched.
struct Match {
    std::string_view text;
    std::size_t position = 0;  ///< Bytes from the start of the searched text.
    /// What each pair of brackets took, in the order they open; nothing for one that had no part in the match.
    std::vector<std::optional<std::string_view>> groups;
};

/// A regular expression over UTF-8 text. A search takes linear time and a fixed stack whatever the text, which rules
/// out back-references and look-around. `^` and `$` are the ends of the text, or of each line after a leading "(?m)".
class Pattern {
public:
    /// An expression that is not valid is an argument error.
    explicit Pattern(std::string_view expression);

    bool IsFoundIn(std::string_view text) const;
    /// The first match anywhere in the text.
    std::optional<Match> Search(std::string_view text) const;

private:
    struct Program;
    std::shared_ptr<const Program> program;
};

}  // namespace Engine
