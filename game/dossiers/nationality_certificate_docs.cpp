/*
 * Describes the ten documents of a nationality folder in one table and writes the applicant's
 * data, mixed with invented dates and names, into their views. Creation registers the templates
 * and shuffles their order, setValidities draws which documents exist, and setSituation lays them
 * out and has the matching writers fill them in. The row number identifies a document in all three
 * steps. Setting the situation before the records are drawn would make the layout find no
 * existence for the documents.
 */
#include "game/dossiers/nationality_certificate_docs.hpp"

#include "game/dossiers/detail_writers.hpp"
#include "game/model/procedures.hpp"

namespace game {

const DocumentRows<NationalityCertificateDocs>& NationalityCertificateDocs::documents()
{
    using D = NationalityCertificateDocs;
    // Created once and shared by all instances. The order of the rows is also the order of the
    // records, so moving a row moves its record too. The diploma row's two identifiers differ in
    // the case of their first letter, so neither can stand in for the other.
    static const DocumentRows<D> rows {
        {&D::_criminalRecordExtractTemplate, "CriminalRecordExtract", "Extr. Casier Judiciaire",
            "CriminalRecordExtract", &D::setCriminalRecordMicroInfo},
        {&D::_medicalCertificateTemplate, "MedicalCertificate", "Certificat Médical", "MedicalCertificate",
            &D::setMedicalCertificateMicroInfo},
        {&D::_birthCertificateTemplate, "BirthCertificate", "Acte de Naissance", "BirthCertificate",
            &D::setBirthCertificateMicroInfo},
        {&D::_residenceCertificateTemplate, "ResidenceCertificate", "Certificat de Résidence", "ResidenceCertificate",
            &D::setResidenceCertificateMicroInfo},
        {&D::_incomeCertificateTemplate, "IncomeCertificate", "Attest. du revenu", "IncomeCertificate",
            &D::setIncomeCertificateMicroInfo},
        {&D::_marriageCertificateCopieTemplate, "MarriageCertificateCopie", "Copie - Certificat de mariage",
            "MarriageCertificateCopie", &D::setMarriageCertificateCopieMicroInfo},
        {&D::_arabicLanguageCertificateTemplate, "ArabicLanguageCertificate", "Certificat de Langue Arabe",
            "ArabicLanguageCertificate", &D::setArabicLanguageCertificateMicroInfo},
        {&D::_photosTemplate, "Photos", "Photos", "Photos", &D::setPhotosMicroInfo},
        {&D::_signedHandWrittenRequestTemplate, "SignedHandwrittenRequest", "Dem. Manuscrite Signé",
            "SignedHandwrittenRequest", &D::setSignedHandWrittenRequestMicroInfo},
        {&D::_diplomaCopieTemplate, "diplomaLegalizedCopie", "Copie - Diplôme", "DiplomaLegalizedCopie",
            &D::setDiplomaLegalizedCopieMicroInfo},
    };
    return rows;
}

void NationalityCertificateDocs::onCreated()
{
    LevelDocuments::onCreated();
    appendTemplates(*this, documents());
    // The template list is complete at this point, so the shuffled list holds each index from 0 to
    // 9 once.
    shuffleTemplateOrder();
}

void NationalityCertificateDocs::setValidities(const FolderAsset&)
{
    resetLayoutLists();
    // The existences are drawn in row order, so position i of the result belongs to row i. A first
    // draw of 30 or less gives ten present documents; otherwise ten single draws follow. The
    // asset's own records are not read.
    appendRecordCopies(buildRecords(documents(), drawExistences(documents().size())));
}

void NationalityCertificateDocs::setSituation(const FolderAsset& folderAsset)
{
    // Uses the records as they stand, so it has to follow setValidities. An asset in another
    // situation gets no documents laid out.
    setOnlySituation(*this, folderAsset, SITUATION::NATIONALITY_CERTIFICATE);
}

void NationalityCertificateDocs::setCriminalRecordMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::criminalRecord(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setMedicalCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setBirthCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::birthCertificate(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setResidenceCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    details::setText(opened, 0, person._lastName);
    details::setText(opened, 1, person._firstName);
    details::setText(opened, 2, person._birthDate);
    details::setText(opened, 3, person._residencePermitIDNumber);
    // The end year is excluded, so the three ranges cannot overlap: the first day falls in 2000 to
    // 2013, the second in 2015 and the third in 2017. However the draws fall, the dates rise from
    // position 4 to position 6.
    details::setText(opened, 4, RandomDay("2000", "2014", false));
    details::setText(opened, 5, RandomDay("2015", "2016", false));
    details::setText(opened, 6, RandomDay("2017", "2018", false));
}

void NationalityCertificateDocs::setIncomeCertificateMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::incomeCertificate(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setMarriageCertificateCopieMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    const PersonAsset& person = details::personOf(folderAsset);
    engine::View* opened = pair.second.get();
    // Positions 0 and 1 hold the husband's name and 2 and 3 the wife's, so the applicant's gender
    // decides which pair gets the real name. The spouse is invented on the spot and matches no
    // record. With any other gender value, these four positions are not written.
    if (person._gender == Gender::MALE) {
        details::setText(opened, 0, person._lastName);
        details::setText(opened, 1, person._firstName);
        // Only the name is used; the number that comes with it in the pair is dropped.
        details::setText(opened, 2, RandomLastName().first);
        details::setText(opened, 3, RandomFemaleFirstName().first);
    } else if (person._gender == Gender::FEMALE) {
        details::setText(opened, 0, RandomLastName().first);
        details::setText(opened, 1, RandomMaleFirstName().first);
        details::setText(opened, 2, person._lastName);
        details::setText(opened, 3, person._firstName);
    }
    // Outside the gender branches, so the country and both dates are written in every case.
    details::setText(opened, 4, person._country);
    // The latest possible day here is at the end of 2015, while the next line draws one in 2017,
    // so the second date comes after the first without comparing them.
    details::setText(opened, 5, RandomDay("2000", "2016", false));
    details::setText(opened, 6, RandomDay("2017", "2018", false));
}

void NationalityCertificateDocs::setArabicLanguageCertificateMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::nameCountryDay(details::personOf(folderAsset), pair);
}

void NationalityCertificateDocs::setPhotosMicroInfo(const FolderAsset& folderAsset, const ViewPair& pair)
{
    details::photos(details::personOf(folderAsset), pair);
}

// The asset is unused because the request shows no personal data, but the parameter stays so that
// the method fits the table's writer type.
void NationalityCertificateDocs::setSignedHandWrittenRequestMicroInfo(const FolderAsset&, const ViewPair& pair)
{
    details::dayOnly(pair);
}

void NationalityCertificateDocs::setDiplomaLegalizedCopieMicroInfo(const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    details::nameOnly(details::personOf(folderAsset), pair);
}

}
