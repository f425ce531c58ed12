#pragma once
// The kinds of the shared selection dialog, one row of its list, and the options the user chose
// last time for each kind. Plain records: the dialog, the row builds and the pickers share them.

#include "domain/enums/Enumerations.h"

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

enum class TypeGenreSelection : uint8_t {
    SelectionSimple,
    SelectionMatieres,
    SelectionProfesseurs,
    SelectionGroupes,
    SelectionClasses,
    SelectionTD,
    SelectionOptions,
    SelectionSalles,
    SelectionComposantes,
    SelectionComposantesPourEleves,
    SelectionTypesPourModules,
    SelectionTypesPourCours,
    SelectionCategoriePourCourriers,
};
inline constexpr int32_t NombreGenresSelection = 13;

// What the "Nouveau" button of the dialog opens.
enum class TypeGenreEdition : uint8_t {
    SansEdition,
    EditionTypologie,
    EditionPonderation,
    EditionCivilite,
    EditionRegroupement,
    EditionCalendrier,
    EditionStatut,
    EditionSite,
    EditionGenreEtablissement,
};

// Protection cases of a resource for the connected user: protected and nowhere only partly free,
// protected, not protected.
enum class TypeParamProtection : uint8_t { pp_ProtegerLibre, pp_ProtegerPartiel, pp_NonProteger };
using TypeParamProtections = uint8_t; // bit i: case i
inline constexpr TypeParamProtections Protection(TypeParamProtection ACas) { return TypeParamProtections(1u << uint8_t(ACas)); }
inline constexpr TypeParamProtections ToutesProtections = 7;
inline constexpr bool ContientProtection(TypeParamProtections AEnsemble, TypeParamProtection ACas)
{
    return (AEnsemble & Protection(ACas)) != 0;
}

// One line the dialog can show.
struct TypeSelection
{
    bool EstInfo = false;      // rubric title row
    bool EstCoche = false;
    bool EstLibre = false;     // may be chosen
    bool EstDispo = false;     // availability of the component kinds
    bool EstClasse = false;    // heads partition rows
    bool AvecPartition = false;
    bool EstExtrait = false;   // displayed
    bool EstPartition = false;
    TypeGenreRessource GenrePointeur = TypeGenreRessource::Professeur;
    uint32_t NumeroPointeur = 0;
    int32_t ChampInteger = 0;  // rooms: 1 capacity enough every week, -1 not
    int32_t ValeurTriSelection = 0;
    int32_t NbOccurence = 0;
    uint32_t ProprietaireAcces = 0;
    bool bSiteEnCollision = false;
};

// Sort by name, code (subjects) or capacity (rooms), occupancy rate, site.
inline constexpr uint32_t TriParNom = 0;
inline constexpr uint32_t TriParCodeOuCapacite = 1;
inline constexpr uint32_t TriParTauxOccupation = 2;
inline constexpr uint32_t TriParSite = 3;

struct TypeSelectionDuGenre
{
    bool AvecMenuTri = false;
    bool AvecBtnLibre = false;
    bool AvecBtnExtrait = false;
    bool AvecBtnCursus = false;
    bool AvecBtnCapacite = false;
    bool AvecBtnIntervenant = false;
    bool AvecBtnProfDeLaMatiere = false;
    bool AvecBtnMatiereDuProf = false;
    bool AvecBtnTypeAdequat = false;
    bool AvecFenetreFamille = false;
    bool UniquementTouteFamille = false;
    bool UniquementLibres = false;
    bool UniquementExtraites = false;
    bool UniquementCursusDuPublic = false;
    bool UniquementCursusAffectesAuPublic = false;
    bool UniquementIntervenant = false;
    bool UniquementNonIntervenant = false;
    bool UniquementProfDeLaMatiere = false;
    bool UniquementMatiereDuProf = false;
    bool UniquementTypeAdequat = false;
    bool UniquementCapacites = false;
    bool UniquementSiteCompatible = false;
    uint32_t AvecBtnSiteCompatible = 0; // the required site, 0 none
    std::vector<uint32_t> ListeFamille;  // ticked sub-families
    uint32_t RangDuTri = 0;              // family rank, 0 none
    uint32_t RangDuTri2 = 0;             // TriParNom ... TriParSite
    TypeParamProtections ParamProtectionAffichable = ToutesProtections;
    TypeParamProtections ParamProtectionSelectionnable = ToutesProtections;
    bool BtnTotalementEtPartiellementLibreEnabled = true;
};

using TypeOptionsSelectionParGenre = std::array<TypeSelectionDuGenre, NombreGenresSelection>;

// The resource genre and family genre behind a kind.
TypeGenreRessource GenreRessourceDeSelection(TypeGenreSelection AGenre);
TypeGenreFamilles GenreFamilleDeGenreRessource(TypeGenreRessource AGenre);

} // namespace orv
