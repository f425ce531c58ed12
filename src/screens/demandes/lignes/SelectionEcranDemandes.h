#pragma once
// What the two booking-request list screens (the request list and the follow-up of one's own
// requests) do alike between their skinned list and their row table: show the table's selection,
// take a selection given by request numbers, select every row, read the ticked rows, publish the
// selected requests in the list's entry of the user's lists, and find the courses of the requests
// that still exist. The list and the table are template parameters so that this floor knows no
// widget; each screen adds its own refreshes and boxes.
//
// Threads: the user-interface thread only.

#include "values/conteneurs/EnsembleCardinal.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiDemandeReservation;

// The courses of those of ADemandes that still exist in ATable.
std::vector<uint32_t> CoursDesDemandesExistantes(TXiDemandeReservation& ATable, const std::vector<uint32_t>& ADemandes);
// Every one of ADemandes still exists in ATable (true for none).
bool DemandesToutesPresentes(TXiDemandeReservation& ATable, const std::vector<uint32_t>& ADemandes);
// The set of those requests.
TEMPLATE_ENSEMBLE<uint32_t> EnsembleDemandes(const std::vector<uint32_t>& ADemandes);

// The list shows the table's selection (ranks from 1), then paints again.
template <class TListe, class TTable>
void MontrerSelectionTable(TListe& AListe, TTable& ATable)
{
    AListe.DeselectionnerLignes();
    for (uint32_t rang : ATable.GetSelection())
        AListe.AjouterSelection(rang);
    AListe.Liste()->update();
}

// The rows of ADemandes brought up to date and selected, and the row count given to the list.
template <class TListe, class TTable>
void ReprendreSelectionDemandes(TListe& AListe, TTable& ATable, const std::vector<uint32_t>& ADemandes)
{
    ATable.MettreAJourLignes(ADemandes);
    ATable.SetSelectionSelonDemandes(ADemandes);
    AListe.InitialiserNombreLignes(int32_t(ATable.NombreArticlesVisibles()), 2);
}

// Every shown row added to the list's selection.
template <class TListe, class TTable>
void SelectionnerToutesLignes(TListe& AListe, TTable& ATable)
{
    for (uint32_t r = 1; r <= ATable.NombreArticlesVisibles(); ++r)
        AListe.AjouterSelection(r);
}

// The list's selected rows handed to the table.
template <class TListe, class TTable>
void PrendreSelectionListe(TListe& AListe, TTable& ATable)
{
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= AListe.NombreLignesSelectionnees(); ++i)
        lignes.push_back(AListe.LigneSelectionnee(i));
    ATable.SetSelection(lignes);
}

// The table's selected requests written into the list's entry (its set and its first request);
// they are returned.
template <class TEntree, class TTable>
std::vector<uint32_t> PublierDemandesSelectionnees(TEntree& AEntree, TTable& ATable)
{
    const std::vector<uint32_t> demandes = ATable.GetDemandesSelectionnees();
    AEntree.Selection.AffecterValeurs(demandes);
    AEntree.NoElementSelectionne = demandes.empty() ? 0 : ATable.NumeroPremiereDemandeSelectionnee();
    return demandes;
}

} // namespace orv
