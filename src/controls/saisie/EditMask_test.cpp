// The platform's edit masks: how they are read, what Qt is given, how a value is formatted, and
// what a real masked field holds after keys are typed into it.

#include "controls/saisie/EditMask.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"

#include <gtest/gtest.h>

#include <QTest>

namespace orv {

namespace {

const QString MasqueTelephone = QStringLiteral("!99 99 99 99 99 99;0;-");
const QString MasqueIndicatif = QStringLiteral("!\\+999;0;-;");
const QString MasqueIndicatifSimple = QStringLiteral("999;0; ");
const QString MasqueNumeroLibre = QStringLiteral("####################;0; ");

TEST(EditMask, LectureEtTraductionQt)
{
    struct Cas
    {
        QString Masque;
        QString Qt;
        bool Inverse;
        bool Litteraux;
        QChar Blanc;
    };
    const Cas cas[] = {
        {MasqueTelephone, "00 00 00 00 00 00;-", true, false, '-'},
        {MasqueIndicatif, "+000;-", true, false, '-'},
        {MasqueIndicatifSimple, "000; ", false, false, ' '},
        {MasqueNumeroLibre, "####################; ", false, false, ' '},
        // Required and optional characters of each family, the case directives, an escaped
        // Qt mask character and the separators; no second field keeps the literals.
        {"00/00 LlAaCc>x<>", "99/99 AaNnXx>\\x!;_", false, true, '_'},
        {"", "", false, true, '_'},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Masque.toStdString());
        const TEditMask m(c.Masque);
        EXPECT_EQ(m.MasqueQt(), c.Qt);
        EXPECT_EQ(m.SensInverse(), c.Inverse);
        EXPECT_EQ(m.SauverLitteraux(), c.Litteraux);
        EXPECT_EQ(m.Blanc(), c.Blanc);
    }
}

TEST(EditMask, FormatMaskText)
{
    struct Cas
    {
        QString Masque;
        QString Valeur;
        QString Attendu;
    };
    const Cas cas[] = {
        // "!" lays the value from the end: the missing optional digits come first.
        {MasqueTelephone, "0612345678", "   06 12 34 56 78"},
        {MasqueTelephone, "061234567890", "06 12 34 56 78 90"},
        {MasqueTelephone, "", "                 "},
        // Longer than the mask: what does not fit stays in front.
        {MasqueTelephone, "99061234567890", "9906 12 34 56 78 90"},
        {MasqueIndicatif, "33", "+ 33"},
        {MasqueIndicatif, "7", "+  7"},
        {MasqueIndicatifSimple, "33", "33 "},
        {MasqueNumeroLibre, "0612", "0612                "},
        // Literals kept: a literal the value holds is taken in place, a missing one inserted.
        {"00/00;1;_", "12/34", "12/34"},
        {"00/00;1;_", "1234", "12/34"},
        {"00/00;1;_", "1", "1 /  "},
        {"", "libre", "libre"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.Masque + " | " + c.Valeur).toStdString());
        EXPECT_EQ(FormatMaskText(c.Masque, c.Valeur), c.Attendu);
    }
}

TEST(EditMask, TexteEtEditTextSeRepondent)
{
    struct Cas
    {
        QString Masque;
        QString EditText;
        QString Texte;
    };
    const Cas cas[] = {
        // Typed from the left under "!": the trailing blanks are spaces of the value.
        {MasqueTelephone, "06 12 34 56 78 --", "0612345678  "},
        // Shown from the right: the leading blanks are dropped.
        {MasqueTelephone, "-- 06 12 34 56 78", "0612345678"},
        {MasqueTelephone, "-- -- -- -- -- --", ""},
        {MasqueIndicatif, "+33-", "33 "},
        {MasqueIndicatifSimple, "7  ", "7"},
        {"00/00;1;_", "12/3_", "12/3 "},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.Masque + " | " + c.EditText).toStdString());
        const TEditMask m(c.Masque);
        EXPECT_EQ(m.Texte(c.EditText), c.Texte);
    }
    const TEditMask m(MasqueTelephone);
    EXPECT_EQ(m.EditText(QStringLiteral("0612345678")), QStringLiteral("-- 06 12 34 56 78"));
    EXPECT_EQ(m.Texte(m.EditText(QStringLiteral("0612345678"))), QStringLiteral("0612345678"));
}

// Keys typed into a real field from its first position, and the value it then holds.
TEST(EditMask, ToucheesTapeesDansLeChamp)
{
    struct Cas
    {
        QString Masque;
        QString Touches;
        QString Affiche;
        QString Texte;
    };
    const Cas cas[] = {
        {MasqueTelephone, "0612345678", "06 12 34 56 78 --", "0612345678  "},
        // Letters are refused; the optional digits may stay untyped.
        {MasqueTelephone, "06ab12", "06 12 -- -- -- --", "0612        "},
        // The prefix takes its "+" typed or not.
        {MasqueIndicatif, "+33", "+33-", "33 "},
        {MasqueIndicatif, "33", "+33-", "33 "},
        {MasqueIndicatif, "+7", "+7--", "7  "},
        // Blanks not kept: the untyped positions are not in the value.
        {MasqueIndicatifSimple, "7", "7  ", "7"},
        {MasqueIndicatifSimple, "12345", "123", "123"},
        {MasqueNumeroLibre, "+4412", "+4412               ", "+4412"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE((c.Masque + " | " + c.Touches).toStdString());
        TSXbsSkinMaskEdit champ;
        champ.SetEditMask(c.Masque);
        champ.setFocus();
        champ.home(false);
        QTest::keyClicks(&champ, c.Touches);
        EXPECT_EQ(champ.displayText(), c.Affiche);
        EXPECT_EQ(champ.Texte(), c.Texte);
    }
}

TEST(EditMask, ChampRemplitEtRelitSaValeur)
{
    TSXbsSkinMaskEdit champ;
    champ.SetEditMask(MasqueTelephone);
    champ.SetTexte(QStringLiteral("0612345678"));
    EXPECT_EQ(champ.displayText(), QStringLiteral("-- 06 12 34 56 78"));
    EXPECT_EQ(champ.Texte(), QStringLiteral("0612345678"));
    // A value padded with spaces shows them as blanks, and reads back the same.
    champ.SetTexte(QStringLiteral("0612345678  "));
    EXPECT_EQ(champ.displayText(), QStringLiteral("06 12 34 56 78 --"));
    EXPECT_EQ(champ.Texte(), QStringLiteral("0612345678  "));
    // A new mask keeps the value.
    champ.SetEditMask(MasqueIndicatifSimple);
    champ.SetTexte(QStringLiteral("33"));
    champ.SetEditMask(MasqueIndicatif);
    EXPECT_EQ(champ.Texte(), QStringLiteral("33"));
    // Without a mask the text is the value.
    champ.SetEditMask(QString());
    champ.SetTexte(QStringLiteral(" libre "));
    EXPECT_EQ(champ.Texte(), QStringLiteral(" libre "));
}

} // namespace

} // namespace orv
