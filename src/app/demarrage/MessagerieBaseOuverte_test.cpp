// The mail sending in the program, on a copy of the reference base with the guest connected: the
// menu item "Messagerie" opens "Paramètres de connexion" on the stored settings, and what the
// user validates there is read back by the program started again; the support mail, its
// settings complete, reaches a real SMTP server on the loopback (aiosmtpd) with the base's zip
// attached.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/assistance/FicheEnvoiCourrierAssistance.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinSlider.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "mail/reglages/MagasinParametresSmtp.h"
#include "mail/testing/CourrierLuEssai.h"
#include "mail/testing/ServeurAiosmtpdEssai.h"
#include "platform/system/MagasinReglages.h"
#include "screens/messagerie/reglages/FicheParametresInternet.h"
#include "screens/messagerie/reglages/FrameParametresMessagerie.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/MenusEssai.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace orv;

namespace {

// Looks through each top-level widget and its descendants for an action with this object name and
// returns the first match, or null when no window holds one. It only finds the item and triggers
// nothing: the tests use it to check that the entry exists before they pick it through the bars.
QAction* ItemMenuMessagerie(const QString& ANom)
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (QAction* a = w->findChild<QAction*>(ANom))
            return a;
    return nullptr;
}

// Runs AAction on the first visible window of class F once it shows (checked every 20 ms).
template <class F>
void QuandVisible(QObject& AGarde, const std::function<void(F&)>& AAction)
{
    // The guard owns the timer, so a poll whose window never shows ends with the guard instead of
    // firing after the caller's locals, which the action holds by reference, are gone.
    auto* minuterie = new QTimer(&AGarde);
    minuterie->setInterval(20);
    // The action is copied into the slot because the slot runs after this function has returned.
    QObject::connect(minuterie, &QTimer::timeout, [minuterie, AAction] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = dynamic_cast<F*>(w); f && f->isVisible()) {
                // Stopped before events are processed: a tick delivered by the nested
                // processEvents calls, or while the action runs, would start the same action a
                // second time.
                minuterie->stop();
                // Several rounds, so that events still queued when the window shows, and those
                // they post in turn, are handled before the action types or clicks.
                for (int i = 0; i < 4; ++i)
                    QApplication::processEvents();
                AAction(*f);
                // Leaves at once, since the action may have closed the window and the list being
                // walked was taken before it ran.
                return;
            }
    });
    minuterie->start();
}

// Points the settings store at a temporary directory for the length of one test. Each test gets
// its own fixture object and so starts from an empty directory, while several program runs inside
// one test share it. TearDown changes the roots again before the directory is deleted with the
// fixture.
class MessagerieBaseOuverte : public ::testing::Test
{
protected:
    QTemporaryDir FReglages;
    void SetUp() override { TMagasinReglages::DefinirRacines(FReglages.filePath("machine"), FReglages.filePath("user")); }
    void TearDown() override { TMagasinReglages::DefinirRacines(QString(), QString()); }
};

TEST_F(MessagerieBaseOuverte, LeMenuOuvreLesParametresEtLesGardeApresRedemarrage)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    bool vue = false, item = false;
    int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QAction* a = ItemMenuMessagerie(QStringLiteral("CmdMessagerieElectronique"));
        // Noted before the assertion, because a failed ASSERT leaves only this lambda and the test
        // body carries on to its own checks.
        item = a != nullptr;
        ASSERT_TRUE(a);
        QObject garde;
        // Armed before the item is chosen: the guard dies when this lambda ends, so the window has
        // to be found and handled before then.
        QuandVisible<TFicheParametresInternet>(garde, [&](TFicheParametresInternet& F) {
            vue = true;
            QTest::keyClicks(F.EditName, QStringLiteral("Vie scolaire"));
            QTest::keyClicks(F.EditEmail, QStringLiteral("vie.scolaire@lycee.fr"));
            test::TaperDansLaZone(*F.FrameServeur->EditSmtp, QStringLiteral("smtp.lycee.fr"));
            test::TaperDansLaZone(*F.FrameServeur->EditPortSmtp, QStringLiteral("587"));
            // The slider clicked, then brought to 30 seconds from its start by the arrow keys.
            TSXbsSkinSlider& reglette = *F.FrameServeur->RegletteTimeout;
            test::CliquerBouton(reglette);
            ASSERT_TRUE(reglette.hasFocus());
            // Home gives a known start whatever value was stored. The loop reads that start once
            // and presses Right for the difference, so a start of 10 would take 20 presses; the
            // assertion after it holds only if each press moves the slider by one.
            QTest::keyClick(&reglette, Qt::Key_Home);
            for (int i = reglette.value(); i < 30; ++i)
                QTest::keyClick(&reglette, Qt::Key_Right);
            ASSERT_EQ(reglette.value(), 30);
            test::CliquerBouton(*F.BtnValider);
        });
        test::ChoisirItemDesBarres(QStringLiteral("CmdMessagerieElectronique"));
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(programme.BaseOuverte);
    EXPECT_TRUE(item);
    EXPECT_TRUE(vue);

    // Started again, the program shows what was validated.
    test::TProgrammeSurBaseEssai relance(mrOk);
    // The fixture's directory is still in place, so this second run reads the settings the first
    // one left.
    ASSERT_TRUE(relance.Preparer());
    QString nom, serveur, port, delai;
    // Still true from the first run; without the reset the later check would pass even if the
    // window never showed again.
    vue = false;
    code = relance.Executer(relance.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QObject garde;
        QuandVisible<TFicheParametresInternet>(garde, [&](TFicheParametresInternet& F) {
            vue = true;
            nom = F.EditName->text();
            serveur = F.FrameServeur->EditSmtp->text();
            port = F.FrameServeur->EditPortSmtp->text();
            delai = F.FrameServeur->LabelValeurTimeout->text();
            // Cancelled, so that the values read from the store below are those validated in the
            // first run.
            test::CliquerBouton(*F.BtnAnnuler);
        });
        if (ItemMenuMessagerie(QStringLiteral("CmdMessagerieElectronique")))
            test::ChoisirItemDesBarres(QStringLiteral("CmdMessagerieElectronique"));
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(vue);
    EXPECT_EQ(nom, "Vie scolaire");
    EXPECT_EQ(serveur, "smtp.lycee.fr");
    EXPECT_EQ(port, "587");
    EXPECT_EQ(delai, "30 secondes");
    const TypeParametresSmtp lus = LireParametresSmtp();
    EXPECT_TRUE(lus.Confirmes);
    // The store counts in milliseconds where the label shows seconds: 30 x 1000 = 30000.
    EXPECT_EQ(lus.TimeOut, 30000u);
    // The second run does not read the address from the window, so it is checked here only,
    // straight from the store.
    EXPECT_EQ(lus.AdresseExpediteur, "vie.scolaire@lycee.fr");
}

TEST_F(MessagerieBaseOuverte, LeCourrierAssistanceArriveAvecLaBaseJointe)
{
    QTemporaryDir boite;
    test::TServeurAiosmtpdEssai serveur({});
    QString erreur;
    // The server has to be running before the settings are filled in, because they take their port
    // from it.
    ASSERT_TRUE(serveur.Demarrer(boite.path(), &erreur)) << erreur.toStdString();
    TypeParametresSmtp p;
    p.Confirmes = true;
    p.NomServeur = QStringLiteral("127.0.0.1");
    p.PortIpServeur = serveur.Port();
    p.NomExpediteur = QStringLiteral("Vie scolaire");
    p.AdresseExpediteur = QStringLiteral("vs@lycee.fr");
    p.IgnorerStartTls = true;
    // Written before the program starts, so the sending finds a complete configuration in the
    // store.
    ASSERT_TRUE(EcrireParametresSmtp(p));

    test::TProgrammeSurBaseEssai programme(mrYes);
    ASSERT_TRUE(programme.Preparer());
    bool vue = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        QAction* a = ItemMenuMessagerie(QStringLiteral("CmdEnvoiBaseAssistance"));
        ASSERT_TRUE(a);
        QObject garde;
        QuandVisible<TFicheEnvoiCourrierAssistance>(garde, [&](TFicheEnvoiCourrierAssistance& F) {
            vue = true;
            test::TaperDansLeMemo(*F.MemoDescription, QStringLiteral("La grille ne s'affiche plus."));
            test::TaperDansLaZone(*F.EditNomExpediteur, QStringLiteral("M. Martin"));
            // The telephone's mask places its separators: the digits typed, then Tab to leave it.
            if (test::CliquerPourRetaper(*F.EditTelephone, *F.EditTelephone))
                test::TaperLesTouches(*F.EditTelephone, QStringLiteral("0123456789"));
            QTest::keyClick(F.EditTelephone, Qt::Key_Tab);
            test::TaperDansLaZone(*F.EditEmailDest, QStringLiteral("assistance@exemple.fr"));
            test::TaperDansLaZone(*F.EditNomFichier, programme.Base);
            // Leaving the file's field checks the base named there, which offers to join it.
            QTest::keyClick(F.EditNomFichier, Qt::Key_Tab);
            // Ticked after the Tab, once the file field has been left and its name checked.
            test::CocherCase(*F.CBAvecBase, true);
            test::CliquerBouton(*F.BtnValider);
        });
        test::ChoisirItemDesBarres(QStringLiteral("CmdEnvoiBaseAssistance"));
    });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(vue);
    const auto recus = serveur.Messages();
    // An assertion rather than an expectation, since the lines below index the first message.
    ASSERT_EQ(recus.size(), 1) << programme.Messages.join(" | ").toStdString();
    EXPECT_EQ(recus[0].Pour, QStringList{"assistance@exemple.fr"});
    // The sender is the address from the stored settings, not the name typed in the window.
    EXPECT_EQ(recus[0].De, "vs@lycee.fr");
    const QJsonObject lu = test::LireCourrierAvecPython(recus[0].Contenu);
    ASSERT_TRUE(lu.value("erreur").toString().isEmpty());
    bool zip = false;
    for (const QJsonValue& v : lu.value("parties").toArray()) {
        const QJsonObject partie = v.toObject();
        if (partie.value("nom").toString().endsWith(QStringLiteral(".zip"))) {
            const QByteArray octets = QByteArray::fromBase64(partie.value("octets").toString().toLatin1());
            // Zip data begins with the letters PK, so this tells a real archive from a part that
            // merely has the extension.
            zip = octets.startsWith("PK");
        }
    }
    EXPECT_TRUE(zip);
    // The user was told it left.
    EXPECT_TRUE(programme.Messages.contains(QStringLiteral("Le courrier électronique a été envoyé avec succès.")))
        << programme.Messages.join(" | ").toStdString();
}

} // namespace
