// The students' absence statements laid out, with the subject detail, for 100 and 1,000
// students of generated statements: each student about 30 absences spread over the 40 weeks of
// the year (one a week or so, some justified) and 8 subjects missed, printed on the recording
// target (TImprimableAbsenceReleve: one statement a student on new pages, the absences then the
// subjects, the continued pages under their title again). What the statements read of the base
// is measured with the absence list's own benches; here the rows are handed in, so the figures
// are the print's own. Ten times the students should cost about ten times the time: each
// statement is laid out alone. Measured (Release, load about 7): 1.20 ms then 1.31 ms a student,
// one page each, x10.9 for x10 (fitted exponent 1.04).
//
// Run: build with -DORV_BENCH=ON (Release), then build-rel/bench/orv_bench_releves_absences.

#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"
#include "screens/impression/absences/ContenuRelevesAbsences.h"
#include "screens/impression/absences/ImprimableAbsenceReleve.h"
#include "screens/impression/absences/Module.h"
#include "screens/impression/absences/OptionsAbsenceReleve.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <vector>

namespace {

using namespace orv;

// The rows of every student made once; each statement reads its own.
class TContenuRelevesGeneres : public IContenuRelevesAbsences
{
public:
    explicit TContenuRelevesGeneres(uint32_t AEleves)
    {
        static const QStringList matieres{QStringLiteral("Mathématiques"), QStringLiteral("Physique"),
                                          QStringLiteral("Français"),      QStringLiteral("Anglais"),
                                          QStringLiteral("Histoire"),      QStringLiteral("Biologie"),
                                          QStringLiteral("Philosophie"),   QStringLiteral("Sport")};
        for (uint32_t e = 0; e < AEleves; ++e) {
            std::vector<TLigneReleveAbsence> absences;
            const uint32_t nombre = 25 + (e * 7) % 11;
            for (uint32_t a = 0; a < nombre; ++a) {
                const uint32_t semaine = 1 + (a * 40) / nombre;
                absences.push_back({QStringLiteral("sem. %1 lundi %2h00").arg(semaine).arg(8 + (a + e) % 9),
                                    QStringLiteral("%1h00").arg(1 + a % 3), QStringLiteral("%1h00").arg(a % 3),
                                    (a + e) % 4 == 0 ? QStringLiteral("Oui") : QStringLiteral("Non")});
            }
            FAbsences.push_back(std::move(absences));
            std::vector<TLigneDetailMatiere> detail;
            for (const QString& m : matieres)
                detail.push_back({m, QStringLiteral("%1h00").arg(2 + e % 5), QStringLiteral("%1h00").arg(e % 3)});
            FMatieres.push_back(std::move(detail));
        }
    }
    QString LigneEleve(uint32_t ANumeroEleve) const override
    {
        return QStringLiteral("ELEVE %1 Prénom - Terminale %2").arg(ANumeroEleve).arg(ANumeroEleve % 12);
    }
    QString NomDocumentEleve(uint32_t ANumeroEleve) const override { return QStringLiteral("ELEVE %1").arg(ANumeroEleve); }
    std::vector<TLigneReleveAbsence> AbsencesEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t, int32_t,
                                                   TypeFiltreJustification) const override
    {
        return FAbsences.at(ANumeroEleve - 1);
    }
    std::vector<TLigneDetailMatiere> MatieresEleve(uint32_t ANumeroEleve, const TypeDomaine&, int32_t, int32_t) const override
    {
        return FMatieres.at(ANumeroEleve - 1);
    }
    TDateTime PremiereDate() const override { return EncodeDate(2027, 9, 6); }
    TypeJourOV JourDeLaPlace(uint32_t APlace) const override { return TypeJourOV(JourLundi + APlace / 20); }

private:
    std::vector<std::vector<TLigneReleveAbsence>> FAbsences;
    std::vector<std::vector<TLigneDetailMatiere>> FMatieres;
};

void BM_RelevesAbsences(benchmark::State& AState)
{
    const uint32_t nombre = uint32_t(AState.range(0));
    const TContenuRelevesGeneres contenu(nombre);
    std::vector<uint32_t> eleves;
    for (uint32_t e = 1; e <= nombre; ++e)
        eleves.push_back(e);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 40);
    test::TRapportEssai e;
    auto& imp = e.Rapport.CreerImprimable<TImprimableAbsenceReleve>(contenu);
    imp.GetOptionsRecap().Titre = QStringLiteral("Relevé d'absences");
    imp.GetOptionsRecap().FAvecDetailMatiere = true;
    imp.Init(eleves, 0, semaines, 119);
    imp.PropagerPolice();
    size_t pages = 0;
    for (auto _ : AState) {
        e.Cible.Lancer();
        pages = e.Cible.Pages.size();
        benchmark::DoNotOptimize(pages);
    }
    AState.counters["etudiants"] = double(nombre);
    AState.counters["pages"] = double(pages);
    AState.counters["par_etudiant"] =
        benchmark::Counter(double(nombre), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RelevesAbsences)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication app(argc, argv);
    if (!orv::test::ChargerPolicesImpressionEssai())
        return 1;
    orv::InitialiserModule_screens_impression_absences();
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_RelevesAbsences", 12.5, 10}});
}
