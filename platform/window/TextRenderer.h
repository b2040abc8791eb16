#pragma once
// Draws text into pictures with SDL_ttf. SDL_ttf has no font fallback, so the text is split
// into runs by the first font that has each letter: DejaVu Sans for Latin, Cyrillic,
// Vietnamese and Arabic presentation forms, Noto Sans CJK (Japanese or Simplified Chinese
// shapes, picked by whether the text has kana) for Chinese and Japanese. Right-to-left text
// in logical order is joined and reordered by FriBidi first; already shaped Arabic is drawn
// as it comes, left to right.
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/window/FontLibrary.h"

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextRequest {
    std::string_view text;
    std::string_view family;  // a font family to try first; "" for the usual ones
    int pixelSize = 16;
    bool bold = false;
    bool italic = false;
    float wrapWidth = 0.0f;  // > 0 breaks lines to fit
    float maxHeight = 0.0f;  // > 0 drops the lines below (the first line always stays)
    float lineSpacing = 1.0f;
    TextAlign align = TextAlign::Left;
};

// White letters on a transparent ground; rows from the top.
struct TextImage {
    int width = 0;
    int height = 0;
    int lines = 0;
    // Letters no installed font has: each draws as an empty box (and is logged once).
    int missingGlyphs = 0;
    std::vector<std::uint8_t> rgba;
};

class TextRenderer {
  public:
    TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;
    ~TextRenderer();

    // Starts SDL_ttf and finds the fonts; false (and a log line) when there is no font at all.
    bool initialise();
    bool available() const { return !faces_.empty(); }
    // The families found, in the order they are tried.
    std::vector<std::string> families() const;

    // Lays the text out; `out` keeps its buffer between calls.
    bool render(const TextRequest& request, TextImage& out);
    // Width and height the text would take, without drawing it.
    bool measure(const TextRequest& request, int& width, int& height);

  private:
    struct Face {
        FontFile file;
        bool cjk = false;
        bool japanese = false;
        bool askedFor = false;  // only drawn with when a request names it
    };
    struct Run {
        int face;
        std::string utf8;
        int width;
    };
    struct Line {
        std::vector<Run> runs;
        int width = 0;
    };

    TTF_Font* font(int face, int pixelSize, bool bold, bool italic);
    int faceFor(char32_t c, int previous, bool preferJapanese, int named);
    // The face of a named family, opened on first use; -1 when it is not installed.
    int namedFace(std::string_view family);
    void appendRuns(std::u32string_view text, bool preferJapanese, int named, const TextRequest& r,
                    Line& line);
    int widthOf(std::u32string_view text, bool preferJapanese, int named, const TextRequest& r);
    bool layout(const TextRequest& request, std::vector<Line>& lines, int& lineHeight, int& ascent);
    // Letters of a laid-out line that no font has.
    int countMissing(std::u32string_view line);

    bool ttfStarted_ = false;
    std::vector<Face> faces_;
    std::map<std::string, int, std::less<>> named_;    // family -> face, -1 when missing
    std::map<std::tuple<int, int>, TTF_Font*> fonts_;  // (face, pixel size)
    std::vector<std::tuple<int, int>> fontUse_;        // oldest first, for closing
    std::vector<Line> lines_;
    int missing_ = 0;  // in the last layout
    std::set<char32_t> reportedMissing_;
};

}  // namespace platform
