/*
 * Follows one sheet holding a parent, one of its two children and an unrelated course through both
 * list functions, then through the mandatory-call queries. The same base is changed midway to show
 * that the queries read the courses as they are now.
 */
#include "operations/fiche/ListesCoursFiche.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "operations/fiche/ContexteFicheCoursEssai.h"
#include "operations/fiche/FicheCours.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ListesCoursFiche, ParentsGoToTheirChildrenAndTheMandatoryCallIsReadOnThem)
{
    test::TBaseEssaiRelations f;
    test::TContexteFicheCoursEssai contexte;
    TypeFicheCours fiche(*f.Base, contexte);
    // A non-evaluable parent may stand beside its children on the sheet.
    TypeCours pere = f.Base->XiCours()->Get(f.EPSPere);
    pere.Compactabilite.Inclure(TypeGenreCompactabilite::NonEvaluable);
    f.Base->XiCours()->ModifierArticle(f.EPSPere, pere);
    fiche.AjouterLesCours({f.EPSFils1, f.EPSPere, f.MathsA});
    ASSERT_EQ(fiche.Cours.size(), 3u);
    const std::vector<uint32_t> sansFils = ListerCoursFicheSansFilsRedondants(fiche);
    // The order of the two numbers depends on how the base was filled, so the expected list is
    // built with min and max.
    EXPECT_EQ(sansFils, (std::vector<uint32_t>{std::min(f.MathsA, f.EPSPere), std::max(f.MathsA, f.EPSPere)}));
    // EPSFils2 was never put on the sheet; it comes in through its parent.
    std::vector<uint32_t> attendu{f.MathsA, f.EPSFils1, f.EPSFils2};
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(RemplacerCoursPeresParLeursFils(*f.Base, sansFils), attendu);

    EXPECT_FALSE(AuMoinsUnCoursObligSelectionnee(fiche));
    EXPECT_TRUE(AuMoinsUnCoursNonObligSelectionnee(fiche));
    // The flag is set on the child missing from the sheet, so the last check passes only if the
    // queries go through the parent. The local copy has to be written back to count.
    TypeCours fils = f.Base->XiCours()->Get(f.EPSFils2);
    fils.AppelOblig = true;
    f.Base->XiCours()->ModifierArticle(f.EPSFils2, fils);
    EXPECT_TRUE(AuMoinsUnCoursObligSelectionnee(fiche));
}

} // namespace
} // namespace orv
