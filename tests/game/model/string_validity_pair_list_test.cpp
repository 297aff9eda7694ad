/*
 * Pins down the list of keyed details that describes one document: look-up by part of a key,
 * insertion order, main information, and what a copy keeps for itself. Three of the tests start
 * from the same visa record, whose keys overlap and repeat. A look-up that compared whole keys or
 * took the last match would therefore return other values than those expected.
 */
#include "game/model/string_validity_pair_list.hpp"

#include <gtest/gtest.h>

using namespace game;
using Validity = Document::VALIDITY;
using Existance = Document::EXISTANCE;

namespace {

// All four keys contain "Date", and VisaToDate occurs twice, first INVALID and then VALID, so the
// value found tells which entry was reached.
std::shared_ptr<StringValidityPairList> visaRecord()
{
    auto record = std::make_shared<StringValidityPairList>();
    record->setMainString("Visa", Existance::EXISTS, "Visa");
    record->Add("VisaFromDate", Validity::VALID, "Date de début");
    record->Add("VisaToDate", Validity::INVALID, "Date d'expiration");
    record->Add("ResidencePermitExpiryDate", Validity::NOT_APPLICABLE, "Date d'expiration");
    record->Add("VisaToDate", Validity::VALID, "again");
    return record;
}

}

TEST(StringValidityPairList, ANewRecordIsEmptyAndNotApplicable)
{
    StringValidityPairList record;
    EXPECT_TRUE(record.GetEnumerator().empty());
    EXPECT_EQ(record.begin(), record.end());
    // A look-up without a match yields NOT_APPLICABLE, which is also a value a detail can hold;
    // the result alone does not tell the two apart.
    EXPECT_EQ(record["Date"], Validity::NOT_APPLICABLE);
    EXPECT_EQ(record.documentMainInfo.key, "");
    EXPECT_EQ(record.documentMainInfo.frenchName, "");
    EXPECT_EQ(record.documentMainInfo.value, Existance::NOT_APPLICABLE);
}

TEST(StringValidityPairList, LookUpReturnsTheFirstDetailWhoseKeyContainsTheText)
{
    struct Case {
        const char* text;
        Validity expected;
    };
    // Keys are tried in insertion order: "ToDate" passes over VisaFromDate, which does not contain
    // it, and stops at the first VisaToDate, hence INVALID.
    const Case cases[] {
        {"Date", Validity::VALID},              // in several keys: the first wins
        {"VisaToDate", Validity::INVALID},      // the first of two equal keys
        {"ToDate", Validity::INVALID},          // inside a key
        {"Expiry", Validity::NOT_APPLICABLE},   // found, and its value is NOT_APPLICABLE
        {"visa", Validity::NOT_APPLICABLE},     // ordinal: case matters
        {"Passport", Validity::NOT_APPLICABLE}, // no detail has it
        {"", Validity::VALID},                  // every key contains the empty text
    };
    auto record = visaRecord();
    for (const Case& c : cases)
        EXPECT_EQ((*record)[c.text], c.expected) << c.text;
}

TEST(StringValidityPairList, DetailsKeepInsertionOrderWithDuplicates)
{
    auto record = visaRecord();
    record->Add(StringValidityPair {"VisaFromDate", Validity::INVALID, "copy"});
    std::vector<std::string> keys;
    for (const StringValidityPair& detail : *record)
        keys.push_back(detail.key);
    // Adding a known key appends another entry and leaves the earlier one in place, through either
    // form of Add.
    EXPECT_EQ(keys, (std::vector<std::string> {"VisaFromDate", "VisaToDate", "ResidencePermitExpiryDate",
                        "VisaToDate", "VisaFromDate"}));
}

TEST(StringValidityPairList, SetMainStringReplacesTheMainInformation)
{
    StringValidityPairList record;
    record.setMainString("Passport", Existance::EXISTS, "Passeport");
    record.setMainString("CV", Existance::DOES_NOT_EXIST, "Curriculum Vitae");
    EXPECT_EQ(record.documentMainInfo.key, "CV");
    EXPECT_EQ(record.documentMainInfo.value, Existance::DOES_NOT_EXIST);
    EXPECT_EQ(record.documentMainInfo.frenchName, "Curriculum Vitae");
    // The main information is kept apart from the details, so setting it twice adds none.
    EXPECT_TRUE(record.empty());
}

TEST(StringValidityPairList, ACopySharesTheDetailListAndOwnsItsMainInformation)
{
    auto source = visaRecord();
    auto copy = StringValidityPairList::copyOf(*source);
    EXPECT_NE(copy, source);
    EXPECT_EQ(copy->documentSingleMicroInfo, source->documentSingleMicroInfo);
    // Changed after the copy was made: the copy still says "Visa" and EXISTS, so these fields are
    // its own.
    source->setMainString("Other", Existance::DOES_NOT_EXIST, "Autre");
    EXPECT_EQ(copy->documentMainInfo.key, "Visa");
    EXPECT_EQ(copy->documentMainInfo.value, Existance::EXISTS);
}
