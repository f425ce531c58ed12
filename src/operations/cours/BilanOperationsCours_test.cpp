/*
 * Checks the messages of the course operations against the texts the fake dialogues recorded,
 * where "I:" stands before the text of an information box. The fixture loads the message keys as
 * their own texts, so the expected strings are built from keys instead of translations. One test
 * reads the sheet's courses instead, and another the string completed for a question.
 */
#include "operations/cours/BilanOperationsCours.h"

#include "operations/testing/OperationsCoursEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

class BilanOperationsEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so missing keys are not
        // reported as wrong messages.
        ASSERT_TRUE(test::ChargerClesCommeTextes(
            M.Traductions,
            {"SupAffCoursAucunCoursEtreModifie", "SupAffCoursCoursModifies", "SupAffCoursCoursSupprimes",
             "SupConstAucun_cours_na_pu_être_supprimé_!10", "SupAffCoursProtegeAucuneModifAffectee",
             "SupConstAttention_:3", "SupConstVous_navez_pas_de_droit_daccés_sur8",
             "SupAffCoursDesCoursProtegesAucuneModifAffectees", "SupAffCoursSurLesSemainesActives"}));
    }

    test::TMondeOperationsCoursEssai M;
    // Refers into M, so it stays declared after it: members are initialised in declaration order.
    test::TOperationsCoursEssai& O = M.Ops;
};

TEST_F(BilanOperationsEssai, LeBilanSelonLesNombres)
{
    // The edges are all done (5 of 5), more done than asked (6 of 5, which counts as all) and none
    // done (0 of 5).
    struct
    {
        uint32_t Traites, Total;
        bool Suppression;
        QString Attendu; // empty: nothing shown
        QString Raison;
    } cas[] = {
        {5, 5, false, {}, {}},
        {6, 5, true, {}, {}},
        {0, 5, false, QStringLiteral("I:SupAffCoursAucunCoursEtreModifie"), {}},
        {0, 5, true, QStringLiteral("I:SupConstAucun_cours_na_pu_être_supprimé_!10"), {}},
        {2, 5, false, QStringLiteral("I:SupAffCoursCoursModifies (2 / 5)."), {}},
        {2, 5, true, QStringLiteral("I:SupAffCoursCoursSupprimes (2 / 5)."), {}},
        // A reason: after the count, or alone, once, when every course is counted.
        {2, 5, false, QStringLiteral("I:SupAffCoursCoursModifies (2 / 5).\r\nDroits insuffisants"),
         QStringLiteral("Droits insuffisants")},
        {5, 5, false, QStringLiteral("I:Droits insuffisants"), QStringLiteral("Droits insuffisants")},
    };
    for (const auto& k : cas) {
        // The recorded texts pile up from call to call, so they are emptied before the next case
        // is compared.
        O.Dialogues.Textes.clear();
        AfficherBilanOperationCours(O.Contexte, {}, k.Traites, k.Total, false, k.Suppression, k.Raison);
        EXPECT_EQ(O.Dialogues.Textes, k.Attendu.isEmpty() ? QStringList{} : QStringList{k.Attendu}) << k.Traites;
    }
}

TEST_F(BilanOperationsEssai, LeBilanRechargeLaFicheAvecSesCours)
{
    // 999999 is given beside a course of the base and must not reach the sheet.
    AfficherBilanOperationCours(O.Contexte, {M.Base.MathsA, 999999}, 1, 1, true, false);
    EXPECT_EQ(O.Fiche.Cours, (std::set<uint32_t>{M.Base.MathsA}));
}

TEST_F(BilanOperationsEssai, AvertissementDesCoursProteges)
{
    // One course has a text of its own, 3 gives the plural with the number inside, and 0 shows
    // nothing although a complement is given.
    struct
    {
        int32_t Nombre;
        QString Complement, Attendu;
    } cas[] = {
        {0, QStringLiteral("x"), {}},
        {1, {}, QStringLiteral("I:SupAffCoursProtegeAucuneModifAffectee")},
        {3, QStringLiteral("Suite"),
         QStringLiteral("I:SupConstAttention_:3 SupConstVous_navez_pas_de_droit_daccés_sur8 3 "
                        "SupAffCoursDesCoursProtegesAucuneModifAffectees\r\nSuite")},
    };
    for (const auto& k : cas) {
        O.Dialogues.Textes.clear();
        AfficherAvertissementCoursProteges(O.Dialogues, k.Nombre, k.Complement);
        EXPECT_EQ(O.Dialogues.Textes, k.Attendu.isEmpty() ? QStringList{} : QStringList{k.Attendu});
    }
}

TEST_F(BilanOperationsEssai, LaQuestionDitQuelleSemainesSontTraitees)
{
    O.Fiche.AjouterLesCours({M.Base.LatinCours}); // weeks 1 to 26
    QString q = QStringLiteral("Q");
    O.Parametres.Traitement = test::TBaseEssaiVide::Semaines(1, 26);
    CompleterTexteDomaineFicheCours(O.Contexte, q);
    EXPECT_EQ(q, QStringLiteral("Q ?"));
    q = QStringLiteral("Q");
    // Weeks 1 to 10 no longer hold the sheet's 1 to 26, so the text appears with the processing
    // count, 10, and not 26.
    O.Parametres.Traitement = test::TBaseEssaiVide::Semaines(1, 10);
    CompleterTexteDomaineFicheCours(O.Contexte, q);
    EXPECT_EQ(q, QStringLiteral("Q SupAffCoursSurLesSemainesActives (10) ?"));
}

} // namespace
} // namespace orv
