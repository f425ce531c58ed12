// The course sheet kept across a base verification: children whose parent is in the sheet are
// not listed twice, and the courses put back leave out those the repair deleted.

#include "app/gestionmenus/EnvironnementVerificationProgramme.h"

#include "domain/cours/Cours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

using namespace orv;

namespace {

TEST(EnvironnementVerificationProgramme, LaFicheEstListeeSansFilsRedondantsPuisRemiseSansLesCoursDisparus)
{
    test::TMondeOperationsCoursEssai m;
    test::TBaseEssaiRelations& f = m.Base;
    TypeFicheCours& fiche = m.Ops.Fiche;
    fiche.AjouterLesCours({f.EPSFils1, f.EPSPere, f.MathsA});
    TEnvironnementVerificationProgramme env(*f.Base, [&fiche] { return &fiche; });

    std::vector<uint32_t> liste = env.ListerCoursFicheSansFilsRedondants();
    std::sort(liste.begin(), liste.end());
    std::vector<uint32_t> attendu{f.EPSPere, f.MathsA};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(liste, attendu);

    // A child alone stays: its parent is not in the sheet.
    fiche.SoustraireLesCours(std::vector<uint32_t>(fiche.Cours.begin(), fiche.Cours.end()));
    fiche.AjouterLesCours({f.EPSFils2});
    EXPECT_EQ(env.ListerCoursFicheSansFilsRedondants(), std::vector<uint32_t>{f.EPSFils2});

    // The repair deleted a course: the sheet gets back those that remain.
    ASSERT_TRUE(f.Base->XiCours()->DetruireArticle(f.NonPlace));
    env.SelectionnerCoursDansFicheCours({f.MathsA, f.NonPlace});
    EXPECT_EQ(fiche.Cours, (std::set<uint32_t>{f.MathsA}));
    // The students' check has nothing to report here.
    EXPECT_FALSE(env.VerifierCoherenceEleves(true));
}

TEST(EnvironnementVerificationProgramme, SansFicheRienNEstListeNiRemis)
{
    test::TMondeOperationsCoursEssai m;
    TEnvironnementVerificationProgramme env(*m.Base.Base, [] { return nullptr; });
    EXPECT_TRUE(env.ListerCoursFicheSansFilsRedondants().empty());
    env.SelectionnerCoursDansFicheCours({m.Base.MathsA});
}

} // namespace
