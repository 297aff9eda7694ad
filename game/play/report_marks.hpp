#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"

#include <cstddef>

namespace game {

class InconsistenciesPopup;
class LevelDocuments;
struct ReportFinding;
class StringValidityPairList;

// Once the report of a wrong decision is closed, shows the documents again
// and marks on them what it listed: a badge on the closed view of each
// listed document, an outline on each listed field of its opened view (or
// on the whole document, or on an empty slot for a missing one). Red after
// a wrong accept, green after a wrong reject. The marks stay with the folder.
class ReportMarks : public engine::Cloneable<ReportMarks> {
public:
    static constexpr engine::Color kWrongAccept {0.86f, 0.16f, 0.13f, 1.0f};
    static constexpr engine::Color kWrongReject {0.12f, 0.62f, 0.27f, 1.0f};
    static constexpr const char* kBadgeName = "ReportBadge";
    static constexpr const char* kOutlineName = "ReportOutline";

    engine::Ref<InconsistenciesPopup> report;
    // The documents holder: child 0 the closed layer, child 1 the opened layer.
    engine::Ref<engine::View> documents;
    // The decision's stamps, drawn over the documents: faded once the marks show,
    // so that the names of the empty slots under them read.
    engine::Ref<engine::View> stamps;
    static constexpr float kFadedStampAlpha = 0.3f;

    bool marked() const { return m_marked; }
    // Opens the document of a report line, its field outlined; the report closes.
    void openFinding(std::size_t line);

protected:
    void onUpdate() override;

private:
    struct Target {
        // The listed document's record; none when the finding names no document of the folder.
        const StringValidityPairList* record = nullptr;
        engine::View* closed = nullptr;
        engine::View* opened = nullptr;
        engine::View* field = nullptr;
        // The header line of a document judged by its details.
        bool headerOfDetails = false;
    };

    void mark();
    const LevelDocuments* documentSet() const;
    Target targetOf(const ReportFinding& finding) const;
    // The outlined place of a missing document, made once.
    engine::View* emptySlot(const StringValidityPairList& record, engine::Vec2 place);
    engine::Color colour() const;
    void fadeStamps();

    bool m_marked = false;
};

// On a line view of the report: a tap opens the line's document.
class ReportLine : public engine::Cloneable<ReportLine> {
public:
    engine::Ref<ReportMarks> marks;
    std::size_t line = 0;

    bool receivesTaps() const override { return true; }

protected:
    void onTapped() override;
};

}
