#pragma once
// TInfoColonneOVProfesseursCFA: one column of the apprenticeship-centre teacher lists. It asks its
// screen for what it draws: a data cell (the row's teacher's text, red or not, on the
// non-editable colour or not), its title rows (its own title over both rows, or a group title
// over row 1 and its own in row 2), the name and first name typed on the creation row, and what
// an edit does. The screens
// compute every figure from the row's own teacher, so the order of painting never matters.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVProfesseursCFA>(genre, 92, rappels));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/cfa/ColonnesProfesseursCFA.h"

#include <cstdint>
#include <functional>

namespace orv {

// What the column asks its screen.
struct TRappelsColonneCFA
{
    // The data cell of a row (rank from 1).
    std::function<TCelluleProfesseurCFA(TypeColonneProf AGenre, uint32_t ARang)> Cellule;
    // The title rows of the column at that display position.
    std::function<TEnteteColonneCFA(int32_t APosition)> Entete;
    std::function<QString(TypeColonneProf AGenre)> Titre;
    // The creation row's text in that column while a teacher is typed (empty: none).
    std::function<QString(TypeColonneProf AGenre)> TexteCreation;
    // A group title is painted over row 1 from that cell (list coordinates, first column of
    // its group): the screen places what it shows there and answers how far from the left the
    // title's text keeps clear of it (0: nothing shown).
    std::function<int32_t(TypeColonneProf AGenre, const QRect& ACellule)> GroupePeint;
    // The edit of a cell; AContinuer says whether the editing goes on to the next cell.
    std::function<void(TypeColonneProf AGenre, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche,
                       bool& AContinuer)>
        Editer;
};

class TInfoColonneOVProfesseursCFA : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVProfesseursCFA(TypeColonneProf AGenre, int32_t ALargeur, bool AEditable, const QString& AHint,
                                 TRappelsColonneCFA ARappels);

    TypeColonneProf Genre() const { return FGenre; }
    // The column has an edit at all (the catalogue may still make it read-only).
    bool Modifiable() const { return FModifiable; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    TypeColonneProf FGenre;
    bool FModifiable;
    TRappelsColonneCFA FRappels;
};

} // namespace orv
