#pragma once

#include <stdexcept>

namespace game {

// Level data that a dossier cannot use (a date that does not parse); the
// message names the folder asset and the field.
class DossierDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}
