// The timetable's field types an export and an import run for every course: the promotion
// notation written for the course's audiences and read back, and the course-resources field
// filled with the teachers, the audiences and the rooms of the course over its weeks and written
// in one cell. A base of 10,000 courses over 35 weeks, each holding 2 or 20 resources (teachers,
// TDs of promotions with their partitions, rooms, in turn), made once per size; one iteration
// runs over every course.
//
// What to read: the time per course ("par_cours") at 2 and at 20 resources. The notation reads a
// resource, its promotion and its partition for each TD; the field asks the course's relations
// of each category and names each resource: both linear in the resources, so x10 resources may
// cost x10 at most, and less where the per-course work (the relations' search) weighs.
//
// Reported: courses per second ("items_per_second").

#include "business/testing/BaseEssaiRelations.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"
#include "exchange/ov/champs/Module.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;
using G = TypeGenreRessource;

constexpr int32_t KCours = 10000;

struct TBaseBanc
{
    test::TBaseEssaiVide Vide;
    std::vector<uint32_t> Cours;
};

// 40 teachers, 20 promotions of 4 TDs in a partition "Groupes", 40 rooms; each course takes
// ARessources of them in turn over weeks 1 to 35.
std::unique_ptr<TBaseBanc> Construire(int32_t ARessources)
{
    auto b = std::make_unique<TBaseBanc>();
    test::TRemplissageBaseEssai& r = b->Vide;
    std::vector<uint32_t> pool;
    for (int32_t i = 0; i < 40; ++i) {
        pool.push_back(r.Ressource(G::Professeur, QStringLiteral("Enseignant %1").arg(i)));
        pool.push_back(r.Salle(QStringLiteral("Salle %1").arg(i)));
    }
    for (int32_t i = 0; i < 20; ++i) {
        const uint32_t classe = r.Ressource(G::Classe, QStringLiteral("Promotion %1").arg(i));
        std::vector<uint32_t> tds;
        for (int32_t t = 0; t < 4; ++t) {
            tds.push_back(r.Ressource(G::TD, QStringLiteral("TD %1").arg(t)));
            r.Relier(classe, tds.back());
            pool.push_back(tds.back());
        }
        r.Partition(classe, QStringLiteral("Groupes"), {tds[0], tds[1], tds[2], tds[3]});
    }
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 35);
    size_t suivant = 0;
    for (int32_t c = 0; c < KCours; ++c) {
        const uint32_t cours = r.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, 2, semaines);
        for (int32_t k = 0; k < ARessources; ++k)
            r.RelationCours(cours, pool[suivant++ % pool.size()], semaines);
        b->Cours.push_back(cours);
    }
    return b;
}

// One base at a time (the test base is the process's open base): made again when the size changes.
TBaseBanc& Base(int32_t ARessources)
{
    static std::unique_ptr<TBaseBanc> base;
    static int32_t taille = -1;
    if (!base || taille != ARessources) {
        base.reset();
        base = Construire(ARessources);
        taille = ARessources;
    }
    return *base;
}

void Compter(benchmark::State& AEtat)
{
    AEtat.counters["par_cours"] = benchmark::Counter(double(KCours) * double(AEtat.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    AEtat.SetItemsProcessed(int64_t(KCours) * int64_t(AEtat.iterations()));
}

void BM_NotationPromotion(benchmark::State& AEtat)
{
    TBaseBanc& b = Base(int32_t(AEtat.range(0)));
    const TBaseXiOV& base = *b.Vide.Base;
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 35);
    int64_t lus = 0;
    for (auto _ : AEtat) {
        for (const uint32_t cours : b.Cours) {
            for (const uint32_t r : base.RequetesCours()->ListeRessourcesDeCoursNumero(
                     cours, semaines, TypeListeGenreRessource{G::Classe, G::TD, G::Option})) {
                const TypeNomDiplome n = DecomposerNomDiplome(NomRessourceAvecDiplome(base, r, false, true));
                lus += n.Genre == G::TD ? 1 : 0;
            }
        }
    }
    if (lus == 0)
        AEtat.SkipWithError("aucun TD lu");
    Compter(AEtat);
}
BENCHMARK(BM_NotationPromotion)->Arg(2)->Arg(20)->Repetitions(3)->Unit(benchmark::kMillisecond);

void BM_RessourcesCours(benchmark::State& AEtat)
{
    using P = TypeParametreAffichage;
    TBaseBanc& b = Base(int32_t(AEtat.range(0)));
    const TBaseXiOV& base = *b.Vide.Base;
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 35);
    TChampExportRessourcesCoursOV champ(QStringLiteral("RES"), QStringLiteral("RES"), false);
    TOptionsFormatExportOV options;
    QVariant texte;
    int64_t caracteres = 0;
    for (auto _ : AEtat) {
        for (const uint32_t cours : b.Cours) {
            for (const auto categorie : {TypeCategorieRessource::CR_Enseignants, TypeCategorieRessource::CR_Diplomes,
                                         TypeCategorieRessource::CR_Salles}) {
                champ.SetValeurs(base, cours, semaines, categorie, {P::PAI_Nom, P::PAI_Partition});
                champ.GetAs(options, texte);
                caracteres += texte.toString().size();
            }
        }
    }
    if (caracteres == 0)
        AEtat.SkipWithError("aucune ressource écrite");
    Compter(AEtat);
}
BENCHMARK(BM_RessourcesCours)->Arg(2)->Arg(20)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_ov_champs();
    // Linear in the resources of a course: x10 at most for x10 resources.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_NotationPromotion", 10, 10}, {"BM_RessourcesCours", 10, 10}});
}
