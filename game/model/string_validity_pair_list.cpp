/*
 * Builds document records and looks up their details. Each new record allocates its own detail
 * list, so adding and iterating never meet a null pointer unless the public field is replaced.
 */
#include "game/model/string_validity_pair_list.hpp"

namespace game {

StringValidityPairList::StringValidityPairList()
    : documentSingleMicroInfo(std::make_shared<Details>())
{
}

std::shared_ptr<StringValidityPairList> StringValidityPairList::copyOf(const StringValidityPairList& source)
{
    auto copy = std::make_shared<StringValidityPairList>();
    copy->documentMainInfo = source.documentMainInfo;
    // Copies the pointer, not the vector: a later Add on either record would show up in both.
    copy->documentSingleMicroInfo = source.documentSingleMicroInfo;
    return copy;
}

void StringValidityPairList::setMainString(std::string str, Document::EXISTANCE existence, std::string frenchN)
{
    documentMainInfo = {std::move(str), existence, std::move(frenchN)};
}

void StringValidityPairList::Add(std::string str, Document::VALIDITY validity, std::string frenchN)
{
    documentSingleMicroInfo->push_back({std::move(str), validity, std::move(frenchN)});
}

void StringValidityPairList::Add(const StringValidityPair& pair)
{
    documentSingleMicroInfo->push_back(pair);
}

Document::VALIDITY StringValidityPairList::operator[](std::string_view key) const
{
    for (const auto& detail : *documentSingleMicroInfo) {
        // Substring match, first hit in insertion order: looking up "date" also matches "birth
        // date", so a broad key can stop at an earlier detail.
        if (detail.key.find(key) != std::string::npos)
            return detail.value;
    }
    return Document::VALIDITY::NOT_APPLICABLE;
}

}
