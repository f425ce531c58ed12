/*
 * Writes the occupation of a resource as text by handing its reference rate and a set of weeks to
 * a formatter supplied from outside.
 */
#include "exchange/ov/champs/ChampsExportOccupationOV.h"

#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

TChampExportOccAnnuelleOV::~TChampExportOccAnnuelleOV() = default;

void TChampExportOccAnnuelleOV::SetValeur(const TBaseXiOV& ABase, TypeAffichageOccupation AGenre, uint32_t ARessource,
                                          bool AEnDecimal)
{
    FVal.clear();
    TypeRessource r;
    // The formatter is tested because calling an empty std::function throws. FVal is already
    // cleared, so leaving here keeps no text of an earlier resource.
    if (!FFormateur || ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return;
    FVal = FFormateur(ARessource, r.TauxOccupation1, DomainePlein, AGenre, AEnDecimal);
}

TChampExportOccPeriodeOV::~TChampExportOccPeriodeOV() = default;

// Hides the SetValeur of the parent class, which is not virtual: a call through a
// TChampExportOccAnnuelleOV reference would take the annual rate and weeks.
void TChampExportOccPeriodeOV::SetValeur(const TBaseXiOV& ABase, TypeAffichageOccupation AGenre, uint32_t ARessource,
                                         bool AEnDecimal)
{
    FVal.clear();
    TypeRessource r;
    if (!FFormateur || ARessource == 0 || !ABase.XiRessource()->TryGet(ARessource, r))
        return;
    FVal = FFormateur(ARessource, r.TauxOccupation2, FSemaines, AGenre, AEnDecimal);
}

} // namespace orv
