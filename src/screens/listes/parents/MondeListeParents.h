#pragma once
// IMondeListeParents: what the parents list screen asks outside itself, handed to its
// constructor: the row table's context (the open base, the user's settings and the students'
// visibility), the user's two sort columns, the column catalogue, the deletion of parents
// after the user's confirmation, the waiting box of a reload and the list-customisation
// dialog; the open base, the access, the alert and the refresh of the current display are the
// host's (IHoteEcran). The program answers over the open base (app/mondes/listeparents); tests
// with a recording world (testing/MondeListeParentsEssai.h).
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesParents.h"
#include "screens/hote/HoteEcran.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class IFichePatience;
class TCatalogueColonnes;
class TSXSkinListe;
struct TContexteListesPersonnes;

struct IMondeListeParents : IHoteEcran
{
    // The row table's context; it outlives the screen.
    virtual const TContexteListesPersonnes& ContexteTable() = 0;

    // ---- the user's two sort columns of the parents list (ANiveau 1 or 2)
    virtual TypeColonneParents ColonneTri(int32_t ANiveau) = 0;
    virtual void DefinirColonneTri(int32_t ANiveau, TypeColonneParents AColonne) = 0;

    // ---- the column catalogue (none: the list keeps its columns)
    virtual TCatalogueColonnes* Catalogue() = 0;
    // The screen-size class whose widths the list takes (an ordinal of TypeGenreResolution).
    virtual int32_t ClasseResolution() = 0;

    // ---- services and dialogs
    // The parents deleted after the user's confirmation (a refusal is told to the user there).
    virtual void SupprimerParents(const std::vector<uint32_t>& AParents) = 0;
    // The waiting box of a reload (none: nothing shown).
    virtual Possede<IFichePatience> CreerFichePatience(const QString& ATitre) = 0;
    virtual void PersonnaliserColonnes(TSXSkinListe& AListe) = 0;
};

} // namespace orv
