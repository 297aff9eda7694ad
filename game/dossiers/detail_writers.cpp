/*
 * Fills document views with a person's data by child position. The writers go through setText and
 * setSprite, which find the component with componentAt and write only if there is one. In a
 * ViewPair the first view is the closed document and the second the opened one. Either may be null
 * when a document was not laid out, and the writers then do nothing to it, so callers need not
 * test the pair first.
 */
#include "game/dossiers/detail_writers.hpp"

#include "engine/services/log.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"

namespace game::details {

namespace {

template<typename T>
T* componentAt(engine::View* view, std::size_t child, const char* what)
{
    engine::View* target = childOf(view, child);
    T* component = target ? target->get<T>() : nullptr;
    // A null view stays silent because an absent document is normal; a view that exists but lacks
    // the child or its component is a template mismatch and is logged. Both cases return null.
    if (view && !component)
        engine::Log::line("Document view " + view->name() + " has no " + what + " at child " + std::to_string(child) + ".");
    return component;
}

}

const PersonAsset& personOf(const FolderAsset& folderAsset)
{
    // Static, so the returned reference stays valid after the call; every folder without a person
    // shares this one empty object.
    static const PersonAsset s_nobody;
    if (folderAsset._personAsset)
        return *folderAsset._personAsset;
    engine::Log::line("Folder asset '" + folderAsset.assetName + "' has no _personAsset.");
    return s_nobody;
}

std::string fullName(const PersonAsset& person)
{
    return person._firstName + " " + person._lastName;
}

std::string sprite(const PersonAsset& person, std::size_t index)
{
    // Without an image the result is an empty string, which setSprite then writes over whatever
    // sprite the template had.
    auto* image = componentAt<engine::Image>(person._personSprites.get(), index, "image");
    return image ? image->sprite : std::string();
}

engine::View* childOf(engine::View* view, std::size_t index)
{
    // The bound is tested before child() is called, so a position past the end gives null, as a
    // null view does.
    return view && index < view->childCount() ? view->child(index) : nullptr;
}

void setText(engine::View* view, std::size_t child, std::string text)
{
    if (auto* component = componentAt<engine::Text>(view, child, "text"))
        component->text = std::move(text);
}

void setSprite(engine::View* view, std::size_t child, std::string sprite)
{
    if (auto* component = componentAt<engine::Image>(view, child, "image"))
        component->sprite = std::move(sprite);
}

void passportCopy(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    // Looked up once and used for three images, so the closed and opened views show the same
    // picture and a missing one is logged once.
    const std::string photo = sprite(person, 6);
    setSprite(opened, 0, photo);
    setSprite(opened, 1, photo);
    setText(opened, 2, person._passportNumber);
    setText(opened, 3, fullName(person));
    setText(opened, 4, person._age);
    setText(opened, 5, person._country);
    setText(opened, 6, person._residencePermitIDNumber);
    // The copies print the expiry date stored with the person, whereas residencePermit prints the
    // one its caller passes in.
    setText(opened, 7, person._passportExpiryDate);
    setSprite(pair.first.get(), 0, photo);
}

void residencePermitCopy(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    const std::string photo = sprite(person, 6);
    setSprite(opened, 0, photo);
    setSprite(opened, 1, photo);
    setText(opened, 2, person._country);
    setText(opened, 3, fullName(person));
    setText(opened, 4, person._age);
    setText(opened, 5, person._residencePermitIDNumber);
    setText(opened, 6, person._residencePermitExpiryDate);
    setSprite(pair.first.get(), 0, photo);
    setSprite(pair.first.get(), 1, photo);
}

void residencePermit(const PersonAsset& person, const ViewPair& pair, const std::string& expiryDate)
{
    engine::View* opened = pair.second.get();
    // Sprite 3 goes to the closed view and to opened child 5, while opened child 6 takes sprite 4.
    // Unlike in the copies, the opened view's images come after its texts.
    setSprite(pair.first.get(), 0, sprite(person, 3));
    setSprite(opened, 5, sprite(person, 3));
    setSprite(opened, 6, sprite(person, 4));
    setText(opened, 0, person._country);
    setText(opened, 1, fullName(person));
    setText(opened, 2, person._age);
    setText(opened, 3, person._residencePermitIDNumber);
    setText(opened, 4, expiryDate);
    engine::Log::line("Residence Permit Set.");
}

void photos(const PersonAsset& person, const ViewPair& pair)
{
    const std::string photo = sprite(person, 3);
    // A view with fewer than eight image children gets a log line for each one it lacks, and the
    // rest are still filled.
    for (std::size_t i = 0; i < 8; ++i) {
        setSprite(pair.first.get(), i, photo);
        setSprite(pair.second.get(), i, photo);
    }
}

void criminalRecord(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    setText(opened, 0, fullName(person));
    // The number and the day are drawn during the call and not stored in the person, so a caller
    // that needs them later must read them from the view.
    setText(opened, 1, LevelDocuments::RandomAlphaNumericNumber());
    setText(opened, 2, person._birthDate);
    setText(opened, 3, LevelDocuments::RandomDay());
}

void birthCertificate(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    setText(opened, 0, LevelDocuments::RandomAlphaNumericNumber());
    // Last and first name have separate children here, last name first, so fullName does not fit.
    setText(opened, 1, person._lastName);
    setText(opened, 2, person._firstName);
    setText(opened, 3, person._birthDate);
    setText(opened, 4, person._country);
    setText(opened, 5, LevelDocuments::RandomDay());
}

void incomeCertificate(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    setText(opened, 0, fullName(person));
    setText(opened, 1, person._residencePermitIDNumber);
    setText(opened, 2, LevelDocuments::RandomDay());
}

void nameOnly(const PersonAsset& person, const ViewPair& pair)
{
    setText(pair.second.get(), 0, fullName(person));
}

void dayOnly(const ViewPair& pair)
{
    setText(pair.second.get(), 0, LevelDocuments::RandomDay());
}

void dayThenName(const PersonAsset& person, const ViewPair& pair)
{
    // The day comes before the name, the reverse of nameCountryDay; the order must match the
    // template's children.
    setText(pair.second.get(), 0, LevelDocuments::RandomDay());
    setText(pair.second.get(), 1, fullName(person));
}

void nameCountryDay(const PersonAsset& person, const ViewPair& pair)
{
    engine::View* opened = pair.second.get();
    setText(opened, 0, fullName(person));
    setText(opened, 1, person._country);
    setText(opened, 2, LevelDocuments::RandomDay());
}

}
