#pragma once
// TFrameDecoSelecRemplacant: the content of the box in which the administrator picks the user
// copy that takes over another copy's data: the base's user copies in name order whose user is
// still in the users file, the guest apart. ChoisirUtilisateurRemplacant opens the box.
//
//   const uint32_t remplacant = ChoisirUtilisateurRemplacant(rect, *base->XiCopieUtilisateur(), utilisateurs);

#include "controls/selection/ContenuSelec.h"

#include <QRect>

#include <cstdint>
#include <vector>

namespace orv {

class TXiCopieUtilisateur;
class TXiUtilisateur;

class TFrameDecoSelecRemplacant : public TContenuSelec
{
public:
    // AUtilisateurs: the users file's table, for the logins of the copies' users (none: no
    // copy is a candidate).
    TFrameDecoSelecRemplacant(TXiCopieUtilisateur& ACopies, TXiUtilisateur* AUtilisateurs);

    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    bool ValiderSelection(TSXSelec* ASender, const TTableauEntiers& ASelectionPlus,
                          const TTableauEntiers& ASelectionMoins) override;
    QString GetTexte(TSXSelec* ASender, int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush,
                     QRect& ARect, uint32_t& AFormat, int32_t ANoGroupeColonnes) override;

    // The candidates, in display order, and the chosen copy (0: none).
    const std::vector<uint32_t>& Utilisateurs() const { return FUtilisateurs; }
    uint32_t Selectionnee() const { return FSelectionnee; }
    void SetSelectionnee(uint32_t ACopie) { FSelectionnee = ACopie; }

private:
    TXiCopieUtilisateur& FCopies;
    TXiUtilisateur* FTableUtilisateurs;
    std::vector<uint32_t> FUtilisateurs;
    uint32_t FSelectionnee = 0;
};

// Opens the box at ARect (screen coordinates) and answers the chosen copy, 0 when cancelled.
uint32_t ChoisirUtilisateurRemplacant(const QRect& ARect, TXiCopieUtilisateur& ACopies, TXiUtilisateur* AUtilisateurs);

} // namespace orv
