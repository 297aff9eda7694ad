#pragma once

#include "game/model/folder_asset.hpp"

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace game {

class CountryEntryDocs;
class ResidencePermitDocs;
class WorkAuthorizationDocs;
class SchoolEnrollmentCertificateDocs;
class BirthCertificateDocs;
class MarriageCertificateDocs;
class NationalityCertificateDocs;

// The seven levels' folder lists, in presentation order, under the names the
// level start reads them by.
struct LevelFolders {
    FolderList<CountryEntryFolderAsset> foldersCountryEntry;
    FolderList<ResidencePermitFolderAsset> foldersResidencePermit;
    FolderList<WorkAuthorizationFolderAsset> foldersWorkAuthorization;
    FolderList<SchoolEnrollmentCertificateFolderAsset> foldersSchoolEnrollmentCertificate;
    FolderList<BirthCertificateAsset> foldersBirthCertificate;
    FolderList<MarriageCertificateAsset> foldersMarriageCertificate;
    FolderList<NationalityCertificateAsset> foldersNationalityCertificate;
};

// How many backgrounds and desks the procedures pick from by picture position.
inline constexpr std::size_t kPictureCount = 5;

template<typename E>
using EnumNames = std::vector<std::pair<std::string_view, E>>;

// One administrative procedure, that is one level: its folder-asset kind, its
// document-set kind and what the loader and the folder set-up need of it.
// The documents of each kind are rows of the kind's own table.
template<typename Asset, typename Docs>
struct Procedure {
    using FolderAssetKind = Asset;
    using DocsKind = Docs;
    using Situation = std::remove_cvref_t<decltype(std::declval<Asset>()._situation)>;

    // Logged when a folder of the level is set up.
    std::string_view docsName;
    std::string_view assetName;
    FolderList<Asset> LevelFolders::*folders;
    EnumNames<Situation> situations;
    // The child of the background and desk holders that pictures this office.
    std::size_t picturePosition;
    // Records the level data carries with each folder, by field name; no rule reads them.
    std::vector<std::pair<std::string_view, RecordRef Asset::*>> privateRecords;
    // How many authored records the kind reads from `_documentsMicroInfoDict`, and why.
    std::size_t requiredRecords = 0;
    std::string_view requiredRecordsReason {};

    std::string_view situationName(Situation situation) const
    {
        for (const auto& [name, value] : situations) {
            if (value == situation)
                return name;
        }
        return {};
    }
};

// Level n is entry n - 1.
inline const auto& procedures()
{
    using CE = CountryEntryFolderAsset;
    using RP = ResidencePermitFolderAsset;
    using WA = WorkAuthorizationFolderAsset;
    using SE = SchoolEnrollmentCertificateFolderAsset;
    using BC = BirthCertificateAsset;
    using MC = MarriageCertificateAsset;
    using NC = NationalityCertificateAsset;
    static const auto table = std::make_tuple(
        Procedure<CE, CountryEntryDocs> {"CountryEntryDocs", "CountryEntryFolderAsset", &LevelFolders::foldersCountryEntry,
            {{"VISA_EXEMPT_UNDER_3_MONTHS", CountryEntrySituation::VISA_EXEMPT_UNDER_3_MONTHS},
                {"VISA_EXEMPT_ABOVE_3_MONTHS", CountryEntrySituation::VISA_EXEMPT_ABOVE_3_MONTHS},
                {"VISA_NON_EXEMPT_UNDER_3_MONTHS", CountryEntrySituation::VISA_NON_EXEMPT_UNDER_3_MONTHS},
                {"VISA_NON_EXEMPT_ABOVE_3_MONTHS", CountryEntrySituation::VISA_NON_EXEMPT_ABOVE_3_MONTHS}},
            0,
            {{"_passportStringValidityPairList", &CE::_passportStringValidityPairList},
                {"_visaStringValidityPairList", &CE::_visaStringValidityPairList},
                {"_residencePermitStringValidityPairList", &CE::_residencePermitStringValidityPairList}}},
        Procedure<RP, ResidencePermitDocs> {"ResidencePermitDocs", "ResidencePermitFolderAsset",
            &LevelFolders::foldersResidencePermit,
            {{"IMMATRICULATION_CARD_STUDENT", ResidencePermitSituation::IMMATRICULATION_CARD_STUDENT},
                {"IMMATRICULATION_CARD_WORK", ResidencePermitSituation::IMMATRICULATION_CARD_WORK}},
            1,
            {{"_formsStringValidityPairList", &RP::_formsStringValidityPairList},
                {"_passportCopieStringValidityPairList", &RP::_passportCopieStringValidityPairList},
                {"_photosStringValidityPairList", &RP::_photosStringValidityPairList},
                {"_leaseAgreementStringValidityPairList", &RP::_leaseAgreementStringValidityPairList},
                {"_taxStampStringValidityPairList", &RP::_taxStampStringValidityPairList},
                {"_criminalRecordExtractStringValidityPairList", &RP::_criminalRecordExtractStringValidityPairList},
                {"_medicalCertificateStringValidityPairList", &RP::_medicalCertificateStringValidityPairList},
                {"_workAuthorizationStringValidityPairList", &RP::_workAuthorizationStringValidityPairList},
                {"_schoolEnrollmentCertificateStringValidityPairList",
                    &RP::_schoolEnrollmentCertificateStringValidityPairList}},
            // The residence permit takes the existence of entries 7 and 8.
            9, "entries 7 and 8 give the work authorization and the school enrollment certificate"},
        Procedure<WA, WorkAuthorizationDocs> {"WorkAuthorizationDocs", "WorkAuthorizationFolderAsset",
            &LevelFolders::foldersWorkAuthorization,
            {{"ANAPEC_CERTIFICATE", WorkAuthorizationSituation::ANAPEC_CERTIFICATE}}, 2,
            {{"_CV_PairList", &WA::_CV_PairList}, {"_diplomaLegalizedCopiePairList", &WA::_diplomaLegalizedCopiePairList}}},
        Procedure<SE, SchoolEnrollmentCertificateDocs> {"SchoolEnrollmentCertificateDocs",
            "SchoolEnrollmentCertificateFolderAsset", &LevelFolders::foldersSchoolEnrollmentCertificate,
            {{"ENROLLMENT_CERTIFICATE", SchoolEnrollmentCertificateSituation::ENROLLMENT_CERTIFICATE}}, 3,
            {{"_passportCopiePairList", &SE::_passportCopiePairList},
                {"_residencePermitCopiePairList", &SE::_residencePermitCopiePairList},
                {"_signedHandwrittenRequestPairList", &SE::_signedHandwrittenRequestPairList},
                {"_birthCertificatePairList", &SE::_birthCertificatePairList}}},
        // The birth certificate shares the residence permit's pictures.
        Procedure<BC, BirthCertificateDocs> {"BirthCertificateDocs", "BirthCertificateAsset",
            &LevelFolders::foldersBirthCertificate,
            {{"BIRTH_CERTIFICATE", BirthCertificateSituation::BIRTH_CERTIFICATE}}, 1,
            {{"_residencePermitPairList", &BC::_residencePermitPairList},
                {"_birthCertificatePairList", &BC::_birthCertificatePairList}}},
        Procedure<MC, MarriageCertificateDocs> {"MarriageCertificateDocs", "MarriageCertificateAsset",
            &LevelFolders::foldersMarriageCertificate,
            {{"MARRIAGE_CERTIFICATE", MarriageCertificateSituation::MARRIAGE_CERTIFICATE}}, 4,
            {{"_passportCopiePairList", &MC::_passportCopiePairList},
                {"_residencePermitCopiePairList", &MC::_residencePermitCopiePairList},
                {"_criminalRecordExtractPairList", &MC::_criminalRecordExtractPairList},
                {"_medicalCertificatePairList", &MC::_medicalCertificatePairList},
                {"_birthCertificatePairList", &MC::_birthCertificatePairList},
                {"_marriageCapacityCertificatePairList", &MC::_marriageCapacityCertificatePairList},
                {"_incomeCertificatePairList", &MC::_incomeCertificatePairList}}},
        Procedure<NC, NationalityCertificateDocs> {"NationalityCertificateDocs", "NationalityCertificateAsset",
            &LevelFolders::foldersNationalityCertificate,
            {{"NATIONALITY_CERTIFICATE", NationalityCertificateSituation::NATIONALITY_CERTIFICATE}}, 4,
            {{"_criminalRecordExtractPairList", &NC::_criminalRecordExtractPairList},
                {"_medicalCertificatePairList", &NC::_medicalCertificatePairList},
                {"_birthCertificatePairList", &NC::_birthCertificatePairList},
                {"_residenceCertificatePairList", &NC::_residenceCertificatePairList},
                {"_incomeCertificatePairList", &NC::_incomeCertificatePairList},
                {"_marriageCertificateCopiePairList", &NC::_marriageCertificateCopiePairList},
                {"_photosPairList", &NC::_photosPairList},
                {"_arabicLanguageCertificatePairList", &NC::_arabicLanguageCertificatePairList}}});
    return table;
}

using Procedures = std::remove_cvref_t<decltype(procedures())>;
inline constexpr std::size_t kLevelCount = std::tuple_size_v<Procedures>;

// Calls `visit(procedure)` for every level, in level order.
template<typename Visit>
void forEachProcedure(Visit&& visit)
{
    std::apply([&](const auto&... procedure) { (visit(procedure), ...); }, procedures());
}

// Calls `visit(procedure)` for level `level`; false, calling nothing, when
// the number is not a level (1 to kLevelCount).
template<typename Visit>
bool withProcedure(int level, Visit&& visit)
{
    int current = 0;
    bool found = false;
    forEachProcedure([&](const auto& procedure) {
        if (++current == level) {
            visit(procedure);
            found = true;
        }
    });
    return found;
}

namespace detail {

// The position of the procedure whose document-set kind or folder-asset kind is `Kind`.
template<typename Kind, std::size_t I = 0>
constexpr std::size_t positionOf()
{
    using Row = std::tuple_element_t<I, Procedures>;
    if constexpr (std::is_same_v<typename Row::DocsKind, Kind> || std::is_same_v<typename Row::FolderAssetKind, Kind>)
        return I;
    else
        return positionOf<Kind, I + 1>();
}

}

// The procedure of a document-set kind or of a folder-asset kind.
template<typename Kind>
const auto& procedureOf()
{
    return std::get<detail::positionOf<Kind>()>(procedures());
}

// The level number of a document-set kind or of a folder-asset kind.
template<typename Kind>
inline constexpr int kLevelOf = static_cast<int>(detail::positionOf<Kind>()) + 1;

}
