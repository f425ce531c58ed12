// The application's dialogs once installed: messages reached through the application end in
// the one road's hook; the waiting box is still the former one's.

#include "runtime/dialogues/DialoguesSkinnes.h"

#include "controls/testing/MessagesEssai.h"

#include <gtest/gtest.h>

namespace orv {

void InitialiserModule_runtime_dialogues();

namespace {

TEST(DialoguesSkinnes, LesMessagesDeLApplicationPrennentLaMemeRoute)
{
    InitialiserModule_runtime_dialogues();
    test::TEnregistreurMessages enregistreur;
    enregistreur.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
    IDialoguesApplication& dialogues = DonnerDialoguesApplication();
    EXPECT_NE(dynamic_cast<TDialoguesSkinnes*>(&dialogues), nullptr);
    EXPECT_EQ(dialogues.OzmMessage(QStringLiteral("Supprimer ?"), QStringLiteral("T"), TOzMMsgDlgType::MDTConfirmation,
                                   MDBYes | MDBNo),
              mrNo);
    dialogues.OzmMessageAvecDelai(QStringLiteral("Sauvegarde"), QString(), 5000, TOzMMsgDlgType::MDTAlerte, MDBOK);
    ASSERT_EQ(enregistreur.Messages.size(), 2);
    EXPECT_EQ(enregistreur.Messages[0].Message, QStringLiteral("Supprimer ?"));
    EXPECT_EQ(enregistreur.Messages[0].Titre, QStringLiteral("T"));
    EXPECT_EQ(enregistreur.Messages[1].Delai, 5000u);
    const std::unique_ptr<IFichePatience> patience =
        dialogues.CreerFichePatience(QStringLiteral("Calcul"), QString(), false, false, false);
    EXPECT_NE(patience, nullptr);
}

} // namespace
} // namespace orv
