// Printed lists: a list of 12 columns, the first two fixed on every page, printed to the recording
// target by the printable list and by the older-style list of cell procedures, in rows a second
// for 300, 3,000 and 30,000 rows (growth near linear), with the memory of the recorded pages;
// then the 3,000-row list of each kind replayed into a PDF file.

#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimablesTableauEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <variant>
#include <vector>

namespace orv {

namespace {

// Both kinds of list take their titles and cells from the same table, so this width sets the cost
// of a row for both: 3,000 rows make 36,000 cells.
constexpr int32_t KColonnes = 12;

// Every row gets exactly as many cells as there are titles. Titles count from 1 and cells from 0,
// so "L0C0" stands under "Colonne 1".
test::TTableauEssai Tableau(int32_t ALignes)
{
    test::TTableauEssai t;
    t.Nom = QStringLiteral("Élèves");
    for (int32_t c = 0; c < KColonnes; ++c)
        t.Titres << QStringLiteral("Colonne %1").arg(c + 1);
    for (int32_t l = 0; l < ALignes; ++l) {
        QStringList ligne;
        for (int32_t c = 0; c < KColonnes; ++c)
            ligne << QStringLiteral("L%1C%2").arg(l).arg(c);
        t.Lignes.push_back(ligne);
    }
    t.ColonnesFixesGauche = 2;
    return t;
}

// The bytes the recorded pages hold: their operations and the texts they draw.
double MemoirePages(const std::vector<TPageEnregistree>& APages)
{
    double octets = 0;
    for (const TPageEnregistree& page : APages) {
        // Counts the operations in use, not the capacity reserved for them, so the figure is a
        // lower bound of the real allocation.
        octets += double(page.Operations().size() * sizeof(TOperationPage));
        for (const auto& op : page.Operations()) {
            // The characters of a text lie outside the operation itself and are added here: "L0C0"
            // in a family name of five letters adds 9 QChar, 18 bytes. Other kinds of operation
            // count for their fixed size only.
            if (const auto* texte = std::get_if<TOpTexte>(&op))
                octets += double((texte->Texte.size() + texte->Famille.size()) * sizeof(QChar));
        }
    }
    return octets;
}

enum class TypeListe { Nouvelle, Ancienne };

// A report tied to its recording target, ready for Cible.Lancer(). The report is given the address
// of the Cible member, so the object has to stay where it was built.
struct TTravail
{
    TTravail(TypeListe AType, int32_t ALignes)
    {
        Rapport.Options().AvecDate = false;
        const test::TTableauEssai tableau = Tableau(ALignes);
        if (AType == TypeListe::Nouvelle) {
            Rapport.CreerImprimable<test::TImprimableTableau>().Tableaux.push_back(tableau);
        } else {
            auto& imp = Rapport.CreerImprimable<test::TImprimableOldTableau>();
            imp.Titres = tableau.Titres;
            imp.Lignes = tableau.Lignes;
        }
        Rapport.SetCibleRapport(&Cible, TypeCibleRapport::impCibleImprimante);
    }
    // Declared before Cible, whose initialiser takes it; members are built in this order.
    TRapport Rapport;
    test::TCibleEnregistreuse Cible{Rapport};
};

void Imprimer(benchmark::State& AState, TypeListe AType)
{
    const int32_t lignes = int32_t(AState.range(0));
    TTravail travail(AType, lignes);
    double memoire = 0;
    size_t pages = 0;
    // Only the print is timed. The table and the report are made once, before the loop, and the
    // measuring and emptying of the pages run with the clock stopped.
    for (auto _ : AState) {
        travail.Cible.Lancer();
        AState.PauseTiming();
        memoire = MemoirePages(travail.Cible.Pages);
        pages = travail.Cible.Pages.size();
        // Emptied after each print, so that the pages counted next time are those of one run, not
        // a running total.
        travail.Cible.Pages.clear();
        travail.Cible.Documents.clear();
        AState.ResumeTiming();
    }
    // The rate multiplies the rows by the iterations: 3,000 rows printed 10 times in 0.2 s give
    // 150,000 rows a second. The two counters below are plain values from the last print.
    AState.counters["lignes/s"] = benchmark::Counter(double(lignes), benchmark::Counter::kIsIterationInvariantRate);
    AState.counters["pages"] = double(pages);
    AState.counters["octets pages"] = memoire;
}

void BM_ListeImprimee(benchmark::State& AState)
{
    Imprimer(AState, TypeListe::Nouvelle);
}
// 300, 3,000 and 30,000 students; in the suite's quick run the first two (x10).
void TaillesListes(benchmark::internal::Benchmark* ABanc)
{
    orv::bench::TaillesBanc(ABanc, {300, 3000, 30000}, {300, 3000});
}
BENCHMARK(BM_ListeImprimee)->Apply(TaillesListes)->Unit(benchmark::kMillisecond);

void BM_ListeOldImprimee(benchmark::State& AState)
{
    Imprimer(AState, TypeListe::Ancienne);
}
BENCHMARK(BM_ListeOldImprimee)->Apply(TaillesListes)->Unit(benchmark::kMillisecond);

// The list is printed once, untimed, and its pages are kept, since every iteration replays them
// into the same path.
void EnPdf(benchmark::State& AState, TypeListe AType)
{
    TTravail travail(AType, int32_t(AState.range(0)));
    travail.Cible.Lancer();
    QTemporaryDir dossier;
    const QString chemin = QDir(dossier.path()).filePath(QStringLiteral("liste.pdf"));
    for (auto _ : AState) {
        if (!test::EcrirePdf(travail.Cible.Pages, chemin))
            AState.SkipWithError("PDF non écrit");
    }
    AState.counters["pages"] = double(travail.Cible.Pages.size());
    // Read while dossier is alive, because its destructor removes the folder and the PDF with it.
    AState.counters["octets PDF"] = double(QFileInfo(chemin).size());
}

void BM_ListeImprimeePdf(benchmark::State& AState)
{
    EnPdf(AState, TypeListe::Nouvelle);
}
BENCHMARK(BM_ListeImprimeePdf)->Arg(3000)->Unit(benchmark::kMillisecond);

void BM_ListeOldImprimeePdf(benchmark::State& AState)
{
    EnPdf(AState, TypeListe::Ancienne);
}
BENCHMARK(BM_ListeOldImprimeePdf)->Arg(3000)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace orv

int main(int argc, char** argv)
{
    // The platform is chosen before QGuiApplication, which loads it when constructed; the fonts
    // come after, as Qt's font database needs the application.
    orv::bench::PlateformeHorsEcran();
    QGuiApplication app(argc, argv);
    orv::test::ChargerPolicesImpressionEssai();
    // Ten times the rows may take at most about twelve times as long: 5 ms for 300 rows allows 60
    // ms for 3,000. The PDF benches run at a single size, so they have no growth to compare.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_ListeImprimee", 12, 10}, {"BM_ListeOldImprimee", 12, 10}});
}
