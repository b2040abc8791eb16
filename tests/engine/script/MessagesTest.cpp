/*
 * Checks the ways in which code reaches other code by name or by subscription. Messages are
 * delivered at once to an object, up its parents or down its children; delayed calls wait in the
 * world until enough game time has passed; events call the handlers added under a key. In the
 * message and delayed-call tests Recorder components write each call they get into a Journal, and
 * take() returns the lines gathered since the last take(). A take() right after the setup
 * therefore throws away lines that do not belong to the check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/script/DelayedCalls.h"
#include "tests/support/Recorder.h"

using engine::SceneObject;
using engine::World;
using Lines = std::vector<std::string>;

// Delivery goes message by message, and within one message in the order the components were added:
// "a" before "b" each time.
TEST(Messages, ReachEveryComponentWithThatOperationAndConvertTheArgument) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* o = world.createObject("o");
    o->addComponent<Recorder>(j, "a");
    o->addComponent<Recorder>(j, "b");
    j.take();
    EXPECT_TRUE(o->sendMessage(engine::Name("Ping")));
    EXPECT_TRUE(o->sendMessage(engine::Name("Take"), 3));
    EXPECT_TRUE(o->sendMessage(engine::Name("Take"), 2.9f));  // a float read as an int truncates
    EXPECT_TRUE(o->sendMessage(engine::Name("Say"), "hi"));
    EXPECT_TRUE(o->sendMessage(engine::Name("Scale"), 2));  // an int read as a float
    EXPECT_EQ(j.take(),
              (Lines{"a.Ping", "b.Ping", "a.Take(3)", "b.Take(3)", "a.Take(2)", "b.Take(2)",
                     "a.Say(hi)", "b.Say(hi)", "a.Scale(20)", "b.Scale(20)"}));
}

// The return value tells whether anyone received the message. RequireReceiver does not change it;
// it only adds the log line.
TEST(Messages, NoReceiverIsFineUnlessOneIsRequired) {
    World world;
    engine::Log::clear();
    SceneObject* o = world.createObject("o");
    EXPECT_FALSE(o->sendMessage(engine::Name("Death")));
    EXPECT_FALSE(engine::Log::containsSubstring("Death"));
    EXPECT_FALSE(o->sendMessage(engine::Name("Death"), {}, engine::SendOptions::RequireReceiver));
    EXPECT_TRUE(engine::Log::contains("SendMessage Death has no receiver!"));
}

// Going up starts with the sender itself and ends at the root. Going down visits a parent before
// its children and passes over the inactive "off", though it is a direct child of the root.
TEST(Messages, UpwardsAndBroadcastFollowTheHierarchy) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* root = world.createObject("root");
    SceneObject* mid = world.createObject("mid", root);
    SceneObject* leaf = world.createObject("leaf", mid);
    SceneObject* off = world.createObject("off", root);
    root->addComponent<Recorder>(j, "root");
    mid->addComponent<Recorder>(j, "mid");
    leaf->addComponent<Recorder>(j, "leaf");
    off->addComponent<Recorder>(j, "off");
    off->setActive(false);
    j.take();
    leaf->sendMessageUpwards(engine::Name("Ping"));
    EXPECT_EQ(j.take(), (Lines{"leaf.Ping", "mid.Ping", "root.Ping"}));
    root->broadcastMessage(engine::Name("Ping"));
    EXPECT_EQ(j.take(), (Lines{"root.Ping", "mid.Ping", "leaf.Ping"}));
    off->sendMessage(engine::Name("Ping"));  // inactive objects hear nothing
    EXPECT_TRUE(j.take().empty());
}

TEST(DelayedCalls, RunInGameTimeAndCancelAllAtOnce) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    auto* r = world.createObject("o")->addComponent<Recorder>(j, "r");
    world.step(0.0f);
    j.take();
    // Queued out of order on purpose: the call due at 0.4 is added before the one due at 0.2, and
    // only the second is due after 0.25 seconds.
    r->invoke(engine::Name("Ping"), 0.4f);
    r->invoke(engine::Name("Take"), 0.2f, 5);
    EXPECT_TRUE(r->isInvoking(engine::Name("Ping")));
    world.advance(0.25f);
    EXPECT_EQ(j.take(), (Lines{"r.Take(5)"}));
    // With a scale of 0 the next second adds no game time, which stays at 0.25. The 0.2 seconds
    // after the scale returns bring it to 0.45, past the 0.4 at which Ping is due.
    world.time().timeScale = 0.0f;
    world.advance(1.0f);
    EXPECT_TRUE(j.take().empty());
    world.time().timeScale = 1.0f;
    world.advance(0.2f);
    EXPECT_EQ(j.take(), (Lines{"r.Ping"}));

    r->invoke(engine::Name("Ping"), 0.1f);
    r->invoke(engine::Name("Say"), 0.1f, "late");
    // Without a name it drops every pending call of the component; the 0.5 seconds that follow
    // would have been enough for both.
    r->cancelInvoke();
    world.advance(0.5f);
    EXPECT_TRUE(j.take().empty());
    EXPECT_FALSE(r->isInvoking());
}

TEST(DelayedCalls, DieWithTheirComponentAndUnknownNamesAreLogged) {
    Journal j;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject* o = world.createObject("o");
    auto* r = o->addComponent<Recorder>(j, "r");
    world.step(0.0f);
    r->invoke(engine::Name("Ping"), 0.1f);
    world.destroy(o);
    world.advance(0.5f);
    // Looks at the queue itself and not at the journal: the call must be gone, not merely ignored
    // when due.
    EXPECT_EQ(world.delayedCalls().size(), 0u);

    engine::Log::clear();
    auto* r2 = world.createObject("o2")->addComponent<Recorder>(j, "r2");
    // No time passes before the log is read, so the unknown name is reported when the call is made
    // and not when it falls due.
    r2->invoke(engine::Name("NoSuchThing"), 0.1f);
    EXPECT_TRUE(engine::Log::containsSubstring("NoSuchThing"));
}

TEST(Events, AddRemoveAndRaiseWhileChanging) {
    engine::Event<int> healthChanged;
    std::vector<std::string> got;
    // Only the addresses of these integers matter, as distinct keys; their values are never read.
    int keyA = 0, keyB = 0, keyC = 0;
    healthChanged.add(&keyA, [&](int v) { got.push_back("a" + std::to_string(v)); });
    // "c" comes after "b" in the list, so at this moment it has not yet been called in the running
    // raise, and the removal must keep it from being called at all.
    healthChanged.add(&keyB, [&](int v) {
        got.push_back("b" + std::to_string(v));
        healthChanged.remove(&keyC);  // removed during the raise: not called
    });
    healthChanged.add(&keyC, [&](int v) { got.push_back("c" + std::to_string(v)); });
    healthChanged.raise(5);
    EXPECT_EQ(got, (std::vector<std::string>{"a5", "b5"}));
    healthChanged.remove(&keyC);  // absent: nothing happens
    healthChanged.remove(&keyA);
    got.clear();
    // "b" tries to remove "c" again here, which is harmless because an absent key is ignored.
    healthChanged.raise(1);
    EXPECT_EQ(got, (std::vector<std::string>{"b1"}));
}

// Each row: what handler "a" does while the event is raised, then who that raise called and
// who the next raise calls.
TEST(Events, ChangesDuringARaiseFollowTheSnapshot) {
    enum class Change { RemoveSelf, RemoveNext, ClearAll, AddAnother, RemoveNextAndRaiseAgain };
    struct Case {
        const char* what;
        Change change;
        std::vector<std::string> first, second;
    };
    // The action of "a" runs again in the second raise if "a" is still there. In the adding row,
    // "c" misses the raise that added it and is heard from the next one on. In the last row the
    // two entries are the outer call and the nested one, with "b" removed before either could
    // reach it.
    const std::vector<Case> cases = {
        {"removes itself", Change::RemoveSelf, {"a", "b"}, {"b"}},
        {"removes the next one", Change::RemoveNext, {"a"}, {"a"}},
        {"clears the event", Change::ClearAll, {"a"}, {}},
        {"adds another", Change::AddAnother, {"a", "b"}, {"a", "b", "c"}},
        {"removes the next and raises inside",
         Change::RemoveNextAndRaiseAgain,
         {"a", "a"},
         {"a", "a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Event<int> event;
        std::vector<std::string> got;
        int keyA = 0, keyB = 0, keyC = 0;
        // Owned by handler "a": read after "a" removed itself, it shows the handler still whole.
        auto label = std::make_shared<std::string>("a");
        // The label is captured by value, so the handler holds its own share of it, while the rest
        // is captured by reference and outlives the event's use. The argument serves as nesting
        // depth.
        event.add(&keyA, [&, label](int depth) {
            got.push_back(*label);
            // Ends the nested call, raised with depth 1, at once; without it the row that raises
            // inside would recurse without end.
            if (depth > 0) return;
            switch (c.change) {
                case Change::RemoveSelf:
                    event.remove(&keyA);
                    break;
                case Change::RemoveNext:
                    event.remove(&keyB);
                    break;
                case Change::ClearAll:
                    event.clear();
                    break;
                case Change::AddAnother:
                    // The second raise comes through here again, and the check keeps "c" from
                    // being added twice.
                    if (!event.has(&keyC)) event.add(&keyC, [&](int) { got.push_back("c"); });
                    break;
                case Change::RemoveNextAndRaiseAgain:
                    event.remove(&keyB);
                    event.raise(depth + 1);
                    break;
            }
            // Reads a capture after the handler may have been removed or the event cleared. Were
            // the handler destroyed while still running, this would touch freed memory.
            EXPECT_EQ(*label, "a");
        });
        event.add(&keyB, [&](int) { got.push_back("b"); });
        event.raise(0);
        EXPECT_EQ(got, c.first);
        got.clear();
        event.raise(0);
        EXPECT_EQ(got, c.second);
    }
}
