#pragma once
// What the cursus detail and the module detail do alike with their lines: the selection between the detail's table (TAffichageDetailCursus,
// TAffichageDetailModule) and its list: the table's selected lines shown in the list, the list's
// selection read back into the table, the selected lines read again after an edit. ASurRafraichissement
// is the screen's flag that the list is being refilled: the list's selection changes then are
// its own, not the user's.
//
// Threads: the user-interface thread only.

#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/listes/OzMStringList.h"

#include <cstdint>
#include <vector>

namespace orv {

template <class TTable>
void MontrerSelectionDetail(const TTable& ATable, TSXSkinListe& AListe)
{
    AListe.DeselectionnerLignes();
    for (const int32_t rang : ATable.GetSelection())
        AListe.AjouterSelection(uint32_t(rang));
    AListe.Liste()->update();
}

template <class TTable>
void LireSelectionDetail(TTable& ATable, TSXSkinListe& AListe, bool ASurRafraichissement)
{
    if (ASurRafraichissement)
        return;
    std::vector<int32_t> lignes;
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i)
        lignes.push_back(int32_t(AListe.LigneSelectionnee(i)));
    ATable.SetSelection(lignes);
}

template <class TTable>
void RafraichirLignesSelectionneesDetail(TTable& ATable, TSXSkinListe& AListe, bool& ASurRafraichissement)
{
    const bool avant = ASurRafraichissement;
    ASurRafraichissement = true;
    ATable.MettreAJourAffichageSelection();
    AListe.InitialiserNombreLignes(ATable.NombreLignes(), 0);
    MontrerSelectionDetail(ATable, AListe);
    ASurRafraichissement = avant;
}

// After an in-place edit: the selected lines read again; whether the edit may go on to the next
// line (ended by a key, one line selected and one after it).
template <class TTable>
bool ApresEditionDetail(TTable& ATable, TSXSkinListe& AListe, bool& ASurRafraichissement, bool AValideeParTouche)
{
    const std::vector<int32_t> selection = ATable.GetSelection();
    const int32_t rang = selection.empty() ? 0 : selection.front();
    RafraichirLignesSelectionneesDetail(ATable, AListe, ASurRafraichissement);
    return AValideeParTouche && !ATable.SurMultiSelection() && rang >= 1 && rang < ATable.NombreLignes();
}

} // namespace orv
