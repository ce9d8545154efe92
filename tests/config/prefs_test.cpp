/*
 * Checks how preferences of each kind are stored and read back. Richer values are kept as text in
 * a fixed form, and the enum extension uses a value's name as the key. Defaults apply to a key
 * that is absent or, for parsed kinds, holds empty text; other text that does not parse is an
 * error.
 */
#include "config/prefs/vek_prefs.h"
#include "config_test.h"

namespace Testing {
namespace {

using namespace Vekora;
using namespace std::chrono_literals;
using Engine::DateTime;

enum class Slot { First, Second };
// An enum cannot have a member function, so its description is a free function in the same
// namespace.
void Describe(Engine::TypeOf<Slot>& type) { type.Value("First", Slot::First).Value("Second", Slot::Second); }

struct Score {
    static void Describe(Engine::TypeOf<Score>& type) { type.Field("Best", &Score::Best, Engine::Mark::Public); }
    int Best = 0;
};

struct Prefs : ConfigTest {
    void SetUp() override { Boot(); }
};

TEST_F(Prefs, ABoolIsAnIntegerAndItsDefaultIsOnlyForAMissingKey) {
    EXPECT_TRUE(VekPrefs::GetBool("on", true));
    VekPrefs::SetBool("on", false);
    EXPECT_FALSE(VekPrefs::GetBool("on", true));
    VekPrefs::SetInt(12, 7);
    // An integer key is the same as its decimal text, and a stored number other than 0 reads as
    // true, here 7.
    EXPECT_TRUE(VekPrefs::GetBool("12", false));
    VekEnumExt::SetBool(Slot::First, true);
    EXPECT_EQ(VekPrefs::GetInt("First"), 1);
}

TEST_F(Prefs, DatesSpansEnumsAndRecordsAreStoredAsText) {
    const DateTime noon(2024, 5, 1, 13, 45, 30, {}, Engine::DateTimeKind::Universal);
    VekPrefs::SetDateTime("date", noon);
    // 26 h is one day and 2 h, and 4500 ms is 4.5 s, so the stored text is "1.02:03:04.5000000",
    // with seven decimals.
    VekPrefs::SetTimeSpan("span", 26h + 3min + 4500ms);
    VekPrefs::SetEnum("enum", Slot::Second);
    VekEnumExt::SetObject(Slot::First, Score{9});
    // Reading after a restart shows that the values were stored and not just held in memory.
    Restart();

    EXPECT_EQ(VekPrefs::GetString("date"), "2024-05-01T13:45:30.0000000Z");
    EXPECT_EQ(VekPrefs::GetDateTime("date", {}), noon);
    EXPECT_EQ(VekPrefs::GetString("span"), "1.02:03:04.5000000");
    EXPECT_EQ(VekPrefs::GetTimeSpan("span", {}), 26h + 3min + 4500ms);
    EXPECT_EQ(VekPrefs::GetString("enum"), "Second");
    EXPECT_EQ(VekPrefs::GetEnum("enum", Slot::First), Slot::Second);
    EXPECT_EQ(VekPrefs::GetString("First"), R"({"Best":9})");
    EXPECT_EQ(VekEnumExt::GetObject<Score>(Slot::First)->Best, 9);
    // A record without a stored key comes back empty instead of default-built.
    EXPECT_FALSE(VekEnumExt::GetObject<Score>(Slot::Second));
}

TEST_F(Prefs, EmptyTextGivesTheDefaultAndOtherTextMustParse) {
    VekPrefs::SetString("key", "");
    EXPECT_EQ(VekPrefs::GetEnum("key", Slot::Second), Slot::Second);
    EXPECT_EQ(VekPrefs::GetTimeSpan("key", 1s), 1s);
    VekPrefs::SetString("key", "1");
    // The text "1" is taken as the number of Second. Names have to match in case, so "second"
    // fails below.
    EXPECT_EQ(VekPrefs::GetEnum("key", Slot::First), Slot::Second);

    VekPrefs::SetString("key", "second");
    EXPECT_THAT([] { VekPrefs::GetEnum("key", Slot::First); }, ThrowsWith("has no value \"second\""));
    EXPECT_THAT([] { VekPrefs::GetDateTime("key", {}); }, ThrowsWith("is not a date and time"));
    EXPECT_THROW(VekEnumExt::GetObject<Score>("key"), Engine::JsonError);
}

}  // namespace
}  // namespace Testing
