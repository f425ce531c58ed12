// The import dialog's mapping frame, offscreen, over the test base with the course kind and a
// text file of 2,000 or 20,000 course lines (a subject, a room, a teacher, a duration). One
// iteration is what the user waits for after a pairing change on a column title (the room
// paired, then left "Champ ignoré" again at the next one): the simulation runs again over the
// preview's 10 lines (variant 0) or over every line ("Voir toutes les lignes", variant 1) and the
// grid is rebuilt with its cells' outcomes.
//
// What to read: the time of one re-simulation at each size and its growth. At 10 lines only the
// reading of the file's lines grows; at every line each line is read, handed to the kind's
// fields and checked once: both are linear in the lines at most (the bench allows x12 for x10
// lines).

#include "core/serialisation/Stream.h"
#include "exchange/dialogues/import/FrameImportSelectionChamps.h"
#include "exchange/dialogues/testing/MondeImportEssai.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/moteur/CorrespondanceImport.h"
#include "exchange/moteur/Import.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewImportBaseOV.h"
#include "exchange/ov/vues/ViewImportSimulationOV.h"
#include "exchange/texte/ViewSourceImportTxt.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "exchange/vues/ViewImportSource.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>

namespace {

using namespace orv;

// The position of the course kind's field whose path ends with that name.
int32_t Champ(const TViewImportExportTable& ATable, const char* ANom)
{
    for (int32_t i = 0; i < ATable.GetNombreChamps(); ++i)
        if (ATable.GetNomChampParPosition(i).endsWith(u'~' + QString::fromLatin1(ANom)))
            return i;
    return -1;
}

QByteArray TexteCours(int32_t ANombre)
{
    QByteArray texte = "Matiere;Salle;Enseignant;Duree\r\n";
    for (int32_t i = 0; i < ANombre; ++i)
        texte += QStringLiteral("Matiere %1;Salle %2;Prof %3;1h30\r\n").arg(i % 60).arg(i % 100).arg(i % 200).toUtf8();
    return texte;
}

// Arguments: the lines, and 0 for the 10 lines of the preview, 1 for every line.
void BM_SimulationApresAssociation(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const bool tout = AEtat.range(1) == 1;
    OublierTypesOV();
    EnregistrerTypesCours();
    test::TBaseImportOVEssai base;
    test::TMondeImportEssai monde;
    monde.ContexteTypes.Base = base.Base;
    monde.BaseOuverte = base.Base;
    Possede<TViewImportBaseOV> vue = Creer<TViewImportBaseOV>(monde.Contexte(), false);
    vue->SetTableActive(0);
    auto* import = dynamic_cast<TImport*>(vue->GetTable());
    if (!import || !vue->ViewTable()) {
        AEtat.SkipWithError("le genre des cours n'est pas déclaré");
        return;
    }
    TViewImportSimulationOV simul(TypeSourceImport::tsiTexteAvecSeparateur);
    simul.ViewSourceTxt()->SetSeparateur(u';');
    simul.ViewSource()->SetNombreLignesASimuler(tout ? -1 : 10);
    TMemoryStream flux;
    flux.SetDonnees(TexteCours(nombre));
    simul.SetFichier(&flux, QStringLiteral("cours.txt"));
    import->PreparerImport(simul.OptionsFormat());
    TCorrespondanceImport sauvee(true);
    TFrameImportSelectionChamps frame(monde, nullptr);
    frame.resize(870, 300);
    frame.Init(simul, *vue->ViewTable(), true, &sauvee, *import);
    frame.Associer(0, Champ(*vue->ViewTable(), "MAT_NOM"));
    const int32_t salle = Champ(*vue->ViewTable(), "SAL_NOM");
    int64_t lignes = 0;
    bool associee = false;
    for (auto _ : AEtat) {
        associee = !associee;
        frame.Associer(1, associee ? salle : -2);
        lignes += frame.NombreLignesDonnees();
    }
    if (frame.NombreLignesDonnees() != (tout ? nombre : 10))
        AEtat.SkipWithError("la grille n'a pas les lignes attendues");
    AEtat.counters["lignes"] = double(lignes) / double(AEtat.iterations());
    OublierTypesOV();
}
BENCHMARK(BM_SimulationApresAssociation)
    ->ArgsProduct({{2000, 20000}, {0}})
    ->Iterations(3)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
// Every line: one re-simulation per measure.
BENCHMARK(BM_SimulationApresAssociation)
    ->ArgsProduct({{2000, 20000}, {1}})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    orv::InitialiserModule_exchange_genres_cours();
    // Linear in the lines at most, at 10 lines and at every line.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_SimulationApresAssociation/n/0/iterations:3", 12, 10},
                                      {"BM_SimulationApresAssociation/n/1/iterations:1", 12, 10}});
}
