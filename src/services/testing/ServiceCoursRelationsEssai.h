#pragma once
// A stand-in of the course service that writes the course relations it is asked for (create,
// change the weeks, delete, give a course a room group) and makes a parent's relations follow
// its children's, so that a generation's later steps see what its earlier ones did. The other
// operations are those of TServiceCoursEssai (recorded, answered as told); the journal also
// records the relation creations, deletions, group additions and parent updates.
//
//   auto* cours = test::EnregistrerService<IServiceCours>(liste, CreerPartage<test::TServiceCoursRelationsEssai>(base));

#include "business/testing/ServicesEssai.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "values/temps/Domaine.h"

namespace orv::test {

// Writes the relations it is asked for; a parent's relations follow its children's.
class TServiceCoursRelationsEssai : public TServiceCoursEssai
{
public:
    explicit TServiceCoursRelationsEssai(TBaseXiOV* ABase) : FBase(ABase) {}

    void CreerRelationCours(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ADomaine, bool,
                            uint32_t& ANumeroCree) override
    {
        Journal << QStringLiteral("CreerRelationCours(%1,%2)").arg(ACours).arg(ARessource);
        TypeRelationCours r;
        FBase->XiRelationCours()->InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.Genre = FBase->XiRessource()->GenreRessourceNumero(ARessource);
        r.DomaineRelation = ADomaine;
        ANumeroCree = FBase->XiRelationCours()->CreerCS(r);
    }
    void ModifierRelationCours(uint32_t ARelation, const TypeDomaine& ADomaine) override
    {
        TypeRelationCours r = FBase->XiRelationCours()->Get(ARelation);
        r.DomaineRelation = ADomaine;
        FBase->XiRelationCours()->ModifierCS(ARelation, r);
    }
    void SupprimerRelationCours(uint32_t ARelation, bool) override
    {
        Journal << QStringLiteral("SupprimerRelationCours(%1)").arg(ARelation);
        FBase->XiRelationCours()->DetruireCS(ARelation);
    }
    void AjouterGroupeDeSalles(uint32_t ACours, uint32_t AGroupe, const TypeDomaine& ADomaine) override
    {
        Journal << QStringLiteral("AjouterGroupeDeSalles(%1,%2)").arg(ACours).arg(AGroupe);
        const std::vector<uint32_t> r = FBase->XiRelationCours()->NumerosArticlesDeCoursEtRessource(ACours, AGroupe);
        if (r.empty()) {
            uint32_t n = 0;
            CreerRelationCours(ACours, AGroupe, ADomaine, false, n);
        } else {
            ModifierRelationCours(r.front(), TypeDomaine(FBase->XiRelationCours()->Get(r.front()).DomaineRelation.Masquee() |
                                                         ADomaine.Masquee()));
        }
    }
    void MAJRelationsCoursPourPere(uint32_t APere) override
    {
        Journal << QStringLiteral("MAJRelationsCoursPourPere(%1)").arg(APere);
        TXiRelationCours* relations = FBase->XiRelationCours();
        for (uint32_t r : relations->NumerosArticlesDeCoursNumero(APere)) {
            TypeRelationCours x = relations->Get(r);
            uint64_t semaines = 0;
            for (uint32_t f : FBase->RequetesCours()->ListeFils(APere))
                semaines |= relations->GetDomaineDeCoursEtRessource(f, x.NumeroRessource).Masquee();
            x.DomaineRelation = TypeDomaine(semaines);
            relations->ModifierCS(r, x);
        }
    }
    IPtr<IResultat> CompacterTableau(const TTableauNumeros& ACours, TTableauNumeros&, TypeOptionOperationTableau) override
    {
        for (uint32_t c : ACours)
            Journal << QStringLiteral("CompacterTableau(%1)").arg(c);
        return {};
    }

private:
    TBaseXiOV* FBase;
};

} // namespace orv::test
