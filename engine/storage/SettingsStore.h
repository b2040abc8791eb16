#pragma once
// The game's persistent key-value store: ints, floats and strings, each key holding one value of
// one type. Reads come from memory; writes are queued and reach the database file together at
// commit(), which the frame loop calls once per frame, so a crash loses at most that frame.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class SettingsDatabase;

enum class SettingType { Int, Float, String };

struct SettingEntry {
    std::string key;
    SettingType type;
    int intValue;
    float floatValue;
    std::string stringValue;
};

class SettingsStore {
  public:
    // Never null. The machine's trouble is never taken for a broken file:
    // - a file that cannot be written right now (read-only, disk full, locked) is loaded anyway;
    //   changes are kept and saved once it can be written again;
    // - a file that cannot be read right now is left as it is and the run goes on in memory;
    // - only a broken file (failed integrity check, not a settings database) is moved aside as
    //   "<name>.corrupt-YYYYMMDD-HHMMSS", and every row that can still be read out of it is
    //   carried into the fresh store started in its place.
    // A stored row that cannot be trusted (unknown type, value out of range) is left out alone,
    // with a line naming its key.
    static std::unique_ptr<SettingsStore> openFile(const std::filesystem::path& file);
    static std::unique_ptr<SettingsStore> inMemory();
    // <dataDir>/settings.db, dataDir being the override, else $XDG_DATA_HOME/kestrava, else
    // ~/.local/share/kestrava. Folders are created by openFile.
    static std::filesystem::path defaultFile(
        const std::optional<std::filesystem::path>& dataDirOverride);

    bool hasKey(std::string_view key) const;
    int getInt(std::string_view key, int fallback = 0) const;
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    std::string getString(std::string_view key, std::string_view fallback = "") const;

    void setInt(std::string_view key, int v);
    // NaN and infinities are refused with a warning; the key keeps its previous value.
    void setFloat(std::string_view key, float v);
    void setString(std::string_view key, std::string_view v);

    // Writes every change since the last commit in one transaction; nothing happens when
    // nothing changed. Never waits for the file: when it cannot be written, the changes stay
    // queued, the trouble is logged once, and later commits try again, less often the longer
    // it lasts (kFirstRetryDelay doubling up to kLongestRetryDelay). On a full disk the changes
    // are tried one by one, so that those that fit are saved.
    void commit();
    std::size_t pendingWrites() const { return pending_.size(); }
    // True while changes cannot reach the file (they are kept).
    bool savingHeldBack() const { return troubled_; }

    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    // The clock retries are timed by (the steady clock unless replaced, as tests do).
    void setClock(Clock clock) { clock_ = std::move(clock); }
    static constexpr std::chrono::milliseconds kFirstRetryDelay{250};
    static constexpr std::chrono::milliseconds kLongestRetryDelay{8000};
    // On a full disk, the most changes tried one by one in one try.
    static constexpr std::size_t kMostSingleWritesPerTry = 16;
    // Sorted by key.
    std::vector<SettingEntry> entries() const;

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

  private:
    struct Value {
        SettingType type = SettingType::Int;
        int intValue = 0;
        float floatValue = 0.0f;
        std::string stringValue;
        bool pending = false;
    };
    using Map = std::map<std::string, Value, std::less<>>;

    // Memory: never saved. Detached: a file that could not be read, left alone for this run.
    enum class Backing { Memory, Detached, File };

    SettingsStore(Backing backing, std::filesystem::path file,
                  std::unique_ptr<SettingsDatabase> database);
    const Value* find(std::string_view key, SettingType type) const;
    // The key's slot (`found` being its lookup, possibly end()), queued for the next commit.
    Value& slotForWrite(Map::iterator found, std::string_view key);
    void load(std::vector<SettingEntry>& rows, bool queue);
    void tryToSave();
    // Writes the pending changes whose index is in `which` as one transaction; true when saved.
    bool writePending(const std::vector<std::size_t>& which, std::string& reason, int& code);
    void holdBack(const std::string& reason);
    void markSaved(const std::vector<std::size_t>& which);

    Map values_;
    // Nothing is ever erased from values_, so these stay valid until commit clears them.
    std::vector<Map::iterator> pending_;
    Backing backing_;
    std::filesystem::path file_;
    std::unique_ptr<SettingsDatabase> database_;  // null while the file cannot be written
    bool troubled_ = false;
    std::size_t keptChanges_ = 0;  // the most changes held back during this spell of trouble
    Clock clock_;
    std::chrono::steady_clock::time_point nextTry_{};
    std::chrono::milliseconds retryDelay_ = kFirstRetryDelay;
};

}  // namespace engine
