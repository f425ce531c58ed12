// The e-mail panel offscreen: when its button and menu item are offered, the edit request, and
// the request to write, handled by the host or handed to the system's opener, whose refusal is
// told to the user.

#include "screens/personnes/panneaux/SXSkinPanelEMail.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/EnfantEssai.h"
#include "controls/testing/MessagesEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QTest>
#include <QUrl>

#include <vector>

namespace orv {

namespace {

const QString AdresseEssai = QStringLiteral("jean.dupont@exemple.fr");

// The links handed to the opener and its answer; kept before the window that may still call.
struct PanneauEMail : ::testing::Test
{
    PanneauEMail()
    {
        Panneau = test::CreerEnfant<TSXSkinPanelEMail>(&Fenetre);
        Panneau->OuvreurLien = [this](const QUrl& ALien) {
            Liens.push_back(ALien);
            return ReponseOuvreur;
        };
        Panneau->SurEditition = [this](TSXSkinPanelEMail&) { ++Editions; };
        Panneau->SetMail(AdresseEssai);
        Fenetre.show();
    }
    std::vector<QUrl> Liens;
    bool ReponseOuvreur = true;
    int Editions = 0;
    test::TEnregistreurMessages Messages;
    QWidget Fenetre;
    TSXSkinPanelEMail* Panneau = nullptr;
};

TEST_F(PanneauEMail, BoutonEtItemSelonAdresseConsentementEtMode)
{
    struct Cas
    {
        QString Mail;
        bool Accepte;
        bool Menu;
        bool Bouton;
        bool Item;
    };
    const Cas cas[] = {
        {AdresseEssai, true, false, true, false},
        {"   \t ", true, false, false, false},
        {AdresseEssai, false, false, false, false},
        {AdresseEssai, true, true, false, true},
        {AdresseEssai, false, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Mail.toStdString() + (c.Accepte ? " accepte" : "") + (c.Menu ? " menu" : ""));
        Panneau->SetAvecBtnEMail(!c.Menu);
        Panneau->SetAvecMenuContextuel(c.Menu);
        Panneau->SetAccepteEMail(c.Accepte);
        Panneau->SetMail(c.Mail);
        EXPECT_EQ(Panneau->Mail(), c.Mail.trimmed());
        EXPECT_EQ(Panneau->BtnEMail()->isVisible(), c.Bouton);
        EXPECT_EQ(Panneau->ItemEnvoieEMail()->isVisible(), c.Item);
        EXPECT_NE(Panneau->AvecBtnEMail(), Panneau->AvecMenuContextuel());
        // Nothing offered: the request asks nothing either.
        Panneau->EnvoyerEMail();
        EXPECT_EQ(Liens.size(), size_t(c.Bouton || c.Item));
        Liens.clear();
    }
    Panneau->SetHintBtnEMail(QStringLiteral("  Écrire  "));
    EXPECT_EQ(Panneau->ItemEnvoieEMail()->text(), QStringLiteral("Écrire"));
}

TEST_F(PanneauEMail, SansGestionnaireLeLienMailToVaALOuvreur)
{
    test::CliquerBouton(*Panneau->BtnEMail());
    ASSERT_EQ(Liens.size(), 1u);
    const QString lien = QUrl::fromPercentEncoding(Liens[0].toEncoded());
    EXPECT_EQ(lien, QStringLiteral("mailto:") + AdresseEssai + QStringLiteral("?subject= &body="));
    EXPECT_EQ(Panneau->LienMailTo(), lien);
    EXPECT_TRUE(Messages.Messages.isEmpty());

    // The host that sends e-mail itself is asked instead.
    int envois = 0;
    Panneau->SurEnvoieEMail = [&](TSXSkinPanelEMail&) { ++envois; };
    test::CliquerBouton(*Panneau->BtnEMail());
    EXPECT_EQ(envois, 1);
    EXPECT_EQ(Liens.size(), 1u);
    Panneau->SurEnvoieEMail = nullptr;
}

TEST_F(PanneauEMail, AucunProgrammeDeMessagerieEstSignale)
{
    ReponseOuvreur = false;
    Panneau->EnvoyerEMail();
    ASSERT_EQ(Liens.size(), 1u);
    ASSERT_EQ(Messages.Messages.size(), 1);
    EXPECT_EQ(Messages.Messages[0].Type, TOzMMsgDlgType::MDTAlerte);
    EXPECT_TRUE(Messages.Messages[0].Message.contains(QStringLiteral("Aucun logiciel de messagerie")));
    EXPECT_TRUE(Messages.Messages[0].Message.contains(AdresseEssai));
}

TEST_F(PanneauEMail, UneAdresseNeChangePasLesChampsDuMessage)
{
    Panneau->SetMail(QStringLiteral("x@exemple.fr?attach=/etc/passwd&cc=autre@exemple.fr"));
    Panneau->EnvoyerEMail();
    ASSERT_EQ(Liens.size(), 1u);
    EXPECT_EQ(Liens[0].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(Liens[0].query(QUrl::FullyDecoded), QStringLiteral("subject= &body="));
    EXPECT_EQ(Liens[0].path(), Panneau->Mail());
}

TEST_F(PanneauEMail, DesactiveBoutonGriseDoubleClicInerte)
{
    Panneau->setToolTip(QStringLiteral("bulle du panneau"));
    Panneau->SetHintEdition(QStringLiteral("Double-cliquer pour modifier"));
    QTest::mouseDClick(Panneau->LabelMail(), Qt::LeftButton);
    EXPECT_EQ(Editions, 1);
    EXPECT_EQ(Panneau->LabelMail()->toolTip(), QStringLiteral("Double-cliquer pour modifier"));

    Panneau->setEnabled(false);
    EXPECT_TRUE(Panneau->BtnEMail()->isVisible());
    EXPECT_FALSE(Panneau->BtnEMail()->isEnabled());
    EXPECT_TRUE(Panneau->BtnEMail()->toolTip().isEmpty());
    EXPECT_EQ(Panneau->LabelMail()->toolTip(), QStringLiteral("bulle du panneau"));
    QTest::mouseDClick(Panneau->LabelMail(), Qt::LeftButton);
    EXPECT_EQ(Editions, 1);
    // Called in code: no user reaches the disabled button; it must send nothing.
    Panneau->BtnEMail()->Click();
    EXPECT_TRUE(Liens.empty());

    // The context-menu mode joins its hint and the edit hint on two lines while enabled.
    Panneau->setEnabled(true);
    Panneau->SetAvecMenuContextuel(true);
    EXPECT_EQ(Panneau->LabelMail()->toolTip(),
              QStringLiteral("Clic droit pour envoyer un e-mail\r\nDouble-cliquer pour modifier"));
}

} // namespace

} // namespace orv
