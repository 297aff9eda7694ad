/*
 * Components that accept input and record what they receive, for tests to read back. Results pile
 * up over a component's life and are never reset here.
 */
#pragma once

#include "engine/core/component.hpp"

namespace engine::testing {

// Counts the taps it gets.
class TapCounter : public Cloneable<TapCounter> {
public:
    int taps = 0;
    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override { ++taps; }
};

// Counts every kind of input it gets, zooms multiplied, drags added up.
class GestureCounter : public Cloneable<GestureCounter> {
public:
    int taps = 0;
    int doubleTaps = 0;
    // Starts at 1 because the factors are multiplied: 2 followed by 0.5 gives 1 again.
    float zoom = 1.0f;
    // Holds just the latest zoom's focus.
    Vec2 lastFocus;
    Vec2 dragged;

    bool receivesTaps() const override { return true; }
    bool receivesDrags() const override { return true; }
    bool receivesZoom() const override { return true; }

protected:
    void onTapped() override { ++taps; }
    void onDoubleTap(Vec2) override { ++doubleTaps; }
    void onZoom(float factor, Vec2 focus) override
    {
        zoom *= factor;
        lastFocus = focus;
    }
    void onDrag(Vec2 delta) override { dragged = dragged + delta; }
};

}
