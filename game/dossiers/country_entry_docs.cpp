/*
 * Decides which travel papers an applicant brings and whether they are still valid on the desk
 * date, then lays them out and writes their details. setValidities comes first: it draws the
 * dates, stores them in members and builds four records from them. setSituation then reads those
 * records to choose the views, and the writers print the stored dates, so what the player sees
 * agrees with the validity in the records. Dates that cannot be read end in a DossierDataError
 * naming the folder and field.
 */
#include "game/dossiers/country_entry_docs.hpp"

#include "engine/services/date.hpp"
#include "engine/services/log.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/detail_writers.hpp"
#include "game/dossiers/dossier_error.hpp"
#include "game/dossiers/record_seed.hpp"
#include "game/model/procedures.hpp"

#include <algorithm>

namespace game {

namespace {

using Existance = Document::EXISTANCE;
using Validity = Document::VALIDITY;
using Situation = CountryEntryDocs::SITUATION;

// Row numbers in documents(), to be kept in step with that table. They are not positions in the
// record list, where the visa is at 1 and the permit at 2.
constexpr std::size_t kPassport = 0;
constexpr std::size_t kResidencePermit = 1;
constexpr std::size_t kVisa = 2;
constexpr std::size_t kEntryStamp = 3;

// An empty name marks a situation this level does not know; buildRecords and setSituation both
// stop on it.
std::string_view situationName(Situation situation)
{
    return procedureOf<CountryEntryDocs>().situationName(situation);
}

// The record of row `index` with its key, French name and existence.
RecordRef recordOf(std::size_t index, Existance existence)
{
    const DocumentRow<CountryEntryDocs>& row = CountryEntryDocs::documents()[index];
    auto record = std::make_shared<StringValidityPairList>();
    record->setMainString(std::string(row.key), existence, std::string(row.frenchName));
    return record;
}

// Together with staysLong this splits the four situations along two independent questions.
// VISA_EXEMPT_ABOVE_3_MONTHS, for example, needs no visa but stays long, so it calls for a permit.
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
        // Rethrown with the folder and field, because the DateError alone knows only the text and
        // not where it came from.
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
    // No asset of this level's kind, or one without a content year, means there is no base to
    // count from, so nothing is shifted.
    if (!asset || asset->contentYear <= 0)
        return 0;
    // Content for 2019 on a desk in 2021 gives 2. A desk in an earlier year gives 0, so dates are
    // never moved back.
    return std::max(0, desk.year() - asset->contentYear);
}

}

const DocumentRows<CountryEntryDocs>& CountryEntryDocs::documents()
{
    using D = CountryEntryDocs;
    static const DocumentRows<D> rows {
        {&D::_passportTemplate, "Passport", "Passeport", "Passport", &D::setPassportMicroInfo},
        {&D::_residencePermitTemplate, "ResidencePermit", "Titre de Séjour", "ResidencePermit",
            &D::setResidencePermitMicroInfo},
        {&D::_VISATemplate, "Visa", "Visa", "VISA", &D::setVISAMicroInfo},
        {&D::_entryStampTemplate, "EntryStamp", "Tampon d'Entrée", "EntryStamp", &D::setEntryStampMicroInfo},
    };
    return rows;
}

engine::Date CountryEntryDocs::deskDate() const
{
    // A missing view or text component leaves an empty string that goes through the same parse, so
    // it needs no error branch of its own. Note the dots: the desk date is written differently
    // from the dashed dates of the assets.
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
    // The comparison is strict: a paper that expires on the desk day itself is INVALID. With the
    // desk at 15.06.2021, 15-06-2021 is out and 16-06-2021 is still good.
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
    // Null when the folder is of another level's kind. The dates are still drawn then, but no
    // records are built.
    const auto* asset = folderOfKind<CountryEntryDocs>(folderAsset);
    const PersonAsset& person = details::personOf(folderAsset);
    // These dates decide the validities, so they take a unique seed like the
    // set's own generator rather than the tick count every folder shares.
    engine::Random dates(nextRecordSeed());
    // NOTE: a desk in a later year than the content's plays the same level:
    // every year below and the entry stamp move forward together.
    const int later = yearsLater(asset, deskDate());
    const int last = kCountryEntryLastYear + later;
    const int first = kCountryEntryFirstYear + later;
    // With content from 2019 and a desk in 2021, a stamp of 02-01-2019 becomes 02-01-2021. It has
    // to be moved before the next line, which uses it as the earliest passport expiry.
    entryStampDate = parseField(folderAsset, "_personAsset._entryStampDate", person._entryStampDate)
                         .addYears(later)
                         .format("dd-MM-yyyy");
    passportExpiryDate = RandomDay(entryStampDate, dayOf(last, 12, 31), true, dates);
    residencePermitExpiryDate = RandomDay(dayOf(first, 1, 1), dayOf(last, 12, 31), true, dates);
    // The start is drawn from the first two years and the end from the last day of the second year
    // onwards, so the visa cannot end before it begins.
    visaFromDate = RandomDay(dayOf(first, 1, 1), dayOf(first + 1, 12, 31), true, dates);
    visaToDate = RandomDay(dayOf(first + 1, 12, 31), dayOf(last, 12, 31), true, dates);
    // The old records go before new ones are appended; buildRecords adds to the list and does not
    // clear it.
    resetLayoutLists();
    if (asset)
        buildRecords(asset->_situation);
}

void CountryEntryDocs::buildRecords(SITUATION folderSituation)
{
    if (situationName(folderSituation).empty())
        return;
    // The passport exists in every situation, so only its expiry date can be wrong.
    RecordRef passport = recordOf(kPassport, Existance::EXISTS);
    passport->Add("PassportExpiryDate", GetPassportValidity(), "Date d'expiration");

    const bool withVisa = needsVisa(folderSituation);
    // An unneeded visa still gets a record, marked NOT_APPLICABLE, so the records after it keep
    // their positions.
    RecordRef visa = recordOf(kVisa, withVisa ? Existance::EXISTS : Existance::NOT_APPLICABLE);
    visa->Add("VisaFromDate", Validity::NOT_APPLICABLE, "Date de début");
    visa->Add("VisaToDate", withVisa ? GetVISAValidity() : Validity::NOT_APPLICABLE, "Date d'expiration");

    RecordRef permit;
    RecordRef stamp;
    if (staysLong(folderSituation)) {
        // On a long stay the permit is required, so a missing one stays DOES_NOT_EXIST. The expiry
        // detail is added only to a permit that exists, as there is no date to judge otherwise.
        const Existance drawn = GetRandomDocumentExistence();
        permit = recordOf(kResidencePermit, drawn);
        if (drawn == Existance::EXISTS)
            permit->Add("ResidencePermitExpiryDate", GetResidencePermitValidity(), "Date d'expiration");
        stamp = recordOf(kEntryStamp, Existance::EXISTS);
    } else {
        permit = recordOf(kResidencePermit, Existance::NOT_APPLICABLE);
        permit->Add("ResidencePermitExpiryDate", Validity::NOT_APPLICABLE, "Date d'expiration");
        const Existance drawn = GetRandomDocumentExistence();
        // On a short stay the stamp may be absent without counting as a missing paper, so
        // DOES_NOT_EXIST is turned into NOT_APPLICABLE.
        stamp = recordOf(kEntryStamp, drawn == Existance::DOES_NOT_EXIST ? Existance::NOT_APPLICABLE : drawn);
    }
    // This order is fixed: layOut asks for existence by position, with passport 0, visa 1, permit
    // 2 and stamp 3.
    appendRecordCopies({passport, visa, permit, stamp});
}

void CountryEntryDocs::setSituation(const FolderAsset& folderAsset)
{
    // Appended in table order and before the checks below, so the templates are there even when
    // the folder is of another kind.
    appendTemplates(*this, documents());
    const auto* asset = folderOfKind<CountryEntryDocs>(folderAsset);
    if (!asset)
        return;
    situation = asset->_situation;
    // layOut reads positions 0 to 3, so fewer than four records would leave it without an answer.
    if (situationName(situation).empty() || _documentsMicroInfoDict.size() < 4)
        return;
    engine::Log::line(std::string(situationName(situation)));
    layOut(folderAsset);
    // Drops the stamp's record, leaving passport, visa and permit. It must follow layOut, which
    // still asks for the existence at position 3.
    _documentsMicroInfoDict.erase(_documentsMicroInfoDict.begin() + 3);
}

// Creates the views and fills them in an order that depends on the stay. On a long stay the visa
// and permit are laid before the passport is filled; on a short stay the visa comes after. The
// passport's views are passed along for the visa and the stamp, whose pages lie inside it.
void CountryEntryDocs::layOut(const FolderAsset& folderAsset)
{
    const ViewPair passport = setDocClosedAndOpenedViews(_passportTemplate, existenceOf(0));
    // Stays empty when the situation calls for no visa.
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
    // The opened view is null when no permit was laid out, either because the stay is short or
    // because the document yielded no view.
    if (permit.second)
        setResidencePermitMicroInfo(folderAsset, permit);
    const ViewPair stamp = setDocClosedAndOpenedViews(_entryStampTemplate, existenceOf(3), passport);
    if (stamp.second)
        setEntryStampMicroInfo(folderAsset, stamp);
}

// The child numbers are the contract with the passport template, which has eight slots: pictures
// in 0 and 1, texts in 2 to 7. Slot 7 shows the drawn expiry date, the same one
// GetPassportValidity judges.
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
    // layOut calls this whenever a visa is needed, even if the draw gave no page, so the check
    // belongs here.
    if (!page)
        return;
    const PersonAsset& person = details::personOf(folderAsset);
    // Fits the whole page into the passport, moved and shrunk relative to its parent.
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
    // Passes the drawn expiry date, not the one in the person asset, so the printed date matches
    // the validity in the record.
    details::residencePermit(details::personOf(folderAsset), residencePermit, residencePermitExpiryDate);
}

void CountryEntryDocs::setEntryStampMicroInfo(const FolderAsset&, const ViewPair& entryStamp)
{
    details::setText(entryStamp.second.get(), 0, entryStampDate);
    engine::Log::line("EntryStamp Micro Info Set.");
}

std::string CountryEntryDocs::getVISAType(VISA visa)
{
    // There is no default label, so a compiler can warn about an enumerator without a case. The
    // medical case leaves the switch for the final return, which also answers for values outside
    // the enumeration.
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
    // An empty start date is shown as a text in the visa instead of stopping the folder. Any other
    // start or end date that does not parse throws a DossierDataError.
    if (person._visaFromDate.empty())
        return "Date Error";
    const engine::Date from = parseField(folderAsset, "_personAsset._visaFromDate", person._visaFromDate);
    const engine::Date to = parseField(folderAsset, "_personAsset._visaToDate", person._visaToDate);
    return std::to_string(engine::Date::daysBetween(from, to));
}

}
