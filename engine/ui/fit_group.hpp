#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/text.hpp"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

// The pixel size a text of a fit group shrinks to when laid out alone in its
// view's rect, placed in the world by `toWorld`, as the backend drawing it
// lays it out; empty when it keeps its size.
using ShrunkAlone = std::function<std::optional<int>(const View& view, const Text& text, const Affine& toWorld)>;

// The largest pixel size the view's text may be drawn at so that its fit
// group keeps one size: the smallest to which any text of the group, shown
// among the view's siblings, shrinks alone; 0 when none shrinks or the text
// has no group.
int fitGroupCeiling(const View& view, const Text& text, const ShrunkAlone& shrunk);

// The ceilings of the groups of one frame, each worked out once for all its
// texts. Cleared before each frame, while no view can have gone.
class FitGroupCeilings {
public:
    void clear() { m_known.clear(); }
    int of(const View& view, const Text& text, const ShrunkAlone& shrunk)
    {
        return text.fitGroup > 0 ? known(view, text, shrunk) : 0;
    }

private:
    struct Known {
        const View* scope = nullptr;
        int group = 0;
        int ceiling = 0;
    };
    int known(const View& view, const Text& text, const ShrunkAlone& shrunk);

    std::vector<Known> m_known;
};

}
