#pragma once
// TInfoColonneSuiviHebdomadaireCFA: one column of the weekly apprenticeship follow-up's week list
// or totals list. It prepares the cell and hands the drawing to its screen, which knows the
// week of the row, the teacher's figures and the colours; the contribution column's edit goes
// to the screen as well.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneSuiviHebdomadaireCFA>(genre, 10, false, rappels));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"

#include <cstdint>
#include <functional>

namespace orv {

class TInfoColonneSuiviHebdomadaireCFA;

// What the column asks its screen.
struct TRappelsColonneSuiviCFA
{
    // Draws a data cell (ATitre: a title cell) of that column.
    std::function<void(TInfoColonneSuiviHebdomadaireCFA& AColonne, TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                       bool ATitre)>
        Dessiner;
    // The edit of a cell; AContinuer says whether the editing goes on to the next cell.
    std::function<void(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer)> Editer;
};

class TInfoColonneSuiviHebdomadaireCFA : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneSuiviHebdomadaireCFA(TypeColonneSuiviCFA AGenre, int32_t ALargeur, bool AEditable,
                                     TRappelsColonneSuiviCFA ARappels);

    TypeColonneSuiviCFA Genre() const { return FGenre; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    void Dessiner(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState, bool ATitre);

    TypeColonneSuiviCFA FGenre;
    TRappelsColonneSuiviCFA FRappels;
};

} // namespace orv
