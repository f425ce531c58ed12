#pragma once
// For tests: a free cell of a grid's slice right-clicked at its centre as a user points at it,
// then an item of the menu the grid shows there clicked by its text or object name. The slice is
// the cell's; the cell itself when it is on show and free, else the first free cell of the slice
// on show (no block or template over it, which would show its own menu). A slice outside the
// grid, no free cell on show, a menu that does not open or an item missing fails the test.
//
//   test::ChoisirDansLeMenuDeLaCellule(*frame.Grille(), cellule, QStringLiteral("EnleverRessource"));

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillevue/SXGrille.h"
#include "controls/testing/MenusEssai.h"

#include <gtest/gtest.h>

namespace orv::test {

inline void ChoisirDansLeMenuDeLaCellule(TSXGrille& AGrille, const TypeCelluleMaster& ACellule, const QString& AItem)
{
    const TInfoGrille& info = AGrille.InfoGrille();
    const auto centreLibre = [&AGrille](const TypeCelluleGrille& ACelluleGrille, QPoint& ACentre) {
        const QRect zone = AGrille.oEcran(AGrille.Geometrie().CelluleEnPixels(ACelluleGrille, false)) & AGrille.rect();
        ACentre = zone.center();
        return !zone.isEmpty() && AGrille.ControleEn(ACentre) == nullptr;
    };
    TypeCelluleGrille cellule{};
    QPoint centre;
    bool trouvee = info.CelluleMasterEnCelluleGrille(ACellule, cellule) && centreLibre(cellule, centre);
    const int32_t tranche = ACellule.Tranche == -1 ? -1 : info.TrancheMasterEnGrille(ACellule.Tranche);
    ASSERT_TRUE(ACellule.Tranche == -1 || tranche >= 0) << "the cell's slice is not in the grid";
    for (int32_t plage = 0; !trouvee && plage < info.GetNbPlages(); ++plage)
        for (int32_t horaire = 0; !trouvee && horaire < info.GetNbHoraires(); ++horaire) {
            cellule = TypeCelluleGrille{};
            cellule.TrancheGrille = tranche;
            cellule.PlageGrille = plage;
            cellule.HoraireGrille = horaire;
            cellule.CouloirGrille = CouloirIndifferent;
            trouvee = centreLibre(cellule, centre);
        }
    ASSERT_TRUE(trouvee) << "no free cell of the slice is on show";
    ChoisirDansLeMenuContextuel(AGrille, centre, AItem);
}

} // namespace orv::test
