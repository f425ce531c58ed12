#pragma once
// TInfoColonneOVGroupeDemandes: what a column of the two booking-request lists (the request list
// and the follow-up of one's own requests) shares. Its heading: the title on the second fixed
// row and, across the first, the heading of its group of columns centred over the adjacent shown
// columns of the same group (a column without group, 0, is titled over both rows). Its cells: the
// cell's state set up and restored around DessinerCelluleSur, which each list's column gives.
//
//   class TMaColonne : public TInfoColonneOVGroupeDemandes { ... void DessinerCelluleSur(...) override; };
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCanevas;

class TInfoColonneOVGroupeDemandes : public TInfoColonneOVClientGraphique
{
public:
    // The heading of a group of columns (empty for none).
    using TTitreGroupe = QString (*)(int32_t AGroupe);

    TInfoColonneOVGroupeDemandes(const QString& ANom, int32_t ALargeur, const QString& AHintCelluleTitre,
                                 const TypeInfosColonne& AInfos, int32_t AGroupe, TTitreGroupe ATitreGroupe);

    int32_t Groupe() const { return FGroupe; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

    // The cell of that list row drawn on a canvas (the tests' recording one).
    virtual void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) = 0;

protected:
    // The rank (from 1) of the row drawn at the list row ARow; 0 or less on the fixed rows.
    int32_t RangDeLigne(int32_t ARow) const;

private:
    // The rectangle of the adjacent columns of this column's group on the first fixed row.
    QRect RectangleGroupe(int32_t ACol, const QRect& ARect) const;

    TypeInfosColonne FInfosColonne;
    int32_t FGroupe;
    TTitreGroupe FTitreGroupe;
};

} // namespace orv
