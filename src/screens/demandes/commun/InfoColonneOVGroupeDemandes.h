#pragma once
// TInfoColonneOVGroupeDemandes: what a column of the two booking-request lists (the request list
// and the follow-up of one's own requests) shares. Its heading: the title on the second fixed
// row and, across the first, the heading of its group of columns centred over the adjacent shown
// columns of the same group (a column without group, 0, is titled over both rows). Its cells: the
// cell's state set up and restored around DessinerCelluleSur, which each list's column gives. No
// cell is edited in place: a click ends the edit at once, then runs the column's action on its
// row (AgirSurLigne, none by default).
//
//   class TMaColonne : public TInfoColonneOVGroupeDemandes { ... void DessinerCelluleSur(...) override; };
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <span>

namespace orv {

class TCanevas;

class TInfoColonneOVGroupeDemandes : public TInfoColonneOVClientGraphique
{
public:
    // The translation keys of the headings of the groups of columns 1, 2, ... (a group past them,
    // and 0, has no heading).
    using TClesTitresGroupes = std::span<const char16_t* const>;

    TInfoColonneOVGroupeDemandes(const QString& ANom, int32_t ALargeur, const QString& AHintCelluleTitre,
                                 const TypeInfosColonne& AInfos, int32_t AGroupe, TClesTitresGroupes ATitresGroupes);

    int32_t Groupe() const { return FGroupe; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

    // The cell of that list row drawn on a canvas (the tests' recording one).
    virtual void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) = 0;

    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

protected:
    // The rank (from 1) of the row drawn at the list row ARow; 0 or less on the fixed rows.
    int32_t RangDeLigne(int32_t ARow) const;
    // What a click in the column's cell of the list row ARow does, once the edit has ended.
    virtual void AgirSurLigne(int32_t ARow) {}

private:
    // The rectangle of the adjacent columns of this column's group on the first fixed row.
    QRect RectangleGroupe(int32_t ACol, const QRect& ARect) const;
    QString TitreDuGroupe() const;

    TypeInfosColonne FInfosColonne;
    int32_t FGroupe;
    TClesTitresGroupes FTitresGroupes;
};

} // namespace orv
