/*
 * Draws the headings and cells of a booking-request column and turns an edit request into an
 * action on the row. Both drawing methods go through DessinerDansCellule, which hands their lambda
 * a canvas. A group heading is computed anew by each of its columns from the columns now shown
 * beside it, so no shared state has to be updated when columns move.
 */
#include "screens/demandes/commun/InfoColonneOVGroupeDemandes.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QPainter>

namespace orv {

TInfoColonneOVGroupeDemandes::TInfoColonneOVGroupeDemandes(const QString& ANom, int32_t ALargeur,
                                                           const QString& AHintCelluleTitre,
                                                           const TypeInfosColonne& AInfos, int32_t AGroupe,
                                                           TClesTitresGroupes ATitresGroupes)
    : TInfoColonneOVClientGraphique(ANom, ALargeur, AHintCelluleTitre), FInfosColonne(AInfos), FGroupe(AGroupe),
      FTitresGroupes(ATitresGroupes)
{
}

void TInfoColonneOVGroupeDemandes::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                             TypeToucheDeValidation& AToucheFinale,
                                                             bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    // No in-place editor stays open: the edit ends at once, whatever the column.
    edition.ContinuerEdition = false;
    // No key is passed on either; RestituerParametresEdition then hands these values back to the
    // caller.
    edition.ToucheFinale = TypeToucheDeValidation::tvAucune;
    AgirSurLigne(ARow);
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

QString TInfoColonneOVGroupeDemandes::TitreDuGroupe() const
{
    // Groups are numbered from 1 and the keys from 0: group 1 reads key 0, and with three keys
    // group 4 has no title.
    return FGroupe >= 1 && size_t(FGroupe) <= FTitresGroupes.size() ? Txt_(FTitresGroupes[size_t(FGroupe) - 1]) : QString();
}

int32_t TInfoColonneOVGroupeDemandes::RangDeLigne(int32_t ARow) const
{
    // With two fixed rows, list row 2 gives rank 1 and row 1 gives 0. Without a list, no row
    // counts as fixed.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// ---- headings

QRect TInfoColonneOVGroupeDemandes::RectangleGroupe(int32_t ACol, const QRect& ARect) const
{
    QRect r = ARect;
    if (!OzmStringList)
        return r;
    TOzMStringList* grille = OzmStringList;
    // Positions count from 0 here but from 1 in NumeroColonneAffichee, hence the + 1. A column of
    // another class gives -1, which matches no group numbered from 1 and so ends the run.
    const auto groupeDe = [grille](int32_t APosition) {
        const auto* c = dynamic_cast<const TInfoColonneOVGroupeDemandes*>(
            grille->Colonne(grille->NumeroColonneAffichee(APosition + 1)));
        return c ? c->Groupe() : -1;
    };
    // The neighbours of the same group shown beside this column widen the rectangle.
    for (int32_t c = ACol - 1; c >= 0 && groupeDe(c) == FGroupe; --c)
        r.setLeft(r.left() - grille->LargeurColonne(grille->NumeroColonneAffichee(c + 1)) - 1);
    // Each neighbour adds its width plus one pixel. For a cell from 51 to 110 between group
    // neighbours 50 and 70 wide, left becomes 51 - 50 - 1 = 0 and right 110 + 70 + 1 = 181.
    for (int32_t c = ACol + 1; c < grille->ColCount() && groupeDe(c) == FGroupe; ++c)
        r.setRight(r.right() + grille->LargeurColonne(grille->NumeroColonneAffichee(c + 1)) + 1);
    return r;
}

void TInfoColonneOVGroupeDemandes::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        if (FGroupe == 0) {
            DessinerTitreColonne(canevas, ARect, FInfosColonne, true);
        } else if (ARow == 0) {
            canevas.RemplirRectangle(ARect);
            // Each cell of the group draws its slice of one heading centred over the whole group.
            canevas.Peintre().save();
            // The heading is laid out over the whole group, so without the clip it would spill
            // over the neighbouring cells. The restore lifts the clip for later drawing.
            canevas.Peintre().setClipRect(ARect);
            AfficherTitre(canevas, RectangleGroupe(ACol, ARect), TitreDuGroupe());
            canevas.Peintre().restore();
        } else {
            // On the other fixed rows a grouped column shows its own title, under the group's
            // heading.
            DessinerTitreColonne(canevas, ARect, FInfosColonne);
        }
    });
}

// ---- cells

void TInfoColonneOVGroupeDemandes::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        DessinerCelluleSur(canevas, cellule);
    });
}

} // namespace orv
