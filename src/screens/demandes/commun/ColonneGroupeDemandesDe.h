#pragma once
// TColonneGroupeDemandesDe<TTable, TLigne, TCol, TMonde>: a column of one of the two
// booking-request lists over its row table — its column of the list's enumeration, the row table
// and the list's world — and the row a list row shows, completed before it is read. Each list's
// column derives from it and draws and edits its cells.
//
//   class TInfoColonneOVSuiviDeDemandes
//       : public TColonneGroupeDemandesDe<TAffichageListeSuiviDeDemandes, TypeAffichageListeSuiviDeDemandes,
//                                         TypeColonneSuiviDeDemandes, IMondeSuiviDemandes> { ... };
//
// The row read asks the row table whole: it is instantiated in the list's column source.
// Threads: the user-interface thread only.

#include "screens/demandes/commun/InfoColonneOVGroupeDemandes.h"

#include <cstdint>

namespace orv {

template <class TTable, class TLigne, class TCol, class TMonde>
class TColonneGroupeDemandesDe : public TInfoColonneOVGroupeDemandes
{
public:
    TCol Genre() const { return FGenre; }

protected:
    // The column of AGenre, named by ANom, titled in its group by ATitreGroupe.
    TColonneGroupeDemandesDe(QString (*ANom)(TCol), TCol AGenre, int32_t ALargeur, const QString& AHintCelluleTitre,
                             const TypeInfosColonne& AInfos, int32_t AGroupe, TTitreGroupe ATitreGroupe, TTable& ATable,
                             TMonde& AMonde)
        : TInfoColonneOVGroupeDemandes(ANom(AGenre), ALargeur, AHintCelluleTitre, AInfos, AGroupe, ATitreGroupe),
          FGenre(AGenre), FTableAffichage(ATable), FMonde(AMonde)
    {
    }

    // The row the list row ARow shows; false on the fixed rows and past the last row.
    bool LigneDuRang(int32_t ARow, TLigne& ALigne)
    {
        const int32_t rang = RangDeLigne(ARow);
        return rang > 0 && FTableAffichage.GetIndexTri(uint32_t(rang), ALigne);
    }

    TCol FGenre;
    TTable& FTableAffichage;
    TMonde& FMonde;
};

} // namespace orv
