#include "platform/window/VisibleParts.h"

#include <algorithm>

namespace platform {
namespace {
constexpr int kCellsAcross = 16;  // at most, each way
constexpr int kSmallestCell = 4;  // texels: smaller cells would cost more quads than they save
}  // namespace

void VisibleParts::measure(int width, int height, const std::uint8_t* rgba) {
    boxes_.assign(1, UvBox{});
    whole_ = true;
    if (width <= 0 || height <= 0 || !rgba) return;
    const int cellW = std::max(kSmallestCell, (width + kCellsAcross - 1) / kCellsAcross);
    const int cellH = std::max(kSmallestCell, (height + kCellsAcross - 1) / kCellsAcross);
    const int cols = (width + cellW - 1) / cellW, rows = (height + cellH - 1) / cellH;
    std::vector<std::uint8_t> shows(static_cast<std::size_t>(cols * rows), 0);
    // A texel with alpha marks its cell and the cells of its eight neighbours: smooth
    // filtering reads one texel beyond the point it samples.
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = rgba + static_cast<std::size_t>(y) * width * 4;
        for (int x = 0; x < width; ++x) {
            if (row[x * 4 + 3] == 0) continue;
            const int c0 = std::max(x - 1, 0) / cellW, c1 = std::min(x + 1, width - 1) / cellW;
            const int r0 = std::max(y - 1, 0) / cellH, r1 = std::min(y + 1, height - 1) / cellH;
            for (int r = r0; r <= r1; ++r)
                for (int c = c0; c <= c1; ++c)
                    shows[static_cast<std::size_t>(r * cols + c)] = 1;
        }
    }
    if (std::all_of(shows.begin(), shows.end(), [](std::uint8_t s) { return s != 0; })) return;
    whole_ = false;
    boxes_.clear();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    // Runs of showing cells along each row of cells, a run continuing the same run of the
    // row above growing that box instead of starting another.
    std::vector<UvBox> above, current;
    for (int r = 0; r < rows; ++r) {
        current.clear();
        // Picture rows run from the top; v runs up.
        const float vTop = 1.0f - static_cast<float>(r * cellH) / h;
        const float vBottom = 1.0f - static_cast<float>(std::min((r + 1) * cellH, height)) / h;
        for (int c = 0; c < cols;) {
            if (!shows[static_cast<std::size_t>(r * cols + c)]) {
                ++c;
                continue;
            }
            int end = c;
            while (end < cols && shows[static_cast<std::size_t>(r * cols + end)])
                ++end;
            const float u0 = static_cast<float>(c * cellW) / w;
            const float u1 = static_cast<float>(std::min(end * cellW, width)) / w;
            auto same = std::find_if(above.begin(), above.end(), [&](const UvBox& b) {
                return b.min.x == u0 && b.max.x == u1 && b.min.y == vTop;
            });
            if (same != above.end()) {
                same->min.y = vBottom;
                current.push_back(*same);
                same->min.y = 2.0f;  // taken over: not finished in the row above
            } else {
                current.push_back({{u0, vBottom}, {u1, vTop}});
            }
            c = end;
        }
        for (const UvBox& b : above)
            if (b.min.y <= 1.0f) boxes_.push_back(b);
        std::swap(above, current);
    }
    for (const UvBox& b : above)
        boxes_.push_back(b);
}

}  // namespace platform
