/*
 * Answers, for one resource, which weeks it is present, which weeks it is wholly unavailable and
 * what hint a given week shows. The two domains come from the base's query objects, and a base
 * without the query object gives an empty domain. The hint takes the unavailable weeks from its
 * caller and does not query them again.
 */
#include "app/mondes/colonnes/PresenceRessourcesProgramme.h"

#include "presentation/presence/DomaineDePresence.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDisponibilite.h"
#include "timetable/requetes/RequetesRessourcesCours.h"

namespace orv {

TypeDomaine SemainesDePresenceRessource(const TBaseXiOV& ABase, uint32_t ARessource)
{
    const TRequetesRessourcesCours* requetes = ABase.RequetesRessourcesCours();
    if (!requetes)
        return TypeDomaine();
    return requetes->SemainesDePresenceRessourceDansDomaine(ARessource, DomainePlein);
}

TypeDomaine SemainesIndisponiblesRessource(const TBaseXiOV& ABase, uint32_t ARessource)
{
    const TRequetesDisponibilite* requetes = ABase.RequetesDisponibilite();
    return requetes ? requetes->DomaineRessourceTotalementIndisponible(ARessource) : TypeDomaine();
}

QString TexteSemainePresenceRessource(TBaseXiOV& ABase, uint32_t ARessource, uint32_t ASemaine,
                                      const TypeDomaine& AIndisponibles)
{
    QString texte;
    TexteSemaineDomaineDePresence(ABase, ASemaine, ARessource, AIndisponibles, texte);
    return texte;
}

} // namespace orv
