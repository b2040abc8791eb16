/*
 * Keeps settings as typed values in memory and passes changes on to SQLite in batches. A setter
 * that changes something marks the value pending and queues it once; commit writes the queued
 * values as they stand then, and getters read memory alone. With file backing, changes that fail
 * to save stay queued and are tried again after a growing delay, while the other backings just
 * empty the queue. openFile picks the backing and the first values from what opening the database
 * found.
 */
#include "engine/storage/SettingsStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/BrokenFileMover.h"
#include "engine/storage/SettingsDatabase.h"
#include "engine/storage/SqliteHandle.h"

namespace engine {
namespace {

std::string quoted(const std::filesystem::path& file) {
    return "\"" + file.string() + "\"";
}

// 0, 1, ... count - 1: every change pending, by its place in the queue.
std::vector<std::size_t> indexesBelow(std::size_t count) {
    std::vector<std::size_t> all(count);
    std::iota(all.begin(), all.end(), std::size_t{0});
    return all;
}

// Expects a value already known not to be finite: 3.0 would be named "infinity".
const char* nonFiniteName(float v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "infinity" : "-infinity";
}

}  // namespace

// Retry times come from a steady clock, so setting the system's time neither delays nor hastens
// them.
SettingsStore::SettingsStore(Backing backing, std::filesystem::path file,
                             std::unique_ptr<SettingsDatabase> database)
    : backing_(backing),
      file_(std::move(file)),
      database_(std::move(database)),
      clock_([] { return std::chrono::steady_clock::now(); }) {}

SettingsStore::~SettingsStore() {
    // The last chance: no waiting for the next retry time.
    nextTry_ = {};
    commit();
    // For the other backings commit has emptied the queue, so what is left here is what the file
    // did not take.
    if (!pending_.empty() && backing_ == Backing::File) {
        Log::error("Settings: " + std::to_string(pending_.size()) +
                   " changes could not be saved to " + quoted(file_) + " and are lost");
    }
}

std::unique_ptr<SettingsStore> SettingsStore::inMemory() {
    return std::unique_ptr<SettingsStore>(new SettingsStore(Backing::Memory, {}, nullptr));
}

// Moves the strings out of `rows`. With `queue` the rows become pending, which is how rescued ones
// reach a fresh file; without it they count as stored already and are not written back.
void SettingsStore::load(std::vector<SettingEntry>& rows, bool queue) {
    for (SettingEntry& row : rows) {
        const auto found = values_.find(row.key);
        Value& value = queue ? slotForWrite(found, row.key) : values_[std::move(row.key)];
        value.type = row.type;
        value.intValue = row.intValue;
        value.floatValue = row.floatValue;
        value.stringValue = std::move(row.stringValue);
    }
}

// Ends in one of three ways: a detached store when the folder or file is unusable or a broken file
// could not be fully moved; a file store without a database when the rows are known but writing
// must wait; or a file store with an open database.
std::unique_ptr<SettingsStore> SettingsStore::openFile(const std::filesystem::path& file) {
    const auto detached = [&file](std::vector<SettingEntry> rows = {}) {
        std::unique_ptr<SettingsStore> store(new SettingsStore(Backing::Detached, file, nullptr));
        store->load(rows, false);
        return store;
    };
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    if (ec) {
        Log::error("Settings: cannot create the folder " + quoted(file.parent_path()) + " (" +
                   ec.message() + "); settings will not be saved this run");
        return detached();
    }

    auto opened = SettingsDatabase::open(file);
    for (const std::string& dropped : opened.droppedRows) {
        Log::warning("Settings: " + quoted(file) + ": left out one stored setting, " + dropped +
                     "; the others are loaded");
    }
    using Status = SettingsDatabase::OpenStatus;
    if (opened.status == Status::Unreadable) {
        Log::error("Settings: cannot use " + quoted(file) + " right now (" + opened.reason +
                   "); it is left as it is, and this run's changes will not be saved to it");
        return detached();
    }

    bool carryOver = false;
    if (opened.status == Status::Broken) {
        const MovedAside aside = moveAsideBrokenFile(file);
        const std::string carried = std::to_string(opened.rows.size()) + " settings";
        // An error after a successful move means a companion is still at the old path. A fresh
        // database opened there could pick up that stale log, so none is started.
        if (!aside.moved || !aside.error.empty()) {
            Log::error("Settings: " + quoted(file) + " is broken (" + opened.reason + ") and " +
                       (aside.moved
                            ? "was moved aside as " + quoted(aside.to) + ", but " + aside.error
                            : "could not be moved aside (" + aside.error + ")") +
                       "; playing on with the " + carried +
                       " that could be read, which will not be saved this run");
            return detached(std::move(opened.rows));
        }
        Log::error("Settings: " + quoted(file) + " is broken (" + opened.reason +
                   "); moved it aside as " + quoted(aside.to) + " and started a fresh one");
        if (!opened.rows.empty()) {
            Log::info("Settings: carried the " + carried + " that could still be read from " +
                      quoted(aside.to) + " into the fresh store");
        }
        // The second open overwrites the whole result, so the rescued rows are taken out before it
        // and put back after.
        auto rescued = std::move(opened.rows);
        opened = SettingsDatabase::open(file);
        opened.rows = std::move(rescued);
        // The old file is already aside, so an unreadable path here only means that writing must
        // wait. As ReadOnly the store keeps its file backing, and the rescued rows stay queued for
        // a later try instead of being given up.
        if (opened.status == Status::Unreadable) opened.status = Status::ReadOnly;
        carryOver = true;
    }

    std::unique_ptr<SettingsStore> store(
        new SettingsStore(Backing::File, file, std::move(opened.database)));
    store->load(opened.rows, carryOver);
    if (opened.status == Status::ReadOnly) {
        // Set before the first save, so that a failure in the commit below does not log the same
        // trouble again and a later success is announced.
        store->troubled_ = true;
        Log::warning("Settings: " + quoted(file) + " cannot be written right now (" +
                     opened.reason +
                     "); its settings are loaded, and changes are kept and saved once it can be");
    } else if (!opened.reason.empty()) {
        Log::warning("Settings: " + quoted(file) + ": " + opened.reason);
    }
    // Saves rescued rows now instead of at the first frame end. After an ordinary load nothing is
    // queued and this returns at once.
    store->commit();
    return store;
}

// The override is used as the folder itself, without the subfolder the other choices add. With
// XDG_DATA_HOME set to the relative "data" and HOME to /home/player, the file lands below
// /home/player/.local/share.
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

// A key held under another type counts as absent: getInt on a float key gives the fallback,
// although hasKey is true for it.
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

// Gives the value to overwrite, creating it if needed, and queues it unless it already waits.
// Setting a key to 1 and then 2 in one frame thus queues one entry and writes 2. The queue holds
// map iterators, so an entry must stay in the map while it is pending. Callers set the type and
// all value fields.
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
    // Setting the same value each frame causes no write. The type counts as well, so an int 1
    // replaces a float 1. The comparison is with memory, not the file: going from 1 to 2 and back
    // before a commit still writes the 1.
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
    // readSettingRow refuses such values, so one stored here would not survive a reload. A NaN
    // also differs from itself and would be queued on every call.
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
    // These stores have nowhere to write; clearing the marks keeps the queue from growing.
    if (backing_ != Backing::File) {
        markSaved(indexesBelow(pending_.size()));
        return;
    }
    // Between tries new changes simply join the queue.
    if (troubled_ && clock_() < nextTry_) return;
    tryToSave();
}

// Writes the whole queue in one transaction, first reopening the database if none is held. After a
// failure holdBack sets the time of the next try; after a success the trouble state and the delay
// start afresh.
void SettingsStore::tryToSave() {
    if (!database_) {
        auto reopened = SettingsDatabase::reopenForWriting(file_);
        if (!reopened.database) {
            holdBack(reopened.reason);
            return;
        }
        database_ = std::move(reopened.database);
    }
    const std::size_t kept = pending_.size();
    const std::vector<std::size_t> all = indexesBelow(kept);
    std::string reason;
    int code = SQLITE_OK;
    if (!writePending(all, reason, code)) {
        // A lone change is not tried again, since the batch that just failed was that change.
        if ((code & 0xff) == SQLITE_FULL && kept > 1) {
            // One by one, smallest first, so that a change too big for the space left does not
            // hold back the small ones that still fit; a few a try, so the frame is not held.
            std::vector<std::size_t> bySize = all;
            const auto size = [this](std::size_t i) {
                return pending_[i]->first.size() + pending_[i]->second.stringValue.size();
            };
            // Sizes 900, 10 and 20 give the order 1, 2, 0; equal sizes keep their queue order.
            std::stable_sort(bySize.begin(), bySize.end(),
                             [&](std::size_t a, std::size_t b) { return size(a) < size(b); });
            bySize.resize(std::min(bySize.size(), kMostSingleWritesPerTry));
            std::vector<std::size_t> saved;
            // Kept apart from `reason` and `code`, because the batch's own failure decides below
            // whether to reconnect and what is logged.
            std::string oneReason;
            int oneCode = SQLITE_OK;
            // A failed change does not end the loop. The indexes hold throughout because
            // markSaved, which shrinks the queue, runs only afterwards.
            for (const std::size_t i : bySize) {
                if (writePending({i}, oneReason, oneCode)) saved.push_back(i);
            }
            markSaved(saved);
        }
        // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE, 778, gives 10,
        // which is SQLITE_IOERR.
        const int primary = code & 0xff;
        // A connection that found the file read-only or lost it stays that way: open a new one.
        if (primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) {
            database_.reset();
        }
        holdBack(reason);
        return;
    }
    markSaved(all);
    if (troubled_) {
        // The queue may have grown since the last failed try: 5 changes then and 7 now are
        // reported as 7.
        Log::info("Settings: saving to " + quoted(file_) + " works again; the " +
                  std::to_string(std::max(keptChanges_, kept)) +
                  " changes kept meanwhile are saved and nothing was lost");
    }
    troubled_ = false;
    keptChanges_ = 0;
    retryDelay_ = kFirstRetryDelay;
}

// Needs an open database and indexes within the queue. The rows only borrow the map's strings, so
// no value may change until write returns. The pending marks are left to the caller, and `reason`
// and `code` are set only on failure.
bool SettingsStore::writePending(const std::vector<std::size_t>& which, std::string& reason,
                                 int& code) {
    std::vector<SettingRow> rows;
    rows.reserve(which.size());
    for (const std::size_t i : which) {
        const auto& it = pending_[i];
        const Value& v = it->second;
        rows.push_back({it->first, v.type, v.intValue, v.floatValue, v.stringValue});
    }
    const auto failure = database_->write(rows);
    if (!failure) return true;
    reason = failure->reason;
    code = failure->code;
    return false;
}

void SettingsStore::holdBack(const std::string& reason) {
    // Once per spell of trouble: the frame loop comes back every frame.
    if (!troubled_) {
        Log::error("Settings: could not save " + std::to_string(pending_.size()) + " changes to " +
                   quoted(file_) + " (" + reason +
                   "); changes cannot be saved right now, they are kept and saved once it works "
                   "again");
    }
    troubled_ = true;
    keptChanges_ = std::max(keptChanges_, pending_.size());
    // The current delay is used before it is doubled: a first delay of 1 s with a limit of 5 s
    // would give waits of 1, 2, 4, 5 and 5 s.
    nextTry_ = clock_() + retryDelay_;
    retryDelay_ = std::min(retryDelay_ * 2, kLongestRetryDelay);
}

// Clears the marks first and then filters the queue in one pass, since erasing one by one would
// shift the indexes still to come: {0, 2} of a, b, c leaves b. A value is marked pending exactly
// while it is in the queue.
void SettingsStore::markSaved(const std::vector<std::size_t>& which) {
    if (which.empty()) return;
    for (const std::size_t i : which)
        pending_[i]->second.pending = false;
    std::erase_if(pending_, [](const Map::iterator& it) { return !it->second.pending; });
}

// Copies the values as memory holds them, saved or not, so later changes to the store do not
// affect the result.
std::vector<SettingEntry> SettingsStore::entries() const {
    std::vector<SettingEntry> result;
    result.reserve(values_.size());
    for (const auto& [key, v] : values_) {
        result.push_back({key, v.type, v.intValue, v.floatValue, v.stringValue});
    }
    return result;
}

}  // namespace engine
