// Reference pictures of the course grids on the test base: a teacher's week over the autumn
// holiday, a planning of three teachers, a dated absence grid with settled, unsettled and mixed
// cells, and the legend window. ORV_REFERENCES=ecrire writes them again.
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "grid/blocs/SXGrilleCoursAbsence.h"
#include "grid/legende/FicheLegende.h"
#include "grid/planning/InfoCommuneGrilleCoursPlanning.h"
#include "grid/planning/InfoGrilleCoursPlanning.h"
#include "grid/testing/GrilleCoursEssai.h"
#include "grid/vuestd/SXGrilleStd.h"

#include "business/testing/BaseEssaiRelations.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "domain/eleves/AbsenceEleve.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

using test::TBaseEssaiRelations;

// Initialised once, before the tests run, and shared by all four. Since they use the same folder,
// each test needs a picture name of its own; a repeated name would compare two different grids
// with one picture.
const QString DossierReferences = ::orv::test::DossierReferencesEssai();

// Paints a model in a view of class TVue, off screen, and returns the picture. The view takes the
// model over, but the model keeps a pointer to the caller's commune, which must therefore outlive
// this call. The picture is a value and survives the local parent widget.
template <class TVue>
QImage Rendre(Possede<TInfoGrille> AModele, bool ATranchesVerticales, QSize ATaille)
{
    QWidget parent;
    parent.resize(ATaille);
    auto* g = test::CreerEnfant<TVue>(&parent, ATranchesVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                      FairePossede<TOptionsGrille>(), nullptr, std::move(AModele));
    g->resize(ATaille);
    g->Reconstruire();
    QImage image(ATaille, QImage::Format_RGB32);
    // A new QImage holds undefined pixels; without this fill, pixels the grid leaves unpainted
    // could differ from one run to the next.
    image.fill(Qt::white);
    g->render(&image);
    return image;
}

TEST(ReferencesGrillesCours, SemaineDUnProfesseurAvecFerie)
{
    TBaseEssaiRelations f;
    test::TInfoCommuneGrilleCoursJourEssai commune(f.Base);
    // Week 8: the autumn holiday from Monday to Friday.
    auto modele = test::CreerEmploiEssai(commune, {CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, f.Durand)},
                                         TBaseEssaiRelations::SemainesDe({8}));
    EXPECT_TRUE(test::ComparerAvecReference(Rendre<TSXGrilleStd>(std::move(modele), true, {480, 420}), DossierReferences,
                                            QStringLiteral("semaine_professeur_ferie")));
}

TEST(ReferencesGrillesCours, PlanningDeTroisProfesseurs)
{
    TBaseEssaiRelations f;
    TInfoCommuneGrilleCoursPlanning commune(f.Base, {}, nullptr);
    auto modele = FairePossede<TInfoGrilleCoursPlanning>(&commune);
    // One lane, 0, and an empty third list, where the timetables of the block tests pass their
    // days; the number of hours comes from the commune.
    modele->Dimensionner({1, 2, 3, 4, 5, 6}, {0}, {}, commune.FNbHorairesMaster, 0);
    const auto prof = [](uint32_t n) { return CreerRessourceEx(TypeGenreRessourceEx::ProfesseurEx, n); };
    modele->SetRessourceGrille({prof(f.Durand), prof(f.Martin), prof(f.Petit)}, TBaseEssaiRelations::Semaines(1, 10));
    // With ATranchesVerticales false the slices run across the picture, hence a wide, low size.
    EXPECT_TRUE(test::ComparerAvecReference(Rendre<TSXGrilleStd>(std::move(modele), false, {900, 200}), DossierReferences,
                                            QStringLiteral("planning_trois_professeurs")));
}

TEST(ReferencesGrillesCours, AbsencesDateesMixtes)
{
    TBaseEssaiRelations f;
    const uint32_t anne = f.Eleve(QStringLiteral("Anne")), bruno = f.Eleve(QStringLiteral("Bruno"));
    // Writes one absence inside week 1. Places count from Monday's first hour, 20 to a day, so a
    // place is day * 20 + row: 68 = 3 * 20 + 8 is Thursday, row 8.
    const auto absence = [&](uint32_t AEleve, uint32_t ADebut, uint32_t AFin, bool AReglee) {
        TypeAbsenceEleve a;
        a.NumeroEleve = AEleve;
        a.SemaineDebut = a.SemaineFin = 1;
        a.PlaceDebut = ADebut;
        a.PlaceFin = AFin;
        a.Reglee = AReglee;
        f.Base->XiAbsenceEleve()->CreerCS(a);
    };
    // Tuesday: both settled on rows 2-3; Wednesday: Anne settled, Bruno not, on rows 4-6;
    // Thursday: neither settled on rows 8-9.
    absence(anne, 22, 23, true);
    absence(bruno, 22, 23, true);
    absence(anne, 68, 69, false);
    absence(bruno, 68, 69, false);
    // The two periods are shifted by one row: places 44 to 46 are rows 4 to 6 for Anne, 45 to 47
    // rows 5 to 7 for Bruno. Rows 5 and 6 thus set a settled absence against an unsettled one,
    // while on rows 4 and 7 only one of the two is absent.
    absence(anne, 44, 46, true);
    absence(bruno, 45, 47, false);
    TInfoCommuneGrilleCoursEmploiDate commune(f.Base, {}, nullptr);
    auto modele = FairePossede<TInfoGrilleCoursEmploiDate>(&commune);
    std::vector<int32_t> dates = modele->CalculerTranches(2026, 9);
    // Keeps the first six dates. A shorter list would be padded with zeros, which are not dates.
    dates.resize(6);
    modele->SetTranches(dates);
    // Both students share the one grid, so a cell's code has to sum up two sets of absences.
    modele->SetRessourceGrille({CreerRessourceEx(TypeGenreRessourceEx::EleveEx, anne), CreerRessourceEx(TypeGenreRessourceEx::EleveEx, bruno)},
                               DomainePlein);
    EXPECT_TRUE(test::ComparerAvecReference(Rendre<TSXGrilleCoursAbsence>(std::move(modele), true, {480, 420}), DossierReferences,
                                            QStringLiteral("absences_datees_mixtes")));
}

TEST(ReferencesGrillesCours, FenetreDeLegende)
{
    TFicheLegende legende(false);
    // QWidget::grab paints the window without showing it, so the picture takes the window's own
    // size.
    EXPECT_TRUE(test::ComparerAvecReference(legende.grab().toImage(), DossierReferences, QStringLiteral("legende")));
}

} // namespace
} // namespace orv
