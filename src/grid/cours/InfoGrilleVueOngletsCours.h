#pragma once
// TInfoGrilleVueOngletsCours: the model of a tab group of a course grid shown on its own. Beside
// the standard contexts it answers the course context by asking the course grid it was taken
// from: a position of the tab is first moved into the source slice, the source slice stands for
// the tab's own when a day is asked, and a place given to a position leaves the tab's slices as
// they are.

#include "grid/cours/ContexteGrilleCours.h"
#include "grid/standard/InfoGrilleVueOngletsStd.h"

namespace orv {

class TInfoGrilleVueOngletsCours : public TInfoGrilleVueOngletsStd, public virtual IContexteGrilleCours
{
public:
    ORV_INTERFACES(TInfoGrilleVueOngletsStd, IContexteGrilleCours)

    using TInfoGrilleVueOngletsStd::TInfoGrilleVueOngletsStd;

    TypePreferencesGrilleCours ParametresUtilisateur() const override;
    TBaseXiOV* XiB() const override;
    TypeDomaine GetDomaineSelection() const override;
    bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const override;
    void PositionEnPlaceEtDomaine(const TypePosition& APosition, uint32_t& APlace, TypeDomaine& ADomaine) const override;
    bool EstMonoSemaine(const TypePosition& APosition) const override;
    TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const override;
    bool EstAffichageAbsences() const override;
    bool EstAffichageAppels() const override;
    std::vector<TypeRessourceEx> GetRessourcesConcernees() const override;

private:
    // The source grid's course context; none when the source is not a course grid.
    const IContexteGrilleCours* Cours() const;
};

} // namespace orv
