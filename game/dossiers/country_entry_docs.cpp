#include "game/dossiers/country_entry_docs.hpp"

#include "engine/core/remap.hpp"
#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/detail_writers.hpp"
#include "game/dossiers/dossier_error.hpp"
#include "game/dossiers/record_seed.hpp"

#include <algorithm>
#include <array>

namespace game {

namespace {

using Existance = Document::EXISTANCE;
using Validity = Document::VALIDITY;
using Situation = CountryEntryDocs::SITUATION;

constexpr std::array<const char*, 4> kSituationNames {
    "VISA_EXEMPT_UNDER_3_MONTHS",
    "VISA_EXEMPT_ABOVE_3_MONTHS",
    "VISA_NON_EXEMPT_UNDER_3_MONTHS",
    "VISA_NON_EXEMPT_ABOVE_3_MONTHS",
};

bool known(Situation situation)
{
    auto value = static_cast<std::int32_t>(situation);
    return value >= 0 && value < static_cast<std::int32_t>(kSituationNames.size());
}

bool needsVisa(Situation situation)
{
    return situation == Situation::VISA_NON_EXEMPT_UNDER_3_MONTHS || situation == Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS;
}

bool staysLong(Situation situation)
{
    return situation == Situation::VISA_EXEMPT_ABOVE_3_MONTHS || situation == Situation::VISA_NON_EXEMPT_ABOVE_3_MONTHS;
}

engine::Date parseField(const FolderAsset& folderAsset, const char* field, const std::string& text)
{
    try {
        return engine::Date::parse(text, "dd-MM-yyyy");
    } catch (const engine::DateError& error) {
        throw DossierDataError("Folder asset '" + folderAsset.assetName + "', field " + field + ": " + error.what());
    }
}

std::string dayOf(int year, int month, int day)
{
    return engine::Date(year, month, day).format("dd-MM-yyyy");
}

// Whole years from the year the level was written for to the desk's year.
int yearsLater(const CountryEntryFolderAsset* asset, const engine::Date& desk)
{
    if (!asset || asset->contentYear <= 0)
        return 0;
    return std::max(0, desk.year() - asset->contentYear);
}

}

void CountryEntryDocs::remapRefs(engine::Remap& remap)
{
    LevelDocuments::remapRefs(remap);
    remap(_passportTemplate);
    remap(_residencePermitTemplate);
    remap(_VISATemplate);
    remap(_entryStampTemplate);
}

engine::Date CountryEntryDocs::deskDate() const
{
    const auto* text = timeView ? timeView->get<engine::Text>() : nullptr;
    const std::string desk = text ? text->text : std::string();
    try {
        return engine::Date::parse(desk, "dd.MM.yyyy");
    } catch (const engine::DateError& error) {
        throw DossierDataError(std::string("The desk date (timeView) does not parse: ") + error.what());
    }
}

Document::VALIDITY CountryEntryDocs::validityAgainstDesk(const std::string& date) const
{
    return engine::Date::parse(date, "dd-MM-yyyy") > deskDate() ? Validity::VALID : Validity::INVALID;
}

Document::VALIDITY CountryEntryDocs::GetPassportValidity() const
{
    return validityAgainstDesk(passportExpiryDate);
}

Document::VALIDITY CountryEntryDocs::GetVISAValidity() const
{
    return validityAgainstDesk(visaToDate);
}

Document::VALIDITY CountryEntryDocs::GetResidencePermitValidity() const
{
    return validityAgainstDesk(residencePermitExpiryDate);
}

void CountryEntryDocs::setValidities(const FolderAsset& folderAsset)
{
    const auto* asset = folderOfKind<CountryEntryFolderAsset>(folderAsset, "CountryEntryFolderAsset");
    const PersonAsset& person = details::personOf(folderAsset);
    // These dates decide the validities, so they take a unique seed like the
    // set's own generator rather than the tick count every folder shares.
    engine::Random dates(nextRecordSeed());
    // NOTE: a desk in a later year than the content's plays the same level:
    // every year below and the entry stamp move forward together.
    const int later = yearsLater(asset, deskDate());
    const int last = kCountryEntryLastYear + later;
    const int first = kCountryEntryFirstYear + later;
    entryStampDate = parseField(folderAsset, "_personAsset._entryStampDate", person._entryStampDate)
                         .addYears(later)
                         .format("dd-MM-yyyy");
    passportExpiryDate = RandomDay(entryStampDate, dayOf(last, 12, 31), true, dates);
    residencePermitExpiryDate = RandomDay(dayOf(first, 1, 1), dayOf(last, 12, 31), true, dates);
    visaFromDate = RandomDay(dayOf(first, 1, 1), dayOf(first + 1, 12, 31), true, dates);
    visaToDate = RandomDay(dayOf(first + 1, 12, 31), dayOf(last, 12, 31), true, dates);
    resetLayoutLists();
    if (asset)
        buildRecords(asset->_situation);
}

void CountryEntryDocs::buildRecords(SITUATION folderSituation)
{
    if (!known(folderSituation))
        return;
    auto passport = std::make_shared<StringValidityPairList>();
    auto visa = std::make_shared<StringValidityPairList>();
    auto permit = std::make_shared<StringValidityPairList>();
    auto stamp = std::make_shared<StringValidityPairList>();

    passport->setMainString("Passport", Existance::EXISTS, "Passeport");
    passport->Add("PassportExpiryDate", GetPassportValidity(), "Date d'expiration");

    const bool withVisa = needsVisa(folderSituation);
    visa->setMainString("Visa", withVisa ? Existance::EXISTS : Existance::NOT_APPLICABLE, "Visa");
    visa->Add("VisaFromDate", Validity::NOT_APPLICABLE, "Date de début");
    visa->Add("VisaToDate", withVisa ? GetVISAValidity() : Validity::NOT_APPLICABLE, "Date d'expiration");

    if (staysLong(folderSituation)) {
        const Existance drawn = GetRandomDocumentExistence();
        permit->setMainString("ResidencePermit", drawn, "Titre de Séjour");
        if (drawn == Existance::EXISTS)
            permit->Add("ResidencePermitExpiryDate", GetResidencePermitValidity(), "Date d'expiration");
        stamp->setMainString("EntryStamp", Existance::EXISTS, "Tampon d'Entrée");
    } else {
        permit->setMainString("ResidencePermit", Existance::NOT_APPLICABLE, "Titre de Séjour");
        permit->Add("ResidencePermitExpiryDate", Validity::NOT_APPLICABLE, "Date d'expiration");
        const Existance drawn = GetRandomDocumentExistence();
        stamp->setMainString("EntryStamp", drawn == Existance::DOES_NOT_EXIST ? Existance::NOT_APPLICABLE : drawn,
            "Tampon d'Entrée");
    }
    appendRecordCopies({passport, visa, permit, stamp});
}

void CountryEntryDocs::setSituation(const FolderAsset& folderAsset)
{
    _documentsTemplateList.push_back(_passportTemplate);
    _documentsTemplateList.push_back(_residencePermitTemplate);
    _documentsTemplateList.push_back(_VISATemplate);
    _documentsTemplateList.push_back(_entryStampTemplate);
    const auto* asset = folderOfKind<CountryEntryFolderAsset>(folderAsset, "CountryEntryFolderAsset");
    if (!asset)
        return;
    situation = asset->_situation;
    if (!known(situation) || _documentsMicroInfoDict.size() < 4)
        return;
    engine::Log::line(kSituationNames[static_cast<std::size_t>(situation)]);
    layOut(folderAsset);
    _documentsMicroInfoDict.erase(_documentsMicroInfoDict.begin() + 3);
}

void CountryEntryDocs::layOut(const FolderAsset& folderAsset)
{
    const ViewPair passport = setDocClosedAndOpenedViews(_passportTemplate, existenceOf(0));
    ViewPair visa;
    if (needsVisa(situation) && staysLong(situation))
        visa = setDocClosedAndOpenedViews(_VISATemplate, existenceOf(1), passport);
    ViewPair permit;
    if (staysLong(situation))
        permit = setDocClosedAndOpenedViews(_residencePermitTemplate, existenceOf(2));
    setPassportMicroInfo(folderAsset, passport);
    if (needsVisa(situation) && !staysLong(situation))
        visa = setDocClosedAndOpenedViews(_VISATemplate, existenceOf(1), passport);
    if (needsVisa(situation))
        setVISAMicroInfo(folderAsset, visa);
    if (permit.second)
        setResidencePermitMicroInfo(folderAsset, permit);
    const ViewPair stamp = setDocClosedAndOpenedViews(_entryStampTemplate, existenceOf(3), passport);
    if (stamp.second)
        setEntryStampMicroInfo(folderAsset, stamp);
}

void CountryEntryDocs::setPassportMicroInfo(const FolderAsset& folderAsset, const ViewPair& passport)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = passport.second.get();
    details::setSprite(opened, 0, details::sprite(person, 3));
    details::setSprite(opened, 1, details::sprite(person, 5));
    details::setText(opened, 2, person._passportNumber);
    details::setText(opened, 3, details::fullName(person));
    details::setText(opened, 4, person._age);
    details::setText(opened, 5, person._country);
    details::setText(opened, 6, person._residencePermitIDNumber);
    details::setText(opened, 7, passportExpiryDate);
    engine::Log::line("Passport Set.");
}

void CountryEntryDocs::setVISAMicroInfo(const FolderAsset& folderAsset, const ViewPair& visa)
{
    engine::View* page = visa.second.get();
    if (!page)
        return;
    const PersonAsset& person = details::personOf(folderAsset);
    page->setLocalPosition({0.0f, 210.0f});
    page->setLocalScale({0.55f, 0.5f});
    details::setSprite(page, 0, details::sprite(person, 3));
    details::setText(page, 1, visaFromDate);
    details::setText(page, 2, visaToDate);
    details::setText(page, 3, getVISAType(person._visaType));
    details::setText(page, 4, countVISADays(folderAsset));
    details::setText(page, 5, person._passportNumber);
    details::setText(page, 6, person._country);
    details::setText(page, 7, details::fullName(person));
    engine::Log::line("VISA Micro Info Set.");
}

void CountryEntryDocs::setResidencePermitMicroInfo(const FolderAsset& folderAsset, const ViewPair& residencePermit)
{
    details::residencePermit(details::personOf(folderAsset), residencePermit, residencePermitExpiryDate);
}

void CountryEntryDocs::setEntryStampMicroInfo(const FolderAsset&, const ViewPair& entryStamp)
{
    details::setText(entryStamp.second.get(), 0, entryStampDate);
    engine::Log::line("EntryStamp Micro Info Set.");
}

std::string CountryEntryDocs::getVISAType(VISA visa)
{
    switch (visa) {
    case VISA::SHORT_DURATION:
        return "Courte Durée";
    case VISA::TRANSIT:
        return "Transit";
    case VISA::LONG_DURATION_VISITOR:
        return "Visiteur";
    case VISA::LONG_DURATION_STUDENT:
        return "Étudiant";
    case VISA::LONG_DURATION_WORK:
        return "Travail";
    case VISA::LONG_DURATION_FAMILY_REUNION:
        return "Réunion Familiale";
    case VISA::LONG_DURATION_MEDICAL_TREATMENT:
        break;
    }
    return "Traitement Médical";
}

std::string CountryEntryDocs::countVISADays(const FolderAsset& folderAsset)
{
    const PersonAsset& person = details::personOf(folderAsset);
    if (person._visaFromDate.empty())
        return "Date Error";
    const engine::Date from = parseField(folderAsset, "_personAsset._visaFromDate", person._visaFromDate);
    const engine::Date to = parseField(folderAsset, "_personAsset._visaToDate", person._visaToDate);
    return std::to_string(engine::Date::daysBetween(from, to));
}

}
