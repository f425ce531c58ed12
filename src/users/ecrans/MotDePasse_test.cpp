// The two password dialogs, shown offscreen and driven through their widgets: changing one's own
// password against a users base built here, and choosing the length of generated passwords.

#include "users/ecrans/EcranMotDePasse.h"
#include "users/ecrans/FicheChangerMotDePasse.h"

#include "controls/socle/MessageOzm.h"
#include "data/acces/ServicesOV.h"
#include "data/reseau/ListeProxiesServicesInvocables.h"
#include "data/reseau/ProxyServiceInvocable.h"
#include "platform/rtl/Possede.h"
#include "users/testing/UtilisateursEssai.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

// The users' service as far as the dialog needs it: the password written to the table.
class TServiceMotDePasseEssai : public TObjetInterfacable, public virtual IServiceUtilisateur
{
public:
    // The base is borrowed, not owned, and has to outlive the service.
    explicit TServiceMotDePasseEssai(TBaseXiUtilisateursOV* ABase) : FBase(ABase) {}
    ORV_INTERFACES(TObjetInterfacable, IServiceUtilisateur)
    void Supprimer(uint32_t) override {}
    // Receives the password already enciphered and writes it to the user's row; Appels lets a test
    // prove that a refused change wrote nothing.
    void ModifierMotDePasse(uint32_t AUtilisateur, const TypeMotDePasseCrypte& AMotDePasse) override
    {
        TypeUtilisateur u = FBase->FXiUtilisateur->Get(AUtilisateur);
        u.MotDePasse = AMotDePasse;
        FBase->FXiUtilisateur->ModifierCS(AUtilisateur, u);
        ++Appels;
    }
    int Appels = 0;

private:
    TBaseXiUtilisateursOV* FBase;
};

// The connected user as the dialog reads him: his login.
class TConnecteParLogin : public test::TUtilisateurConnecteEssai
{
public:
    TypeLoginCrypte GetLogin() override { return Login; }
    // Set by each test; a default value stands for nobody connected.
    TypeLoginCrypte Login;
};

class EcranMotDePasse : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Records the message and answers OK at once, so no box blocks the test. It captures the
        // fixture, which is why TearDown removes it.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << AMessage;
            return mrOk;
        };
        Service = CreerPartage<TServiceMotDePasseEssai>(Env.Base.get());
        // The service is registered under its interface identifier behind a local proxy, so a call
        // made through the proxies ends in the test service.
        IPtr<IProxyServiceInvocable> proxy = CreerPartage<TProxyServiceLocal>();
        proxy->SetService(IServiceUtilisateur::IID);
        proxy->SetServiceImpl(static_cast<IServiceUtilisateur*>(Service.get()));
        Env.Proxies.DefinirProxy(IServiceUtilisateur::IID, proxy.get());
    }
    void TearDown() override { HookOzmMessage() = {}; }

    // A user with that password, connected.
    uint32_t Connecter(const QString& ALogin, const QString& AMotDePasse, bool AModifiable)
    {
        TypeUtilisateur u;
        u.NomUtilisateur = ALogin;
        u.LoginUtilisateur.Affecter(ALogin);
        u.MotDePasse.Affecter(AMotDePasse);
        u.MDPModifiable = AModifiable;
        const uint32_t n = Env.CreerUtilisateur(u);
        // No login takes place: the user is created and his login given to the connected-user
        // object. Call this before Ouvrir so that the dialog opens on him.
        Connecte->Login = u.LoginUtilisateur;
        return n;
    }
    // Uses show(), not exec(), so control comes back at once and the test can drive the fields;
    // result() can still be read after the dialog closes.
    Possede<TEcranMotDePasse> Ouvrir()
    {
        auto e = FairePossede<TEcranMotDePasse>(Env.Base.get(), IPtr<IGestionUtilisateurConnecte>(Connecte));
        e->show();
        return e;
    }
    // Return is pressed only on request, which separates what typing alone changes from what
    // confirming does.
    static void Taper(QLineEdit* AChamp, const QString& ATexte, bool AEntree = false)
    {
        AChamp->clear();
        QTest::keyClicks(AChamp, ATexte);
        if (AEntree)
            QTest::keyClick(AChamp, Qt::Key_Return);
    }

    test::TEnvironnementUtilisateursEssai Env;
    IPtr<TConnecteParLogin> Connecte = CreerPartage<TConnecteParLogin>();
    IPtr<TServiceMotDePasseEssai> Service;
    QStringList Messages;
};

TEST_F(EcranMotDePasse, ChangerSonMotDePasse)
{
    const uint32_t u = Connecter(QStringLiteral("dupont"), QStringLiteral("ANCIEN"), true);
    auto e = Ouvrir();
    EXPECT_EQ(e->PUserName->text(), QStringLiteral("DUPONT"));
    EXPECT_FALSE(e->PUserName->isEnabled());
    EXPECT_TRUE(e->POldPassword->isEnabled());
    EXPECT_FALSE(e->PNewPassword->isEnabled());

    // Stored as "ANCIEN" and typed in lower case: case does not count, and the new fields open
    // without Return.
    Taper(e->POldPassword, QStringLiteral("ancien"));
    ASSERT_TRUE(e->PNewPassword->isEnabled());
    EXPECT_TRUE(e->PConfirmation->isEnabled());
    // 13 characters: the stored password keeps the first 12.
    Taper(e->PNewPassword, QStringLiteral("abcdefghijklm"));
    // One character short. Cut to 12, both entries would be stored alike, yet validation stays
    // off, so the comparison has to be made on the full typed text.
    Taper(e->PConfirmation, QStringLiteral("abcdefghijkl"));
    EXPECT_FALSE(e->BValider->isEnabled());
    QTest::keyClick(e->PConfirmation, Qt::Key_Return);
    EXPECT_EQ(Messages.size(), 1);
    // Now both entries match, and Return in the confirmation field validates the dialog with a
    // single write.
    Taper(e->PConfirmation, QStringLiteral("abcdefghijklm"), true);
    EXPECT_EQ(e->result(), QDialog::Accepted);
    EXPECT_EQ(Service->Appels, 1);
    // Of the 13 letters typed the final m is dropped, and the rest is kept in capitals.
    EXPECT_EQ(Env.Utilisateurs()->Get(u).MotDePasse.EnChaine(), QStringLiteral("ABCDEFGHIJKL"));
}

TEST_F(EcranMotDePasse, UnAncienMotDePasseTropLongSeCoupeCommeAuLogin)
{
    // The password stored from a 13-character one, which the login accepts as typed.
    const uint32_t u = Connecter(QStringLiteral("durand"), QStringLiteral("abcdefghijklm"), true);
    TypeMotDePasseCrypte tape;
    tape.Affecter(QStringLiteral("abcdefghijklm"));
    // Checks the premise first: the login's own comparison accepts the long password, so the
    // dialog has to accept it too.
    ASSERT_TRUE(TypeMotDePasseCrypte::Egal(tape, Env.Utilisateurs()->Get(u).MotDePasse));
    auto e = Ouvrir();
    Taper(e->POldPassword, QStringLiteral("abcdefghijklm"), true);
    // The comparison relies on the editing states being declared in order of progress.
    EXPECT_GE(e->EtatEdition(), TEcranMotDePasse::TypeEtatEdition::OldPasswordOk);
    EXPECT_TRUE(e->PNewPassword->isEnabled());
    EXPECT_TRUE(Messages.isEmpty());
    // A wrong last character is still refused.
    Taper(e->POldPassword, QStringLiteral("abcdefghijkm"));
    EXPECT_EQ(e->EtatEdition(), TEcranMotDePasse::TypeEtatEdition::UsernameOk);
}

TEST_F(EcranMotDePasse, UnMotDePasseNonModifiableNOuvrePasLesNouveauxChamps)
{
    Connecter(QStringLiteral("martin"), QStringLiteral("SECRET"), false);
    auto e = Ouvrir();
    // The old password is right; only the MDPModifiable flag keeps the state from moving on.
    Taper(e->POldPassword, QStringLiteral("secret"));
    EXPECT_EQ(e->EtatEdition(), TEcranMotDePasse::TypeEtatEdition::UsernameOk);
    EXPECT_FALSE(e->PNewPassword->isEnabled());
    EXPECT_FALSE(e->PConfirmation->isEnabled());
    EXPECT_FALSE(e->BValider->isEnabled());
}

TEST_F(EcranMotDePasse, TroisMauvaisAnciensMotsDePasseFermentLaFenetre)
{
    Connecter(QStringLiteral("petit"), QStringLiteral("BON"), true);
    auto e = Ouvrir();
    // The window has to be visible at the start of each round, so it closes on the third refusal
    // and not sooner; each refusal adds exactly one message.
    for (int essai = 1; essai <= 3; ++essai) {
        SCOPED_TRACE(essai);
        EXPECT_TRUE(e->isVisible());
        Taper(e->POldPassword, QStringLiteral("mauvais"), true);
        EXPECT_EQ(Messages.size(), essai);
    }
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(e->result(), QDialog::Rejected);
    EXPECT_EQ(Service->Appels, 0);
}

TEST_F(EcranMotDePasse, SansUtilisateurConnecteLeLoginSeTape)
{
    Connecte->Login = TypeLoginCrypte();
    // Built by hand because Connecter would also make this user the connected one.
    TypeUtilisateur u;
    u.NomUtilisateur = QStringLiteral("Fixe");
    u.LoginUtilisateur.Affecter(QStringLiteral("fixe"));
    u.MDPModifiable = false;
    Env.CreerUtilisateur(u);
    auto e = Ouvrir();
    EXPECT_TRUE(e->PUserName->isEnabled());
    EXPECT_FALSE(e->POldPassword->isEnabled());
    // Typing the login of a user who may not change his password closes the dialog.
    QTest::keyClicks(e->PUserName, QStringLiteral("fixe"));
    EXPECT_EQ(Messages.size(), 1);
    EXPECT_EQ(e->result(), QDialog::Rejected);
}

TEST(FicheChangerMotDePasse, LongueursEtValidation)
{
    struct Cas
    {
        int Longueur;
        int Cochee;
    };
    // Lengths without a button of their own, here 9 and 0, fall back to 12.
    for (const Cas c : {Cas{8, 8}, Cas{10, 10}, Cas{12, 12}, Cas{9, 12}, Cas{0, 12}}) {
        SCOPED_TRACE(c.Longueur);
        TFicheChangerMotDePasse f;
        f.SetLongueurMotDePasse(c.Longueur);
        EXPECT_EQ(f.RadioButtonLongueur8->isChecked(), c.Cochee == 8);
        EXPECT_EQ(f.RadioButtonLongueur10->isChecked(), c.Cochee == 10);
        EXPECT_EQ(f.RadioButtonLongueur12->isChecked(), c.Cochee == 12);
    }
    TFicheChangerMotDePasse f;
    // Setting the length from code does not count as a choice: the button stays disabled until the
    // user clicks a radio button.
    f.SetLongueurMotDePasse(12);
    f.show();
    EXPECT_FALSE(f.ButtonValider->isEnabled());
    // On the radio's round mark, where a click is the button's.
    QTest::mouseClick(f.RadioButtonLongueur10, Qt::LeftButton, {}, QPoint(6, f.RadioButtonLongueur10->height() / 2));
    EXPECT_TRUE(f.ButtonValider->isEnabled());
    EXPECT_EQ(f.LongueurMotDePasse(), 10);
    QTest::mouseClick(f.ButtonValider, Qt::LeftButton);
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

} // namespace
} // namespace orv
