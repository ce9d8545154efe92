/*
 * Drives the SDK singletons through Current() in a booted engine and checks what they leave
 * behind: lines in analytics.jsonl, logged problems and callbacks. The analytics tests work on
 * real files in the data folder and read them back with ReportedEvents, while the start-up test
 * steps frames by hand to see when the answers arrive.
 */
#include <functional>

#include "engine/sdk/ad_mediation_sdk.h"
#include "engine/sdk/analytics_sdk.h"
#include "engine/sdk/social_sdk.h"
#include "engine/storage/files.h"
#include "support/analytics_file.h"

namespace Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;

namespace fs = std::filesystem;

using Sdks = BootedTest;

TEST_F(Sdks, AFullAnalyticsFileReplacesTheOlderOne) {
    // Each event takes two fifths of the limit, so two fit in a file and a third does not: a and b
    // fill the first, c and d the second, and e opens the third. The older file then holds c and
    // d, which have replaced a and b.
    for (const char letter : {'a', 'b', 'c', 'd', 'e'}) {
        AnalyticsSdk::Current().AddDesignEvent(std::string(AnalyticsSdk::MaxFileSize * 2 / 5, letter));
    }
    EXPECT_THAT(ReportedEvents(*this), ElementsAre(testing::EndsWith("eee")));
    const std::string older = Files::Read(DataFile("analytics.1.jsonl"));
    EXPECT_EQ(std::ranges::count(older, '\n'), 2);
    EXPECT_TRUE(older.find("ccc") < older.find("ddd"));
}

TEST_F(Sdks, FailedAnalyticsWritesWarnOnceAndSpoilNoLaterEvent) {
    // A directory in the file's place makes the writes fail, yet the second loss adds no further
    // warning.
    fs::create_directories(DataFile("analytics.jsonl"));
    AnalyticsSdk::Current().AddDesignEvent("Lost");
    AnalyticsSdk::Current().AddDesignEvent("Lost");
    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("Analytics events are lost")));

    fs::remove(DataFile("analytics.jsonl"));
    // This line has no newline at its end, so the next event has to start a new one or both would
    // be unreadable. The line break in that event's name and its infinite value, which JSON cannot
    // express, must not spoil it either.
    Files::Replace(DataFile("analytics.jsonl"), R"({"event":"unterminated"})");
    AnalyticsSdk::Current().AddDesignEvent("Two\nlines", Infinity);
    EXPECT_THAT(ReportedEvents(*this), ElementsAre("unterminated", "design Two\nlines"));
}

TEST_F(Sdks, AnAnalyticsFileThatIsALinkIsSetAsideAndTheEventsGoOnInOneOfTheirOwn) {
    const fs::path file = DataFile("analytics.jsonl"), other = DataFile("../other.jsonl");
    const std::pair<std::function<void()>, const char*> links[]{
        {[&] { fs::create_symlink(other, file); }, "is a link"},
        {[&] { fs::create_hard_link(other, file); }, "has another name too"},
    };
    for (const auto& [link, complaint] : links) {
        SCOPED_TRACE(complaint);
        Files::Replace(other, "{\"event\":\"other\"}\n");
        // Creating a link fails if the name is taken, so the file of the previous round goes
        // first.
        fs::remove(file);
        fs::remove(DataFile("analytics.jsonl.damaged"));
        link();
        AnalyticsSdk::Current().AddDesignEvent("Mine");
        EXPECT_THAT(ReportedEvents(*this), ElementsAre("design Mine"));
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(complaint)));
        EXPECT_EQ(Files::Read(other), "{\"event\":\"other\"}\n");
        EXPECT_EQ(fs::hard_link_count(file), 1U);
    }
}

TEST_F(Sdks, TheStartUpSdksAnswerInALaterFrameEvenWhenTimeStandsStill) {
    Time::SetScale(0);
    Texts answers;
    AdMediationSdk::Current().SetSdkKey("secret");
    AdMediationSdk::Current().Initialize();
    AdMediationSdk::Current().Initialized().Subscribe(
        Detached, [&](const auto& configuration) { answers.push_back(configuration.hasKey ? "ads" : "no key"); });
    const Ref<SceneObject> leaver = SceneObject::Create();
    // The owner is destroyed before the answer is due, which drops this callback.
    SocialSdk::Current().Initialize(leaver, [&] { answers.push_back("too late"); });
    SocialSdk::Current().Initialize(Detached, [&] { answers.push_back("social"); });
    DestroyImmediately(leaver);
    EXPECT_FALSE(SocialSdk::Current().IsInitialized());

    Frames(3);
    EXPECT_THAT(answers, ElementsAre("ads", "social"));
    EXPECT_TRUE(SocialSdk::Current().IsInitialized());
    EXPECT_THAT(TakeInformation(), testing::IsEmpty());
}

TEST_F(Sdks, ASubstituteLastsForOneRun) {
    struct Other : SocialSdk {
        std::string_view Name() const override { return "Other"; }
    };
    SocialSdk::Replace<Other>();
    EXPECT_EQ(SocialSdk::Current().Name(), "Other");
    Restart();
    EXPECT_EQ(SocialSdk::Current().Name(), "Social");
}

}  // namespace
}  // namespace Engine
