#pragma once

#include "engine/core/view.hpp"

#include <string_view>

namespace engine {

// Copies a template tree with all its components under `parent`, at the
// origin and unrotated; references inside the tree move to the copy.
View* instantiate(const View& source, View* parent);
// The same copy keeping the source's local position, rotation and scale.
View* instantiateInPlace(const View& source, View* parent);
// The copy without a parent, for building templates from templates.
std::unique_ptr<View> cloneTree(const View& source, Remap& remap);

// Deferred to the end of the frame (a live view) or done at once (an inert one).
void destroy(View* view);
void destroy(View* view, double delaySeconds);

// Search the loaded scenes' active views, scene first, then the views kept across scenes.
View* findView(std::string_view name);
View* findViewWithTag(std::string_view tag);

void keepAcrossScenes(View* view);

}
