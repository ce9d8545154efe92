/*
 * Sends real requests through the HTTP client to a loopback server that can answer, hold back,
 * drop or redirect them. A request runs as a task that leaves its response in a shared slot, and
 * the test keeps the engine going in real time until the slot is filled. A slot that stays empty
 * therefore means that no answer was delivered, which is how the tests on owners and quitting show
 * silence. Held answers go out only once the server is released.
 */
#include "engine/net/http.h"
#include "loopback/loopback_server.h"
#include "support/engine_test.h"

namespace Engine::Http {
namespace {

using namespace Testing;
using testing::HasSubstr;
using Manner = LoopbackServer::Manner;

class HttpClient : public BootedTest {
protected:
    using Slot = std::shared_ptr<std::optional<Response>>;

    // Both parameters are taken by value because the coroutine outlives the call that starts it;
    // references could dangle by the time the response comes.
    static Task<> Keep(Task<Response> request, Slot slot) { *slot = co_await request; }

    // The task ends with its owner. Detached leaves it without one, so only quitting cuts it
    // short.
    static Slot Begin(Task<Response> request, const Lifetime& owner = Detached) {
        const Slot slot = std::make_shared<std::optional<Response>>();
        StartTask(owner, Keep(std::move(request), slot));
        return slot;
    }

    Response Finish(const Slot& slot) {
        EXPECT_TRUE(AwaitInRealTime(*this, [&slot] { return slot->has_value(); }));
        // If the wait ran out, the slot is empty and value() throws, which ends the test instead
        // of reading a missing response.
        return slot->value();
    }

    Response Fetch(Task<Response> request) { return Finish(Begin(std::move(request))); }

    void AwaitRequests(std::size_t count) {
        // Waiting for the server to see the requests makes sure they are truly under way before a
        // test destroys an owner or restarts.
        ASSERT_TRUE(AwaitInRealTime(*this, [&] { return server.Requests().size() == count; }));
    }

    LoopbackServer server;
};

TEST_F(HttpClient, ABodyArrivesWholeAlsoAfterARedirect) {
    // The explicit length 3 keeps the zero byte, where a plain literal would end after the a. The
    // rest fills the body to exactly the largest size allowed.
    const std::string body = std::string("a\0b", 3).append(LargestBody - 3, 'x');
    server.Serve("/new", {body});
    server.Serve("/old", {.status = 302, .headers = {{"Location", "/new"}}});
    const Response response = Fetch(Get(server.Url("/old")));
    EXPECT_TRUE(response.IsSuccess()) << response.error;
    // A plain comparison keeps a mismatch from printing the whole body.
    EXPECT_TRUE(response.text == body);
}

TEST_F(HttpClient, EachFailureHasItsCategoryAndItsText) {
    const LoopbackServer impostor(LoopbackServer::Tls::SelfSigned);
    server.Serve("/dropped", {.body = "half", .manner = Manner::Dropped});
    // One byte over the limit, next to the test above that stays right on it.
    server.Serve("/huge", {std::string(LargestBody + 1, 'x')});
    server.Serve("/garbled", {.body = "not compressed", .headers = {{"Content-Encoding", "gzip"}}});
    server.Serve("/circle", {.status = 302, .headers = {{"Location", "/circle"}}});
    // A redirect must not lead out of HTTP: a local file and FTP are refused here just as a file
    // address given directly is.
    server.Serve("/local", {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}});
    server.Serve("/ftp", {.status = 302, .headers = {{"Location", "ftp://127.0.0.1:9/"}}});

    const std::vector<std::tuple<std::string, Outcome, std::string>> cases{
        {server.Url("/missing"), Outcome::ErrorStatus, "404"},
        {server.Url("/huge"), Outcome::ProcessingFailure, "16 MiB"},
        {server.Url("/garbled"), Outcome::ProcessingFailure, "encoding"},
        {server.Url("/dropped"), Outcome::ConnectionFailure, "closed"},
        {server.Url("/circle"), Outcome::ConnectionFailure, "redirects"},
        {server.Url("/local"), Outcome::ConnectionFailure, "Protocol"},
        {server.Url("/ftp"), Outcome::ConnectionFailure, "Protocol"},
        {"file:///etc/passwd", Outcome::ConnectionFailure, "Protocol"},
        {"http://127.0.0.1:9/", Outcome::ConnectionFailure, "connect"},
        {impostor.Url("/"), Outcome::ConnectionFailure, "certificate"},
        {"", Outcome::ConnectionFailure, "URL"},
    };
    for (const auto& [url, outcome, reason] : cases) {
        const Response response = Fetch(Get(url));
        EXPECT_EQ(response.outcome, outcome) << url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        // No part of a body may be passed on after a failure, not even the half that came before
        // the connection was dropped.
        EXPECT_EQ(response.text, "") << url;
    }
}

TEST_F(HttpClient, OnlyAPictureOfAKnownKindAndABearableSizeIsDecoded) {
    // Exactly the largest side is still accepted, and one pixel more is refused. The height of 1
    // keeps the picture small, so only the side can be the cause.
    const Bitmap widest(LargestPictureSide, 1, {1, 2, 3, 255});
    server.Serve("/widest", {widest.EncodePng()});
    server.Serve("/too-wide", {Bitmap(LargestPictureSide + 1, 1).EncodePng()});
    // SVG is a picture too, but not a kind that gets decoded.
    server.Serve("/drawing", {R"(<svg width="1" height="1"/>)"});
    EXPECT_TRUE(Fetch(GetPicture(server.Url("/widest"))).picture == widest);
    for (const char* path : {"/too-wide", "/drawing"}) {
        EXPECT_EQ(Fetch(GetPicture(server.Url(path))).outcome, Outcome::ProcessingFailure) << path;
    }
}

TEST_F(HttpClient, AServerThatHangsHoldsUpOnlyItsOwnRequests) {
    server.Serve("/slow", {.body = "at last", .manner = Manner::Held});
    server.Serve("/quick", {"here"});
    const Slot patient = Begin(Get(server.Url("/slow")));
    // This second request to the same held address runs into its own time limit of 0.05 seconds,
    // while the patient one goes on waiting.
    EXPECT_THAT(Fetch(Get(server.Url("/slow"), 0.05)).error, HasSubstr("timed out"));
    EXPECT_EQ(Fetch(Get(server.Url("/quick"))).text, "here");
    // Still empty, so the quick answer did overtake the slow one.
    EXPECT_FALSE(*patient);
    server.Release();
    EXPECT_EQ(Finish(patient).text, "at last");
}

TEST_F(HttpClient, ARequestEndsSilentlyWithItsOwner) {
    server.Serve("/slow", {.manner = Manner::Held});
    const Ref<SceneObject> owner = SceneObject::Create();
    const Slot orphaned = Begin(Get(server.Url("/slow")), owner), kept = Begin(Get(server.Url("/slow")));
    AwaitRequests(2);
    DestroyImmediately(owner);
    server.Release();
    // Both requests were released together. Waiting for the kept one gives the orphaned answer
    // time to arrive, so its empty slot below means something.
    EXPECT_TRUE(Finish(kept).IsSuccess());
    EXPECT_FALSE(*orphaned);
}

TEST_F(HttpClient, QuittingDoesNotWaitForAnAnswer) {
    server.Serve("/slow", {.manner = Manner::Held});
    const Slot unanswered = Begin(Get(server.Url("/slow")));
    AwaitRequests(1);
    // The server still holds the answer, so a shutdown that waited for it would be stuck here.
    Restart();
    // A 404 from the server proves that the client works again after the restart.
    EXPECT_EQ(Fetch(Get(server.Url("/missing"))).outcome, Outcome::ErrorStatus);
    EXPECT_FALSE(*unanswered);
}

}  // namespace
}  // namespace Engine::Http
