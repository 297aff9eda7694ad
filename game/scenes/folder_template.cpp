/*
 * Builds the inert tree that each case's folder is copied from, in two passes. The first creates
 * the views layer by layer, from the counter up to the decision cue, and records those needed
 * later in a FolderParts. The second, addComponents, attaches the components that tie the layers
 * together, so it can run only once the views exist. The order in which children are added
 * matters, because components and the game's rules reach several of them by index. Positions are
 * canvas units from the centre with y up, except inside the scaled layers and panels, which have
 * units of their own.
 */
#include "game/scenes/folder_template.hpp"

#include "engine/core/app.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/tap_shield.hpp"
#include "game/dossiers/document_sets.hpp"
#include "game/model/procedures.hpp"
#include "game/play/buttons.hpp"
#include "game/play/decision_buttons.hpp"
#include "game/play/decision_cue.hpp"
#include "game/play/folder.hpp"
#include "game/play/folder_cover.hpp"
#include "game/play/full_folder.hpp"
#include "game/play/next_button.hpp"
#include "game/play/report_marks.hpp"
#include "game/play/startup.hpp"
#include "game/popups/inconsistencies_popup.hpp"
#include "game/popups/instructions_popup.hpp"
#include "game/popups/manual_button.hpp"
#include "game/popups/next_inconsistencies_page_button.hpp"
#include "game/popups/next_instructions_page_button.hpp"
#include "game/popups/popup_contrast.hpp"
#include "game/scenes/canvas.hpp"
#include "game/ui/view_building.hpp"

namespace game {

namespace {

// The popup's own units: its texts are laid out for a panel of this size,
// shown larger.
constexpr engine::Vec2 kPopupPanel {640, 1000};
// Turns the panel's 640 by 1000 into 960 by 1500 on the canvas. A size inside the panel that must
// match a canvas size has to be divided by it.
constexpr float kPopupScale = 1.5f;
constexpr float kClosedFolderScale = 0.9f;
constexpr engine::Vec2 kDeskSize {1080, 1100};
// With its centre at -410 and a height of 1100, the desk reaches from 140 down to -960, exactly
// the bottom edge of the canvas. deskToClosedLayer reads the same two constants, so the grid's
// items follow when the desk is moved.
constexpr engine::Vec2 kDeskPosition {0, -410};
// Five columns of 275 units must fit the canvas, rows start on the desk.
constexpr float kClosedScale = 0.8f;
// buildDocumentLayers places the closed layer with this offset and deskToClosedLayer takes it off
// again. Both must use the same value, or the grid's items drift away from those in the picture.
constexpr engine::Vec2 kClosedPosition {0, -150};
// The folder label's capitals stand at least 36 canvas units tall: 0.73 of the font size.
constexpr int kFolderLabelSize = 62;
// The closed folder is shown at 0.9, so this size gives capitals of 56 * 0.9 * 0.73 = 36.8 canvas
// units, and the limit holds even for a label shrunk all the way. A smaller kClosedFolderScale
// would need a larger value here.
constexpr int kFolderLabelSmallest = 56;

// The views that both popups have in common, as popupPanel creates them. Their buttons do nothing
// until addComponents gives them their components.
struct PopupChrome {
    engine::View* panel = nullptr;
    engine::View* header = nullptr;
    engine::View* close = nullptr;
    engine::View* nextPage = nullptr;
};

// Plain pointers into the tree, null until the step that builds them has run. The struct lasts
// only as long as buildFolderTemplate, while the views stay in the scene.
struct FolderParts {
    engine::View* root = nullptr;
    engine::View* personArt = nullptr;
    engine::View* desk = nullptr;
    engine::View* documents = nullptr;
    engine::View* afterDecision = nullptr;
    engine::View* accepted = nullptr;
    engine::View* rejected = nullptr;
    engine::View* buttons = nullptr;
    engine::View* closedFolder = nullptr;
    engine::View* decisionButtons = nullptr;
    engine::View* accept = nullptr;
    engine::View* reject = nullptr;
    engine::View* next = nullptr;
    engine::View* manual = nullptr;
    PopupChrome report;
    PopupChrome instructions;
    DecisionCue* cue = nullptr;
};

// The applicant seen over the counter; the portrait layers are laid out per
// applicant by the folder set-up, and the desk hides the portrait's bottom.
void buildCounter(FolderParts& parts)
{
    engine::View* counter = parts.root->addChild("Counter");
    build::stretch(counter);
    parts.personArt = counter->addChild("PersonArt");
    // At a scale of 0.67 the height of 2866 comes to about 1920, the height of the canvas.
    parts.personArt->setSize({1080, 2866});
    parts.personArt->setLocalPosition({0, 183});
    parts.personArt->setLocalScale({0.67f, 0.67f});
    // The faces go in first and in this order, since addComponents takes them as children 0, 1 and
    // 2. A view added before them would give the decision buttons the wrong face.
    for (const char* expression : {"Neutral", "Happy", "Sad"})
        build::image(parts.personArt, expression, "", {650, 785});
    parts.personArt->addChild("Booth");
    parts.desk = build::image(counter, "Desk", "", kDeskSize, kDeskPosition);
}

// Only the closed layer is scaled and moved, so a position in it is not a canvas position and has
// to go through a conversion such as deskToClosedLayer. The opened layer keeps the canvas scale.
void buildDocumentLayers(FolderParts& parts)
{
    parts.documents = parts.root->addChild("Documents");
    build::stretch(parts.documents);
    engine::View* closed = parts.documents->addChild("Closed");
    build::stretch(closed);
    closed->setLocalScale({kClosedScale, kClosedScale});
    closed->setLocalPosition(kClosedPosition);
    closed->add<ClosedDocs>();
    engine::View* opened = parts.documents->addChild("Opened");
    build::stretch(opened);
    opened->add<OpenedDocs>();
}

// A point of the desk picture (its own units, origin top-left, y down) in
// the closed layer's units (origin at its bottom centre, y up).
engine::Vec2 deskToClosedLayer(engine::Vec2 point)
{
    // The desk's top left corner (0, 0) lies at canvas (-540, 140). Taking off the layer's offset
    // and scale gives x = -540 / 0.8 = -675 and y = (140 + 150) / 0.8 = 362.5. Half the canvas
    // height then moves the origin from the centre to the bottom, so y ends at 1322.5.
    const engine::Vec2 canvas {
        kDeskPosition.x - kDeskSize.x / 2 + point.x, kDeskPosition.y + kDeskSize.y / 2 - point.y};
    return {(canvas.x - kClosedPosition.x) / kClosedScale,
        (canvas.y - kClosedPosition.y) / kClosedScale + kCanvasSize.y / 2};
}

// The grid of the closed documents around the items of the desk that pictures `level`'s office.
DeskGrid deskGridOf(int level, const SpriteLayouts& art)
{
    // The level is not itself an index into the desks: its procedure holds the position of the
    // picture. A position past the end of art.desks leaves the list empty, and the grid is then
    // built without items.
    std::size_t position = 0;
    withProcedure(level, [&position](const auto& procedure) { position = procedure.picturePosition; });
    std::vector<engine::Rect> items;
    if (position < art.desks.size()) {
        for (const auto& [name, item] : art.at(art.desks[position]).items) {
            // The picture counts y downwards, so an item's lower edge is y + height, and choosing
            // the corners this way keeps the converted sizes positive. An item at (100, 200) of
            // 160 by 80 becomes a rectangle at (-550, 972.5) of 200 by 100, larger because the
            // layer is shown at 0.8.
            const engine::Vec2 bottomLeft = deskToClosedLayer({item.x, item.y + item.height});
            const engine::Vec2 topRight = deskToClosedLayer({item.x + item.width, item.y});
            items.push_back({bottomLeft.x, bottomLeft.y, topRight.x - bottomLeft.x, topRight.y - bottomLeft.y});
        }
    }
    return DeskGrid(std::move(items));
}

// The two markings lie on the same spot, tilted by 8 degrees in opposite directions. Both decision
// buttons are later given both of them.
void buildMarkings(FolderParts& parts)
{
    parts.afterDecision = parts.root->addChild("AfterDecision");
    build::stretch(parts.afterDecision);
    parts.afterDecision->add<AfterDecision>();
    parts.accepted = build::image(parts.afterDecision, "Accepted", "ui/marking_accepted", {500, 260}, {0, -420});
    parts.accepted->setRotation(8);
    parts.rejected = build::image(parts.afterDecision, "Rejected", "ui/marking_rejected", {500, 260}, {0, -420});
    parts.rejected->setRotation(-8);
}

void buildButtons(FolderParts& parts)
{
    parts.buttons = parts.root->addChild("Buttons");
    build::stretch(parts.buttons);
    parts.buttons->add<Buttons>();
    parts.closedFolder = build::image(parts.buttons, "ClosedFolder", "documents/folder_closed", {700, 900}, {0, -500});
    parts.closedFolder->setLocalScale({kClosedFolderScale, kClosedFolderScale});

    parts.decisionButtons = parts.buttons->addChild("DecisionButtons");
    build::stretch(parts.decisionButtons);
    parts.decisionButtons->add<DecisionButtons>();
    // At 0.7 each button is 210 wide, which leaves the space from -255 to 255 free. The case tag
    // that addComponents puts there is 480 wide, so 15 units remain on either side.
    parts.accept = build::image(parts.decisionButtons, "Accept", "ui/button_accept", {300, 300}, {-360, -800});
    parts.accept->setLocalScale({0.7f, 0.7f});
    parts.reject = build::image(parts.decisionButtons, "Reject", "ui/button_reject", {300, 300}, {360, -800});
    parts.reject->setLocalScale({0.7f, 0.7f});

    // Shown by a decision; the last folder's stays hidden until then too.
    parts.next = build::image(parts.buttons, "Next", "ui/button_next", {300, 180}, {0, -800});
    parts.next->setActive(false);
    // On the left, away from the popups' close button at the top right.
    parts.manual = build::image(parts.buttons, "Manual", "ui/button_manual", {180, 180}, {-430, 620});
    parts.manual->setLocalScale({0.75f, 0.75f});
}

// A popup's panel: a shield over the whole canvas first, so that while the
// popup is open only its close and next-page buttons take taps; then the
// first page's header band, the close button on the top right corner, clear
// of every page's lines, and the next-page button. The text views follow.
PopupChrome popupPanel(engine::View* parent, const std::string& name, const char* headerSprite)
{
    PopupChrome chrome;
    chrome.panel = build::image(parent, name, "ui/popup_panel", kPopupPanel);
    chrome.panel->setLocalScale({kPopupScale, kPopupScale});
    engine::View* shield = chrome.panel->addChild("Shield");
    // The shield is a child of the scaled panel, so its size is divided by that scale: 720 by 1280
    // here covers 1080 by 1920 on the canvas.
    shield->setSize({kCanvasSize.x / kPopupScale, kCanvasSize.y / kPopupScale});
    shield->add<engine::TapShield>();
    // Centred at 420 and 160 tall, the band ends at 500, flush with the panel's top edge.
    chrome.header
        = build::image(chrome.panel, "Header", headerSprite, {kPopupPanel.x, 160}, {0, 420}, build::kLetsTapsThrough);
    chrome.close = build::image(chrome.panel, "Close", "ui/button_close", {72, 72}, {312, 486});
    chrome.nextPage = build::image(chrome.panel, "NextPage", "ui/button_page_next", {90, 90}, {250, -440});
    return chrome;
}

void buildPopups(FolderParts& parts)
{
    engine::View* popups = parts.root->addChild("Popups");
    build::stretch(popups);
    popups->add<Popups>();
    parts.report = popupPanel(popups, "Report", "ui/popup_header_dark");
    // The report writes in white: its sheet is the same panel, darkened.
    parts.report.panel->get<engine::Image>()->color = {0.24f, 0.29f, 0.38f, 1.0f};
    parts.report.panel->add<PopupContrast>();
    parts.instructions = popupPanel(popups, "Instructions", "ui/popup_header");
    // The report keeps the default colours of PopupContrast, while the instructions set their own:
    // black text on a white panel.
    parts.instructions.panel->add<PopupContrast>([](PopupContrast& contrast) {
        contrast.contrastPanel = {1.0f, 1.0f, 1.0f, 1.0f};
        contrast.contrastText = {0.0f, 0.0f, 0.0f, 1.0f};
    });
}

// Over the popups, between the status line and the report's top edge.
void buildCue(FolderParts& parts)
{
    engine::View* holder = parts.root->addChild("Cue");
    build::stretch(holder);
    // At 0.8 the panel is 120 tall and spans 755 to 875, just clear of the report, whose top edge
    // is at 1500 / 2 = 750.
    engine::View* panel
        = build::image(holder, "CuePanel", "ui/cue_panel", {640, 150}, {-120, 815}, build::kLetsTapsThrough);
    panel->setLocalScale({0.8f, 0.8f});
    panel->setActive(false);
    engine::View* icon = build::image(panel, "Icon", "", {110, 110}, {-225, 4}, build::kLetsTapsThrough);
    engine::View* label = build::text(panel, "Label", "",
        {56, "Passport Bold", {0.15f, 0.2f, 0.29f, 1.0f}, engine::TextAlignment::MiddleLeft, 36}, {430, 110}, {65, 4});
    // The component sits on the holder, which stays active while the panel it is given starts
    // hidden.
    parts.cue = holder->add<DecisionCue>([&](DecisionCue& cue) {
        cue.panel = panel;
        cue.icon = icon->get<engine::Image>();
        cue.label = label->get<engine::Text>();
    });
}

// Works on a popup type that has these five fields. The folder, buttons and documents are shared
// by both popups, but the header and next-page button must come from the popup's own chrome, or
// one popup would act on the other's views.
template<typename P>
void wirePopup(P& popup, const FolderParts& parts, const PopupChrome& chrome)
{
    popup._folder = parts.root;
    popup._firstPageHeader = chrome.header;
    popup._nextPopupPageButton = chrome.nextPage;
    popup._buttons = parts.buttons;
    popup._documents = parts.documents;
}

// Sets what accepting and rejecting have in common; each caller then adds its own face. The report
// is passed in two forms, as the component and as the panel view that carries it.
void wireDecision(DecisionButton& button, const FolderParts& parts, InconsistenciesPopup* report)
{
    button._folder = parts.root;
    button._inconsistenciesPopups = report;
    button._docs = parts.documents;
    button._buttons = parts.buttons;
    button._afterDecisionItems = parts.afterDecision;
    button._acceptedFolder = parts.accepted;
    button._rejectedFolder = parts.rejected;
    button._nextButton = parts.next;
    button._neutralExpression = parts.personArt->child(0);
    button._inconsistenciesPopup = parts.report.panel;
    button._decisionCue = parts.cue;
}

// The font size a label starts at and the smallest it may shrink to, before any scale on its
// parent.
struct LabelSize {
    int size;
    int smallest;
};

// The folder's label text on the "label" field of a sprite: it wraps and shrinks to fit the field.
engine::View* coverLabel(engine::View* parent, const std::string& name, const SpriteLayout& art, LabelSize size)
{
    // The field's size and centre are used as they are, so the parent must have the sprite's own
    // size. A local scale on the parent does no harm, since it applies to the label as well.
    const engine::Rect& field = art.field("label");
    return build::text(parent, name, "",
        {size.size, "Passport Bold", art.textColor, engine::TextAlignment::MiddleCenter, size.smallest},
        {field.width, field.height}, art.centreOf(field));
}

void addComponents(const FolderParts& parts, const FolderTemplateInputs& inputs)
{
    // The two popups come first, because the close buttons, the page buttons, the report marks and
    // the decision buttons below all take pointers to them.
    auto* report = parts.report.panel->add<InconsistenciesPopup>([&](auto& p) { wirePopup(p, parts, parts.report); });
    auto* instructions =
        parts.instructions.panel->add<InstructionsPopup>([&](auto& p) { wirePopup(p, parts, parts.instructions); });
    parts.report.close->add<engine::Button>()->bind<Popup>(report, &Popup::Close);
    parts.root->add<ReportMarks>([&](ReportMarks& marks) {
        marks.report = report;
        marks.documents = parts.documents;
        marks.stamps = parts.afterDecision;
    });
    parts.instructions.close->add<engine::Button>()->bind<Popup>(instructions, &Popup::Close);
    parts.report.nextPage->add<NextInconsistenciesPageButton>()->inconsistenciesPopup = report;
    parts.instructions.nextPage->add<NextInstructionsPageButton>()->instructionsPopup = instructions;
    parts.manual->add<ManualButton>([&](ManualButton& m) {
        m._instructionsPopupView = parts.instructions.panel;
        m._instructionsLevelPopup = instructions;
        m._nextInstructionsPageButton = parts.instructions.nextPage;
        m._buttons = parts.buttons;
        m._documents = parts.documents;
    });
    parts.accept->add<AcceptButton>([&](AcceptButton& b) {
        wireDecision(b, parts, report);
        b._happyExpression = parts.personArt->child(1);
    });
    parts.reject->add<RejectButton>([&](RejectButton& b) {
        wireDecision(b, parts, report);
        b._sadExpression = parts.personArt->child(2);
    });
    parts.next->add<NextButton>();
    engine::View* label = coverLabel(parts.closedFolder, "Label", inputs.art.at("folder.closed"),
        {kFolderLabelSize, kFolderLabelSmallest});
    // Added after accept and reject, so that those two stay children 0 and 1 of the decision
    // buttons.
    engine::View* tag
        = build::image(parts.decisionButtons, "CaseTag", "ui/case_tag", {480, 170}, {0, -790}, build::kLetsTapsThrough);
    engine::View* deskLabel = coverLabel(tag, "Label", inputs.art.at("ui.case_tag"), {40, 30});
    parts.closedFolder->add<FolderCover>([&](FolderCover& c) {
        c._folder = parts.root;
        c.label = label;
        c.deskLabel = deskLabel;
        c.shortStay = inputs.covers.shortStay;
        c.longStay = inputs.covers.longStay;
    });
    parts.closedFolder->add<FullFolder>([&](FullFolder& f) {
        f._docs = parts.documents;
        f._buttons = parts.buttons;
        f._decisionButtons = parts.decisionButtons;
    });
    parts.personArt->add<PersonArt>([&](PersonArt& art) {
        art.happyExpression = parts.personArt->child(1);
        art.sadExpression = parts.personArt->child(2);
    });

    // DocumentKit::get asserts on a name it does not build, so a document used by a level needs
    // its template in the kit before this runs.
    auto templateNamed = [&inputs](const std::string& name) { return inputs.documents.get(name); };
    std::vector<engine::Ref<LevelDocuments>> sets;
    // Levels count from 1 up to and including kLevelCount, while the list counts from 0: level 3
    // is at index 2. The Folder is added after the loop, when the list is complete.
    for (int level = 1; level <= static_cast<int>(kLevelCount); ++level) {
        LevelDocuments* set = addDocumentSet(*parts.root, level, templateNamed, inputs.deskDate);
        set->deskGrid = deskGridOf(level, inputs.art);
        sets.emplace_back(set);
    }
    parts.root->add<Folder>([&](Folder& folder) {
        folder._personArt = parts.personArt;
        folder._levelDocumentsList = sets;
        folder._desk = parts.desk;
        folder._deskTemplate = inputs.desks;
    });
}

}

engine::View* buildFolderTemplate(engine::Scene& scene, const FolderTemplateInputs& inputs)
{
    FolderParts parts;
    parts.root = scene.addTemplate("Folder");
    parts.root->setSize(kCanvasSize);
    // These calls add the root's children, so their order decides the child positions that the
    // game's rules rely on. The cue comes after the popups, which puts it in front of them and
    // leaves positions 0 to 4 as they are.
    buildCounter(parts);
    buildDocumentLayers(parts);
    buildMarkings(parts);
    buildButtons(parts);
    buildPopups(parts);
    buildCue(parts);
    addComponents(parts, inputs);
    return parts.root;
}

}
