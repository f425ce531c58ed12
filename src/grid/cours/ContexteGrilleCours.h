#pragma once
// IContexteGrilleCours: what menus, sheets and windows ask a course grid beyond the standard
// contexts: the base and the user's preferences, the weeks a selection may take, the conversion
// of a position into a place of the week and weeks, the day of a slice, whether absences and
// calls are shown, and the resources whose courses it shows.

#include "grid/cours/PreferencesGrilleCours.h"

#include "controls/grillemodele/PositionGrille.h"
#include "core/objet/Interface.h"
#include "domain/temps/JourOV.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

struct IContexteGrilleCours : virtual IInterface
{
    ORV_INTERFACE("{E61B4A07-2D93-4C58-A1F6-93C0B5E7D24A}")
    virtual TypePreferencesGrilleCours ParametresUtilisateur() const = 0;
    virtual TBaseXiOV* XiB() const = 0;
    virtual TypeDomaine GetDomaineSelection() const = 0;
    virtual bool SetPlaceEtDomaineDansPosition(uint32_t APlace, const TypeDomaine& ADomaine, TypePosition& APosition) const = 0;
    virtual void PositionEnPlaceEtDomaine(const TypePosition& APosition, uint32_t& APlace, TypeDomaine& ADomaine) const = 0;
    virtual bool EstMonoSemaine(const TypePosition& APosition) const = 0;
    virtual TypeJourOV GetJourOV(TypePlage APlage, int32_t ATranche) const = 0;
    virtual bool EstAffichageAbsences() const = 0;
    // Whether the blocks show the calls made (a tick, a hint, no lock or protection mark): the
    // call sheet's one-day grid does; every other course grid does not.
    virtual bool EstAffichageAppels() const { return false; }
    virtual std::vector<TypeRessourceEx> GetRessourcesConcernees() const = 0;
};

} // namespace orv
