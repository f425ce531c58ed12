#pragma once
// What the absence lists do alike with their selection: the selected absences with their rows
// read again from the base, and every row selected at once.
//
//   const std::vector<uint32_t> absences = AbsencesSelectionneesRelues(FTableAffichage.get());
//   SelectionnerToutesLesAbsences(*FListe, FTableAffichage.get());
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TSXSkinListe;

// The absences selected in ATable, their rows read again first so that a change made elsewhere
// shows; none without a table.
template <class TTable>
std::vector<uint32_t> AbsencesSelectionneesRelues(TTable* ATable)
{
    if (!ATable)
        return {};
    ATable->MettreAJourLignes(ATable->GetAbsenceElevesSelectionnees());
    return ATable->GetAbsenceElevesSelectionnees();
}

// Rows 1 to ANombreLignes of the list selected, the former selection dropped.
void SelectionnerToutesLesLignes(TSXSkinListe& AListe, uint32_t ANombreLignes);

// Every row ATable shows selected in the list; nothing without a table.
template <class TTable>
void SelectionnerToutesLesAbsences(TSXSkinListe& AListe, TTable* ATable)
{
    if (ATable)
        SelectionnerToutesLesLignes(AListe, ATable->NombreArticlesVisibles());
}

} // namespace orv
