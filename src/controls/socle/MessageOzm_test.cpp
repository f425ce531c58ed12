// The one road of messages: the default answer without confirmation, the hooks and their
// defaults, and the two shorthands.

#include "controls/socle/MessageOzm.h"
#include "controls/testing/MessagesEssai.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/serialisation/Resultat.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QWidget>

namespace orv {
namespace {

class TResultatEssai : public TResultat
{
public:
    TResultatEssai(const QString& AMessage, bool AErreur, bool AAnnulation)
        : FMessage(AMessage), FErreur(AErreur), FAnnulation(AAnnulation)
    {
    }
    QString GetStrMessage() override { return FMessage; }
    bool GetEstUneErreur() override { return FErreur; }
    bool GetEstAnnulation() override { return FAnnulation; }

private:
    QString FMessage;
    bool FErreur;
    bool FAnnulation;
};

// Each test starts from empty hooks and the headless defaults, and leaves them so.
class MessageOzm : public ::testing::Test
{
protected:
    void SetUp() override { Vider(); }
    void TearDown() override { Vider(); }
    static void Vider()
    {
        HookOzmMessage() = {};
        HookOzmMessageAvecDelai() = {};
        DefinirOzmMessageParDefaut({}, {});
    }
};

TEST_F(MessageOzm, SansConfirmationLaReponseParDefautSelonLeGenreEtLesBoutons)
{
    using T = TOzMMsgDlgType;
    const struct
    {
        T Type;
        TOzMMsgDlgButtons Boutons;
        int32_t Reponse;
    } cas[] = {
        {T::MDTInformation, MDBOK, mrOk},
        {T::MDTInformation, MDBYes | MDBNo, mrOk},
        {T::MDTAide, MDBHelp, mrOk},
        {T::MDTAlerte, MDBYes | MDBNo, mrYes},
        {T::MDTConfirmation, MDBYes | MDBNo, mrYes},
        {T::MDTConseil, MDBYes | MDBNo | MDBCancel, mrYes},
        {T::MDTInterne, MDBYes, mrYes},
        // No "yes" offered: the box's own affirmative button, never a refusal.
        {T::MDTAlerte, MDBOK, mrOk},
        {T::MDTConfirmation, MDBCancel | MDBOK, mrOk},
        {T::MDTConfirmation, MDBYesToAll | MDBNoToAll, mrYesToAll},
        // No affirmative button at all: what the box's Escape answers.
        {T::MDTConfirmation, MDBNo | MDBCancel, mrCancel},
        {T::MDTConfirmation, MDBNo, mrNo},
        {T::MDTConfirmation, MDBHelp, mrOk},
    };
    // A hook that would make a box: it must not be reached when the caller does not confirm.
    test::TEnregistreurMessages enregistreur;
    for (const auto& c : cas) {
        const int32_t avant = static_cast<int32_t>(QApplication::allWidgets().size());
        EXPECT_EQ(OzmMessage(false, QStringLiteral("m"), QStringLiteral("t"), c.Type, c.Boutons), c.Reponse)
            << int(c.Type) << ' ' << c.Boutons;
        EXPECT_EQ(ReponseParDefautOzmMessage(c.Type, c.Boutons), c.Reponse);
        EXPECT_EQ(QApplication::allWidgets().size(), avant);
    }
    EXPECT_TRUE(enregistreur.Messages.isEmpty());
    // The headless procedure gives the same answers.
    for (const auto& c : cas)
        EXPECT_EQ(OzmMessageSansEcran(false, {}, {}, c.Type, c.Boutons, nullptr, {}, 0, false, true), c.Reponse);
}

TEST_F(MessageOzm, LePremierAppelInstalleLeDefautPuisPasseParLeHook)
{
    // Nothing registered: the headless procedure, which answers as nobody agreed.
    EXPECT_EQ(OzmMessage(true, QStringLiteral("Sûr ?"), QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo),
              mrNo);
    EXPECT_TRUE(bool(HookOzmMessage()));
    HookOzmMessage() = {};

    // A registered default is stored at the first call and called with LargeurAuto false.
    QList<bool> largeurs;
    DefinirOzmMessageParDefaut(
        [&](bool, const QString&, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons, QWidget*, const TOzmFinMessage&,
            int32_t, bool ALargeurAuto, bool) { return largeurs.append(ALargeurAuto), 42; },
        {});
    QWidget panneau;
    EXPECT_EQ(OzmMessage(true, QString(), QString(), TOzMMsgDlgType::MDTConseil, MDBOK, &panneau), 42);
    EXPECT_EQ(largeurs, QList<bool>{false});
    // A default registered later does not replace a hook already filled.
    DefinirOzmMessageParDefaut({}, {});
    EXPECT_EQ(OzmMessage(true, QString(), QString(), TOzMMsgDlgType::MDTConseil, MDBOK), 42);

    // The delay road has its own hook.
    OzmMessageAvecDelai(QStringLiteral("m"), QString(), 10, TOzMMsgDlgType::MDTAlerte, MDBOK);
    EXPECT_TRUE(bool(HookOzmMessageAvecDelai()));
}

TEST_F(MessageOzm, UnTestRemplaceLeHookEtLeRetrouveEnPartant)
{
    {
        test::TEnregistreurMessages enregistreur;
        enregistreur.Reponse = [](const test::TMessageEnregistre&) { return mrNo; };
        EXPECT_EQ(DemanderConfirmation(QStringLiteral("Supprimer ?")), mrNo);
        OzmMessageAvecDelai(QStringLiteral("Sauvegarde"), QStringLiteral("T"), 5000, TOzMMsgDlgType::MDTAlerte, MDBOK);
        ASSERT_EQ(enregistreur.Messages.size(), 2);
        const test::TMessageEnregistre& m = enregistreur.Messages[0];
        EXPECT_EQ(m.Message, QStringLiteral("Supprimer ?"));
        EXPECT_EQ(m.Titre, QString());
        EXPECT_EQ(m.Type, TOzMMsgDlgType::MDTConfirmation);
        EXPECT_EQ(m.Boutons, MDBYes | MDBNo);
        EXPECT_TRUE(m.Traiter);
        EXPECT_EQ(enregistreur.Messages[1].Delai, 5000u);
        EXPECT_TRUE(enregistreur.Messages[1].AvecDelai);
    }
    EXPECT_FALSE(bool(HookOzmMessage()));
    EXPECT_FALSE(bool(HookOzmMessageAvecDelai()));
}

TEST_F(MessageOzm, AfficherResultatSelonAnnulationErreurEtDetail)
{
    test::TEnregistreurMessages enregistreur;
    const IPtr<TResultatEssai> annule = CreerPartage<TResultatEssai>(QStringLiteral("Annulé"), false, true);
    // An ignored cancellation is not shown; otherwise it is an information.
    EXPECT_EQ(AfficherResultat(annule.get(), QStringLiteral("T"), true), mrOk);
    EXPECT_TRUE(enregistreur.Messages.isEmpty());
    EXPECT_EQ(AfficherResultat(annule.get(), QStringLiteral("T"), false), mrOk);
    ASSERT_EQ(enregistreur.Messages.size(), 1);
    EXPECT_EQ(enregistreur.Messages[0].Type, TOzMMsgDlgType::MDTInformation);
    EXPECT_EQ(enregistreur.Messages[0].Message, QStringLiteral("Annulé"));
    EXPECT_EQ(enregistreur.Messages[0].Boutons, MDBOK);

    const IPtr<TResultatEssai> erreur = CreerPartage<TResultatEssai>(QStringLiteral("Échec"), true, false);
    erreur->Add(CreerPartage<TResultatEssai>(QStringLiteral("premier"), true, false).get());
    erreur->Add(CreerPartage<TResultatEssai>(QStringLiteral("second"), false, false).get());
    EXPECT_EQ(AfficherResultat(erreur.get(), QStringLiteral("Titre"), true), mrOk);
    ASSERT_EQ(enregistreur.Messages.size(), 2);
    EXPECT_EQ(enregistreur.Messages[1].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_EQ(enregistreur.Messages[1].Titre, QStringLiteral("Titre"));
    EXPECT_EQ(enregistreur.Messages[1].Message,
              QStringLiteral("Échec\r\n\r\nDétail :\r\n\r\npremier\r\nsecond"));
}

} // namespace
} // namespace orv
