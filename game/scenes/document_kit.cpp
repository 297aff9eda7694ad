#include "game/scenes/document_kit.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/open_or_close.hpp"
#include "game/play/document_zoom.hpp"
#include "game/scenes/view_building.hpp"

#include <cassert>
#include <optional>
#include <set>
#include <vector>

namespace game {

namespace {

constexpr const char* kValueFont = "Passport_Mono_Bold";
constexpr const char* kLabelFont = "Passport Bold";
const engine::Color kInk {0.15f, 0.2f, 0.29f, 1.0f};

// A field of the sprite, on a view shown `scale` times the sprite's own size.
void place(engine::View* view, const SpriteLayout& layout, const engine::Rect& rect, engine::Vec2 scale)
{
    engine::Vec2 centre = layout.centreOf(rect);
    view->setLocalPosition({centre.x * scale.x, centre.y * scale.y});
    view->setSize({rect.width * scale.x, rect.height * scale.y});
}

bool isPicture(const std::string& field)
{
    return field == "photo" || field == "ghostPhoto" || field == "signature";
}

// A drawn document view: its sprite, then one child per field the detail
// writers fill, in their order, then the French labels. The view is the
// sprite's size unless another is given.
engine::View* drawnView(engine::View* parent, const std::string& name, const SpriteLayout& layout,
    const std::vector<std::string>& children, const std::map<std::string, std::string>& labels,
    std::optional<engine::Vec2> shownSize = std::nullopt)
{
    engine::Vec2 size = shownSize.value_or(layout.size);
    engine::Vec2 scale {size.x / layout.size.x, size.y / layout.size.y};
    engine::View* view = build::image(parent, name, layout.sprite, size);
    for (const std::string& field : children) {
        const engine::Rect& rect = layout.field(field);
        engine::View* child = isPicture(field)
            ? build::image(view, field, "", {})
            : build::text(view, field, "", {static_cast<int>(rect.height * scale.y * 0.62f), kValueFont,
                layout.textColor, engine::TextAlignment::MiddleLeft});
        if (!isPicture(field))
            child->get<engine::Text>()->wrap = false;
        place(child, layout, rect, scale);
    }
    for (const auto& [field, label] : labels) {
        auto rect = layout.labels.find(field);
        if (rect == layout.labels.end())
            continue;
        engine::View* text = build::text(view, "Label_" + field, label,
            {static_cast<int>(rect->second.height * scale.y * 0.8f), kLabelFont, layout.textColor,
                engine::TextAlignment::LowerLeft});
        place(text, layout, rect->second, scale);
    }
    return view;
}

// The opened view toggles back to the closed one and zooms.
void makeOpened(engine::View* view)
{
    view->add<OpenOrClose>();
    view->add<DocumentZoom>();
}

struct PaperDocument {
    const char* name;
    const char* title;
    std::size_t openedSlots;
    std::set<std::size_t> openedPictures;
    std::set<std::size_t> closedPictures;
};

// The documents of the six procedures after the first, on plain paper.
const std::vector<PaperDocument> kPaperDocuments {
    {"Forms", "Formulaire", 2, {}, {}},
    {"PassportCopie", "Copie du passeport", 8, {0, 1}, {0}},
    {"Photos", "Photos d'identité", 8, {0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6, 7}},
    {"LeaseAgreement", "Contrat de bail", 3, {}, {}},
    {"TaxStamp", "Timbre fiscal", 0, {}, {}},
    {"CriminalRecordExtract", "Extrait de casier judiciaire", 4, {}, {}},
    {"MedicalCertificate", "Certificat médical", 1, {}, {}},
    {"SchoolEnrollmentCertificate", "Certificat de scolarité", 3, {}, {}},
    {"WorkAuthorization", "Autorisation de travail", 2, {}, {}},
    {"CV", "Curriculum Vitae", 4, {0}, {0}},
    {"DiplomaLegalizedCopie", "Copie légalisée du diplôme", 1, {}, {}},
    {"ResidencePermitCopie", "Copie du titre de séjour", 7, {0, 1}, {0, 1}},
    {"SignedHandwrittenRequest", "Demande manuscrite signée", 1, {}, {}},
    {"BirthCertificate", "Acte de naissance", 6, {}, {}},
    {"BirthNotice", "Avis de naissance", 3, {}, {}},
    {"MarriageCapacityCertificate", "Certificat de capacité à mariage", 4, {}, {}},
    {"IncomeCertificate", "Attestation de revenus", 3, {}, {}},
    {"ConversionCertificate", "Certificat de conversion", 5, {4}, {0}},
    {"EmploymentCertificate", "Attestation de travail", 2, {}, {}},
    {"ResidenceCertificate", "Certificat de résidence", 7, {}, {}},
    {"MarriageCertificateCopie", "Copie de l'acte de mariage", 7, {}, {}},
    {"ArabicLanguageCertificate", "Certificat de langue arabe", 3, {}, {}},
};

// The forms carry their fields in a block at child 1: a photo, then nine lines.
constexpr std::size_t kFormsBlock = 10;

const engine::Vec2 kPaperClosed {240, 330};
const engine::Vec2 kPaperOpened {900, 1250};

// Slot i of an opened paper: pictures in a row under the header, texts in lines below.
void addPaperSlots(engine::View* sheet, std::size_t count, const std::set<std::size_t>& pictures, float top)
{
    float pictureX = -330;
    float lineY = pictures.empty() ? top : top - 300;
    for (std::size_t i = 0; i < count; ++i) {
        std::string name = std::to_string(i);
        if (pictures.contains(i)) {
            engine::View* photo = build::image(sheet, name, "", {150, 190});
            photo->setLocalPosition({pictureX, top - 110});
            pictureX += 165;
            continue;
        }
        engine::View* line = build::text(sheet, name, "", {40, kValueFont, kInk, engine::TextAlignment::MiddleLeft});
        line->setSize({760, 70});
        line->setLocalPosition({0, lineY});
        lineY -= 90;
    }
}

// The document's name, in white on the sheet's header band.
void paperTitle(engine::View* sheet, const std::string& name, const char* title)
{
    build::text(sheet, name, title, {52, kLabelFont, {1, 1, 1, 1}, engine::TextAlignment::MiddleCenter}, {640, 100},
        {60, 540});
}

void addClosedPictures(engine::View* cover, const std::set<std::size_t>& pictures)
{
    if (pictures.empty())
        return;
    std::size_t last = *pictures.rbegin();
    for (std::size_t i = 0; i <= last; ++i) {
        engine::View* photo = build::image(cover, std::to_string(i), "", {60, 76});
        float column = static_cast<float>(i % 4), row = static_cast<float>(i / 4);
        photo->setLocalPosition({-75.0f + 50.0f * column, -20.0f - 85.0f * row});
        photo->setActive(pictures.contains(i));
    }
}

}

DocumentKit::DocumentKit(engine::Scene& scene, const SpriteLayouts& art)
{
    addDrawnDocuments(scene, art);
    addPaperDocuments(scene);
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
    drawnView(passport, "PassportClosed", art.at("passport.closed"), {}, {})->add<OpenOrClose>();
    engine::View* opened = drawnView(passport, "PassportOpened", passportOpened,
        {"photo", "signature", "number", "name", "age", "country", "residencePermitNumber", "expiryDate"},
        {{"number", "N° de passeport"}, {"name", "Nom et prénom"}, {"age", "Âge"}, {"country", "Nationalité"},
            {"residencePermitNumber", "N° de titre de séjour"}, {"expiryDate", "Date d'expiration"}});
    makeOpened(opened);
    m_templates["Passport"] = passport;

    // The visa page and the stamp are copied whole into the opened passport.
    // The visa writer then puts the page at (0, 210) scaled by (0.55, 0.5):
    // the page is sized so that it shows in the sprite's proportions on the
    // passport's upper page.
    engine::View* visa = drawnView(scene.addTemplate("VISA"), "VISA", art.at("visa"),
        {"photo", "from", "to", "type", "days", "passportNumber", "country", "name"},
        {{"type", "Type de visa"}, {"days", "Durée (jours)"}, {"from", "Valable du"}, {"to", "Valable au"},
            {"name", "Nom et prénom"}, {"passportNumber", "N° de passeport"}, {"country", "Nationalité"}},
        engine::Vec2 {1035, 740});
    m_templates["VISA"] = visa;

    const SpriteLayout& stampLayout = art.at("entryStamp");
    engine::View* stamp = drawnView(scene.addTemplate("EntryStamp"), "EntryStamp", stampLayout, {"date"}, {});
    // Stamped across the visa's corner, as a border officer would.
    stamp->setLocalPosition({280, 420});
    stamp->setLocalScale({0.7f, 0.7f});
    stamp->setRotation(-12.0f);
    stamp->child(0)->get<engine::Text>()->color = stampLayout.textColor;
    m_templates["EntryStamp"] = stamp;

    engine::View* permit = scene.addTemplate("ResidencePermit");
    drawnView(permit, "ResidencePermitClosed", art.at("residencePermit.closed"), {"photo"}, {})->add<OpenOrClose>();
    makeOpened(drawnView(permit, "ResidencePermitOpened", art.at("residencePermit.opened"),
        {"country", "name", "age", "number", "expiryDate", "photo", "ghostPhoto"},
        {{"name", "Nom et prénom"}, {"country", "Nationalité"}, {"age", "Âge"}, {"number", "N° du titre"},
            {"expiryDate", "Date d'expiration"}}));
    m_templates["ResidencePermit"] = permit;
}

void DocumentKit::addPaperDocuments(engine::Scene& scene)
{
    for (const PaperDocument& paper : kPaperDocuments) {
        engine::View* root = scene.addTemplate(paper.name);
        const std::string name = paper.name;
        engine::View* closed = build::image(root, name + "Closed", "documents/paper_closed", kPaperClosed);
        closed->add<OpenOrClose>();
        engine::View* opened = build::image(root, name + "Opened", "documents/paper_opened", kPaperOpened);
        makeOpened(opened);
        if (name == "Forms") {
            paperTitle(opened, "0", paper.title);
            engine::View* block = opened->addChild("1");
            block->setSize(kPaperOpened);
            addPaperSlots(block, kFormsBlock, {0}, 380);
            closed->addChild("0");
            engine::View* closedBlock = closed->addChild("1");
            addClosedPictures(closedBlock, {0});
        } else {
            addPaperSlots(opened, paper.openedSlots, paper.openedPictures, 380);
            addClosedPictures(closed, paper.closedPictures);
            paperTitle(opened, "Title", paper.title);
        }
        m_templates[paper.name] = root;
    }
}

}
