#pragma once

// The seven document-set kinds, complete, for code that walks the procedure table with them.
#include "game/dossiers/birth_certificate_docs.hpp"
#include "game/dossiers/country_entry_docs.hpp"
#include "game/dossiers/marriage_certificate_docs.hpp"
#include "game/dossiers/nationality_certificate_docs.hpp"
#include "game/dossiers/residence_permit_docs.hpp"
#include "game/dossiers/school_enrollment_certificate_docs.hpp"
#include "game/dossiers/work_authorization_docs.hpp"
#include "game/model/procedures.hpp"
