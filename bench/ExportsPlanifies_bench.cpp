// The close-time pass of the scheduled text exports over the test base: bases of 500 and 2,000
// placed courses over 35 weeks (two teachers, a class and a room each), the course, room,
// subject and teacher kinds registered, all twelve export slots active at each closing towards
// a temporary folder, no format file (every field of each kind). One iteration is what the
// closing of the base waits for: every slot decided, the kinds the base offers exported into
// their files (the other slots failing at once), each run journalled.
//
// What to read: the time of the pass at each size and "part_cours", the share of it the course
// slot takes alone (measured once more per iteration, outside the timing). The course slot
// writes every course once, the other kinds do not grow with the courses: the pass is linear in
// the courses at most (the bench allows x5 for x4 courses).

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "exchange/auto/ContexteEchangesAutomatiques.h"
#include "exchange/auto/ExportsTexteAutomatiques.h"
#include "exchange/auto/Module.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/genres/enseignants/Module.h"
#include "exchange/genres/matieres/Module.h"
#include "exchange/genres/salles/Module.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "values/temps/Domaine.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

using namespace orv;
using TG = TypeGenreRessource;

std::unique_ptr<test::TBaseImportOVEssai> BaseCours(int32_t ANombre)
{
    auto b = std::make_unique<test::TBaseImportOVEssai>();
    test::TBaseEssaiVide& vide = b->Vide;
    std::vector<uint32_t> profs, classes, salles;
    for (int32_t i = 0; i < 200; ++i)
        profs.push_back(vide.Ressource(TG::Professeur, QStringLiteral("Prof %1").arg(i)));
    for (int32_t i = 0; i < 40; ++i)
        classes.push_back(vide.Ressource(TG::Classe, QStringLiteral("Classe %1").arg(i)));
    for (int32_t i = 0; i < 100; ++i)
        salles.push_back(vide.Salle(QStringLiteral("Salle %1").arg(i)));
    const TypeDomaine semaines = test::TRemplissageBaseEssai::Semaines(1, 35);
    for (int32_t i = 0; i < ANombre; ++i) {
        const uint32_t c = vide.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, uint32_t(i % 100), 2, semaines);
        for (const uint32_t r : {profs[size_t(i) % 200], profs[size_t(i + 7) % 200], classes[size_t(i) % 40],
                                 salles[size_t(i) % 100]})
            vide.RelationCours(c, r, semaines);
    }
    return b;
}

// Argument: the courses.
void BM_FermetureDouzeExports(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    OublierTypesOV();
    EnregistrerTypesCours();
    EnregistrerTypesSalles();
    EnregistrerTypesMatieres();
    EnregistrerTypesEnseignants();
    std::unique_ptr<test::TBaseImportOVEssai> base = BaseCours(nombre);
    QTemporaryDir dossier;
    TParametresParametresTaches taches;
    for (int32_t slot = 0; slot < NombreExportsAscii; ++slot) {
        TParametresExportAutoASCII p;
        p.Actif = true;
        p.Frequence = TypeFrequenceImportExport::FE_Fermeture;
        p.Repertoire = dossier.path();
        p.NomFichier = NomGenreExportAscii(slot);
        p.Extension = QStringLiteral(".txt");
        taches.SetExportAutoASCII(slot, p);
    }
    TContexteEchangesAutomatiques contexte;
    contexte.Types.Base = base->Base;
    contexte.Taches = &taches;
    // The user confirmed the bench's folder on this machine, as the program asks before a task
    // writes anywhere.
    contexte.LieuConfirme = [&dossier](const QString& ADossier, const QString&) {
        return QDir::cleanPath(ADossier) == QDir::cleanPath(dossier.path());
    };
    double cours = 0, total = 0;
    for (auto _ : AEtat) {
        QElapsedTimer chrono;
        chrono.start();
        DeclencherExportsAutomatiques(TypeFrequenceImportExport::FE_Fermeture, contexte);
        total += double(chrono.nsecsElapsed());
        AEtat.PauseTiming();
        chrono.restart();
        const bool exporte = DeclencherExportAutomatique(TypeExportAsciiAutomatique::teaCours,
                                                         TypeFrequenceImportExport::FE_Fermeture, false, contexte);
        cours += double(chrono.nsecsElapsed());
        AEtat.ResumeTiming();
        // The timer runs again before the error: a benchmark in error may not resume it.
        if (!exporte) {
            AEtat.SkipWithError("l'export des cours n'a pas abouti");
            break;
        }
    }
    AEtat.counters["part_cours"] = total > 0 ? cours / total : 0;
    OublierTypesOV();
}
BENCHMARK(BM_FermetureDouzeExports)->Arg(500)->Arg(2000)->Iterations(3)->Repetitions(3)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    orv::bench::PlateformeHorsEcran();
    QApplication application(argc, argv);
    orv::InitialiserModule_exchange_auto();
    orv::InitialiserModule_exchange_genres_cours();
    orv::InitialiserModule_exchange_genres_salles();
    orv::InitialiserModule_exchange_genres_matieres();
    orv::InitialiserModule_exchange_genres_enseignants();
    // Linear in the courses at most.
    return orv::bench::ExecuterBancs(argc, argv, {{"BM_FermetureDouzeExports/n/iterations:3", 5, 4}});
}
