// Any bytes as the settings file found at start-up: opened, loaded, written to and closed. The
// store must come up whatever the file holds, and a file it moves aside must keep its bytes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/Log.h"
#include "engine/storage/SettingsStore.h"

namespace {

std::filesystem::path folder() {
    static const std::filesystem::path dir = [] {
        const std::filesystem::path shm = "/dev/shm";
        const auto base =
            std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
        auto d = base / ("kestrava-fuzz-store-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path dir = folder();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        std::filesystem::remove_all(entry.path());
    const auto file = dir / "settings.db";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
    {
        auto store = engine::SettingsStore::openFile(file);
        for (const engine::SettingEntry& e : store->entries())
            (void)store->hasKey(e.key);
        store->setInt("total_coins", 10);
        store->setString("Music", "yes");
        store->commit();
        if (store->getInt("total_coins") != 10) std::abort();
    }
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".corrupt-") != std::string::npos && !name.ends_with("-wal") &&
            !name.ends_with("-shm") && !name.ends_with("-journal") &&
            readAll(entry.path()) != bytes) {
            std::abort();  // a broken file must be kept exactly as it was
        }
    }
    engine::Log::clear();
    return 0;
}
