#pragma once
// The game's persistent key-value store: ints, floats and strings, each key holding one value of
// one type. Reads come from memory; writes are queued and reach the database file together at
// commit(), which the frame loop calls once per frame, so a crash loses at most that frame.
#include <cstddef>
#include <filesystem>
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
    // Never null. A broken or unreadable file is reported, moved aside as
    // "<name>.corrupt-YYYYMMDD-HHMMSS" and a fresh store is started in its place; when even that
    // fails the store lives in memory only.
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
    // nothing changed. A failed commit is logged and its changes stay queued for the next one.
    void commit();
    std::size_t pendingWrites() const { return pending_.size(); }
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

    explicit SettingsStore(std::unique_ptr<SettingsDatabase> database);
    const Value* find(std::string_view key, SettingType type) const;
    // The key's slot (`found` being its lookup, possibly end()), queued for the next commit.
    Value& slotForWrite(Map::iterator found, std::string_view key);

    Map values_;
    // Nothing is ever erased from values_, so these stay valid until commit clears them.
    std::vector<Map::iterator> pending_;
    std::unique_ptr<SettingsDatabase> database_;
    bool lastCommitFailed_ = false;
};

}  // namespace engine
