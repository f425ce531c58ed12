/*
 * Checks lists of request numbers against the request table, which may have lost some since they
 * were selected, and builds a set from them.
 */
#include "screens/demandes/lignes/SelectionEcranDemandes.h"

#include "domain/reservations/DemandeReservation.h"

#include <algorithm>

namespace orv {

std::vector<uint32_t> CoursDesDemandesExistantes(TXiDemandeReservation& ATable, const std::vector<uint32_t>& ADemandes)
{
    std::vector<uint32_t> existantes;
    // Missing requests are dropped before the query; order and duplicates are kept.
    for (uint32_t d : ADemandes)
        if (ATable.Existe(d))
            existantes.push_back(d);
    return ATable.ListeCoursDeDemandeReservation(existantes);
}

bool DemandesToutesPresentes(TXiDemandeReservation& ATable, const std::vector<uint32_t>& ADemandes)
{
    // Stops at the first missing request.
    return std::all_of(ADemandes.begin(), ADemandes.end(), [&ATable](uint32_t d) { return ATable.Existe(d); });
}

TEMPLATE_ENSEMBLE<uint32_t> EnsembleDemandes(const std::vector<uint32_t>& ADemandes)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(ADemandes);
    return r;
}

} // namespace orv
