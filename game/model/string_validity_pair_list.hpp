#pragma once

#include "game/model/string_validity_pair.hpp"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

// One document record of a case: its main information and its details.
// Records are shared (held by shared_ptr); a copy made for a document set
// shares the detail list of its source, which nobody changes afterwards.
class StringValidityPairList {
public:
    using Details = std::vector<StringValidityPair>;

    StringValidityPairList();
    // The record copy step: main information by value, the same detail list.
    static std::shared_ptr<StringValidityPairList> copyOf(const StringValidityPairList& source);

    StringExistencePair documentMainInfo;
    std::shared_ptr<Details> documentSingleMicroInfo;

    void setMainString(std::string str, Document::EXISTANCE existence, std::string frenchN);
    void Add(std::string str, Document::VALIDITY validity, std::string frenchN);
    void Add(const StringValidityPair& pair);

    // The value of the first detail whose key contains `key`; NOT_APPLICABLE when none does.
    Document::VALIDITY operator[](std::string_view key) const;

    // Enumerates the details in insertion order (the main information is not one of them).
    const Details& GetEnumerator() const { return *documentSingleMicroInfo; }
    Details::const_iterator begin() const { return documentSingleMicroInfo->begin(); }
    Details::const_iterator end() const { return documentSingleMicroInfo->end(); }
    bool empty() const { return documentSingleMicroInfo->empty(); }
};

using RecordRef = std::shared_ptr<StringValidityPairList>;
using RecordList = std::vector<RecordRef>;

}
