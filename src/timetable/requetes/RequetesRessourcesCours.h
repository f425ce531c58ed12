#pragma once
// TRequetesRessourcesCours: figures on the placed courses of resources: the days on which a
// resource has a placed course within weeks, and the places its placed courses occupy between
// two places of the day. A course counts when it exists, is no parent course and is placed
// (Impose or Pose).
// Reads the base's tables and never changes them; holds references it does not own.

#include "data/basexi/BaseXi.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/temps/Domaine.h"

#include <array>
#include <cstdint>

namespace orv {

class TParametresTemps;
class TRequetesClasses;
class TRequetesCours;
class TRequetesRessources;
class TXiCours;
class TXiRelationCours;
class TXiRessource;

class TRequetesRessourcesCours : public TRequetesXi
{
public:
    TRequetesRessourcesCours(TXiRessource* AXiRessource, TXiCours* AXiCours, TXiRelationCours* AXiRelationCours,
                             TRequetesCours* ARequetesCours, TRequetesRessources* ARequetesRessources,
                             TRequetesClasses* ARequetesClasses, TParametresTemps* AParametresTemps);

    // The (week, week-day) pairs on which the resource, or the class of a part, has at least one
    // placed course within the weeks.
    uint32_t NombreJoursDePresenceRessourceDansDomaine(uint32_t ANumero, TypeDomaine ADomaine) const;
    // For each week-day (Monday first), the weeks within ADomaine in which the resource, or the
    // class of a part, has a placed course that day.
    std::array<TypeDomaine, 7> JoursDePresenceRessourceParJour(uint32_t ANumero, TypeDomaine ADomaine) const;
    // The weeks within ADomaine in which the resource, or the class of a part, has at least one
    // day of presence: the week of each such day, read in one pass over the resource's courses.
    TypeDomaine SemainesDePresenceRessourceDansDomaine(uint32_t ANumero, TypeDomaine ADomaine) const;
    // For one week: the places of the day from AHDebut to AHFin (places in the day, both
    // included) occupied by the placed courses of the resources that meet the weeks; a room
    // counts once for each time it is among the course's rooms.
    uint32_t DureeCoursPlacesDeRessourceDansDomaineEtHoraires(const EnsembleCardinal& ANumeros, TypeDomaine ADomaine,
                                                              uint32_t AHDebut, uint32_t AHFin) const;

protected:
    TXiRessource* FXiRessource;
    TXiRelationCours* FXiRelationCours;
    TXiCours* FXiCours;
    TRequetesCours* FRequetesCours;
    TRequetesRessources* FRequetesRessources;
    TRequetesClasses* FRequetesClasses;
    TParametresTemps* FParametresTemps;
};

} // namespace orv
