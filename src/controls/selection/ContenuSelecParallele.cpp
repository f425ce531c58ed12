/*
 * Translates between the flat rows of the selection box and pairs of list and item. Nothing is
 * cached: row positions are worked out at each call from NombreListes and NombreElements, which a
 * derived class supplies, so a change in those counts must be followed by RecalculerChoix for the
 * box to get the new row total.
 */
#include "controls/selection/ContenuSelecParallele.h"

#include <algorithm>

namespace orv {

TContenuSelecParallele::TContenuSelecParallele(TTableauEntiers ASelectionInitiale)
    : FSelectionInitiale(std::move(ASelectionInitiale))
{
}

int32_t TContenuSelecParallele::SelectionInitiale(int32_t AListe) const
{
    // The -1 given for no choice is also the item number of a header, which is how
    // GetCheckInitiale finds the header checked.
    return AListe >= 0 && size_t(AListe) < FSelectionInitiale.size() ? FSelectionInitiale[size_t(AListe)] : -1;
}

int32_t TContenuSelecParallele::NombreLignes(int32_t AListe) const
{
    const int32_t n = NombreElements(AListe);
    // Three items take 4 rows; an empty list takes 0, or 1 when its title is shown.
    return n > 0 || FAvecTitresListesVides ? std::max(n, 0) + 1 : 0;
}

TTableauEntiers TContenuSelecParallele::PremieresLignesDesListes() const
{
    TTableauEntiers premieres;
    int32_t ligne = 0;
    for (int32_t l = 0; l < NombreListes(); ++l) {
        const int32_t n = NombreLignes(l);
        // Lists of 2, 0 and 3 items start at rows 0, -1 and 3; with empty titles shown, at 0, 3
        // and 4.
        premieres.push_back(n > 0 ? ligne : -1);
        ligne += n;
    }
    return premieres;
}

void TContenuSelecParallele::LigneEnListeEtElement(int32_t ARow, int32_t& AListe, int32_t& AElement) const
{
    AListe = -1;
    AElement = -1;
    const TTableauEntiers premieres = PremieresLignesDesListes();
    // The last non-empty list whose first row is not beyond the row.
    for (int32_t l = 0; l < int32_t(premieres.size()); ++l)
        if (premieres[size_t(l)] >= 0 && premieres[size_t(l)] <= ARow)
            AListe = l;
    // With first rows 0, -1 and 3, row 5 is item 1 of list 2 (5 - 3 - 1) and row 3 is its header.
    // The item is not checked against the list's size, so a row past the end gives an item beyond
    // the last.
    if (AListe >= 0)
        AElement = ARow - premieres[size_t(AListe)] - 1;
}

bool TContenuSelecParallele::RecalculerChoix(TSXSelec*, TTableauEntiers& ASelectionPlus,
                                             TTableauEntiers& ASelectionMoins, int32_t& ANbChoix,
                                             bool AConserverSelection)
{
    ANbChoix = 0;
    for (int32_t l = 0; l < NombreListes(); ++l)
        ANbChoix += NombreLignes(l);
    if (!AConserverSelection) {
        ASelectionPlus.clear();
        ASelectionMoins.clear();
    }
    return ANbChoix == 0;
}

TypeEtatCoche TContenuSelecParallele::GetCheckInitiale(TSXSelec*, int32_t ARow)
{
    int32_t liste, element;
    LigneEnListeEtElement(ARow, liste, element);
    // The test on the list matters for title rows: they give list -1 and item -1, which would
    // otherwise equal the missing initial choice.
    return liste >= 0 && SelectionInitiale(liste) == element ? TypeEtatCoche::cEtatCoche : TypeEtatCoche::cEtatDecoche;
}

bool TContenuSelecParallele::OnRequeteClic(TSXSelec*, int32_t ARow, int32_t)
{
    int32_t liste, element;
    LigneEnListeEtElement(ARow, liste, element);
    // Refuses clicks on headers and title rows, which both have item -1.
    return element >= 0;
}

bool TContenuSelecParallele::EstCompatibleAvec(TSXSelec*, int32_t ARowSelecAvant, int32_t ARowSelec)
{
    int32_t listeA, listeB, element;
    LigneEnListeEtElement(ARowSelecAvant, listeA, element);
    LigneEnListeEtElement(ARowSelec, listeB, element);
    return listeA != listeB;
}

} // namespace orv
