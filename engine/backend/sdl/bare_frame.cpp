/*
 * Holds its own draw list, taken from the backend at construction, and each draw replays and
 * presents it.
 */
#include "engine/backend/sdl/bare_frame.hpp"

#include "engine/backend/sdl/sdl_backend.hpp"

#include <SDL.h>

namespace engine {

BareFrame::BareFrame(SdlBackend& backend)
    : m_backend(backend)
    , m_frame(backend.lastFrame())
{
}

void BareFrame::draw()
{
    m_frame.play(m_backend.renderer());
    SDL_RenderPresent(m_backend.renderer());
}

}
