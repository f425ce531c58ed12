#pragma once
// The test base of the programme screens: the open base of TBaseEssaiRelations with the real
// programme and content services in its service list (the screens' wrappers reach them there),
// and helpers that make programmes, contents, associations and courses of a subject.
//
//   test::TBaseProgrammesEssai f;
//   const uint32_t p = f.Programme(f.Durand, "Algèbre");
//   f.Contenu(p, "Équations", 3);
//
// Threads: one thread, the test's.

#include "business/programmes/ServicesProgrammes.h"
#include "business/testing/BaseEssaiRelations.h"
#include "data/basexi/BaseXi.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/cours/Cours.h"
#include "domain/cursus/Programme.h"
#include "services/base/ServiceOV.h"
#include "services/programmes/CreationServicesProgrammes.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>

#include <vector>

namespace orv::test {

class TBaseProgrammesEssai : public TBaseEssaiRelations
{
public:
    TBaseProgrammesEssai()
    {
        Transactions = CreerPartage<TBaseTransEssai>(Base);
        TSetupBaseXi::SetBaseTrans(Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesProgrammes(&Liste, nullptr, Base);
        TSetupBaseXi::SetListeProxies(Base, &Liste);
        Programmes = DonnerServiceProgramme(&Liste);
        Contenus = DonnerServiceProgrammeContenu(&Liste);
    }
    ~TBaseProgrammesEssai()
    {
        Programmes = {};
        Contenus = {};
        TSetupBaseXi::SetListeProxies(Base, nullptr);
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(Base, nullptr);
    }

    uint32_t Programme(uint32_t ARessource, const QString& ANom, bool ADeploye = true)
    {
        uint32_t n = 0;
        Programmes->Creer(ARessource, ANom, n);
        Programmes->ModifierDeploiement(n, ADeploye);
        return n;
    }
    uint32_t Contenu(uint32_t AProgramme, const QString& ANom, int32_t ANbSeance = 1, const QString& ADescription = {})
    {
        uint32_t n = 0;
        Contenus->Creer(AProgramme, ANom, n);
        Contenus->ModifierNbSeance(n, ANbSeance);
        if (!ADescription.isEmpty())
            Contenus->ModifierDescription(n, ADescription);
        return n;
    }
    void Associer(uint32_t AProgramme, const std::vector<uint32_t>& APublic, const std::vector<uint32_t>& AProfesseurs,
                  uint32_t AMatiere)
    {
        Programmes->AssocierUnService(AProgramme, APublic, AProfesseurs, AMatiere);
    }
    // Gives the course its subject.
    void DonnerMatiere(uint32_t ACours, uint32_t AMatiere)
    {
        TypeCours c = Base->XiCours()->Get(ACours);
        c.NumeroMatiere = AMatiere;
        Base->XiCours()->ModifierArticle(ACours, c);
    }

    IPtr<TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
    IPtr<IServiceProgramme> Programmes;
    IPtr<IServiceProgrammeContenu> Contenus;
};

} // namespace orv::test
