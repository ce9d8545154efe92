/*
 * Wraps RE2 so that its types stay out of the header. A Pattern compiles its expression once and
 * copies of it share the immutable program; searches convert the text to the library's view type
 * and the results back to standard views.
 */
#include "engine/text/pattern.h"

#include <stdexcept>

#include <fmt/format.h>
#include <re2/re2.h>

namespace Engine {
namespace {

/// Never a null pointer, which is how the library marks a group without a match.
re2::StringPiece PieceOf(std::string_view text) { return {text.empty() ? "" : text.data(), text.size()}; }

}  // namespace

struct Pattern::Program : RE2 {
    // Quiet keeps RE2 from logging a bad expression itself; the constructor of Pattern reports it
    // by throwing.
    explicit Program(std::string_view expression) : RE2(PieceOf(expression), RE2::Quiet) {}
};

Pattern::Pattern(std::string_view expression) : program(std::make_shared<const Program>(expression)) {
    if (program->ok()) return;
    throw std::invalid_argument(fmt::format("\"{}\" is not a regular expression: {}", expression, program->error()));
}

bool Pattern::IsFoundIn(std::string_view text) const { return RE2::PartialMatch(PieceOf(text), *program); }

std::optional<Match> Pattern::Search(std::string_view text) const {
    const re2::StringPiece searched = PieceOf(text);
    // Piece 0 is the whole match, so group i ends up at index i - 1.
    const int count = 1 + program->NumberOfCapturingGroups();
    std::vector<re2::StringPiece> pieces(count);
    if (!program->Match(searched, 0, searched.size(), RE2::UNANCHORED, pieces.data(), count)) return std::nullopt;

    Match match{{pieces[0].data(), pieces[0].size()}, static_cast<std::size_t>(pieces[0].data() - searched.data()), {}};
    match.groups.resize(count - 1);
    for (int i = 1; i < count; ++i) {
        // Null data means the group took no part; a group that matched empty text has a pointer
        // and gives an empty view.
        if (pieces[i].data()) match.groups[i - 1].emplace(pieces[i].data(), pieces[i].size());
    }
    return match;
}

}  // namespace Engine
