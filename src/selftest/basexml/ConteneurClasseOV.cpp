/*
 * Copies a class between its row in the base and the container's fields; writing creates the class
 * with one service and passes the number obtained to a second service for the maxima.
 */
#include "selftest/basexml/ConteneurClasseOV.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TConteneurClasseOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    orv::TypeRessource r;
    if (!BaseOVDeRang(AIBase).XiRessource()->TryGet(ANumero, r))
        return;
    FNom = r.Nom;
    FEffectif = r.EffectifSaisi;
    FCode = r.Code;
    FMaxHeuresJour = r.MaxHeuresJour;
    FMaxHeuresHebdo = r.MaxHeuresHebdo;
}

uint32_t TConteneurClasseOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    const TListeProxiesServicesInvocables* services = BaseOVDeRang(AIBase).ListeProxies();
    uint32_t n = 0;
    DonnerServiceClasse(services)->Creer(FCode, FNom, FEffectif, n);
    IPtr<IServiceRessource> ressources = DonnerServiceRessource(services);
    // A maximum of 0 counts as not given, so the class keeps what its creation set.
    if (FMaxHeuresJour != 0)
        ressources->ModifierMaxHeuresJour(n, FMaxHeuresJour);
    if (FMaxHeuresHebdo != 0)
        ressources->ModifierMaxHeuresHebdo(n, FMaxHeuresHebdo);
    return n;
}

} // namespace orv
