// The students' import at school sizes, over the test base with the real student, parent and tie
// services: files of 5,000 and 50,000 students (name, first name, birth date, an e-mail, two
// promotions with their entry dates, two parents with a kinship) imported into an empty base,
// then the same file again into the base the first run filled, which updates only.
//
// What to read: lines per second ("items_per_second") of each run at each size, and the growth
// from the smaller size to the larger. A line is a bounded number of look-ups by sorted keys
// (the student by name, first name and birth date, each promotion, each parent by name and first
// name, the ties) and, the first time, its creations, so both runs are linear in the lines (the
// bench allows x12 for x10). The second run must create nothing: a student, a parent, a tie or a
// membership it adds stops the bench with an error.

#include "domain/eleves/Eleve.h"
#include "exchange/genres/eleves/ImportEleve.h"
#include "exchange/genres/eleves/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/testing/BasePersonnesImportEssai.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/Responsable.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;

const QStringList KColonnes{"NOM", "PRENOM", "DATEDENAIS", "EMAIL", "PROMOTION", "DtINPROMO", "R1_Nom", "R1_Prenom",
                            "R1_Parente", "R2_Nom", "R2_Prenom", "R2_Parente"};

// Two promotions of 40 and the first days of the year; names that repeat across the file, as
// in a school's.
std::vector<QStringList> Fichier(int32_t ANombre)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ANombre));
    for (int32_t i = 0; i < ANombre; ++i) {
        const QString nom = QStringLiteral("Nom%1").arg(i / 3);
        lignes.push_back({nom, QStringLiteral("Prénom%1").arg(i), QStringLiteral("%1/03/2012").arg(1 + i % 28, 2, 10, QLatin1Char('0')),
                          QStringLiteral("eleve%1@exemple.fr").arg(i),
                          QStringLiteral("Classe %1;Option %2").arg(i % 40).arg(i % 12),
                          QStringLiteral("01/09/2026;%1/09/2026").arg(1 + i % 20, 2, 10, QLatin1Char('0')), nom,
                          QStringLiteral("Père%1").arg(i), QStringLiteral("Père"), nom,
                          QStringLiteral("Mère%1").arg(i), QStringLiteral("Mère")});
    }
    return lignes;
}

int32_t Importer(test::TBasePersonnesImportEssai& AMonde, const std::vector<QStringList>& ALignes)
{
    Possede<TImportEleve> imp = Creer<TImportEleve>();
    imp->SetXiBase(AMonde.B.Base);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnes, ALignes);
    source.Options().SetSeparateurListe(QLatin1Char(';'));
    return imp->LancerImport(source, correspondance, nullptr);
}

std::array<size_t, 4> Tailles(const test::TBasePersonnesImportEssai& AMonde)
{
    const TBaseXiOV& b = *AMonde.B.Base;
    return {b.XiEleve()->NumerosArticles().size(), b.XiResponsable()->NumerosArticles().size(),
            b.XiRelationEleveResponsable()->NumerosArticles().size(),
            b.XiRelationRessourceEleve()->NumerosArticles().size()};
}

// Arguments: the students, and 0 the first run into the empty base, 1 the second one.
void BM_ImportEleves(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const bool seconde = AEtat.range(1) == 1;
    const std::vector<QStringList> lignes = Fichier(nombre);
    int64_t acceptees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto monde = std::make_unique<test::TBasePersonnesImportEssai>();
        if (seconde && Importer(*monde, lignes) != nombre) {
            AEtat.SkipWithError("la première importation a refusé des lignes");
            return;
        }
        const std::array<size_t, 4> avant = Tailles(*monde);
        AEtat.ResumeTiming();
        acceptees += Importer(*monde, lignes);
        AEtat.PauseTiming();
        if (seconde && Tailles(*monde) != avant) {
            AEtat.SkipWithError("la seconde importation a créé des articles");
            return;
        }
        monde.reset();
        AEtat.ResumeTiming();
    }
    if (acceptees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée");
    AEtat.SetItemsProcessed(acceptees);
}
// 5,000 and 50,000 lines, each both ways; in the suite's quick run 1,000 and 10,000 (x10 still).
void TaillesImport(benchmark::internal::Benchmark* ABanc)
{
    ABanc->ArgsProduct({orv::bench::ModeRapide() ? std::vector<int64_t>{1000, 10000} : std::vector<int64_t>{5000, 50000},
                        {0, 1}});
}
BENCHMARK(BM_ImportEleves)
    ->Apply(TaillesImport)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_eleves();
    // Linear in the lines, both runs.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ImportEleves/n/0/iterations:1", 12, 10},
                                      {"BM_ImportEleves/n/1/iterations:1", 12, 10}});
}
