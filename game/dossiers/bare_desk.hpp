#pragma once

#include "engine/core/view.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/model/folder_asset.hpp"

#include <map>
#include <memory>
#include <string>

namespace game {

// Plain document templates and a test applicant for running the dossier
// rules headless (tools, benchmarks, tests); the real templates are built
// with the scenes. Every document template has its closed view at child 0
// and its opened view at child 1, each with numbered children that carry a
// text and an image, as many as the detail writers of its kind use.
class BareDesk {
public:
    static constexpr const char* kDeskDate = "15.06.2021";

    // Without children the documents are bare closed and opened views: the
    // writers find nothing to fill (and log it), which is all a run that only
    // counts records needs, at a fraction of the cost.
    explicit BareDesk(bool withChildren = true);

    // Adds the folder's document layers (child 1: closed at 0, opened at 1) and
    // the document set of the level's kind, wired to this desk's templates.
    LevelDocuments* addDocuments(engine::View& folder, int level) const;
    // A folder asset of the level's kind for `person`; level 2 gets the nine
    // authored records its kind reads entries 7 and 8 of.
    static std::shared_ptr<FolderAsset> folderAsset(int level, std::shared_ptr<const PersonAsset> person);
    std::shared_ptr<PersonAsset> testPerson() const;

    const engine::View& documentTemplate(const std::string& name) const;
    engine::View& deskDate() const { return *m_deskDate; }

private:
    void addTemplate(const std::string& name, std::size_t children, bool withChildren);
    engine::Ref<engine::View> ref(const std::string& name) const;

    std::map<std::string, std::unique_ptr<engine::View>> m_templates;
    std::unique_ptr<engine::View> m_personSprites;
    std::unique_ptr<engine::View> m_deskDate;
};

}
