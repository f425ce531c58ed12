// Pictures of a rounded dialog, written to captures/ in the test's build folder so that a person
// can look at them, in two colour sets.

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/SXSkinCadreEditeur.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextEdit>

namespace orv {
namespace {

TEST(CapturesFormes, DialogueArrondiDansDeuxJeuxDeCouleurs)
{
    const QString dossier = QDir::current().absoluteFilePath(QStringLiteral("captures"));
    // mkpath() also succeeds when the folder is already there, so the test can run again over its
    // earlier pictures.
    ASSERT_TRUE(QDir().mkpath(dossier));
    // The picture of the first colour set, null until the first round ends.
    QImage premiere;
    for (const char* nom : {"Azur", "Souris"}) {
        TJeuxCouleurs jeu;
        ASSERT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu));
        // Declared before the dialog and so destroyed after it: the pointer handed to the dialog
        // stays valid for the dialog's whole life.
        TSXbsSkinData skin;
        ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
        // The set applied last is the one in force; the colours expected below come from it.
        skin.SetSkinJeuxCouleurs(jeu);
        TSXSkinFormArrondie dialogue(nullptr, QStringLiteral("Confirmation"));
        dialogue.SetAide(true);
        auto* contenu = test::CreerEnfant<TSXSkinFrame>(dialogue.Client());
        contenu->setGeometry(0, 0, dialogue.Client()->width(), dialogue.Client()->height());
        auto* texte = test::CreerEnfant<TSXSkinCadreEditeur>(contenu);
        texte->setGeometry(8, 8, 380, 100);
        // In the RTF text, \b is bold, \i italic and \par ends a paragraph; the braces limit each
        // style to its own words.
        texte->SetTexteRtf("{\\rtf1 Voulez-vous {\\b vraiment} fermer la base ?\\par {\\i Les modifications seront perdues.}}");
        auto* oui = test::CreerEnfant<TSXbsSkinButton>(contenu);
        oui->SetCaption(QStringLiteral("&Oui"));
        oui->move(250, 140);
        auto* non = test::CreerEnfant<TSXbsSkinButton>(contenu);
        non->SetCaption(QStringLiteral("&Non"));
        non->move(330, 140);
        // The skin is given to the dialog alone, once its children exist, and before it shows.
        dialogue.SetSXSkinData(&skin);
        dialogue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
        // RGB32 drops the alpha channel, so the colour checks and the comparison of the two
        // pictures look at red, green and blue only.
        const QImage capture = dialogue.grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(capture.save(QStringLiteral("%1/dialogue_%2.png").arg(dossier, QString::fromLatin1(nom))));
        // The caption in the set's dark shade, the frame and the form in its lightest one.
        EXPECT_EQ(capture.pixelColor(dialogue.Titre()->geometry().center() + QPoint(-60, 8)),
                  QColorDeCouleur(jeu.CouleurFoncee))
            << nom;
        // The point has to fall on bare frame: the editor ends at y = 8 + 100 = 108 and the
        // buttons start at y = 140, so y = 125 lies between them.
        EXPECT_EQ(capture.pixelColor(dialogue.Client()->geometry().topLeft() + QPoint(200, 125)),
                  QColorDeCouleur(jeu.CouleurLight))
            << nom;
        // The border along the left edge.
        EXPECT_EQ(capture.pixelColor(QPoint(0, 100)), QColorDeCouleur(jeu.CouleurFoncee)) << nom;
        // The top-right pixel is cut out of the window by its mask.
        EXPECT_FALSE(dialogue.mask().contains(QPoint(dialogue.width() - 1, 0))) << nom;
        // The first round keeps its picture and the next one must differ from it, which shows that
        // the colour set really reaches the painting.
        if (premiere.isNull())
            premiere = capture;
        else
            EXPECT_NE(capture, premiere) << nom;
    }
}

} // namespace
} // namespace orv
