/*
 * Gives the columns of the resource lists their common drawing: the band of a family heading, and
 * the title cells with their buttons. DessinerTitreSelon is the entry for titles and hands each
 * kind of title to its own method. The buttons are real widgets laid over the list, so drawing a
 * title in row 0 also moves, shows or hides its panel. The text then starts to the right of the
 * button, on a width test that repeats the one in PlacerPanel.
 */
#include "screens/listes/colonnes/ColonneListeRubriques.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "presentation/cellules/TitreColonneLargeur.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"

#include <QWidget>

#include <algorithm>

namespace orv {

TColonneListeRubriques::TColonneListeRubriques(const TPlaceColonneListe& APlace, IMondeColonnesRessource& AMonde,
                                               IEnveloppesColonnesRessource& AEnveloppes,
                                               TDialoguesColonnesRessource ADialogues, TCatalogueColonnes* ACatalogue,
                                               TPanneauxTitres APanneaux)
    : TInfoColonneOVListeRessource(APlace.Nom, APlace.Largeur, AMonde, AEnveloppes, std::move(ADialogues)),
      FPanneaux(APanneaux), FCommun(AMonde)
{
    DefaultHint = APlace.Hint;
    Editable = APlace.Editable;
    // The title and its details come from the catalogue entry found by list and column name, and
    // are kept for the title drawing below.
    FInfosColonne = InfosColonneDuCatalogue(ACatalogue, APlace.Liste, Nom);
}

void TColonneListeRubriques::CompterLignes(TSXSkinListe& AListe, uint32_t ANombre)
{
    AListe.InitialiserNombreLignes(int32_t(ANombre), 2);
}

int32_t TColonneListeRubriques::Rang(int32_t ARow) const
{
    // Turns a grid row into a rank that starts at 1: with 2 fixed rows, row 2 is rank 1. A title
    // row gives a rank below 1, which callers must reject before reading the table.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

bool TColonneListeRubriques::SurLigneCreation() const
{
    // A column not yet attached to a list answers false.
    return OzmStringList && OzmStringList->ModeState == AvecCreation;
}

void TColonneListeRubriques::PlacerPanel(QWidget* APanel, const QRect& ARect, bool AAGauche)
{
    if (!APanel || !OzmStringList || !APanel->parentWidget())
        return;
    const QSize taille = APanel->size();
    // A column narrower than the button hides it, as it would otherwise cover the next column.
    if (ARect.width() < taille.width()) {
        APanel->hide();
        return;
    }
    // The rectangle is in the viewport's coordinates while move expects those of the panel's
    // parent. mapTo requires that parent to be an ancestor of the viewport.
    const QPoint coin = OzmStringList->viewport()->mapTo(
        APanel->parentWidget(), QPoint(AAGauche ? ARect.left() + FPanneaux.Decalage : ARect.right() - taille.width(), ARect.top()));
    APanel->move(coin);
    APanel->show();
}

void TColonneListeRubriques::DessinerBandeauRubrique(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                     const QRect& ARect, const TSXSkinListe& AListe,
                                                     const QString& ATexte) const
{
    const TOzMStringList* grille = AListe.Liste();
    // The band runs from the first column that is not fixed to the last one, whichever column is
    // being painted, so each cell of the row paints the same band with the same text.
    const QRect premiere = grille->CellRect(grille->FixedCols(), ACellule.Row);
    const QRect derniere = grille->CellRect(grille->ColCount() - 1, ACellule.Row);
    // Height comes from the cell being painted; the right edge never falls short of that cell.
    ACellule.Rect =
        QRect(QPoint(premiere.left(), ARect.top()), QPoint(std::max(derniere.right(), ARect.right()), ARect.bottom()));
    ACanevas.Police.setBold(true);
    const TJeuxCouleurs& jeu = AListe.JeuxCouleurs();
    // Without a colour set, the list's colour for cells that cannot be edited is used.
    ACanevas.CouleurPinceau = jeu.EstVide() ? AListe.CouleurNonEditable() : jeu.CouleurLight;
    DessinerTexteCellule(ACanevas, ACellule, false, DT_LEFT, ATexte);
}

void TColonneListeRubriques::DessinerTitreFamille(TCanevas& ACanevas, int32_t ACol, int32_t ARow, const QRect& ARect,
                                                  const QString& ANomFamille)
{
    QWidget* panel = FPanneaux.Famille;
    ACanevas.RemplirRectangle(ARect);
    // Only row 0 places the button, so drawing another title row does not move it.
    if (ARow == 0)
        PlacerPanel(panel, OzmStringList->CellRect(ACol, ARow), true);
    // The title begins after the family button whenever the column shows it (the button may
    // not be on screen yet the first time the title is drawn).
    const int32_t gauche = panel && ARect.width() >= panel->width() ? panel->width() + 1 : 0;
    // With a button 20 wide in a cell of 100, the text starts at 21 and the name is fitted to 100
    // - 21 - 4 = 75.
    ACanevas.DessinerTexte(ARect.adjusted(gauche, MargeHautCellule, 0, 0), DT_CENTER | DT_WORDBREAK,
                           TitreFamilleSelonLargeur(ACanevas.Police, ARect.width() - gauche - 4, ANomFamille));
}

void TColonneListeRubriques::DessinerTitreOccupation(TCanevas& ACanevas, int32_t ACol, int32_t ARow,
                                                     const QRect& ARect, bool AAnnuelle)
{
    QWidget* panel = AAnnuelle ? FPanneaux.OccupationAnnuelle : FPanneaux.OccupationPeriode;
    if (ARow == 0)
        PlacerPanel(panel, OzmStringList->CellRect(ACol, ARow), true);
    QRect titre = ARect;
    // Same width test as for placing: once the button is hidden, the title takes the whole cell
    // again.
    if (panel && ARect.width() >= panel->width())
        titre.setLeft(titre.left() + panel->width() + 1);
    // Fills the whole cell, not just the shortened title, or the strip beside the text would keep
    // its old pixels.
    ACanevas.RemplirRectangle(ARect);
    DessinerTitreColonne(ACanevas, titre, FInfosColonne);
}

void TColonneListeRubriques::DessinerTitreSelon(TypeTitreColonne ATitre, int32_t ACol, int32_t ARow, QRect& ARect,
                                                TListOzMDrawState AState)
{
    // The lambda holds the parameters by reference, so it must not be kept beyond this call.
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        TCanevas& c = canevas;
        c.Police.setBold(true);
        switch (ATitre) {
        // The family's name is asked for at each drawing, so a change of family shows at the next
        // repaint.
        case TypeTitreColonne::Famille: DessinerTitreFamille(c, ACol, ARow, ARect, NomFamilleCourante()); break;
        case TypeTitreColonne::OccupationAnnuelle:
        case TypeTitreColonne::OccupationPeriode:
            DessinerTitreOccupation(c, ACol, ARow, ARect, ATitre == TypeTitreColonne::OccupationAnnuelle);
            break;
        case TypeTitreColonne::Presence:
            DessinerTitreColonneAvecPresence(c, cellule, FInfosColonne, [&c](const QRect& R) { c.RemplirRectangle(R); });
            break;
        case TypeTitreColonne::Oeil: DessinerIconeOeilEntete(c, cellule); break;
        case TypeTitreColonne::Catalogue: DessinerTitreColonne(c, ARect, FInfosColonne); break;
        }
    });
}

} // namespace orv
