// The unavailability grids' painting, offscreen into a picture: a grid by day and a weekly grid
// of 36 weeks, of 1 and of 20 teachers (each with a few courses and unavailabilities), the session
// a spy that stores nothing. Measured: one step of a 30-move brush drag (the preview drawn again
// over the colours of the base, the view painted) and the end of a drag (the writes handed to the
// session, one a working day, then the colours read again from the base). The growth from 1 to
// 20 teachers is the ratio of the 20-teacher figure to the 1-teacher one of each measure.
//
// Measured in the Check build only (sanitizers, -O1, 8 cores shared at load 7 to 10, one run), to be
// measured again in Release: a drag step 2.15 and 1.56 ms by day, 13.2 and 9.7 ms weekly (1 and 20
// teachers; with one teacher the grid also paints its occupation blocks, 5 by day and 90 over the
// 36 weeks, which is why 20 teachers cost less); the end of a drag 0.026 and 0.28 ms by day (x11),
// 0.73 and 11.3 ms weekly (x15): the weekly colours are read again for every week and teacher.

#include "screens/planning/indispoecrans/InfoCommuneGrilleCoursIndispoHebdo.h"
#include "screens/planning/indispoecrans/InfoGrilleCoursEmploiIndispoHebdo.h"
#include "screens/planning/indispoecrans/SXGrilleCoursIndispo.h"

#include "screens/planning/grille/OptionsGrilleCours.h"
#include "screens/planning/indispo/InfoGrilleCoursEmploiIndispoJours.h"
#include "screens/planning/indispo/MondeGrilleIndispoEssai.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/testing/EnfantEssai.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/RangeurBlocsOccup.h"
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

using namespace orv;

namespace {

using BI = test::TBaseEssaiVide;

constexpr int32_t NbPasGlisserIndispo = 30;
constexpr uint32_t NbSemainesIndispo = 36;

struct IndispoEcransBench
{
    IndispoEcransBench(bool AHebdo, int32_t ANbProfs) : Hebdo(AHebdo)
    {
        F.Base->ParametresTemps()->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2, 3, 4, 5});
        for (int32_t i = 0; i < ANbProfs; ++i) {
            const uint32_t prof = F.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Prof %1").arg(i));
            Ressources.push_back(CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, prof));
            for (uint32_t k = 0; k < 5; ++k) {
                const TypeDomaine semaines = k % 2 == 0 ? BI::UneSemaineSurDeux(1, 52) : BI::UneSemaineSurDeux(2, 52);
                const uint32_t c = F.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, k * 20 + uint32_t(i) % 16, 2,
                                           semaines);
                F.RelationCours(c, prof, semaines);
                TypeDisponibiliteRessource d;
                F.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
                d.NumeroRessource = prof;
                d.PlaceDebut = k * 20 + 16;
                d.PlaceFin = k * 20 + 19;
                d.DomaineDisponibilite = semaines;
                d.Genre = k % 2 == 0 ? TypeGenreDisponibilite::GRDisponibilite : TypeGenreDisponibilite::GRVoeu;
                F.Base->XiDisponibiliteRessource()->CreerCS(d);
            }
        }
        Parametres = FairePossede<TParametresUtilisateur>(*F.Base);
        Possede<TInfoGrille> modele;
        if (Hebdo) {
            CommuneHebdo = FairePossede<TInfoCommuneGrilleCoursIndispoHebdo>(F.Base, TypeAbonnes{}, nullptr,
                                                                               Parametres.get(), Session);
            auto m = FairePossede<TInfoGrilleCoursEmploiIndispoHebdo>(CommuneHebdo.get());
            m->Dimensionner({1, 2, 3, 4, 5}, {0}, {}, CommuneHebdo->FNbHorairesMaster, 0);
            m->SetRessourceGrille(Ressources, BI::Semaines(1, NbSemainesIndispo));
            Zone = m.get();
            modele = std::move(m);
        } else {
            CommuneJour = FairePossede<TInfoCommuneGrilleCoursIndispoJour>(F.Base, TypeAbonnes{}, nullptr, Session);
            auto m = FairePossede<TInfoGrilleCoursEmploiIndispoJoursRessource>(CommuneJour.get());
            m->Dimensionner({0}, {0}, {1, 2, 3, 4, 5}, CommuneJour->FNbHorairesMaster, 0);
            m->SetRessourceGrille(Ressources, BI::Semaines(1, NbSemainesIndispo));
            Zone = m.get();
            modele = std::move(m);
        }
        TJeuxCouleurs jeu;
        jeu.CouleurLight = 0xF8F0E8;
        Parent.resize(1600, 1000);
        Vue.reset(test::CreerEnfant<TSXGrilleCoursIndispo>(&Parent, false, FairePossede<TRangeurBlocsOccup>(),
                                                           FairePossede<TOptionsGrilleCours>(jeu), nullptr,
                                                           std::move(modele)));
        Vue->setGeometry(0, 0, 1600, 1000);
        Vue->Reconstruire();
    }
    ~IndispoEcransBench() { Vue.reset(); }

    // A cell of the drag: by day, the day is the slice; weekly, the day is the day-range and the
    // slice the week.
    TypeCelluleMaster Cellule(int32_t AJour, TypeHoraire APlace, int32_t ASemaine) const
    {
        TypeCelluleMaster c;
        c.Couloir = 0;
        c.Horaire = APlace;
        c.Plage = Hebdo ? AJour : 0;
        c.Tranche = Hebdo ? ASemaine : AJour;
        return c;
    }
    TypeCelluleMaster PasGlisser(int32_t AK) const
    {
        return Cellule(1 + AK % 5, TypeHoraire((AK * 7) % 16), 1 + AK % int32_t(NbSemainesIndispo));
    }
    void Peindre()
    {
        QPainter p(&Image);
        Vue->render(&p, QPoint(0, 0));
    }

    bool Hebdo;
    BI F;
    std::vector<TypeRessourceEx> Ressources;
    test::TMondeGrilleIndispoEssai Session;
    Possede<TParametresUtilisateur> Parametres;
    Possede<TInfoCommuneGrilleCoursIndispoHebdo> CommuneHebdo;
    Possede<TInfoCommuneGrilleCoursIndispoJour> CommuneJour;
    IContexteGrilleZone* Zone = nullptr;
    QWidget Parent;
    // Made and freed here, before the shared information and the parent go.
    Possede<TSXGrilleCoursIndispo> Vue;
    QImage Image{1600, 1000, QImage::Format_RGB32};
};

void BM_PasPinceauIndispo(benchmark::State& state)
{
    IndispoEcransBench e(state.range(0) != 0, int32_t(state.range(1)));
    const TypeCelluleMaster debut = e.Cellule(1, 1, 1);
    int32_t i = 0;
    e.Image.fill(Qt::black);
    for (auto _ : state) {
        e.Zone->ModifierZone(debut, e.PasGlisser(i++ % NbPasGlisserIndispo), false, false, 0);
        e.Peindre();
    }
    bench::ExigerPeinture(state, e.Image);
    state.counters["blocs"] = double(e.Vue->InfoGrille().Blocs().size());
}
BENCHMARK(BM_PasPinceauIndispo)
    ->ArgNames({"hebdo", "profs"})
    ->Args({0, 1})
    ->Args({0, 20})
    ->Args({1, 1})
    ->Args({1, 20})
    ->Unit(benchmark::kMillisecond);

void BM_FinPinceauIndispo(benchmark::State& state)
{
    IndispoEcransBench e(state.range(0) != 0, int32_t(state.range(1)));
    const TypeCelluleMaster debut = e.Cellule(1, 1, 1), fin = e.Cellule(3, 4, 3);
    for (auto _ : state) {
        e.Zone->ModifierZone(debut, fin, true, false, 0);
        e.Session.Appels.clear();
    }
}
BENCHMARK(BM_FinPinceauIndispo)
    ->ArgNames({"hebdo", "profs"})
    ->Args({0, 1})
    ->Args({0, 20})
    ->Args({1, 1})
    ->Args({1, 20})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
