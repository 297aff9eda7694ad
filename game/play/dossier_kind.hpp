#pragma once

#include "game/model/folder_asset.hpp"

#include <cstddef>
#include <string_view>

namespace game {

class CountryEntryDocs;
class ResidencePermitDocs;
class WorkAuthorizationDocs;
class SchoolEnrollmentCertificateDocs;
class BirthCertificateDocs;
class MarriageCertificateDocs;
class NationalityCertificateDocs;

// Ties a document set kind to its folder asset kind, its position among a
// folder's seven document sets and its background and desk picture.
template<typename T>
struct DossierKind;

// The document set kind that handles a folder asset kind.
template<typename Asset>
struct DocsFor;

// How many backgrounds and desks the kinds pick from by picture position.
inline constexpr std::size_t kPictureCount = 5;

#define GUICHET_DOSSIER_KIND(Docs, Asset, docsPosition, picturePosition) \
    static_assert(picturePosition < kPictureCount);                    \
    template<>                                                         \
    struct DossierKind<Docs> {                                         \
        using FolderAssetKind = Asset;                                 \
        static constexpr std::string_view kName = #Docs;               \
        static constexpr std::size_t kDocsPosition = docsPosition;     \
        static constexpr std::size_t kPicturePosition = picturePosition; \
    };                                                                 \
    template<>                                                         \
    struct DocsFor<Asset> {                                            \
        using Type = Docs;                                             \
    };

GUICHET_DOSSIER_KIND(CountryEntryDocs, CountryEntryFolderAsset, 0, 0)
GUICHET_DOSSIER_KIND(ResidencePermitDocs, ResidencePermitFolderAsset, 1, 1)
GUICHET_DOSSIER_KIND(WorkAuthorizationDocs, WorkAuthorizationFolderAsset, 2, 2)
GUICHET_DOSSIER_KIND(SchoolEnrollmentCertificateDocs, SchoolEnrollmentCertificateFolderAsset, 3, 3)
// The birth certificate shares the residence permit's pictures.
GUICHET_DOSSIER_KIND(BirthCertificateDocs, BirthCertificateAsset, 4, 1)
GUICHET_DOSSIER_KIND(MarriageCertificateDocs, MarriageCertificateAsset, 5, 4)
GUICHET_DOSSIER_KIND(NationalityCertificateDocs, NationalityCertificateAsset, 6, 4)

#undef GUICHET_DOSSIER_KIND

}
