#include "selftest/basexml/ConteneurMatiereOV.h"

#include "domain/matieres/Matiere.h"
#include "selftest/basexml/BaseOVDeRang.h"
#include "selftest/basexml/GenresConteneurs.h"
#include "services/referentiel/InterfacesReferentiel.h"
#include "storage/cursus/ServiceMatiere.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationMatieres.h"

#include <algorithm>

namespace orv {

void TConteneurMatiereOV::LectureBase(uint32_t AIBase, uint32_t ANumero)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TypeMatiere m;
    if (!base.XiMatiere()->TryGet(ANumero, m))
        return;
    FNom = m.CodeMatiere;
    FLibelle = m.Libelle;
    FMaxHeures = m.MaxHeuresHebdo;
    FMaxHeuresJour = m.MaxHeuresJour;
    FCouleurMatiere = int32_t(m.CouleurMatiere);
    for (uint32_t n : base.XiRelationMatieres()->NumerosMatiere2sDeMatiere1Numero(ANumero))
        if (const uint32_t incompatible = NumeroEquivalentBase(GenresBaseXML::Matiere(), n, FNum))
            FMatiereIncomp.Ajouter(incompatible);
}

uint32_t TConteneurMatiereOV::EcritureBase(uint32_t AIBase, uint32_t, const QString&)
{
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    IPtr<IServiceMatiere> matieres = DonnerServiceOV<IServiceMatiere>(base.ListeProxies());
    // The subject table holds one subject per label and code: a subject the base already has
    // (the blank subject every base holds, among others) is taken as it is, as weightings and
    // course types are; creating it again would be refused and end the whole writing.
    uint32_t n = base.XiMatiere()->NumeroArticleDeLibelleEtCodeMatiere(FLibelle, FNom);
    if (n == 0)
        n = matieres->Creer(FLibelle, FNom);
    // Only what differs is changed: the blank subject refuses any change.
    TypeMatiere m;
    if (base.XiMatiere()->TryGet(n, m)) {
        if (m.MaxHeuresJour != FMaxHeuresJour)
            matieres->ModifierMaxHeuresJour(n, FMaxHeuresJour);
        if (m.MaxHeuresHebdo != FMaxHeures)
            matieres->ModifierMaxHeuresHebdo(n, FMaxHeures);
    }
    FRes = n;
    return n;
}

void TConteneurMatiereOV::EcritureRelationsBase(uint32_t AIBase, const QString& APrefix)
{
    TConteneurMatiere::EcritureRelationsBase(AIBase, APrefix);
    if (FRes == 0)
        return;
    TBaseXiOV& base = BaseOVDeRang(AIBase);
    TXiRelationMatieres* relations = base.XiRelationMatieres();
    IPtr<IServiceIncompatibiliteMatieres> incompatibilites =
        DonnerServiceOV<IServiceIncompatibiliteMatieres>(base.ListeProxies());
    std::vector<uint32_t> existantes = relations->NumerosMatiere2sDeMatiere1Numero(FRes);
    if (!FMatiereIncomp.Contient(FNum)) {
        if (const uint32_t soi = relations->NumeroArticleDeMatiere1EtMatiere2(FRes, FRes)) {
            incompatibilites->Supprimer(soi);
            existantes.erase(std::remove(existantes.begin(), existantes.end(), FRes), existantes.end());
        }
    }
    for (uint32_t m : FMatiereIncomp) {
        const uint32_t autre = NumeroEcritDansBase(GenresBaseXML::Matiere(), m, FNum);
        if (autre == 0 || std::find(existantes.begin(), existantes.end(), autre) != existantes.end())
            continue;
        uint32_t cree = 0;
        incompatibilites->Creer(FRes, autre, cree);
        existantes.push_back(autre);
    }
}

} // namespace orv
