#pragma once
// TColonneGroupeDemandesDe<TTable, TLigne, TCol, TMonde>: a column of one of the two
// booking-request lists over its row table — its column of the list's enumeration, the row table
// and the list's world — and the row a list row shows, completed before it is read. Each list's
// column derives from it and draws the cells of a row, and acts on its clicks.
//
//   class TInfoColonneOVSuiviDeDemandes
//       : public TColonneGroupeDemandesDe<TAffichageListeSuiviDeDemandes, TypeAffichageListeSuiviDeDemandes,
//                                         TypeColonneSuiviDeDemandes, IMondeSuiviDemandes> { ... };
//
// The row read asks the row table whole: it is instantiated in the list's column source.
// Threads: the user-interface thread only.

#include "controls/socle/Canevas.h"
#include "screens/demandes/commun/InfoColonneOVGroupeDemandes.h"

#include <QString>

#include <cstdint>

namespace orv {

class TSXSkinListe;

// What makes a column of one of the booking-request lists: the row table, the list and the
// world, its column of the list's enumeration with its catalogue entry, width, title hint and
// group of columns (0: none).
template <class TTable, class TCol, class TMonde>
struct TParametresColonneGroupeDemandesDe
{
    TTable& Table;
    TSXSkinListe& Liste;
    TMonde& Monde;
    TCol Genre{};
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    int32_t Groupe = 0;
};

template <class TTable, class TLigne, class TCol, class TMonde>
class TColonneGroupeDemandesDe : public TInfoColonneOVGroupeDemandes
{
public:
    TCol Genre() const { return FGenre; }

    // The cell of a row drawn by the column (DessinerLigne), emptied past the rows.
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) final
    {
        TLigne L;
        if (!LigneDuRang(ACellule.Row, L)) {
            ACanevas.RemplirRectangle(ACellule.Rect);
            return;
        }
        DessinerLigne(ACanevas, ACellule, L);
    }

protected:
    // The column AParametres make, named by ANom, its group titled by ATitresGroupes.
    TColonneGroupeDemandesDe(QString (*ANom)(TCol), const TParametresColonneGroupeDemandesDe<TTable, TCol, TMonde>& P,
                             TClesTitresGroupes ATitresGroupes)
        : TInfoColonneOVGroupeDemandes(ANom(P.Genre), P.Largeur, P.HintCelluleTitre, P.Infos, P.Groupe, ATitresGroupes),
          FGenre(P.Genre), FTableAffichage(P.Table), FMonde(P.Monde)
    {
    }

    // The cell of the row L shows.
    virtual void DessinerLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TLigne& L) = 0;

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
