#pragma once
// PrendreSelectionSansEntetes<TLigne>(liste, table): what a list grouped under rubric headings
// does when the user changes its selection. A heading is never selected: the heading rows among
// the list's selected rows are taken out of the list's selection (they show unselected), and the
// other rows, in the list's order, become the table's selection. A rank the table holds no row
// for is handed on as it is (the table skips it).
//
//   PrendreSelectionSansEntetes<TypeAffichageListeCours>(*FListeCours, *FTableAffichage);
//
// LigneHorsEntete<TLigne>(table, rang) tells whether a rank holds a row that may be selected or
// deleted (a row, not a heading); SelectionnerRangs(liste, n) selects the list's ranks 1 to n,
// headings too (the list's own selection handler then takes them out).
//
// TListe answers NombreLignesSelectionnees, LigneSelectionnee (from 1) and EnleverSelection (the
// skinned list); TTable answers GetElementDeRang and SetSelection (TAffichageLignes).
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"

#include <cstdint>
#include <vector>

namespace orv {

template <class TLigne, class TListe, class TTable>
void PrendreSelectionSansEntetes(TListe& AListe, TTable& ATable)
{
    std::vector<uint32_t> lignes;
    std::vector<uint32_t> entetes;
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i) {
        const uint32_t ligne = AListe.LigneSelectionnee(i);
        TLigne L;
        if (ATable.GetElementDeRang(ligne, false, L) && L.FNiveauCumul == NiveauEnteteRubrique)
            entetes.push_back(ligne);
        else
            lignes.push_back(ligne);
    }
    for (const uint32_t l : entetes)
        AListe.EnleverSelection(l);
    ATable.SetSelection(lignes);
}

// ATable may be null (no rows yet): false. ARang counts from 1.
template <class TLigne, class TTable>
bool LigneHorsEntete(TTable* ATable, int32_t ARang)
{
    TLigne L;
    return ATable && ARang >= 1 && ATable->GetElementDeRang(uint32_t(ARang), false, L)
           && L.FNiveauCumul != NiveauEnteteRubrique;
}

// The list's selection becomes its ranks 1 to ANombre, in order.
template <class TListe>
void SelectionnerRangs(TListe& AListe, int32_t ANombre)
{
    AListe.DeselectionnerLignes();
    for (int32_t l = 1; l <= ANombre; ++l)
        AListe.AjouterSelection(uint32_t(l));
}

} // namespace orv
