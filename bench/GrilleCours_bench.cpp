// The course grid view painting a screen of four teachers' week grids (6 days of 40 places) on a
// base of 100 or 300 courses, offscreen into a picture: one full paint of the four grids, and one
// step of a scripted drag of 200 moves, in which the moved course's marker goes to another cell
// and the four grids are painted again with the diagnostic margin of every cell, read from the
// one evaluation of the course the grid keeps for the drag.
//
// Measured (Release, 8 cores shared, load average about 9), wall and CPU alike: a full paint of
// the four grids 2.3 ms at 100 courses, 5.7 ms at 300; a drag step 3.7 ms and 6.2 ms. At load 17:
// 3.3 and 8.0 ms a paint, 3.9 and 9.6 ms a step.
//
// Also a teacher dropped from a list on a grid that shows another teacher, two teachers of 300
// blocks each taking turns: the drop as the grid frames take it (DeposerRessourceSurGrille) up to
// the grid rebuilt and painted; the base is never written (its courses and their relations are
// counted before and after). Measured (Release, GCC, load average about 4): 2.1 ms a drop.

#include "screens/planning/grille/DepotRessourceGrille.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/grille/SXGrilleCours.h"
#include "screens/planning/grille/SourceBlocsCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/Marqueur.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>
#include <utility>
#include <vector>

using namespace orv;

namespace {

using B = test::TBaseEssaiVide;

constexpr int32_t NbGrilles = 4;
constexpr uint32_t PlacesParJourBench = 40;
constexpr int32_t NbPasGlisser = 200;

class TSourceBlocsBench : public ISourceBlocsCours
{
public:
    TSourceBlocsBench() { Table.RemplirParDefaut(); }
    const TXiInfoAfficheePlanning* InfosAffichees() const override { return &Table; }
    bool SitesActifs() const override { return false; }
    bool EstGrilleDatee() const override { return false; }
    TypeCouleurGrille CouleurCours(uint32_t ACours, const TypeRessourceEx&, const TypeDomaine&) const override
    {
        return TypeCouleurGrille(0xA0C0E0 + (ACours % 7) * 0x020202);
    }
    QStringList Elements(TypeGenreAAfficher AGenre, uint32_t ACours, const TypeRessourceEx&, const TypeDomaine&) const override
    {
        switch (AGenre) {
        case TypeGenreAAfficher::AffMatiere: return {QStringLiteral("Matière %1").arg(ACours % 12)};
        case TypeGenreAAfficher::AffClasse: return {QStringLiteral("6A"), QStringLiteral("6B")};
        case TypeGenreAAfficher::AffSalle: return {QStringLiteral("Salle %1").arg(ACours % 9)};
        default: return {};
        }
    }
    TypeParenteCours Parente(uint32_t) const override { return TypeParenteCours::CoursSimple; }
    bool CoursProtege(uint32_t) const override { return false; }
    bool AppelFait(uint32_t, uint32_t) const override { return false; }
    uint32_t NumeroSeance(uint32_t, uint32_t) const override { return 0; }
    TypeDemandesBloc Demandes(uint32_t, uint32_t, const TypeDomaine&) const override { return {}; }
    bool CreationParDemandeReservation(const std::vector<TypeRessourceEx>&) const override { return false; }
    QImage Image(const QString&) const override { return {}; }
    TXiInfoAfficheePlanning Table;
};

struct EcranBench
{
    explicit EcranBench(int32_t ANbCours)
    {
        TParametresTemps* t = F.Base->ParametresTemps();
        t->FPlacesParJour = PlacesParJourBench;
        t->FHeuresParJour = 10;
        std::vector<uint32_t> profs;
        for (int32_t i = 0; i < NbGrilles; ++i)
            profs.push_back(F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i)));
        const uint32_t classe = F.Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
        for (int32_t i = 0; i < ANbCours; ++i) {
            const uint32_t place = uint32_t((i / NbGrilles) * 7 % int32_t(6 * PlacesParJourBench - 2));
            const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2, B::Semaines(1, 10));
            F.RelationCours(c, profs[size_t(i % NbGrilles)], B::Semaines(1, 10));
            F.RelationCours(c, classe, B::Semaines(1, 10));
        }
        Commune = FairePossede<TInfoCommuneGrilleCoursEmploiJour>(F.Base, TypeAbonnes{}, nullptr);
        Parent.resize(1600, 1000);
        TJeuxCouleurs jeu;
        jeu.CouleurLight = 0xF8F0E8;
        for (int32_t i = 0; i < NbGrilles; ++i) {
            auto m = FairePossede<TInfoGrilleCoursEmploiJourNormal>(Commune.get());
            m->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, Commune->FNbHorairesMaster, 0);
            m->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, profs[size_t(i)])},
                                  B::Semaines(1, 10));
            auto* g = test::CreerEnfant<TSXGrilleCours>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                        FairePossede<TOptionsGrilleCours>(jeu), nullptr, std::move(m));
            g->SetSourceBlocs(Source);
            g->setGeometry((i % 2) * 800, (i / 2) * 500, 800, 500);
            g->Reconstruire();
            Grilles.push_back(g);
        }
    }
    ~EcranBench()
    {
        if (Commune)
            Commune->SetMarqueurDeplacement(nullptr);
    }
    int64_t Peindre()
    {
        int64_t blocs = 0;
        for (TSXGrilleCours* g : Grilles) {
            QPainter p(&Image);
            g->render(&p, QPoint(0, 0));
            blocs += int64_t(g->InfoGrille().Blocs().size());
        }
        return blocs;
    }
    // The first course of the first grid enters a move.
    TMarqueur* CommencerDeplacement()
    {
        TInfoCours* c = Grilles.front()->InfoGrille().Blocs().front()->InfoCours;
        auto m = FairePossede<TMarqueur>(c, std::vector<int32_t>{}, std::vector<int32_t>{}, false);
        m->Positionner(c->Position);
        TMarqueur* r = m.get();
        Commune->SetMarqueurDeplacement(std::move(m));
        Commune->GetDiagnostic(&Grilles.front()->InfoGrille())->Diagnostiquer(c, c->Position);
        return r;
    }

    B F;
    Possede<TInfoCommuneGrilleCoursEmploiJour> Commune;
    std::shared_ptr<TSourceBlocsBench> Source = std::make_shared<TSourceBlocsBench>();
    QWidget Parent;
    std::vector<TSXGrilleCours*> Grilles;
    QImage Image{800, 500, QImage::Format_RGB32};
};

void BM_PeintureQuatreGrilles(benchmark::State& state)
{
    EcranBench e(int32_t(state.range(0)));
    int64_t blocs = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state)
        blocs = e.Peindre();
    bench::ExigerPeinture(state, e.Image);
    state.counters["blocs"] = double(blocs);
}
BENCHMARK(BM_PeintureQuatreGrilles)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_PasGlisserQuatreGrilles(benchmark::State& state)
{
    EcranBench e(int32_t(state.range(0)));
    TMarqueur* m = e.CommencerDeplacement();
    TypePosition p = m->PositionSelectionnee();
    int32_t i = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state) {
        // 200 scripted moves walk the week; each is one step.
        const int32_t k = i++ % NbPasGlisser;
        p.Tranches.Vider();
        p.Tranches.Ajouter(1 + k % 6);
        p.HoraireDebut = TypeHoraire((k * 7) % int32_t(PlacesParJourBench - 2));
        m->Positionner(p);
        benchmark::DoNotOptimize(e.Peindre());
    }
    bench::ExigerPeinture(state, e.Image);
    state.counters["pas"] = double(i);
}
BENCHMARK(BM_PasGlisserQuatreGrilles)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// One grid of a teacher's week, as a grid frame takes a resource dropped on it: the grid shows
// that resource over the dropped weeks, rebuilt.
struct DepotBench : IFrameGrilleDepot
{
    static constexpr int32_t NbCoursParProf = 300;

    DepotBench()
    {
        TParametresTemps* t = F.Base->ParametresTemps();
        t->FPlacesParJour = PlacesParJourBench;
        t->FHeuresParJour = 10;
        for (int32_t p = 0; p < 2; ++p) {
            Profs.push_back(F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(p)));
            for (int32_t i = 0; i < NbCoursParProf; ++i) {
                const uint32_t place = uint32_t((i * 7 + p) % int32_t(6 * PlacesParJourBench - 2));
                const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, 2,
                                           B::Semaines(uint32_t(1 + i % 10), uint32_t(1 + i % 10)));
                F.RelationCours(c, Profs.back(), B::Semaines(1, 10));
            }
        }
        Commune = FairePossede<TInfoCommuneGrilleCoursEmploiJour>(F.Base, TypeAbonnes{}, nullptr);
        Parent.resize(800, 500);
        auto m = FairePossede<TInfoGrilleCoursEmploiJourNormal>(Commune.get());
        m->Dimensionner({0}, {0}, {1, 2, 3, 4, 5, 6}, Commune->FNbHorairesMaster, 0);
        m->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, Profs[0])}, B::Semaines(1, 10));
        Modele = m.get();
        Grille = test::CreerEnfant<TSXGrilleCours>(&Parent, true, FairePossede<TRangeurBlocsParCliques>(),
                                                   FairePossede<TOptionsGrilleCours>(TJeuxCouleurs{}), nullptr,
                                                   std::move(m));
        Grille->SetSourceBlocs(Source);
        Grille->setGeometry(0, 0, 800, 500);
        Grille->Reconstruire();
        Contexte.GroupeCourant = QStringLiteral("PLANNINGS");
        Contexte.OngletCourant = QStringLiteral("PROFESSEURS");
        Contexte.AffichageCourant = QStringLiteral("GRILLEOZMNG");
        Contexte.PermuterSurAdresse = [this](const QString&) { ++Permutations; };
        Contexte.SelectionnerRessourceCourante = [this](const TypeRessourceEx&) { ++Selections; };
    }

    bool DragAndDropAutoriser() const override { return true; }
    bool EstPremiereFrame() const override { return true; }
    std::vector<TypeRessourceEx> RessourcesAffichees() const override { return Modele->GetRessources(); }
    bool OnDragAndDrop(const TypeRessourceEx& ARessource, const TypeDomaine& ASemaines) override
    {
        Modele->SetRessourceGrille({ARessource}, ASemaines);
        Grille->Reconstruire();
        return true;
    }

    // The base's courses and course relations: what a drop must leave as it is.
    std::pair<uint32_t, uint32_t> EtatBase() const
    {
        return {F.Base->XiCours()->NombreArticles(), F.Base->XiRelationCours()->NombreArticles()};
    }

    B F;
    std::vector<uint32_t> Profs;
    Possede<TInfoCommuneGrilleCoursEmploiJour> Commune;
    std::shared_ptr<TSourceBlocsBench> Source = std::make_shared<TSourceBlocsBench>();
    QWidget Parent;
    TInfoGrilleCoursEmploiJourNormal* Modele = nullptr; // owned by the grid
    TSXGrilleCours* Grille = nullptr;
    QImage Image{800, 500, QImage::Format_RGB32};
    TContexteDepotRessource Contexte;
    int64_t Permutations = 0, Selections = 0;
};

void BM_DepotRessourceSurGrille(benchmark::State& state)
{
    DepotBench d;
    const std::pair<uint32_t, uint32_t> base = d.EtatBase();
    int32_t i = 0;
    size_t blocs = 0;
    for (auto _ : state) {
        const TypeRessourceEx prof = CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, d.Profs[size_t(++i % 2)]);
        if (!DeposerRessourceSurGrille(d, prof, B::Semaines(1, 10), d.Contexte)) {
            state.SkipWithError("drop refused");
            break;
        }
        QPainter p(&d.Image);
        d.Grille->render(&p, QPoint(0, 0));
        blocs = d.Grille->InfoGrille().Blocs().size();
    }
    if (d.EtatBase() != base || d.Permutations != 0)
        state.SkipWithError("the drop changed the base or the display");
    state.counters["blocs"] = double(blocs);
    state.counters["selections"] = double(d.Selections);
}
BENCHMARK(BM_DepotRessourceSurGrille)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
