// The hour titles of the call sheet's place columns fit the box they are centred in.

#include "screens/appels/ecran/InfoColonneOVFeuilleAppel.h"

#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QString>

#include <gtest/gtest.h>

using namespace orv;

namespace {

struct CasLibelle
{
    const char* Texte;
    int TailleAttendue; // 0: smaller than 8, whatever the font
};

} // namespace

// "08h00" in the program's font at size 8 is wider than the 30-pixel box: drawn so, its last
// digit was covered by the next title's box. The font is made smaller until it fits; a short
// title keeps size 8; the style is always regular.
TEST(PoliceLibelleHeure, LeTexteTientDansSaBoite)
{
    QFont grasse = QGuiApplication::font();
    grasse.setBold(true);
    grasse.setPointSize(12);
    const CasLibelle cas[] = {{"8h", 8}, {"08h00", 0}, {"12h30", 0}, {"23h59", 0}};
    for (const CasLibelle& c : cas) {
        const QString texte = QString::fromLatin1(c.Texte);
        const QFont police = PoliceLibelleHeure(grasse, texte);
        EXPECT_FALSE(police.bold()) << c.Texte;
        EXPECT_LE(QFontMetrics(police).horizontalAdvance(texte), 28) << c.Texte;
        if (c.TailleAttendue != 0) {
            EXPECT_EQ(police.pointSize(), c.TailleAttendue) << c.Texte;
        } else {
            QFont huit = police;
            huit.setPointSize(8);
            ASSERT_GT(QFontMetrics(huit).horizontalAdvance(texte), 28)
                << c.Texte << ": the case no longer shows a title too wide at size 8";
            EXPECT_LT(police.pointSize(), 8) << c.Texte;
            EXPECT_GE(police.pointSize(), 5) << c.Texte;
        }
    }
}
