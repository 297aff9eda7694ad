/*
 * On the first frame, activates the views of both components and hides the portrait's two
 * expressions where they are linked.
 */
#include "game/play/startup.hpp"

#include "game/play/buttons.hpp"

namespace game {

void Buttons::onFirstFrame()
{
    view()->setActive(true);
}

void PersonArt::onFirstFrame()
{
    view()->setActive(true);
    if (auto* happy = happyExpression.get())
        happy->setActive(false);
    if (auto* sad = sadExpression.get())
        sad->setActive(false);
}

}
