/*
 * Turns a folder's records into the two lists of findings from which a verdict is read. The judge
 * function walks the records and hands each non-null one to examine, which appends to the shared
 * verdict.
 */
#include "game/model/verdict.hpp"

namespace game {

namespace {

void examine(const StringValidityPairList& record, std::size_t index, Verdict& verdict)
{
    // A document with details is judged by its details alone.
    if (record.empty()) {
        if (record.documentMainInfo.value == Document::EXISTANCE::DOES_NOT_EXIST)
            verdict.afterAccept.push_back({index, {}});
        else if (record.documentMainInfo.value == Document::EXISTANCE::EXISTS)
            verdict.afterReject.push_back({index, {}});
        // NOT_APPLICABLE falls through both tests, so such a record counts for neither side.
        return;
    }
    Finding invalid {index, {}};
    Finding valid {index, {}};
    const StringValidityPairList::Details& details = record.GetEnumerator();
    for (std::size_t d = 0; d < details.size(); ++d) {
        if (details[d].value == Document::VALIDITY::INVALID)
            invalid.details.push_back(d);
        else if (details[d].value == Document::VALIDITY::VALID)
            valid.details.push_back(d);
    }
    // One record can land in both lists: details INVALID, VALID, NOT_APPLICABLE give positions {0}
    // here and {1} below.
    if (!invalid.details.empty())
        verdict.afterAccept.push_back(std::move(invalid));
    if (!valid.details.empty())
        verdict.afterReject.push_back(std::move(valid));
}

}

Verdict judge(const RecordList& records)
{
    Verdict verdict;
    for (std::size_t index = 0; index < records.size(); ++index) {
        // A null record is skipped but still uses up its index, so findings keep matching
        // positions in the list.
        if (records[index])
            examine(*records[index], index, verdict);
    }
    return verdict;
}

}
