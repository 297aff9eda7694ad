#pragma once

#include "game/dossiers/level_documents.hpp"
#include "game/model/person_asset.hpp"

#include <string>

// Writing a person's data onto the children of document views, and the
// writers that several dossier kinds share. Children are reached by fixed
// positions; a template that lacks one gets a log line, not a crash.
namespace game::details {

// The applicant of a folder; an empty person, with a log line, when the asset has none.
const PersonAsset& personOf(const FolderAsset& folderAsset);
std::string fullName(const PersonAsset& person);
// The sprite of the image on child `index` of the person's image bank.
std::string sprite(const PersonAsset& person, std::size_t index);

engine::View* childOf(engine::View* view, std::size_t index);
void setText(engine::View* view, std::size_t child, std::string text);
void setSprite(engine::View* view, std::size_t child, std::string sprite);

// Opened: images 0, 1 and texts 2 to 7; closed: image 0.
void passportCopy(const PersonAsset& person, const ViewPair& pair);
// Opened: images 0, 1 and texts 2 to 6; closed: images 0, 1.
void residencePermitCopy(const PersonAsset& person, const ViewPair& pair);
// Closed image 0, opened images 5, 6 and texts 0 to 4, with the expiry date shown.
void residencePermit(const PersonAsset& person, const ViewPair& pair, const std::string& expiryDate);
// Eight photographs on both views.
void photos(const PersonAsset& person, const ViewPair& pair);
void criminalRecord(const PersonAsset& person, const ViewPair& pair);
void birthCertificate(const PersonAsset& person, const ViewPair& pair);
void incomeCertificate(const PersonAsset& person, const ViewPair& pair);
// Text 0: the full name (medical certificate, diploma copy).
void nameOnly(const PersonAsset& person, const ViewPair& pair);
// Text 0: a random day (signed handwritten request).
void dayOnly(const ViewPair& pair);
// Text 0: a random day, text 1: the full name.
void dayThenName(const PersonAsset& person, const ViewPair& pair);
// Text 0: the full name, text 1: the country, text 2: a random day.
void nameCountryDay(const PersonAsset& person, const ViewPair& pair);

}
