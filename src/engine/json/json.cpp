/*
 * Turns text into `Json` trees and trees back into text. Parsing is driven by the library's stream
 * of tokens: `Parser` hangs each value below `root` at the place that `NextPlace` finds. Writing
 * walks the tree recursively and appends to one string. An accessor that throws knows only the
 * problem; the place is put together by `Prepend` while the `JsonError` travels outwards through
 * `Within`.
 */
#include "engine/json/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <ranges>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Bytes that are not valid UTF-8 become the replacement character, where the library's default
// would be to throw. Characters beyond ASCII are written as they are.
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void JsonError::Prepend(std::string_view key) {
    // Steps arrive innermost first: "x", then index 2, then "items" grow into "x", "[2].x" and
    // "items[2].x". An index attaches without a point.
    place = fmt::format("{}{}{}", key, place.empty() || place.starts_with('[') ? "" : ".", place);
    text = place + ": " + problem;
}

void JsonError::Prepend(std::size_t index) { Prepend(fmt::format("[{}]", index)); }

/// Builds the value from the library's stream of tokens.
class Json::Parser final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json root;

    bool null() override { return Add({}); }
    bool boolean(bool flag) override { return Add(flag); }
    bool number_integer(std::int64_t number) override { return Add(number); }
    bool number_unsigned(std::uint64_t number) override {
        // Whole numbers above the signed 64-bit range become fractions: 9223372036854775808 is
        // held as a float.
        return std::in_range<std::int64_t>(number) ? Add(number) : Add(static_cast<float>(number));
    }
    bool number_float(double wide, const std::string& token) override {
        // From the digits rather than from the double, which would round twice.
        float number = std::copysign(std::abs(wide) > 1 ? INFINITY : 0.0f, wide < 0 ? -1.0f : 1.0f);
        // `from_chars` leaves `number` alone when the result does not fit a float, so the value
        // set above stands: 1e40 gives infinity, -1e-60 gives negative zero.
        std::from_chars(token.data(), token.data() + token.size(), number);
        return Add(number);
    }
    bool string(std::string& text) override { return Add(std::move(text)); }
    bool binary(binary_t&) override { return false; }
    bool key(std::string& text) override {
        // The null is a placeholder that the value following the key overwrites. A repeated key is
        // appended again, not merged.
        std::get<Members>(open.back()->value).emplace_back(std::move(text), Json());
        return true;
    }
    bool start_object(std::size_t) override { return Open(Members()); }
    bool start_array(std::size_t) override { return Open(Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        // Without the library's error code in front, and without more than a line's worth of the offending text.
        const std::string_view description = error.what();
        throw JsonError(std::string(description.substr(description.find("] ") + 2, 200)));
    }

private:
    // The root when nothing is open, a fresh element of the innermost array, or the value of the
    // key last added to the innermost object. Call it once per value, since it makes an array
    // grow.
    Json& NextPlace() {
        if (open.empty()) return root;
        if (auto* items = std::get_if<Array>(&open.back()->value)) return items->emplace_back();
        return std::get<Members>(open.back()->value).back().second;
    }
    bool Add(Json json) {
        NextPlace() = std::move(json);
        return true;
    }
    bool Open(Json container) {
        // Checked before the push, so 64 open containers are allowed and the 65th throws.
        if (open.size() == MaxDepth) throw JsonError(fmt::format("JSON is nested deeper than {} levels", MaxDepth));
        // The pointer stays valid because a container grows only while it is the innermost one;
        // none of its elements is open when its vector moves them.
        open.push_back(&(NextPlace() = std::move(container)));
        return true;
    }
    bool Close() {
        open.pop_back();
        return true;
    }

    // The containers not yet closed, outermost first, as pointers into `root`.
    std::vector<Json*> open;
};

Json Json::Parse(std::string_view text) {
    Parser parser;
    nlohmann::json::sax_parse(text, &parser);
    // A member is not moved implicitly on return; without the move the whole tree would be copied.
    return std::move(parser.root);
}

std::string Json::Dump() const {
    std::string text;
    AppendTo(text);
    return text;
}

void Json::AppendTo(std::string& text) const {
    const auto list = [&text](char open, const auto& entries, char close, const auto& append) {
        text += open;
        for (const auto& entry : entries) {
            // Comparing addresses finds the first entry, the only one without a comma before it.
            // This needs entries stored contiguously.
            if (&entry != entries.data()) text += ',';
            append(entry);
        }
        text += close;
    };
    if (IsNull()) {
        text += "null";
    } else if (IsBool()) {
        text += AsBool() ? "true" : "false";
    } else if (IsInteger()) {
        text += fmt::format_int(AsInteger()).c_str();
    } else if (IsFloat()) {
        if (!std::isfinite(AsFloat())) throw JsonError("JSON cannot hold a number that is not finite");
        // The search below must begin at this number, since earlier text may hold a point or an
        // "e" of its own.
        const std::size_t start = text.size();
        fmt::format_to(std::back_inserter(text), "{}", AsFloat());
        // 50 becomes "50.0", or it would read back as a whole number; "1e+20" stays as it is.
        if (text.find_first_of(".e", start) == std::string::npos) text += ".0";
    } else if (IsText()) {
        text += Quoted(AsText());
    } else if (IsArray()) {
        list('[', AsArray(), ']', [&text](const Json& item) { item.AppendTo(text); });
    } else {
        list('{', AsObject(), '}', [&text](const auto& member) {
            text += Quoted(member.first) + ':';
            member.second.AppendTo(text);
        });
    }
}

template <class T>
const T& Json::Expect(const char* expected) const {
    if (const T* held = std::get_if<T>(&value)) return *held;
    // Indexed by the variant's alternative, so the order must match that of `value`.
    static constexpr std::array kinds{"null",   "true or false", "a whole number", "a fraction",
                                      "a text", "an array",      "an object"};
    throw JsonError(fmt::format("expected {}, found {}", expected, kinds[value.index()]));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
std::int64_t Json::AsInteger() const { return Expect<std::int64_t>("a whole number"); }
// Whole numbers above 16777216 may be rounded: 16777217 gives 16777216.
float Json::AsFloat() const { return IsInteger() ? static_cast<float>(AsInteger()) : Expect<float>("a number"); }
const std::string& Json::AsText() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("an array"); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }

const Json* Json::Find(std::string_view key) const {
    // Walking backwards lets the last of equal keys win: in {"a":1,"a":2}, "a" is 2.
    for (const auto& [name, member] : std::views::reverse(AsObject())) {
        if (name == key) return &member;
    }
    return nullptr;
}

const Json& Json::At(std::string_view key) const {
    if (const Json* member = Find(key)) return *member;
    throw JsonError(fmt::format("\"{}\" is missing", key));
}

// A listed key that is absent passes here; `At` is what insists on one.
void Json::ExpectOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, member] : AsObject()) {
        if (std::ranges::count(keys, key) == 0) throw JsonError(fmt::format("unknown key \"{}\"", key));
    }
}

Json& Json::Set(std::string_view key, Json member) {
    if (IsNull()) value = Members();
    // `Find` throws for a value that is neither null nor an object, so the `std::get` below cannot
    // fail. Of repeated keys, the one replaced is the one `Find` returns.
    if (const Json* existing = Find(key)) {
        const_cast<Json&>(*existing) = std::move(member);
    } else {
        std::get<Members>(value).emplace_back(key, std::move(member));
    }
    return *this;
}

}  // namespace Engine
