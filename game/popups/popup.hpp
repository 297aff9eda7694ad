#pragma once

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/popups/paging.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// A folder's paged popup: a title, an opening sentence, strings six on the
// first page and ten on each later one, and a closing sentence on the first
// page that is not full. Subclasses only fill the strings and the texts.
//
// NOTE: the lists are made on the first frame, so the popup's view must
// have been active for one frame before it is filled.
class Popup : public engine::Component, public paging::Pages<Popup> {
public:
    enum class STRING_TYPE : std::int32_t {
        PRIMARY = 0,
        SECONDARY = 1,
    };
    using PopupString = std::pair<std::string, STRING_TYPE>;

    engine::Ref<engine::View> _folder;
    // Active while more strings remain.
    engine::Ref<engine::View> _nextPopupPageButton;
    // The panel's header band behind the title: shown on the first page only,
    // so that later pages' strings, which start at the top, lie on plain paper.
    engine::Ref<engine::View> _firstPageHeader;
    // Shown again when the popup is closed.
    engine::Ref<engine::View> _buttons;
    engine::Ref<engine::View> _documents;
    std::vector<PopupString> popupStringList;
    std::vector<engine::Ref<engine::View>> popupViews;
    std::int32_t popupAllStringViewsCounter = 0;
    std::int32_t STRINGS_PER_PAGE = 6;
    // Later pages already shown.
    std::int32_t popupSinglePageStringsCounter = 0;
    bool _firstTime = true;
    // Font resource names, one set for every Popup.
    static inline std::string arial;
    static inline std::string blkchcry;
    static inline std::string passport_Mono_Bold;
    static inline std::string passport_Bold;
    std::string _debugMessage;
    std::string _startMessage;
    std::string _endMessage;
    std::string _title;

    // White for the inconsistencies report, dark grey otherwise.
    paging::Style pageStyle() const;

    bool receivesTaps() const final { return true; }
    // Hides the popup and shows the folder's buttons and documents again; a
    // tap on the popup does it, and so does its close button.
    void Close();

protected:
    void onFirstFrame() override;
    void onTapped() final { Close(); }

private:
    // The class name in the text form that names the title, start and end views.
    virtual std::string_view kindName() const = 0;
};

}
