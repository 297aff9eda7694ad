#pragma once

#include "engine/core/view.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Copies a template tree with all its components under `parent`, at the
// origin and unrotated; references inside the tree move to the copy.
View* instantiate(const View& source, View* parent);
// The same copy keeping the source's local position, rotation and scale.
View* instantiateInPlace(const View& source, View* parent);
// A copy without a parent, and one line for each reference of the copy that
// still points into the inert tree it was copied from (a fault: instantiate
// asserts on it in debug builds).
struct CheckedCopy {
    std::unique_ptr<View> tree;
    std::vector<std::string> refsIntoTemplate;
};
CheckedCopy copyChecked(const View& source);
// The copy step itself: views and clones, each reference joining `scope`.
std::unique_ptr<View> cloneTree(const View& source, CopyScope& scope);

// Deferred to the end of the frame (a live view) or done at once (an inert one).
void destroy(View* view);
void destroy(View* view, double delaySeconds);

// Search the loaded scenes' active views, scene first, then the views kept across scenes.
View* findView(std::string_view name);
View* findViewWithTag(std::string_view tag);

void keepAcrossScenes(View* view);

}
