/*
 * Turns a text request into a white picture whose alpha holds the shapes of the letters, using
 * whichever of the loaded fonts has them. initialise has to succeed first, as layout fails while
 * faces_ is empty. Both measure and render go through layout, which breaks the text into lines,
 * splits the lines into runs of one face and leaves them in lines_. Faces are known by their index
 * in faces_, where a family named by a request is appended if it is not there yet. Opened fonts
 * are shared between calls through fonts_.
 */
#include "platform/window/TextRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/text/DisplayOrder.h"
#include "engine/text/Utf8.h"
#include "platform/window/TextShaper.h"

namespace platform {
namespace {

constexpr int kCoverageSize = 16;  // glyph coverage does not depend on the size
// Counts pairs of face and pixel size, since each pair is a font of its own; the coverage checks
// take up entries too.
constexpr std::size_t kMaxOpenFonts = 48;

struct Candidate {
    const char* family;
    bool cjk;
    bool japanese;
};
// Tried in this order; the first that has a letter draws it.
constexpr Candidate kCandidates[] = {
    {"DejaVu Sans", false, false},      {"Noto Sans CJK JP", true, true},
    {"Noto Sans CJK SC", true, false},  {"Noto Sans", false, false},
    {"Noto Sans Arabic", false, false}, {"Noto Naskh Arabic", false, false},
};

// Where a line may break: after spaces, and on both sides of CJK letters.
std::vector<std::u32string_view> segmentsOf(std::u32string_view text) {
    std::vector<std::u32string_view> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool last = i + 1 == text.size();
        // `last` is tested first, which keeps text[i + 1] within the view in the tests after it.
        // Spaces stay with the word before them: "ab  cd" gives "ab  " and "cd".
        bool breakAfter = last || (isSpace(text[i]) && !isSpace(text[i + 1])) ||
                          (isWideScript(text[i]) && !isCombining(text[i + 1])) ||
                          (isWideScript(text[i + 1]) && !isSpace(text[i]));
        if (breakAfter) {
            out.push_back(text.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    return out;
}

std::u32string_view trimTrailingSpaces(std::u32string_view s) {
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

}  // namespace

TextRenderer::TextRenderer() = default;

TextRenderer::~TextRenderer() {
    // The fonts have to be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

bool TextRenderer::initialise() {
    // SDL_ttf counts its initialisations, so one successful TTF_Init is matched by the single
    // TTF_Quit in the destructor.
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            engine::Log::error(std::string("Text cannot start: ") + TTF_GetError());
            return false;
        }
        ttfStarted_ = true;
    }
    faces_.clear();
    for (const Candidate& c : kCandidates) {
        if (auto file = FontLibrary::find(c.family)) faces_.push_back({*file, c.cjk, c.japanese});
    }
    if (faces_.empty()) {
        if (auto file = FontLibrary::find("sans-serif", false)) {
            engine::Log::warning("Fonts: none of the usual families; drawing text with " +
                                 file->path);
            faces_.push_back({*file, false, false});
        }
    }
    // Drop faces SDL_ttf cannot open, so coverage checks never meet a null font.
    std::vector<Face> usable;
    for (const Face& f : faces_) {
        if (TTF_Font* probe = TTF_OpenFontIndex(f.file.path.c_str(), kCoverageSize, f.file.index)) {
            TTF_CloseFont(probe);
            usable.push_back(f);
        } else {
            engine::Log::warning("Fonts: cannot open " + f.file.path + ": " + TTF_GetError());
        }
    }
    faces_ = std::move(usable);
    if (faces_.empty()) {
        engine::Log::error("Fonts: no font found; text will not be drawn");
        return false;
    }
    return true;
}

std::vector<std::string> TextRenderer::families() const {
    std::vector<std::string> out;
    for (const Face& f : faces_)
        out.push_back(f.file.family);
    return out;
}

// Returns the cached font for this face and size, opening it if needed, or null if it cannot be
// opened. The pointer holds only until a later call evicts that font, so callers ask again for
// each use instead of keeping it.
TTF_Font* TextRenderer::font(int face, int pixelSize, bool bold, bool italic) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::tuple{face, pixelSize};
    auto it = fonts_.find(key);
    if (it == fonts_.end()) {
        // The font opened longest ago makes room. A cache hit does not move its key in fontUse_,
        // so the order is that of opening, not of last use.
        if (fonts_.size() >= kMaxOpenFonts && !fontUse_.empty()) {
            auto oldest = fontUse_.front();
            fontUse_.erase(fontUse_.begin());
            TTF_CloseFont(fonts_[oldest]);
            fonts_.erase(oldest);
        }
        const FontFile& file = faces_[static_cast<std::size_t>(face)].file;
        TTF_Font* f = TTF_OpenFontIndex(file.path.c_str(), pixelSize, file.index);
        if (!f) return nullptr;
        it = fonts_.emplace(key, f).first;
        fontUse_.push_back(key);
    }
    // Style is not part of the key: one font serves plain, bold and italic, so it is set on each
    // call. SDL_ttf drops its cached glyphs whenever a style is set, hence the comparison first.
    int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    if (TTF_GetFontStyle(it->second) != style) TTF_SetFontStyle(it->second, style);
    return it->second;
}

// Gives the index of the family in faces_, or -1 for an empty or unusable name. Failures are
// remembered in named_ as well, so a missing family is searched for and logged once, not on each
// layout.
int TextRenderer::namedFace(std::string_view family) {
    if (family.empty()) return -1;
    auto it = named_.find(family);
    if (it != named_.end()) return it->second;
    int face = -1;
    for (std::size_t i = 0; i < faces_.size(); ++i) {
        if (faces_[i].file.family == family) face = static_cast<int>(i);
    }
    if (face < 0) {
        if (auto file = FontLibrary::find(family)) {
            if (TTF_Font* probe =
                    TTF_OpenFontIndex(file->path.c_str(), kCoverageSize, file->index)) {
                TTF_CloseFont(probe);
                // The last flag is askedFor: it keeps this face out of the general search in
                // faceFor, so a font one label asked for does not start drawing letters in the
                // others. Appending leaves the existing indices valid.
                faces_.push_back({*file, false, false, true});
                face = static_cast<int>(faces_.size() - 1);
            }
        }
        if (face < 0) {
            engine::Log::warning("Fonts: " + std::string(family) +
                                 " is not installed; its labels use the usual fonts");
        }
    }
    named_.emplace(std::string(family), face);
    return face;
}

// Picks the face for one letter: the named face first, then for wide scripts a CJK face of the
// preferred kind, then the first face in list order that has it. Spaces and combining marks stay
// with the previous face, so a mark is drawn together with its letter and a space does not split a
// run.
int TextRenderer::faceFor(char32_t c, int previous, bool preferJapanese, int named) {
    if (previous >= 0 && (isSpace(c) || isCombining(c))) return previous;
    auto has = [&](int face) {
        TTF_Font* f = font(face, kCoverageSize, false, false);
        return f && TTF_GlyphIsProvided32(f, c);
    };
    if (named >= 0 && has(named)) return named;
    const int count = static_cast<int>(faces_.size());
    if (isWideScript(c)) {
        for (int i = 0; i < count; ++i) {
            const Face& f = faces_[static_cast<std::size_t>(i)];
            if (f.cjk && f.japanese == preferJapanese && has(i)) return i;
        }
    }
    for (int i = 0; i < count; ++i) {
        if (!faces_[static_cast<std::size_t>(i)].askedFor && has(i)) return i;
    }
    return previous >= 0 ? previous : 0;  // nobody has it: the first font draws its box
}

// Cuts the text where the face changes and adds each piece, with its measured width, to the line.
// If "Hi" and "日本" need different faces, "Hi 日本" becomes "Hi " and "日本", the space staying with
// the first.
void TextRenderer::appendRuns(std::u32string_view text, bool preferJapanese, int named,
                              const TextRequest& r, Line& line) {
    std::size_t start = 0;
    int current = -1;
    auto flush = [&](std::size_t end) {
        // The first letter gets here with no face chosen yet, and empty text with nothing to add;
        // neither makes a run.
        if (end <= start || current < 0) return;
        Run run{current, engine::encodeUtf8(text.substr(start, end - start)), 0};
        if (TTF_Font* f = font(current, r.pixelSize, r.bold, r.italic)) {
            int h = 0;
            TTF_SizeUTF8(f, run.utf8.c_str(), &run.width, &h);
        }
        line.width += run.width;
        line.runs.push_back(std::move(run));
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        int face = faceFor(text[i], current, preferJapanese, named);
        if (face != current) {
            flush(i);
            start = i;
            current = face;
        }
    }
    flush(text.size());
}

int TextRenderer::widthOf(std::u32string_view text, bool preferJapanese, int named,
                          const TextRequest& r) {
    Line scratch;
    appendRuns(text, preferJapanese, named, r, scratch);
    return scratch.width;
}

// Fills `lines` with measured runs in display order, along with the line height and ascent they
// share. Empty paragraphs still give a line, so on success there is at least one: "a\n\nb" gives
// three, and empty text gives one.
bool TextRenderer::layout(const TextRequest& r, std::vector<Line>& lines, int& lineHeight,
                          int& ascent) {
    lines.clear();
    if (faces_.empty()) return false;
    std::u32string all = engine::decodeUtf8(r.text);
    // Decided once for the whole text, so a line without kana gets the same CJK face as its
    // neighbours.
    bool preferJapanese = std::any_of(all.begin(), all.end(), isKana);
    const int named = namedFace(r.family);

    std::vector<std::u32string> texts;  // the lines, in display order
    std::u32string_view rest(all);
    while (true) {
        std::size_t nl = rest.find(U'\n');
        std::u32string_view paragraph = rest.substr(0, nl);
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.remove_suffix(1);
        bool shape = needsShaping(paragraph);
        // Shaped Arabic is already in display order: its first words are at the right end,
        // so its lines fill from the right.
        bool visualRtl = !shape && engine::hasRightToLeft(paragraph);
        std::vector<std::u32string_view> segments = segmentsOf(paragraph);
        // With the display order "C B A", where A is read first, the segments are taken as A, B, C
        // and each is put in front of the line. If only two fit, the lines are "B A" and then "C".
        if (visualRtl) std::reverse(segments.begin(), segments.end());
        std::vector<std::u32string> broken;
        std::u32string currentLine;
        int width = 0;
        for (std::u32string_view seg : segments) {
            int segWidth = r.wrapWidth > 0.0f ? widthOf(seg, preferJapanese, named, r) : 0;
            // Trailing spaces need not fit, as they are trimmed at a line's end. With 90 used and
            // a wrap width of 100, a word 10 wide stays on the line even if a space follows it.
            int fitWidth =
                r.wrapWidth > 0.0f ? widthOf(trimTrailingSpaces(seg), preferJapanese, named, r) : 0;
            // A segment is not moved down from an empty line, so one wider than the wrap width
            // gets a line to itself and sticks out.
            if (r.wrapWidth > 0.0f && !currentLine.empty() &&
                static_cast<float>(width + fitWidth) > r.wrapWidth) {
                broken.push_back(currentLine);
                currentLine.clear();
                width = 0;
            }
            if (visualRtl) {
                currentLine.insert(0, seg);
            } else {
                currentLine += seg;
            }
            width += segWidth;
        }
        broken.push_back(currentLine);
        for (std::u32string& line : broken) {
            std::u32string_view trimmed = line;
            while (!trimmed.empty() && isSpace(trimmed.back()))
                trimmed.remove_suffix(1);
            while (!trimmed.empty() && isSpace(trimmed.front()))
                trimmed.remove_prefix(1);
            // Reordering waits until the line is broken and trimmed. Done on the whole paragraph
            // first, it could bring words from the paragraph's end onto its first line.
            texts.push_back(shape ? engine::toDisplayOrder(trimmed) : std::u32string(trimmed));
        }
        if (nl == std::u32string_view::npos) break;
        rest = rest.substr(nl + 1);
    }

    lineHeight = 0;
    ascent = 0;
    missing_ = 0;
    for (const std::u32string& t : texts) {
        missing_ += countMissing(t);
        Line line;
        appendRuns(t, preferJapanese, named, r, line);
        lines.push_back(std::move(line));
    }
    // Sized only now because namedFace may have added a face above. Face 0 always counts, which
    // gives a text without runs a line height too.
    std::vector<bool> used(faces_.size(), false);
    used[0] = true;
    for (const Line& l : lines) {
        for (const Run& run : l.runs)
            used[static_cast<std::size_t>(run.face)] = true;
    }
    for (std::size_t f = 0; f < faces_.size(); ++f) {
        if (!used[f]) continue;
        if (TTF_Font* font = this->font(static_cast<int>(f), r.pixelSize, r.bold, r.italic)) {
            // The largest skip and ascent among the faces in use serve all the lines, so mixed
            // fonts share one baseline and the spacing stays even.
            lineHeight = std::max(lineHeight, TTF_FontLineSkip(font));
            ascent = std::max(ascent, TTF_FontAscent(font));
        }
    }
    if (r.maxHeight > 0.0f) {
        const float step = static_cast<float>(lineHeight) * r.lineSpacing;
        // The first line is kept even if it is too tall. With a line height and step of 20 and a
        // limit of 50, the second line ends at 40 and stays, while a third would end at 60 and is
        // dropped.
        std::size_t keep = 1;
        while (keep < lines.size() &&
               step * static_cast<float>(keep) + static_cast<float>(lineHeight) <= r.maxHeight) {
            ++keep;
        }
        lines.resize(std::min(keep, lines.size()));
    }
    return true;
}

// Counts the letters that no face in faces_ provides, repeats included, while the log names each
// letter once. A missing letter used three times adds 3 but gives one warning.
int TextRenderer::countMissing(std::u32string_view line) {
    int missing = 0;
    for (char32_t c : line) {
        // Joiners and variation selectors are no letters of their own.
        if (isSpace(c) || c < 0x20 || c == 0x200C || c == 0x200D || (c >= 0xFE00 && c <= 0xFE0F))
            continue;
        bool drawn = false;
        for (int face = 0; face < static_cast<int>(faces_.size()) && !drawn; ++face) {
            TTF_Font* f = font(face, kCoverageSize, false, false);
            drawn = f && TTF_GlyphIsProvided32(f, c);
        }
        if (drawn) continue;
        ++missing;
        if (reportedMissing_.insert(c).second) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
            engine::Log::warning(std::string("Fonts: no installed font has ") + code +
                                 "; it draws as an empty box");
        }
    }
    return missing;
}

bool TextRenderer::measure(const TextRequest& r, int& width, int& height) {
    int lineHeight = 0, ascent = 0;
    width = height = 0;
    if (!layout(r, lines_, lineHeight, ascent)) return false;
    for (const Line& l : lines_)
        width = std::max(width, l.width);
    if (!lines_.empty()) {
        float step = static_cast<float>(lineHeight) * r.lineSpacing;
        // Line spacing applies between lines only; the last takes its plain height. Three lines of
        // height 20 at spacing 1.25 need 2 * 25 + 20 = 70. render uses the same sum, so both
        // report the same size.
        height =
            static_cast<int>(std::ceil(step * static_cast<float>(lines_.size() - 1))) + lineHeight;
    }
    return true;
}

bool TextRenderer::render(const TextRequest& r, TextImage& out) {
    int lineHeight = 0, ascent = 0;
    if (!layout(r, lines_, lineHeight, ascent)) return false;
    int width = 0;
    for (const Line& l : lines_)
        width = std::max(width, l.width);
    const float step = static_cast<float>(lineHeight) * r.lineSpacing;
    int height = lines_.empty()
                     ? 0
                     : static_cast<int>(std::ceil(step * static_cast<float>(lines_.size() - 1))) +
                           lineHeight;
    out.width = width;
    out.height = height;
    out.lines = static_cast<int>(lines_.size());
    out.missingGlyphs = missing_;
    out.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    // Text without width, such as an empty string, is a success with an empty picture.
    if (width == 0 || height == 0) return true;
    // Colour is white even where alpha is 0, so the letters' shapes lie in alpha alone and
    // blending neighbouring pixels brings no dark fringe into the edges.
    for (std::size_t i = 0; i < out.rgba.size(); i += 4)
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;

    const SDL_Color white{255, 255, 255, 255};
    for (std::size_t li = 0; li < lines_.size(); ++li) {
        const Line& line = lines_[li];
        int x = r.align == TextAlign::Left     ? 0
                : r.align == TextAlign::Center ? (width - line.width) / 2
                                               : width - line.width;
        // Rounding to the nearest pixel never passes the ceil used for the height, so the last
        // line's box ends within the picture.
        int top = static_cast<int>(std::lround(step * static_cast<float>(li)));
        for (const Run& run : line.runs) {
            TTF_Font* f = font(run.face, r.pixelSize, r.bold, r.italic);
            if (!f || run.utf8.empty()) {
                // A run that cannot be drawn still takes up its width, so the runs after it keep
                // their places.
                x += run.width;
                continue;
            }
            SDL_Surface* drawn = TTF_RenderUTF8_Blended(f, run.utf8.c_str(), white);
            if (!drawn) {
                x += run.width;
                continue;
            }
            SDL_Surface* argb = drawn->format->format == SDL_PIXELFORMAT_ARGB8888
                                    ? drawn
                                    : SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ARGB8888, 0);
            if (argb) {
                // Lowers fonts with a smaller ascent onto the shared baseline: with a line ascent
                // of 18, a font of ascent 15 starts 3 pixels further down.
                int y0 = top + ascent - TTF_FontAscent(f);
                SDL_LockSurface(argb);
                for (int sy = 0; sy < argb->h; ++sy) {
                    int dy = y0 + sy;
                    if (dy < 0 || dy >= height) continue;
                    // Rows are stepped by pitch, in bytes, because SDL may pad them beyond the
                    // pixels' own width.
                    const auto* row = reinterpret_cast<const std::uint32_t*>(
                        static_cast<const std::uint8_t*>(argb->pixels) + sy * argb->pitch);
                    for (int sx = 0; sx < argb->w; ++sx) {
                        int dx = x + sx;
                        // A drawn surface can be larger than the measured run, so pixels outside
                        // the picture are skipped.
                        if (dx < 0 || dx >= width) continue;
                        auto a = static_cast<std::uint8_t>(row[sx] >> 24);
                        std::uint8_t& dst = out.rgba[(static_cast<std::size_t>(dy) *
                                                          static_cast<std::size_t>(width) +
                                                      static_cast<std::size_t>(dx)) *
                                                         4 +
                                                     3];
                        // Where neighbouring runs or lines overlap, the stronger coverage wins;
                        // plain assignment would let the empty edge of one erase part of the
                        // other.
                        dst = std::max(dst, a);
                    }
                }
                SDL_UnlockSurface(argb);
                // Without a conversion, argb is the same surface as `drawn`, which is freed just
                // below; freeing it here too would release it twice.
                if (argb != drawn) SDL_FreeSurface(argb);
            }
            SDL_FreeSurface(drawn);
            x += run.width;
        }
    }
    return true;
}

}  // namespace platform
