// Occupation of a room group and the update of the computed head-counts.
//   GrilleGroupe:      RemplirGrilleAnnuelleRessourceCourante of a room group of 10 rooms whose
//                      rooms take part in N course relations (10^3, 10^4), each on 2 places and
//                      a run of weeks, with a few unavailabilities;
//   RubriqueGroupe:    CalculerRubriqueSurDomaine of the same group over the whole year.
//   The work is linear in the relations: from 10^3 to 10^4 the time should grow by about x10
//   (x12 at most).
//   MajEffectif:       one student relation changes (its exit date) and its notification
//                      recomputes its class, with 10^3 and 10^5 students in classes of 25: the
//                      time should not depend on the number of students.
//
// Run: build with -DORV_BENCH=ON (Release), then build/bench/orv_bench_occupation.
//
// Measured (Release, 8 shared cores under load, CPU time): GrilleGroupe 0.13 ms / 0.94 ms
// (x7), RubriqueGroupe 0.085 ms / 0.90 ms (x10.5), MajEffectif 4.2 us / 5.8 us for 10^3 / 10^5
// students (the lookup of the class and the relation index: no growth with the students).
// With the intervals in an in-memory table ordered by resource, MajEffectif stays flat: 184 us /
// 173 us for 10^3 / 10^5 students in the Check build (sanitizers on, so slower in absolute).

#include "business/effectifs/EffectifCalcule.h"
#include "business/effectifs/Module.h"
#include "business/occupation/Occupation.h"
#include "business/occupation/OccupationRessource.h"
#include "business/testing/BaseEssaiRelations.h"
#include "core/trace/PublisherStd.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/eleves/Eleve.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <memory>
#include <random>

namespace {

using namespace orv;

struct TBaseGroupe
{
    test::TBaseEssaiVide F;
    uint32_t Groupe = 0;

    explicit TBaseGroupe(uint32_t ARelations)
    {
        std::mt19937 alea(1);
        Groupe = F.Salle(QStringLiteral("Labo"), 10);
        std::vector<uint32_t> salles;
        for (int i = 0; i < 10; ++i) {
            salles.push_back(F.Salle(QStringLiteral("Labo %1").arg(i)));
            F.Relier(Groupe, salles.back());
        }
        const uint32_t places = F.Base->ParametresTemps()->PlacesParSemaine();
        for (uint32_t i = 0; i < ARelations; ++i) {
            const uint32_t debut = 1 + alea() % 40;
            const TypeDomaine semaines = test::TBaseEssaiVide::Semaines(debut, debut + alea() % 12);
            const uint32_t cours = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, alea() % (places - 2), 2,
                                           semaines);
            F.RelationCours(cours, salles[i % salles.size()], semaines);
        }
        for (uint32_t i = 0; i < 20; ++i) {
            TypeDisponibiliteRessource d;
            F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
            d.NumeroRessource = Groupe;
            d.Genre = TypeGenreDisponibilite::GRDisponibilite;
            d.PlaceDebut = alea() % places;
            d.PlaceFin = d.PlaceDebut;
            d.DomaineDisponibilite = test::TBaseEssaiVide::Semaines(1, 52);
            F.Base->XiDisponibiliteRessource()->CreerCS(d);
        }
    }
};

Possede<TBaseGroupe>& BaseGroupe(uint32_t ARelations)
{
    static Possede<TBaseGroupe> base;
    static uint32_t taille = 0;
    if (!base || taille != ARelations) {
        base.reset();
        base = FairePossede<TBaseGroupe>(ARelations);
        taille = ARelations;
    }
    return base;
}

void BM_GrilleGroupe(benchmark::State& state)
{
    TBaseGroupe& b = *BaseGroupe(uint32_t(state.range(0)));
    b.F.Base->XiRessource()->_Courant()->Acceder(b.Groupe);
    for (auto _ : state)
        RemplirGrilleAnnuelleRessourceCourante(*b.F.Base, true, DomainePlein);
    state.counters["relations"] = double(state.range(0));
}

void BM_RubriqueGroupe(benchmark::State& state)
{
    TBaseGroupe& b = *BaseGroupe(uint32_t(state.range(0)));
    b.F.Base->XiRessource()->_Courant()->Acceder(b.Groupe);
    TypePtrTableauParPlace tableau = AllouerTableauParPlace(*b.F.Base);
    for (auto _ : state)
        CalculerRubriqueSurDomaine(*b.F.Base, DomainePlein, *tableau, false);
    state.counters["relations"] = double(state.range(0));
}

struct TBaseEleves
{
    test::TBaseEssaiVide F;
    std::vector<uint32_t> Relations;

    explicit TBaseEleves(uint32_t AEleves)
    {
        TBaseXiOV& b = *F.Base;
        uint32_t classe = 0;
        for (uint32_t i = 0; i < AEleves; ++i) {
            if (i % 25 == 0)
                classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("C%1").arg(i / 25));
            TypeEleve e;
            b.XiEleve()->InitialiserArticle(e);
            e.Nom = QStringLiteral("E%1").arg(i);
            TypeRelationRessourceEleve r;
            b.XiRelationRessourceEleve()->InitialiserArticle(r);
            r.NumeroRessource = classe;
            r.NumeroEleve = b.XiEleve()->CreerCS(e);
            Relations.push_back(b.XiRelationRessourceEleve()->CreerCS(r));
        }
        // The base's table, made, subscribed and computed before the measure.
        TCacheEffectifCalcule::Table(b);
    }
};

void BM_MajEffectif(benchmark::State& state)
{
    TBaseEleves b(uint32_t(state.range(0)));
    TBaseXiOV& base = *b.F.Base;
    TXiRelationRessourceEleve* relations = base.XiRelationRessourceEleve();
    const uint32_t n = b.Relations[b.Relations.size() / 2];
    double sortie = base.ParametresTemps()->PremiereDate().Valeur() + 10;
    for (auto _ : state) {
        TypeRelationRessourceEleve r = relations->Get(n);
        r.DateSortie = (sortie += 1);
        base.Publisher()->NotifierXiCS(relations, TypeOperation::cNotifAvantModification, n, nullptr);
        relations->ModifierArticle(n, r);
        base.Publisher()->NotifierXiCS(relations, TypeOperation::cNotifApresModification, n, nullptr);
    }
    state.counters["eleves"] = double(state.range(0));
}

BENCHMARK(BM_GrilleGroupe)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RubriqueGroupe)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MajEffectif)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    orv::InitialiserModule_business_effectifs();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_GrilleGroupe", 12, 10},
                                                  {"BM_RubriqueGroupe", 12, 10},
                                                  {"BM_MajEffectif", 1.5, 100}});
}
