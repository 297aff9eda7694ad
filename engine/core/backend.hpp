#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

// A press, move or release of a finger or the mouse, in canvas coordinates.
struct PointerEvent {
    enum class Type { Down, Move, Up };
    Type type = Type::Down;
    int pointerId = 0;
    Vec2 canvasPoint;
};

// What a platform supplies to the frame loop: events, drawing, sound and
// the sizes of sprites.
class Backend {
public:
    virtual ~Backend() = default;

    // Appends the pointer events since the last call; false once the user asked to quit.
    virtual bool pollEvents(std::vector<PointerEvent>& events) = 0;
    virtual void render(const App& app) = 0;
    virtual AudioDevice& audio() = 0;
    // The sprite's own size in canvas units; empty when it cannot be loaded.
    virtual std::optional<Vec2> spriteSize(const std::string& sprite) = 0;
};

}
