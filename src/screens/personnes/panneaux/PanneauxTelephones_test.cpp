// The telephone value object and the telephone panels, driven offscreen through their real
// fields, boxes, labels and buttons, with the events the host receives recorded.

#include "screens/personnes/panneaux/SXSkinPanelTelephoneEdition.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesEdition.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"
#include "screens/personnes/panneaux/Telephones.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MenusEssai.h"
#include "platform/rtl/Possede.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <vector>

namespace orv {

namespace {

using TGT = TypeGenreTelephone;

TEST(Telephones, TexteRogneEtModificationSeulementQuandLaValeurChange)
{
    TTelephones t;
    int modifications = 0;
    t.SurModification = [&](TTelephones&) { ++modifications; };
    t.SetMobileNumero(QStringLiteral("  06 12 34 56 78\t"));
    EXPECT_EQ(t.MobileNumero(), QStringLiteral("06 12 34 56 78"));
    EXPECT_EQ(modifications, 1);
    for (const char* memeNumero : {"06 12 34 56 78", " 06 12 34 56 78 ", "\n06 12 34 56 78"})
        t.SetMobileNumero(QString::fromLatin1(memeNumero));
    EXPECT_EQ(modifications, 1);
    t.SetAccepteSMS(true);
    t.SetAccepteSMS(true);
    EXPECT_EQ(modifications, 2);
    // The kind's own setters store trimmed and tell nobody.
    t.SetNumeroDuGenre(TGT::TGTBureau, QStringLiteral(" 01 "));
    t.SetIndicatifDuGenre(TGT::TGTPortable, QStringLiteral(" 33 "));
    EXPECT_EQ(t.BureauNumero(), QStringLiteral("01"));
    EXPECT_EQ(t.MobileIndicatif(), QStringLiteral("33"));
    EXPECT_EQ(modifications, 2);
    EXPECT_FALSE(t.AucunTelephone());
    t.SetMobileNumero(QString());
    t.SetBureauNumero(QStringLiteral("   "));
    EXPECT_TRUE(t.AucunTelephone());
}

struct EvenementGenre
{
    TGT Genre;
    QString Texte;
};

// A shown, active window: leaving a field needs the focus to move. What the host hears is kept
// here, declared before the window: a field losing the focus as the window goes still reports.
struct PanneauxTelephones : ::testing::Test
{
    PanneauxTelephones()
    {
        Fenetre.resize(600, 400);
        Autre = test::CreerEnfant<QLineEdit>(&Fenetre);
        Autre->setGeometry(500, 0, 80, 20);
    }
    void Montrer()
    {
        Fenetre.show();
        QApplication::setActiveWindow(&Fenetre);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Fenetre));
    }
    std::vector<EvenementGenre> Numeros;
    std::vector<bool> Consentements;
    int Editions = 0;
    int Demandes = 0;
    QWidget Fenetre;
    QLineEdit* Autre = nullptr;
};

TEST_F(PanneauxTelephones, EffacerLePortableRetireLeConsentement)
{
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesEdition>(&Fenetre);
    panneau->SetPortableNumero(QStringLiteral("0612345678"));
    panneau->SetPortableIndicatif(QStringLiteral("33"));
    panneau->SetAccepteSMS(true);
    panneau->NumeroDuGenreChanged = [&](TGT AGenre, const QString& ANumero) { Numeros.push_back({AGenre, ANumero}); };
    panneau->AccepteSMSChanged = [&](bool AAccepte) { Consentements.push_back(AAccepte); };
    Montrer();
    TSXSkinPanelTelephoneEdition* mobile = panneau->LigneEdition(TGT::TGTPortable);
    TSXSkinCheckBox* sms = mobile->CheckBox();
    EXPECT_EQ(sms->Caption(), QStringLiteral("SMS"));
    EXPECT_TRUE(sms->isVisible());
    EXPECT_TRUE(sms->isEnabled());
    EXPECT_TRUE(sms->Checked());
    EXPECT_EQ(mobile->EditNumero()->displayText(), QStringLiteral("-- 06 12 34 56 78"));

    mobile->EditNumero()->setFocus();
    mobile->EditNumero()->selectAll();
    QTest::keyClick(mobile->EditNumero(), Qt::Key_Backspace);
    Autre->setFocus();

    ASSERT_EQ(Numeros.size(), 1u);
    EXPECT_EQ(Numeros[0].Genre, TGT::TGTPortable);
    EXPECT_EQ(Numeros[0].Texte, QString());
    EXPECT_FALSE(panneau->AccepteSMS());
    EXPECT_FALSE(sms->Checked());
    EXPECT_FALSE(sms->isEnabled());
    EXPECT_TRUE(panneau->Modifie());
    // The consent changed through the value object, not through the box.
    EXPECT_TRUE(Consentements.empty());
}

// A window destroyed while the field of its telephone panel has the focus (the dialog that
// holds it goes): the field loses the focus as the window goes, which tells nobody: its host is
// being destroyed. Leaving the window for another keeps the typed number unvalidated too; it is
// taken when the focus moves to another control.
TEST(PanneauxTelephonesFenetre, DetruitAvecLeFocusDansSonChamp)
{
    int changements = 0;
    {
        auto fenetre = FairePossede<QWidget>();
        fenetre->resize(600, 400);
        auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesEdition>(fenetre.get());
        panneau->SetPortableNumero(QStringLiteral("0612345678"));
        panneau->NumeroDuGenreChanged = [&](TGT, const QString&) { ++changements; };
        fenetre->show();
        QApplication::setActiveWindow(fenetre.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QLineEdit* champ = panneau->LigneEdition(TGT::TGTPortable)->EditNumero();
        champ->setFocus();
        ASSERT_TRUE(champ->hasFocus());
        changements = 0; // the field the window focused first was left for this one
        fenetre.reset();
    }
    EXPECT_EQ(changements, 0) << "nobody is told while the window goes";

    QWidget fenetre;
    fenetre.resize(600, 400);
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesEdition>(&fenetre);
    auto* autre = test::CreerEnfant<QLineEdit>(&fenetre);
    autre->setGeometry(500, 0, 80, 20);
    panneau->NumeroDuGenreChanged = [&](TGT, const QString&) { ++changements; };
    fenetre.show();
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
    QLineEdit* champ = panneau->LigneEdition(TGT::TGTFixe)->EditNumero();
    champ->setFocus();
    changements = 0;
    QTest::keyClicks(champ, QStringLiteral("01"));
    QFocusEvent fenetreQuittee(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(champ, &fenetreQuittee);
    EXPECT_EQ(changements, 0) << "another window taking the focus validates nothing";
    autre->setFocus();
    EXPECT_EQ(changements, 1) << "another control of the window does";
}

TEST_F(PanneauxTelephones, CocherSMSDonneLeConsentementEtPasseAuBureau)
{
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesEdition>(&Fenetre);
    panneau->SetPortableNumero(QStringLiteral("0612345678"));
    panneau->SetPortableIndicatif(QStringLiteral("33"));
    panneau->AccepteSMSChanged = [&](bool AAccepte) { Consentements.push_back(AAccepte); };
    Montrer();
    TSXSkinCheckBox* sms = panneau->LigneEdition(TGT::TGTPortable)->CheckBox();
    ASSERT_TRUE(sms->isEnabled());
    QTest::mouseClick(sms, Qt::LeftButton);
    EXPECT_EQ(Consentements, std::vector<bool>{true});
    EXPECT_TRUE(panneau->AccepteSMS());
    // The row moves on: the office number takes the focus.
    EXPECT_TRUE(panneau->LigneEdition(TGT::TGTBureau)->EditNumero()->hasFocus());
}

TEST_F(PanneauxTelephones, EntreeDansLeFixeSeulNeChangeQueLeFixe)
{
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesEdition>(&Fenetre);
    panneau->SetGenreTelephones({TGT::TGTFixe});
    panneau->SetPortableNumero(QStringLiteral("0612345678"));
    panneau->SetBureauNumero(QStringLiteral("0478000000"));
    panneau->NumeroDuGenreChanged = [&](TGT AGenre, const QString& ANumero) { Numeros.push_back({AGenre, ANumero}); };
    Montrer();
    EXPECT_FALSE(panneau->LigneEdition(TGT::TGTPortable)->isVisible());
    TSXbsSkinMaskEdit* fixe = panneau->LigneEdition(TGT::TGTFixe)->EditNumero();
    fixe->setFocus();
    fixe->home(false);
    QTest::keyClicks(fixe, QStringLiteral("0102030405"));
    QTest::keyClick(fixe, Qt::Key_Return);
    ASSERT_EQ(Numeros.size(), 1u);
    EXPECT_EQ(Numeros[0].Genre, TGT::TGTFixe);
    EXPECT_EQ(Numeros[0].Texte.trimmed(), QStringLiteral("0102030405"));
    EXPECT_EQ(panneau->FixeNumero(), QStringLiteral("0102030405"));
    EXPECT_EQ(panneau->PortableNumero(), QStringLiteral("0612345678"));
    EXPECT_EQ(panneau->BureauNumero(), QStringLiteral("0478000000"));
    EXPECT_TRUE(fixe->hasFocus());
}

TEST_F(PanneauxTelephones, VueLignesMontreesSelonLesNumeros)
{
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesVisualisation>(&Fenetre);
    Montrer();
    // Nothing: the no-telephone label alone, and the height is its bottom.
    panneau->Clear();
    EXPECT_TRUE(panneau->LabelAucunTelephone()->isVisible());
    EXPECT_EQ(panneau->LabelAucunTelephone()->text(), QStringLiteral("Aucun téléphone renseigné"));
    EXPECT_EQ(panneau->GetHeight(), panneau->LabelAucunTelephone()->geometry().bottom() + 1);
    for (TGT g : GenresTelephone)
        EXPECT_FALSE(panneau->Ligne(g)->isVisible());
    panneau->SurEdition = [&](TSXSkinPanelTelephonesVisualisation&) { ++Editions; };
    QTest::mouseDClick(panneau->LabelAucunTelephone(), Qt::LeftButton);
    EXPECT_EQ(Editions, 1);

    // An office number only: one row titled "Bureau :".
    panneau->SetBureauNumero(QStringLiteral("0478000000"));
    EXPECT_FALSE(panneau->LabelAucunTelephone()->isVisible());
    EXPECT_FALSE(panneau->Ligne(TGT::TGTFixe)->isVisible());
    EXPECT_FALSE(panneau->Ligne(TGT::TGTPortable)->isVisible());
    TSXSkinPanelTelephoneVisualisation* bureau = panneau->LigneVisualisation(TGT::TGTBureau);
    ASSERT_TRUE(bureau->isVisible());
    EXPECT_EQ(bureau->LabelTelephone()->text(), QStringLiteral("Bureau :"));
    EXPECT_EQ(bureau->LabelNumero()->text(), QStringLiteral("04 78 00 00 00"));
    EXPECT_EQ(panneau->GetHeight(), bureau->geometry().bottom() + 1);
    QTest::mouseDClick(bureau->LabelNumero(), Qt::LeftButton);
    EXPECT_EQ(Editions, 2);
    // Disabled: the double click asks nothing.
    panneau->setEnabled(false);
    QTest::mouseDClick(bureau->LabelNumero(), Qt::LeftButton);
    EXPECT_EQ(Editions, 2);
}

TEST_F(PanneauxTelephones, DemandeDeSMSSelonConsentementIndicatifEtMode)
{
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesVisualisation>(&Fenetre);
    panneau->SurSMSClic = [&](TSXSkinPanelTelephonesVisualisation&) { ++Demandes; };
    panneau->SetPortableNumero(QStringLiteral("0612345678"));
    panneau->SetAccepteSMS(true);
    Montrer();
    TSXSkinPanelTelephoneVisualisation* mobile = panneau->LigneVisualisation(TGT::TGTPortable);
    // Consent but no prefix: no button, and the request asks nothing.
    EXPECT_FALSE(mobile->InfoBtn()->isVisible());
    mobile->DemanderSMS();
    EXPECT_EQ(Demandes, 0);

    panneau->SetPortableIndicatif(QStringLiteral("33"));
    ASSERT_TRUE(mobile->InfoBtn()->isVisible());
    EXPECT_TRUE(mobile->InfoBtn()->isEnabled());
    EXPECT_EQ(mobile->InfoBtn()->toolTip(), QStringLiteral("Envoyer un SMS"));
    EXPECT_FALSE(mobile->PanelVide()->isVisible());
    QTest::mouseClick(mobile->InfoBtn(), Qt::LeftButton);
    EXPECT_EQ(Demandes, 1);

    // The context-menu mode: no button, no spacer, the item offered.
    panneau->SetMenuContextuel(true);
    EXPECT_FALSE(mobile->InfoBtn()->isVisible());
    EXPECT_FALSE(mobile->PanelVide()->isVisible());
    EXPECT_FALSE(panneau->PanelVide()->isVisible());
    ASSERT_TRUE(mobile->ItemEnvoieSMS()->isVisible());
    EXPECT_TRUE(mobile->ItemEnvoieSMS()->isEnabled());
    EXPECT_EQ(mobile->ItemEnvoieSMS()->text(), QStringLiteral("Envoyer un SMS"));
    // Chosen as the user does: a right click on the mobile's number, the item clicked.
    QWidget& numero = *mobile->LabelNumero();
    test::ChoisirDansLeMenuContextuel(numero, numero.rect().center(), QStringLiteral("Envoyer un SMS"));
    EXPECT_EQ(Demandes, 2);

    // The consent withdrawn: nothing offered any more.
    panneau->SetAccepteSMS(false);
    EXPECT_FALSE(mobile->ItemEnvoieSMS()->isVisible());
    EXPECT_FALSE(mobile->InfoBtn()->isVisible());
}

TEST_F(PanneauxTelephones, TextesDeLaVueSelonLesMasques)
{
    struct Cas
    {
        QString MasqueNumero;
        QString MasqueIndicatif;
        QString Numero;
        QString Indicatif;
        QString TexteNumero;
        QString TexteIndicatif;
    };
    const Cas cas[] = {
        {"!99 99 99 99 99 99;0;-", "!\\+999;0;-;", "0612345678", "33", "06 12 34 56 78", "(+ 33)"},
        // What the identity screens set: a plain prefix mask, no number mask.
        {"", "999;0; ", " 0612345678 ", " 33 ", "0612345678", "(33)"},
        {"", "", "0612345678", "", "0612345678", ""},
    };
    auto* panneau = test::CreerEnfant<TSXSkinPanelTelephonesVisualisation>(&Fenetre);
    Montrer();
    TSXSkinPanelTelephoneVisualisation* mobile = panneau->LigneVisualisation(TGT::TGTPortable);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Numero.toStdString());
        panneau->SetMaskEditTelNumero(c.MasqueNumero);
        panneau->SetMaskEditTelIndicatif(c.MasqueIndicatif);
        panneau->SetPortableNumero(c.Numero);
        panneau->SetPortableIndicatif(c.Indicatif);
        EXPECT_EQ(mobile->LabelNumero()->text(), c.TexteNumero);
        EXPECT_EQ(mobile->LabelIndicatif()->text(), c.TexteIndicatif);
        EXPECT_EQ(mobile->LabelIndicatif()->isVisible(), !c.TexteIndicatif.isEmpty());
        // The number follows the prefix on the same line.
        if (mobile->LabelIndicatif()->isVisible()) {
            EXPECT_GT(mobile->LabelNumero()->x(), mobile->LabelIndicatif()->geometry().right());
        }
    }
}

} // namespace

} // namespace orv
