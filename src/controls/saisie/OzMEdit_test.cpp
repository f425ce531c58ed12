/*
 * Drives the numeric field by key presses and focus events, and compares its text and caret with
 * what is expected. The typing rules are covered by a table of CasSaisie rows, each run as its own
 * test on a new field; the remaining tests cover values set from code, the clamping of decimals,
 * the range check and the selection on entry. The fields are not shown, so focus events are sent
 * to them directly.
 */
#include "controls/saisie/OzMEdit.h"
#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QTest>

namespace orv {

namespace {

// One typing case: the field's text, decimals, caret and selection, the keys pressed ('\b'
// backspace, '\x7f' delete, '\x16' paste, '\t' tab, any other character typed), the text and
// caret expected (-1: caret not checked).
struct CasSaisie
{
    // Printed when the row fails.
    const char* Nom;
    int Decimales;
    const char* Texte;
    // Caret before the first key, or start of the selection when LongueurSelection is above 0.
    int Curseur;
    int LongueurSelection; // selected from the caret
    const char* Touches;
    // Null leaves the clipboard empty, as SetUp made it.
    const char* Presse; // clipboard text for a paste
    const char* Attendu;
    int CurseurAttendu;
};

// Control characters stand for keys without a printable character; whatever is not listed is typed
// as itself.
void Presser(TOzMEdit& AEdit, char ATouche)
{
    switch (ATouche) {
    case '\b':
        QTest::keyClick(&AEdit, Qt::Key_Backspace);
        break;
    case '\x7f':
        QTest::keyClick(&AEdit, Qt::Key_Delete);
        break;
    case '\x16':
        QTest::keyClick(&AEdit, Qt::Key_V, Qt::ControlModifier);
        break;
    case '\t':
        QTest::keyClick(&AEdit, Qt::Key_Tab);
        break;
    default:
        QTest::keyClick(&AEdit, ATouche);
    }
}

// The clipboard is shared by the whole application, so it is emptied before and after each row.
class SaisieOzMEdit : public ::testing::TestWithParam<CasSaisie>
{
protected:
    void SetUp() override { QApplication::clipboard()->clear(); }
    void TearDown() override { QApplication::clipboard()->clear(); }
};

TEST_P(SaisieOzMEdit, TexteEtCurseur)
{
    const CasSaisie& cas = GetParam();
    TOzMEdit edit;
    // The decimals come first: SetDecimals rewrites the text and would otherwise reformat the
    // row's own.
    edit.SetDecimals(cas.Decimales);
    edit.SetAsString(QString::fromUtf8(cas.Texte));
    if (cas.LongueurSelection > 0)
        edit.setSelection(cas.Curseur, cas.LongueurSelection);
    else
        edit.setCursorPosition(cas.Curseur);
    if (cas.Presse != nullptr)
        QApplication::clipboard()->setText(QString::fromUtf8(cas.Presse));
    for (const char* t = cas.Touches; *t != '\0'; ++t)
        Presser(edit, *t);
    EXPECT_EQ(edit.text(), QString::fromUtf8(cas.Attendu)) << cas.Nom;
    if (cas.CurseurAttendu >= 0) {
        EXPECT_EQ(edit.cursorPosition(), cas.CurseurAttendu) << cas.Nom;
    }
}

// In the first row, 1 replaces the leading 0, 2 and 3 are inserted before the separator, the comma
// moves the caret to 4, then 4 and 5 overwrite the zeros and leave the caret at 6. Where the whole
// text is selected and a 7 typed, the erasing first gives 0,00 and the 7 then replaces its leading
// zero.
const CasSaisie CasSaisies[] = {
    {"chiffres, virgule et decimales", 2, "0,00", 0, 0, "123,45", nullptr, "123,45", 6},
    {"pas de chiffre apres la derniere decimale", 2, "123,45", 6, 0, "9", nullptr, "123,45", 6},
    {"effacer la derniere decimale", 2, "123,45", 6, 0, "\b", nullptr, "123,40", 5},
    {"le point saute aux decimales", 2, "12,00", 1, 0, ".7", nullptr, "12,70", 4},
    {"seul chiffre entier efface", 2, "5,00", 1, 0, "\b", nullptr, "0,00", 1},
    {"retour arriere au debut", 2, "5,00", 0, 0, "\b", nullptr, "5,00", 0},
    {"suppr devant le separateur", 2, "12,50", 2, 0, "\x7f", nullptr, "12,50", 3},
    {"retour arriere apres le separateur", 2, "12,50", 3, 0, "\b", nullptr, "12,50", 2},
    {"suppr d'une decimale", 2, "12,57", 3, 0, "\x7f", nullptr, "12,70", 3},
    {"suppr d'un chiffre entier", 2, "123,00", 0, 0, "\x7f", nullptr, "23,00", 0},
    {"tout selectionne puis retour arriere", 2, "123,45", 0, 6, "\b", nullptr, "0,00", 0},
    {"selection 23 puis retour arriere", 2, "123,45", 1, 2, "\b", nullptr, "1,45", 1},
    {"selection remplacee par un chiffre", 2, "123,45", 0, 6, "7", nullptr, "7,00", 1},
    {"selection gardee par la virgule", 2, "123,45", 1, 2, ",", nullptr, "123,45", 4},
    {"chiffre au milieu de la partie entiere tape par-dessus", 2, "123,00", 1, 0, "9", nullptr, "193,00", 2},
    {"sans decimales un zero remplace", 0, "0", 1, 0, "8", nullptr, "8", 1},
    {"sans decimales la virgule est refusee", 0, "8", 1, 0, ",", nullptr, "8", 1},
    {"sans decimales seul chiffre efface", 0, "8", 1, 0, "\b", nullptr, "0", 1},
    {"sans decimales chiffre efface", 0, "85", 2, 0, "\b", nullptr, "8", 1},
    {"le signe moins est refuse", 2, "0,00", 0, 0, "-a", nullptr, "0,00", 0},
    {"tab garde par le champ et refuse", 2, "1,00", 1, 0, "\t", nullptr, "1,00", 1},
    {"coller 1a2", 2, "0,00", 0, 0, "\x16", "1a2", "12,00", 2},
};

INSTANTIATE_TEST_SUITE_P(OzMEdit, SaisieOzMEdit, ::testing::ValuesIn(CasSaisies));

TEST(OzMEdit, ConstructionEtValeurs)
{
    TOzMEdit edit;
    EXPECT_EQ(edit.text(), QStringLiteral("0,00"));
    EXPECT_EQ(edit.width(), 73);
    EXPECT_TRUE(edit.Alignment() & Qt::AlignRight);
    EXPECT_EQ(edit.FormatMask(), QStringLiteral("0.00"));
    // Typing refuses a minus sign, but a value set from code is not filtered.
    edit.SetValue(-1.5);
    EXPECT_EQ(edit.text(), QStringLiteral("-1,50"));
    edit.SetValue(12.345);
    EXPECT_EQ(edit.text(), QStringLiteral("12,35"));
    // Computed from the displayed 12,35, then cut rather than rounded.
    EXPECT_EQ(edit.AsInteger(), 12);
    // SetAsString takes any text; the failure appears only when a number is asked for.
    edit.SetAsString(QStringLiteral("abc"));
    EXPECT_THROW(edit.AsFloat(), EConvertError);
}

TEST(OzMEdit, DecimalesBorneesEtTexteRecrit)
{
    TOzMEdit edit;
    edit.SetValue(3.5);
    // 12 is clamped to 9, and -1 below to 0. Without decimals 3,5 is rounded to 4 in the text
    // itself, so the fraction is lost.
    edit.SetDecimals(12);
    EXPECT_EQ(edit.Decimals(), 9);
    EXPECT_EQ(edit.text(), QStringLiteral("3,500000000"));
    edit.SetDecimals(-1);
    EXPECT_EQ(edit.Decimals(), 0);
    EXPECT_EQ(edit.text(), QStringLiteral("4"));
    EXPECT_EQ(edit.FormatMask(), QStringLiteral("0"));
}

TEST(OzMEdit, ControleDesBornesEnQuittantLeChamp)
{
    struct Cas
    {
        double Min, Max;
        const char* Texte;
        // Expected number of OnInvalidEntry calls for one loss of focus.
        int Signalements;
    };
    const Cas cas[] = {
        {1, 1, "12,00", 0},  // equal bounds: no check at all
        {0, 10, "12,00", 1}, // above
        {0, 10, "10,00", 0},
        {2, 10, "1,50", 1}, // below
    };
    for (const Cas& c : cas) {
        TOzMEdit edit;
        edit.SetMinValue(c.Min);
        edit.SetMaxValue(c.Max);
        edit.SetAsString(QString::fromUtf8(c.Texte));
        int signalements = 0;
        edit.OnInvalidEntry = [&](TOzMEdit* AEdit) {
            EXPECT_EQ(AEdit, &edit);
            ++signalements;
        };
        QFocusEvent sortie(QEvent::FocusOut);
        QApplication::sendEvent(&edit, &sortie);
        EXPECT_EQ(signalements, c.Signalements) << c.Texte;
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.Texte));
    }
}

TEST(OzMEdit, ToutSelectionneEnEntrantAuClavier)
{
    TOzMEdit edit;
    edit.SetValue(42);
    // A Tab reason would make QLineEdit select the text by itself. The field must hide that
    // reason, or the second half, with AutoSelect off, would still find a selection.
    QFocusEvent entree(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &entree);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("42,00"));
    edit.deselect();
    edit.SetAutoSelect(false);
    QApplication::sendEvent(&edit, &entree);
    EXPECT_FALSE(edit.hasSelectedText());
}

} // namespace

} // namespace orv
