#pragma once
// Resources by name: templates (prefabs) that build a fresh copy of an object tree each time
// they are spawned, and text, settings records (JSON), pictures and sound clips that are
// either registered in code or read from the data root on first use.
//
// Reads are cached: a file is read once per Resources. A missing resource is no fault
// (callers ask "is there one?"); a resource that exists but is broken is logged.
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioClip.h"
#include "engine/picture/RgbaPicture.h"

namespace engine {

class SceneObject;
class World;

class Resources {
  public:
    using TemplateBuilder = std::function<SceneObject*(World&)>;

    explicit Resources(World& world);

    // Templates. The builder makes the object tree and returns its root.
    void registerTemplate(std::string name, TemplateBuilder builder);
    bool hasTemplate(std::string_view name) const;
    std::vector<std::string> templateNames() const;
    // A fresh copy at a world position and rotation, under `parent` when given. An unknown
    // name is logged as an error and gives null.
    SceneObject* spawn(std::string_view name, const glm::vec3& position, const glm::quat& rotation,
                       SceneObject* parent = nullptr);
    // A fresh copy where its builder put it, relative to `parent` when given.
    SceneObject* spawn(std::string_view name, SceneObject* parent = nullptr);

    // Text: registered, else the file of that name under the data root ("EnemyNames.txt";
    // a name without an extension also tries ".txt"). A leading UTF-8 byte-order mark is dropped.
    // A file over kMaxTextFileBytes is refused with an error in the log (a list of names is a
    // few hundred bytes; every reader splits the whole text).
    void registerText(std::string name, std::string text);
    std::optional<std::string> loadText(std::string_view name);
    // The text's lines without line ends, blank lines left out.
    std::optional<std::vector<std::string>> loadLines(std::string_view name);
    static constexpr std::size_t kMaxTextFileBytes = 256 * 1024;

    // Settings records: registered, else "<name>.json" under the data root.
    void registerJson(std::string name, nlohmann::json record);
    std::optional<nlohmann::json> loadJson(std::string_view name);

    // Pictures: registered, else "<name>", "<name>.png" or "<name>.jpg" under the data root.
    void registerPicture(std::string name, RgbaPicture picture);
    PicturePtr picture(std::string_view name);

    // Sound clips (made in code at start-up).
    void registerClip(AudioClipPtr clip);  // under its own name
    void registerClip(std::string name, AudioClipPtr clip);
    AudioClipPtr clip(std::string_view name) const;
    bool hasClip(std::string_view name) const { return clip(name) != nullptr; }

    // The data root is the process's (see DataRoot); once it changes, what was read from the
    // old one is forgotten.
    static void setDataRoot(std::filesystem::path root);
    static const std::filesystem::path& dataRoot();

  private:
    // The first of `names` that exists as a regular file under the data root.
    std::optional<std::string> findFile(std::initializer_list<std::string> names) const;
    void forgetFilesOfAnOldRoot();

    World& world_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, nlohmann::json, std::less<>> records_;
    std::map<std::string, PicturePtr, std::less<>> pictures_;
    std::map<std::string, AudioClipPtr, std::less<>> clips_;
    // Read from files (dropped when the data root changes); registered ones above win.
    std::map<std::string, std::string, std::less<>> fileTexts_;
    std::map<std::string, nlohmann::json, std::less<>> fileRecords_;
    std::map<std::string, PicturePtr, std::less<>> filePictures_;
    std::uint64_t rootGeneration_;
};

}  // namespace engine
