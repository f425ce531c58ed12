/*
 * Checks on a table of its own that situation labels are unique without regard to case, on
 * creation as on renaming, and that both lookups answer for unknown values without throwing.
 */
#include "timetable/tables/Situation.h"

#include "data/xi/ExceptionsXi.h"
#include "domain/testing/ReferentielEssai.h"

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

TEST(SituationsResponsables, LibellesUniquesSansTenirCompteDeLaCasse)
{
    TXiSituation situations;
    NumeroterIdents(situations);
    situations.InitialiserReferencement();
    auto creer = [&](const QString& ALibelle) {
        TypeSituation s{0, ALibelle};
        return situations.CreerCS(s);
    };
    const uint32_t marie = creer(QStringLiteral("Marié"));
    const uint32_t celibataire = creer(QStringLiteral("Célibataire"));

    // The accented letter is folded as well: É matches é.
    EXPECT_EQ(situations.NumeroArticleDeLibelle(QStringLiteral("MARIÉ")), marie);
    EXPECT_EQ(situations.NumeroArticleDeLibelle(QStringLiteral("Veuf")), 0u);
    EXPECT_EQ(situations.GetLibelle(celibataire), QStringLiteral("Célibataire"));
    EXPECT_EQ(situations.GetLibelle(0), QString());
    EXPECT_EQ(situations.GetLibelle(99), QString());

    // Differs from the first label by its capital alone.
    EXPECT_THROW(creer(QStringLiteral("marié")), EExceptionCreationImpossible);
    TypeSituation renommee{0, QStringLiteral("célibataire")};
    // The article keeps its own Ident, so the label taken from the other situation is the only
    // conflict.
    renommee.Ident = situations.Get(marie).Ident;
    EXPECT_THROW(situations.ModifierCS(marie, renommee), EExceptionModificationImpossible);
    EXPECT_EQ(situations.NombreArticles(), 2u);
}
