// Every text of the nine languages draws with the installed fonts: no letter falls back to
// an empty box, and the same word in each language draws a picture of its own.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/resources/DataReader.h"
#include "engine/resources/DataRoot.h"
#include "localization/ArabicText.h"
#include "localization/LanguageFile.h"
#include "localization/WordTableFile.h"
#include "localization/Word_is.h"
#include "platform/window/TextRenderer.h"
#include "tests/platform/window/TextRendererSuite.h"

namespace platform {
namespace {

// The word files in language-number order (1 English ... 9 Japanese).
const char* const kWordFiles[] = {"english", "chinese",    "turkish",    "russian", "arabic",
                                  "spanish", "vietnamese", "indonesian", "japanese"};

std::string read(const std::string& name) {
    return engine::DataReader::readFile(engine::DataRoot::file(name),
                                        engine::DataRoot::displayName(name));
}

std::string shown(const std::string& text, bool arabic) {
    return arabic ? arabicForDisplay(text) : text;
}

class LanguageGlyphs : public TextRendererSuite {
  protected:
    // Draws as a label would; returns the letters that fell back to nothing.
    static int missing(const std::string& s, TextImage& image) {
        TextRequest r;
        r.text = s;
        r.pixelSize = 22;
        r.wrapWidth = 400.0f;
        EXPECT_TRUE(text->render(r, image));
        return image.missingGlyphs;
    }
};

TEST_F(LanguageGlyphs, ALetterNoFontHasIsCounted) {
    TextImage image;
    EXPECT_EQ(missing("Play \xF4\x8F\xBF\xBD", image), 1);  // U+10FFFD, a private code point
    EXPECT_EQ(missing("Play", image), 0);
}

TEST_F(LanguageGlyphs, EveryWordOfEveryTableDraws) {
    TextImage image;
    std::set<std::vector<std::uint8_t>> victories;
    for (std::size_t n = 0; n < std::size(kWordFiles); ++n) {
        const std::string name = std::string("lang/words/") + kWordFiles[n] + ".xml";
        SCOPED_TRACE(name);
        const bool arabic = n + 1 == 5;
        const std::vector<std::string> rows =
            WordTableFile::parse(read(name), engine::DataRoot::displayName(name));
        for (const std::string& row : rows)
            EXPECT_EQ(missing(shown(row, arabic), image), 0) << row;
        missing(shown(rows[static_cast<int>(Word_is::Victory)], arabic), image);
        EXPECT_GT(image.width, 20);
        EXPECT_TRUE(victories.insert(image.rgba).second) << "drawn like another language";
    }
}

TEST_F(LanguageGlyphs, EveryTextOfEveryLanguageFileDraws) {
    TextImage image;
    int files = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(engine::DataRoot::path() / "lang")) {
        if (entry.path().extension() != ".xml") continue;
        const std::string name = "lang/" + entry.path().filename().string();
        SCOPED_TRACE(name);
        const LanguageFile file =
            LanguageFile::parse(read(name), engine::DataRoot::displayName(name));
        for (const auto& [key, translation] : file.texts)
            EXPECT_EQ(missing(shown(translation, file.id == 5), image), 0) << key;
        ++files;
    }
    EXPECT_EQ(files, 10);
}

}  // namespace
}  // namespace platform
