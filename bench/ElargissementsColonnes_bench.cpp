// The column widenings of a list: a table of n columns with mixed shares and caps (a third
// capped tightly, a third loosely, a third without cap) built and then distributing 2000 pixels
// over the columns the list shows (one in ten hidden), for 10, 100, 1000 and 3000 columns, over
// the columns of a test object and over a real multi-column list (10 to 1000 columns). The work
// is n log n (the entries sorted once, the list's columns found by name through an index and
// laid out once): x16 at most for x10 (n log n from 10 to 3,000 columns fits an exponent of
// about 1.2). And the time to open the planning configuration dialog
// (both pages built over the user's settings of the test base, then freed), as the grid frames
// open it.
//
// Measured (Release, GCC, the machine shared with other builds, load about 8, CPU time): 0.73,
// 11.3 and 660 us for 10, 100 and 1000 columns while each entry was inserted in place (x15, x58);
// 0.82, 8.9 and 114 us sorted once (x10.8, x12.8; fitted exponent 1.07); opening the dialog 3.8
// to 4.6 ms.

#include "screens/planning/config/ElargissementsColonnes.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "screens/planning/config/FicheConfigurationPlanning.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include "business/testing/BaseEssaiRelations.h"
#include "screens/planning/grille/InfoAfficheePlanning.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QHash>

#include <benchmark/benchmark.h>

#include <memory>

using namespace orv;

namespace {

class TColonnesBench final : public IColonnesElargissables
{
public:
    explicit TColonnesBench(int32_t ANombre)
    {
        for (int32_t i = 0; i < ANombre; ++i) {
            Noms.push_back(QStringLiteral("col%1").arg(i));
            FLargeurs.insert(Noms.back(), 40);
            if (i % 10 == 9)
                FMasquees.insert(Noms.back(), true);
        }
    }
    bool ColonneAfficheeParNom(const QString& ANom) const override
    {
        return FLargeurs.contains(ANom) && !FMasquees.contains(ANom);
    }
    int32_t LargeurColonneParNom(const QString& ANom) const override { return FLargeurs.value(ANom); }
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override
    {
        if (auto p = FLargeurs.find(ANom); p != FLargeurs.end())
            *p = ALargeur;
    }
    std::vector<QString> Noms;

private:
    QHash<QString, int32_t> FLargeurs;
    QHash<QString, bool> FMasquees;
};

void BM_ElargirColonnes(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    TColonnesBench colonnes(n);
    for (auto _ : state) {
        TTableElargissementsColonnes table;
        for (int32_t i = 0; i < n; ++i) {
            const int32_t maximum = i % 3 == 0 ? 5 + i % 7 : (i % 3 == 1 ? 60 + i % 11 : 0);
            table.DefinirElargissement(colonnes.Noms[size_t(i)], 1 + i % 4, maximum);
        }
        benchmark::DoNotOptimize(table.Elargir(colonnes, 2000));
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ElargirColonnes)->Arg(10)->Arg(100)->Arg(1000)->Arg(3000)->Complexity(benchmark::oNLogN)->Unit(benchmark::kMicrosecond);

void BM_ElargirListe(benchmark::State& state)
{
    const auto n = int32_t(state.range(0));
    TOzMStringList liste;
    for (int32_t i = 0; i < n; ++i)
        liste.AjouterColonne(liste.CreerColonne(QStringLiteral("col%1").arg(i), 40));
    for (int32_t i = 9; i < n; i += 10)
        liste.AfficherColonne(i + 1, false);
    TTableElargissementsColonnes table;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t maximum = i % 3 == 0 ? 5 + i % 7 : (i % 3 == 1 ? 60 + i % 11 : 0);
        table.DefinirElargissement(QStringLiteral("col%1").arg(i), 1 + i % 4, maximum);
    }
    for (auto _ : state) {
        for (int32_t i = 1; i <= n; ++i) // back to the widths before, without timing it
            if (auto* c = liste.Colonne(i))
                c->Largeur = 40;
        benchmark::DoNotOptimize(table.Elargir(liste, 2000));
    }
}
BENCHMARK(BM_ElargirListe)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_OuvrirConfigurationPlanning(benchmark::State& state)
{
    test::TBaseEssaiVide base;
    TParametresUtilisateur utilisateur(*base.Base);
    TParametresAffichagePlanningUtilisateur parametres(utilisateur);
    TXiInfoAfficheePlanning infos;
    infos.RemplirParDefaut();
    TypeParametrageFicheConfigurationGrille p;
    p.FGenreOngletCours = TypeGenreRessourceEx::ClasseEx;
    QImage image;
    for (auto _ : state) {
        TFicheConfigurationPlanning fiche(parametres, infos);
        fiche.SetParametreConfigurationGrille(p);
        fiche.Preparer();
        image = fiche.grab().toImage();
        fiche.Fermer();
    }
    bench::ExigerPeinture(state, image);
}
BENCHMARK(BM_OuvrirConfigurationPlanning)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ElargirColonnes", 16, 10}, {"BM_ElargirListe", 16, 10}});
}
