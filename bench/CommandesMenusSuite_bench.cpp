// The menu commands of placement and lists through the real handlers of the menu form,
// offscreen, over the small test base of the course operations and its fake services.
//
//   VerrouillerExtraits/N:  "Verrouiller les cours extraits" then "Déverrouiller les cours
//                           extraits" with N extracted courses, every question answered Yes:
//                           the handler, the listing of the extraction, the state checks and
//                           the calls to the course service (fake), the summary.
//   ItemsMenuGeneral:       the general context-menu items built 1,000 times into an empty
//                           reference from the base menu.

#include "display/menus/EcrMenus.h"
#include "display/menus/Module.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/GestionMenus.h"

#include "controls/menus/ListeMenuContextuelItem.h"
#include "core/fichiers/RegistreApplication.h"
#include "operations/cours/EtatsCoursMenus.h"
#include "operations/testing/OperationsCoursEssai.h"
#include "platform/rtl/Possede.h"
#include "platform/system/MagasinReglages.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QTemporaryDir>

#include <memory>

namespace {

using namespace orv;

struct TBancMenus
{
    TBancMenus()
    {
        InitialiserModule_display_menus();
        TMagasinReglages::DefinirRacines(Dossier.filePath(QStringLiteral("machine")), Dossier.filePath(QStringLiteral("user")));
        TypeVersion v = TypeVersion::FaireVersion(9, 0, 2, 8);
        v.SetNomApplication(QStringLiteral("ORVANEL"));
        InitialiserRegistre(v, 10);
        TContexteFicheMenus c;
        c.TerminerSaisie = [] { return false; };
        c.MenuSarvexVisible = [] { return false; };
        Menus = FairePossede<TFicheMenus>(c);
    }
    ~TBancMenus()
    {
        Menus.reset();
        LibererRegistre();
        TMagasinReglages::DefinirRacines(QString(), QString());
    }
    QTemporaryDir Dossier;
    Possede<TFicheMenus> Menus;
};

void VerrouillerExtraits(benchmark::State& AEtat)
{
    TBancMenus banc;
    test::TMondeOperationsCoursEssai monde;
    const int64_t nombre = AEtat.range(0);
    for (int64_t i = 0; i < nombre; ++i) {
        const uint32_t n = monde.Base.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, uint32_t(i % 40), 2,
                                            test::TBaseEssaiVide::Semaines(1, 52));
        TypeCours cours = monde.Base.Base->XiCours()->Get(n);
        cours.EstExtrait = true;
        monde.Base.Base->XiCours()->ModifierCS(n, cours);
    }
    monde.Ops.Dialogues.Reponse = 6;
    TContexteGestionMenus contexte;
    contexte.Placement.ChangerEtatCours = [&monde](TypeOperationPlacement AOperation, bool ASelection) {
        (void)CommandeEtatCours(monde.Ops.Contexte, TypeModificationEtatCours(uint8_t(AOperation)), ASelection, false);
    };
    TGestionMenus gestion(*banc.Menus, std::move(contexte));
    QAction* verrouiller = banc.Menus->Item(u"CmdVerrouillerExtraits");
    QAction* deverrouiller = banc.Menus->Item(u"CmdDeverrouillerExtraits");
    // One round first: the course service must have been asked, else nothing is measured.
    verrouiller->trigger();
    if (monde.Services.Cours->Journal.isEmpty()) {
        AEtat.SkipWithError(qPrintable(QStringLiteral("rien n'a été verrouillé : ") + monde.Ops.Dialogues.Textes.join(u'|')));
        return;
    }
    for (auto _ : AEtat) {
        verrouiller->trigger();
        deverrouiller->trigger();
        monde.Ops.Dialogues.Textes.clear();
        monde.Services.Cours->Journal.clear();
    }
    AEtat.SetItemsProcessed(AEtat.iterations() * nombre);
}
BENCHMARK(VerrouillerExtraits)->Arg(100)->Arg(3000)->Unit(benchmark::kMillisecond);

void ItemsMenuGeneral(benchmark::State& AEtat)
{
    TBancMenus banc;
    TGestionMenus gestion(*banc.Menus, TContexteGestionMenus());
    for (auto _ : AEtat) {
        for (int i = 0; i < 1000; ++i) {
            Possede<TListeMenuContextuelItem> liste;
            banc.Menus->RemplirListeItemsMenuGeneral(liste);
            benchmark::DoNotOptimize(liste.get());
        }
    }
}
BENCHMARK(ItemsMenuGeneral)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    return orv::bench::ExecuterBancs(argc, argv);
}
