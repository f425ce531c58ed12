/*
 * Paints and edits one column of the apprenticeship teacher lists: its title cells, its teacher
 * rows and its creation row. What is specific to a display comes through the callbacks in
 * FRappels, and each is tested before it is called, so a display may leave some out. A teacher row
 * asks for its content at every painting and keeps nothing between cells. An edit goes to the
 * display's callback, and its outcome is handed back to the list.
 */
#include "screens/cfa/InfoColonneOVProfesseursCFA.h"

#include "controls/listes/OzMStringList.h"
#include "controls/socle/Canevas.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"

#include <utility>

namespace orv {

namespace {

// TColor red.
constexpr int32_t CouleurRouge = 0x000000FF;
constexpr int32_t CouleurBlanche = 0x00FFFFFF;

} // namespace

// FModifiable keeps the choice made here, while Editable belongs to the list's column and can be
// switched later. An edit needs both, so switching Editable on cannot open a column built as
// read-only.
TInfoColonneOVProfesseursCFA::TInfoColonneOVProfesseursCFA(TypeColonneProf AGenre, int32_t ALargeur, bool AEditable,
                                                           const QString& AHint, TRappelsColonneCFA ARappels)
    : TInfoColonneOVClientGraphique(NomColonneProf(AGenre), ALargeur), FGenre(AGenre), FModifiable(AEditable), FRappels(std::move(ARappels))
{
    DefaultHint = AHint;
    Editable = AEditable;
}

void TInfoColonneOVProfesseursCFA::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Ranks start at 1 on the first row below the fixed ones: with two fixed rows, grid row 2
    // gives 1, and title row 1 gives 0, which is turned away below.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    if (!canevas || rang < 1 || !FRappels.Cellule)
        return;
    const TCelluleProfesseurCFA c = FRappels.Cellule(FGenre, uint32_t(rang));
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    DessinerTexteCelluleEnCouleur(*canevas, cellule, c.NonEditable, c.ADroite ? DT_RIGHT : DT_LEFT, c.Texte, c.Rouge,
                                  CouleurRouge);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVProfesseursCFA::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        // The canvas is shared with the other cells, so its font is put back at the end; otherwise
        // the bold would carry over to them.
        const QFont police = canevas.Police;
        canevas.Police.setBold(true);
        canevas.Police.setPointSize(8);
        const TEnteteColonneCFA e = FRappels.Entete ? FRappels.Entete(ACol) : TEnteteColonneCFA{};
        const QString titre = FRappels.Titre ? FRappels.Titre(FGenre) : Nom;
        // Each cell paints its own rectangle and writes a spanning text in the whole span: whether
        // the list clips to the cell or not, the cells make one title together.
        if (ARow <= 1 && e.Couvrant) {
            canevas.RemplirRectangle(ARect);
            // The text is laid out over rows 0 and 1 together, so both cells place it identically.
            AfficherTitre(canevas, OzmStringList->BoxRect(ACol, 0, ACol, 1), titre);
        } else if (ARow == 0) {
            canevas.RemplirRectangle(ARect);
            // The callback returns the width to leave free on the left of the group's title. It
            // always gets the group's first cell, so every cell of the group shifts the text
            // equally.
            const int32_t retrait =
                FRappels.GroupePeint
                    ? FRappels.GroupePeint(FGenre, OzmStringList->CellRect(e.Premiere, ARow))
                    : 0;
            AfficherTitre(canevas, OzmStringList->BoxRect(e.Premiere, 0, e.Derniere, 0).adjusted(retrait, 0, 0, 0),
                          e.Groupe);
        } else if (ARow == 1) {
            canevas.RemplirRectangle(ARect);
            AfficherTitre(canevas, ARect, titre);
        } else if (FRappels.TexteCreation) {
            // From the third title row on, the cell shows the creation text in plain weight.
            canevas.Police.setBold(false);
            canevas.RemplirRectangle(ARect);
            AfficherTitre(canevas, ARect, FRappels.TexteCreation(FGenre));
        }
        canevas.Police = police;
    });
}

void TInfoColonneOVProfesseursCFA::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // Outside a creation the list writes its creation label over the whole row.
    if (!canevas || !(OzmStringList->ModeState & AvecCreation) || !FRappels.TexteCreation)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->CouleurPinceau = CouleurBlanche;
    canevas->RemplirRectangle(cellule.Rect);
    canevas->DessinerTexte(cellule.Rect.adjusted(MargeHorizontaleCellule, MargeHautCellule, -MargeHorizontaleCellule, 0),
                           DT_LEFT, FRappels.TexteCreation(FGenre));
    RestituerParametresCellule(ARect, cellule);
}

// Runs the display's edit on a working copy of the validation key and the continue flag. Both are
// copied back even when the column refuses the edit, in which case the list is told not to
// continue.
void TInfoColonneOVProfesseursCFA::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                             TypeToucheDeValidation& AToucheFinale,
                                                             bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    if (FModifiable && Editable && FRappels.Editer)
        FRappels.Editer(FGenre, ACol, ARow, edition.ToucheFinale, edition.ContinuerEdition);
    else
        edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

} // namespace orv
