/*
 * Reads a partition from the base and writes it back, translating its class number in each
 * direction. Writing either finds the class's unnamed partition or creates a named one.
 */
#include "selftest/basexml/ConteneurPartitionOV.h"

#include "domain/ressources/Partition.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "services/ressources/ServicesPartitions.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TConteneurPartitionOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TypePartition p;
    // An unknown number leaves the fields at their earlier values.
    if (!BaseOVDeRang(AIBase).XiPartition()->TryGet(ANumero, p))
        return;
    FNom = p.Nom;
    FNumeroClasse = NumeroEquivalentBase(GenresBaseXML::Classe(), p.NumeroClasse, FNum);
}

uint32_t TConteneurPartitionOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    const uint32_t classe = NumeroEcritDansBase(GenresBaseXML::Classe(), FNumeroClasse, FNum);
    // The unnamed partition is looked up under its class instead of being created; when the class
    // has no base number, the result is 0.
    if (FNom.isEmpty())
        return classe != 0 ? base.XiPartition()->NumeroArticleDeClasseEtNom(classe, QString()) : 0;
    uint32_t n = 0;
    DonnerServicePartition(base.ListeProxies())->Creer(FNom, classe, n);
    return n;
}

bool TConteneurPartitionOV::EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t)
{
    return BaseOVDeRang(AIBase).XiPartition()->Existe(ANumero);
}

} // namespace orv
