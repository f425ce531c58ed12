// The application's dialogs once installed: messages reached through the application end in
// the one road's hook; the waiting box with a trace is the skinned window.

#include "runtime/dialogues/DialoguesSkinnes.h"
#include "runtime/patience/FichePatience.h"

#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/testing/MessagesEssai.h"
#include "platform/rtl/Possede.h"

#include <QMenu> // SXSkinMemo.h keeps a guarded pointer to its menu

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
    const Possede<IFichePatience> patience =
        dialogues.CreerFichePatience(QStringLiteral("Calcul"), QString(), false, false, false);
    const auto* fiche = dynamic_cast<const TFichePatience*>(patience.get());
    ASSERT_NE(fiche, nullptr);
    EXPECT_EQ(fiche->Caption(), QStringLiteral("Calcul"));
    EXPECT_FALSE(fiche->isVisible());
}

// The waiting box the application asks for is the skinned window with the options it was given:
// traced the wrong way round, with its interrupt button, shown and hidden by the processing.
TEST(DialoguesSkinnes, LaFichePatienceEstLaFenetreSkinnee)
{
    InitialiserModule_runtime_dialogues();
    Possede<IFichePatience> patience = DonnerDialoguesApplication().CreerFichePatience(
        QStringLiteral("Import"), QStringLiteral("Chargement..."), true, true, true);
    auto* fiche = dynamic_cast<TFichePatience*>(patience.get());
    ASSERT_NE(fiche, nullptr);
    EXPECT_TRUE(fiche->TracerALEnvers());
    EXPECT_FALSE(fiche->FinDeTraitement());
    patience->Afficher();
    EXPECT_TRUE(fiche->isVisible());
    patience->Tracer(QStringLiteral("a"));
    patience->Tracer(QStringLiteral("b"));
    EXPECT_EQ(fiche->Memo()->toPlainText(), QStringLiteral("ba"));
    patience->Masquer();
    EXPECT_FALSE(fiche->isVisible());
}

} // namespace
} // namespace orv
