// Picking from lists as the screens do it. A selection box opened on 5,000 and 50,000 items that
// its content sorts by a criterion first: the opening (sort, layout, columns, placement, first
// paint) should grow a little faster than the items for the sort (x10 items: about x14 time at
// most). One letter typed in the box runs the default typing search over the items' texts
// (linear, it stops at the first text reaching the letter; measured with the letter near the end).
// Ten stacked lists of a course sheet share the panel's height: one layout hands the rows out
// and stacks the lists, which should take well under a millisecond.
// The selection dialog's room rows over a base of 300 and 3,000 rooms, with the hooks the
// program fills: data filtering on and every third room hidden by the user's visibility, asked
// of the visibility table for each room. Linear in the rooms plus the row table's index
// insertions: x10 rooms should cost x12 at most.
//
// Reported: items opened, letters typed, layouts, rooms filtered per second.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/ContenuSelec.h"
#include "controls/selection/SXMListe.h"
#include "controls/selection/SXMultiListes.h"
#include "controls/selection/SXSelec.h"
#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/Ressource.h"
#include "rules/selection/ConstructionSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/selection/SourceSelectionBase.h"
#include "rules/selection/XiSelection.h"
#include "timetable/base/BaseXiOV.h"
#include "users/visibilite/Visibilites.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QTimer>

#include <algorithm>
#include <numeric>

namespace {

using namespace orv;

// Names in random order, sorted on each run by the criterion (the name, or its length).
class TContenuNoms : public TContenuSelec
{
public:
    explicit TContenuNoms(int ANombre)
    {
        QRandomGenerator hasard(69);
        for (int i = 0; i < ANombre; ++i) {
            QString nom;
            for (int j = 0, n = 4 + hasard.bounded(8); j < n; ++j)
                nom += QChar(u'a' + hasard.bounded(26));
            FNoms << nom;
        }
    }
    void Initialiser(TSXSelec*) override
    {
        FOrdre.resize(size_t(FNoms.size()));
        std::iota(FOrdre.begin(), FOrdre.end(), 0);
        std::sort(FOrdre.begin(), FOrdre.end(), [this](int A, int B) { return FNoms[A] < FNoms[B]; });
    }
    bool ValiderSelection(TSXSelec*, const TTableauEntiers&, const TTableauEntiers&) override { return true; }
    bool RecalculerChoix(TSXSelec*, TTableauEntiers&, TTableauEntiers&, int32_t& ANbChoix, bool) override
    {
        ANbChoix = int32_t(FNoms.size());
        return ANbChoix == 0;
    }
    QString GetTexte(TSXSelec*, int32_t, int32_t ARow, bool, QFont&, int32_t&, QRect&, uint32_t&, int32_t) override
    {
        return ARow >= 0 && size_t(ARow) < FOrdre.size() ? FNoms[FOrdre[size_t(ARow)]] : QString();
    }

private:
    QStringList FNoms;
    std::vector<int> FOrdre;
};

void BM_OuvrirSelecTriee(benchmark::State& state)
{
    TContenuNoms contenu(int(state.range(0)));
    for (auto _ : state) {
        TSXSelec boite(nullptr, QRect(100, 100, 80, 20), nullptr);
        QTimer::singleShot(0, &boite, [&boite] { boite.Annuler(); });
        benchmark::DoNotOptimize(boite.ExecuterSaisie(&contenu, {TypeOptionSelec::cSelecModale, TypeOptionSelec::cSelecAvecTri}));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OuvrirSelecTriee)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_LettreTapee(benchmark::State& state)
{
    TContenuNoms contenu(50000);
    TSXSelec boite(nullptr, QRect(100, 100, 80, 20), nullptr);
    QTimer::singleShot(0, &boite, [&] {
        TOzMStringList* liste = boite.ListeChoix()->Liste();
        // Each letter starts a new search: the list's clock jumps past its typing delay.
        int64_t temps = 0;
        liste->Horloge = [&temps] { return temps += 10000; };
        for (auto _ : state) {
            QKeyEvent lettre(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
            QApplication::sendEvent(liste, &lettre);
        }
        boite.Annuler();
    });
    boite.ExecuterSaisie(&contenu, {TypeOptionSelec::cSelecModale});
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LettreTapee)->Unit(benchmark::kMicrosecond);

void BM_RepartirDixListes(benchmark::State& state)
{
    TSXMultiListes panneau;
    panneau.SetListCount(10);
    panneau.resize(400, 30 * (panneau.DefaultRowHeight() + 1));
    for (int32_t i = 1; i <= 10; ++i)
        panneau.DefinirNombreLignes(i, 2 + 3 * i);
    for (auto _ : state)
        panneau.DisposerListes();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RepartirDixListes)->Unit(benchmark::kMicrosecond);

void BM_SallesFiltreesParVisibilite(benchmark::State& state)
{
    const int n = int(state.range(0));
    test::TBaseEssaiVide base;
    TVisibilites visibilites(*base.Base, [] { return true; });
    const uint32_t vide = base.Base->XiRessource()->NumeroArticleVide(TypeGenreRessource::Salle);
    base.Relier(vide, vide, true);
    for (int i = 0; i < n; ++i) {
        const uint32_t salle = base.Salle(QStringLiteral("Salle %1").arg(i, 5, 10, QLatin1Char('0')));
        base.Relier(salle, salle, true);
        (void)visibilites.CreerVisibilite(TypeArticleVisible::Ressource, salle, i % 3 != 0);
    }
    TSourceSelectionBase source(*base.Base);
    source.Crochets.RessourceMasquee = [&visibilites](uint32_t ASalle) {
        return !visibilites.EstVisibleSelonFiltrage(TypeArticleVisible::Ressource, ASalle);
    };
    TEtatSelection etat;
    // Only the user's visibility filters the rooms.
    etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementLibres = false;
    etat.OptionsSelectionParGenre[size_t(TypeGenreSelection::SelectionSalles)].UniquementExtraites = false;
    TContexteSelection ctx(source, nullptr, etat, TypeGenreSelection::SelectionSalles);
    for (auto _ : state) {
        ConstruireSelection(ctx, {}, false, ToutesProtections, ToutesProtections);
        benchmark::DoNotOptimize(etat.Table().NombreArticles());
    }
    state.counters["lignes"] = double(etat.Table().NombreArticles());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SallesFiltreesParVisibilite)->Arg(300)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_OuvrirSelecTriee", 14, 10},
                                                  {"BM_SallesFiltreesParVisibilite", 12, 10}});
}
