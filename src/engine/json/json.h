#pragma once

#include <concepts>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

/// JSON that does not parse, or that is not what its reader expects. The description names the place.
class JsonError : public std::exception {
public:
    explicit JsonError(std::string problem) : problem(std::move(problem)), text(this->problem) {}

    const char* what() const noexcept override { return text.c_str(); }

    /// Runs `read`, and adds the key or the index to the place of a `JsonError` that leaves it.
    template <class Step, class Read>
    static decltype(auto) Within(const Step& step, Read&& read) {
        try {
            return read();
        } catch (JsonError& error) {
            error.Prepend(step);
            throw;
        }
    }

private:
    void Prepend(std::string_view key);
    void Prepend(std::size_t index);

    std::string problem, place, text;
};

/// A JSON value. Objects keep their keys in order, whole numbers stay apart from fractions, and fractions are single
/// precision. Asking a value for what it is not throws a `JsonError`.
class Json {
public:
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;

    /// Deeper nesting is a parse error, so that no document can exhaust the stack of its reader.
    static constexpr std::size_t MaxDepth = 64;

    Json() = default;
    Json(bool flag) : value(flag) {}
    template <std::integral Integer>
    Json(Integer number) : value(static_cast<std::int64_t>(number)) {}
    Json(float number) : value(number) {}
    Json(const char* text) : value(std::string(text)) {}
    Json(std::string text) : value(std::move(text)) {}
    Json(Array items) : value(std::move(items)) {}
    Json(Members members) : value(std::move(members)) {}

    static Json Parse(std::string_view text);
    /// Compact text. Fractions are as short as reads back the same, whole ones with a point (50.0); one that is not
    /// finite is an error.
    std::string Dump() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool IsBool() const { return std::holds_alternative<bool>(value); }
    bool IsInteger() const { return std::holds_alternative<std::int64_t>(value); }
    bool IsFloat() const { return std::holds_alternative<float>(value); }
    bool IsText() const { return std::holds_alternative<std::string>(value); }
    bool IsArray() const { return std::holds_alternative<Array>(value); }
    bool IsObject() const { return std::holds_alternative<Members>(value); }

    bool AsBool() const;
    std::int64_t AsInteger() const;
    /// Whole numbers convert. A number beyond single precision is infinite.
    float AsFloat() const;
    const std::string& AsText() const;
    const Array& AsArray() const;
    const Members& AsObject() const;

    /// The object's member of that key (the last, if it has several), or null when there is none.
    const Json* Find(std::string_view key) const;
    /// The same for a member that must be there.
    const Json& At(std::string_view key) const;
    /// Throws when the object has any other key.
    void ExpectOnly(std::initializer_list<std::string_view> keys) const;
    /// Replaces or appends a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json member);

    bool operator==(const Json&) const = default;

private:
    class Parser;

    template <class T>
    const T& Expect(const char* expected) const;
    void AppendTo(std::string& text) const;

    std::variant<std::monostate, bool, std::int64_t, float, std::string, Array, Members> value;
};

}  // namespace Engine
