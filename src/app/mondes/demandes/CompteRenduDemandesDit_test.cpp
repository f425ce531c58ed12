#include "app/mondes/demandes/CompteRenduDemandesDit.h"

#include "business/testing/DialoguesEssai.h"
#include "operations/demandes/OperationsDemandes.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(CompteRenduDemandesDit, EachTextIsToldOnceUnderItsTitle)
{
    struct Cas
    {
        const char* Nom;
        TCompteRenduDemandes Compte;
        QStringList Textes;
        QStringList Titres;
    };
    auto compte = [](TStatut AStatut, QString ATitre, QString AInformation) {
        TCompteRenduDemandes c;
        c.Statut = std::move(AStatut);
        c.Titre = std::move(ATitre);
        c.Information = std::move(AInformation);
        return c;
    };
    const QString refus = QStringLiteral("La demande n'a pas été modifiée.\nLa base est en lecture seule.");
    const QString cours = QStringLiteral("Des cours associés n'ont pas été supprimés (1 / 2).");
    const QString titre = QStringLiteral("Refus impossible");
    const std::vector<Cas> cas{
        {"done", compte(TStatut::Succes(), QString(), QString()), {}, {}},
        {"refused", compte(TStatut::Echec(refus), titre, QString()), {refus}, {titre}},
        {"courses left", compte(TStatut::Succes(), QString(), cours), {cours}, {QString()}},
        {"both", compte(TStatut::Echec(refus), titre, cours), {refus, cours}, {titre, QString()}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        test::TDialoguesEssai dialogues;
        DireCompteRenduDemandes(dialogues, c.Compte);
        EXPECT_EQ(dialogues.Textes, c.Textes);
        EXPECT_EQ(dialogues.Titres, c.Titres);
        for (TOzMMsgDlgType t : dialogues.Types)
            EXPECT_EQ(t, TOzMMsgDlgType::MDTInformation);
    }
}

TEST(CompteRenduDemandesDit, TheQuestionIsAYesNoConfirmation)
{
    test::TDialoguesEssai dialogues;
    const auto question = QuestionDemandesDes(dialogues);
    dialogues.Reponse = mrNo;
    EXPECT_FALSE(question(QStringLiteral("Voulez-vous valider la demande ?")));
    dialogues.Reponse = mrYes;
    EXPECT_TRUE(question(QStringLiteral("Voulez-vous valider la demande ?")));
    ASSERT_EQ(dialogues.Types.size(), 2);
    EXPECT_EQ(dialogues.Types.front(), TOzMMsgDlgType::MDTConfirmation);
    EXPECT_EQ(dialogues.Textes.front(), QStringLiteral("Voulez-vous valider la demande ?"));
}

} // namespace
} // namespace orv
