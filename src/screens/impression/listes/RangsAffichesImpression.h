#pragma once
// The display's rows walked into a printed list's table, as the older list prints build it: the
// rows shown, in rank order, a family heading row for each heading and a resource row for each
// other; or only the selected rows, headings left out. AElement receives each row read.
//
//   AjouterRangsAffiches(affichage, affichage.NombreArticlesVisibles(), element,
//                        [&](const QString& ATexte) { AjouterLigneRubriqueSalle(ATable, ATexte); },
//                        [&] { AjouterLigneRessourceSalle(ATable, element); });
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"

#include <cstdint>

namespace orv {

template <class TAffichage, class TElement, class TRubrique, class TRessource>
void AjouterRangsAffiches(TAffichage& AAffichage, uint32_t ANombre, TElement& AElement, const TRubrique& ARubrique,
                          const TRessource& ARessource)
{
    for (uint32_t rang = 1; rang <= ANombre; ++rang) {
        if (!AAffichage.GetElementDeRang(rang, true, AElement))
            continue;
        if (AElement.FNiveauCumul == NiveauEnteteRubrique)
            ARubrique(AElement.Rubriques);
        else
            ARessource();
    }
}

template <class TAffichage, class TElement, class TRessource>
void AjouterRangsSelectionnes(TAffichage& AAffichage, TElement& AElement, const TRessource& ARessource)
{
    for (uint32_t rang : AAffichage.GetSelection())
        if (AAffichage.GetElementDeRang(rang, true, AElement) && AElement.FNiveauCumul != NiveauEnteteRubrique)
            ARessource();
}

} // namespace orv
