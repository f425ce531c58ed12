// The memo of a course in its four forms, and the texts of a course's occurrence in one week.

#include "screens/cours/lignes/TexteMemoCours.h"
#include "screens/cours/lignes/TextesPlaceCours.h"

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/MemoCours.h"
#include "rules/testing/ParametresUtilisateurEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using G = TypeGenreStrMemo;

// Runs Transformer alone on literal texts, without a base. The cases cover the three kinds of line
// break for the first line, the pairs that must give one separator, and a line number past the
// end, which returns the whole text.
TEST(TexteMemoCours, FormesDuTexte)
{
    const struct
    {
        const char* Nom;
        QString Texte;
        G Genre;
        uint32_t Ligne;
        QString Attendu;
        bool Tronque;
    } cas[] = {
        {"CR LF: first line", QStringLiteral("un\r\ndeux"), G::GM_PremiereLigne, 0, QStringLiteral("un"), true},
        {"LF alone", QStringLiteral("un\ndeux"), G::GM_PremiereLigne, 0, QStringLiteral("un"), true},
        {"CR alone", QStringLiteral("un\rdeux"), G::GM_PremiereLigne, 0, QStringLiteral("un"), true},
        {"no break", QStringLiteral("seul"), G::GM_PremiereLigne, 0, QStringLiteral("seul"), false},
        {"one line: the separator once", QStringLiteral("un\r\ndeux"), G::GM_SurUneLigne, 0, QStringLiteral("un / deux"),
         false},
        {"one line: LF CR once too", QStringLiteral("un\n\rdeux\rtrois"), G::GM_SurUneLigne, 0,
         QStringLiteral("un / deux / trois"), false},
        {"whole", QStringLiteral("un\r\ndeux"), G::GM_Complet, 0, QStringLiteral("un\r\ndeux"), false},
        {"line 1", QStringLiteral("un\r\ndeux\rtrois"), G::GM_ILigne, 1, QStringLiteral("deux"), false},
        {"line 2 after a CR", QStringLiteral("un\r\ndeux\rtrois"), G::GM_ILigne, 2, QStringLiteral("trois"), false},
        {"line past the end: the whole memo", QStringLiteral("un\ndeux\n"), G::GM_ILigne, 2,
         QStringLiteral("un\ndeux\n"), false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Starts as the opposite of what is expected, so the check passes only if Transformer
        // really writes the flag.
        bool tronque = !c.Tronque;
        // The separator is passed for every form, which also shows that the forms other than
        // GM_SurUneLigne ignore it.
        EXPECT_EQ(TMemoCours::Transformer(c.Texte, c.Genre, c.Ligne, QStringLiteral(" / "), tronque), c.Attendu);
        EXPECT_EQ(tronque, c.Tronque);
    }
}

// Adds memos to the ready-made base of relations and attaches them to its courses. Each test gets
// its own instance, so memos do not carry over.
struct MemoCoursEssai : ::testing::Test
{
    uint32_t Memo(const QString& ATexte)
    {
        TypeMemoCours m;
        // The record is initialised before the text is set, so that its other fields do not depend
        // on this test.
        B.Base->XiMemoCOurs()->InitialiserArticle(m);
        m.Texte = ATexte;
        return B.Base->XiMemoCOurs()->CreerCS(m);
    }
    void DonnerMemo(uint32_t ACours, uint32_t AMemo)
    {
        // Changes a copy, which ModifierArticle then writes back.
        TypeCours c = B.Base->XiCours()->Get(ACours);
        c.NumeroMemo = AMemo;
        (void)B.Base->XiCours()->ModifierArticle(ACours, c);
    }
    test::TBaseEssaiRelations B;
};

// Follows a memo from its number to its text, then the two ways of finding none: number 0 and a
// number that the base does not hold.
TEST_F(MemoCoursEssai, MemoDeLaBase)
{
    const uint32_t memo = Memo(QStringLiteral("Apporter\r\nles cahiers"));
    bool tronque = false;
    EXPECT_EQ(TMemoCours::Texte(*B.Base, memo, G::GM_PremiereLigne, 0, QString(), tronque), QStringLiteral("Apporter"));
    EXPECT_TRUE(tronque);
    EXPECT_EQ(TMemoCours::TexteLigne1(*B.Base, memo), QStringLiteral("Apporter"));
    EXPECT_EQ(TMemoCours::TexteLigne1(*B.Base, 0), QString());
    // Set to true first, so that the false expected below can only come from the call.
    tronque = true;
    EXPECT_EQ(TMemoCours::Texte(*B.Base, memo + 100, G::GM_Complet, 0, QString(), tronque), QString());
    EXPECT_FALSE(tronque) << "an unknown memo gives an empty text, not cut";
    EXPECT_EQ(TMemoCours::Texte(*B.Base, 0, G::GM_Complet, 0, QString(), tronque), QString());
}

TEST_F(MemoCoursEssai, TextesDUneOccurrence)
{
    test::TTraductionsEssai traductions;
    // Loads the single key whose translation is compared below; the hour text takes its "à" from
    // there.
    traductions.Charger({{QStringLiteral("SupConstà1"), QStringLiteral("à")}});
    test::TParametresUtilisateurEssai parametres;
    TTextesPlaceCours textes(*B.Base, parametres);
    // The memo has two lines, so that the first-line and whole forms give different results.
    // FrancaisB is given none and must return an empty text.
    DonnerMemo(B.MathsA, Memo(QStringLiteral("Salle informatique\nle jeudi")));

    EXPECT_FALSE(textes.TexteJourCours(B.MathsA).isEmpty());
    EXPECT_TRUE(textes.TexteJourCours(B.MathsA).endsWith(u' '));
    // The blanks around the word are added by TexteHeureCours and are not part of the translation.
    EXPECT_TRUE(textes.TexteHeureCours(B.MathsA).startsWith(QStringLiteral(" à "))) << textes.TexteHeureCours(B.MathsA).toStdString();
    EXPECT_EQ(textes.TexteJourCours(B.NonPlace), QString()) << "not placed: no day";
    EXPECT_EQ(textes.TexteMemoCours(B.MathsA, true), QStringLiteral("Salle informatique"));
    EXPECT_EQ(textes.TexteMemoCours(B.MathsA, false), QStringLiteral("Salle informatique\nle jeudi"));
    EXPECT_EQ(textes.TexteMemoCours(B.FrancaisB, true), QString());
    EXPECT_FALSE(textes.TexteProfesseursCours(B.MathsA, 3).isEmpty());
    // Starts at true because TexteDureeCours must clear it for a placed course.
    bool arrondie = true;
    EXPECT_FALSE(textes.TexteDureeCours(B.MathsA, 3, arrondie).isEmpty());
    EXPECT_FALSE(arrondie) << "a placed course shows its own duration";
    // Subject and teachers are included because they do not go through LireCours as the others do:
    // their empty result comes from TStrCours.
    for (const QString& t : {textes.TexteJourCours(9999), textes.TexteHeureCours(9999), textes.TexteMatiereCours(9999),
                             textes.TexteProfesseursCours(9999, 3), textes.TexteMemoCours(9999, false)})
        EXPECT_EQ(t, QString()) << "a vanished course";
    // An unknown name returns before any translation is looked up.
    EXPECT_EQ(TTextesPlaceCours::TitreColonneDetailPlaceCours(QStringLiteral("Inconnue")), QString());
}

} // namespace
} // namespace orv
