/*
 * Recomputes the position of each active child from scratch on every apply, so repeated calls
 * settle on the same layout. The children are collected first, then the panel is fitted if asked,
 * and only then is its rectangle read to place them. Grids use equal cells, while rows and columns
 * advance a cursor by each child's own size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// 0 = left or bottom, 0.5 = centre, 1 = right or top.
glm::vec2 alignmentFactors(TextAlignment a) {
    // Relies on the enumerators running left to right in rows of three from the top: value 5 gives
    // column 1 and row 0.5, the middle of the right edge.
    const int i = static_cast<int>(a);
    const float column = static_cast<float>(i % 3) * 0.5f;
    const float row = 1.0f - static_cast<float>(i / 3) * 0.5f;
    return {column, row};
}

// Places a child so its lower left corner lands on `corner` (in the panel's local units),
// anchored to the panel's lower left so the numbers do not depend on the panel's size.
void placeChild(RectTransform& child, const UiRect& panel, glm::vec2 corner, glm::vec2 size) {
    child.anchorMin = child.anchorMax = glm::vec2(0.0f);
    child.sizeDelta = size;
    // anchoredPosition locates the pivot, not the corner, hence the added share of the size.
    child.anchoredPosition = corner - panel.min() + size * child.pivot;
}

}  // namespace

void LayoutGroup::apply() {
    auto* own = object().getComponent<RectTransform>();
    if (!own) return;
    std::vector<RectTransform*> children;
    for (Transform* t : object().transform().children()) {
        SceneObject& o = t->object();
        // Hidden children are left out entirely, so they leave no gap.
        if (!o.activeSelf() || o.isDestroyed()) continue;
        if (auto* rt = o.getComponent<RectTransform>()) children.push_back(rt);
    }

    const glm::vec2 align = alignmentFactors(childAlignment);
    const glm::vec2 padLow(padding.x, padding.y);
    const glm::vec2 padHigh(padding.z, padding.w);
    const int n = static_cast<int>(children.size());

    if (direction == LayoutDirection::Grid) {
        const float inner = own->rect().width - padLow.x - padHigh.x;
        int columns = constraintCount;
        if (columns <= 0) {
            const float step = cellSize.x + spacing.x;
            // The last column needs no spacing after it, so one spacing is added to the width: 320
            // units with cells of 100 and spacing 10 give 330 / 110 = 3 columns, not 2.
            columns = step > 0.0f ? static_cast<int>(std::floor((inner + spacing.x) / step)) : 1;
        }
        columns = std::max(columns, 1);
        const int rows = n == 0 ? 0 : (n + columns - 1) / columns;
        // A single short row is aligned by the columns it really fills.
        const int usedColumns = std::min(columns, std::max(n, 1));
        const glm::vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                              rows == 0 ? 0.0f : rows * cellSize.y + (rows - 1) * spacing.y);
        // Must come before the area is read, since resizing changes the rectangle the cells are
        // placed in.
        if (fitToContent) own->setSize({own->rect().width, block.y + padLow.y + padHigh.y});
        const UiRect area = own->rect();
        const glm::vec2 free = area.size() - padLow - padHigh - block;
        const glm::vec2 blockLow = area.min() + padLow + glm::max(free, glm::vec2(0.0f)) * align;
        const float top = blockLow.y + block.y;
        for (int i = 0; i < n; ++i) {
            const int col = i % columns, row = i / columns;
            const glm::vec2 corner(blockLow.x + col * (cellSize.x + spacing.x),
                                   top - (row + 1) * cellSize.y - row * spacing.y);
            placeChild(*children[i], area, corner, cellSize);
        }
        return;
    }

    const int axis = direction == LayoutDirection::Horizontal ? 0 : 1;
    const int across = 1 - axis;
    std::vector<glm::vec2> sizes;
    float length = 0.0f;
    for (RectTransform* c : children) {
        // Measured before the panel is fitted, so a child with stretched anchors keeps this size
        // instead of following the resize.
        sizes.push_back(c->rect().size());
        length += sizes.back()[axis];
    }
    if (n > 1) length += spacing[axis] * static_cast<float>(n - 1);
    if (fitToContent) {
        glm::vec2 size = own->rect().size();
        size[axis] = length + padLow[axis] + padHigh[axis];
        own->setSize(size);
    }
    const UiRect area = own->rect();
    const glm::vec2 inner = area.size() - padLow - padHigh;
    // A row runs left to right; a column runs top to bottom.
    const float free = std::max(inner[axis] - length, 0.0f);
    // The cursor is the left edge of the next child in a row and the top edge in a column. With 40
    // units free, a centred row starts 20 units in.
    float cursor = axis == 0 ? area.min().x + padLow.x + free * align.x
                             : area.max().y - padHigh.y - free * (1.0f - align.y);
    for (int i = 0; i < n; ++i) {
        const glm::vec2 size = sizes[i];
        glm::vec2 corner;
        // The slack is not clamped here, so a centred child wider than the panel overhangs both
        // sides equally.
        corner[across] =
            area.min()[across] + padLow[across] + (inner[across] - size[across]) * align[across];
        if (axis == 0) {
            corner.x = cursor;
            cursor += size.x + spacing.x;
        } else {
            corner.y = cursor - size.y;
            cursor -= size.y + spacing.y;
        }
        placeChild(*children[i], area, corner, size);
    }
}

}  // namespace engine
