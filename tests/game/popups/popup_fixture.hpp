#pragma once

#include "tests/support/harness.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/text.hpp"
#include "game/dossiers/level_documents.hpp"
#include "game/popups/master_popup.hpp"
#include "game/popups/popup.hpp"
#include "game/sound/audio_manager.hpp"
#include "game/sound/destroy_sound_instance.hpp"

#include <cmath>
#include <string>
#include <vector>

namespace game::testing {

// A folder popup that shows the lines it is given.
class ListPopup : public engine::Cloneable<ListPopup, Popup> {
public:
    std::vector<PopupString> lines;

    using Popup::GenerateStrings;
    void GenerateStrings() override { popupStringList.insert(popupStringList.end(), lines.begin(), lines.end()); }

private:
    std::string_view kindName() const override { return "ListPopup"; }
};

class ListMasterPopup : public engine::Cloneable<ListMasterPopup, MasterPopup> {
public:
    std::vector<PopupString> lines;

    using MasterPopup::GenerateStrings;
    void GenerateStrings() override { popupStringList.insert(popupStringList.end(), lines.begin(), lines.end()); }

private:
    std::string_view kindName() const override { return "ListMasterPopup"; }
};

// A document set whose records the test writes by hand.
class FixtureDocuments : public engine::Cloneable<FixtureDocuments, LevelDocuments> {
public:
    void setSituation(const FolderAsset&) override { }
};

// A sound manager whose sounds play clips named as the sounds themselves.
inline void addSoundManager(engine::Scene& scene)
{
    engine::View* oneShot = scene.addTemplate("OneShot");
    oneShot->add<engine::AudioSource>();
    oneShot->add<DestroySoundInstance>();
    scene.addRoot("Audio")->add<AudioManager>([&](AudioManager& manager) {
        for (const char* name : {"In", "CloseDocument", "OpenDocument"})
            manager.Sounds.push_back({name, name, 1.0f, 1.0f});
        manager.Sound = oneShot;
    });
}

inline std::vector<std::string> soundsPlayed(const engine::testing::Harness& harness)
{
    std::vector<std::string> names;
    for (const auto& play : harness.sounds())
        names.push_back(play.clip);
    return names;
}

// A tappable area of the given world rect's size at a position under `parent`.
inline engine::View* addArea(engine::View* parent, std::string name, engine::Vec2 position, engine::Vec2 size)
{
    engine::View* view = parent->addChild(std::move(name));
    view->setLocalPosition(position);
    view->setSize(size);
    return view;
}

// Every text view under `popup`, in child order, as "name (x, y) text".
inline std::vector<std::string> shownTexts(const engine::View& popup)
{
    std::vector<std::string> out;
    for (const auto& child : popup.children()) {
        const auto* text = child->get<engine::Text>();
        if (!text)
            continue;
        engine::Vec2 at = child->localPosition();
        out.push_back(child->name() + " (" + std::to_string(std::lround(at.x)) + ", "
            + std::to_string(std::lround(at.y)) + ") " + text->text);
    }
    return out;
}

}
