// The export dialog's field grid, offscreen, over the test base with the course kind: bases of
// 2,000 and 20,000 placed courses over 35 weeks (two teachers, a class and a room each), every
// field of the kind chosen. One iteration is what the user waits for after moving a column
// (Shift+Right on the first one): the field's place changes in the export order and the grid is
// rebuilt from a real export run into the in-memory preview target, over the dialog's line limit
// of 10 lines (variant 0) or over every line ("Tout visualiser", variant 1).
//
// What to read: the time of one rebuild at each size and its growth. The kind first walks the
// courses of the user's extraction to keep those of the period, then writes the lines of the
// limit: at 10 lines the walk is all that grows, at every line each course is written once (its
// computed workforce, week by week, weighs most); both are linear in the courses at most (the
// bench allows x12 for x10 courses).

#include "business/testing/BaseEssaiRelations.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/cours/Cours.h"
#include "exchange/dialogues/export/FrameExportSelectionChamps.h"
#include "exchange/dialogues/testing/MondeExportEssai.h"
#include "exchange/genres/cours/ExportCours.h"
#include "exchange/genres/cours/Module.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/testing/BaseImportOVEssai.h"
#include "exchange/ov/vues/RegistreTypesOV.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "exchange/ov/vues/ViewExportCibleOV.h"
#include "exchange/vues/ViewImportExportTable.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"
#include "ExecutionBancs.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>

#include <memory>
#include <vector>

namespace {

using namespace orv;
using TG = TypeGenreRessource;

// The base and the courses of the user's extraction.
struct TBaseApercu
{
    std::unique_ptr<test::TBaseImportOVEssai> Base = std::make_unique<test::TBaseImportOVEssai>();
    std::vector<uint32_t> Cours;
};

std::unique_ptr<TBaseApercu> BaseCours(int32_t ANombre)
{
    auto b = std::make_unique<TBaseApercu>();
    test::TBaseEssaiVide& vide = b->Base->Vide;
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
        b->Cours.push_back(c);
    }
    return b;
}

// Arguments: the courses, and 0 for the 10 lines of the preview, 1 for every line.
void BM_ApercuApresDeplacement(benchmark::State& AEtat)
{
    const int32_t nombre = int32_t(AEtat.range(0));
    const bool tout = AEtat.range(1) == 1;
    OublierTypesOV();
    EnregistrerTypesCours();
    std::unique_ptr<TBaseApercu> base = BaseCours(nombre);
    test::TMondeExportEssai monde;
    monde.ContexteTypes.Base = base->Base->Base;
    monde.AuLancement = [&](TExport& AExport, TOptionsFormatExportOV& AOptions) {
        if (auto* cours = dynamic_cast<TExportCours*>(&AExport))
            cours->SetCoursExtraits(base->Cours);
        AOptions.SetDomaine(DomainePlein);
    };
    Possede<TViewExportBaseOV> vue = Creer<TViewExportBaseOV>(monde.Contexte(), false);
    if (!vue->ActiverTable(0)) {
        AEtat.SkipWithError("le genre des cours n'est pas déclaré");
        return;
    }
    vue->ViewTable()->SetChoixTous(true);
    vue->SetNombreDeLignes(tout);
    TViewExportCibleOV cible;
    TFrameExportSelectionChamps frame(monde, nullptr);
    frame.resize(870, 300);
    frame.Init(*vue, cible, {});
    frame.InitialiserListe();
    frame.SelectionnerColonne(0);
    int64_t lignes = 0;
    for (auto _ : AEtat) {
        // The selected field one place right, then back at the next iteration.
        QKeyEvent touche(QEvent::KeyPress, frame.ColonneSelectionnee() == 0 ? Qt::Key_Right : Qt::Key_Left,
                         Qt::ShiftModifier);
        QApplication::sendEvent(frame.AffListe->Liste(), &touche);
        lignes += frame.NombreLignesDonnees();
    }
    if (frame.NombreLignesDonnees() != (tout ? nombre : 10))
        AEtat.SkipWithError("la grille n'a pas les lignes attendues");
    AEtat.counters["lignes"] = double(lignes) / double(AEtat.iterations());
    OublierTypesOV();
}
BENCHMARK(BM_ApercuApresDeplacement)
    ->ArgsProduct({{2000, 20000}, {0}})
    ->Iterations(3)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);
// Every line: one rebuild per measure, the larger base's taking seconds.
BENCHMARK(BM_ApercuApresDeplacement)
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
    // Linear in the courses at most, at 10 lines and at every line.
    return orv::bench::ExecuterBancs(argc, argv,
                                     {{"BM_ApercuApresDeplacement/n/0/iterations:3", 12, 10},
                                      {"BM_ApercuApresDeplacement/n/1/iterations:1", 12, 10}});
}
