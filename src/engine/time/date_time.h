#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// A length of calendar time, in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// The form [-][d.]hh:mm:ss[.fffffff], the same in every locale.
namespace TimeSpanText {
std::string Format(TimeSpan span);
/// Also takes hh:mm, and a bare whole number of days. Any other text throws.
TimeSpan Parse(std::string_view text);
}  // namespace TimeSpanText

/// Whose clock a date and time was read from.
enum class DateTimeKind { Unspecified, Universal, Local };

/// What a calendar and a clock show, from the year 1 to 9999.
class DateTime {
public:
    /// The first moment of the year 1.
    DateTime() = default;
    /// Throws for a date or a time of day that does not exist.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, TimeSpan fraction = {},
             DateTimeKind kind = DateTimeKind::Unspecified);

    /// Local time.
    static DateTime Now();

    DateTimeKind Kind() const { return kind; }
    /// Since the first moment of the year 1, on the value's own clock.
    TimeSpan Ticks() const { return ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    /// A run of y, M, d, H, m or s gives that part with at least as many digits, and a run of f that many digits of
    /// the second's fraction. Every other character stands for itself: "yyyy.MM.dd HH.mm".
    std::string Format(std::string_view pattern) const;

    /// ISO 8601 in full precision, ending in "Z", in the local offset or in nothing as the kind has it:
    /// 2024-05-01T13:45:30.0000000Z.
    std::string ToText() const;
    /// Reads that form, from which the fraction, the seconds or the whole time may be missing. A text with an offset
    /// gives the same instant in local time. Any other text throws.
    static DateTime Parse(std::string_view text);

    bool operator==(const DateTime&) const = default;

private:
    static DateTime LocalAt(TimeSpan universalTicks);

    TimeSpan ticks{};
    DateTimeKind kind = DateTimeKind::Unspecified;
    std::chrono::minutes offset{};  ///< Of a local time. Tells apart the two hours that repeat when summer time ends.
};

}  // namespace Engine
