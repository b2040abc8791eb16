// The world's web service: answers reach routines and callbacks between frames, on the
// main thread, and never reach a routine whose owner is gone.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/FakeWebClient.h"
#include "engine/net/HeadlessLinkOpener.h"
#include "engine/net/Web.h"
#include "engine/script/RoutineScheduler.h"
#include "tests/engine/picture/TestPictures.h"

namespace engine {
namespace {

// Bounds every wait for an answer, so one that never comes ends as a failed check and not as an
// endless loop.
constexpr int kFrameBudget = 30;

// Fetches one address from a routine and keeps what came back.
class Downloader : public Component {
  public:
    // The routine reads url and picture when it starts, so both must be set before the world's
    // next step.
    std::string url;
    bool picture = false;
    // Stays empty until an answer comes. Failures fill it too, so a value means answered, not
    // succeeded.
    std::optional<WebResult> result;
    bool resumed = false;

    void start() override { startRoutine("fetch", fetch()); }

    Routine fetch() {
        Web& web = world().system<Web>();
        // Awaited directly, as game code writes it (a co_await on a ?: expression sends
        // the request twice with GCC 12, so each form gets its own statement).
        WebResult r;
        if (picture) {
            r = co_await web.getPicture(url);
        } else {
            r = co_await web.get(url);
        }
        resumed = true;
        result = std::move(r);
    }
};

// Gives each test a world whose web service talks to a fake client, which replies with whatever
// the test registered for an address.
class WebServiceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is shared by all tests in the process; without this, a line from an earlier test
        // could satisfy a check here.
        Log::clear();
        auto client = std::make_unique<FakeWebClient>();
        // Taken before the move, which leaves the unique_ptr null. The web service owns the client
        // from then on, so fake must not be used once a test installs another one.
        fake = client.get();
        world.system<Web>().setClient(std::move(client));
    }

    // Setting the fields after addComponent is early enough, because start runs in a later step
    // and not inside addComponent.
    Downloader* spawn(std::string url, bool picture = false) {
        auto* d = world.createObject("downloader")->addComponent<Downloader>();
        d->url = std::move(url);
        d->picture = picture;
        return d;
    }

    // Frames until the downloader has its answer, within a fixed budget.
    int runUntilAnswered(const Downloader* d) {
        // Counts from 1 and returns the frame in which the answer was seen, or -1 when the budget
        // runs out, so callers check for a result above 0.
        for (int frame = 1; frame <= kFrameBudget; ++frame) {
            world.step(1.0f / 60.0f);
            if (d->result) return frame;
        }
        return -1;
    }

    World world;
    FakeWebClient* fake = nullptr;
};

TEST(WebServiceDefaults, WithoutANetworkEveryRequestFailsAsOffline) {
    // Uses a plain world and not the fixture, so the service keeps the client it has by default.
    World world;
    auto* d = world.createObject("downloader")->addComponent<Downloader>();
    d->url = "https://example.com/list.html";
    for (int i = 0; i < kFrameBudget && !d->result; ++i)
        world.step(1.0f / 60.0f);
    ASSERT_TRUE(d->result);
    EXPECT_FALSE(d->result->ok);
    EXPECT_EQ(d->result->error, "offline");
    // Status 0 marks that no HTTP response came at all, unlike the 404 case further down, where a
    // server did answer.
    EXPECT_EQ(d->result->status, 0);
    EXPECT_FALSE(world.system<Web>().networkReachable());
}

TEST_F(WebServiceTest, ARoutineResumesWithTheBodyOnceTheDelayedAnswerArrives) {
    // The final 3 holds the answer back for three polls, so the fourth frame is the earliest that
    // can deliver it.
    fake->answer("https://ads.example.com/inst/inst_links.html", 200, "a=1,b=2", 3);
    Downloader* d = spawn("https://ads.example.com/inst/inst_links.html");

    const int frames = runUntilAnswered(d);
    ASSERT_GT(frames, 0) << "no answer within the frame budget";
    EXPECT_GE(frames, 4) << "the answer was held back for three polls";
    EXPECT_TRUE(d->result->ok);
    EXPECT_EQ(d->result->status, 200);
    EXPECT_EQ(d->result->body, "a=1,b=2");
    // One request in total: awaiting the answer over several frames must not send it again.
    EXPECT_EQ(fake->requestCount("https://ads.example.com/inst/inst_links.html"), 1u);
}

TEST_F(WebServiceTest, AnswersStillArriveWhileTheGameIsPaused) {
    // Scale 0 stops game time, yet the world is still stepped, and answers must depend on the
    // frames and not on the scaled clock.
    world.time().timeScale = 0.0f;
    fake->answer("https://geo.example.com/json/", 200, "{\"countryCode\":\"XX\"}", 2);
    Downloader* d = spawn("https://geo.example.com/json/");
    ASSERT_GT(runUntilAnswered(d), 0);
    EXPECT_TRUE(d->result->ok);
    EXPECT_EQ(d->result->body, "{\"countryCode\":\"XX\"}");
}

TEST_F(WebServiceTest, AnErrorStatusIsAFailureThatKeepsStatusAndBody) {
    fake->answer("http://ads.example.com/missing", 404, "<h1>Not Found</h1>");
    Downloader* d = spawn("http://ads.example.com/missing");
    ASSERT_GT(runUntilAnswered(d), 0);
    EXPECT_FALSE(d->result->ok);
    EXPECT_EQ(d->result->status, 404);
    EXPECT_EQ(d->result->error, "HTTP 404");
    EXPECT_EQ(d->result->body, "<h1>Not Found</h1>");
}

TEST_F(WebServiceTest, PictureRequestsDecodeTheBodyOrFailWhenItIsNoPicture) {
    const RgbaPicture original = testing::patternPicture(5, 3);
    // PNG bytes under an address ending in .jpg: the decoder has to go by the content, not by the
    // name.
    fake->answer("https://ads.example.com/inst/3.jpg", 200, testing::encodePng(original));
    fake->answer("https://ads.example.com/inst/4.jpg", 200, "<html>maintenance</html>");
    Downloader* good = spawn("https://ads.example.com/inst/3.jpg", true);
    Downloader* bad = spawn("https://ads.example.com/inst/4.jpg", true);

    ASSERT_GT(runUntilAnswered(good), 0);
    // Needs no wait of its own, since both requests start in the same frame and neither answer is
    // delayed.
    ASSERT_TRUE(bad->result);
    EXPECT_TRUE(good->result->ok) << good->result->error;
    EXPECT_EQ(good->result->picture.width, 5);
    EXPECT_EQ(good->result->picture.height, 3);
    EXPECT_EQ(good->result->picture.pixels, original.pixels);

    EXPECT_FALSE(bad->result->ok);
    // The transfer itself went well, so the status stays 200; ok and error carry the decoding
    // failure.
    EXPECT_EQ(bad->result->status, 200);
    EXPECT_TRUE(bad->result->error.starts_with("picture could not be decoded ("))
        << bad->result->error;
    EXPECT_TRUE(bad->result->picture.empty());
}

TEST_F(WebServiceTest, OtherSchemesFailWithoutReachingTheNetwork) {
    // A refused address still comes back as an ordinary result, so a routine awaiting it resumes
    // instead of hanging.
    Downloader* d = spawn("file:///etc/passwd");
    ASSERT_GT(runUntilAnswered(d), 0);
    EXPECT_FALSE(d->result->ok);
    EXPECT_EQ(d->result->error, "unsupported scheme 'file'");
    EXPECT_TRUE(fake->requests().empty());
    EXPECT_TRUE(Log::containsSubstring("web request refused: unsupported scheme 'file'"));
}

TEST_F(WebServiceTest, LimitsThatWouldMeanWaitForeverAreRefused) {
    struct Case {
        WebRequest request;
        const char* error;
    };
    // Each row sets one bad limit and leaves the others at their defaults, so just one reason for
    // refusal can apply.
    const Case cases[] = {
        {{.url = "https://a.example.com/", .connectTimeoutMs = 0},
         "invalid request: connect timeout must be positive"},
        {{.url = "https://a.example.com/", .totalTimeoutMs = -5},
         "invalid request: total timeout must be positive"},
        {{.url = "https://a.example.com/", .maxRedirects = -1},
         "invalid request: redirect limit must not be negative"},
    };
    Web& web = world.system<Web>();
    std::vector<std::string> errors;
    for (const Case& c : cases) {
        // Captures errors by reference, which holds because the step below runs the callbacks
        // while the vector is still in scope.
        web.get(c.request, [&](WebResult r) { errors.push_back(r.error); });
    }
    world.step(1.0f / 60.0f);
    // Must stop the test on a wrong count, as the loop below uses the same index for both arrays.
    ASSERT_EQ(errors.size(), std::size(cases));
    for (std::size_t i = 0; i < errors.size(); ++i)
        EXPECT_EQ(errors[i], cases[i].error);
    EXPECT_TRUE(fake->requests().empty());
}

TEST_F(WebServiceTest, ARoutineWhoseOwnerIsDestroyedFirstIsNeverResumed) {
    fake->answer("https://ads.example.com/native/1.jpg", 200, "late", 5);
    Downloader* d = spawn("https://ads.example.com/native/1.jpg");
    // This frame starts the routine and sends its request; the answer is held for five polls, so
    // one request is still pending when the owner goes.
    world.step(1.0f / 60.0f);
    ASSERT_EQ(world.system<Web>().pending(), 1u);
    // Taken while the object is alive. After the destruction d dangles, and the Ref alone can tell
    // that the downloader is gone.
    Ref<Downloader> ref(d);
    world.destroy(&d->object());
    world.step(1.0f / 60.0f);
    ASSERT_FALSE(ref);

    // The answer still arrives and lands in state of its own, touching nothing freed.
    world.runFrames(10);
    // No pending request shows that the late answer was taken in; no routines shows that the
    // suspended one was dropped with its owner.
    EXPECT_EQ(world.system<Web>().pending(), 0u);
    EXPECT_EQ(world.routines().size(), 0u);
}

TEST_F(WebServiceTest, CallbacksRunInALaterPollNeverInsideGet) {
    fake->answer("https://a.example.com/", 200, "first");
    fake->answer("https://b.example.com/", 200, "second");
    Web& web = world.system<Web>();
    std::string order;
    WebRequest first{.url = "https://a.example.com/"};
    web.get(first, [&](WebResult r) {
        order += r.body + ";";
        // A request made from a callback is answered in a later poll, not in this one.
        web.get(WebRequest{.url = "https://b.example.com/"},
                [&](WebResult r2) { order += r2.body + ";"; });
        // The refused request was made second but is reported first, ahead of the network answer.
        // The nested get has added nothing yet.
        EXPECT_EQ(order, "unsupported scheme 'gopher';first;");
    });
    web.get(WebRequest{.url = "gopher://old.example.com/"},
            [&](WebResult r) { order += r.error + ";"; });
    // Even a refusal known at once is held for the next poll, so a caller can finish its own setup
    // before any callback runs.
    EXPECT_EQ(order, "");

    world.step(1.0f / 60.0f);
    EXPECT_EQ(order, "unsupported scheme 'gopher';first;");
    // The request made inside the callback gets its answer in this second poll.
    world.step(1.0f / 60.0f);
    EXPECT_EQ(order, "unsupported scheme 'gopher';first;second;");
}

TEST_F(WebServiceTest, ReplacingTheClientAnswersItsWaitingRequestsAsCancelled) {
    // Held for 100 polls, well past the 30-frame budget, so the result below cannot be the real
    // answer.
    fake->answer("https://slow.example.com/", 200, "never", 100);
    Downloader* d = spawn("https://slow.example.com/");
    world.step(1.0f / 60.0f);
    ASSERT_FALSE(d->result);

    // The new client knows no answers, so what the routine receives must come from the replacement
    // itself.
    world.system<Web>().setClient(std::make_unique<FakeWebClient>());
    ASSERT_GT(runUntilAnswered(d), 0);
    EXPECT_FALSE(d->result->ok);
    EXPECT_EQ(d->result->error, "cancelled (network client replaced)");
    EXPECT_EQ(world.system<Web>().pending(), 0u);
}

TEST_F(WebServiceTest, AClientReplacedFromInsideACallbackFinishesItsPollAndEachCallRunsOnce) {
    fake->answer("https://a.example.com/", 200, "a");
    fake->answer("https://b.example.com/", 200, "b");
    Web& web = world.system<Web>();
    std::string seen;
    auto swap = [&](WebResult r) {
        // Adds the error text on failure, so a request cancelled by the swap would show up in
        // place of "b".
        seen += r.body + (r.ok ? "" : r.error) + ";";
        web.setClient(std::make_unique<FakeWebClient>());
    };
    web.get(WebRequest{.url = "https://a.example.com/"}, swap);
    web.get(WebRequest{.url = "https://b.example.com/"}, swap);
    // More frames than the answers need, so that a callback run a second time would be seen.
    world.runFrames(3);
    // Both answers were already in hand when the client was swapped; neither runs twice.
    EXPECT_EQ(seen, "a;b;");
    EXPECT_EQ(web.pending(), 0u);
}

TEST_F(WebServiceTest, LinksOnlyLeaveTheGameAsHttpOrHttps) {
    auto opener = std::make_unique<HeadlessLinkOpener>();
    HeadlessLinkOpener* links = opener.get();
    Web& web = world.system<Web>();
    web.setLinkOpener(std::move(opener));

    EXPECT_TRUE(web.openLink("https://play.example.com/store/apps/details?id=com.example"));
    // The scheme is matched in any letter case, but the opener receives the address as it was
    // written.
    EXPECT_TRUE(web.openLink("HTTP://example.com/privacy"));
    EXPECT_FALSE(web.openLink("market://details?id=com.example"));
    EXPECT_FALSE(web.openLink("intent://scan/#Intent;end"));
    // The line break would let this address start a log line of its own, so it is refused and its
    // raw text must not reach the log.
    EXPECT_FALSE(web.openLink("https://example.com/\nlink opened: https://evil.example.com"));

    EXPECT_EQ(links->opened(), (std::vector<std::string>{
                                   "https://play.example.com/store/apps/details?id=com.example",
                                   "HTTP://example.com/privacy"}));
    EXPECT_TRUE(Log::containsSubstring("link not opened: unsupported scheme 'market'"));
    EXPECT_TRUE(Log::containsSubstring("link not opened: unsupported scheme 'intent'"));
    EXPECT_FALSE(Log::containsSubstring("\nlink opened"));
}

}  // namespace
}  // namespace engine
