// A teacher's contribution over weeks, and the teachers' family name (or the word "family" when
// the base has none).

#include "screens/listes/edition/TextesProfesseursListes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/CustomTime.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(TextesProfesseursListes, LApportSommeLesSemainesDemandees)
{
    test::TBaseEssaiRelations f;
    // Asked before any article is created, so that even the full domain gives an empty text.
    EXPECT_TRUE(TexteApportSurDomaine(*f.Base, f.Durand, DomainePlein).isEmpty()) << "no contribution article";
    TXiQuotitesProfesseur* quotites = f.Base->XiQuotitesProfesseur();
    TypeQuotitesProfesseur q;
    quotites->InitialiserArticle(q);
    q.NumeroProfesseur = f.Durand;
    q.Quotites.SetValeur(2, 150);
    q.Quotites.SetValeur(3, 100);
    // Week 9 lies outside the weeks asked for below: its 1000 must stay out of the sum.
    q.Quotites.SetValeur(9, 1000);
    (void)quotites->CreerCS(q);
    // Weeks 2 and 3 give 150 + 100 = 250. The expected text goes through the same formatting call,
    // so the test hangs on the sum and not on the format.
    EXPECT_EQ(TexteApportSurDomaine(*f.Base, f.Durand, test::TBaseEssaiVide::SemainesDe({2, 3})),
              TCustomTime::HeureEnChaine(250, false, true));
}

TEST(TextesProfesseursListes, SansFamilleDeProfesseursLeMotFamille)
{
    test::TBaseEssaiRelations f;
    EXPECT_EQ(NomFamilleProfesseursCourante(*f.Base, 1), Txt_(u"SupConstFamille1"));
}

} // namespace
} // namespace orv
