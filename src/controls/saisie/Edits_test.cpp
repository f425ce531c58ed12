#include "controls/menus/SXSkinPopupMenu.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinNumericEdit.h"
#include "controls/saisie/SXbsSkinPasswordEdit.h"
#include "controls/saisie/SXbsSkinScrollBox.h"
#include "controls/saisie/SXbsSkinSpinEdit.h"
#include "controls/saisie/SXbsSkinTimeEdit.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/FormatSettings.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/testing/MenusEssai.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QMenu>
#include <QTest>

namespace orv {

namespace {

// The enabled state of each entry of the menu, separators left out, by caption.
QMap<QString, bool> EtatsMenu(QMenu& AMenu)
{
    QMap<QString, bool> etats;
    for (QAction* action : AMenu.actions())
        if (!action->isSeparator())
            etats.insert(action->text(), action->isEnabled());
    return etats;
}

class MenuEdit : public ::testing::Test
{
protected:
    void SetUp() override { QApplication::clipboard()->clear(); }
    void TearDown() override { QApplication::clipboard()->clear(); }
};

TEST_F(MenuEdit, EntreesDansLOrdreAvecLeursSeparateurs)
{
    TSXbsSkinEdit edit;
    QStringList legendes;
    for (QAction* action : edit.ConstruireMenuContextuel()->actions())
        legendes << (action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(legendes, QStringList({"Annuler", "-", "Couper", "Copier", "Coller", "Supprimer", "-",
                                     QStringLiteral("Sélectionner tout")}));
}

TEST_F(MenuEdit, ChampVideModifiable)
{
    TSXbsSkinEdit edit;
    auto etats = EtatsMenu(*edit.ConstruireMenuContextuel());
    // The empty text counts as wholly selected; the clipboard is empty.
    EXPECT_FALSE(etats.value(QStringLiteral("Sélectionner tout")));
    EXPECT_FALSE(etats.value("Coller"));
    EXPECT_FALSE(etats.value("Annuler"));
    EXPECT_FALSE(etats.value("Copier"));

    QApplication::clipboard()->setText(QStringLiteral("texte"));
    etats = EtatsMenu(*edit.ConstruireMenuContextuel());
    EXPECT_TRUE(etats.value("Coller"));
    EXPECT_FALSE(etats.value(QStringLiteral("Sélectionner tout")));
}

TEST_F(MenuEdit, ChampEnLectureSeulePartiellementSelectionne)
{
    TSXbsSkinEdit edit;
    edit.setText(QStringLiteral("bonjour"));
    edit.setReadOnly(true);
    edit.setSelection(1, 3);
    QApplication::clipboard()->setText(QStringLiteral("texte"));
    const auto etats = EtatsMenu(*edit.ConstruireMenuContextuel());
    EXPECT_TRUE(etats.value("Copier"));
    EXPECT_TRUE(etats.value(QStringLiteral("Sélectionner tout")));
    EXPECT_FALSE(etats.value("Couper"));
    EXPECT_FALSE(etats.value("Coller"));
    EXPECT_FALSE(etats.value("Supprimer"));
    EXPECT_FALSE(etats.value("Annuler"));
}

TEST_F(MenuEdit, LesActionsAgissentSurLeChamp)
{
    TSXbsSkinEdit edit;
    edit.setText(QStringLiteral("bonjour"));
    edit.setSelection(0, 3);
    edit.resize(120, 24);
    edit.show();
    const QPoint centre = edit.rect().center();
    test::ChoisirDansLeMenuContextuel(edit, centre, QStringLiteral("Supprimer"));
    EXPECT_EQ(edit.text(), QStringLiteral("jour"));
    test::ChoisirDansLeMenuContextuel(edit, centre, QStringLiteral("Sélectionner tout"));
    EXPECT_EQ(edit.selectedText(), QStringLiteral("jour"));
    // Everything is selected now.
    EXPECT_FALSE(EtatsMenu(*edit.ConstruireMenuContextuel()).value(QStringLiteral("Sélectionner tout")));
}

TEST_F(MenuEdit, MenuSkinneAuCentreDuChampDepuisLeClavier)
{
    TSXbsSkinEdit edit;
    edit.resize(120, 17);
    edit.move(200, 300);
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    QContextMenuEvent demande(QContextMenuEvent::Keyboard, QPoint(-1, -1), QPoint(-1, -1));
    QApplication::sendEvent(&edit, &demande);
    auto* menu = dynamic_cast<TSXSkinPopupMenu*>(edit.MenuContextuel());
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->pos(), edit.mapToGlobal(edit.rect().center()));
    menu->close();
    // A new request frees the previous menu and builds another.
    QPointer<QMenu> ancien(menu);
    edit.ConstruireMenuContextuel();
    EXPECT_TRUE(ancien.isNull());
}

TEST(Edits, HauteurEtRetourAuDebutEnQuittantLeChamp)
{
    TSXbsSkinEdit edit;
    EXPECT_EQ(edit.height(), 17);
    edit.setText(QStringLiteral("un texte plus long que le champ"));
    edit.setCursorPosition(10);
    QFocusEvent sortie(QEvent::FocusOut);
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(edit.cursorPosition(), 0);

    TSXbsSkinPasswordEdit motDePasse;
    EXPECT_EQ(motDePasse.echoMode(), QLineEdit::Password);
}

TEST(Edits, ContourArrondiAvecUnSkinSaufBoutonDeroulantMontre)
{
    TSXbsSkinData skin;
    ASSERT_TRUE(skin.ChargerSkin(QStringLiteral("OVSkin2011.skn")));
    TSXbsSkinEdit edit;
    edit.resize(80, 17);
    EXPECT_TRUE(edit.mask().isEmpty());
    edit.SetSXSkinData(&skin);
    EXPECT_FALSE(edit.mask().isEmpty());
    EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(edit.mask().contains(QPoint(40, 8)));
    edit.SetAvecBoutonDeroulant(true);
    EXPECT_TRUE(edit.AvecBoutonDeroulant());
    EXPECT_TRUE(edit.mask().isEmpty());
}

TEST(NumericEdit, LePointEntreLeSeparateurDuFormat)
{
    TSXbsSkinNumericEdit edit;
    edit.SetValueType(TValueType::vtFloat);
    edit.clear();
    QTest::keyClicks(&edit, QStringLiteral("12.5"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    EXPECT_DOUBLE_EQ(edit.Value(), 12.5);
    // A second separator and letters are refused.
    QTest::keyClicks(&edit, QStringLiteral(".x"));
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));

    TFormatSettings point = FormatSettingsFrancais();
    point.DecimalSeparator = QLatin1Char('.');
    TSXbsSkinNumericEdit anglais(nullptr, &point);
    anglais.SetValueType(TValueType::vtFloat);
    anglais.clear();
    QTest::keyClicks(&anglais, QStringLiteral("3.25"));
    EXPECT_EQ(anglais.text(), QStringLiteral("3.25"));
}

TEST(NumericEdit, HorsBornesSignaleEnQuittantLeChampPuisCorrige)
{
    TSXbsSkinNumericEdit edit;
    edit.SetMinValue(1);
    edit.SetMaxValue(10);
    int signalements = 0;
    edit.OnAutoCorrectionMinMax = [&] { ++signalements; };
    QFocusEvent sortie(QEvent::FocusOut);
    edit.setText(QStringLiteral("5"));
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(signalements, 0);
    edit.setText(QStringLiteral("12"));
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(signalements, 1);
    EXPECT_EQ(edit.text(), QStringLiteral("10"));
    // A text that is no number counts as the last number held.
    edit.setText(QStringLiteral("0"));
    edit.setText(QStringLiteral("-"));
    QApplication::sendEvent(&edit, &sortie);
    EXPECT_EQ(signalements, 2);
    EXPECT_EQ(edit.text(), QStringLiteral("1"));
}

TEST(NumericEdit, InitTextSansOnChange)
{
    TSXbsSkinNumericEdit edit;
    int changements = 0;
    edit.OnChange = [&] { ++changements; };
    edit.InitText(QStringLiteral("42"));
    EXPECT_EQ(changements, 0);
    EXPECT_DOUBLE_EQ(edit.Value(), 42);
    edit.setText(QStringLiteral("43"));
    EXPECT_EQ(changements, 1);
}

TEST(SpinEdit, ValeursEntieresDansLesBornes)
{
    TSXbsSkinSpinEdit spin;
    EXPECT_EQ(spin.height(), 17);
    EXPECT_EQ(spin.decimals(), 0);
    spin.SetValue(2012);
    EXPECT_DOUBLE_EQ(spin.Value(), 2012);
    spin.SetMinValue(1761);
    spin.SetMaxValue(9999);
    spin.SetValue(1500);
    EXPECT_DOUBLE_EQ(spin.Value(), 1761);
    spin.SetMaxLength(4);
    EXPECT_EQ(spin.MaxLength(), 4);
    int changements = 0;
    spin.OnChange = [&] { ++changements; };
    spin.stepUp();
    EXPECT_EQ(changements, 1);
    spin.SetValueType(TValueType::vtFloat);
    EXPECT_EQ(spin.decimals(), 2);
}

TEST(TimeEdit, HeureSaisieSurLeMasque)
{
    TSXbsSkinTimeEdit heure;
    EXPECT_EQ(heure.text(), QStringLiteral("00:00"));
    heure.SetTime(QTime(8, 30));
    EXPECT_EQ(heure.text(), QStringLiteral("08:30"));
    heure.SetShowSeconds(true);
    EXPECT_EQ(heure.Time(), QTime(8, 30));
    EXPECT_EQ(heure.text(), QStringLiteral("08:30:00"));
}

TEST(ScrollBox, CouleurLaPlusClaireDuJeu)
{
    TSXbsSkinData skin;
    skin.SetSkinJeuxCouleurs(JeuxCouleursReference());
    TSXbsSkinScrollBox boite;
    boite.SetSXSkinData(&skin);
    EXPECT_EQ(boite.palette().color(QPalette::Window), QColorDeCouleur(JeuxCouleursReference().CouleurLight));
}

} // namespace

} // namespace orv
