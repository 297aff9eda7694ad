#pragma once

#include "engine/services/date.hpp"
#include "game/dossiers/document_rows.hpp"

namespace game {

// Level 1, entry into the country: the records follow from the situation and
// from generated dates compared with the desk date.
class CountryEntryDocs : public engine::Cloneable<CountryEntryDocs, LevelDocuments> {
public:
    using SITUATION = CountryEntrySituation;
    using VISA = VisaType;

    engine::Ref<engine::View> _passportTemplate;
    engine::Ref<engine::View> _residencePermitTemplate;
    engine::Ref<engine::View> _VISATemplate;
    engine::Ref<engine::View> _entryStampTemplate;
    SITUATION situation = SITUATION::VISA_EXEMPT_UNDER_3_MONTHS;

    // In the order of the template list: passport, residence permit, visa, entry stamp.
    static const DocumentRows<CountryEntryDocs>& documents();

    // Throws DossierDataError naming the asset and field when a date does not parse.
    void setValidities(const FolderAsset& folderAsset) override;
    void setSituation(const FolderAsset& folderAsset) override;

    void setPassportMicroInfo(const FolderAsset& folderAsset, const ViewPair& passport);
    void setVISAMicroInfo(const FolderAsset& folderAsset, const ViewPair& visa);
    void setResidencePermitMicroInfo(const FolderAsset& folderAsset, const ViewPair& residencePermit);
    void setEntryStampMicroInfo(const FolderAsset& folderAsset, const ViewPair& entryStamp);

    static std::string getVISAType(VISA visa);
    // The person's visa length in days, or "Date Error" without a start date.
    static std::string countVISADays(const FolderAsset& folderAsset);

    Document::VALIDITY GetPassportValidity() const;
    Document::VALIDITY GetVISAValidity() const;
    Document::VALIDITY GetResidencePermitValidity() const;

protected:
    std::string passportExpiryDate;
    std::string residencePermitExpiryDate;
    std::string visaFromDate;
    std::string visaToDate;
    // The person's entry stamp, moved as the dates are for a later desk year.
    std::string entryStampDate;

private:
    engine::Date deskDate() const;
    Document::VALIDITY validityAgainstDesk(const std::string& date) const;
    void buildRecords(SITUATION situation);
    void layOut(const FolderAsset& folderAsset);
};

}
