// The rows of the civility and calendar choices: "no civility" first, then the civilities by
// name; the calendars by label, nothing past the last.

#include "screens/listes/edition/LignesSelectionListes.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LignesSelectionListes, AucuneCivilitePuisLesCivilitesParNom)
{
    test::TBaseEssaiRelations f;
    const auto civilite = [&](const char* ANom) {
        TypeCivilite c;
        f.Base->XiCivilite()->InitialiserArticle(c);
        c.Nom = QString::fromLatin1(ANom);
        return f.Base->XiCivilite()->CreerCS(c);
    };
    // Created out of name order, so the rows prove the order of the index and not that of
    // creation: the empty name, "M." and "Mme" come out as rows 0, 1 and 2.
    const uint32_t mme = civilite("Mme");
    const uint32_t vide = civilite("");
    const uint32_t m = civilite("M.");
    EXPECT_EQ(TexteLigneCivilite(*f.Base, 0), Txt_(u"SupConstAucune1"));
    EXPECT_EQ(CiviliteDeLigne(*f.Base, 0), vide) << "the first row gives the empty civility";
    EXPECT_EQ(TexteLigneCivilite(*f.Base, 1), QStringLiteral("M."));
    EXPECT_EQ(CiviliteDeLigne(*f.Base, 1), m);
    EXPECT_EQ(TexteLigneCivilite(*f.Base, 2), QStringLiteral("Mme"));
    EXPECT_EQ(CiviliteDeLigne(*f.Base, 2), mme);
    // Row 3 asks for rank 4 of three civilities: the number is 0 and the text empty.
    EXPECT_EQ(CiviliteDeLigne(*f.Base, 3), 0u);
    EXPECT_TRUE(TexteLigneCivilite(*f.Base, 3).isEmpty());
}

TEST(LignesSelectionListes, LesCalendriersParLibelle)
{
    test::TBaseEssaiRelations f;
    TXiCalendrier* calendriers = f.Base->XiCalendrier();
    // Counted before the two creations, so the loop below covers every row whatever calendars the
    // base starts with.
    const uint32_t avant = calendriers->NombreArticles();
    for (const char* libelle : {"Zèbre", "Alternance"}) {
        TypeCalendrier c;
        calendriers->InitialiserArticle(c);
        c.Libelle = QString::fromUtf8(libelle);
        (void)calendriers->CreerCS(c);
    }
    QStringList lignes;
    for (uint32_t i = 0; i < avant + 2; ++i)
        lignes << TexteLigneCalendrier(*f.Base, int32_t(i));
    EXPECT_LT(lignes.indexOf(QStringLiteral("Alternance")), lignes.indexOf(QString::fromUtf8("Zèbre")));
    // The last calendar is at row avant + 1, rank avant + 2; this row asks for the rank just after
    // it.
    EXPECT_TRUE(TexteLigneCalendrier(*f.Base, int32_t(avant + 2)).isEmpty());
}

} // namespace
} // namespace orv
