/*
 * Hands out resources by name from two layers: what code registered, and what was read from files
 * under the data root. Text, JSON and picture loads share one path: drop file caches of a former
 * root, look among the registered entries, then in the file cache, and last on disk. Only
 * successful reads are cached, so a missing or broken file is tried again at the next call.
 * Templates and clips come from registration alone and are untouched by a change of root.
 */
#include "engine/resources/Resources.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/picture/PictureDecoder.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"

namespace engine {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Whatever follows the last dot counts: "level1.5" has the extension ".5", so loadText() tries
// that exact name and no ".txt".
bool hasExtension(std::string_view name) {
    return std::filesystem::path(name).has_extension();
}

}  // namespace

Resources::Resources(World& world) : world_(world), rootGeneration_(DataRoot::generation()) {}

void Resources::registerTemplate(std::string name, TemplateBuilder builder) {
    templates_[std::move(name)] = std::move(builder);
}

bool Resources::hasTemplate(std::string_view name) const {
    return templates_.find(name) != templates_.end();
}

std::vector<std::string> Resources::templateNames() const {
    std::vector<std::string> out;
    for (const auto& [name, builder] : templates_)
        out.push_back(name);
    return out;
}

SceneObject* Resources::spawn(std::string_view name, SceneObject* parent) {
    auto it = templates_.find(name);
    if (it == templates_.end()) {
        Log::error("no template named \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Copy: a builder may register templates and so move the map's entries.
    const TemplateBuilder builder = it->second;
    SceneObject* made = nullptr;
    try {
        made = builder(world_);
    } catch (const std::exception& e) {
        Log::error("template \"" + std::string(name) + "\" failed to build: " + e.what());
        return nullptr;
    }
    // A builder that returns null is treated like one that throws: logged, and null for the
    // caller.
    if (!made) {
        Log::error("template \"" + std::string(name) + "\" built nothing");
        return nullptr;
    }
    if (parent) made->transform().setParent(&parent->transform(), false);
    return made;
}

SceneObject* Resources::spawn(std::string_view name, const glm::vec3& position,
                              const glm::quat& rotation, SceneObject* parent) {
    SceneObject* made = spawn(name, nullptr);
    if (!made) return nullptr;
    // The parent is attached before the pose is set, so the given position and rotation have the
    // last word whatever attaching did to the transform.
    if (parent) made->transform().setParent(&parent->transform(), true);
    made->transform().setPosition(position);
    made->transform().setRotation(rotation);
    return made;
}

void Resources::registerText(std::string name, std::string text) {
    texts_[std::move(name)] = std::move(text);
}

// Gives back the name rather than the path, because callers need it for both DataRoot::file() and
// DataRoot::displayName(). Order matters: the first match wins.
std::optional<std::string> Resources::findFile(std::initializer_list<std::string> names) const {
    for (const std::string& n : names) {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // not there.
        std::error_code ec;
        if (std::filesystem::is_regular_file(DataRoot::file(n), ec)) return n;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::loadText(std::string_view name) {
    // Has to come before the cache lookups, or text from the former root would be returned.
    forgetFilesOfAnOldRoot();
    if (auto it = texts_.find(name); it != texts_.end()) return it->second;
    if (auto it = fileTexts_.find(name); it != fileTexts_.end()) return it->second;
    const std::string n(name);
    const std::optional<std::string> file =
        hasExtension(name) ? findFile({n}) : findFile({n, n + ".txt"});
    if (!file) return std::nullopt;
    try {
        std::string text = DataReader::readFile(DataRoot::file(*file), DataRoot::displayName(*file),
                                                kMaxTextFileBytes);
        if (std::string_view(text).starts_with(kUtf8Bom)) text.erase(0, kUtf8Bom.size());
        // Cached under the name asked for, not the file found, so "EnemyNames" and
        // "EnemyNames.txt" hold separate entries for the same file.
        fileTexts_[n] = text;
        return text;
    } catch (const DataError& e) {
        Log::error(e.what());
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> Resources::loadLines(std::string_view name) {
    std::optional<std::string> text = loadText(name);
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    // The <= lets the piece after the last line end through. "a\r\n\nb" has 5 characters: the
    // pieces are "a\r", "" and "b", then start becomes 6 and the loop ends with "a" and "b". Empty
    // text gives an empty list, not null.
    while (start <= text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Only lines made wholly of spaces and tabs are dropped; the others keep their
        // indentation.
        if (line.find_first_not_of(" \t") != std::string::npos) lines.push_back(std::move(line));
        start = end + 1;
    }
    return lines;
}

void Resources::registerJson(std::string name, nlohmann::json record) {
    records_[std::move(name)] = std::move(record);
}

std::optional<nlohmann::json> Resources::loadJson(std::string_view name) {
    forgetFilesOfAnOldRoot();
    if (auto it = records_.find(name); it != records_.end()) return it->second;
    if (auto it = fileRecords_.find(name); it != fileRecords_.end()) return it->second;
    const std::string n(name);
    // Tests for ".json" itself rather than for an extension, so "fighters.v2" still becomes
    // "fighters.v2.json".
    const std::optional<std::string> file =
        n.ends_with(".json") ? findFile({n}) : findFile({n + ".json"});
    if (!file) return std::nullopt;
    try {
        DataFile data = DataReader::open(*file);
        nlohmann::json record = data.root().json();
        fileRecords_[n] = record;
        return record;
    } catch (const DataError& e) {
        Log::error(e.what());
        return std::nullopt;
    }
}

void Resources::registerPicture(std::string name, RgbaPicture picture) {
    pictures_[std::move(name)] = std::make_shared<const RgbaPicture>(std::move(picture));
}

PicturePtr Resources::picture(std::string_view name) {
    forgetFilesOfAnOldRoot();
    if (auto it = pictures_.find(name); it != pictures_.end()) return it->second;
    if (auto it = filePictures_.find(name); it != filePictures_.end()) return it->second;
    const std::string n(name);
    // Without an extension the order is png, jpg, jpeg; the bare name itself is not tried.
    const std::optional<std::string> file =
        hasExtension(name) ? findFile({n}) : findFile({n + ".png", n + ".jpg", n + ".jpeg"});
    if (!file) return nullptr;
    const std::string display = DataRoot::displayName(*file);
    try {
        PictureDecode decoded = decodePicture(DataReader::readFile(DataRoot::file(*file), display));
        if (!decoded.picture) {
            Log::error(display + ": not a picture we can read: " + decoded.error);
            return nullptr;
        }
        auto shared = std::make_shared<const RgbaPicture>(std::move(*decoded.picture));
        filePictures_[n] = shared;
        return shared;
    } catch (const DataError& e) {
        Log::error(e.what());
        return nullptr;
    }
}

void Resources::registerClip(AudioClipPtr clip) {
    if (!clip) return;
    // Copied out first: in a single call the clip pointer might be moved from before its name was
    // read.
    std::string name = clip->name;
    registerClip(std::move(name), std::move(clip));
}

void Resources::registerClip(std::string name, AudioClipPtr clip) {
    // Registering null under a name removes the clip of that name.
    if (!clip) {
        clips_.erase(name);
        return;
    }
    clips_[std::move(name)] = std::move(clip);
}

AudioClipPtr Resources::clip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

// Static, so it cannot reach the caches of a Resources; each one notices the raised generation at
// its next text, JSON or picture load.
void Resources::setDataRoot(std::filesystem::path root) {
    DataRoot::set(std::move(root));
}

// Compares generations, not paths, so setting the same folder again also forces fresh reads.
// Registered entries stay.
void Resources::forgetFilesOfAnOldRoot() {
    if (rootGeneration_ == DataRoot::generation()) return;
    rootGeneration_ = DataRoot::generation();
    fileTexts_.clear();
    fileRecords_.clear();
    filePictures_.clear();
}

const std::filesystem::path& Resources::dataRoot() {
    return DataRoot::path();
}

}  // namespace engine
