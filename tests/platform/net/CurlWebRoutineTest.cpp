// A routine in a running world waits on a real request and resumes with its answer.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/Web.h"
#include "platform/net/CurlWebClient.h"
#include "tests/engine/picture/TestPictures.h"
#include "tests/platform/net/LocalHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

// Starts its routine from start() and leaves each answer in an optional, which the test watches
// between world steps. An empty optional means that the answer has not come yet.
class ListAndPictureLoader : public engine::Component {
  public:
    std::string listUrl;
    std::string pictureUrl;
    std::optional<engine::WebResult> list;
    std::optional<engine::WebResult> picture;
    std::thread::id resumedOn;

    void start() override { startRoutine("load", load()); }

    // Each co_await suspends the routine until its answer is in, so the picture is requested only
    // after the list has arrived. Nothing suspends between setting `picture` and `resumedOn`, so
    // whoever sees the picture between steps can rely on the thread id too.
    engine::Routine load() {
        engine::Web& web = world().system<engine::Web>();
        engine::WebAwaiter listRequest = web.get(listUrl);
        engine::WebResult l = co_await listRequest;
        list = std::move(l);
        engine::WebAwaiter pictureRequest = web.getPicture(pictureUrl);
        engine::WebResult p = co_await pictureRequest;
        picture = std::move(p);
        resumedOn = std::this_thread::get_id();
    }
};

TEST(CurlWebRoutine, ARoutineGetsAListThenAPictureWhileTheWorldRuns) {
    testing::LocalHttpServer local;
    const engine::RgbaPicture served = engine::testing::patternPicture(2, 2);
    local.server().Get(
        "/inst/inst_links.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("https://store.example.com/a?id=one,https://store.example.com/b?id=two",
                            "text/html");
        });
    // The path ends in .jpg but the body is PNG, so the picture decodes only if its format is not
    // taken from the path.
    local.server().Get("/inst/1.jpg", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(engine::testing::encodePng(served), "image/png");
    });
    local.server().set_keep_alive_timeout(1);
    local.start();

    {
        // The inner scope destroys the world, and with it the client, while the server is still
        // running.
        engine::World world;
        // The client has to be in place before the first step, since the routine asks for its list
        // once the component starts.
        world.system<engine::Web>().setClient(std::make_unique<CurlWebClient>());
        auto* loader = world.createObject("ads")->addComponent<ListAndPictureLoader>();
        loader->listUrl = local.url("/inst/inst_links.html");
        loader->pictureUrl = local.url("/inst/1.jpg");

        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // The picture is the last answer to arrive, so waiting for it covers the list as well.
        // Stepping the world is what moves the routine on; the short sleep gives the network time
        // between steps.
        while (!loader->picture && std::chrono::steady_clock::now() < deadline) {
            world.step(1.0f / 60.0f);
            std::this_thread::sleep_for(2ms);
        }
        ASSERT_TRUE(loader->list);
        ASSERT_TRUE(loader->picture) << "no picture within the time budget";
        EXPECT_TRUE(loader->list->ok) << loader->list->error;
        EXPECT_EQ(loader->list->body,
                  "https://store.example.com/a?id=one,https://store.example.com/b?id=two");
        EXPECT_TRUE(loader->picture->ok) << loader->picture->error;
        EXPECT_EQ(loader->picture->picture.pixels, served.pixels);
        // The routine must resume on the thread that steps the world, not on one used for the
        // transfer.
        EXPECT_EQ(loader->resumedOn, std::this_thread::get_id());
    }
}

}  // namespace
}  // namespace platform
