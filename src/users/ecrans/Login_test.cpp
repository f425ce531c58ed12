// The login driven through the real dialog, offscreen: the users base of the tests with the real
// connected-user manager, the command line and the message box replaced for each test.

#include "controls/socle/MessageOzm.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/utilisateurs/GestionUtilisateurConnecte.h"
#include "runtime/application/CmdLine.h"
#include "users/base/DroitsFonctionnels.h"
#include "users/ecrans/Login.h"
#include "users/ecrans/Messages.h"
#include "users/ecrans/PasswordDlgSkinee.h"
#include "users/testing/UtilisateursEssai.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace orv {
namespace {

using TActionDialogue = std::function<void(TPasswordDlgSkinee*)>;

// Answers each showing of the login dialog with the next action (Cancel once they run out) and
// records what the dialog showed.
class TPiloteLogin : public QObject
{
public:
    // The filter sits on the application, so it sees dialogs that LoginDialog creates on its own
    // stack and that the test cannot reach. The pilot has to outlive the call it drives.
    explicit TPiloteLogin(QList<TActionDialogue> AActions) : FActions(std::move(AActions))
    {
        qApp->installEventFilter(this);
    }
    ~TPiloteLogin() override { qApp->removeEventFilter(this); }

    int Affichages = 0;
    QStringList MotsDePasseAffiches;
    QStringList Titres;

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override
    {
        auto* dlg = dynamic_cast<TPasswordDlgSkinee*>(AObjet);
        // Other objects' events fail the cast and pass through untouched.
        if (dlg && AEvent->type() == QEvent::Show) {
            ++Affichages;
            TActionDialogue action = FActions.isEmpty() ? TActionDialogue() : FActions.takeFirst();
            // Executer blocks the test, so the answer is queued and runs inside the dialog's own
            // event loop once the Show event has been handled. Giving dlg as context drops the
            // answer if the dialog is destroyed first.
            QTimer::singleShot(0, dlg, [this, dlg, action] {
                // Read before the action types anything, so the lists hold what the dialog opened
                // with.
                MotsDePasseAffiches << dlg->EditMotDePasse->text();
                Titres << dlg->windowTitle();
                if (action)
                    action(dlg);
                else
                    QTest::mouseClick(dlg->CancelBtn, Qt::LeftButton);
            });
        }
        return QObject::eventFilter(AObjet, AEvent);
    }

private:
    QList<TActionDialogue> FActions;
};

// The texts are captured by value because the action runs later, when the arguments are gone. The
// login field is cleared first, since the dialog may open with a remembered login in it.
TActionDialogue Taper(const QString& ALogin, const QString& AMotDePasse)
{
    return [ALogin, AMotDePasse](TPasswordDlgSkinee* D) {
        D->EditLogin->clear();
        QTest::keyClicks(D->EditLogin, ALogin);
        QTest::keyClick(D->EditLogin, Qt::Key_Return);
        QTest::keyClicks(D->EditMotDePasse, AMotDePasse);
        QTest::mouseClick(D->OKBtn, Qt::LeftButton);
    };
}

class Login : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleans up before installing anything, because Nettoyer would also remove the message
        // hook set below.
        Nettoyer();
        TSingletonDictionnaireExtensions::AjouterExtension(
            IGestionBaseUtilisateurs::IID, IPtr<IInterface>(Gestion));
        TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(Connecte));
        DefinirNumeroProfilServeurCourant(Base.Profil);
        // Stands in for the message box, which would otherwise wait for a click; the texts are
        // kept so that each test can compare them in order.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << AMessage;
            return mrOk;
        };
        Modif = Base.Groupe(QStringLiteral("Modification"), TypeGenreAutorisation::GA_Modif,
                            DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Modif));
        Consult = Base.Groupe(QStringLiteral("Consultation"), TypeGenreAutorisation::GA_Consult,
                              DonnerEnsembleDroitsParDefaut(TypeGenreAutorisation::GA_Consult));
        Dupont = UtilisateurAvecMotDePasse(QStringLiteral("DUPONT"), QStringLiteral("secret"), Modif);
        Durand = UtilisateurAvecMotDePasse(QStringLiteral("DURAND"), QStringLiteral("lecture"), Consult);
        // Group 0 leaves this user without a group: his password is right, yet the profile does
        // not know him.
        SansProfil = UtilisateurAvecMotDePasse(QStringLiteral("ERRANT"), QStringLiteral("nulle"), 0);
    }
    void TearDown() override { Nettoyer(); }

    // Also drops hooks that captured a test's local variables or the fixture itself, before those
    // are destroyed.
    static void Nettoyer()
    {
        test::TEnvironnementUtilisateursEssai::Reinitialiser();
        TCmdLine::DefinirArguments({});
        HookOzmMessage() = {};
        DefinirCrochetsConnexion({});
        ReinitialiserEtatLogin();
    }

    // The user is created first, then read, given his password and written back; the returned
    // number identifies him in the table.
    uint32_t UtilisateurAvecMotDePasse(const QString& ALogin, const QString& AMotDePasse, uint32_t AGroupe)
    {
        const uint32_t n = Base.Utilisateur(ALogin, AGroupe);
        TypeUtilisateur u = Base.Utilisateurs()->Get(n);
        u.MotDePasse.Affecter(AMotDePasse);
        Base.Utilisateurs()->ModifierCS(n, u);
        return n;
    }
    // A program name leads the list, as in argv, and the options follow it.
    static void LigneDeCommande(const QStringList& AOptions)
    {
        TCmdLine::DefinirArguments(QStringList{QStringLiteral("orvanel")} + AOptions);
    }
    QString LoginConnecte() { return Connecte->GetNumero() ? Base.Utilisateurs()->Get(Connecte->GetNumero()).NomUtilisateur : QString(); }

    // Members are built in this order: Gestion needs Base and Connecte needs Gestion, so they
    // cannot be swapped.
    test::TBaseUtilisateursEssai Base;
    IPtr<test::TGestionBaseUtilisateursEssai> Gestion = CreerPartage<test::TGestionBaseUtilisateursEssai>(Base.Base.get());
    IPtr<TGestionUtilisateurConnecte> Connecte = CreerPartage<TGestionUtilisateurConnecte>(IPtr<IGestionBaseUtilisateurs>(Gestion));
    QStringList Messages;
    uint32_t Modif = 0, Consult = 0, Dupont = 0, Durand = 0, SansProfil = 0;
};

TEST_F(Login, SaisirLeLoginParLeDialogue)
{
    struct Cas
    {
        // Genre is compared only when Connecte is true; refused cases carry 0 as a filler.
        const char* Nom;
        QList<TActionDialogue> Actions;
        bool Consultation;
        bool Connecte;
        QString Utilisateur;
        uint8_t Genre;
        QStringList Messages;
    };
    // An unknown login and a wrong password give this same text, as the case with three wrong
    // pairs expects.
    const QString incorrect = login::MsgLoginIncorrect();
    const Cas cas[] = {
        {"lower-case login connects", {Taper("dupont", "secret")}, false, true, "DUPONT", GenreConnexionModification, {}},
        {"consultation group connects in consultation", {Taper("durand", "lecture")}, false, true, "DURAND",
         GenreConnexionConsultation, {}},
        {"consultation asked by the caller", {Taper("dupont", "secret")}, true, true, "DUPONT",
         GenreConnexionConsultation, {}},
        {"second attempt after a wrong password", {Taper("dupont", "faux"), Taper("dupont", "secret")}, false, true,
         "DUPONT", GenreConnexionModification, {incorrect}},
        {"three wrong passwords", {Taper("dupont", "a"), Taper("inconnu", "b"), Taper("dupont", "c")}, false, false,
         "", 0, {incorrect, incorrect, incorrect}},
        // Refused even with the right password; the next showing is cancelled.
        {"known to no profile", {Taper("errant", "nulle")}, false, false, "", 0, {login::MsgAucunProfil()}},
        {"empty login uses no attempt", {Taper("", ""), Taper("dupont", "secret")}, false, true, "DUPONT",
         GenreConnexionModification, {}},
        {"cancel", {}, false, false, "", 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // The cases share one fixture, so messages, login state and connected user are cleared to
        // keep one case from affecting the next.
        Messages.clear();
        ReinitialiserEtatLogin();
        Connecte->Reset();
        // The pilot cancels once its actions run out. For the user known to no profile, the first
        // showing is refused with one message, the second is cancelled, and SaisirLeLogin returns
        // false.
        TPiloteLogin pilote(c.Actions);
        EXPECT_EQ(SaisirLeLogin(QString(), c.Consultation), c.Connecte);
        EXPECT_EQ(EstConnecte(), c.Connecte);
        EXPECT_EQ(LoginConnecte(), c.Utilisateur);
        if (c.Connecte) {
            EXPECT_EQ(Connecte->GetGenreConnexion(), c.Genre);
            EXPECT_EQ(ModificationAutorisee(), c.Genre == GenreConnexionModification);
        }
        EXPECT_EQ(Messages, c.Messages);
        // Holds for repeated showings too: after a refusal the dialog comes back with an empty
        // password field.
        for (const QString& motDePasse : pilote.MotsDePasseAffiches)
            EXPECT_TRUE(motDePasse.isEmpty());
        // No title is passed and no application information is registered, so the fallback title
        // is expected.
        for (const QString& titre : pilote.Titres)
            EXPECT_EQ(titre, login::TitreIdentification());
    }
}

TEST_F(Login, LigneDeCommande)
{
    struct Cas
    {
        const char* Nom;
        QStringList Options;
        QList<TActionDialogue> Actions;
        // The expected user's number, 0 when nobody is connected.
        uint32_t Connecte;
        int Affichages;
        int Messages;
    };
    // Showings and messages are counted apart. In the last case the dialog opens with the login
    // "dupont" but no password: OK is refused, giving one message, and the second showing
    // succeeds, hence 2 showings and 1 message. With autologin the count of showings stays 0.
    const Cas cas[] = {
        {"autologin with u and p connects unseen", {"-u", "dupont", "-p", "secret", "-autologin", "1"}, {}, Dupont, 0, 0},
        {"autologin with a wrong password fails three times", {"-u", "dupont", "-p", "faux", "-autologin", "1"}, {}, 0,
         0, 3},
        // Nobody can type a login without the dialog: it ends at once instead of asking for ever.
        {"autologin without any login ends at once", {"-autologin", "1"}, {}, 0, 0, 0},
        {"p without autologin is emptied", {"-u", "dupont", "-p", "secret"},
         {[](TPasswordDlgSkinee* D) {
              EXPECT_EQ(D->EditLogin->text(), QStringLiteral("dupont"));
              QTest::mouseClick(D->OKBtn, Qt::LeftButton);
          },
          Taper("dupont", "secret")},
         Dupont, 2, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Messages.clear();
        ReinitialiserEtatLogin();
        Connecte->Reset();
        LigneDeCommande(c.Options);
        TPiloteLogin pilote(c.Actions);
        EXPECT_EQ(SaisirLeLogin(QString(), false), c.Connecte != 0);
        EXPECT_EQ(Connecte->GetNumero(), c.Connecte);
        EXPECT_EQ(pilote.Affichages, c.Affichages);
        EXPECT_EQ(Messages.size(), c.Messages);
    }
}

TEST_F(Login, LeDernierLoginEstPropose)
{
    {
        // The inner block removes this pilot before the next one is installed; two filters at once
        // would both answer the same dialog.
        TPiloteLogin pilote({Taper("dupont", "secret")});
        ASSERT_TRUE(SaisirLeLogin(QString(), false));
    }
    QString propose;
    TPiloteLogin pilote({[&propose](TPasswordDlgSkinee* D) {
        propose = D->EditLogin->text();
        QTest::mouseClick(D->CancelBtn, Qt::LeftButton);
    }});
    uint32_t numero = 0;
    EXPECT_EQ(LoginDialog(QString(), QString(), false, true, false, numero, QString()), 0u);
    // Typed in lower case and offered in capitals, because the stored login is what is remembered.
    EXPECT_EQ(propose, QStringLiteral("DUPONT"));
}

TEST_F(Login, AppliquerConnexionAppelleLesCrochets)
{
    QStringList appels;
    // Both hooks write to one list, so the check at the end covers their order as well as their
    // number.
    DefinirCrochetsConnexion({[&appels] { appels << QStringLiteral("avant"); },
                              [&appels](bool AModif) { appels << (AModif ? QStringLiteral("modif") : QStringLiteral("consult")); }});
    TypeLoginCrypte login;
    login.Affecter(QStringLiteral("durand"));
    EXPECT_TRUE(ReconnecterLogin(login, false));
    EXPECT_EQ(Connecte->GetNumero(), Durand);
    login.Affecter(QStringLiteral("errant"));
    // This user has no group for the profile, so the reconnection stops before any hook.
    EXPECT_FALSE(ReconnecterLogin(login, false));
    EXPECT_FALSE(EstConnecte());
    // Not connected: the login is emptied, which disconnects.
    AppliquerConnexion(Durand);
    EXPECT_EQ(Connecte->GetNumero(), 0u);
    // The first pair comes from the successful reconnection in consultation. The lone "avant"
    // comes from the direct call: Durand exists, but the connected flag is false, so the second
    // hook does not run.
    EXPECT_EQ(appels, (QStringList{"avant", "consult", "avant"}));
}

TEST_F(Login, LoginDialogAdministrateur)
{
    // The function under test takes the profile's ident, whereas the test base gives its number.
    const uint32_t identProfil = Base.Base->FXiProfilServeur->NumeroEnIdent(Base.Profil);
    struct Cas
    {
        const char* Nom;
        TypeGenreLoginAdmin Genre;
        TActionDialogue Action;
        bool Attendu;
        QStringList Messages;
    };
    // The user without a group gets the message about authorisations, not the one about profiles,
    // because this dialog skips the profile check. Durand, from a consultation group, still passes
    // as a potential administrator, since that right is a flag on the user and not on the group.
    const Cas cas[] = {
        {"supervisor's password", TypeGenreLoginAdmin::GLA_ZIR,
         [](TPasswordDlgSkinee* D) {
             EXPECT_FALSE(D->EditLogin->isEnabled());
             QTest::mouseClick(D->OKBtn, Qt::LeftButton);
         },
         true, {}},
        {"the supervisor is always an administrator", TypeGenreLoginAdmin::GLA_Admin, Taper("zir", ""), true, {}},
        {"a modifier is not an administrator", TypeGenreLoginAdmin::GLA_Admin, Taper("dupont", "secret"), false,
         {login::MsgAutorisationsInsuffisantes()}},
        {"no group for the profile", TypeGenreLoginAdmin::GLA_Admin, Taper("errant", "nulle"), false,
         {login::MsgAucuneAutorisation()}},
        {"a potential administrator", TypeGenreLoginAdmin::GLA_AdminPotentiel, Taper("durand", "lecture"), true, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Messages.clear();
        // One action is enough: a refusal made after the dialog has accepted the pair does not
        // show it again.
        TPiloteLogin pilote({c.Action});
        uint32_t numero = 0;
        // Nothing is remembered here, so the cases leave the login state unchanged and need no
        // reset between them.
        EXPECT_EQ(LoginDialogAdministrateur(identProfil, c.Genre, false, numero), c.Attendu);
        EXPECT_EQ(Messages, c.Messages);
    }
}

} // namespace
} // namespace orv
