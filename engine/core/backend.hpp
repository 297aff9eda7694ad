#pragma once

#include "engine/core/forward.hpp"
#include "engine/core/math.hpp"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class AudioDevice;

// What a backend reports of fingers and the mouse, in canvas coordinates.
// Each pointer has its own id (the mouse one, each finger another) and
// sends Down, any Moves, then Up. Cancel ends a press without a tap (the
// system took the finger, the pointer left the window); kAllPointers
// cancels every press. A wheel turn is a Wheel at the mouse's point with
// `wheel` in notches, positive away from the user. Events in any order are
// safe: one for a pointer that is not down is ignored.
struct PointerEvent {
    enum class Type { Down, Move, Up, Cancel, Wheel };
    static constexpr int kAllPointers = -1;

    Type type = Type::Down;
    int pointerId = 0;
    Vec2 canvasPoint;
    float wheel = 0.0f;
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
    // Readies what these trees would show if drawn now (rasterises their
    // pictures and texts), working for about `seconds` at most; true once
    // everything is ready. Called again, it goes on where it stopped.
    virtual bool prepare(const std::vector<View*>& trees, double seconds)
    {
        (void)trees;
        (void)seconds;
        return true;
    }
};

}
