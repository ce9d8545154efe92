/*
 * Checks that dates and time spans survive the way to text and back, and that malformed text is
 * refused. The date tests run in a fixed time zone with summer time, since local times are written
 * with their offset from universal time. Tests on spans need no zone and use no fixture.
 */
#include "engine/time/date_time.h"

#include <cstdlib>
#include <optional>

#include "support/engine_test.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace std::chrono_literals;

/// One hour ahead of universal time, and two in summer.
class Dates : public testing::Test {
protected:
    Dates() {
        // Copied into a string, because the pointer from getenv may no longer be valid once setenv
        // has changed the variable.
        if (const char* zone = std::getenv("TZ")) usualZone = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    }
    // A variable that was not set before is removed again, not left empty.
    ~Dates() override { usualZone ? setenv("TZ", usualZone->c_str(), 1) : unsetenv("TZ"); }

private:
    std::optional<std::string> usualZone;
};

TEST_F(Dates, TextKeepsTheInstantAndTheKind) {
    // The last two texts show the same clock time on the night when summer time ends. They are an
    // hour apart, and only the offset tells them from each other.
    for (const char* text : {"0001-01-01T00:00:00.0000000", "9999-12-31T23:59:59.9999999Z",
                             "2024-10-27T02:30:00.0000001+02:00", "2024-10-27T02:30:00.0000001+01:00"}) {
        EXPECT_EQ(DateTime::Parse(text).ToText(), text);
    }
    // 23:30 at three and a half hours behind is 03:00 universal time on the next day, 1 March in
    // this leap year, and 04:00 in the zone set above.
    EXPECT_EQ(DateTime::Parse("2024-02-29T23:30:00.5-03:30").ToText(), "2024-03-01T04:00:00.5000000+01:00");
    EXPECT_EQ(DateTime::Parse("2024-07-01T10:00+00:00"), DateTime(2024, 7, 1, 12, 0, 0, {}, DateTimeKind::Local));
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 7, 9, 25ms).Format("yyyy.MM.dd HH.mm ssfff"), "2024.03.05 14.07 09025");

    for (const char* text : {"", "2023-02-29", "0000-01-01", "2024-05-01T24:00", "2024-05-01T10:00Zulu"}) {
        EXPECT_THROW(DateTime::Parse(text), std::invalid_argument) << text;
    }
}

TEST(TimeSpans, TextShowsOnlyThePartsThatAreThere) {
    // Days and fractions appear only when they are not zero. The lowest span is one tick further
    // from zero than the highest, so it cannot be parsed as a positive number and then negated.
    const std::pair<TimeSpan, const char*> cases[]{{0s, "00:00:00"},
                                                   {-90min, "-01:30:00"},
                                                   {24h + TimeSpan(1), "1.00:00:00.0000001"},
                                                   {TimeSpan::max(), "10675199.02:48:05.4775807"},
                                                   {TimeSpan::min(), "-10675199.02:48:05.4775808"}};
    for (const auto& [span, text] : cases) {
        EXPECT_EQ(TimeSpanText::Format(span), text);
        EXPECT_EQ(TimeSpanText::Parse(text), span);
    }
    // A number alone counts days.
    EXPECT_EQ(TimeSpanText::Parse("-3"), -72h);

    // The fifth text is the lowest span without its sign, one tick more than the highest can hold.
    for (const char* text : {"", "24:00:00", "1.5", "00:60:00", "10675199.02:48:05.4775808", "99999999999999999999"}) {
        EXPECT_THROW(TimeSpanText::Parse(text), std::invalid_argument) << text;
    }
}

}  // namespace
}  // namespace Testing
