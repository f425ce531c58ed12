// The rooms' and the subjects' kinds at school sizes, over the test base with the real room,
// subject, site and family services: files of 2,000 and 20,000 room lines (a third of them in room
// groups of 10, written "<group>room", with a capacity and a long label) and as many subject lines
// (UID-identifier, label, code, long label, daily maximum and coefficient) imported into an empty base, then every
// room and every subject exported back.
//
// What to read: lines per second ("items_per_second") of each run at each size, and the growth
// from the smaller size to the larger. A line is a bounded number of look-ups by sorted keys (the
// room, its group, the link of the group to the room; the subject by UID and by label and code,
// the UID held by no other subject) and its
// creations, so every run is linear in the lines (the bench allows x12 for x10); the link look-up
// must not walk the group's rooms one by one against all groups.

#include "domain/ressources/Ressource.h"
#include "exchange/genres/matieres/ExportMatiere.h"
#include "exchange/genres/matieres/ImportMatiere.h"
#include "exchange/genres/matieres/Module.h"
#include "exchange/genres/salles/ExportSalle.h"
#include "exchange/genres/salles/ImportSalle.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/moteur/ChampExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/testing/CibleExportEnregistreuse.h"
#include "exchange/testing/SourceImportScriptee.h"
#include "timetable/base/BaseXiOV.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using namespace orv;

const QStringList KColonnes{"NOM", "CODE", "CAPACITE", "LIBLONG"};

std::vector<QStringList> Fichier(int32_t ANombre)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ANombre));
    for (int32_t i = 0; i < ANombre; ++i) {
        const QString salle = QStringLiteral("S%1").arg(i);
        const QString nom = i % 3 == 0 ? QStringLiteral("<G%1>").arg(i / 30) + salle : salle;
        lignes.push_back({nom, QStringLiteral("s%1").arg(i), QString::number(10 + i % 30),
                          QStringLiteral("Salle numéro %1").arg(i)});
    }
    return lignes;
}

int32_t Importer(test::TBaseImportOVEssai& B, const std::vector<QStringList>& ALignes)
{
    Possede<TImportSalle> imp = Creer<TImportSalle>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnes)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnes, ALignes);
    return imp->LancerImport(source, correspondance, nullptr);
}

size_t Exporter(test::TBaseImportOVEssai& B)
{
    Possede<TExportSalle> exp = Creer<TExportSalle>();
    exp->SetXiBase(B.Base);
    exp->SetSurExportAutomatique(true);
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    TCorrespondanceExport correspondance(QStringLiteral("Salles"));
    for (const char* nom : {"NUMERO", "CODE", "NOM", "LIBLONG", "CAPACITE", "NOMBRE"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes.size();
}

// Arguments: the lines, and 0 the import into the empty base, 1 the export of what it made.
void BM_SallesReferentiel(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const bool exporter = AEtat.range(1) == 1;
    const std::vector<QStringList> lignes = Fichier(nombre);
    int64_t traitees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<test::TBaseImportOVEssai>();
        if (exporter && Importer(*base, lignes) != nombre) {
            AEtat.SkipWithError("l'importation a refusé des lignes");
            return;
        }
        AEtat.ResumeTiming();
        if (exporter) {
            // The rooms and their groups (one group for 10 grouped rooms).
            if (Exporter(*base) < size_t(nombre)) {
                AEtat.SkipWithError("l'exportation a perdu des salles");
                return;
            }
            traitees += nombre;
        } else {
            traitees += Importer(*base, lignes);
        }
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    if (traitees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée");
    AEtat.SetItemsProcessed(traitees);
}
BENCHMARK(BM_SallesReferentiel)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

const QStringList KColonnesMatieres{"ID_EXT", "LIBELLE", "CODE", "LIBLONG", "MHJ", "COEFF"};

std::vector<QStringList> FichierMatieres(int32_t ANombre)
{
    std::vector<QStringList> lignes;
    lignes.reserve(size_t(ANombre));
    for (int32_t i = 0; i < ANombre; ++i)
        lignes.push_back({QStringLiteral("uid-m%1").arg(i), QStringLiteral("Matière %1").arg(i), QStringLiteral("m%1").arg(i),
                          QStringLiteral("Matière numéro %1").arg(i), QStringLiteral("%1h00").arg(1 + i % 4),
                          QStringLiteral("%1,5").arg(i % 3)});
    return lignes;
}

int32_t ImporterMatieres(test::TBaseImportOVEssai& B, const std::vector<QStringList>& ALignes)
{
    Possede<TImportMatiere> imp = Creer<TImportMatiere>();
    imp->SetXiBase(B.Base);
    imp->SetRecherche(&B.Extraction, B.Parametres);
    TCorrespondanceImport correspondance(true);
    for (const QString& colonne : KColonnesMatieres)
        correspondance.Associer(colonne, imp->ChercherChampParNomRef(colonne));
    test::TSourceImportScriptee source(KColonnesMatieres, ALignes);
    return imp->LancerImport(source, correspondance, nullptr);
}

size_t ExporterMatieres(test::TBaseImportOVEssai& B)
{
    Possede<TExportMatiere> exp = Creer<TExportMatiere>();
    exp->SetXiBase(B.Base);
    exp->SetSurExportAutomatique(true);
    exp->SetNombreTuple(-1);
    test::TCibleExportEnregistreuse cible;
    TCorrespondanceExport correspondance(QStringLiteral("Matieres"));
    for (const char* nom : {"NUMERO", "CODE", "LIBELLE", "LIBLONG", "MHJ", "MHH", "COEFF"})
        correspondance.AjouterChampAExporter(exp->GetChampParPath(QString::fromLatin1(nom)));
    exp->LancerExport(cible, correspondance, nullptr, nullptr);
    return cible.Lignes.size();
}

// Arguments: the lines, and 0 the import into the empty base, 1 the export of what it made.
void BM_MatieresReferentiel(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const bool exporter = AEtat.range(1) == 1;
    const std::vector<QStringList> lignes = FichierMatieres(nombre);
    int64_t traitees = 0;
    for (auto _ : AEtat) {
        AEtat.PauseTiming();
        auto base = std::make_unique<test::TBaseImportOVEssai>();
        if (exporter && ImporterMatieres(*base, lignes) != nombre) {
            AEtat.SkipWithError("l'importation a refusé des lignes");
            return;
        }
        AEtat.ResumeTiming();
        if (exporter) {
            // The subjects imported and the base's own.
            if (ExporterMatieres(*base) < size_t(nombre)) {
                AEtat.SkipWithError("l'exportation a perdu des matières");
                return;
            }
            traitees += nombre;
        } else {
            traitees += ImporterMatieres(*base, lignes);
        }
        AEtat.PauseTiming();
        base.reset();
        AEtat.ResumeTiming();
    }
    if (traitees != int64_t(nombre) * int64_t(AEtat.iterations()))
        AEtat.SkipWithError("une ligne a été refusée");
    AEtat.SetItemsProcessed(traitees);
}
BENCHMARK(BM_MatieresReferentiel)
    ->ArgsProduct({{2000, 20000}, {0, 1}})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_salles();
    orv::InitialiserModule_exchange_genres_matieres();
    // Linear in the lines, the import and the export.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_SallesReferentiel/n/0/iterations:1", 12, 10},
                                      {"BM_SallesReferentiel/n/1/iterations:1", 12, 10},
                                      {"BM_MatieresReferentiel/n/0/iterations:1", 12, 10},
                                      {"BM_MatieresReferentiel/n/1/iterations:1", 12, 10}});
}
