#pragma once
// What a rubber-band drag does to the occupation words of the selected resources while it is
// drawn, before anything is written: the unavailability pen writes its pair of flags and clears
// the wish (the course count stays), the wish pen never shows where the resource is unavailable
// over every week, and the removal clears the pen's pair. Over rooms of one room group the
// group's own grid restricts the additions to where the group is unavailable; over a room group
// the union of its rooms' grids keeps the removals away from where one of them is unavailable.
// The service decides on release what is stored.

#include "business/occupation/Occupation.h"
#include "controls/anciens/TypesGrille.h"
#include "domain/ressources/GenreDisponibilite.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

inline constexpr uint32_t PaireIndisponibilite = BitIndispo | BitIndispoToutesSemaines; // 1610612736
inline constexpr uint32_t PaireVoeu = BitVoeu | BitVoeuToutesSemaines;                 // 402653184

// The pair of flags a pen sets or clears.
constexpr uint32_t PaireDuPinceau(TypeGenreDisponibilite APinceau)
{
    return APinceau == TypeGenreDisponibilite::GRDisponibilite ? PaireIndisponibilite : PaireVoeu;
}

// A selected resource as the drag sees it.
struct TRessourceGrilleDispo
{
    uint32_t Numero = 0;
    // Not to be changed by the connected user.
    bool Protegee = false;
    bool EstSalle = false;
    // The rooms a room counts: 2 and more for a room group.
    uint32_t NombreSalles = 1;
    // The room group a single room belongs to; 0 for none.
    uint32_t GroupeDeSalles = 0;
};

enum class TypeMasqueSalles : uint8_t {
    Aucun,
    // Rooms of one group: the group's grid, for the additions.
    GrilleDuGroupe,
    // One room group: the union of its rooms' grids, for the removals.
    SallesDuGroupe,
};

struct TChoixMasque
{
    TypeMasqueSalles Type = TypeMasqueSalles::Aucun;
    // The room group whose grid (or whose rooms' grids) make the mask.
    uint32_t Groupe = 0;
};

// From the unprotected rooms of the selection; other resources do not count.
TChoixMasque ChoisirMasque(const std::vector<TRessourceGrilleDispo>& ASelection);

// The drag under way over the resources' year grid.
struct TPinceauRessources
{
    TypeGenreDisponibilite Genre = TypeGenreDisponibilite::GRDisponibilite;
    bool Ajout = true;
    const ttTypeGrilleOzMSurLAnnee* Masque = nullptr;
    bool MasqueSurSuppression = false;

    // Whether the drag adds, from the word under its starting cell.
    static bool AjoutDepuis(TypeGenreDisponibilite AGenre, uint32_t AMotDepart)
    {
        return (AMotDepart & (AGenre == TypeGenreDisponibilite::GRDisponibilite ? BitIndispo : BitVoeu)) == 0;
    }
    // The word shown at a cell; AMotMasque is the mask's word at the same week and place.
    uint32_t Appliquer(uint32_t AMot, uint32_t AMotMasque) const;
};

// Where a cell of the grid lies: its week grid (1 in grid mode) and its place of the week.
struct TCelluleAnnee
{
    uint32_t Semaine = 1;
    uint32_t Place = 0;
};
using TLocalisationCellule = std::function<TCelluleAnnee(int AColonne, int ALigne)>;

// AResultat := AOrigine with the pen applied to every cell of ARect.
void AppliquerRectangle(const ttTypeGrilleOzMSurLAnnee& AOrigine, const TRectangleGrille& ARect,
                        const TLocalisationCellule& ALocaliser, const TPinceauRessources& APinceau,
                        ttTypeGrilleOzMSurLAnnee& AResultat);

} // namespace orv
