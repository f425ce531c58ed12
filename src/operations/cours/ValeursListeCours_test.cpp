/*
 * Checks the course list texts on a small test base, with the found, empty and missing cases of
 * the owner's group and the subject, and the missing course of the site text. The records are
 * created from the group up to the course, because each one stores the number of the one before.
 */
#include "operations/cours/ValeursListeCours.h"

#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(ValeursListeCours, GroupeDuProprietaireEtMatiereDuCoursCourant)
{
    test::TMondeOperationsCoursEssai m;
    TBaseXiOV& b = *m.Base.Base;
    TypeCopieGroupeUtilisateur g{0, 5, QStringLiteral("Secrétariat")};
    const uint32_t groupe = b.XiCopieGroupeUtilisateur()->CreerCS(g);
    TypeCopieUtilisateur alice{0, 7, QStringLiteral("Alice"), groupe};
    TypeCopieUtilisateur bruno{0, 8, QStringLiteral("Bruno"), 0};
    const uint32_t a = b.XiCopieUtilisateur()->CreerCS(alice);
    const uint32_t sansGroupe = b.XiCopieUtilisateur()->CreerCS(bruno);

    // Rewrites the whole record with only the owner changed, so the other fields of the course
    // survive.
    const auto proprietaire = [&](uint32_t ACours, uint32_t AProprietaire) {
        TypeCours c = b.XiCours()->Get(ACours);
        c.Proprietaire = AProprietaire;
        b.XiCours()->ModifierArticle(ACours, c);
    };
    proprietaire(m.Base.MathsA, a);
    proprietaire(m.Base.FrancaisB, sansGroupe);
    EXPECT_EQ(NomGroupeProprietaireCours(b, m.Base.MathsA), QStringLiteral("Secrétariat"));
    EXPECT_TRUE(NomGroupeProprietaireCours(b, m.Base.FrancaisB).isEmpty());
    EXPECT_TRUE(NomGroupeProprietaireCours(b, m.Base.TPLabo).isEmpty());
    EXPECT_TRUE(NomGroupeProprietaireCours(b, 999999).isEmpty());

    const uint32_t maths = m.Base.Matiere(QStringLiteral("Maths"));
    TypeCours c = b.XiCours()->Get(m.Base.MathsA);
    c.NumeroMatiere = maths;
    b.XiCours()->ModifierArticle(m.Base.MathsA, c);
    // TexteMatiereCoursCourant takes no course number, so the cursor is placed on MathsA before it
    // is asked.
    ASSERT_TRUE(b.XiCours()->_Courant()->Acceder(m.Base.MathsA));
    EXPECT_EQ(TexteMatiereCoursCourant(m.Ops.Contexte), QStringLiteral("Matiere %1").arg(maths));
    // The blank subject reads empty.
    c.NumeroMatiere = 1;
    // The cursor is not moved again: the function fetches the record anew at each call, so the
    // changed subject shows at once.
    b.XiCours()->ModifierArticle(m.Base.MathsA, c);
    EXPECT_TRUE(TexteMatiereCoursCourant(m.Ops.Contexte).isEmpty());
    // A course that does not exist has no site text.
    EXPECT_TRUE(TexteSiteCours(m.Ops.Contexte, 999999).isEmpty());
}

} // namespace
} // namespace orv
