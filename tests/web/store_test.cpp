/*
 * Checks how the program learns of a newer version in the store and how it offers the update. A
 * check component asks the store page and publishes either a "latest" or an "update" message, and
 * the update screen reacts to these. The Store fixture puts a loopback server in the store's place
 * and records messages, timeouts and opened addresses. Outcome waits until no task is left and
 * then returns the messages and the log together, so a test sees all effects of one check at once.
 */
#include <fmt/format.h>

#include "core/messages/vek_message_bus.h"
#include "engine/assets/scenes.h"
#include "engine/net/http.h"
#include "engine/net/reachability.h"
#include "engine/platform/url_opener.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"
#include "support/interface.h"
#include "web/store/vek_store_app_version_api.h"
#include "web/store/vek_update_app_version_view.h"
#include "web/web_module.h"

namespace Vekora::Web {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Answer = LoopbackServer::Answer;
using Manner = LoopbackServer::Manner;
using Events = VekStoreAppVersionEvents;

constexpr const char* Page = "/store/apps/details";

TEST(VersionNumbers, AMissingPartRanksBelowZero) {
    // Each entry must rank below the next. A missing part is less than 0, so "1.2" comes before
    // "1.2.0", and parts compare as numbers, so 1.9 comes before 1.10.
    const Texts ascending{"1.2", "1.2.0", "1.2.0.0", "1.2.0.1", "1.9", "1.10", "2147483647.0"};
    for (std::size_t i = 1; i < ascending.size(); ++i) {
        EXPECT_TRUE(VersionNumber::Parse(ascending[i - 1]) < VersionNumber::Parse(ascending[i])) << ascending[i];
        EXPECT_EQ(VersionNumber::Parse(ascending[i]).ToText(), ascending[i]);
    }
    // Valid texts have two to four parts, each a plain number up to 2147483647; one more than that
    // is already refused.
    for (const char* text : {"", "1", "1.", ".1", "1..2", "1.2.", "1.-1", "1.2b", "1.2.3.4.5", "1.2147483648"}) {
        EXPECT_THAT([text] { VersionNumber::Parse(text); }, ThrowsWith("is not a version number")) << text;
    }
}

class Store : public EngineTest {
protected:
    Store() {
        // The installed version that store answers are compared with. It has to be set before the
        // scene creates a check.
        appSettings.Set("version", "1.4.2");
        server.StandInFor("BRISKO_STORE_URL");
        server.StandInFor("BRISKO_IOS_STORE_URL");
    }

    void Prepare(Application& application) override {
        RegisterWeb(application);
        // Reads the field at each call, so a test can go offline by changing it before Boot.
        Network::SetReachability([this] { return isReachable; });
        Http::SetWatcher([this](const std::string& url, std::optional<double> timeoutSeconds) {
            // Cuts off the server's own address, which the tests can't know in advance.
            const std::string path = url.substr(server.Url().size());
            timeouts.push_back(fmt::format("{} {}", path, timeoutSeconds ? fmt::to_string(*timeoutSeconds) : "none"));
        });
        UrlOpener::SetOpener([this](const std::string& url) { opened.push_back(url); });
        // A check may publish while the scene is being created; subscribing after Boot would miss
        // that.
        VekMessageBus::OnEvent<Events::OnLatest>().Subscribe(Detached, [this](auto& ev) { Hear("latest", ev); });
        VekMessageBus::OnEvent<Events::OnUpdate>().Subscribe(Detached, [this](auto& ev) { Hear("update", ev); });
    }

    void Hear(const char* kind, const StoreAppVersion& said) {
        heard.push_back(fmt::format("{} {} {}", kind, said.ApplicationIdentifier(), said.Version().ToText()));
    }

    /// All that was published and logged by the time every task has ended.
    Texts Outcome() {
        EXPECT_TRUE(AwaitInRealTime(*this, [] { return Detail::JobCount() == 0; }));
        // Leaves heard empty, so the next case in a loop starts afresh.
        Texts all = std::exchange(heard, {});
        for (const Texts& more : {TakeInformation(), TakeProblems()}) all.insert(all.end(), more.begin(), more.end());
        return all;
    }

    void AddCheck(const std::string& scene, const std::string& fields = {}) {
        // Extra fields follow the type directly and therefore have to begin with a comma.
        AddScene(scene, R"([{"components": [{"type": "VekStoreAppVersionApi")" + fields + "}]}]");
    }

    LoopbackServer server;
    bool isReachable = true;
    Texts heard, opened, timeouts;
};

TEST_F(Store, TheStartUpCheckTellsLatestUnlessThePageNamesAnotherVersion) {
    const std::string latest = "latest com.vekora.brisko 1.4.2";
    const std::vector<std::pair<Answer, std::string>> cases{
        {{R"(<p>[["1.4.2"]]</p>)"}, latest},
        {{"\xFF\n[[\"1.5\"]],[[[\"1.5.0\"]],[[\"9.9.9\"]]"}, "update com.vekora.brisko 1.5.0"},
        {{R"([["1.4.2.0"]])"}, "update com.vekora.brisko 1.4.2.0"},
        {{R"([["1.3.10"]])"}, "Current version '1.4.2' is greater than latest version '1.3.10'."},
        {{R"([["2.0.4294967296"]])"}, R"(exception: "2.0.4294967296" is not a version number)"},
        {{""}, latest},
        {{R"([["2.0"]])"}, latest},
        {{R"([["2.)" + std::string(1 << 20, '7')}, latest},
        {{R"([["2.0.0"]])", 500}, latest},
        {{R"([["2.0.0"]])", 200, Manner::Dropped}, latest},
        {{R"([["2.0.0"]])", 200, Manner::Held}, latest},
    };
    AddCheck("Boot");
    for (const auto& [answer, outcome] : cases) {
        // The check runs as the scene is created, so the answer must be in place before the
        // restart.
        server.Serve(Page, answer);
        Restart();
        EXPECT_THAT(Outcome(), ElementsAre(outcome)) << answer.body.substr(0, 40);
    }
}

TEST_F(Store, WithoutANetworkTheCheckAnswersDuringItsCreationAndAsksNobody) {
    isReachable = false;
    AddCheck("Boot");
    Boot();
    // Read without waiting: offline, the message is already there when Boot returns.
    EXPECT_THAT(heard, ElementsAre("latest com.vekora.brisko 1.4.2"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Store, AnInstalledVersionThatIsNotValidStartsNoCheck) {
    appSettings.Set("version", "1");
    AddCheck("Boot");
    Boot();
    EXPECT_THAT(Outcome(), ElementsAre(HasSubstr("is not a version number")));
}

TEST_F(Store, ADuplicateThatIsDestroyedInMidRequestStillChecksItsOwnIdentifier) {
    server.Serve(Page, {R"([["2.0.0"]])"});
    AddCheck("Boot", R"(, "isAutoInitialized": true)");
    AddCheck("Again", R"(, "ApplicationIdentifier": "a&b=é/#")");
    Boot();
    // Discards the first component's result, so that what follows comes from the second scene.
    Outcome();
    Scenes::Load("Again");
    Frames();
    // The newcomer gives way to the component that was there first, yet its own check still
    // finishes.
    EXPECT_EQ(World::FindAll<VekStoreAppVersionApi>().size(), 1U);
    EXPECT_THAT(Outcome(), ElementsAre("update a&b=é/# 2.0.0"));
    EXPECT_THAT(server.Requests(),
                ElementsAre("/store/apps/details?id=com.vekora.brisko", "/store/apps/details?id=a%26b%3D%C3%A9%2F%23"));
}

TEST_F(Store, TheIosLookupTakesTheFirstResult) {
    // An empty list or body falls back to the installed 1.4.2. An answer without a list, or one
    // that isn't JSON, ends in an exception. Two parts are enough here, unlike on the store page.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"resultCount": 2, "results": [{"price": 0.0, "version": "3.1"}, {"version": "4.0"}]})", "ios my app 3.1"},
        {R"({"resultCount": 0, "results": []})", "ios my app 1.4.2"},
        {"", "ios my app 1.4.2"},
        {R"({"resultCount": 1})", "exception: "},
        {"<html>", "exception: "},
    };
    Boot();
    VekIosStoreAppVersionApi api;
    // A coroutine lambda reaches its captures through the lambda object, so ask and api have to
    // outlive the task. Outcome waits for its end in each round.
    const auto ask = [&]() -> Task<> { Hear("ios", co_await api.Get("my app")); };
    for (const auto& [answer, outcome] : cases) {
        server.Serve("/lookup", {answer});
        StartTask(Detached, ask());
        EXPECT_THAT(Outcome(), ElementsAre(testing::StartsWith(outcome))) << answer;
    }
    EXPECT_EQ(server.Requests().front(), "/lookup?bundleId=my%20app");
}

TEST_F(Store, EachLookupGivesTheStoreFiveSeconds) {
    AddCheck("Boot");
    Boot();
    Outcome();
    VekIosStoreAppVersionApi api;
    const auto ask = [&api]() -> Task<> { co_await api.Get("my app"); };
    StartTask(Detached, ask());
    Outcome();
    EXPECT_THAT(timeouts, ElementsAre("/store/apps/details?id=com.vekora.brisko 5", "/lookup?bundleId=my%20app 5"));
}

TEST_F(Store, ALookupThatIsDroppedInMidRequestStillAnswers) {
    server.Serve(Page, {.manner = Manner::Held});
    server.Serve("/lookup", {.manner = Manner::Held});
    Boot();
    std::vector<std::unique_ptr<VekStoreAppVersionApiBase>> apis;
    apis.push_back(std::make_unique<VekAndroidStoreAppVersionApi>());
    apis.push_back(std::make_unique<VekIosStoreAppVersionApi>());
    // Taking the lookup by value moves it into the task, where it outlives the loop that starts
    // it.
    const auto ask = [this](VersionLookup lookup) -> Task<> { Hear("dropped", co_await lookup); };
    for (const auto& api : apis) StartTask(Detached, ask(api->Get("my app")));
    ASSERT_TRUE(AwaitInRealTime(*this, [this] { return server.Requests().size() == 2; }));
    // Both requests are under way when their owners go. The empty answers then lead to the
    // installed version, as they would with the owners alive.
    apis.clear();
    server.Release();
    EXPECT_THAT(Outcome(), ElementsAre("dropped my app 1.4.2", "dropped my app 1.4.2"));
}

class UpdateScreen : public Store {
protected:
    void SetUp() override {
        AddScene("Boot", R"([{"name": "Update", "components": [
            {"type": "Canvas"}, {"type": "VekUpdateAppVersionView", "OkButton": "#Ok", "CancelButton": "#Later"}],
          "children": [
            {"name": "Ok", "components": [{"type": "RectTransform", "at": [99, 0], "size": [80, 80]}, {"type": "Button"}]},
            {"name": "Later", "components": [{"type": "RectTransform", "size": [80, 80]}, {"type": "Button"}]}]}])");
        Boot();
    }

    // Inactive objects count too, so false means that the screen is gone, not just hidden.
    static bool Exists() { return bool(World::FindFirst<VekUpdateAppVersionView>(Search::IncludeInactive)); }

    void Offer(const std::optional<std::string>& identifier = {}) {
        Events::OnUpdate update;
        update.SetApplicationIdentifier(identifier);
        VekMessageBus::Publish(update);
        // Gives the screen time to appear before a test taps on it.
        Seconds(0.3);
    }
};

TEST_F(UpdateScreen, OkOpensTheStorePageOfTheLatestOffer) {
    Offer("first");
    // The later offer replaces the first. Its special characters are encoded, so the whole text
    // stays the value of id and adds no second parameter.
    Offer("x&referrer=$(id)");
    TapOn(*this, "Ok");
    EXPECT_THAT(opened, ElementsAre("market://details?id=x%26referrer%3D%24%28id%29"));
    EXPECT_FALSE(Exists());
}

TEST_F(UpdateScreen, CancellingOrBeingUpToDateRemovesIt) {
    Offer();
    TapOn(*this, "Later");
    EXPECT_FALSE(Exists());
    // The first screen is gone for good, so the second half needs a new one.
    Restart();
    VekMessageBus::Publish(Events::OnLatest());
    Frames();
    EXPECT_FALSE(Exists());
    EXPECT_THAT(opened, IsEmpty());
}

TEST_F(UpdateScreen, ItGoesFiveSecondsAfterItsCreationEvenWhileShown) {
    Seconds(2);
    EXPECT_FALSE(IsShown("Ok"));
    Offer();
    // 2 s, the 0.3 s in Offer and 269 frames of 10 ms make 4.99 s since creation. One more frame
    // reaches 5 s, although the offer itself is less than 3 s old.
    Frames(269);
    EXPECT_TRUE(IsShown("Ok"));
    Frames();
    EXPECT_FALSE(Exists());
}

}  // namespace
}  // namespace Vekora::Web
