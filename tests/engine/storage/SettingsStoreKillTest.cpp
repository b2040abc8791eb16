// A process killed outright during play loses at most the frame it was in: every frame that
// finished its commit is on disk, a frame's writes land together or not at all, and the file
// the next run finds is sound.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"
#include "tests/engine/storage/StorageTestSupport.h"

namespace engine {
namespace {

// Plays frames until killed: each frame sets its number and the coins that go with it, commits
// them together and then tells the parent which frame is on disk.
[[noreturn]] void playFrames(const std::filesystem::path& file, int tell) {
    Log::setEcho(false);
    auto store = SettingsStore::openFile(file);
    for (int frame = 1;; ++frame) {
        store->setInt("frame", frame);
        store->setInt("total_coins", frame * 10);
        store->setString("last_fighter", "fighter " + std::to_string(frame % 3));
        store->commit();
        if (write(tell, &frame, sizeof frame) != sizeof frame) _exit(1);
    }
}

TEST(SettingsStoreKill, AKilledProcessLosesAtMostTheFrameItWasIn) {
    test::TempDir dir;
    const auto file = dir.file("settings.db");
    for (const int killAfter : {1, 17, 60}) {
        SCOPED_TRACE(killAfter);
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeEnds[0]);
            playFrames(file, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        int saved = 0;
        int frame = 0;
        // The child runs on while the parent reads, so later frames may be on disk too.
        while (read(pipeEnds[0], &frame, sizeof frame) == sizeof frame) {
            saved = frame;
            if (frame >= killAfter) break;
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);

        Log::clear();
        auto store = SettingsStore::openFile(file);
        EXPECT_FALSE(Log::containsSubstring("broken"));
        const int onDisk = store->getInt("frame");
        EXPECT_GE(onDisk, saved) << "a frame that finished its commit was lost";
        EXPECT_EQ(store->getInt("total_coins"), onDisk * 10) << "half a frame reached the disk";
        EXPECT_EQ(store->getString("last_fighter"), "fighter " + std::to_string(onDisk % 3));
    }
}

}  // namespace
}  // namespace engine
