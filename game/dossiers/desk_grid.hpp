#pragma once

#include "engine/core/math.hpp"

#include <cstddef>
#include <vector>

namespace game {

// Where the closed documents lie on the desk, in the closed layer's units
// (origin at its bottom centre, y upwards): rows of five, skipping every
// place where a document would cover one of the desk's fixed items. The
// first row stands clear of the items along the desk's back edge and the
// second ends before those along its front; the desk art leaves the two
// rows room for the fullest folder.
class DeskGrid {
public:
    // The largest closed document; every place is kept this size.
    static constexpr engine::Vec2 kSlotSize {240, 330};
    static constexpr std::size_t kColumns = 5;
    static constexpr float kFirstColumn = -550;
    static constexpr float kColumnStep = 275;
    static constexpr float kFirstRow = 750;
    static constexpr float kRowStep = 360;

    DeskGrid() = default;
    explicit DeskGrid(std::vector<engine::Rect> items);

    // The bottom centre of free place `index`, counted row by row.
    engine::Vec2 slot(std::size_t index) const;
    // The rectangle a document at bottom centre `place` covers.
    static engine::Rect slotRect(engine::Vec2 place);

private:
    bool covers(engine::Vec2 place) const;

    std::vector<engine::Rect> m_items;
};

// Whether two rectangles share more than an edge.
bool overlap(const engine::Rect& a, const engine::Rect& b);

}
