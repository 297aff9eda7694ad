/*
 * Ties the lines of a wrong decision's report to the documents they speak of. onUpdate polls the
 * popup: while it shows, its line views are made tappable, and once it is hidden, mark runs a
 * single time. Both mark and openFinding go through targetOf, which turns a finding's record and
 * detail positions into views found by name or tag. The popup's findings are the shared state, and
 * a line's index in them must match its place in the report.
 */
#include "game/play/report_marks.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/play/folder.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/ui/view_building.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr const char* kLinePrefix = "inconsistency ";
// In canvas units, whatever the scale of the view marked.
constexpr float kOutlineWidth = 8.0f;
constexpr float kBadgeSize = 64.0f;

// Ignores case, so "Visa" matches "visa"; names of different lengths never match. The casts matter
// because tolower is undefined for negative char values.
bool sameName(const std::string& a, const std::string& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
        [](char x, char y) { return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y)); });
}

// Looks at direct children only, with an exact match; null when there is none.
engine::View* childNamed(engine::View* parent, const std::string& name)
{
    for (auto& child : parent->children()) {
        if (child->name() == name)
            return child.get();
    }
    return nullptr;
}

// Depth first, each child before its own descendants; the root itself is not tested.
template<typename Matches>
engine::View* descendant(engine::View* root, const Matches& matches)
{
    for (auto& child : root->children()) {
        if (matches(*child))
            return child.get();
        if (engine::View* found = descendant(child.get(), matches))
            return found;
    }
    return nullptr;
}

// Callers divide by this to keep a constant size on the canvas: at scale 0.5, an 8 unit outline
// becomes 16 local units. The floor prevents division by zero for a view scaled to nothing.
float canvasScale(const engine::View& view)
{
    engine::Affine toWorld = view.localToWorld();
    return std::max(1e-3f, std::hypot(toWorld.a, toWorld.b));
}

void bar(engine::View* parent, engine::Color colour, engine::Vec2 size, engine::Vec2 position)
{
    build::image(parent, "Edge", "", size, position, {colour, false});
}

// Four bars along the edges of the view's rect, as its last child.
void outline(engine::View* view, engine::Color colour)
{
    // Several findings can lead to the same view, so an existing outline is kept rather than
    // doubled.
    if (!view || childNamed(view, ReportMarks::kOutlineName))
        return;
    // A child's position counts from the middle of its parent's rect, wherever the parent's pivot lies.
    engine::Rect rect = view->localRect();
    float width = kOutlineWidth / canvasScale(*view);
    engine::View* frame = view->addChild(ReportMarks::kOutlineName);
    frame->setSize({rect.width, rect.height});
    // The bars lie just outside the rect and overlap at the corners. For a 100 by 50 rect and
    // width 8, w is 116 and h is 66; the horizontal bars are centred at y 29 and -29, the vertical
    // ones at x 54 and -54.
    float w = rect.width + 2 * width, h = rect.height + 2 * width;
    bar(frame, colour, {w, width}, {0, rect.height / 2 + width / 2});
    bar(frame, colour, {w, width}, {0, -rect.height / 2 - width / 2});
    bar(frame, colour, {width, h}, {rect.width / 2 + width / 2, 0});
    bar(frame, colour, {width, h}, {-rect.width / 2 - width / 2, 0});
}

void badge(engine::View* view, engine::Color colour)
{
    if (!view || childNamed(view, ReportMarks::kBadgeName))
        return;
    engine::Rect rect = view->localRect();
    // The centre sits a third of the badge's size in from the corner on both axes, so a sixth of
    // it overhangs: at scale 1, 64 units wide, about 10.7 stick out.
    float size = kBadgeSize / canvasScale(*view);
    build::image(view, ReportMarks::kBadgeName, "ui/mark_badge", {size, size},
        {rect.width / 2 - size / 3, rect.height / 2 - size / 3}, {colour, false});
}

}

// Without a linked report this falls back to the wrong accept colour.
engine::Color ReportMarks::colour() const
{
    const InconsistenciesPopup* shown = report.get();
    return shown && shown->reportedButton == FolderDecision::REJECTBUTTON ? kWrongReject : kWrongAccept;
}

// No findings means nothing to mark, so the check is repeated each frame until a report is filled.
void ReportMarks::onUpdate()
{
    InconsistenciesPopup* popup = report.get();
    if (!popup || popup->findings.empty())
        return;
    if (popup->view()->activeSelf()) {
        // The lines of the page shown lead to their documents.
        const int later = popup->popupSinglePageStringsCounter;
        // The first page holds 6 lines and later ones 10. With the counter at 2, first is 6 + 10 =
        // 16, so the view numbered 3 gets index 16 + 3 - 1 = 18 in findings.
        const std::size_t first = popup->_firstTime || later == 0 ? 0 : 6 + 10 * static_cast<std::size_t>(later - 1);
        for (auto& child : popup->view()->children()) {
            if (!child->name().starts_with(kLinePrefix) || child->get<ReportLine>())
                continue;
            // View numbers start at 1, and stoul throws if no number follows the prefix, so line
            // views must keep that naming.
            const std::size_t number = std::stoul(child->name().substr(std::string(kLinePrefix).size()));
            child->add<ReportLine>([&](ReportLine& line) {
                line.marks = this;
                line.line = first + number - 1;
            });
        }
        return;
    }
    if (!m_marked)
        mark();
}

// The Folder component must sit on the same view as this one.
const LevelDocuments* ReportMarks::documentSet() const
{
    const Folder* folder = view()->get<Folder>();
    return folder ? folder->_documents.get() : nullptr;
}

// Returns a target without a record when the holder lacks its two layers, there is no document set
// or the record position is out of range; mark skips such a target. A record with neither closed
// nor opened view is a missing document.
ReportMarks::Target ReportMarks::targetOf(const ReportFinding& finding) const
{
    Target target;
    engine::View* holder = documents.get();
    const LevelDocuments* set = documentSet();
    if (!holder || holder->childCount() < 2 || !set || finding.record >= set->_documentsMicroInfoDict.size())
        return target;
    target.record = set->_documentsMicroInfoDict[finding.record].get();
    const StringValidityPairList& record = *target.record;
    const std::string& key = record.documentMainInfo.key;
    engine::View* closedLayer = holder->child(0);
    engine::View* openedLayer = holder->child(1);
    target.closed = childNamed(closedLayer, key + "Closed");
    target.opened = childNamed(openedLayer, key + "Opened");
    engine::View* shown = target.opened;
    if (!shown) {
        // A page inside another document: the visa in the passport.
        shown = descendant(openedLayer, [&key](const engine::View& v) { return sameName(v.name(), key); });
        // Climbs from the inner page to the document directly under the opened layer, since that
        // is the view that opens and closes.
        for (target.opened = shown; target.opened && target.opened->parent() != openedLayer;)
            target.opened = target.opened->parent();
        if (target.opened) {
            std::string host = target.opened->name();
            // Swaps the suffix: "PassportOpened" gives "PassportClosed". The host's name must
            // therefore end in "Opened".
            target.closed = childNamed(closedLayer, host.substr(0, host.size() - std::string("Opened").size()) + "Closed");
        }
    }
    target.field = shown;
    // True when the finding names no detail although its record has some; mark then leaves the
    // outline to the detail lines.
    target.headerOfDetails = !finding.detail && !record.empty();
    if (shown && finding.detail && *finding.detail < record.GetEnumerator().size()) {
        const std::string& detailKey = record.GetEnumerator()[*finding.detail].key;
        // Null when no view carries the detail's tag; outline then draws nothing.
        target.field = descendant(shown, [&detailKey](const engine::View& v) { return v.tag() == detailKey; });
    }
    return target;
}

// Reads the holder's first layer unchecked, so the caller must have verified it, as mark does. The
// document's key in the name lets a second call find the same slot.
engine::View* ReportMarks::emptySlot(const StringValidityPairList& record, engine::Vec2 place)
{
    engine::View* closedLayer = documents->child(0);
    const std::string name = "MissingSlot_" + record.documentMainInfo.key;
    if (engine::View* existing = childNamed(closedLayer, name))
        return existing;
    engine::View* slot = build::image(closedLayer, name, "", DeskGrid::kSlotSize, place, {{1.0f, 1.0f, 1.0f, 0.6f}});
    slot->setAnchorMin({0.5f, 0.0f});
    slot->setAnchorMax({0.5f, 0.0f});
    slot->setPivot({0.5f, 0.0f});
    build::text(slot, "Name", record.documentMainInfo.frenchName,
        {34, "Passport Bold", colour(), engine::TextAlignment::MiddleCenter, 20},
        {DeskGrid::kSlotSize.x - 30, DeskGrid::kSlotSize.y - 60});
    return slot;
}

void ReportMarks::mark()
{
    // Set before the checks, so a folder that can't be marked is tried once and not again every
    // frame.
    m_marked = true;
    engine::View* holder = documents.get();
    InconsistenciesPopup* popup = report.get();
    const LevelDocuments* set = documentSet();
    if (!holder || holder->childCount() < 2 || !popup || !set)
        return;
    holder->setActive(true);
    holder->child(0)->setActive(true);
    holder->child(1)->setActive(true);
    std::size_t missing = 0;
    // Only missing documents advance the counter: two of them take spare slots 0 and 1, whatever
    // findings lie between.
    for (const ReportFinding& finding : popup->findings) {
        Target target = targetOf(finding);
        if (!target.record)
            continue;
        if (!target.closed && !target.opened) {
            // The desk grid's places after the documents laid out.
            engine::View* slot = emptySlot(*target.record, set->spareSlot(missing++));
            outline(slot, colour());
            badge(slot, colour());
            continue;
        }
        badge(target.closed, colour());
        // The detail lines under a document's header carry the outlines.
        if (!target.headerOfDetails)
            outline(target.field, colour());
    }
    fadeStamps();
}

void ReportMarks::fadeStamps()
{
    engine::View* holder = stamps.get();
    if (!holder)
        return;
    for (auto& stamp : holder->children()) {
        // Taking the minimum leaves a stamp that is already fainter as it is.
        if (auto* image = stamp->get<engine::Image>())
            image->color.a = std::min(image->color.a, kFadedStampAlpha);
    }
}

void ReportMarks::openFinding(std::size_t line)
{
    InconsistenciesPopup* popup = report.get();
    if (!popup || line >= popup->findings.size())
        return;
    // Copied, so it stays valid whatever closing does to the popup's list.
    const ReportFinding finding = popup->findings[line];
    popup->Close();
    // Marks now rather than on the next update, so the outline is there when the document opens.
    if (!m_marked)
        mark();
    Target target = targetOf(finding);
    // An opened document is left alone, because toggling would close it.
    if (!target.opened || target.opened->activeSelf())
        return;
    if (auto* toggle = target.opened->get<OpenOrClose>())
        toggle->toggle();
}

void ReportLine::onTapped()
{
    if (ReportMarks* shown = marks.get())
        shown->openFinding(line);
}

}
