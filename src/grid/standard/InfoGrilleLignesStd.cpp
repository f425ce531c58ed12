/*
 * Builds the list of break lines from what the derived model answers for recreations, lunches and
 * half-days. A slice of -1 in a line stands for all slices, which saves one line per slice.
 */
#include "grid/standard/InfoGrilleLignesStd.h"

#include <algorithm>

namespace orv {

TypeCouloirs TInfoGrilleLignesStd::CouloirsFeries(TypePlage, int32_t) const
{
    return 0;
}

TInfosLignesHoraires TInfoGrilleLignesStd::GetLignesHoraires() const
{
    TInfosLignesHoraires lignes;
    const auto ajouter = [&](TypeCodeligneHoraire ACode, int32_t ATranche, TypePlage APlage, TypeHoraire AHoraire) {
        lignes.push_back({ACode, CelluleMaster(ATranche, APlage, CouloirIndifferent, AHoraire)});
    };
    for (TypePlage jour : Plages())
        for (TypeHoraire h : GetRecreations(jour))
            ajouter(TypeCodeligneHoraire::cLigneRecreation, -1, jour, h);

    std::vector<int32_t> tranchesDP;
    std::vector<TypeHoraire> horairesDP, horairesDJ;
    GetLignesDJ(tranchesDP, horairesDP, horairesDJ);
    // Half-day and lunch lines complement each other. With slices 1, 2, 3 and lunch on 2, slices 1
    // and 3 get the half-day line and slice 2 the lunch line.
    const bool toutesDP = std::find(tranchesDP.begin(), tranchesDP.end(), -1) != tranchesDP.end();
    const auto aDP = [&](int32_t t) { return std::find(tranchesDP.begin(), tranchesDP.end(), t) != tranchesDP.end(); };
    // A line is a cell of one day: the half-day and lunch lines are drawn on every day shown.
    for (TypePlage jour : Plages()) {
        for (TypeHoraire h : horairesDJ) {
            // No slice has a lunch: one half-day line covers them all.
            if (tranchesDP.empty())
                ajouter(TypeCodeligneHoraire::cLigneDemiJournee, -1, jour, h);
            else if (!toutesDP)
                for (int32_t t : Tranches())
                    if (!aDP(t))
                        ajouter(TypeCodeligneHoraire::cLigneDemiJournee, t, jour, h);
        }
        for (TypeHoraire h : horairesDP) {
            if (toutesDP)
                ajouter(TypeCodeligneHoraire::cLigneDemiPension, -1, jour, h);
            else
                for (int32_t t : Tranches())
                    if (aDP(t))
                        ajouter(TypeCodeligneHoraire::cLigneDemiPension, t, jour, h);
        }
    }
    return lignes;
}

} // namespace orv
