// The mail settings dialog offscreen, driven through its real controls: the request before a
// send (unconfirmed settings always shown, Annuler stopping the send and storing nothing), the
// time-out and port as shown and stored, the checks of Valider, the mail test on the edited
// values against a real server (aiosmtpd) and a closed port, and the SMS test against a gateway
// on the loopback.

#include "screens/messagerie/reglages/DemandeParametresInternet.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinSlider.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/MessageOzm.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "display/parametres/OptionsCommunProduits.h"
#include "mail/envoi/EnvoiCourriersHtml.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/sms/BrouilleurSMS.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "mail/testing/ServeurHttpEssai.h"
#include "platform/system/MagasinReglages.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace orv;

namespace {

// What one message box was asked to show, kept so that a test can check the text and the kind
// after the call that raised it has returned.
struct TBoite
{
    QString Message;
    QString Titre;
    TOzMMsgDlgType Type;
};

// Googletest builds a new fixture for each test, so the folder and the list of boxes start empty
// and no test sees the settings stored by another.
class FicheParametresInternet : public ::testing::Test
{
protected:
    QTemporaryDir FDossier;
    QList<TBoite> FBoites;

    void SetUp() override
    {
        // Both roots of the settings store move into the temporary folder before anything is read,
        // so the tests neither depend on the settings of the machine's user nor overwrite them.
        TMagasinReglages::DefinirRacines(FDossier.filePath("machine"), FDossier.filePath("user"));
        OptionsCommunProduits() = {};
        // Stands in for the real message box, which would wait for a user offscreen: the text,
        // title and kind are recorded and OK is answered at once. The hook is global and captures
        // this, hence its removal in TearDown.
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                                  TOzMMsgDlgButtons, QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            FBoites << TBoite{AMessage, ATitre, AType};
            return int32_t(mrOk);
        };
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        HookOzmMessage() = {};
        OptionsCommunProduits() = {};
        TMagasinReglages::DefinirRacines(QString(), QString());
    }

    // The smallest settings that pass the checks of Valider, the other fields keeping their
    // defaults. Tests start from here and change only what they are about, so a failed check can
    // be put down to that one field.
    static TypeParametresSmtp Complets()
    {
        TypeParametresSmtp p;
        p.Confirmes = true;
        p.NomServeur = QStringLiteral("smtp.lycee.fr");
        p.NomExpediteur = QStringLiteral("Vie scolaire");
        p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
        return p;
    }

    // Acts on the dialog once it shows; false when it never did.
    static bool QuandOuverte(const std::function<void(TFicheParametresInternet&)>& AAction, bool& AVue)
    {
        // The outcome is told through AVue, to be read once the blocking call that opened the
        // dialog has returned. The variable must outlive the timer, which keeps a reference to it.
        AVue = false;
        // A modal dialog blocks its caller but runs an event loop of its own, so a timer still
        // fires and can act on it. This function therefore has to be called before the request
        // that opens the dialog.
        auto* minuterie = new QTimer(qApp);
        minuterie->setInterval(20);
        // Given up after 10 s, so that no timer outlives its test.
        auto tours = std::make_shared<int>(0);
        // The action is copied, since the caller's temporary is gone by the time the timer fires.
        // The counter sits behind a shared pointer because the captures of a lambda that is not
        // mutable are constant.
        QObject::connect(minuterie, &QTimer::timeout, [minuterie, AAction, &AVue, tours] {
            if (++*tours > 500) {
                minuterie->stop();
                minuterie->deleteLater();
                return;
            }
            // The request creates the dialog itself and gives no access to it, so it is looked for
            // among the application's top-level windows. Waiting for it to be visible keeps the
            // action from reaching a dialog still being built.
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<TFicheParametresInternet*>(w); f && f->isVisible()) {
                    // Stopped before the action runs: the action may itself process events, and
                    // another tick would then run it a second time on the same dialog.
                    minuterie->stop();
                    minuterie->deleteLater();
                    AVue = true;
                    AAction(*f);
                    return;
                }
        });
        minuterie->start();
        return true;
    }
};

TEST_F(FicheParametresInternet, LaDemandeOuvreLaFicheSurDesParametresNonConfirmes)
{
    TypeParametresSmtp lu = Complets();
    lu.Confirmes = false;  // imported settings: every field there, never validated
    // Below the slider's range: 0 ms gives 0 s, which the frame raises to its minimum of 10 s.
    // Validating therefore stores 10000, not 0.
    lu.TimeOut = 0;
    lu.PortIpServeur = 587;
    QList<TypeParametresSmtp> ecrits;
    // The request is given its own reading and writing functions instead of the store. The reader
    // captures lu by reference, so changing lu further down changes what the next request reads,
    // and each writing adds an entry to ecrits.
    TDemandeParametresInternet demande(nullptr, {[&] { return lu; }, [&](const TypeParametresSmtp& A) {
                                                     ecrits << A;
                                                     return TStatut::Succes();
                                                 }});
    bool vue = false;
    QString serveurAffiche, delaiAffiche;
    int reglette = 0;
    QuandOuverte(
        [&](TFicheParametresInternet& F) {
            // The values shown are copied out while the dialog is alive, as it belongs to the
            // request and cannot be counted on once that has returned.
            serveurAffiche = F.FrameServeur->EditSmtp->text();
            reglette = F.FrameServeur->RegletteTimeout->value();
            delaiAffiche = F.FrameServeur->LabelValeurTimeout->text();
            // An empty port is refilled with 25 when validated.
            test::TaperDansLaZone(*F.FrameServeur->EditPortSmtp, QString());
            test::CliquerBouton(*F.BtnValider);
        },
        vue);
    TypeParametresSmtp p;
    ASSERT_TRUE(demande.DemanderParametresSmtp(p));
    EXPECT_TRUE(vue);
    EXPECT_EQ(serveurAffiche, "smtp.lycee.fr");
    EXPECT_EQ(reglette, 10);
    EXPECT_EQ(delaiAffiche, "10 secondes");
    // Exactly one writing, carrying the confirmation, the raised time-out and port 25: the 587
    // read at first was emptied by hand, then refilled by the frame's check.
    ASSERT_EQ(ecrits.size(), 1);
    EXPECT_TRUE(ecrits[0].Confirmes);
    EXPECT_EQ(ecrits[0].TimeOut, 10000u);
    EXPECT_EQ(ecrits[0].PortIpServeur, 25);
    EXPECT_EQ(p.NomServeur, "smtp.lycee.fr");
    EXPECT_TRUE(FBoites.isEmpty());

    // Confirmed and complete: no dialog, nothing written.
    lu = Complets();
    // The same request object now reads confirmed settings. No timer is armed here, so a dialog
    // opening by mistake would have nobody to close it; the count staying at 1 shows that nothing
    // was written again.
    ASSERT_TRUE(demande.DemanderParametresSmtp(p));
    EXPECT_EQ(ecrits.size(), 1);
}

// A first user types every setting in the dialog the send asks for: what he typed is what the
// next send reads back, and his password is neither in the settings file nor shown in clear.
TEST_F(FicheParametresInternet, CeQuiEstSaisiSeRelitEtLeMotDePasseResteCache)
{
    const QString motDePasse = QStringLiteral("Tr3s-secret!");
    bool vue = false;
    QString affiche;
    QuandOuverte(
        [&](TFicheParametresInternet& F) {
            test::TaperDansLaZone(*F.EditName, QStringLiteral("Vie scolaire"));
            test::TaperDansLaZone(*F.EditEmail, QStringLiteral("vs@lycee.fr"));
            test::TaperDansLaZone(*F.EditReplyTo, QStringLiteral("secretariat@lycee.fr"));
            TFrameParametresMessagerie& S = *F.FrameServeur;
            // The blanks around the name are typed on purpose: the frame trims them when it reads
            // the field back, and the name expected below has none.
            test::TaperDansLaZone(*S.EditSmtp, QStringLiteral(" smtp.lycee.fr "));
            test::TaperDansLaZone(*S.EditPortSmtp, QStringLiteral("465"));
            // Ticked before the account is typed, as a user must do: the panel holding the account
            // and the password is disabled until then.
            test::CocherCase(*S.CheckBoxRequiertAuthentification, true);
            test::TaperDansLaZone(*S.EditNomCompteSMTP, QStringLiteral("vie.scolaire"));
            test::TaperDansLaZone(*S.EditMotDePasseSMTP, motDePasse);
            // displayText() is what the field paints, whereas text() would give the password in
            // clear.
            affiche = S.EditMotDePasseSMTP->displayText();
            test::CocherCase(*S.rbTLSImplicite, true);
            test::CliquerBouton(*F.BtnValider);
        },
        vue);
    // The store of this test is still empty, so the request has to open the dialog. The call
    // returns only after the timer's action has clicked Valider.
    const TypeParametresSmtp rendus = DemanderParametresSmtp();
    EXPECT_TRUE(vue);
    EXPECT_TRUE(FBoites.isEmpty());
    EXPECT_FALSE(affiche.contains(motDePasse));

    const TypeParametresSmtp lus = LireParametresSmtp();
    // The settings handed to the caller and those read back from the store go through the same
    // expectations, so a field lost on either way shows up.
    for (const TypeParametresSmtp& p : {rendus, lus}) {
        EXPECT_TRUE(p.Confirmes);
        EXPECT_EQ(p.NomExpediteur, "Vie scolaire");
        EXPECT_EQ(p.AdresseExpediteur, "vs@lycee.fr");
        EXPECT_EQ(p.AdresseReponse, "secretariat@lycee.fr");
        EXPECT_EQ(p.NomServeur, "smtp.lycee.fr");
        EXPECT_EQ(p.PortIpServeur, 465);
        EXPECT_TRUE(p.AvecAuthentification);
        EXPECT_EQ(p.Identifiant, "vie.scolaire");
        EXPECT_EQ(p.MotDePasse, motDePasse);
        EXPECT_TRUE(p.TLSImplicite);
        EXPECT_FALSE(p.IgnorerStartTls);
    }
    // Complete settings are what lets the next send go without asking again.
    EXPECT_FALSE(ParametresSmtpIncomplets(lus));
    QFile fichier(TMagasinReglages::Fichier(TypeRacineReglages::Utilisateur));
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly));
    const QByteArray contenu = fichier.readAll();
    // Finding the account name proves that this is the file holding the settings; without that,
    // the absence of the password below would prove nothing.
    EXPECT_TRUE(contenu.contains("vie.scolaire"));
    EXPECT_FALSE(contenu.contains(motDePasse.toUtf8()));

    // Opened again on the stored settings, the password is there but hidden.
    TFicheParametresInternet f;
    // Shown with show() rather than Executer(), which would block: the test can then read the
    // controls directly, with no timer.
    f.SetParametres(lus);
    f.show();
    QApplication::processEvents();
    EXPECT_EQ(f.FrameServeur->EditMotDePasseSMTP->text(), motDePasse);
    EXPECT_FALSE(f.FrameServeur->EditMotDePasseSMTP->displayText().contains(motDePasse));
    EXPECT_TRUE(f.FrameServeur->rbTLSImplicite->Checked());
}

TEST_F(FicheParametresInternet, AnnulerArreteLEnvoiSansRienEnregistrer)
{
    bool vue = false;
    QuandOuverte(
        [](TFicheParametresInternet& F) {
            test::TaperDansLaZone(*F.EditName, QStringLiteral("Saisi puis abandonné"));
            test::CliquerBouton(*F.BtnAnnuler);
        },
        vue);
    // Giving up is told by an exception, not by a returned value. The line recording a failure is
    // reached only if the call returns normally.
    try {
        (void)DemanderParametresSmtp();
        ADD_FAILURE() << "paramètres rendus malgré Annuler";
    } catch (const EEnvoiCourriersAnnule& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Les paramètres internet sont incomplets."));
    }
    EXPECT_TRUE(vue);
    QVariant v;
    // Lire answers false when the value does not exist, which is stricter than reading an empty
    // name: the abandoned text must not have created the entry at all.
    EXPECT_FALSE(TMagasinReglages::Lire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "NomExpediteur", v));
    EXPECT_TRUE(LireParametresSmtp().NomExpediteur.isEmpty());

    // The batch stops the same way, before any connection.
    TDemandeParametresInternet demande;
    TEnvoiCourriersHtml lot("Orvanel", "Orvanel Version 1", demande);
    // One recipient gives the batch something to send, so that EnvoyerTout gets as far as asking
    // for the settings.
    lot.AjouterCourrierHtml()->AjouterDestinataire("<a@lycee.fr>", TCourrierHtml::TypeDestinataire::Direct);
    // The flag can serve again because QuandOuverte sets it back to false first; its check below
    // is thus about this second dialog only.
    QuandOuverte([](TFicheParametresInternet& F) { test::CliquerBouton(*F.BtnAnnuler); }, vue);
    EXPECT_THROW((void)lot.EnvoyerTout(), EEnvoiCourriersAnnule);
    EXPECT_TRUE(vue);
}

TEST_F(FicheParametresInternet, ValiderVerifieChaqueChampDansLOrdre)
{
    // One way of breaking complete settings, with the alert it must raise. An empty alert stands
    // for the case where validation succeeds.
    struct TCas
    {
        const char* Nom;
        std::function<void(TFicheParametresInternet&)> Saisir;
        QString Alerte;
    };
    // Some cases sit on a boundary between two checks. A server name of two blanks is trimmed and
    // counts as missing, not as badly formed; port 0 is accepted by the field's validator, whose
    // range starts at 0, and is refused only on validation.
    const TCas cas[] = {
        {"sans nom", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.EditName, QString()); },
         "Vous devez spécifier le nom de l'expéditeur."},
        {"sans adresse", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.EditEmail, QString()); },
         "Vous devez spécifier l'adresse électronique de l'expéditeur."},
        {"copie sans adresse", [](TFicheParametresInternet& F) { test::CocherCase(*F.CBConserverUneCopie, true); },
         "Vous devez spécifier l'adresse électronique de destination des copies."},
        {"sans serveur", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.FrameServeur->EditSmtp, QStringLiteral("  ")); },
         "Vous devez spécifier le nom ou l'adresse IP du serveur de messagerie."},
        {"port nul", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.FrameServeur->EditPortSmtp, QStringLiteral("0")); },
         "Le numéro de port du serveur de messagerie doit être un nombre entre 1 et 65535."},
        {"authentification sans compte",
         [](TFicheParametresInternet& F) { test::CocherCase(*F.FrameServeur->CheckBoxRequiertAuthentification, true); },
         "Vous devez spécifier un identifiant pour la connexion au serveur de messagerie."},
        {"adresse sans @", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.EditEmail, QStringLiteral("vie scolaire")); },
         "L'adresse électronique « vie scolaire » contient un caractère interdit (blanc, retour à la ligne, "
         "caractère de contrôle ou chevron)."},
        {"réponse accentuée avant @", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.EditReplyTo, QStringLiteral("hélène@lycée.fr")); },
         "L'adresse électronique « hélène@lycée.fr » a des lettres accentuées ou hors de l'alphabet latin avant « @ » : "
         "le serveur de messagerie ne les accepte pas."},
        {"serveur avec un blanc", [](TFicheParametresInternet& F) { test::TaperDansLaZone(*F.FrameServeur->EditSmtp, QStringLiteral("smtp lycee")); },
         "Le nom du serveur SMTP « smtp lycee » n'est pas un nom de machine ni une adresse (blanc, « @ », « / » ou "
         "caractère de contrôle)."},
        {"tout est là", [](TFicheParametresInternet&) {}, QString()},
    };
    for (const TCas& c : cas) {
        FBoites.clear();
        // A new dialog for each case, so that neither the field broken by the previous one nor its
        // modal result carries over.
        TFicheParametresInternet f;
        f.SetParametres(Complets());
        f.show();
        QApplication::processEvents();
        c.Saisir(f);
        // Valider is called directly, so its own answer can be checked: true exactly when no alert
        // is expected.
        EXPECT_EQ(f.Valider(), c.Alerte.isEmpty()) << c.Nom;
        if (c.Alerte.isEmpty()) {
            EXPECT_TRUE(FBoites.isEmpty()) << c.Nom;
            // The modal result is set even though the dialog was only shown and never run modally.
            EXPECT_EQ(f.ResultatModal(), int32_t(mrOk));
            continue;
        }
        // A single box: the checks stop at the first failure instead of piling up alerts.
        // Asserted, because the lines below read the first entry.
        ASSERT_EQ(FBoites.size(), 1) << c.Nom;
        EXPECT_EQ(FBoites[0].Message, c.Alerte) << c.Nom;
        EXPECT_EQ(FBoites[0].Type, TOzMMsgDlgType::MDTAlerte);
    }

    // The TLS choice and the authentication, shown and read back.
    TFicheParametresInternet f;
    TypeParametresSmtp p = Complets();
    p.AvecAuthentification = true;
    p.Identifiant = "vs";
    p.MotDePasse = "secret";
    p.TLSImplicite = true;
    // In milliseconds, while the slider counts whole seconds: 45000 shows as 45 and comes back as
    // 45000.
    p.TimeOut = 45000;
    p.AdresseReponse = "reponse@lycee.fr";
    p.TousEnCopieCachee = false;
    f.SetParametres(p);
    f.show();
    QApplication::processEvents();
    EXPECT_TRUE(f.FrameServeur->rbTLSImplicite->Checked());
    EXPECT_TRUE(f.FrameServeur->PanelAuthentificationSMTP->isEnabled());
    EXPECT_EQ(f.FrameServeur->LabelValeurTimeout->text(), "45 secondes");
    // isVisibleTo() asks whether the button would show along with its dialog, so a button hidden
    // on purpose is told apart from one whose window is not on screen.
    EXPECT_FALSE(f.BtnRecuperationProfils->isVisibleTo(&f));
    // Ticking one radio button must release the one set from the parameters, so TLSImplicite is
    // expected to come back false although it was true in p.
    test::CocherCase(*f.FrameServeur->rbIgnorerStartTls, true);
    // Read without validating: GetParametres gives the values as they stand in the controls.
    const TypeParametresSmtp r = f.GetParametres();
    EXPECT_TRUE(r.IgnorerStartTls);
    EXPECT_FALSE(r.TLSImplicite);
    EXPECT_EQ(r.Identifiant, "vs");
    EXPECT_EQ(r.MotDePasse, "secret");
    EXPECT_EQ(r.TimeOut, 45000u);
    EXPECT_EQ(r.AdresseReponse, "reponse@lycee.fr");
    EXPECT_FALSE(r.TousEnCopieCachee);
}

TEST_F(FicheParametresInternet, ImageDeReference)
{
    // The dialog as the user finds it with his settings: every group stacked, nothing cut.
    TFicheParametresInternet f;
    TypeParametresSmtp p = Complets();
    p.AdresseReponse = "secretariat@lycee.fr";
    p.ConserverUneCopie = true;
    p.AdresseDesCopies = "archives@lycee.fr";
    p.AvecAuthentification = true;
    p.Identifiant = "vie.scolaire";
    p.MotDePasse = "secret";
    p.PortIpServeur = 587;
    p.TimeOut = 30000;
    f.SetParametres(p);
    f.show();
    // Lets the dialog receive its show event and take the size its content asks for; an image
    // grabbed earlier could have another size than the reference.
    QApplication::processEvents();
    EXPECT_TRUE(test::ComparerAvecReference(f.grab().toImage(), test::DossierReferencesEssai(),
                                            QStringLiteral("parametres_connexion")));
}

TEST_F(FicheParametresInternet, LeTestDeMessagerieLaisseLesReglagesStockes)
{
    const TypeParametresSmtp stockes = Complets();
    // Stored first, so that the reading at the end has known values to compare with.
    ASSERT_TRUE(EcrireParametresSmtp(stockes));
    test::TServeurAiosmtpdEssai serveur({});
    QString erreur;
    ASSERT_TRUE(serveur.Demarrer(FDossier.filePath("smtp"), &erreur)) << erreur.toStdString();

    TFicheParametresInternet f;
    f.SetParametres(stockes);
    f.show();
    QApplication::processEvents();
    // The address and port of the local server are typed into the dialog only; the store keeps
    // smtp.lycee.fr, and the test has to use what is shown.
    test::TaperDansLaZone(*f.FrameServeur->EditSmtp, QStringLiteral("127.0.0.1"));
    test::TaperDansLaZone(*f.FrameServeur->EditPortSmtp, QString::number(serveur.Port()));
    test::CocherCase(*f.FrameServeur->rbIgnorerStartTls, true);
    // False asks for the test without its log, so no trace file is written or opened.
    f.TesterSmtp(false);
    ASSERT_EQ(FBoites.size(), 1);
    EXPECT_EQ(FBoites[0].Titre, "La connexion avec le serveur de messagerie a pu être établie à partir de ce poste.");
    EXPECT_EQ(FBoites[0].Type, TOzMMsgDlgType::MDTInformation);

    // A port with nobody listening: the system picks a free one for port 0, and closing the server
    // releases it. The number is read before close(), since serverPort() gives 0 once the server
    // no longer listens.
    QTcpServer ferme;
    ASSERT_TRUE(ferme.listen(QHostAddress::LocalHost, 0));
    const uint16_t port = ferme.serverPort();
    ferme.close();
    test::TaperDansLaZone(*f.FrameServeur->EditPortSmtp, QString::number(port));
    f.TesterSmtp(false);
    ASSERT_EQ(FBoites.size(), 2);
    EXPECT_EQ(FBoites[1].Titre, "La connexion avec le serveur de messagerie a échoué");
    EXPECT_EQ(FBoites[1].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_FALSE(FBoites[1].Message.isEmpty());
    // Neither the successful test nor the failed one may have written the values typed above.
    const TypeParametresSmtp relus = LireParametresSmtp();
    EXPECT_EQ(relus.NomServeur, stockes.NomServeur);
    EXPECT_EQ(relus.PortIpServeur, stockes.PortIpServeur);
}

TEST_F(FicheParametresInternet, LeTestSMSDitSiLaPasserelleRepond)
{
    // The answer the gateway gives, changed during the test. The handler reads it while serving a
    // request, so both sides take the mutex.
    QByteArray reponse = "0";
    std::mutex verrou;
    test::TServeurHttpEssai passerelle([&](const test::TRequeteHttpEssai&) {
        std::lock_guard<std::mutex> l(verrou);
        const QByteArray xml = "<?xml version=\"1.0\"?><QSMS VERSION=\"3.0\"><REPONSE>" + reponse
                               + "</REPONSE><MESSAGE>2026-08-31</MESSAGE></QSMS>";
        // The answer is scrambled with the program's own scrambler, the form in which the SMS test
        // expects it; plain XML would not stand for a real answer.
        return test::TReponseHttpEssai{200, "xml=" + BrouilleurSMSProgramme().Brouiller(xml)};
    });
    ASSERT_TRUE(passerelle.Demarrer());
    // A reference to the global options, not a copy: the dialog finds the local gateway through
    // them, and TearDown resets them.
    TypeOptionsSMS& o = OptionsCommunProduits().SMS;
    o.ModeTest = true;
    o.NomServeurTest = "127.0.0.1";
    o.PortServeurTest = passerelle.Port();
    TFicheParametresInternet f;
    f.show();
    test::CliquerBouton(*f.BtnTesterSMS);
    ASSERT_EQ(FBoites.size(), 1);
    EXPECT_EQ(FBoites[0].Titre, "La communication avec le serveur de SMS a pu être établie à partir de ce poste");
    EXPECT_TRUE(FBoites[0].Message.startsWith("L'envoi de SMS est possible à partir du moment où :\r\n"));

    // Refused: the advice, naming the program.
    {
        // The inner block releases the mutex before the click. Held any longer, it would keep the
        // handler waiting while the dialog waits for its answer.
        std::lock_guard<std::mutex> l(verrou);
        reponse = "2";
    }
    test::CliquerBouton(*f.BtnTesterSMS);
    ASSERT_EQ(FBoites.size(), 2);
    EXPECT_EQ(FBoites[1].Titre, "L'envoi de SMS est impossible");
    // The name is computed from the running executable, here that of the tests, so the expectation
    // holds whatever the program is called.
    EXPECT_TRUE(FBoites[1].Message.contains("- Vérifiez que votre anti-virus ne bloque pas le processus "
                                            + QFileInfo(QCoreApplication::applicationFilePath()).fileName() + "."));
    // No proxy is declared yet, so the advice must leave this part out; the last step checks the
    // opposite.
    EXPECT_FALSE(FBoites[1].Message.contains("Dans une version précédente"));

    // A proxy declared in the program only: the user is told to carry it over.
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "UtiliserProxy", 1));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "NomProxy", "proxy.lycee.fr"));
    ASSERT_TRUE(TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, CleParametresSmtp(), "PortIpProxy", 3128));
    test::CliquerBouton(*f.BtnTesterSMS);
    ASSERT_EQ(FBoites.size(), 3);
    EXPECT_TRUE(FBoites[2].Message.contains("Dans une version précédente vous aviez déclaré le proxy : proxy.lycee.fr sur "
                                            "le port 3128"))
        << FBoites[2].Message.toStdString();
}

} // namespace
