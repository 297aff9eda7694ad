/*
 * Writes today's date into the desk's text; an unset reference or a missing text component changes
 * nothing.
 */
#include "game/progress/current_date.hpp"

#include "engine/services/date.hpp"
#include "engine/ui/text.hpp"

namespace game {

void CurrentDate::showToday()
{
    if (engine::View* target = currentDate.get())
        if (auto* text = target->get<engine::Text>())
            text->text = engine::Date::today().format("dd.MM.yyyy");
}

}
