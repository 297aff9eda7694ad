#pragma once

#include <cstdint>

// The situations of the seven procedures and the visa types. They live with
// the definition assets that store them; each dossier kind names its own as
// `<Kind>::SITUATION` (and the country-entry kind `CountryEntryDocs::VISA`).
namespace game {

enum class CountryEntrySituation : std::int32_t {
    VISA_EXEMPT_UNDER_3_MONTHS = 0,
    VISA_EXEMPT_ABOVE_3_MONTHS = 1,
    VISA_NON_EXEMPT_UNDER_3_MONTHS = 2,
    VISA_NON_EXEMPT_ABOVE_3_MONTHS = 3,
};

enum class VisaType : std::int32_t {
    SHORT_DURATION = 0,
    TRANSIT = 1,
    LONG_DURATION_VISITOR = 2,
    LONG_DURATION_STUDENT = 3,
    LONG_DURATION_WORK = 4,
    LONG_DURATION_FAMILY_REUNION = 5,
    LONG_DURATION_MEDICAL_TREATMENT = 6,
};

enum class ResidencePermitSituation : std::int32_t {
    IMMATRICULATION_CARD_STUDENT = 0,
    IMMATRICULATION_CARD_WORK = 1,
};

enum class WorkAuthorizationSituation : std::int32_t { ANAPEC_CERTIFICATE = 0 };
enum class SchoolEnrollmentCertificateSituation : std::int32_t { ENROLLMENT_CERTIFICATE = 0 };
enum class BirthCertificateSituation : std::int32_t { BIRTH_CERTIFICATE = 0 };
enum class MarriageCertificateSituation : std::int32_t { MARRIAGE_CERTIFICATE = 0 };
enum class NationalityCertificateSituation : std::int32_t { NATIONALITY_CERTIFICATE = 0 };

}
