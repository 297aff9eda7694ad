#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/view.hpp"
#include "game/model/situations.hpp"

#include <cstdint>
#include <string>

namespace game {

// The applicant's gender and age class; the folder component names them
// `Folder::Gender` and `Folder::MATURITY`.
enum class Gender : std::int32_t { MALE = 0, FEMALE = 1 };
enum class MATURITY : std::int32_t { ADULT = 0, CHILD = 1 };

// The applicant of one folder: read-only level data.
struct PersonAsset {
    std::string _assetName;
    Gender _gender = Gender::MALE;
    MATURITY _maturity = MATURITY::ADULT;
    // The image bank: a view (a template built with the level data, which
    // outlives the folders) whose children carry images by position: 0 to 2
    // the portrait, 3 the photograph, 4 and 5 permit and passport pictures,
    // 6 the photograph on copies. Weak: a bank that is gone reads empty.
    engine::Ref<engine::View> _personSprites;
    std::string _passportNumber;
    std::string _passportExpiryDate;
    std::string _entryStampDate;
    std::string _firstName;
    std::string _lastName;
    std::string _age;
    std::string _birthDate;
    std::string _country;
    std::string _visaFromDate;
    std::string _visaToDate;
    VisaType _visaType = VisaType::SHORT_DURATION;
    std::string _residencePermitExpiryDate;
    std::string _residencePermitIDNumber;
};

}
