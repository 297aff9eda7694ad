#pragma once

#include "engine/services/log.hpp"
#include "game/dossiers/level_documents.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// One document of a dossier kind: the template field the scene sets, the
// record's key and French name, the document kit's template and the detail
// writer (none for a document without details). A kind's rows are in the
// order of its records.
template<typename Docs>
struct DocumentRow {
    engine::Ref<engine::View> Docs::*templateField;
    std::string_view key;
    std::string_view frenchName;
    std::string_view kitTemplate;
    void (Docs::*writeDetails)(const FolderAsset&, const ViewPair&) = nullptr;
};

template<typename Docs>
using DocumentRows = std::vector<DocumentRow<Docs>>;

// A record per row, without details, with the row's existence.
template<typename Docs>
RecordList buildRecords(const DocumentRows<Docs>& rows, const std::vector<Document::EXISTANCE>& existences)
{
    RecordList records;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto record = std::make_shared<StringValidityPairList>();
        record->setMainString(std::string(rows[i].key), existences[i], std::string(rows[i].frenchName));
        records.push_back(std::move(record));
    }
    return records;
}

// Appends the templates of the first `count` rows to the kind's template list.
template<typename Docs>
void appendTemplates(Docs& docs, const DocumentRows<Docs>& rows, std::size_t count)
{
    for (std::size_t i = 0; i < count && i < rows.size(); ++i)
        docs._documentsTemplateList.push_back(docs.*rows[i].templateField);
}

template<typename Docs>
void appendTemplates(Docs& docs, const DocumentRows<Docs>& rows)
{
    appendTemplates(docs, rows, rows.size());
}

// Runs the detail writer of row `index`, when it has one.
template<typename Docs>
void writeDetailsOf(Docs& docs, const DocumentRows<Docs>& rows, std::size_t index, const FolderAsset& folderAsset,
    const ViewPair& pair)
{
    if (index < rows.size() && rows[index].writeDetails)
        (docs.*rows[index].writeDetails)(folderAsset, pair);
}

template<typename Docs>
void LevelDocuments::setOnlySituation(Docs& docs, const FolderAsset& folderAsset, typename Docs::SITUATION only)
{
    const auto* asset = folderOfKind<Docs>(folderAsset);
    if (!asset)
        return;
    docs.situation = asset->_situation;
    if (docs.situation != only)
        return;
    engine::Log::line(std::string(procedureOf<Docs>().situationName(docs.situation)));
    layOutShuffled([&](std::size_t index, const ViewPair& pair) {
        writeDetailsOf(docs, Docs::documents(), index, folderAsset, pair);
    });
}
}
