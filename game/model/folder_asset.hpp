#pragma once

#include "game/model/instructions_asset.hpp"
#include "game/model/person_asset.hpp"
#include "game/model/situations.hpp"
#include "game/model/string_validity_pair_list.hpp"

#include <memory>
#include <string>
#include <vector>

namespace game {

// One folder of a level: read-only level data, held by shared_ptr<const>.
// Never used by itself: each level has its own kind below.
struct FolderAsset {
    virtual ~FolderAsset() = default;

    std::string assetName;
    std::shared_ptr<const PersonAsset> _personAsset;
    std::shared_ptr<const InstructionsAsset> _instructionsAsset;
    RecordList _documentsMicroInfoDict;
};

// Level 1 draws its dates within fixed years, as written for the content
// year: from 1 January of the first to 31 December of the last.
inline constexpr int kCountryEntryFirstYear = 2016;
inline constexpr int kCountryEntryLastYear = 2027;

struct CountryEntryFolderAsset : FolderAsset {
    CountryEntrySituation _situation = CountryEntrySituation::VISA_EXEMPT_UNDER_3_MONTHS;
    // The year the level's dates and the persons' entry stamps were written
    // for; a desk in a later year moves them forward by the difference. 0: never.
    int contentYear = 0;

    // Carried with the asset; no rule reads them.
    RecordRef _passportStringValidityPairList;
    RecordRef _visaStringValidityPairList;
    RecordRef _residencePermitStringValidityPairList;
};

struct ResidencePermitFolderAsset : FolderAsset {
    ResidencePermitSituation _situation = ResidencePermitSituation::IMMATRICULATION_CARD_STUDENT;

    // Carried with the asset; no rule reads them.
    RecordRef _formsStringValidityPairList;
    RecordRef _passportCopieStringValidityPairList;
    RecordRef _photosStringValidityPairList;
    RecordRef _leaseAgreementStringValidityPairList;
    RecordRef _taxStampStringValidityPairList;
    RecordRef _criminalRecordExtractStringValidityPairList;
    RecordRef _medicalCertificateStringValidityPairList;
    RecordRef _workAuthorizationStringValidityPairList;
    RecordRef _schoolEnrollmentCertificateStringValidityPairList;
};

struct WorkAuthorizationFolderAsset : FolderAsset {
    WorkAuthorizationSituation _situation = WorkAuthorizationSituation::ANAPEC_CERTIFICATE;

    // Carried with the asset; no rule reads them.
    RecordRef _CV_PairList;
    RecordRef _diplomaLegalizedCopiePairList;
};

struct SchoolEnrollmentCertificateFolderAsset : FolderAsset {
    SchoolEnrollmentCertificateSituation _situation = SchoolEnrollmentCertificateSituation::ENROLLMENT_CERTIFICATE;

    // Carried with the asset; no rule reads them.
    RecordRef _passportCopiePairList;
    RecordRef _residencePermitCopiePairList;
    RecordRef _signedHandwrittenRequestPairList;
    RecordRef _birthCertificatePairList;
};

struct BirthCertificateAsset : FolderAsset {
    BirthCertificateSituation _situation = BirthCertificateSituation::BIRTH_CERTIFICATE;

    // Carried with the asset; no rule reads them.
    RecordRef _residencePermitPairList;
    RecordRef _birthCertificatePairList;
};

struct MarriageCertificateAsset : FolderAsset {
    MarriageCertificateSituation _situation = MarriageCertificateSituation::MARRIAGE_CERTIFICATE;

    // Carried with the asset; no rule reads them.
    RecordRef _passportCopiePairList;
    RecordRef _residencePermitCopiePairList;
    RecordRef _criminalRecordExtractPairList;
    RecordRef _medicalCertificatePairList;
    RecordRef _birthCertificatePairList;
    RecordRef _marriageCapacityCertificatePairList;
    RecordRef _incomeCertificatePairList;
};

struct NationalityCertificateAsset : FolderAsset {
    NationalityCertificateSituation _situation = NationalityCertificateSituation::NATIONALITY_CERTIFICATE;

    // Carried with the asset; no rule reads them.
    RecordRef _criminalRecordExtractPairList;
    RecordRef _medicalCertificatePairList;
    RecordRef _birthCertificatePairList;
    RecordRef _residenceCertificatePairList;
    RecordRef _incomeCertificatePairList;
    RecordRef _marriageCertificateCopiePairList;
    RecordRef _photosPairList;
    RecordRef _arabicLanguageCertificatePairList;
};

// A level's folders in presentation order, shared read-only.
template<typename Asset>
using FolderList = std::vector<std::shared_ptr<const Asset>>;

}
