#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinPasswordEdit.h"
#include "controls/skin/SXbsSkinData.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QMenu>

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
    QMenu* menu = edit.ConstruireMenuContextuel();
    for (QAction* action : menu->actions())
        if (action->text() == "Supprimer")
            action->trigger();
    EXPECT_EQ(edit.text(), QStringLiteral("jour"));
    menu = edit.ConstruireMenuContextuel();
    for (QAction* action : menu->actions())
        if (action->text() == QStringLiteral("Sélectionner tout"))
            action->trigger();
    EXPECT_EQ(edit.selectedText(), QStringLiteral("jour"));
    // Everything is selected now.
    EXPECT_FALSE(EtatsMenu(*edit.ConstruireMenuContextuel()).value(QStringLiteral("Sélectionner tout")));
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

} // namespace

} // namespace orv
