// The timetable display beside the teacher list, offscreen, on a generated base of 500 or 3,000
// courses over four teachers (one-hour and two-hour courses, 6 days of 20 places, weeks 1 to
// 10): the display made, refreshed on the list's teacher and painted with one grid and with
// four (the three others showing the remembered teachers); a change of the list's teacher
// refreshing the first grid. The growth between the two bases is the ratio of their times.

#include "screens/planning/emploidutemps/FicheAffichageGrilleOZM.h"
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"
#include "screens/planning/emploidutemps/MondeEmploiDuTempsEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/InfosListes.h"
#include "ExecutionBancs.h"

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
    for (auto _ : state) {
        Possede<TFicheAffichageGrilleOZM> f(b.Ouvrir(ANombreGrilles));
        QPainter peintre(&image);
        f->render(&peintre, QPoint(0, 0));
        benchmark::DoNotOptimize(f->GetRessources().size());
    }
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
BENCHMARK(BM_ChangementDeSelectionDeLaListe)->Arg(500)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
