#pragma once

#include "game/model/document.hpp"

#include <string>

namespace game {

// One detail of a document (a date, a number) and whether it is in order.
struct StringValidityPair {
    std::string key;
    Document::VALIDITY value = Document::VALIDITY::NOT_APPLICABLE;
    std::string frenchName;
};

// The main information of a document: what it is and whether it is there.
struct StringExistencePair {
    std::string key;
    Document::EXISTANCE value = Document::EXISTANCE::NOT_APPLICABLE;
    std::string frenchName;
};

}
