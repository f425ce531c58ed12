// The news read from the cache and turned into menu items (done at a menu update, on the
// user-interface thread), for 10, 100 and 1,000 messages and menu entries; and the main window's
// title, built at every change of user or base.
#include "app/infosdyn/CacheInfosDynamiques.h"
#include "app/infosdyn/GestionInfosDynamiques.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "ExecutionBancs.h"

#include <QAction>
#include <QApplication>
#include <QDomDocument>
#include <QMenu>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace orv;

// A cache of N messages and N menu entries (one in ten a sub-menu of two links).
void EcrireCache(const QString& AFichier, int N)
{
    // Items and menu entries are built as two separate strings because they go to different places
    // in the reply: the items inside the channel, the menus after it.
    QString items;
    QString menus;
    for (int i = 0; i < N; ++i) {
        // The first arg(i) replaces both %1 at once, and the second fills %2 with a priority from
        // 0 to 3. The paragraph tags are escaped so that the XML parser reads them as text and not
        // as child elements.
        items += QStringLiteral("<item><guid>g%1</guid><description>&lt;p&gt;Message %1&lt;/p&gt;</description>"
                                "<target>tous</target><priority>%2</priority></item>")
                     .arg(i)
                     .arg(i % 4);
        // With N = 10, only i = 0 makes a group, so there are 9 direct links and 1 sub-menu; with
        // N = 1,000, 900 and 100.
        if (i % 10 == 0)
            menus += QStringLiteral("<menu><title>Groupe %1</title><menus><menu><title>A</title><link>https://a.fr/%1</link>"
                                    "</menu><menu><title>B</title><link>https://b.fr/%1</link></menu></menus></menu>")
                         .arg(i);
        else
            menus += QStringLiteral("<menu><title>Lien %1</title><link>https://exemple.fr/%1</link><target>prof,admin</target></menu>")
                         .arg(i);
    }
    QDomDocument nouveau;
    // The cache goes through the application's own integration and saving functions instead of
    // being written by hand, so the benchmark reads the format they produce. The two-argument arg
    // replaces both markers in one pass.
    IntegrerReponseInfosDyn(QStringLiteral("<InfosDynamiques><channel><style version=\"1\">BODY{}</style>%1</channel>"
                                           "<menus>%2</menus><LastBuiltDate>x</LastBuiltDate></InfosDynamiques>")
                                .arg(items, menus),
                            nullptr, nouveau);
    SauverCacheInfosDyn(nouveau, AFichier);
}

void BM_MenusDynamiques(benchmark::State& state)
{
    // Declared first so that it is destroyed last: the folder and its cache file are removed only
    // after the manager and the menu are gone.
    QTemporaryDir dossier;
    const int n = int(state.range(0));
    // The file must be written before the manager is used, and under the same folder as
    // DossierCache below.
    EcrireCache(FichierCacheInfosDyn(dossier.path()), n);
    TConfigInfosDynamiques c;
    c.DossierCache = dossier.path();
    auto g = CreerPartage<TGestionInfosDynamiques>(std::move(c));
    g->SetStatut(1);
    QMenu menu;
    QAction* place = menu.addAction(QStringLiteral("Aide"));
    // Each iteration calls the manager twice on the same menu and place, with only the last
    // argument changed, so the time shown is that of the pair.
    for (auto _ : state) {
        g->GererMenusDynamiques(&menu, place, false, true);
        g->GererMenusDynamiques(&menu, place, false, false);
        benchmark::DoNotOptimize(menu.actions().size());
    }
    // Complexity() below fits its growth curve on this n; both are needed for the fit.
    state.SetComplexityN(n);
}
BENCHMARK(BM_MenusDynamiques)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Complexity();

void BM_TitreApplication(benchmark::State& state)
{
    // The two callbacks return fixed names and set both modified flags, so no real user or base is
    // looked up during the measure.
    IPtr<TInformationApplicationOV> info = TInformationApplicationOV::CreerStandard(
        {[](QString& ANom, bool& AModif) {
             ANom = QStringLiteral("Martin");
             AModif = true;
             return true;
         },
         [](QString& AFichier, bool& AModifiee) {
             AFichier = QStringLiteral("lycee.orv");
             AModifiee = true;
             return true;
         }});
    for (auto _ : state)
        benchmark::DoNotOptimize(info->StrTitreApplicationOV());
}
BENCHMARK(BM_TitreApplication);

} // namespace

int main(int argc, char** argv)
{
    // As the platform is chosen at construction, this precedes the application, which must be a
    // QApplication because QMenu is a widget.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
