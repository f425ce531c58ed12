// Pictures of a page of input controls with the date field's calendar dropped down, written to
// captures/ in the test's build folder so that a person can look at them, in two colour sets.

#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/calendrier/SXbsSkinPopupMonthCalendar.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXPanelArrondi.h"
#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/formes/SXSkinFrame.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/saisie/SXbsSkinPasswordEdit.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/saisie/SXbsSkinTimeEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"

#include "controls/testing/EnfantEssai.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTest>

namespace orv {
namespace {

using test::CreerEnfant;

TEST(CapturesSaisie, PageDeSaisieAvecCalendrierDeroule)
{
    // The folder is taken from the current directory, so the pictures land wherever the test is
    // run from. mkpath also succeeds when the folder is already there, which lets the test be run
    // again.
    const QString dossier = QDir::current().absoluteFilePath(QStringLiteral("captures"));
    ASSERT_TRUE(QDir().mkpath(dossier));
    // Each turn builds its own skin and dialog, so nothing of the first colour set is left in the
    // second picture. The name also goes into the file name and the failure messages.
    for (const char* nom : {"Azur", "Souris"}) {
        TJeuxCouleurs jeu;
        ASSERT_TRUE(ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu));
        // Declared before the dialog, the skin data is destroyed after the controls that were
        // given its address.
        TSXbsSkinData skin;
        ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
        skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
        // The set applied last is the one the pixel checks below expect.
        skin.SetSkinJeuxCouleurs(jeu);

        TSXSkinFormArrondie dialogue(nullptr, QStringLiteral("Saisie"));
        dialogue.resize(420, 330);
        auto* page = CreerEnfant<TSXSkinFrame>(dialogue.Client());
        page->setGeometry(0, 0, dialogue.Client()->width(), dialogue.Client()->height());
        auto* texte = CreerEnfant<TSXbsSkinEdit>(page);
        texte->setGeometry(10, 10, 180, 17);
        texte->setText(QStringLiteral("Salle 104"));
        auto* masque = CreerEnfant<TSXbsSkinMaskEdit>(page);
        masque->setGeometry(10, 34, 180, 17);
        masque->SetEditMask(QStringLiteral("99 99 99 99 99;_"));
        // Only the ten digits are given; the blanks between the pairs belong to the mask.
        masque->setText(QStringLiteral("0102030405"));
        auto* motDePasse = CreerEnfant<TSXbsSkinPasswordEdit>(page);
        motDePasse->setGeometry(10, 58, 180, 17);
        motDePasse->setText(QStringLiteral("secret"));
        auto* coche = CreerEnfant<TSXSkinCheckBox>(page);
        coche->SetCaption(QStringLiteral("Cours &placés"));
        coche->move(210, 10);
        coche->InitialiserChecked(true);
        auto* grise = CreerEnfant<TSXSkinCheckBox>(page);
        grise->SetCaption(QStringLiteral("Cours à placer"));
        grise->move(210, 32);
        grise->InitialiserEtat(TCheckBoxState::cbGrayed);
        auto* radioA = CreerEnfant<TSXSkinRadioButton>(page);
        radioA->SetCaption(QStringLiteral("Semaine A"));
        radioA->move(210, 56);
        radioA->InitialiserChecked(true);
        auto* radioB = CreerEnfant<TSXSkinRadioButton>(page);
        radioB->SetCaption(QStringLiteral("Semaine B"));
        radioB->move(210, 78);
        auto* liste = CreerEnfant<TSXbsSkinComboBox>(page);
        liste->setGeometry(230, 110, 160, 17);
        for (const char* salle : {"Salle 104", "Amphithéâtre Condorcet", "Gymnase"})
            liste->InitAddStrComboBox(QString::fromUtf8(salle));
        // Index 1 is the longest name and the one with accents, which is why the names are read as
        // UTF-8.
        liste->InitIndex(1);
        auto* nombre = CreerEnfant<TSXbsSkinSpinEdit>(page);
        nombre->setGeometry(230, 134, 70, 17);
        nombre->SetValue(28);
        auto* heure = CreerEnfant<TSXbsSkinTimeEdit>(page);
        heure->setGeometry(230, 158, 70, 17);
        heure->SetTime(QTime(8, 30));
        auto* duree = CreerEnfant<TSXbsSkinNumericEdit>(page);
        duree->setGeometry(230, 182, 70, 17);
        duree->SetValueType(TValueType::vtFloat);
        duree->SetValue(1.5);
        auto* date = CreerEnfant<TSXbsSkinDateEdit>(page);
        date->setGeometry(10, 90, 110, 17);
        // The limits are chosen to show in the picture: with weeks starting on Monday, the October
        // 2012 grid runs from 1 October to 11 November, so it holds forbidden Sundays and the
        // whole period from 27 October to 4 November. The date, Wednesday 17 October, breaks none
        // of them.
        date->AjouterJourSemaineInterdit(TJourSemaine::Sun);
        date->SetMinDate(EncodeDate(2012, 9, 3));
        date->AjouterPeriodeInterdite(EncodeDate(2012, 10, 27), EncodeDate(2012, 11, 4));
        date->InitDate(EncodeDate(2012, 10, 17));
        dialogue.SetSXSkinData(&skin);
        // The calendar is a window of its own and is given the skin separately. Asking for it here
        // also makes it, as it exists only from its first use.
        date->Calendrier().SetSXSkinData(&skin);
        dialogue.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialogue));
        // The client zone takes its size once the dialog is laid out.
        page->setGeometry(dialogue.Client()->rect());
        // The calendar is placed from the field's position on the screen, so the dialog has to be
        // shown and laid out first.
        date->Derouler();
        TSXbsSkinPopupMonthCalendar& calendrier = date->Calendrier();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&calendrier));

        // The dialog, with the drop-down calendar laid where it shows on the screen.
        const QImage fond = dialogue.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // This picture needs an alpha channel, unlike the dialog's: the corners are cleared to
        // transparent below, and in RGB32 they would come out black.
        QImage vueCalendrier = calendrier.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        // Outside the rounded outline the dialog shows through.
        for (int y = 0; y < vueCalendrier.height(); ++y)
            for (int x = 0; x < vueCalendrier.width(); ++x)
                if (!calendrier.Arrondi().Region().contains(QPoint(x, y)))
                    vueCalendrier.setPixel(x, y, qRgba(0, 0, 0, 0));
        // Both positions are on the screen; their difference places the calendar relative to the
        // dialog.
        const QPoint position = calendrier.pos() - dialogue.pos();
        // The picture is as large as the dialog and grows only if the calendar sticks out. For a
        // dialog of 420 × 330 and a calendar of 200 × 150 at (20, 200), it is 420 × 350.
        QImage capture(fond.size().expandedTo(QSize(position.x() + calendrier.width(),
                                                    position.y() + calendrier.height())),
                       QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and whatever neither window covers would show them.
        capture.fill(Qt::white);
        {
            // The block ends the painter before the picture is saved and read.
            QPainter p(&capture);
            p.drawImage(0, 0, fond);
            p.drawImage(position, vueCalendrier);
        }
        EXPECT_TRUE(capture.save(QStringLiteral("%1/saisie_%2.png").arg(dossier, QString::fromLatin1(nom))));

        // The tick in the set's dark shade, the calendar's header too.
        const QImage imageCoche = coche->grab().toImage();
        // The tick's row depends on the font, so it is worked out from the control's own. With a
        // font height of 14, y0 is (14 + 6 - 11) / 2 = 4 in whole numbers, and the pixel read is
        // (6, 9).
        const int y0 = (QFontMetrics(coche->font()).height() + 6 - 11) / 2;
        EXPECT_EQ(imageCoche.pixelColor(6, y0 + 5), QColorDeCouleur(jeu.CouleurFoncee)) << nom;
        // The point is near the header's right end and close to its top, away from the month list
        // and the year field, so it shows the plain background.
        EXPECT_EQ(capture.pixelColor(position + calendrier.Entete()->geometry().topLeft() + QPoint(190, 3)),
                  QColorDeCouleur(jeu.CouleurFoncee))
            << nom;
        EXPECT_EQ(calendrier.Date().Valeur(), EncodeDate(2012, 10, 17).Valeur()) << nom;
        // 30 October is inside the period given to the field, which shows that the period reached
        // the calendar.
        EXPECT_TRUE(calendrier.EstInterdite(EncodeDate(2012, 10, 30))) << nom;
        // The calendar is put away before the dialog is destroyed at the end of the turn.
        calendrier.hide();
    }
}

} // namespace
} // namespace orv
