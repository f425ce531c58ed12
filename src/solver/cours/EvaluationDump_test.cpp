#include "solver/cours/EvaluerCours.h"

#include "business/relations/Module.h"
#include "domain/temps/ParametresTemps.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/testing/BaseSolveurEssai.h"
#include "solver/valeurs/ValPlaces.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using test::TBaseEssaiVide;
using test::TBaseFamillesEssai;

// One line per place that is not plainly free: its number and coordinate, whether the course can
// go there, its best and impossible weeks, its value in week 1, then the causes of the course
// itself and of all resources over the evaluated weeks.
QString DumpEvaluation(const TValPlaces& AValeurs, const TDiagnostics& ADiagnostics, uint32_t APlacesParJour,
                       const TypeDomaine& ASemaines)
{
    QString texte;
    for (uint32_t p = 0; p < AValeurs.Nombre(); ++p) {
        const TypeValPlace& v = AValeurs.Place(p);
        const TypeDiagnostics cours = ADiagnostics.DiagnosticsCoursParDomaine(p, ASemaines);
        const TypeDiagnostics ressources = ADiagnostics.DiagnosticsCumulRessourcesParDomaine(p, ASemaines);
        const bool libre = v.PlacePossible && AValeurs.DomaineImpossible(p).EstVide() && v.ValInt[0] == 0
                           && cours.EstVide() && ressources.EstVide() && v.MeilleurDomaine == ASemaines;
        if (libre)
            continue;
        texte += QStringLiteral("%1 <%2, %3> %4 meilleur=%5 impossible=%6 v1=%7 cours=%8 ressources=%9\n")
                     .arg(p)
                     .arg(p / APlacesParJour)
                     .arg(p % APlacesParJour)
                     .arg(v.PlacePossible ? QStringLiteral("possible") : QStringLiteral("refusee"))
                     .arg(v.MeilleurDomaine.EnChaine(), AValeurs.DomaineImpossible(p).EnChaine())
                     .arg(v.ValInt[0])
                     .arg(cours.EnChaine(), ressources.EnChaine());
    }
    return texte;
}

class DumpEvaluationCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { InitialiserModule_business_relations(); }
    void SetUp() override { ReinitialiserCoefsValeurPlace(); }
    void TearDown() override { ReinitialiserCoefsValeurPlace(); }
    TBaseFamillesEssai f;
};

// A 2-place course of the teacher and the first part of the class, weeks 1-4, on a two-day
// week of 6 places: the teacher is taken at <0, 2> in weeks 1-2, the whole class at <1, 3> in
// weeks 1-4, the course is unavailable at <0, 5> in weeks 3-4 and wishes <1, 0>.
TEST_F(DumpEvaluationCours, ValeursEtDiagnosticDUnCours)
{
    TParametresTemps* temps = f.Base->ParametresTemps();
    temps->FPlacesParJour = 6;
    temps->JoursOuvres().SetValeur(TypeEnsembleJoursOV{1, 2});
    ASSERT_EQ(temps->PlacesParSemaine(), 12u);
    const TypeDomaine semaines = TBaseEssaiVide::Semaines(1, 4);
    const uint32_t prof = f.CoursPose(2, 1, TBaseEssaiVide::Semaines(1, 2), {f.Prof});
    const uint32_t classe = f.CoursPose(6 + 3, 1, semaines, {f.Classe});
    const uint32_t c = f.CoursAPoser(2, semaines, {f.Prof, f.TD1});
    f.IndispoCours(c, 5, 5, TBaseEssaiVide::Semaines(3, 4));
    f.IndispoCours(c, 6, 6, semaines, TypeGenreDisponibilite::GRVoeu);
    TypePonderationsCalculateur ponderations; // only the course wishes weigh
    ponderations[TypeGenrePonderationCalculateur::VoeuCours] = 50;

    TValPlaces valeurs(12);
    TDiagnostics diagnostics(*f.Base, 12);
    TypeEvaluationCours r;
    EvaluerCours(*f.Base, c, DomainePlein, 0, &valeurs, &diagnostics, true, false, false, 0, DomaineVide, ponderations,
                 r);

    // Hand-checked: <0, 1> and <0, 2> meet the teacher's course (weeks 1-2), <1, 2> and <1, 3>
    // the class's (weeks 1-4, blocking its part), <0, 4> runs into the course's unavailability
    // (weeks 3-4), <0, 5> and <1, 5> would end past the day; <1, 0> alone covers the wish (one
    // place: 1 × 50) and is the best place, the places before it missing weeks.
    const QString attendu = QStringLiteral(
        "1 <0, 1> refusee meilleur=[3..4] impossible=[1..2] v1=0 cours=[] ressources=[DOccupe]\n"
        "2 <0, 2> refusee meilleur=[3..4] impossible=[1..2] v1=0 cours=[] ressources=[DOccupe]\n"
        "4 <0, 4> refusee meilleur=[1..2] impossible=[3..4] v1=0 cours=[DIndispoCours] ressources=[]\n"
        "5 <0, 5> refusee meilleur=[] impossible=[1..4] v1=0 cours=[DHorsGrille] ressources=[]\n"
        "6 <1, 0> possible meilleur=[1..4] impossible=[] v1=50 cours=[DVoeuCours] ressources=[]\n"
        "8 <1, 2> refusee meilleur=[1..4] impossible=[1..4] v1=0 cours=[] ressources=[DOccupe]\n"
        "9 <1, 3> refusee meilleur=[1..4] impossible=[1..4] v1=0 cours=[] ressources=[DOccupe]\n"
        "11 <1, 5> refusee meilleur=[] impossible=[1..4] v1=0 cours=[DHorsGrille] ressources=[]\n");
    EXPECT_EQ(DumpEvaluation(valeurs, diagnostics, 6, semaines).toStdString(), attendu.toStdString());
    EXPECT_EQ(r.MeilleurePlace, 6u);
    EXPECT_EQ(r.MeilleurDomaine, semaines);
    (void)prof;
    (void)classe;
}

} // namespace
} // namespace orv
