#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/text.hpp"
#include "game/progress/settings.hpp"

#include <functional>

namespace game {

// The reading-comfort rows of the options panel: each tap changes one
// setting, applies it at once, saves it and rewrites the row's label.
class ReadingOptions : public engine::Cloneable<ReadingOptions> {
public:
    engine::Ref<engine::Text> textSizeLabel;
    engine::Ref<engine::Text> readingFontLabel;
    engine::Ref<engine::Text> highContrastLabel;

    // Normal, large, very large, then normal again.
    void CycleTextSize();
    void ToggleReadingFont();
    void ToggleHighContrast();

protected:
    void onEnabled() override { showCurrent(); }

private:
    void changeSetting(const std::function<void(Settings&)>& change);
    void showCurrent();
};

}
