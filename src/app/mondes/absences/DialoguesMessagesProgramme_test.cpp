// The absence list's messaging dialogs in the program: those handed in are used as they are;
// one not handed in tells the user it is not available and carries nothing out.

#include "app/mondes/absences/DialoguesMessagesProgramme.h"

#include "controls/socle/MessageOzm.h"
#include "mail/publipostage/InfosPublipostage.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

// The least a run needs to be passed to Ouvrir: no base object behind it, and nothing filled in.
// Only its medium matters to these tests.
class TInfosEssai : public TInfosPublipostage
{
public:
    TInfosEssai() : TInfosPublipostage(nullptr) {}
    void RemplirDonnees() override {}
};

class TDialogueEssai : public IDialoguePublipostage
{
public:
    // Counts the opening and answers true, as the count is at least 1 after the increment.
    bool Ouvrir(TInfosPublipostage&) override { return ++Ouvertures > 0; }
    int Ouvertures = 0;
};

class DialoguesMessagesProgramme : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Keeps title and text as one string, so a box without a title starts with " / ".
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Boites.push_back(ATitre + QStringLiteral(" / ") + AMessage);
            return int32_t(0);
        };
    }
    // The hook captures this fixture and must not outlive it.
    void TearDown() override { HookOzmMessage() = {}; }
    std::vector<QString> Boites;
};

TEST_F(DialoguesMessagesProgramme, UnDialogueAbsentLeDitEtNeFaitRien)
{
    // The empty braces leave the three functions of TDialoguesMessagesProgramme unset.
    TDialoguesMessagesAbsencesProgramme d({});
    TInfosEssai run;
    for (const TypeMediaMessage m : {TypeMediaMessage::MM_Lettre, TypeMediaMessage::MM_SMS}) {
        // The text shown depends on the run's medium, not on the one passed to
        // DialoguePublipostage, so both are set alike.
        run.SetMediaMessage(m);
        IDialoguePublipostage* dialogue = d.DialoguePublipostage(m);
        ASSERT_NE(dialogue, nullptr);
        EXPECT_FALSE(dialogue->Ouvrir(run));
    }
    // Starts with one entry, to prove that the refusal empties the selection and does not just
    // leave it alone.
    std::vector<int32_t> choix{3};
    EXPECT_FALSE(d.ChoisirModelesMessage(TypeMediaMessage::MM_SMS, {}, choix));
    EXPECT_TRUE(choix.empty());
    // Two openings and one template choice give three boxes, in that order; DialoguePublipostage
    // alone shows none.
    ASSERT_EQ(Boites.size(), 3u);
    EXPECT_EQ(Boites[0], QStringLiteral(" / Le publipostage des lettres d'absence n'est pas disponible dans cette version."));
    EXPECT_EQ(Boites[1], QStringLiteral(" / L'envoi des SMS d'absence n'est pas disponible dans cette version."));
    EXPECT_EQ(Boites[2], QStringLiteral(" / Le choix des modèles de messages n'est pas disponible dans cette version."));
}

TEST_F(DialoguesMessagesProgramme, LesDialoguesRemisSontCeuxOuverts)
{
    // Declared before d, whose copied function points to it, so it is destroyed after d.
    TDialogueEssai sms;
    TDialoguesMessagesProgramme remis;
    // Null for letters, which tests the fallback for a function that is there but has no dialog
    // for the medium.
    remis.DialoguePublipostage = [&sms](TypeMediaMessage M) { return M == TypeMediaMessage::MM_SMS ? &sms : nullptr; };
    remis.ChoisirModelesMessage = [](TypeMediaMessage, const TModelesPreselectionnes& A, std::vector<int32_t>& S) {
        // Adding 1 to each preselected value shows that the list went in and the selection came
        // out: -1 and 0 become 0 and 1.
        for (const auto& l : A)
            S.push_back(l.second + 1);
        return true;
    };
    TDialoguesMessagesAbsencesProgramme d(remis);
    TInfosEssai run;
    // Same address: the dialog handed in is returned itself, without a wrapper.
    EXPECT_EQ(d.DialoguePublipostage(TypeMediaMessage::MM_SMS), &sms);
    EXPECT_TRUE(d.DialoguePublipostage(TypeMediaMessage::MM_SMS)->Ouvrir(run));
    EXPECT_EQ(sms.Ouvertures, 1);
    // The letter dialog is not handed in: told unavailable.
    run.SetMediaMessage(TypeMediaMessage::MM_Lettre);
    EXPECT_FALSE(d.DialoguePublipostage(TypeMediaMessage::MM_Lettre)->Ouvrir(run));
    std::vector<int32_t> choix;
    EXPECT_TRUE(d.ChoisirModelesMessage(TypeMediaMessage::MM_SMS, {{{1, 2}, -1}, {{2, 2}, 0}}, choix));
    EXPECT_EQ(choix, (std::vector<int32_t>{0, 1}));
    d.Informer(QStringLiteral("Titre"), QStringLiteral("Texte"));
    // One box for the letter dialog and one for Informer: the handed-in SMS dialog and template
    // choice showed none.
    ASSERT_EQ(Boites.size(), 2u);
    EXPECT_EQ(Boites[1], QStringLiteral("Titre / Texte"));
}

} // namespace
} // namespace orv
