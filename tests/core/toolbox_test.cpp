/*
 * Tests the helpers for text, dates, enums, lists, generated names and object types. The text,
 * date and enum tests are plain functions that need no engine, while those on Toolbox run in a
 * booted one. Many are tables of inputs with their expected results, and failing inputs are told
 * apart by the message of the exception, which shows which argument was rejected first.
 */
#include <set>

#include "core/extensions/vek_collection_ext.h"
#include "core/extensions/vek_date_time_ext.h"
#include "core/extensions/vek_enum_ext.h"
#include "core/extensions/vek_object_ext.h"
#include "core/extensions/vek_string_ext.h"
#include "core/random/vek_name_generators.h"
#include "support/engine_test.h"

namespace Vekora {
namespace {

using namespace Extensions;
using namespace Extensions::VekStringExt;
using namespace Testing;
using testing::ElementsAre;

TEST(Strings, DigitsAndLettersOfAnyScriptAreFoundByTheirByte) {
    // Indices count bytes of UTF-8: the first two characters take two each, and the fraction is
    // not a digit, so the Arabic three is found at 4.
    EXPECT_EQ(IndexOfFirstDigit("é½٣7"), 4);
    EXPECT_EQ(IndexOfFirstLetter("1€_語"), 5);
    // Broken bytes are stepped over one at a time. The literal is split because the letter a would
    // otherwise be read as part of the hexadecimal escape.
    EXPECT_EQ(IndexOfFirstLetter("\xE2\xFF"
                                 "a"),
              2);
    EXPECT_EQ(IndexOfFirstDigit("none\xC3"), -1);
}

TEST(Strings, TheNthOccurrenceIsCountedFromTheStart) {
    // Each row is start, n and the expected index. The commas stand at 1 and 3, so from start 2
    // the first one found is at 3. A start equal to the length, 5, is still allowed.
    const std::vector<std::array<int, 3>> cases{{0, 2, 3}, {2, 1, 3}, {0, 3, -1}, {0, 5, -1}, {0, 0, -1}, {5, 0, -1}};
    for (const auto& [start, n, index] : cases) EXPECT_EQ(IndexOfNth("a,b,c", ',', start, n), index) << start << n;
    EXPECT_EQ(IndexOfNth("é-é", U'é', 2), 3);
    EXPECT_THAT([] { IndexOfNth(std::nullopt, ',', 1); }, ThrowsWith("value: "));
    // Both arguments are out of range here; the message shows that the start is checked before n.
    EXPECT_THAT([] { IndexOfNth("a,b,c", ',', 6, 9); }, ThrowsWith("startIndex: Index was out of range"));
    // The largest n accepted is the text's length: 5 merely finds nothing, 6 is an error.
    for (const int n : {-1, 6}) EXPECT_THAT([n] { IndexOfNth("a,b,c", ',', n); }, ThrowsWith("n: n must be positive"));
}

TEST(Strings, EachTestOfEmptinessHasItsOwnIdeaOfWhiteSpace) {
    // Blank, whitespace, empty or whitespace, null or white space.
    const std::vector<std::pair<std::string, std::array<bool, 4>>> cases{
        {"", {true, false, true, true}},           {" ", {true, true, true, true}},
        {"   ", {true, false, false, true}},       {"\t\u0085\u00A0\u2029", {false, false, false, true}},
        {" \u200B", {false, false, false, false}},
    };
    // IsBlank accepts any number of plain spaces, IsWhitespace exactly one, IsEmptyOrWhitespace
    // none or one. Only IsNullOrWhiteSpace knows tabs and Unicode spaces, and even it rejects the
    // zero-width U+200B.
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ((std::array{IsBlank(text), IsWhitespace(text), IsEmptyOrWhitespace(text), IsNullOrWhiteSpace(text)}),
                  expected)
            << '"' << text << '"';
    }
    EXPECT_TRUE(IsNullOrBlank(std::nullopt) && IsNullOrEmpty(std::nullopt) && IsNullOrWhiteSpace(std::nullopt));
}

TEST(Dates, TwoDatesAreTheSameDownToTheFirstPartThatDiffers) {
    using namespace VekDateTimeExt;
    const DateTime moment = DateTime::Parse("2024-02-09T13:05:07.0012345");
    const std::array tests{IsSameYear,   IsSameMonth,  IsSameDay,        IsSameHour,
                           IsSameMinute, IsSameSecond, IsSameMillisecond};
    // Each entry first differs from the moment one part later than the entry before it. The last
    // shares even the millisecond, 1, and differs only in finer digits and in its kind.
    const std::array others{"2023-02-09T13:05:07.001",  "2024-03-09T13:05:07.001",  "2024-02-08T13:05:07.001",
                            "2024-02-09T12:05:07.001",  "2024-02-09T13:04:07.001",  "2024-02-09T13:05:06.001",
                            "2024-02-09T13:05:07.0009", "2024-02-09T13:05:07.0019Z"};
    for (std::size_t differing = 0; differing < others.size(); ++differing) {
        for (std::size_t part = 0; part < tests.size(); ++part) {
            // With the entry that differs in the day, index 2, only the tests for year and month,
            // 0 and 1, may hold.
            EXPECT_EQ(tests[part](moment, DateTime::Parse(others[differing])), part < differing) << others[differing];
        }
    }
    EXPECT_EQ(ToLongTimeStampString(moment), "202402091305070012345");
}

enum class Sides { None = 0, Left = 1, Right = 2, Both = 3, Top = 4 };

// Gives Left one attribute of each type and Right two of the same type. Top is left undescribed,
// which the last check on attributes relies on.
void Describe(Engine::TypeOf<Sides>& type) {
    type.Value("Left", Sides::Left).With(7).With(std::string("port"));
    type.Value("Right", Sides::Right).With(1).With(2);
}

TEST(Enums, AFlagIsSetWhenAllOfItsBitsAre) {
    using enum Sides;
    // None has no bits to miss, so it counts as set in any value.
    EXPECT_TRUE(VekEnumExt::HasFlags(Both, {Left, Right, None}));
    EXPECT_FALSE(VekEnumExt::HasFlags(Both, {Left, Top}));
    EXPECT_TRUE(VekEnumExt::HasAnyFlag(Both, {Top, Right}));
    // Left shares one bit with Both, but 1 & 3 is 1, not 3, and a flag counts only when complete.
    EXPECT_FALSE(VekEnumExt::HasAnyFlag(Left, {Both}));
    EXPECT_TRUE(VekEnumExt::HasFlags(Left, {}));
    EXPECT_FALSE(VekEnumExt::HasAnyFlag(Left, {}));
}

TEST(Enums, AnAttributeIsTheOnlyOneOfItsType) {
    EXPECT_EQ(VekEnumExt::GetAttribute<std::string>(Sides::Left), "port");
    EXPECT_EQ(VekEnumExt::GetAttribute<float>(Sides::Left), std::nullopt);
    EXPECT_THAT([] { VekEnumExt::GetAttribute<int>(Sides::Right); }, ThrowsWith("more than one"));
    EXPECT_THAT([] { VekEnumExt::GetAttribute<int>(Sides::Top); }, ThrowsWith("has no member 4"));
}

using Toolbox = BootedTest;

TEST_F(Toolbox, RandomChoicesReachEveryOutcomeAndNoOther) {
    std::set<std::vector<int>> orders;
    std::set<int> drawn;
    std::set<std::string> names;
    // Three numbers have six orders; in 500 rounds the chance of missing one is negligible.
    for (int round = 0; round < 500; ++round) {
        std::vector list{1, 2, 3};
        drawn.insert(VekArrayExt::GetRandom(list));
        Collections::Generic::Extensions::VekIListExt::Shuffle(list);
        orders.insert(list);
        names.insert(VekRandomPlayerNameGenerator().Execute(9, 11));
    }
    EXPECT_EQ(orders.size(), 6U);
    EXPECT_THAT(drawn, ElementsAre(1, 2, 3));
    // The upper bound 11 is never drawn. The set sorts as text, which puts Player10 before
    // Player9.
    EXPECT_THAT(names, ElementsAre("Player10", "Player9"));
    EXPECT_EQ(VekRandomUserNameGenerator().Execute(0), "User0");
    EXPECT_THROW(VekRandomUserNameGenerator().Execute(-1), std::out_of_range);
    EXPECT_THROW(VekArrayExt::GetRandom(std::vector<int>()), std::invalid_argument);
}

TEST_F(Toolbox, ADestroyedObjectIsOfNoType) {
    const Engine::Ref<Engine::Object> transform = Engine::SceneObject::Create()->GetTransform();
    EXPECT_TRUE(VekObjectExt::Is<Engine::Component>(transform));
    EXPECT_TRUE(VekObjectExt::IsNot<Engine::SceneObject>(transform.Get()));
    // Destroying the scene object takes its transform along; the reference kept above then matches
    // no type, not even its former one.
    DestroyImmediately(transform.As<Engine::Component>()->GetSceneObject());
    EXPECT_TRUE(VekObjectExt::IsNot<Engine::Component>(transform));
}

}  // namespace
}  // namespace Vekora
