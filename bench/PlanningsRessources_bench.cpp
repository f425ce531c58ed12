// The plannings of several resources, offscreen into a picture, on a generated base of 3,000
// placed courses shared among 80 teachers: the planning of 5, 20 and 80 of them built (model and
// view, the courses laid on their rows) and painted, per day (one day-range) and per week (five);
// and the rows of the general planning's selection box for 200, 800 and 3,200 rooms sorted by a
// family of 8 sub-families (a room group every 10 rooms), built, every heading unfolded, one
// group opened and the visible rows read in display order. The growth per x4 is the ratio of each figure to the one
// of four times fewer resources.

// The base first: the grid view's header names it without declaring it.
#include "timetable/base/BaseXiOV.h"

#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/plannings/AffichageSelecPlanningGeneral.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/planning/InfoGrilleCoursPlanning.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

using BP = test::TBaseEssaiVide;

constexpr int32_t NbProfsBase = 80;
constexpr int32_t NbCoursBase = 3000;
constexpr int32_t NbSousFamilles = 8;
constexpr int32_t TailleGroupeSalles = 10;
constexpr int32_t NbSallesBase = 3200;

// The base of the benches, made once: 80 teachers, 3,000 courses of one teacher each on weeks 1
// to 10, at the places of a Monday-to-Friday week of 20 rows; 3,200 rooms in a family.
struct BasePlannings
{
    BasePlannings()
    {
        F.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        for (int32_t p = 0; p < NbProfsBase; ++p) {
            const uint32_t r = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(p, 3, 10, QLatin1Char('0')));
            F.Relier(r, r);
            Profs.push_back(r);
        }
        const TypeDomaine semaines = BP::Semaines(1, 10);
        for (int32_t i = 0; i < NbCoursBase; ++i) {
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, uint32_t(i * 7 % 99), 1, semaines);
            F.RelationCours(c, Profs[size_t(i % NbProfsBase)], semaines);
        }
        CreerSalles();
    }
    // Rooms in groups of 10 (the first of each group its group), each room in one of 8 wings.
    void CreerSalles()
    {
        TypeFamille fam;
        F.Base->XiFamille()->InitialiserArticle(fam);
        fam.Nom = QStringLiteral("Bâtiment");
        fam.Genres.Inclure(TypeGenreFamilles::GF_Salles);
        Famille = F.Base->XiFamille()->CreerCS(fam);
        std::vector<uint32_t> ailes;
        for (int32_t a = 0; a < NbSousFamilles; ++a) {
            TypeSousFamille s;
            s.NumeroFamille = Famille;
            s.Nom = QStringLiteral("Aile %1").arg(a);
            ailes.push_back(F.Base->XiSousFamille()->CreerCS(s));
        }
        uint32_t groupe = 0;
        for (int32_t i = 0; i < NbSallesBase; ++i) {
            const bool estGroupe = i % TailleGroupeSalles == 0;
            const uint32_t salle = F.Salle(QStringLiteral("Salle %1").arg(i, 5, 10, QLatin1Char('0')), estGroupe ? 9 : 1);
            F.Relier(salle, salle);
            if (estGroupe)
                groupe = salle;
            else
                F.Relier(groupe, salle);
            TypeRelationFamille r;
            r.NumeroElement = salle;
            r.GenreFamille = TypeGenreFamilles::GF_Salles;
            r.NumeroFamille = Famille;
            r.NumeroSousFamille = ailes[size_t(i % NbSousFamilles)];
            F.Base->XiRelationFamille()->CreerCS(r);
            Salles.push_back(salle);
        }
    }
    // One base for the whole run: the test base is the process's base of rank 0.
    BP F;
    std::vector<uint32_t> Profs;
    uint32_t Famille = 0;
    std::vector<uint32_t> Salles;
};

BasePlannings& Base()
{
    static BasePlannings b;
    return b;
}

struct PlanningBench
{
    PlanningBench(int32_t ANbRessources, bool AParSemaine)
    {
        BasePlannings& b = Base();
        for (int32_t i = 0; i < ANbRessources; ++i)
            Ressources.push_back(CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, b.Profs[size_t(i)]));
        Jours = AParSemaine ? TypePlages{1, 2, 3, 4, 5} : TypePlages{2};
        Commune = FairePossede<TInfoCommuneGrilleCoursPlanning>(b.F.Base, TypeAbonnes{}, nullptr);
        Parent.resize(1600, 1000);
    }
    ~PlanningBench() { Grille.reset(); }
    void Construire()
    {
        Grille.reset();
        auto m = FairePossede<TInfoGrilleCoursPlanning>(Commune.get());
        m->Dimensionner(Jours, {0}, {}, Commune->FNbHorairesMaster, 0);
        m->SetRessourceGrille(Ressources, BP::Semaines(1, 10));
        TJeuxCouleurs jeu;
        jeu.CouleurLight = 0xF8F0E8;
        Grille.reset(test::CreerEnfant<TSXGrilleCours>(&Parent, false, FairePossede<TRangeurBlocsParCliques>(),
                                                       FairePossede<TOptionsGrilleCours>(jeu), nullptr, std::move(m)));
        Grille->setGeometry(0, 0, 1600, 1000);
        Grille->Reconstruire();
    }
    int64_t Peindre()
    {
        QPainter p(&Image);
        Grille->render(&p, QPoint(0, 0));
        return int64_t(Grille->InfoGrille().Blocs().size());
    }

    std::vector<TypeRessourceEx> Ressources;
    TypePlages Jours;
    Possede<TInfoCommuneGrilleCoursPlanning> Commune;
    QWidget Parent;
    Possede<TSXGrilleCours> Grille;
    QImage Image{1600, 1000, QImage::Format_RGB32};
};

void BM_ConstructionPlanningRessources(benchmark::State& state)
{
    PlanningBench e(int32_t(state.range(0)), state.range(1) != 0);
    for (auto _ : state)
        e.Construire();
    state.counters["blocs"] = double(e.Grille->InfoGrille().Blocs().size());
}
BENCHMARK(BM_ConstructionPlanningRessources)
    ->ArgsProduct({{5, 20, 80}, {0, 1}})
    ->ArgNames({"ressources", "semaine"})
    ->Unit(benchmark::kMillisecond);

void BM_PeinturePlanningRessources(benchmark::State& state)
{
    PlanningBench e(int32_t(state.range(0)), state.range(1) != 0);
    e.Construire();
    int64_t blocs = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state)
        blocs = e.Peindre();
    bench::ExigerPeinture(state, e.Image);
    state.counters["blocs"] = double(blocs);
}
BENCHMARK(BM_PeinturePlanningRessources)
    ->ArgsProduct({{5, 20, 80}, {0, 1}})
    ->ArgNames({"ressources", "semaine"})
    ->Unit(benchmark::kMillisecond);

void BM_LignesSelecSallesEnArbre(benchmark::State& state)
{
    BasePlannings& b = Base();
    const std::vector<uint32_t> salles(b.Salles.begin(), b.Salles.begin() + state.range(0));
    TAffichageSelecPlanningGeneral table(*b.F.Base);
    for (auto _ : state) {
        table.Initialiser(salles, TypeGenreFamilles::GF_Salles, cTriSelecPremiereFamille, b.Famille);
        // Every heading unfolded.
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang) {
            const TypeAffichageSelecPlanningGeneral l = table.GetElementDeRang(rang);
            if (l.FNiveauCumul == 1 && !l.FEstDeploye)
                table.PloyerOuDeployerLaRubriqueDeRang(rang);
        }
        // One group opened, as a click does, and the rows read again.
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang)
            if (table.GetElementDeRang(rang).NombreFils > 0) {
                table.PloyerOuDeployerLaRessourceDeRang(rang);
                break;
            }
        for (uint32_t rang = 1; rang <= table.NombreArticlesVisibles(); ++rang)
            benchmark::DoNotOptimize(table.GetElementDeRang(rang).NumeroRessource);
    }
    state.counters["lignes"] = double(table.NombreArticlesVisibles());
}
BENCHMARK(BM_LignesSelecSallesEnArbre)->Arg(200)->Arg(800)->Arg(3200)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
