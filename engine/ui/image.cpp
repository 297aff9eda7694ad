/*
 * Sizes a view to its sprite as the current app's backend reports it; without an app or a size, it
 * logs and changes nothing.
 */
#include "engine/ui/image.hpp"

#include "engine/core/app.hpp"
#include "engine/core/view.hpp"
#include "engine/services/log.hpp"

namespace engine {

void Image::setNativeSize()
{
    App* app = App::current();
    auto size = app ? app->backend().spriteSize(sprite) : std::nullopt;
    if (!size) {
        Log::line("No size for sprite \"" + sprite + "\"; keeping the view's size.");
        return;
    }
    view()->setSize(*size);
}

}
