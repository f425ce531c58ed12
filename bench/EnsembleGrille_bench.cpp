// The grid-frame set of a timetable screen on a generated base of 500 to 24,000 courses over four
// teachers (one-hour and two-hour courses, 6 days of 20 places, weeks 1 to 10): building a set
// of four week frames and filling it with the teachers; rebuilding after one course of the first
// teacher was modified (the notification marks only the views the course concerns, which are then
// served); making the grid of a day tab the first time it is shown.
//
// The building and filling grows at most as n log n: x5 at most for x4 courses (n log n is x4.6
// from 6,000 to 24,000), fitted over the four sizes. Each grid is laid out once per filling, by
// the refresh of the set; handing a frame its teacher laid its grid out a first time as well,
// which the refresh then threw away. Measured (Release, GCC 12, 15 shared cores at a load of
// about 20, CPU time): before 2.36 / 8.25 / 15.6 / 84.0 ms at 500 / 3,000 / 6,000 / 24,000
// courses, after 1.26 / 4.12 / 7.67 / 42.4 ms (fitted exponent 0.90). The last step alone is x5.5
// for x4: at 24,000 courses a teacher has about 50 courses in each cell, all colliding, and the
// grid model's greedy cliques (TGrapheComplementaire::ExtraireCliques, a third of the time there)
// cost the blocks of a cell times its tabs.
//
// Counted by callgrind (January 2027, --toggle-collect on the benchmark, one iteration): the 248
// extractions of cliques 8.09 M instructions at 6,000 courses, 84.44 M at 24,000 (x10.4 for x4),
// of 59.8 and 256.6 M for the frames' refresh. Each clique is one pass over the group's nodes
// that are left after its first free one: it places them all, sets the taken ones aside, and
// every pivot reads each node of its neighbour classes, so a group of k blocks whose places hold
// t blocks each (t tabs) costs about k × t; at 24,000 courses a place holds 50 blocks, four times
// as many as at 6,000, in groups four times as large. The passes give, node for node, the cliques
// of the dense graph's search, whose order of the nodes in each pass depends on where the taken
// and the rejected ones stand: a pass that skipped them would give other tabs. A pass that reads
// only what it rejects and takes (the changed places kept apart, the others read as the view's
// order; tried) costs more, 10.2 / 100.5 M: the nodes a pass rejects or finds taken are nearly
// all those left. The fitted growth over the four sizes stays within the bound (x5 for x4).
//
// Counted again (January 2027, --toggle-collect on TRangeurBlocsParCliques::Ranger, one filling
// of the four frames): 10.44 M instructions at 6,000 courses, 92.50 M at 24,000 (x8.9 for x4),
// of which the cliques 6.84 / 80.15 M (x11.7) and the rest 3.60 / 12.35 M (x3.4): the overlaps
// are found by one sweep of each day over its classes sorted by start, the partition and the
// sorts are n log n. The cliques cost, pass by pass, the nodes left in the group, k × t for k
// blocks dealt into t tabs, and here t grows with n (a cell holds about 12 blocks at 6,000
// courses, 50 at 24,000); at a fixed depth of overlaps they are linear. Dealing tabs by a sweep
// over the starts would cost n log n but give other tabs than the ones the grid shows (four
// courses each overlapping the next: three tabs here, two by start), so the pictures would
// change. Time (taskset -c 0,1, Release): 1.31 / 4.15 / 8.01 / 47.3 ms at 500 / 3,000 / 6,000 /
// 24,000 courses, fitted exponent 0.91; the bound, x5 for x4 fitted over the four sizes, held in
// five runs of scripts/bancs-croissance out of five.
//
// The extraction counted again after it reads bit sets of the live and the rejected places, and
// each class's live members only (January 2027, --toggle-collect on TRangeurBlocsParCliques::Ranger,
// one filling, the same tabs node for node): Ranger 10.44 / 92.50 M instructions at 6,000 / 24,000
// courses before, 8.82 / 56.90 M after (x6.45 for x4), of which the cliques 6.84 / 80.15 M before,
// 5.23 / 44.58 M after (x8.5): a pass still writes the candidates its first pivot keeps, so the
// cliques still cost a cell's blocks times its tabs, at about half the instructions. Time
// (taskset -c 0,1, medians of 5, load about 14): 1.28 / 4.26 / 8.08 / 50.6 ms before, 1.29 / 4.10
// / 7.88 / 43.1 ms after, fitted exponent 0.94 before and 0.90 after.
//
// The second family (BM_QuatreFramesProfondeurFixe) grows the base as a user's does, by its
// teachers: 6,000 to 48,000 courses over 4 to 32 teachers of 1,500 courses each (the depth of the
// first family at 6,000: about 12 blocks a cell), the four frames showing four of them, so the
// overlap depth and the courses shown are the same at every size. The building and filling must
// not grow with the base (the teachers' courses are found through their relations, not by reading
// the courses): at most x2 for x8 courses, fitted over the four sizes. Counted by callgrind
// (January 2027, before the extraction above was changed; --toggle-collect on the bench's
// CreerEnsemble and Remplir, an iteration as the difference of a run of 3 and a run of 1): 47.1 /
// 47.5 / 47.4 / 47.5 M instructions at 6,000 / 12,000 / 24,000 / 48,000 courses (x1.01 for x8);
// the first filling after the base is built costs 60 / 69 / 89 / 129 M more, the relation index
// placing the base's relations at its first search, once. The first family at 6,000 gives the
// same 47.2 M, at 24,000 228.1 M (x4.83 for x4): its growth is all in the depth. Time (taskset
// -c 0,1, Release, load about 2): 8.51 / 8.19 / 8.78 / 9.30 ms, fitted exponent 0.05; in the
// quick run at a load of 8, x1.25 for the last step, fitted exponent 0.13.
//
// Measured earlier (Release, 8 cores shared, load average about 13): building and filling the four
// frames 2.5 ms at 500 courses, 17.9 ms at 3,000 (the frames filled one after the other are
// refreshed once, in a group; one refresh per frame took 5.3 and 52 ms); rebuilding after one
// modification (one view of four) 0.42 and 1.84 ms; a day tab's grid 0.10 and 0.37 ms.

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/cadres/FrameGrilleAvecOnglet.h"

#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "data/basexi/PublisherBaseXi.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

using namespace orv;

namespace {

using B = test::TBaseEssaiVide;

constexpr int32_t NbFrames = 4;

class TMondeCadresBench : public IMondeCadresGrille
{
public:
    TJeuxCouleurs JeuCouleurs() override
    {
        TJeuxCouleurs j;
        j.CouleurLight = 0xF8F0E8;
        return j;
    }
};

void Dimensionner(TInfoGrille& AModele, const std::vector<int32_t>& AJours)
{
    (void)AModele.Dimensionner({0}, {0}, AJours, AModele.InfoCommune()->FNbHorairesMaster, 0);
}

class TFrameSemaineBench : public TFrameGrille
{
public:
    explicit TFrameSemaineBench(TFrameEnsembleGrille* AOwner) : TFrameGrille(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = true;
        AHint = false;
    }
    bool JoursVerticaux() const override { return true; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t) override { Dimensionner(AModele, {1, 2, 3, 4, 5, 6}); }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
};

class TFrameJoursBench : public TFrameGrilleAvecOngletEtRadioBouton
{
public:
    explicit TFrameJoursBench(TFrameEnsembleGrille* AOwner)
        : TFrameGrilleAvecOngletEtRadioBouton(AOwner, TypeGenreElementGrille::geg_Professeur)
    {
        CreerGrille();
    }
    void GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& AVerticales, bool& AHint) override
    {
        AOptions = CreerOptionsGrille();
        AVerticales = false;
        AHint = false;
    }
    bool JoursVerticaux() const override { return false; }
    void DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag) override
    {
        Dimensionner(AModele, ATag >= 1 && ATag <= 7 ? std::vector<int32_t>{ATag} : std::vector<int32_t>{1, 2, 3, 4, 5, 6});
    }
    Possede<TInfoGrille> CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune) override
    {
        return FairePossede<TInfoGrilleCoursEmploiJourNormal>(AInfoCommune);
    }
    QStringList GetLibellesOnglets() const override
    {
        QStringList l;
        for (int32_t tag : GetTagsOnglets())
            l << QStringLiteral("Jour %1").arg(tag);
        return l;
    }
};

struct BaseBench
{
    // ANbCours courses dealt in turn to ANbProfs teachers (a multiple of the frames), of which the
    // frames show one in every ANbProfs / NbFrames.
    explicit BaseBench(int32_t ANbCours, int32_t ANbProfs = NbFrames)
    {
        for (int32_t i = 0; i < ANbProfs; ++i)
            Profs.push_back(F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i)));
        for (int32_t i = 0; i < NbFrames; ++i)
            Montres.push_back(Profs[size_t(i * (ANbProfs / NbFrames))]);
        const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        for (int32_t i = 0; i < ANbCours; ++i) {
            const uint32_t place = uint32_t((i / ANbProfs) * 7 % (6 * 20 - 2));
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 1 + uint32_t(i % 2),
                                       B::Semaines(1, 10));
            F.RelationCours(c, Profs[size_t(i % ANbProfs)], B::Semaines(1, 10));
            F.RelationCours(c, classe, B::Semaines(1, 10));
            if (i % ANbProfs == 0 && Modifie == 0)
                Modifie = c;
        }
        Ecran.resize(1600, 1000);
    }
    Possede<TFrameEnsembleGrille> CreerEnsemble()
    {
        auto e = FairePossede<TFrameEnsembleGrille>(
            &Ecran, FairePossede<TInfoCommuneGrilleCoursEmploiJour>(F.Base, TypeAbonnes{}, nullptr), F.Base, &Parametres,
            Contexte);
        e->resize(1600, 1000);
        return e;
    }
    // The four frames, each with its teacher.
    void Remplir(TFrameEnsembleGrille& AEnsemble)
    {
        for (int32_t i = 0; i < NbFrames; ++i)
            test::CreerEnfant<TFrameSemaineBench>(&AEnsemble);
        const TActualisationGroupee groupe(AEnsemble);
        for (int32_t i = 0; i < NbFrames; ++i)
            AEnsemble.Frame(i)->SetRessourcesEtDomaine(
                {CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, Montres[size_t(i)])}, B::Semaines(1, 10));
    }

    B F;
    TParametresUtilisateur Parametres{*F.Base};
    TMondeCadresBench Contexte;
    QWidget Ecran;
    std::vector<uint32_t> Profs;
    std::vector<uint32_t> Montres;
    uint32_t Modifie = 0;
};

void BM_ConstruireEtRemplirQuatreFrames(benchmark::State& state)
{
    BaseBench b(int32_t(state.range(0)));
    for (auto _ : state) {
        Possede<TFrameEnsembleGrille> e = b.CreerEnsemble();
        b.Remplir(*e);
        benchmark::DoNotOptimize(e->Frame(0)->Grille()->InfoGrille().Blocs().size());
    }
}
BENCHMARK(BM_ConstruireEtRemplirQuatreFrames)->Arg(500)->Arg(3000)->Arg(6000)->Arg(24000)->Unit(benchmark::kMillisecond);

// The base grows by its teachers, each with as many courses as at 6,000 courses over four: the
// four frames show four of them, so each cell holds as many blocks at every size.
constexpr int32_t CoursParProfesseur = 1500;

void BM_QuatreFramesProfondeurFixe(benchmark::State& state)
{
    const int32_t cours = int32_t(state.range(0));
    BaseBench b(cours, cours / CoursParProfesseur);
    size_t blocs = 0;
    for (auto _ : state) {
        Possede<TFrameEnsembleGrille> e = b.CreerEnsemble();
        b.Remplir(*e);
        blocs = 0;
        for (int32_t i = 0; i < e->NombreGrille(); ++i)
            blocs += e->Frame(i)->Grille()->InfoGrille().Blocs().size();
        benchmark::DoNotOptimize(blocs);
    }
    state.counters["blocs"] = double(blocs);
}
BENCHMARK(BM_QuatreFramesProfondeurFixe)->Arg(6000)->Arg(12000)->Arg(24000)->Arg(48000)->Unit(benchmark::kMillisecond);

void BM_ReconstruireApresUneModification(benchmark::State& state)
{
    BaseBench b(int32_t(state.range(0)));
    Possede<TFrameEnsembleGrille> e = b.CreerEnsemble();
    b.Remplir(*e);
    QImage image(800, 500, QImage::Format_RGB32);
    image.fill(Qt::black);
    TPublisherBaseXi& p = *b.F.Base->Publisher();
    int64_t reconstruites = 0;
    for (auto _ : state) {
        p.NotifierXiCS(b.F.Base->XiCours(), TypeOperation::cNotifAvantModification, b.Modifie, nullptr);
        p.NotifierXiCS(b.F.Base->XiCours(), TypeOperation::cNotifApresModification, b.Modifie, nullptr);
        // The marked views rebuild as they are next painted.
        for (int32_t i = 0; i < e->NombreGrille(); ++i) {
            TSXGrilleCours* g = e->Frame(i)->Grille();
            if (g->AReconstruire() == TypeReconstruction::cReconstruireInutile)
                continue;
            ++reconstruites;
            QPainter peintre(&image);
            g->render(&peintre, QPoint(0, 0));
        }
    }
    bench::ExigerPeinture(state, image);
    state.counters["vues/iteration"] = double(reconstruites) / double(state.iterations());
}
BENCHMARK(BM_ReconstruireApresUneModification)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_CreerUnOngletDeJour(benchmark::State& state)
{
    BaseBench b(int32_t(state.range(0)));
    Possede<TFrameEnsembleGrille> e = b.CreerEnsemble();
    auto* planning = test::CreerEnfant<TFrameJoursBench>(e.get());
    planning->SetRessourcesEtDomaine({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, b.Profs[0])}, B::Semaines(1, 10));
    const std::vector<int32_t> jours = planning->GetTagsOnglets();
    for (auto _ : state) {
        state.PauseTiming();
        // Tuesday's grid freed, Monday's kept and shown.
        planning->ActiverOnglet(0);
        planning->ReconstruireGrillesOnglets({jours.front()});
        planning->ReconstruireGrillesOnglets(jours);
        planning->SetLibellesOnglets(planning->GetLibellesOnglets());
        state.ResumeTiming();
        planning->ActiverOnglet(1);
        benchmark::DoNotOptimize(planning->Grille());
    }
}
BENCHMARK(BM_CreerUnOngletDeJour)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ConstruireEtRemplirQuatreFrames", 5, 4}, {"BM_QuatreFramesProfondeurFixe", 2, 8}});
}
