#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vekora::Extensions {

/// Text is UTF-8. An index or a length counts bytes, and a search that finds nothing gives -1.
namespace VekStringExt {

/// A text that may be missing.
using MaybeText = std::optional<std::string_view>;

std::string AppendNewLineEnd(std::string_view source);
std::string AppendNewLineStart(std::string_view source);

/// Digits and letters of every script count.
int IndexOfFirstDigit(std::string_view source);
int IndexOfFirstLetter(std::string_view source);

/// Where `value` stands for the `n`th time from `startIndex` on, counting from 1. A missing text is an error, and so
/// is a start outside the text or an `n` that is negative or more than the length that is left.
int IndexOfNth(MaybeText source, char32_t value, int startIndex, int n);
inline int IndexOfNth(MaybeText source, char32_t value, int n) { return IndexOfNth(source, value, 0, n); }

inline bool IsEmpty(std::string_view source) { return source.empty(); }
inline bool IsNotEmpty(std::string_view source) { return !IsEmpty(source); }
inline bool IsNullOrEmpty(MaybeText source) { return !source || IsEmpty(*source); }
inline bool IsNotNullOrEmpty(MaybeText source) { return !IsNullOrEmpty(source); }

/// Blank is nothing but plain spaces, or nothing at all.
inline bool IsBlank(std::string_view source) { return source.find_first_not_of(' ') == std::string_view::npos; }
inline bool IsNotBlank(std::string_view source) { return !IsBlank(source); }
inline bool IsNullOrBlank(MaybeText source) { return !source || IsBlank(*source); }
inline bool IsNotNullOrBlank(MaybeText source) { return !IsNullOrBlank(source); }

/// To these four, whitespace is exactly one plain space.
inline bool IsWhitespace(std::string_view source) { return source == " "; }
inline bool IsNotWhitespace(std::string_view source) { return !IsWhitespace(source); }
inline bool IsEmptyOrWhitespace(std::string_view source) { return IsEmpty(source) || IsWhitespace(source); }
inline bool IsNotEmptyOrWhitespace(std::string_view source) { return !IsEmptyOrWhitespace(source); }

/// To these two, it is any number of white-space characters of any kind.
bool IsNullOrWhiteSpace(MaybeText source);
inline bool IsNotNullOrWhiteSpace(MaybeText source) { return !IsNullOrWhiteSpace(source); }

}  // namespace VekStringExt

namespace VekCharExt {

/// Only the plain space; neither a tab nor a line feed.
inline bool IsWhitespace(char32_t source) { return source == U' '; }
inline bool IsNotWhitespace(char32_t source) { return !IsWhitespace(source); }

}  // namespace VekCharExt
}  // namespace Vekora::Extensions
