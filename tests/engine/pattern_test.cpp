/*
 * Checks the two text helpers: searching with a regular expression and filling numbered
 * placeholders. Both are given valid input with exact results, and malformed input that must throw
 * an error quoting the offending text.
 */
#include "engine/text/pattern.h"

#include "engine/text/composite_format.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using Testing::ThrowsWith;

TEST(Pattern, GivesTheFirstMatchWithItsGroups) {
    const std::optional<Match> match = Pattern(R"((\d+)\.(x)?(\d*))").Search("\xFF v12. and 3.4");
    ASSERT_TRUE(match);
    // The position counts bytes: the invalid byte, the space and the "v" come first, which gives
    // 3. A group that took no part is nullopt, one that matched nothing is an empty text.
    EXPECT_EQ(match->text, "12.");
    EXPECT_EQ(match->position, 3U);
    EXPECT_THAT(match->groups, testing::ElementsAre("12", std::nullopt, ""));

    // A very long near miss must end as "no match", not as an error.
    EXPECT_FALSE(Pattern(R"(\d+$)").Search(std::string(1'000'000, '7') + "x"));
    EXPECT_THAT([] { Pattern("(open"); }, ThrowsWith("\"(open\" is not a regular expression"));
}

TEST(CompositeFormat, FillsPlaceholdersAndRefusesWhatIsNotOne) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Level {0}", "Level 8"},      {"{1}{0}{1}", "é8é"},          {"{{{0}}} {{0}}", "{8} {0}"},
        {"{0,3}|{0,-3}|", "  8|8  |"}, {"{0:000} {2:D2}", "008 -05"}, {"", ""}};
    // A width of 3 pads on the left and -3 on the right. D2 counts digits without the sign, so -5
    // becomes -05.
    for (const auto& [format, text] : cases) EXPECT_EQ(CompositeFormat(format, {8, "é", -5}), text);

    for (const std::string format : {"{", "a}", "{}", "{0", "{1}", "{0:x}", "{0,99999999999}"}) {
        EXPECT_THAT([&] { CompositeFormat(format, {8}); }, ThrowsWith("The format \"" + format + "\" has"));
    }
}

}  // namespace
}  // namespace Engine
