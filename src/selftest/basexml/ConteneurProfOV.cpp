/*
 * Copies a teacher between a base and the container's fields: reading fills them from one resource
 * record, and writing creates the teacher first, then sets its maxima under the number the
 * creation gave back.
 */
#include "selftest/basexml/ConteneurProfOV.h"

#include "business/services/ServicesRessources.h"
#include "domain/ressources/Ressource.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TConteneurProfOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    orv::TypeRessource r;
    if (!BaseOVDeRang(AIBase).XiRessource()->TryGet(ANumero, r))
        return;
    FNom = r.Nom;
    FPrenom = r.Prenom;
    FCode = r.Code;
    FMaxHeuresJour = r.MaxHeuresJour;
    FMaxHeuresHebdo = r.MaxHeuresHebdo;
}

uint32_t TConteneurProfOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    const TListeProxiesServicesInvocables* services = BaseOVDeRang(AIBase).ListeProxies();
    uint32_t n = 0;
    DonnerServiceProfesseur(services)->Creer(FCode, FNom, FPrenom, 0, n);
    IPtr<IServiceRessource> ressources = DonnerServiceRessource(services);
    // A maximum of 0, also the field's default, is not sent: the setter is called for a set value
    // only.
    if (FMaxHeuresJour != 0)
        ressources->ModifierMaxHeuresJour(n, FMaxHeuresJour);
    if (FMaxHeuresHebdo != 0)
        ressources->ModifierMaxHeuresHebdo(n, FMaxHeuresHebdo);
    return n;
}

} // namespace orv
