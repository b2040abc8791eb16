#include "engine/storage/SettingsStore.h"

#include <cmath>
#include <cstdlib>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/BrokenFileMover.h"
#include "engine/storage/SettingsDatabase.h"

namespace engine {
namespace {

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

const char* nonFiniteName(float v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "infinity" : "-infinity";
}

std::unique_ptr<SettingsStore> memoryOnlyAfter(const std::string& problem) {
    Log::error("Settings: " + problem + "; settings will not be saved this run");
    return SettingsStore::inMemory();
}

}  // namespace

SettingsStore::SettingsStore(std::unique_ptr<SettingsDatabase> database)
    : database_(std::move(database)) {}

SettingsStore::~SettingsStore() {
    commit();
    if (!pending_.empty()) {
        Log::error("Settings: " + std::to_string(pending_.size()) +
                   " changes could not be saved to " + quoted(database_->file()) + " and are lost");
    }
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(nullptr));
}

std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        return memoryOnlyAfter("cannot create the folder " + quoted(file.parent_path()) + " (" +
                               ec.message() + ")");
    }

    auto opened = SettingsDatabase::open(file);
    if (opened.status == SettingsDatabase::OpenStatus::Unavailable) {
        return memoryOnlyAfter("cannot use " + quoted(file) + " right now (" + opened.reason + ")");
    }
    if (opened.status == SettingsDatabase::OpenStatus::Broken) {
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) {
            return memoryOnlyAfter("cannot create " + quoted(file) + " (" + opened.reason + ")");
        }
        const MovedAside aside = moveAsideBrokenFile(file);
        if (!aside.moved) {
            return memoryOnlyAfter(quoted(file) + " is broken (" + opened.reason +
                                   ") and could not be moved aside (" + aside.error + ")");
        }
        if (!aside.error.empty()) {
            return memoryOnlyAfter(quoted(file) + " is broken (" + opened.reason +
                                   "); moved it aside as " + quoted(aside.to) + ", but " +
                                   aside.error);
        }
        Log::error("Settings: " + quoted(file) + " is broken (" + opened.reason +
                   "); moved it aside as " + quoted(aside.to) + " and started a fresh one");
        opened = SettingsDatabase::open(file);
        if (opened.status != SettingsDatabase::OpenStatus::Ok) {
            return memoryOnlyAfter("cannot start a fresh " + quoted(file) + " (" + opened.reason +
                                   ")");
        }
    }

    if (opened.database->readOnly()) {
        Log::warning("Settings: " + quoted(file) + " is read-only; changes will not be saved");
    } else if (!opened.reason.empty()) {
        Log::warning("Settings: " + quoted(file) + ": " + opened.reason);
    }
    std::unique_ptr<SettingsStore> store(new SettingsStore(std::move(opened.database)));
    for (SettingEntry& row : opened.rows) {
        Value& value = store->values_[std::move(row.key)];
        value.type = row.type;
        value.intValue = row.intValue;
        value.floatValue = row.floatValue;
        value.stringValue = std::move(row.stringValue);
    }
    return store;
}

std::filesystem::path SettingsStore::defaultFile(
    const std::optional<std::filesystem::path>& dataDirOverride) {
    constexpr const char* kFileName = "settings.db";
    if (dataDirOverride) return *dataDirOverride / kFileName;
    // Relative XDG paths are to be ignored, as the base-directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg && std::filesystem::path(xdg).is_absolute()) {
        return std::filesystem::path(xdg) / "kestrava" / kFileName;
    }
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path(home) / ".local/share/kestrava" / kFileName;
    Log::warning("Settings: neither XDG_DATA_HOME nor HOME is set; keeping settings in ./kestrava");
    return std::filesystem::path("kestrava") / kFileName;
}

const SettingsStore::Value* SettingsStore::find(std::string_view key, SettingType type) const {
    const auto it = values_.find(key);
    if (it == values_.end() || it->second.type != type) return nullptr;
    return &it->second;
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const Value* value = find(key, SettingType::Int);
    return value ? value->intValue : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const Value* value = find(key, SettingType::Float);
    return value ? value->floatValue : fallback;
}

std::string SettingsStore::getString(std::string_view key, std::string_view fallback) const {
    const Value* value = find(key, SettingType::String);
    return value ? value->stringValue : std::string(fallback);
}

SettingsStore::Value& SettingsStore::slotForWrite(Map::iterator found, std::string_view key) {
    if (found == values_.end()) found = values_.emplace(std::string(key), Value{}).first;
    if (!found->second.pending) {
        found->second.pending = true;
        pending_.push_back(found);
    }
    return found->second;
}

void SettingsStore::setInt(std::string_view key, int v) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second.type == SettingType::Int &&
        found->second.intValue == v) {
        return;
    }
    Value& value = slotForWrite(found, key);
    value.type = SettingType::Int;
    value.intValue = v;
    value.floatValue = 0.0f;
    value.stringValue.clear();
}

void SettingsStore::setFloat(std::string_view key, float v) {
    if (!std::isfinite(v)) {
        Log::warning("Settings: refused to store " + std::string(nonFiniteName(v)) + " under \"" +
                     std::string(key) + "\"; it keeps its previous value");
        return;
    }
    // The database keeps no sign on a zero; memory agrees with it so a reopen reads the same.
    if (v == 0.0f) v = 0.0f;
    const auto found = values_.find(key);
    if (found != values_.end() && found->second.type == SettingType::Float &&
        found->second.floatValue == v) {
        return;
    }
    Value& value = slotForWrite(found, key);
    value.type = SettingType::Float;
    value.intValue = 0;
    value.floatValue = v;
    value.stringValue.clear();
}

void SettingsStore::setString(std::string_view key, std::string_view v) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second.type == SettingType::String &&
        found->second.stringValue == v) {
        return;
    }
    Value& value = slotForWrite(found, key);
    value.type = SettingType::String;
    value.intValue = 0;
    value.floatValue = 0.0f;
    value.stringValue.assign(v);
}

void SettingsStore::commit() {
    if (pending_.empty()) return;
    if (database_) {
        std::vector<SettingRow> rows;
        rows.reserve(pending_.size());
        for (const auto& it : pending_) {
            const Value& v = it->second;
            rows.push_back({it->first, v.type, v.intValue, v.floatValue, v.stringValue});
        }
        if (auto failure = database_->write(rows)) {
            // Once per run of failures: the frame loop retries every frame.
            if (!lastCommitFailed_) {
                Log::error("Settings: could not save " + std::to_string(rows.size()) +
                           " changes to " + quoted(database_->file()) + " (" + *failure +
                           "); keeping them for the next try");
            }
            lastCommitFailed_ = true;
            return;
        }
        if (lastCommitFailed_) {
            Log::info("Settings: saving to " + quoted(database_->file()) + " works again");
        }
        lastCommitFailed_ = false;
    }
    for (const auto& it : pending_)
        it->second.pending = false;
    pending_.clear();
}

std::vector<SettingEntry> SettingsStore::entries() const {
    std::vector<SettingEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, v] : values_) {
        result.push_back({key, v.type, v.intValue, v.floatValue, v.stringValue});
    }
    return result;
}

}  // namespace engine
