// The timetable display beside the teacher list, offscreen, on a generated base of courses over
// four teachers (one-hour and two-hour courses, 6 days of 20 places, weeks 1 to 10): the display
// made, refreshed on the list's teacher and painted with one grid and with four (the three others
// showing the remembered teachers), on 500 and 3,000 courses; a change of the list's teacher
// refreshing the first grid, on 3,000, 6,000, 12,000 and 24,000 courses. A teacher has a course
// every seven places, so that each cell holds 6 to 51 blocks (24,000 courses) that cannot stand
// side by side: the grid deals them into tab groups, those of the two-place courses chained
// across the cells of a day. Each x2 of the courses should cost x2.5 at most (n log n: the
// layout of the blocks, the tabs made), and the display made and painted x8 at most for x6.
//
// Measured (Release, GCC, the machine shared with other builds, load 5 to 18, CPU time): a
// change 8.3, 34.6, 185 and 2,500 ms at 3,000 to 24,000 courses while the layout compared every
// pair of a slice's blocks and took its cliques one scan at a time (fitted exponent 2.71); 2.1,
// 4.0, 8.2 and 18.7 ms with the overlaps kept between classes of blocks at the same place
// (x1.89, x2.06, x2.28; fitted 1.05). The display made and painted with one grid 4.0 and 8.4 ms,
// with four 14 and 36 ms (500 and 3,000 courses).

#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTempsEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"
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

constexpr int32_t NbProfs = 4;

struct TBaseEmploiDuTempsBench
{
    explicit TBaseEmploiDuTempsBench(int32_t ANbCours)
    {
        for (int32_t i = 0; i < NbProfs; ++i)
            Profs.push_back(F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i)));
        const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        for (int32_t i = 0; i < ANbCours; ++i) {
            const uint32_t place = uint32_t((i / NbProfs) * 7 % (6 * 20 - 2));
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 1 + uint32_t(i % 2),
                                       B::Semaines(1, 10));
            F.RelationCours(c, Profs[size_t(i % NbProfs)], B::Semaines(1, 10));
            F.RelationCours(c, classe, B::Semaines(1, 10));
        }
        Monde = FairePossede<test::TMondeEmploiDuTempsEssai>(*F.Base);
        Monde->Parametres().SetDomaineAffichage(B::Semaines(1, 10));
        std::vector<uint32_t> defauts;
        for (int32_t i = 0; i < NbProfs; ++i) {
            defauts.push_back(uint32_t(TypeGenreRessourceEx::ProfesseurEx));
            defauts.push_back(Profs[size_t(i)]);
        }
        Monde->Parametres().ListeRessourceGrilleOZM = defauts;
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);
        Choisir(0);
        Ecran.resize(1280, 1024);
    }
    ~TBaseEmploiDuTempsBench()
    {
        ReinitialiserInfosListes();
        DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    }
    void Choisir(int32_t AProf)
    {
        SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)].NoElementSelectionne = Profs[size_t(AProf)];
    }
    TFicheAffichageGrilleOZM* Ouvrir(int32_t ANombreGrilles)
    {
        Monde->Parametres().NombreGrilleOZM = ANombreGrilles;
        auto* f = TImplFrameAffichage::Construire<TFicheAffichageGrilleOZM>(&Ecran, *Monde);
        f->setGeometry(0, 0, 1280, 1024);
        f->Actualiser();
        return f;
    }

    B F;
    Possede<test::TMondeEmploiDuTempsEssai> Monde;
    QWidget Ecran;
    std::vector<uint32_t> Profs;
};

void ConstruireEtPeindre(benchmark::State& state, int32_t ANombreGrilles)
{
    TBaseEmploiDuTempsBench b(int32_t(state.range(0)));
    QImage image(1280, 1024, QImage::Format_RGB32);
    image.fill(Qt::black);
    for (auto _ : state) {
        Possede<TFicheAffichageGrilleOZM> f(b.Ouvrir(ANombreGrilles));
        QPainter peintre(&image);
        f->render(&peintre, QPoint(0, 0));
        benchmark::DoNotOptimize(f->GetRessources().size());
    }
    bench::ExigerPeinture(state, image);
}

void BM_EmploiDuTempsUneGrille(benchmark::State& state)
{
    ConstruireEtPeindre(state, 1);
}
BENCHMARK(BM_EmploiDuTempsUneGrille)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_EmploiDuTempsQuatreGrilles(benchmark::State& state)
{
    ConstruireEtPeindre(state, 4);
}
BENCHMARK(BM_EmploiDuTempsQuatreGrilles)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ChangementDeSelectionDeLaListe(benchmark::State& state)
{
    TBaseEmploiDuTempsBench b(int32_t(state.range(0)));
    Possede<TFicheAffichageGrilleOZM> f(b.Ouvrir(1));
    int32_t prof = 0;
    for (auto _ : state) {
        prof = (prof + 1) % NbProfs;
        b.Choisir(prof);
        f->Actualiser();
        benchmark::DoNotOptimize(f->GetRessources().front().Numero);
    }
}
BENCHMARK(BM_ChangementDeSelectionDeLaListe)->Arg(3000)->Arg(6000)->Arg(12000)->Arg(24000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ChangementDeSelectionDeLaListe", 2.5, 2},
                                      {"BM_EmploiDuTempsUneGrille", 8, 6},
                                      {"BM_EmploiDuTempsQuatreGrilles", 8, 6}});
}
