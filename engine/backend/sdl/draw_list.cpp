/*
 * Turns recorded draw commands into SDL renderer calls, in list order. SDL keeps blend modes and
 * colours on the texture or renderer between calls, so each drawing command sets what it depends
 * on first. A clip is the exception: it stays in force for the commands after it until the next
 * clip command.
 */
#include "engine/backend/sdl/draw_list.hpp"

#include <SDL.h>

namespace engine {

namespace {

SDL_Rect toSdl(const PixelBox& box)
{
    return {box.x, box.y, box.width, box.height};
}

void setTextureState(const DrawCommand& command)
{
    SDL_SetTextureBlendMode(command.texture, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(command.texture, command.tint.r, command.tint.g, command.tint.b);
    SDL_SetTextureAlphaMod(command.texture, command.tint.a);
}

void fill(SDL_Renderer* renderer, const DrawCommand& command)
{
    const SDL_Rect target = toSdl(command.target);
    SDL_SetRenderDrawBlendMode(renderer, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, command.tint.r, command.tint.g, command.tint.b, command.tint.a);
    SDL_RenderFillRect(renderer, &target);
}

void triangles(SDL_Renderer* renderer, const DrawCommand& command)
{
    const SDL_Color color {command.tint.r, command.tint.g, command.tint.b, command.tint.a};
    std::array<SDL_Vertex, 4> vertices;
    for (std::size_t i = 0; i < 4; ++i) {
        const DrawVertex& corner = command.corners[i];
        vertices[i] = SDL_Vertex {SDL_FPoint {corner.x, corner.y}, color, SDL_FPoint {corner.u, corner.v}};
    }
    if (command.texture) {
        // The vertices carry the tint.
        SDL_SetTextureBlendMode(command.texture, SDL_BLENDMODE_BLEND);
        // White and full alpha clear what an earlier copy may have left on this texture; otherwise
        // that tint would multiply with the one in the vertices.
        SDL_SetTextureColorMod(command.texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(command.texture, 255);
    } else {
        // Without a texture, SDL blends geometry by the renderer's draw mode, so the mode is set
        // there.
        SDL_SetRenderDrawBlendMode(renderer, command.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    }
    // Two triangles share the diagonal from top-left to bottom-right: corners 0, 1, 2 and then 0,
    // 2, 3.
    const int indices[] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, command.texture, vertices.data(), 4, indices, 6);
}

}

std::uint64_t nextTextureId()
{
    // The first id given is 1, so 0 stays free for a DrawTexture that was never given one.
    static std::uint64_t s_next = 0;
    return ++s_next;
}

void DrawList::play(SDL_Renderer* renderer) const
{
    for (const DrawCommand& command : m_commands) {
        switch (command.kind) {
        case DrawCommand::Kind::Fill:
            fill(renderer, command);
            break;
        case DrawCommand::Kind::Copy: {
            const SDL_Rect source = toSdl(command.source), target = toSdl(command.target);
            setTextureState(command);
            SDL_RenderCopy(renderer, command.texture, &source, &target);
            break;
        }
        case DrawCommand::Kind::TurnedCopy: {
            const SDL_Rect source = toSdl(command.source);
            // Position and size stay floats here, so a turned copy can lie between whole pixels,
            // unlike an upright one.
            const SDL_FRect target {command.turnedTarget.x, command.turnedTarget.y, command.turnedWidth,
                command.turnedHeight};
            setTextureState(command);
            // The null centre makes SDL turn the copy about the middle of its target.
            SDL_RenderCopyExF(renderer, command.texture, &source, &target, command.degrees, nullptr,
                command.flipVertical ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
            break;
        }
        case DrawCommand::Kind::Triangles:
            triangles(renderer, command);
            break;
        case DrawCommand::Kind::Clip: {
            const SDL_Rect clip = toSdl(command.target);
            // A null rectangle switches clipping off, which is how a command with zero width ends
            // a clip.
            SDL_RenderSetClipRect(renderer, command.target.width > 0 ? &clip : nullptr);
            break;
        }
        }
    }
}

}
