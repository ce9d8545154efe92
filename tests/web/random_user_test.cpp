/*
 * Checks two sources of random user pictures: a web client, run against a loopback server, and a
 * controller that deals from a local list of avatars. Both hand out a routine that delivers
 * pictures to a callback until it is cancelled or its owner goes. The web tests script the
 * server's answers, start the routine and wait in real time for replies, while simulated frames
 * pass the pauses between requests. The local tests need frames alone.
 */
#include <memory>
#include <set>

#include "engine/world/world.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"
#include "web/random_user/vek_local_random_user_controller.h"
#include "web/random_user/vek_random_user_api_rest_client.h"
#include "web/web_module.h"

namespace Vekora::Web {
namespace {

using namespace Engine;
using namespace Testing;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RandomUsers : public BootedTest {
protected:
    // Member initializers run first, so the first client already exists when the server takes over
    // the address.
    RandomUsers() {
        server.StandInFor("BRISKO_RANDOM_USER_URL");
        server.Serve("/face.png", {face.EncodePng()});
        NamePicture(server.Url("/face.png"));
    }

    void NamePicture(const std::string& url, LoopbackServer::Manner manner = LoopbackServer::Manner::Prompt) {
        // The answer carries fields besides the picture's address, which the client has to pass
        // over.
        const std::string answer = R"({"results": [{"name": {}, "picture": {"large": ")" + url + R"("}}], "info": 1})";
        server.Serve("/api", {answer, 200, manner});
    }

    Routine Make() {
        const auto onGet = [this](const Ref<Texture>& picture) {
            heard.emplace_back(picture->GetBitmap() == face ? "face" : "another picture");
            // With wanted at 0 this never fires, as heard already has an entry. It must come
            // before the next line, which may leave client null.
            if (heard.size() == wanted) client->SetIsGetRandomUserPictureRoutineCancelled(true);
            // Destroys the client from within its own routine's callback.
            if (dropsTheClient) client.reset();
        };
        const auto onError = [this](const std::string& error) { heard.push_back(error); };
        return client->GetRandomUserPictureRoutine(onGet, onError);
    }
    // The routine runs on even if the caller drops the subscription, which serves to ask whether
    // it is still active.
    Subscription Start() { return StartTask(Detached, Make()); }

    void AwaitHeard(std::size_t count) {
        // A failed ASSERT leaves just this helper; the test itself carries on.
        ASSERT_TRUE(AwaitInRealTime(*this, [&] { return heard.size() == count; }));
    }
    void AwaitEnd(const Subscription& routine) {
        ASSERT_TRUE(AwaitInRealTime(*this, [&] { return !routine.IsActive(); }));
    }

    const Bitmap face{3, 2, {200, 150, 100, 255}};
    LoopbackServer server;
    std::unique_ptr<VekRandomUserApiRestClient> client = std::make_unique<VekRandomUserApiRestClient>();
    std::size_t wanted = 0;
    bool dropsTheClient = false;
    Texts heard;
};

TEST_F(RandomUsers, PicturesComeAQuarterOfASecondApartUntilTheReceiverHasEnough) {
    wanted = 2;
    // A cancellation from before the start must not count: the new routine still delivers.
    client->SetIsGetRandomUserPictureRoutineCancelled(true);
    const Subscription routine = Start();
    AwaitHeard(1);
    // 24 frames of 10 ms make 0.24 s, so no second request has gone out yet. The 25th frame
    // completes the quarter second.
    Frames(24);
    EXPECT_THAT(server.Requests(), ElementsAre("/api", "/face.png"));
    Frames();
    AwaitHeard(2);
    EXPECT_THAT(heard, ElementsAre("face", "face"));
    EXPECT_FALSE(routine.IsActive());
}

TEST_F(RandomUsers, AFailedRequestIsReportedAndTriedAgain) {
    server.Serve("/api", {.status = 503});
    Start();
    // Each round waits for the current failure, names the next picture and then lets the pause
    // pass. The errors are thus the 503, the refused file address and the JSON of "/api" read as
    // an image; the fourth try gets the face.
    for (const std::string& url : {std::string("file:///etc/passwd"), server.Url("/api"), server.Url("/face.png")}) {
        AwaitHeard(heard.size() + 1);
        // Has to come before the frames, because the next request goes out during them.
        NamePicture(url);
        Frames(25);
    }
    AwaitHeard(4);
    EXPECT_THAT(heard, ElementsAre(HasSubstr("503"), HasSubstr("Protocol"), HasSubstr("neither PNG nor JPEG"), "face"));
}

TEST_F(RandomUsers, AnAnswerOfAnotherShapeEndsTheRoutine) {
    for (const char* answer : {"", "[]", R"({"results": []})", R"({"results": [{}]})"}) {
        server.Serve("/api", {answer});
        AwaitEnd(Start());
        // Unlike a failed request, a malformed answer goes to the log once, not to the error
        // callback, and isn't tried again.
        EXPECT_EQ(TakeProblems().size(), 1U) << answer;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(RandomUsers, CancellingDuringTheDownloadDeliversNothing) {
    server.Serve("/face.png", {face.EncodePng(), 200, LoopbackServer::Manner::Held});
    const Subscription routine = Start();
    // The second request is the one for the picture, so the cancellation falls into the download.
    ASSERT_TRUE(AwaitInRealTime(*this, [this] { return server.Requests().size() == 2; }));
    client->SetIsGetRandomUserPictureRoutineCancelled(true);
    server.Release();
    AwaitEnd(routine);
    EXPECT_THAT(heard, IsEmpty());
    // The late picture must not stay behind as a loaded texture either.
    EXPECT_THAT(Assets::Loaded<Texture>(), IsEmpty());
}

TEST_F(RandomUsers, TheRoutineEndsWithItsClientWhateverItIsDoing) {
    // The routine exists but hasn't begun when its client goes. Starting it then ends at once,
    // without a request.
    Routine unstarted = Make();
    client.reset();
    EXPECT_FALSE(StartTask(Detached, std::move(unstarted)).IsActive());
    EXPECT_THAT(server.Requests(), IsEmpty());

    client = std::make_unique<VekRandomUserApiRestClient>();
    // Here the answer that names the picture is held back, so the client goes during the first
    // request.
    NamePicture(server.Url("/face.png"), LoopbackServer::Manner::Held);
    const Subscription asking = Start();
    ASSERT_TRUE(AwaitInRealTime(*this, [this] { return server.Requests().size() == 1; }));
    client.reset();
    server.Release();
    AwaitEnd(asking);
    EXPECT_THAT(heard, IsEmpty());

    client = std::make_unique<VekRandomUserApiRestClient>();
    dropsTheClient = true;
    AwaitEnd(Start());
    EXPECT_THAT(heard, ElementsAre("face"));
}

TEST_F(RandomUsers, AMovedClientTakesItsRoutinesAlong) {
    wanted = 1;
    NamePicture(server.Url("/face.png"), LoopbackServer::Manner::Held);
    const Subscription routine = Start();
    ASSERT_TRUE(AwaitInRealTime(*this, [this] { return server.Requests().size() == 1; }));
    std::unique_ptr<VekRandomUserApiRestClient> before = std::move(client);
    // The pending routine has to follow the client to its new address.
    client = std::make_unique<VekRandomUserApiRestClient>(std::move(*before));
    // Cancelling and then destroying the emptied client must not touch the routine, which now
    // belongs to the new one. The picture still arrives, and its callback sets the flag on the new
    // client.
    before->SetIsGetRandomUserPictureRoutineCancelled(true);
    before.reset();
    server.Release();
    AwaitEnd(routine);
    EXPECT_THAT(heard, ElementsAre("face"));
    EXPECT_TRUE(client->IsGetRandomUserPictureRoutineCancelled());
}

class LocalUsers : public EngineTest {
protected:
    void Prepare(Application& application) override { RegisterWeb(application); }

    void SetUp() override {
        for (const char* file : {"A.svg", "B.svg"}) AddResource(file, R"(<svg width="1" height="1"/>)");
        AddScene("Lobby", R"([{"components": [{"type": "VekLocalRandomUserController", "avatars": ["A", "B"]}]}])");
        Boot();
        controller = World::FindFirst<VekLocalRandomUserController>();
    }

    Subscription Start(float waitSeconds) {
        const auto onGet = [this](const Ref<Sprite>& picture) { dealt.insert(picture->Name()); };
        return StartTask(Detached, controller->GetRandomUserPictureRoutine(onGet, {}, waitSeconds));
    }

    Ref<VekLocalRandomUserController> controller;
    // A multiset counts repeated names; a set would never grow beyond the two avatars.
    std::multiset<std::string> dealt;
};

TEST_F(LocalUsers, TheFirstPictureComesAtOnceAndTheRestAfterEachWait) {
    // The wait, and how many pictures have come after 25 frames.
    for (const auto& [wait, count] : {std::pair{0.25f, 2U}, {0, 26}, {-2, 26}, {-1, 26'000}}) {
        dealt.clear();
        const Subscription routine = Start(wait);
        Frames(25);
        controller->SetIsGetRandomUserPictureRoutineCancelled(true);
        // Gives even the longest wait time to run out, so that the routine notices the
        // cancellation. The count below shows that nothing more was dealt.
        Frames(25);
        EXPECT_EQ(dealt.size(), count) << wait;
        EXPECT_FALSE(routine.IsActive());
    }
    EXPECT_TRUE(dealt.contains("A") && dealt.contains("B"));
}

TEST_F(LocalUsers, ARoutineEndsWithoutItsControllerOrWithoutAvatars) {
    // Deals one picture at once, the only one counted at the end.
    const Subscription routine = Start(0);
    DestroyImmediately(controller);
    Frames(2);
    EXPECT_FALSE(routine.IsActive());

    controller = Spawn<VekLocalRandomUserController>();
    // Without avatars the routine reports an error and ends during its start.
    EXPECT_FALSE(Start(0).IsActive());
    EXPECT_THAT(TakeProblems(), ElementsAre("error: There are no avatars to choose from"));
    EXPECT_EQ(dealt.size(), 1U);
}

}  // namespace
}  // namespace Vekora::Web
