/*
 * Forwards each course question to the source grid, translating positions and slices on the way.
 * Cours() finds that grid's course context, and without one the methods fall back to neutral
 * answers such as defaults, null, false or empty lists. No course data is held here, so answers
 * follow the source grid's current state.
 */
#include "grid/cours/InfoGrilleVueOngletsCours.h"

namespace orv {

const IContexteGrilleCours* TInfoGrilleVueOngletsCours::Cours() const
{
    return dynamic_cast<const IContexteGrilleCours*>(InfoGrilleOrg());
}

TypePreferencesGrilleCours TInfoGrilleVueOngletsCours::ParametresUtilisateur() const
{
    return Cours() ? Cours()->ParametresUtilisateur() : TypePreferencesGrilleCours{};
}

TBaseXiOV* TInfoGrilleVueOngletsCours::XiB() const
{
    return Cours() ? Cours()->XiB() : nullptr;
}

TypeDomaine TInfoGrilleVueOngletsCours::GetDomaineSelection() const
{
    return Cours() ? Cours()->GetDomaineSelection() : DomaineVide;
}

bool TInfoGrilleVueOngletsCours::SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine,
                                                               TypePosition& APosition) const
{
    if (!Cours())
        return false;
    // The source sets its own slices; the tab's stay.
    const auto tranches = APosition.Tranches;
    // The slices are put back whether or not the call succeeds; other changes the source makes to
    // the position remain.
    const bool r = Cours()->SetPlaceEtDomaineDansPosition(APlace, ADomaine, APosition);
    APosition.Tranches = tranches;
    return r;
}

void TInfoGrilleVueOngletsCours::PositionEnPlaceEtDomaine(const TypePosition& APosition, uint32_t& APlace,
                                                          TypeDomaine& ADomaine) const
{
    // Set beforehand so that both outputs are defined even without a course context.
    APlace = 0;
    ADomaine = DomaineVide;
    if (Cours())
        Cours()->PositionEnPlaceEtDomaine(PositionOrg(APosition), APlace, ADomaine);
}

bool TInfoGrilleVueOngletsCours::EstMonoSemaine(const TypePosition& APosition) const
{
    return Cours() && Cours()->EstMonoSemaine(PositionOrg(APosition));
}

TypeJourOV TInfoGrilleVueOngletsCours::GetJourOV(TypePlage APlage, int32_t) const
{
    // The requested slice is ignored, since the source grid knows only its own; 0 lies outside the
    // days 1 to 7 and so means no day.
    return Cours() ? Cours()->GetJourOV(APlage, TrancheOrg()) : TypeJourOV(0);
}

bool TInfoGrilleVueOngletsCours::EstAffichageAbsences() const
{
    return Cours() && Cours()->EstAffichageAbsences();
}

bool TInfoGrilleVueOngletsCours::EstAffichageAppels() const
{
    return Cours() && Cours()->EstAffichageAppels();
}

std::vector<TypeRessourceEx> TInfoGrilleVueOngletsCours::GetRessourcesConcernees() const
{
    return Cours() ? Cours()->GetRessourcesConcernees() : std::vector<TypeRessourceEx>{};
}

} // namespace orv
