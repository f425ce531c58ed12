// The reference-data services on empty test bases filled for the purpose:
//   AffecterSousFamilles:  AffecterSousFamillesElements gives 1,000 or 10,000 students three
//                          sub-families of a students' family (green) and leaves the two they
//                          already have as they are (grey); each iteration removes and makes the
//                          three again. The work per student is constant: from 1,000 to 10,000
//                          students the time should grow linearly (x10, at most about x11);
//                          each assignment is kept in the relation table's ordered indexes,
//                          O(log n) a row, so the bound is x12 for x10 (5,000 then 50,000
//                          assignments). In instructions (callgrind) 19.9 M then 215 M
//                          (x10.8); the CPU time of a loaded machine grew x11.4 in one run.
//   IndicatifSMS:          ModifierIndicatifSMSDefaut switches the default prefix between "33"
//                          and "44" over 5,000 students, 500 teachers and 5,000 parents (1/1),
//                          against a tenth of them (1/10); every person has the old prefix, so
//                          each switch rewrites everyone (the persons' services are stand-ins
//                          that write the tables directly). The ratio of the two should be
//                          about 10.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_servicesreferentiel.

#include "business/services/ServicesRessources.h"
#include "business/testing/BaseEssaiRelations.h"
#include "business/testing/ServicesEssai.h"
#include "data/acces/ServicesPersonnes.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/testing/BaseXiEssai.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/ressources/Ressource.h"
#include "services/referentiel/InterfacesParametres.h"
#include "services/referentiel/Module.h"
#include "services/referentiel/ServicesReferentielOV.h"
#include "services/testing/ServicesVoisinsEssai.h"
#include "storage/referentiel/ServicesReferentiel.h"
#include "timetable/base/BaseXiOV.h"
#include "services/base/ServiceOV.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/Responsable.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>

namespace {

using namespace orv;

// The base, its transactions and its services, for one run.
struct TBanc
{
    TBanc()
    {
        Transactions = CreerPartage<test::TBaseTransEssai>(F.Base);
        TSetupBaseXi::SetBaseTrans(F.Base, IPtr<IBaseTrans>(Transactions.get()));
        CreerServicesReferentiel(&Liste, nullptr, F.Base);
    }
    ~TBanc()
    {
        Liste.Vider();
        TSetupBaseXi::SetBaseTrans(F.Base, nullptr);
    }
    test::TBaseEssaiVide F;
    IPtr<test::TBaseTransEssai> Transactions;
    TListeProxiesServicesInvocables Liste;
};

void BM_AffecterSousFamilles(benchmark::State& state)
{
    TBanc banc;
    TBaseXiOV& base = *banc.F.Base;
    IPtr<IServiceFamille> familles = DonnerServiceFamille(&banc.Liste);
    uint32_t famille = 0;
    familles->Creer(TypeGenresFamilles{TypeGenreFamilles::GF_Eleves}, QStringLiteral("Niveaux"), famille);
    std::vector<uint32_t> sousFamilles(5);
    for (size_t i = 0; i < sousFamilles.size(); ++i)
        DonnerServiceSousFamille(&banc.Liste)->Creer(QStringLiteral("SF%1").arg(i), famille, sousFamilles[i]);
    const std::vector<uint32_t> vertes(sousFamilles.begin(), sousFamilles.begin() + 3);
    const std::vector<uint32_t> grises(sousFamilles.begin() + 3, sousFamilles.end());
    std::vector<uint32_t> eleves;
    for (int64_t i = 0; i < state.range(0); ++i)
        eleves.push_back(banc.F.Eleve(QStringLiteral("E%1").arg(i)));
    familles->AffecterSousFamillesElements(TypeGenreFamilles::GF_Eleves, eleves, grises, {},
                                           TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    for (auto _ : state)
        benchmark::DoNotOptimize(familles->AffecterSousFamillesElements(
            TypeGenreFamilles::GF_Eleves, eleves, vertes, grises, TypeOptionOperationTableau::OOT_ContinuerSiErreur));
    state.counters["eleves"] = double(eleves.size());
    state.counters["affectations"] = double(base.XiRelationFamille()->NombreArticles());
}

// The persons' services as the prefix switch calls them: each writes the new prefix itself.
class TElevesBanc : public test::TServiceElevesRetraitEssai
{
public:
    using test::TServiceElevesRetraitEssai::TServiceElevesRetraitEssai;
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AEleves, const QString& AIndicatif,
                                                              TypeOptionOperationTableau) override
    {
        for (uint32_t n : AEleves) {
            TypeEleve e = Base->XiEleve()->Get(n);
            e.Telephone.Portable.Indicatif = AIndicatif;
            Base->XiEleve()->ModifierCS(n, e);
        }
        return {};
    }
    TBaseXiOV* Base = nullptr;
};

class TProfesseursBanc : public test::TServiceProfesseurEssai
{
public:
    explicit TProfesseursBanc(TBaseXiOV* ABase) : FBase(ABase) {}
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AProfesseurs, const QString& AIndicatif,
                                                              TypeOptionOperationTableau) override
    {
        for (uint32_t n : AProfesseurs) {
            TypeRessource r = FBase->XiRessource()->Get(n);
            r.Telephone.Portable.Indicatif = AIndicatif;
            FBase->XiRessource()->ModifierCS(n, r);
        }
        return {};
    }

private:
    TBaseXiOV* FBase;
};

class TParentsBanc : public TObjetInterfacable, public virtual IServiceResponsable
{
public:
    explicit TParentsBanc(TBaseXiOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceResponsable)
    void CreerSurModele(TypeResponsable&, uint32_t&) override {}
    void Modifier(uint32_t, TypeResponsable&) override {}
    IPtr<IResultat> ModifierAutorisationSMSTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierAutorisationEmailTableau(const TTableauNumeros&, bool, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> SupprimerTableau(const TTableauNumeros&, TypeOptionOperationTableau) override { return {}; }
    IPtr<IResultat> ModifierTelephonePortableIndicatifTableau(const TTableauNumeros& AParents, const QString& AIndicatif,
                                                              TypeOptionOperationTableau) override
    {
        for (uint32_t n : AParents) {
            TypeResponsable r = FBase->XiResponsable()->Get(n);
            r.TelephonePortable.Indicatif = AIndicatif;
            FBase->XiResponsable()->ModifierCS(n, r);
        }
        return {};
    }

private:
    TBaseXiOV* FBase;
};

void BM_IndicatifSMS(benchmark::State& state)
{
    const int64_t diviseur = state.range(0);
    TBanc banc;
    TBaseXiOV& base = *banc.F.Base;
    test::EnregistrerService<IServiceEleve>(banc.Liste, CreerPartage<TElevesBanc>(&base))->Base = &base;
    test::EnregistrerService<IServiceProfesseur>(banc.Liste, CreerPartage<TProfesseursBanc>(&base));
    test::EnregistrerService<IServiceResponsable>(banc.Liste, CreerPartage<TParentsBanc>(&base));
    const QString ancien = QStringLiteral("33");
    for (int64_t i = 0; i < 5000 / diviseur; ++i) {
        const uint32_t n = banc.F.Eleve(QStringLiteral("E%1").arg(i));
        TypeEleve e = base.XiEleve()->Get(n);
        e.Telephone.Portable.Indicatif = ancien;
        base.XiEleve()->ModifierCS(n, e);
        TypeResponsable p;
        base.XiResponsable()->InitialiserArticle(p);
        p.Nom = QStringLiteral("P%1").arg(i);
        p.TelephonePortable.Indicatif = ancien;
        base.XiResponsable()->CreerCS(p);
    }
    for (int64_t i = 0; i < 500 / diviseur; ++i) {
        const uint32_t n = banc.F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof%1").arg(i));
        TypeRessource r = base.XiRessource()->Get(n);
        r.Telephone.Portable.Indicatif = ancien;
        base.XiRessource()->ModifierCS(n, r);
    }
    IPtr<IServiceParametresConfiguration> configuration = banc.Liste.DonnerInterface<IServiceParametresConfiguration>();
    bool versQuarante = true;
    for (auto _ : state) {
        configuration->ModifierIndicatifSMSDefaut(versQuarante ? QStringLiteral("44") : ancien);
        versQuarante = !versQuarante;
    }
    state.counters["personnes"] = double(base.XiEleve()->NombreArticles() + base.XiResponsable()->NombreArticles() +
                                         500 / diviseur);
}

BENCHMARK(BM_AffecterSousFamilles)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndicatifSMS)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_services_referentiel();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_AffecterSousFamilles", 12, 10}});
}
