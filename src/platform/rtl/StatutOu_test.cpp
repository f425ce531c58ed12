#include "platform/rtl/StatutOu.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/StatutException.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using namespace orv;

TEST(StatutOu, UnSuccesDonneSaValeurEtUnEchecSaRaison)
{
    const TStatutOu<uint32_t> valeur = 42u;
    ASSERT_TRUE(valeur);
    EXPECT_TRUE(valeur.EstSucces());
    EXPECT_EQ(valeur.Valeur(), 42u);
    EXPECT_TRUE(valeur.Message().isEmpty());
    EXPECT_TRUE(valeur.Statut());

    // A zero is a value like any other: only a failure says there is none.
    const TStatutOu<uint32_t> zero = 0u;
    EXPECT_TRUE(zero);

    struct Cas
    {
        const char* Nom;
        TStatutOu<uint32_t> Reponse;
        QString Raison;
    };
    const Cas cas[] = {
        {"echec nomme", TStatutOu<uint32_t>::Echec(QStringLiteral("Droits insuffisants")),
         QStringLiteral("Droits insuffisants")},
        {"statut d'echec", TStatutOu<uint32_t>(TStatut::Echec(QStringLiteral("Le cours est verrouillé."))),
         QStringLiteral("Le cours est verrouillé.")},
        // A success carries no value: it is no answer, and it must not read as one.
        {"succes sans valeur", TStatutOu<uint32_t>(TStatut::Succes()), MsgEchecSansRaison()},
    };
    for (const Cas& c : cas) {
        EXPECT_FALSE(c.Reponse) << c.Nom;
        EXPECT_EQ(c.Reponse.Message(), c.Raison) << c.Nom;
        EXPECT_FALSE(c.Reponse.Statut()) << c.Nom;
        EXPECT_EQ(c.Reponse.Statut().Message(), c.Raison) << c.Nom;
        EXPECT_EQ(c.Reponse.ValeurOu(7u), 7u) << c.Nom;
    }
}

TEST(StatutOu, LaValeurDUnEchecNeSeLitPas)
{
    TStatutOu<std::vector<int>> refus = TStatutOu<std::vector<int>>::Echec(QStringLiteral("Base fermée"));
    try {
        (void)refus.Valeur();
        ADD_FAILURE() << "a failure's value was read";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Base fermée"));
    }
    EXPECT_THROW((void)std::as_const(refus).Valeur(), EInvalidOperation);
    EXPECT_THROW((void)std::move(refus).Valeur(), EInvalidOperation);
    // An empty reason still raises, with the text of a failure without reason.
    const TStatutOu<int> vide = TStatutOu<int>::Echec(QString());
    try {
        (void)vide.Valeur();
        ADD_FAILURE() << "a failure's value was read";
    } catch (const EInvalidOperation& e) {
        EXPECT_EQ(e.Message(), MsgEchecSansRaison());
    }
}

TEST(StatutOu, LaValeurSeDeplaceHorsDeLaReponse)
{
    // A value that can only move (the answer owns it until it is taken).
    TStatutOu<std::unique_ptr<int>> cree = std::make_unique<int>(5);
    ASSERT_TRUE(cree);
    std::unique_ptr<int> pris = std::move(cree).Valeur();
    ASSERT_NE(pris, nullptr);
    EXPECT_EQ(*pris, 5);

    // The status passes a failure up, moved out of the answer.
    TStatutOu<QString> refus = TStatutOu<QString>::Echec(QStringLiteral("Disque plein"));
    const TStatut statut = std::move(refus).Statut();
    EXPECT_FALSE(statut);
    EXPECT_EQ(statut.Message(), QStringLiteral("Disque plein"));
}
