#pragma once

#include <chrono>
#include <string>

#include "engine/time/date_time.h"

/// Dates are compared as they read, whichever clock each was taken from. A test of one unit includes the larger ones.
namespace Vekora::Extensions::VekDateTimeExt {

using Engine::DateTime;

/// For a `Unit` of a fixed length, which a month and a year are not.
template <class Unit>
bool IsSame(const DateTime& source, const DateTime& value) {
    return std::chrono::floor<Unit>(source.Ticks()) == std::chrono::floor<Unit>(value.Ticks());
}

inline bool IsSameYear(const DateTime& source, const DateTime& value) { return source.Year() == value.Year(); }
inline bool IsSameMonth(const DateTime& source, const DateTime& value) {
    return IsSameYear(source, value) && source.Month() == value.Month();
}
inline constexpr auto IsSameDay = IsSame<std::chrono::days>;
inline constexpr auto IsSameHour = IsSame<std::chrono::hours>;
inline constexpr auto IsSameMinute = IsSame<std::chrono::minutes>;
inline constexpr auto IsSameSecond = IsSame<std::chrono::seconds>;
inline constexpr auto IsSameMillisecond = IsSame<std::chrono::milliseconds>;

/// 21 digits, from the year down to units of 100 ns.
inline std::string ToLongTimeStampString(const DateTime& source) { return source.Format("yyyyMMddHHmmssfffffff"); }

}  // namespace Vekora::Extensions::VekDateTimeExt
