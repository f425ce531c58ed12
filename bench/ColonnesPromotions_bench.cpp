// The promotion list's columns and the cursus of promotions: a paint of 40 rows by 15 promotion
// columns of the list (promotions with their partitions unfolded, TDs and options), and the
// lines of the cursus dialog built for 50 promotions over a calendar whose five periods hold
// weeks (six lines with the whole year), each promotion following a cursus per period.

#include "screens/listes/classes/AffichageChoixCursusDePromo.h"
#include "screens/listes/classes/ColonnesClasseEssai.h"
#include "screens/listes/classes/InfoColonneOVListeClasse.h"

#include "business/testing/BaseEssaiCursus.h"
#include "controls/listes/OzMStringList.h"
#include "domain/ressources/Partition.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "screens/cursus/SupAffCursus.h"
#include "screens/listes/ressources/AffichageListePromotion.h"
#include "ExecutionBancs.h"
#include "PeintureBancs.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <memory>
#include <set>

using namespace orv;

namespace {

using CC = TypeColonneClasse;

constexpr int32_t KLignesVisibles = 40;
constexpr int32_t KHauteurLigne = 18;
// Eight classes with three TDs and one option each make 8 x 5 = 40 resources, to which 16
// partitions are added.
constexpr int KClasses = 8;

void BM_PeintureColonnesPromotions(benchmark::State& AEtat)
{
    test::TBaseEssaiVide base;
    for (int c = 0; c < KClasses; ++c) {
        const QString nom = QStringLiteral("Classe %1").arg(c);
        const uint32_t classe = base.Ressource(TypeGenreRessource::Classe, nom);
        base.Relier(classe, classe);
        std::vector<uint32_t> tds;
        for (int t = 0; t < 3; ++t) {
            tds.push_back(base.Ressource(TypeGenreRessource::TD, nom + QStringLiteral(" TD%1").arg(t)));
            base.Relier(classe, tds.back());
        }
        const uint32_t option = base.Ressource(TypeGenreRessource::Option, nom + QStringLiteral(" Latin"));
        base.Relier(classe, option);
        // Two partitions per class: a named one holding the three TDs, and an unnamed one holding
        // the option alone.
        for (const uint32_t p : {base.Partition(classe, QStringLiteral("Groupes"), {tds[0], tds[1], tds[2]}),
                                 base.Partition(classe, QString(), {option})}) {
            // A local copy: the two flags reach the base only through ModifierCS. This is done
            // before the table is initialised, so that it reads partitions already unfolded.
            TypePartition partition = base.Base->XiPartition()->Get(p);
            partition.EstExtrait = true;
            partition.EstDeployee = true;
            base.Base->XiPartition()->ModifierCS(p, partition);
        }
    }
    // This array feeds both the set of visible columns and the columns added to the list, which
    // keeps the two in step. Its order is the order in which the list receives them.
    const CC colonnes[] = {CC::ColClasseCode,        CC::ColClasseNom,         CC::ColClasseIdentifiant,
                           CC::ColClasseNbProfs,     CC::ColClasseCursus,      CC::ColClasseFamille,
                           CC::ColClasseEffSaisi,    CC::ColClasseEffCalcule,  CC::ColClasseMHJ,
                           CC::ColClasseMHH,         CC::ColClasseCalendrier,  CC::ColClasseHE,
                           CC::ColClasseLibelleLong, CC::ColClasseNbJoursPresent, CC::ColClasseVisible};
    TEnsembleColonnesLignes visibles;
    for (const CC c : colonnes)
        visibles.Inclure(c);
    // The context keeps the address of this local, which therefore has to stay alive as long as
    // the table uses it.
    TRubriquesDeployeesEnMemoire deployees;
    TContexteListesRessources contexte;
    contexte.Base = base.Base;
    contexte.Rubriques = &deployees;
    TAffichageListePromotion table(CC::ColClasseNom, visibles, contexte);
    table.Initialiser(0, 1, true, false, false, 0);
    test::TMondeColonnesClasseEssai monde(*base.Base);
    monde.Commun.Genre = TypeGenreRessource::Classe;
    // Declared after the table and the column world its columns are built from, so the list is
    // destroyed before them.
    TSXSkinListe liste;
    liste.SetFixedCols(0);
    liste.SetFixedRows(1);
    liste.SetDefaultRowHeight(KHauteurLigne);
    for (const CC c : colonnes)
        liste.AjouterColonne(FairePossede<TInfoColonneOVListeClasse>(
            TParametresColonneListeClasse{table, liste, monde, c, 60, QString(), true}));
    // The row count comes from the table, so this has to follow table.Initialiser.
    liste.InitialiserNombreLignes(int32_t(table.NombreArticlesAffiches()), 2);
    // Room for 40 rows and the fixed one: 41 x 18 + 40 = 778 high, and 15 x 61 + 40 = 955 wide.
    // The 15 is written by hand and must follow the length of the column array.
    liste.resize(15 * 61 + 40, (KLignesVisibles + 1) * KHauteurLigne + 40);
    liste.show();
    // Delivers the pending show and resize events, so that the viewport has its final size when
    // the image is created from it.
    QApplication::processEvents();
    QImage image(liste.Liste()->viewport()->size(), QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels. With this fill, whatever the list leaves unpainted
    // is still black when ExigerPeinture receives the image.
    image.fill(Qt::black);
    for (auto _ : AEtat) {
        // Renders the whole viewport synchronously at each iteration, where update() would only
        // queue a repaint.
        liste.Liste()->viewport()->render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
    bench::ExigerPeinture(AEtat, image);
    // Counts the rows the table holds, which need not equal the 40 the widget is sized for.
    AEtat.counters["lignes"] = double(table.NombreArticlesAffiches());
}
BENCHMARK(BM_PeintureColonnesPromotions)->Unit(benchmark::kMillisecond);

void BM_ChoixCursusDePromo(benchmark::State& AEtat)
{
    test::TBaseEssaiCursus f;
    test::TParametresUtilisateurEssai parametres;
    const TContexteCursus contexte{*f.Base, parametres, {}};
    std::vector<TypeDomaine> periodes;
    // Five adjoining ranges without overlap: weeks 1 to 10, 11 to 20, and so on up to 41 to 50.
    for (uint32_t p = 0; p < 5; ++p)
        periodes.push_back(test::TBaseEssaiVide::Semaines(1 + p * 10, 10 + p * 10));
    const uint32_t calendrier = f.Calendrier(periodes);
    std::vector<uint32_t> cursus;
    for (int c = 0; c < 6; ++c)
        cursus.push_back(f.Cursus(QStringLiteral("C%1").arg(c)));
    std::set<uint32_t> promotions;
    for (int p = 0; p < 50; ++p) {
        const uint32_t promo = f.Ressource(TypeGenreRessource::Classe, QStringLiteral("P%1").arg(p));
        promotions.insert(promo);
        // Periods count from 1 here. The index shifts with the promotion, so each one follows five
        // different cursus and skips number p % 6: promotion 4 takes 5, 0, 1, 2, 3 and skips 4.
        for (uint32_t periode = 1; periode <= 5; ++periode)
            f.Suivre(promo, cursus[size_t((p + int(periode)) % 6)], periode, {}, calendrier);
    }
    // One table serves the whole loop: each iteration initialises it again, and its construction
    // is not timed.
    TAffichageChoixCursusDePromo table(contexte);
    for (auto _ : AEtat) {
        table.Initialiser(promotions, calendrier);
        benchmark::DoNotOptimize(table.NombreLignes());
    }
    // Read once the loop has ended, so it gives the line count left by the last Initialiser.
    AEtat.counters["lignes"] = double(table.NombreLignes());
}
BENCHMARK(BM_ChoixCursusDePromo)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    // No growth limit is passed: both benches run at a single size, which leaves no ratio to
    // compare.
    return orv::bench::ExecuterBancs(argc, argv);
}
