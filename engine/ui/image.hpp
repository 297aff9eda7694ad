#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <string>

namespace engine {

// A sprite drawn into the view's rect: an SVG or PNG resource name.
class Image : public Cloneable<Image> {
public:
    std::string sprite;
    Color color;
    // Share of the width shown, from the left.
    float fillAmount = 1.0f;
    bool tapBlocking = true;

    bool blocksTaps() const override { return tapBlocking; }
    // Resizes the view to the sprite's own size; keeps it when the sprite cannot be loaded.
    void setNativeSize();
};

}
