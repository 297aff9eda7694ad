#include "game/dossiers/document_sets.hpp"

#include "game/dossiers/birth_certificate_docs.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/dossiers/marriage_certificate_docs.hpp"
#include "game/dossiers/nationality_certificate_docs.hpp"
#include "game/dossiers/residence_permit_docs.hpp"
#include "game/dossiers/school_enrollment_certificate_docs.hpp"
#include "game/dossiers/work_authorization_docs.hpp"

namespace game {

LevelDocuments* addDocumentSet(engine::View& folder, int level, const TemplateLookup& templateNamed,
    engine::View* deskDate)
{
    auto common = [&](LevelDocuments& docs) {
        docs._folder = &folder;
        docs.timeView = deskDate;
    };
    auto ref = [&](const std::string& name) { return engine::Ref<engine::View>(templateNamed(name)); };
    switch (level) {
    case 1:
        return folder.add<CountryEntryDocs>([&](CountryEntryDocs& d) {
            common(d);
            d._passportTemplate = ref("Passport");
            d._residencePermitTemplate = ref("ResidencePermit");
            d._VISATemplate = ref("VISA");
            d._entryStampTemplate = ref("EntryStamp");
        });
    case 2:
        return folder.add<ResidencePermitDocs>([&](ResidencePermitDocs& d) {
            common(d);
            d._formsTemplate = ref("Forms");
            d._passportCopieTemplate = ref("PassportCopie");
            d._photosTemplate = ref("Photos");
            d._leaseAgreementTemplate = ref("LeaseAgreement");
            d._taxStampTemplate = ref("TaxStamp");
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._schoolEnrollmentCertificateTemplate = ref("SchoolEnrollmentCertificate");
            d._workAuthorizationTemplate = ref("WorkAuthorization");
        });
    case 3:
        return folder.add<WorkAuthorizationDocs>([&](WorkAuthorizationDocs& d) {
            common(d);
            d._CVTemplate = ref("CV");
            d._diplomaLegalizedCopieTemplate = ref("DiplomaLegalizedCopie");
        });
    case 4:
        return folder.add<SchoolEnrollmentCertificateDocs>([&](SchoolEnrollmentCertificateDocs& d) {
            common(d);
            d._passportCopieTemplate = ref("PassportCopie");
            d._residencePermitCopieTemplate = ref("ResidencePermitCopie");
            d._signedHandwrittenRequestTemplate = ref("SignedHandwrittenRequest");
            d._birthCertificateTemplate = ref("BirthCertificate");
        });
    case 5:
        return folder.add<BirthCertificateDocs>([&](BirthCertificateDocs& d) {
            common(d);
            d._residencePermitTemplate = ref("ResidencePermit");
            d._birthNoriceTemplate = ref("BirthNotice");
        });
    case 6:
        return folder.add<MarriageCertificateDocs>([&](MarriageCertificateDocs& d) {
            common(d);
            d._passportCopieTemplate = ref("PassportCopie");
            d._residencePermitCopieTemplate = ref("ResidencePermitCopie");
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._birthCertificateTemplate = ref("BirthCertificate");
            d._marriageCapacityCertificateTemplate = ref("MarriageCapacityCertificate");
            d._incomeCertificateTemplate = ref("IncomeCertificate");
            d._conversionCertificateTemplate = ref("ConversionCertificate");
            d._employmentCertificateTemplate = ref("EmploymentCertificate");
        });
    default:
        return folder.add<NationalityCertificateDocs>([&](NationalityCertificateDocs& d) {
            common(d);
            d._criminalRecordExtractTemplate = ref("CriminalRecordExtract");
            d._medicalCertificateTemplate = ref("MedicalCertificate");
            d._birthCertificateTemplate = ref("BirthCertificate");
            d._residenceCertificateTemplate = ref("ResidenceCertificate");
            d._incomeCertificateTemplate = ref("IncomeCertificate");
            d._marriageCertificateCopieTemplate = ref("MarriageCertificateCopie");
            d._arabicLanguageCertificateTemplate = ref("ArabicLanguageCertificate");
            d._photosTemplate = ref("Photos");
            d._signedHandWrittenRequestTemplate = ref("SignedHandwrittenRequest");
            d._diplomaCopieTemplate = ref("DiplomaLegalizedCopie");
        });
    }
}

}
