#pragma once
// The options of printed timetables: one grid per resource for the whole period, per different
// weekly timetable, per week, per month, or one line per week; the months printed; how grids
// follow each other; and what is printed beside the grid (calendar periods, the teachers'
// apprenticeship-control summary and year-to-date totals, the make-up of groups). The months
// printed are never saved.
//
//   TOptionsImprimableEmploi options(TParametresBaseGrilleImp::DeLaBase(base));
//   options.GrilleAImprimer = TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParSemaine;
//
// Threads: the user-interface thread only.

#include "printing/communs/OptionsImprimableGrilleOV.h"

#include <cstdint>

namespace orv {

class TOptionsImprimableEmploi : public TOptionsImprimableGrilleOV
{
public:
    enum class TypeGrilleImprimer : uint8_t
    {
        impUneGrillePourPeriode,
        impUneGrilleParOZMDifferent,
        impUneGrilleParSemaine,
        impUneLigneParSemaine,
        impUneGrilleParMois,
    };

    explicit TOptionsImprimableEmploi(const TParametresBaseGrilleImp& ABase);

    TypeGrilleImprimer GrilleAImprimer = TypeGrilleImprimer::impUneGrillePourPeriode;
    // The months printed in the month layout (months of the school year); not saved.
    TypeDomaineMensuel MoisActifs;
    bool OrdonnerParMois = false;
    bool OrdonnerParDomaine = false;
    bool AvecPeriodesCalendrierEnBasPage = false;
    bool AvecRecapitulatifCCCAPourProf = false;
    bool AvecCumulDebutAnneePourProf = false;
    bool AvecCompositionRegroupements = false;
    bool GenererEmploisModifies = false;
    bool IgnorerCalendrierVide = false;

    // The apprenticeship-control summary is printed: asked, not in the week-per-line layout,
    // and the base runs as an apprenticeship centre.
    bool AvecRecapitulatifCCCAPourProfRequisEtValide() const;

    void LireProps(const TProprietes& AProps) override;
    void EcrireProps(TProprietes& AProps) const override;
    bool HorairesSurUneSemaine() const override;
};

} // namespace orv
