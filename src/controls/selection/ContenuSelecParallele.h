#pragma once
// A content that shows several lists one after another and picks at most one item in each:
// every list with items takes a header row (its title) followed by its items; a list without
// items takes no row, unless the content shows the titles of empty lists (a choice that must
// say which lists have nothing to offer), when it takes its header alone. Checking an item
// unchecks the other items (and the header) of its list. A header is shown checked while its
// list has no choice.

#include "controls/selection/ContenuSelec.h"

namespace orv {

class TContenuSelecParallele : public TContenuSelec
{
public:
    // One initial choice per list: the item (from 0) or -1.
    explicit TContenuSelecParallele(TTableauEntiers ASelectionInitiale);

    // Filled on validation, one entry per list.
    const TTableauEntiers& SelectionFinale() const { return FSelectionFinale; }

    virtual int32_t NombreListes() const = 0;
    virtual int32_t NombreElements(int32_t AListe) const = 0;
    // A list without items still takes its header row.
    void SetAvecTitresListesVides(bool AAvec) { FAvecTitresListesVides = AAvec; }
    bool AvecTitresListesVides() const { return FAvecTitresListesVides; }

    // The first row of each list; -1 for a list that takes no row.
    TTableauEntiers PremieresLignesDesListes() const;
    // The list and item of a row (from 0): the header of a list gives item -1.
    void LigneEnListeEtElement(int32_t ARow, int32_t& AListe, int32_t& AElement) const;
    int32_t SelectionInitiale(int32_t AListe) const;

    bool RecalculerChoix(TSXSelec* ASender, TTableauEntiers& ASelectionPlus, TTableauEntiers& ASelectionMoins,
                         int32_t& ANbChoix, bool AConserverSelection) override;
    TypeEtatCoche GetCheckInitiale(TSXSelec* ASender, int32_t ARow) override;
    bool OnRequeteClic(TSXSelec* ASender, int32_t ARow, int32_t ACol) override;
    bool EstCompatibleAvec(TSXSelec* ASender, int32_t ARowSelecAvant, int32_t ARowSelec) override;

protected:
    TTableauEntiers FSelectionInitiale;
    TTableauEntiers FSelectionFinale;

private:
    // The rows a list takes: none, or its header and its items.
    int32_t NombreLignes(int32_t AListe) const;

    bool FAvecTitresListesVides = false;
};

} // namespace orv
