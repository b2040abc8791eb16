// Text, settings records and pictures loaded by name from the data root or registered.
#include <stb/stb_image_write.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "tests/engine/resources/ResourcesTestSupport.h"

namespace engine {
namespace {

// The world and its Resources are built with the fixture object, before SetUp has set the
// temporary data root. The tests therefore depend on a root set later still being honoured when
// something is loaded.
class ResourcesFiles : public test::TempDataRoot {
  protected:
    World world;
    Resources& resources = world.system<Resources>();
};

// Encodes 8-bit RGBA pixels as a PNG in memory. The vector must hold width * height * 4 bytes, row
// after row with no padding, because the stride passed on is width * 4.
std::string pngBytes(int width, int height, const std::vector<std::uint8_t>& rgba) {
    std::string out;
    // The stb writer takes a plain function pointer, so the lambda can capture nothing and gets
    // the string through the context pointer. It appends, so the result is right however many
    // pieces arrive.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

TEST_F(ResourcesFiles, ASettingsRecordLoadsByNameAndAMissingOneIsNotThere) {
    write("GameSettings.json", R"({"MusicVolume": 0.4, "SFXVolume": 0.9})");
    Log::clear();
    std::optional<nlohmann::json> settings = resources.loadJson("GameSettings");
    ASSERT_TRUE(settings.has_value());
    EXPECT_FLOAT_EQ((*settings)["MusicVolume"].get<float>(), 0.4f);
    EXPECT_FLOAT_EQ((*settings)["SFXVolume"].get<float>(), 0.9f);
    // A name that already carries its extension finds the same record.
    EXPECT_TRUE(resources.loadJson("GameSettings.json").has_value());

    EXPECT_FALSE(resources.loadJson("AdSettingsData").has_value());
    EXPECT_TRUE(Log::lines().empty()) << "a missing record is no fault";

    // The lookup above missed under this same name, so a miss must not hide a record registered
    // afterwards.
    resources.registerJson("AdSettingsData", {{"interval", 3}});
    EXPECT_EQ((*resources.loadJson("AdSettingsData"))["interval"], 3);
}

TEST_F(ResourcesFiles, ABrokenRecordIsLoggedWithFileAndPlace) {
    // The value after "SFXVolume" is absent, so the parser only stumbles on the closing brace, the
    // first character of the fourth line. That is the place the log must give.
    write("GameSettings.json", "{\n  \"MusicVolume\": 0.4,\n  \"SFXVolume\": \n}\n");
    Log::clear();
    EXPECT_FALSE(resources.loadJson("GameSettings").has_value());
    // The logged path starts with data/ although the file really lies in a temporary folder.
    EXPECT_TRUE(Log::containsSubstring("data/GameSettings.json: line 4, column 1: "));
}

TEST_F(ResourcesFiles, ReadsAreCachedUntilTheDataRootChanges) {
    write("GameSettings.json", R"({"MusicVolume": 0.4})");
    ASSERT_TRUE(resources.loadJson("GameSettings").has_value());
    // The new bytes are on disk, but the next load still answers 0.4 from the first read.
    write("GameSettings.json", R"({"MusicVolume": 0.8})");
    EXPECT_EQ((*resources.loadJson("GameSettings"))["MusicVolume"], 0.4);
    // Setting the same path again is enough to drop the cache; the root need not differ.
    Resources::setDataRoot(root);
    EXPECT_EQ((*resources.loadJson("GameSettings"))["MusicVolume"], 0.8);
    EXPECT_EQ(Resources::dataRoot(), root);
}

TEST_F(ResourcesFiles, TextLoadsByFileNameAndSplitsIntoLines) {
    // One text covers the awkward cases: a byte-order mark, CRLF ends, an empty line, a line of
    // spaces and a last line without a newline. Only the three names may come out of loadLines.
    write("EnemyNames.txt", "\xEF\xBB\xBFRocco\r\nVince\r\n\r\n  \nDuke");
    std::optional<std::string> text = resources.loadText("EnemyNames.txt");
    ASSERT_TRUE(text.has_value());
    EXPECT_EQ(text->substr(0, 5), "Rocco") << "the byte-order mark is dropped";
    EXPECT_EQ(resources.loadText("EnemyNames"), text);
    EXPECT_EQ(*resources.loadLines("EnemyNames.txt"),
              (std::vector<std::string>{"Rocco", "Vince", "Duke"}));

    EXPECT_FALSE(resources.loadText("Nothing.txt").has_value());
    resources.registerText("Tips", "Block!\nDodge!");
    EXPECT_EQ(*resources.loadLines("Tips"), (std::vector<std::string>{"Block!", "Dodge!"}));
}

TEST_F(ResourcesFiles, AnOversizeTextIsRefusedWithALineNamingIt) {
    // One byte over the limit is refused, while the write further down of exactly the limit loads,
    // so the bound is inclusive.
    write("EnemyNames.txt", std::string(Resources::kMaxTextFileBytes + 1, 'x'));
    Log::clear();
    EXPECT_FALSE(resources.loadText("EnemyNames.txt").has_value());
    EXPECT_FALSE(resources.loadLines("EnemyNames").has_value());
    EXPECT_TRUE(
        Log::contains("data/EnemyNames.txt: is larger than the 262144 bytes a file of the "
                      "game may hold"));
    write("EnemyNames.txt", std::string(Resources::kMaxTextFileBytes, 'x'));
    resources.setDataRoot(root);  // forget what was read
    EXPECT_TRUE(resources.loadText("EnemyNames.txt").has_value());
}

TEST_F(ResourcesFiles, PicturesDecodeFromFilesOrAreRegistered) {
    // Opaque red, half-transparent green, opaque blue and fully transparent white. The last one
    // must keep its 255s, which shows that colour is neither multiplied by alpha nor dropped where
    // alpha is 0.
    const std::vector<std::uint8_t> pixels = {255, 0, 0,   255, 0,   255, 0,   128,
                                              0,   0, 255, 255, 255, 255, 255, 0};
    write("hit-white-1.png", pngBytes(2, 2, pixels));
    PicturePtr p = resources.picture("hit-white-1");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->width, 2);
    EXPECT_EQ(p->height, 2);
    EXPECT_EQ(p->pixels, pixels);
    EXPECT_TRUE(p->valid());
    // The pointers are compared, not the pixels, so a second decode would fail here.
    EXPECT_EQ(resources.picture("hit-white-1"), p) << "decoded once";

    RgbaPicture red(1, 1, {255, 0, 0, 255});
    resources.registerPicture("red", red);
    EXPECT_EQ(resources.picture("red")->pixels, red.pixels);
    EXPECT_EQ(resources.picture("blue"), nullptr);
}

TEST_F(ResourcesFiles, ABrokenPictureIsLoggedAndGivesNull) {
    // The eight signature bytes are right and the rest is junk, so the file is found and the
    // failure comes from decoding it.
    write("banner.png", "\x89PNG\r\n\x1a\nthis is not the rest of a png");
    Log::clear();
    EXPECT_EQ(resources.picture("banner"), nullptr);
    EXPECT_TRUE(Log::containsSubstring("data/banner.png: not a picture we can read: "));
}

TEST_F(ResourcesFiles, TheDataRootComesFromTheEnvironmentFirst) {
    // Drops the root that SetUp set, which would otherwise stand in the way of the environment
    // variable.
    DataRoot::reset();
    ::setenv("KESTRAVA_DATA_DIR", root.c_str(), 1);
    EXPECT_EQ(DataRoot::path(), root);
    ::unsetenv("KESTRAVA_DATA_DIR");
    // Resets once more so that a root already taken from the variable cannot answer the next call.
    DataRoot::reset();
    EXPECT_NE(DataRoot::path(), root);
    EXPECT_EQ(DataRoot::path().filename(), "data");
    EXPECT_EQ(DataRoot::displayName("lang/english.xml"), "data/lang/english.xml");
}

}  // namespace
}  // namespace engine
