#pragma once
// TInfoColonneOVListeProprietaire: the base of a column of a settings list whose articles have an
// owner. It knows the list's creation row and a row's rank, draws the title (the eye's picture
// for the eye column, its title otherwise) and the creation row's cells, empty but the name's. A
// column says which it is and what its title reads; it draws its rows and runs its edits.
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"

#include <cstdint>

namespace orv {

class TInfoColonneOVListeProprietaire : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVListeProprietaire(const QString& ANom, int32_t ALargeur, const QString& AHint, bool AEditable);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

protected:
    virtual bool EstColonneNom() const = 0;
    virtual bool EstColonneOeil() const = 0;
    virtual QString TitreColonne() const = 0;

    // The creation row is the last fixed row, when the list creates.
    bool EstLigneCreation(int32_t ARow) const;
    // The 1-based rank of a row under the fixed rows; 0 or less above them.
    int32_t RangDeLigne(int32_t ARow) const;
};

} // namespace orv
