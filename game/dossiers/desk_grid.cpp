/*
 * Turns a place number into a desk position by walking the cells in row order and counting only
 * those whose slot overlaps no fixed item.
 */
#include "game/dossiers/desk_grid.hpp"

#include <algorithm>
#include <utility>

namespace game {

namespace {

engine::Vec2 cell(std::size_t index)
{
    const auto column = static_cast<float>(index % DeskGrid::kColumns);
    const auto row = static_cast<float>(index / DeskGrid::kColumns);
    // Index 7 is column 2, row 1, so x is -550 + 2 * 275 = 0 and y is 750 - 360 = 390.
    return {DeskGrid::kFirstColumn + DeskGrid::kColumnStep * column, DeskGrid::kFirstRow - DeskGrid::kRowStep * row};
}

}

bool overlap(const engine::Rect& a, const engine::Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

DeskGrid::DeskGrid(std::vector<engine::Rect> items)
    : m_items(std::move(items))
{
}

engine::Rect DeskGrid::slotRect(engine::Vec2 place)
{
    return {place.x - kSlotSize.x / 2, place.y, kSlotSize.x, kSlotSize.y};
}

bool DeskGrid::covers(engine::Vec2 place) const
{
    const engine::Rect rect = slotRect(place);
    return std::any_of(
        m_items.begin(), m_items.end(), [&rect](const engine::Rect& item) { return overlap(rect, item); });
}

engine::Vec2 DeskGrid::slot(std::size_t index) const
{
    // The items are few and finite: the rows below them are all free.
    for (std::size_t at = 0;; ++at) {
        if (covers(cell(at)))
            continue;
        // The index counts down over free cells alone: if cell 0 is covered, slot(0) is cell 1.
        if (index == 0)
            return cell(at);
        --index;
    }
}

}
