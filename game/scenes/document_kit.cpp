#include "game/scenes/document_kit.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/play/document_zoom.hpp"
#include "game/ui/view_building.hpp"

#include <cassert>
#include <map>
#include <optional>
#include <vector>

namespace game {

namespace {

constexpr const char* kValueFont = "Passport_Mono_Bold";
constexpr const char* kLabelFont = "Passport Bold";

// A field of the sprite, on a view shown `scale` times the sprite's own size,
// turned with the drawing when the art skews it.
void place(engine::View* view, const SpriteLayout& layout, const engine::Rect& rect, engine::Vec2 scale)
{
    engine::Vec2 centre = layout.centreOf(rect);
    engine::Vec2 position {centre.x * scale.x, centre.y * scale.y};
    if (layout.rotation != 0.0f) {
        position = engine::Affine::rotationDegrees(-layout.rotation).apply(position);
        view->setRotation(-layout.rotation);
    }
    view->setLocalPosition(position);
    view->setSize({rect.width * scale.x, rect.height * scale.y});
}

bool isPicture(const std::string& field)
{
    return field.starts_with("photo") || field == "ghostPhoto" || field == "signature";
}

engine::TextAlignment alignmentOf(const std::string& align)
{
    static const std::map<std::string, engine::TextAlignment> kAlignments {
        {"lowerLeft", engine::TextAlignment::LowerLeft},
        {"middleLeft", engine::TextAlignment::MiddleLeft},
        {"middleRight", engine::TextAlignment::MiddleRight},
        {"middleCenter", engine::TextAlignment::MiddleCenter},
        {"upperLeft", engine::TextAlignment::UpperLeft},
    };
    auto it = kAlignments.find(align);
    return it == kAlignments.end() ? engine::TextAlignment::LowerLeft : it->second;
}

// One child per field the detail writers fill, in their order.
void addFields(engine::View* holder, const SpriteLayout& layout, const std::vector<std::string>& children, engine::Vec2 scale)
{
    for (const std::string& field : children) {
        const engine::Rect& rect = layout.field(field);
        engine::View* child = isPicture(field)
            ? build::image(holder, field, "", {})
            : build::text(holder, field, "", {static_cast<int>(rect.height * scale.y * 0.62f), kValueFont,
                layout.textColor, engine::TextAlignment::MiddleLeft});
        engine::Rect box = rect;
        if (auto* value = child->get<engine::Text>()) {
            // A long value shrinks a little rather than run past its box, and keeps clear of its edges.
            value->wrap = false;
            value->minFontSize = value->fontSize * 4 / 5;
            box.x += rect.height * 0.1f;
            box.width -= rect.height * 0.2f;
        }
        place(child, layout, box, scale);
    }
}

// The French words printed on the view, each in its rectangle of the art.
void addLabels(engine::View* view, const SpriteLayout& layout, const std::map<std::string, std::string>& labels,
    engine::Vec2 scale)
{
    for (const auto& [field, label] : labels) {
        auto rect = layout.labels.find(field);
        if (rect == layout.labels.end())
            continue;
        auto style = layout.labelStyles.find(field);
        const LabelStyle look = style == layout.labelStyles.end() ? LabelStyle {} : style->second;
        // Unstyled, the label's capitals fill its strip, and its box reaches a
        // little above the strip for the accents.
        engine::Rect strip = rect->second;
        if (look.size <= 0) {
            strip.y -= strip.height * 0.3f;
            strip.height *= 1.3f;
        }
        const float size = look.size > 0 ? look.size : rect->second.height * 0.9f;
        const int fontSize = static_cast<int>(size * scale.y);
        engine::View* text = build::text(view, "Label_" + field, label,
            {fontSize, look.font.empty() ? kLabelFont : look.font.c_str(), look.color.value_or(layout.textColor),
                alignmentOf(look.align), fontSize * 4 / 5});
        place(text, layout, strip, scale);
    }
}

// The document's name in white on its header band, where the sprite keeps a "title" field.
void headerTitle(engine::View* view, const SpriteLayout& layout, engine::Vec2 scale, const char* title)
{
    const engine::Rect& rect = layout.field("title");
    const int fontSize = static_cast<int>(rect.height * scale.y * 0.7f);
    engine::View* text = build::text(view, "Label_title", title,
        {fontSize, kLabelFont, {1, 1, 1, 1}, engine::TextAlignment::MiddleLeft, fontSize * 4 / 5});
    place(text, layout, rect, scale);
}

// A drawn document view: its sprite, then one child per field the detail
// writers fill, in their order, then the French labels and, on a sprite
// with a header band, the document's title. The view is the sprite's size
// unless another is given.
engine::View* drawnView(engine::View* parent, const std::string& name, const SpriteLayout& layout,
    const std::vector<std::string>& children, const std::map<std::string, std::string>& labels,
    const char* title = nullptr, std::optional<engine::Vec2> shownSize = std::nullopt)
{
    engine::Vec2 size = shownSize.value_or(layout.size);
    engine::Vec2 scale {size.x / layout.size.x, size.y / layout.size.y};
    engine::View* view = build::image(parent, name, layout.sprite, size);
    addFields(view, layout, children, scale);
    addLabels(view, layout, labels, scale);
    if (title)
        headerTitle(view, layout, scale, title);
    return view;
}

// The opened view toggles back to the closed one and zooms. NOTE: a field
// that a dated detail judges is tagged with the detail's record key, so that
// the report's marks find it.
void makeOpened(engine::View* view)
{
    view->add<OpenOrClose>();
    view->add<DocumentZoom>();
}

// The forms carry their fields in a block at child 1, after an empty child 0.
engine::View* formsView(engine::View* parent, const std::string& name, const SpriteLayout& layout,
    const std::map<std::string, std::string>& labels)
{
    engine::View* view = build::image(parent, name, layout.sprite, layout.size);
    view->addChild("0");
    engine::View* block = view->addChild("1");
    block->setSize(layout.size);
    addFields(block, layout, layout.children, {1, 1});
    addLabels(view, layout, labels, {1, 1});
    return view;
}

// The paper documents of the procedures after the first.
const std::vector<std::string> kPaperDocuments {
    "Forms",
    "PassportCopie",
    "Photos",
    "LeaseAgreement",
    "TaxStamp",
    "CriminalRecordExtract",
    "MedicalCertificate",
    "SchoolEnrollmentCertificate",
    "WorkAuthorization",
    "CV",
    "DiplomaLegalizedCopie",
    "ResidencePermitCopie",
    "SignedHandwrittenRequest",
    "BirthCertificate",
    "BirthNotice",
    "MarriageCapacityCertificate",
    "IncomeCertificate",
    "ConversionCertificate",
    "EmploymentCertificate",
    "ResidenceCertificate",
    "MarriageCertificateCopie",
    "ArabicLanguageCertificate",
};

}

DocumentKit::DocumentKit(engine::Scene& scene, const SpriteLayouts& art, const DocumentTexts& texts)
{
    addDrawnDocuments(scene, art);
    addPaperDocuments(scene, art, texts);
}

engine::View* DocumentKit::get(const std::string& name) const
{
    auto it = m_templates.find(name);
    assert(it != m_templates.end() && "a document template the kit does not build");
    return it->second;
}

void DocumentKit::addDrawnDocuments(engine::Scene& scene, const SpriteLayouts& art)
{
    const SpriteLayout& passportOpened = art.at("passport.opened");
    engine::View* passport = scene.addTemplate("Passport");
    drawnView(passport, "PassportClosed", art.at("passport.closed"), {}, {}, "PASSEPORT")->add<OpenOrClose>();
    engine::View* opened = drawnView(passport, "PassportOpened", passportOpened,
        {"photo", "signature", "number", "name", "age", "country", "residencePermitNumber", "expiryDate"},
        {{"number", "N° de passeport"}, {"name", "Nom et prénom"}, {"age", "Âge"}, {"country", "Nationalité"},
            {"residencePermitNumber", "N° de titre de séjour"}, {"expiryDate", "Date d’expiration"}},
        "PASSEPORT");
    makeOpened(opened);
    opened->find("expiryDate")->setTag("PassportExpiryDate");
    m_templates["Passport"] = passport;

    // The visa page and the stamp are copied whole into the opened passport.
    // The visa writer then puts the page at (0, 210) scaled by (0.55, 0.5):
    // the page is sized so that it shows in the sprite's proportions on the
    // passport's upper page.
    engine::View* visa = drawnView(scene.addTemplate("VISA"), "VISA", art.at("visa"),
        {"photo", "from", "to", "type", "days", "passportNumber", "country", "name"},
        {{"type", "Type de visa"}, {"days", "Jours"}, {"from", "Valable du"}, {"to", "Valable au"},
            {"name", "Nom et prénom"}, {"passportNumber", "N° de passeport"}, {"country", "Nationalité"}},
        "VISA", engine::Vec2 {1035, 854});
    visa->find("from")->setTag("VisaFromDate");
    visa->find("to")->setTag("VisaToDate");
    m_templates["VISA"] = visa;

    const SpriteLayout& stampLayout = art.at("entryStamp");
    engine::View* stamp = drawnView(scene.addTemplate("EntryStamp"), "EntryStamp", stampLayout, {"date"}, {});
    // Stamped across the visa's corner, as a border officer would.
    stamp->setLocalPosition({280, 420});
    stamp->setLocalScale({0.85f, 0.85f});
    stamp->setRotation(-12.0f);
    stamp->child(0)->get<engine::Text>()->color = stampLayout.textColor;
    m_templates["EntryStamp"] = stamp;

    engine::View* permit = scene.addTemplate("ResidencePermit");
    drawnView(permit, "ResidencePermitClosed", art.at("residencePermit.closed"), {"photo"}, {})->add<OpenOrClose>();
    engine::View* permitOpened = drawnView(permit, "ResidencePermitOpened", art.at("residencePermit.opened"),
        {"country", "name", "age", "number", "expiryDate", "photo", "ghostPhoto"},
        {{"name", "Nom et prénom"}, {"country", "Nationalité"}, {"age", "Âge"}, {"number", "N° du titre"},
            {"expiryDate", "Date d’expiration"}},
        "TITRE DE SÉJOUR");
    makeOpened(permitOpened);
    permitOpened->find("expiryDate")->setTag("ResidencePermitExpiryDate");
    m_templates["ResidencePermit"] = permit;
}

void DocumentKit::addPaperDocuments(engine::Scene& scene, const SpriteLayouts& art, const DocumentTexts& texts)
{
    for (const std::string& name : kPaperDocuments) {
        engine::View* root = scene.addTemplate(name);
        for (const char* view : {"closed", "opened"}) {
            const std::string key = name + "." + view;
            const std::string viewName = name + (view[0] == 'c' ? "Closed" : "Opened");
            const SpriteLayout& layout = art.at(key);
            engine::View* built = name == "Forms" ? formsView(root, viewName, layout, texts.of(key))
                                                  : drawnView(root, viewName, layout, layout.children, texts.of(key));
            if (view[0] == 'c')
                built->add<OpenOrClose>();
            else
                makeOpened(built);
        }
        m_templates[name] = root;
    }
}

std::vector<std::pair<std::string, std::vector<std::string>>> DocumentKit::artNeeds()
{
    // The drawn documents' fields as addDrawnDocuments places them, "title" where it writes one.
    std::vector<std::pair<std::string, std::vector<std::string>>> needs {
        {"passport.closed", {"title"}},
        {"passport.opened",
            {"photo", "signature", "number", "name", "age", "country", "residencePermitNumber", "expiryDate", "title"}},
        {"visa", {"photo", "from", "to", "type", "days", "passportNumber", "country", "name", "title"}},
        {"entryStamp", {"date"}},
        {"residencePermit.closed", {"photo"}},
        {"residencePermit.opened", {"country", "name", "age", "number", "expiryDate", "photo", "ghostPhoto"}},
    };
    // A paper's entries name their own fields, in the order of its children.
    for (const std::string& paper : kPaperDocuments) {
        needs.push_back({paper + ".closed", {}});
        needs.push_back({paper + ".opened", {}});
    }
    return needs;
}

}
