/*
 * Creates options and tutorial groups in the base, each through its own service, after exchanging
 * the partition's abstract number for its base number. The rest of the reading and writing is
 * inherited.
 */
#include "selftest/basexml/ConteneurOptionOV.h"

#include "business/services/ServicesRessources.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t TConteneurOptionOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    const uint32_t partition = NumeroEcritDansBase(GenresBaseXML::Partition(), FPartition, FNum);
    uint32_t n = 0;
    DonnerServiceOption(BaseOVDeRang(AIBase).ListeProxies())->Creer(FCode, FNom, partition, FEffectif, n);
    // The inherited EcritureRelationsBase works on this number and does nothing while it is 0.
    FRes = n;
    return n;
}

QString TConteneurOptionOV::NomNoeudXML()
{
    return GenresBaseXML::Option();
}

uint32_t TConteneurTDOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    const uint32_t partition = NumeroEcritDansBase(GenresBaseXML::Partition(), FPartition, FNum);
    uint32_t n = 0;
    DonnerServiceTD(BaseOVDeRang(AIBase).ListeProxies())->Creer(FCode, FNom, partition, false, FEffectif, n);
    // Kept, as for an option, so that the maxima and links can be set on this tutorial group
    // later.
    FRes = n;
    return n;
}

QString TConteneurTDOV::NomNoeudXML()
{
    return GenresBaseXML::TD();
}

} // namespace orv
