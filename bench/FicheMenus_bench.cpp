// The menu form, offscreen.
//
//   Construction:      the whole form: both main menus from the table (about 370 items), their
//                      pictures, the captions and the three recent-bases lists (empty).
//   Captions:          MettreAJourCaptionsMenus after a language change, every key translated.
//   BasesRecentes:     the three recent-bases lists refreshed from a settings store of 20
//                      bases whose files exist (read, checked, captioned).

#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/TableItemsMenus.h"

#include "core/fichiers/RegistreApplication.h"
#include "data/utilisateurs/ServicesClient.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "runtime/testing/TraductionsEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace orv;

// The context keeps only the address of ARun, so the event must outlive the form; the benchmarks
// declare it before the form for that reason.
TContexteFicheMenus ContexteBanc(TMulticastEvent<TNotifyEvent>& ARun)
{
    TContexteFicheMenus c;
    c.EvenementRun = &ARun;
    c.Moteur = [] { return IPtr<IMoteurAffichage>(); };
    c.MoteurParametre = [] { return IPtr<IMoteurAffichageParametre>(); };
    c.MoteurPreference = [] { return IPtr<IMoteurAffichageParametresPref>(); };
    c.MenuSarvexVisible = [] { return false; };
    c.TerminerSaisie = [] { return false; };
    return c;
}

// A settings store in a temporary folder holding ANombre recent bases whose files exist.
struct TMagasinBanc
{
    explicit TMagasinBanc(int ANombre)
    {
        // The roots must point into the temporary folder before the registry is initialised and
        // written to, or the bench would work on the user's own settings.
        TMagasinReglages::DefinirRacines(Dossier.filePath(QStringLiteral("machine")), Dossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        DefinirNombreBasesMemorisees(ANombre);
        EcrireNombreBasesMemorisees();
        for (int n = 1; n <= ANombre; ++n) {
            const QString chemin = QDir(Dossier.path()).filePath(QStringLiteral("base%1.orv").arg(n));
            // Opening for writing creates the file, left empty; the QFile closes it at the end of
            // each turn.
            QFile f(chemin);
            (void)f.open(QIODevice::WriteOnly);
            EcrireValeurSession(QStringLiteral("Base %1").arg(n), chemin);
        }
    }
    ~TMagasinBanc()
    {
        // The registry is released while the roots still name the temporary folder; Dossier, a
        // member, is removed only after this body has run.
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    QTemporaryDir Dossier;
};

void BM_Construction(benchmark::State& AEtat)
{
    TMagasinBanc magasin(0);
    TMulticastEvent<TNotifyEvent> run;
    for (auto _ : AEtat) {
        // The form is built and destroyed within one turn, so the time covers both.
        auto fiche = FairePossede<TFicheMenus>(ContexteBanc(run));
        benchmark::DoNotOptimize(fiche.get());
    }
}
BENCHMARK(BM_Construction)->Unit(benchmark::kMillisecond);

void BM_Captions(benchmark::State& AEtat)
{
    TMagasinBanc magasin(0);
    test::TTraductionsEssai traductions;
    QHash<QString, QString> textes;
    // Items whose text is not a key are left out. The hash merges repeated keys, so the counter
    // "cles" gives distinct keys, not menu items.
    for (const TDescriptionItemMenu& d : ItemsMenus())
        if (d.Texte == TypeTexteItem::Cle)
            textes.insert(QString::fromUtf16(d.Cle), QStringLiteral("EN ") + QString::fromUtf16(d.Libelle));
    TMulticastEvent<TNotifyEvent> run;
    // The form is built before the translations are loaded, so the captions change on the first
    // pass; later passes apply the same texts again.
    TFicheMenus fiche(ContexteBanc(run));
    (void)traductions.Charger(textes);
    for (auto _ : AEtat)
        fiche.MettreAJourCaptionsMenus();
    AEtat.counters["cles"] = double(textes.size());
}
BENCHMARK(BM_Captions)->Unit(benchmark::kMicrosecond);

void BM_BasesRecentes(benchmark::State& AEtat)
{
    TMagasinBanc magasin(20);
    TMulticastEvent<TNotifyEvent> run;
    TFicheMenus fiche(ContexteBanc(run));
    for (auto _ : AEtat)
        fiche.RafraichirMenusReouvrir();
}
BENCHMARK(BM_BasesRecentes)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform when the application object is constructed, so the offscreen choice
    // has to come first.
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    InitialiserModule_display_menus();
    return orv::bench::ExecuterBancs(argc, argv);
}
