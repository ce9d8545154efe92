/*
 * Converts between ticks, calendar fields and text. A `DateTime` keeps the ticks that its own
 * clock shows, counted from the first moment of the year 1, and for a local time also the offset
 * from universal time. Both parsers walk their text with a `Scanner`, which consumes what it
 * matches, so its calls must come in the order of the text. The system counts seconds from 1970,
 * and `systemEpoch` shifts between the two counts.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <ctime>
#include <limits>
#include <stdexcept>

#include <date/date.h>
#include <fmt/format.h>

namespace Engine {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

constexpr std::size_t fractionDigits = 7;
constexpr std::uint64_t ticksPerSecond = TimeSpan::period::den;
constexpr std::uint64_t ticksPerDay = ticksPerSecond * 86'400;
constexpr date::sys_days firstDay = date::year(1) / 1 / 1;
constexpr TimeSpan systemEpoch = date::sys_days() - firstDay;
constexpr TimeSpan endOfCalendar = date::sys_days(date::year(10'000) / 1 / 1) - firstDay;

date::year_month_day DateAt(TimeSpan ticks) { return firstDay + date::floor<date::days>(ticks); }

/// Takes a text apart from left to right, and throws at the first thing that does not fit.
class Scanner {
public:
    Scanner(std::string_view text, const char* meaning) : text(text), rest(text), meaning(meaning) {}

    bool IsDone() const { return rest.empty(); }
    bool Take(char expected) {
        if (!rest.starts_with(expected)) return false;
        rest.remove_prefix(1);
        return true;
    }
    void Require(bool condition) const {
        if (!condition) throw std::invalid_argument(fmt::format("\"{:.60}\" is not {}", text, meaning));
    }

    int Number(int largest) {
        std::int64_t number = 0;
        // Tested after each digit, so a long run of digits throws before it can overflow. Leading
        // zeros do no harm.
        for (const char digit : Digits()) Require((number = number * 10 + (digit - '0')) <= largest);
        return static_cast<int>(number);
    }
    int NumberAfter(char separator, int largest) {
        Require(Take(separator));
        return Number(largest);
    }

    /// What follows the hour: ":mm[:ss[.fffffff]]".
    TimeSpan PastTheHour() {
        TimeSpan time = minutes(NumberAfter(':', 59));
        if (!Take(':')) return time;
        time += seconds(Number(59));
        if (!Take('.')) return time;
        // Pads on the right or cuts to seven digits, which then are ticks: "5" becomes 5000000,
        // half a second, and "123456789" becomes 1234567.
        return time + TimeSpan(std::stoi(fmt::format("{0:0<{1}.{1}}", Digits(), fractionDigits)));
    }

private:
    std::string_view Digits() {
        const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
        Require(!digits.empty());
        rest.remove_prefix(digits.size());
        return digits;
    }

    std::string_view text, rest;
    const char* meaning;
};

}  // namespace

std::string TimeSpanText::Format(TimeSpan span) {
    const bool isNegative = span.count() < 0;
    // Negated as an unsigned number, because the smallest span has no positive counterpart in 64
    // signed bits.
    const auto bits = static_cast<std::uint64_t>(span.count());
    const std::uint64_t ticks = isNegative ? -bits : bits;
    const std::uint64_t second = ticks % ticksPerDay / ticksPerSecond;

    std::string text = isNegative ? "-" : "";
    if (ticks >= ticksPerDay) text += fmt::format("{}.", ticks / ticksPerDay);
    text += fmt::format("{:02}:{:02}:{:02}", second / 3600, second / 60 % 60, second % 60);
    if (ticks % ticksPerSecond != 0) text += fmt::format(".{:07}", ticks % ticksPerSecond);
    return text;
}

TimeSpan TimeSpanText::Parse(std::string_view text) {
    constexpr std::uint64_t longest = std::numeric_limits<std::int64_t>::max();
    Scanner scanner(text, "a time span");
    const bool isNegative = scanner.Take('-');
    // At most 10675199 days, so that the product below and a further day's time stay within 64
    // unsigned bits.
    const int first = scanner.Number(longest / ticksPerDay);

    std::uint64_t ticks = first * ticksPerDay;
    if (!scanner.IsDone()) {
        const bool hasDays = scanner.Take('.');
        // Without a dot the first number was the hour after all: "1.02:03" has one day and the
        // hour 2, "02:03" just the hour 2.
        const int hour = hasDays ? scanner.Number(23) : first;
        scanner.Require(hour <= 23);
        ticks = (hasDays ? ticks : 0) + (hours(hour) + scanner.PastTheHour()).count();
    }
    // A negative span may be one tick longer, so that the smallest one, too, can be read back from
    // what `Format` writes.
    scanner.Require(scanner.IsDone() && ticks <= longest + isNegative);
    return TimeSpan(static_cast<std::int64_t>(isNegative ? -ticks : ticks));
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, TimeSpan fraction, DateTimeKind kind)
    : kind(kind) {
    const auto within = [](std::int64_t value, std::int64_t low, std::int64_t high) {
        return value >= low && value <= high;
    };
    const date::year_month_day calendar = date::year(year) / month / day;
    // The ranges are tested on the numbers as passed, because the calendar types store them in
    // fewer bits, where month 257 would turn into 1. `ok` then rules out days such as 30 February.
    if (!within(year, 1, 9999) || !within(month, 1, 12) || !within(day, 1, 31) || !calendar.ok() ||
        !within(hour, 0, 23) || !within(minute, 0, 59) || !within(second, 0, 59) ||
        !within(fraction.count(), 0, ticksPerSecond - 1)) {
        throw std::invalid_argument(
            fmt::format("There is no {:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second));
    }
    ticks = TimeSpan(date::sys_days(calendar) - firstDay) + hours(hour) + minutes(minute) + seconds(second) + fraction;
    if (kind != DateTimeKind::Local) return;

    std::tm shown{};
    // `gmtime_r` splits the ticks into fields as if they were universal, and `mktime` reads the
    // same fields as local time, which yields the offset in force then. `ticks` itself stays as it
    // was given.
    const std::time_t asIfUniversal = date::floor<seconds>(ticks - systemEpoch).count();
    gmtime_r(&asIfUniversal, &shown);
    // Leaves it to the system whether summer time applies. `gmtime_r` sets this field too, so the
    // line must come after it.
    shown.tm_isdst = -1;
    std::mktime(&shown);
    offset = minutes(shown.tm_gmtoff / 60);
}

DateTime DateTime::LocalAt(TimeSpan universalTicks) {
    std::tm shown{};
    // Rounded down, as truncation would move moments before 1970 up to the next second.
    const std::time_t instant = date::floor<seconds>(universalTicks - systemEpoch).count();
    // `localtime_r` need not read the time zone setting by itself.
    tzset();
    localtime_r(&instant, &shown);

    DateTime local;
    local.kind = DateTimeKind::Local;
    local.offset = minutes(shown.tm_gmtoff / 60);
    // Near either end of the calendar the offset could lead out of it.
    local.ticks = std::clamp(universalTicks + local.offset, TimeSpan(), endOfCalendar - TimeSpan(1));
    return local;
}

DateTime DateTime::Now() {
    return LocalAt(systemEpoch + date::floor<TimeSpan>(std::chrono::system_clock::now().time_since_epoch()));
}

int DateTime::Year() const { return static_cast<int>(DateAt(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(DateAt(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(DateAt(ticks).day())); }
int DateTime::Hour() const { return static_cast<int>(ticks / hours(1) % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks / minutes(1) % 60); }
int DateTime::Second() const { return static_cast<int>(ticks / seconds(1) % 60); }

std::string DateTime::Format(std::string_view pattern) const {
    constexpr std::string_view letters = "yMdHms";
    const int parts[]{Year(), Month(), Day(), Hour(), Minute(), Second()};
    std::string text;
    while (!pattern.empty()) {
        const std::string_view run = pattern.substr(0, pattern.find_first_not_of(pattern.front()));
        if (const std::size_t part = letters.find(run.front()); part != std::string_view::npos) {
            // The length of the run is a least width, not a limit: for May 2024 "M" gives 5, "MM"
            // gives 05, and "yy" still gives 2024.
            text += fmt::format("{:0{}}", parts[part], run.size());
        } else if (run.front() == 'f') {
            // Cut, not rounded: 1234567 ticks under "fff" give 123.
            text += fmt::format("{:07}", (ticks % seconds(1)).count()).substr(0, run.size());
        } else {
            text += run;
        }
        pattern.remove_prefix(run.size());
    }
    return text;
}

std::string DateTime::ToText() const {
    std::string text = Format("yyyy-MM-ddTHH:mm:ss.fffffff");
    if (kind == DateTimeKind::Universal) text += 'Z';
    if (kind == DateTimeKind::Local) {
        // The sign is written apart from the length, so that -210 minutes come out as -03:30.
        const auto length = std::abs(offset.count());
        text += fmt::format("{}{:02}:{:02}", offset.count() < 0 ? '-' : '+', length / 60, length % 60);
    }
    return text;
}

DateTime DateTime::Parse(std::string_view text) {
    Scanner scanner(text, "a date and time");
    const int year = scanner.Number(9999);
    const int month = scanner.NumberAfter('-', 12);
    DateTime read(year, month, scanner.NumberAfter('-', 31));
    if (scanner.Take('T') || scanner.Take(' ')) {
        read.ticks += hours(scanner.Number(23));
        read.ticks += scanner.PastTheHour();
    }
    if (scanner.Take('Z')) {
        read.kind = DateTimeKind::Universal;
    } else if (const int sign = scanner.Take('+') ? 1 : -scanner.Take('-')) {
        minutes ahead = hours(scanner.Number(23));
        ahead += minutes(scanner.NumberAfter(':', 59));
        // Taking the offset away gives universal time: 13:45+02:00 is 11:45, which `LocalAt` then
        // shows on this machine's clock. Even +00:00 thus gives a local time, not a universal one.
        read = LocalAt(read.ticks - sign * ahead);
    }
    scanner.Require(scanner.IsDone());
    return read;
}

}  // namespace Engine
