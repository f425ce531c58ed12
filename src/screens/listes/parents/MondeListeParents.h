#pragma once
// IMondeListeParents: what the parents list screen asks outside itself, handed to its
// constructor: the row table's context (the open base, the user's settings and the students'
// visibility), the access mode, the user's two sort columns, the column catalogue, the
// deletion of parents after the user's confirmation, the waiting box of a reload and the
// list-customisation dialog. The program answers over the open base (app/mondes/listeparents);
// tests with a recording world.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesParents.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class IFichePatience;
class TCatalogueColonnes;
class TSXSkinListe;
struct TContexteListesPersonnes;

struct IMondeListeParents
{
    virtual ~IMondeListeParents() = default;

    // The row table's context; it outlives the screen.
    virtual const TContexteListesPersonnes& ContexteTable() = 0;
    // The connection only consults: nothing is deleted from the list.
    virtual bool Consultation() = 0;

    // ---- the user's two sort columns of the parents list
    virtual TypeColonneParents ColonneTri1() = 0;
    virtual TypeColonneParents ColonneTri2() = 0;
    virtual void DefinirColonneTri1(TypeColonneParents AColonne) = 0;
    virtual void DefinirColonneTri2(TypeColonneParents AColonne) = 0;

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
