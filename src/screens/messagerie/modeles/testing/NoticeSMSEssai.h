#pragma once
// VerifierNoticeSMS: the notice both SMS editors show under their text, checked as the user types:
// the 160-character limit, then the characters left or in excess, the editor's too-long flag and
// the notice's red past the limit, black again back under it. The translations of the limit and
// of the two endings are the tests' own ("Les SMS sont limités à %d caractères", " (il reste %d
// caractères)", " (%d caractères en trop)").
//
//   test::VerifierNoticeSMS(*Fiche->MemoTexte(), *Fiche->PanelInfosSMS(), [&] { return Fiche->TexteTropLong(); });

#include <QLabel>
#include <QString>

#include <gtest/gtest.h>

namespace orv::test {

template <class TMemo, class TTropLong>
void VerifierNoticeSMS(TMemo& AMemo, const QLabel& ANotice, const TTropLong& ATropLong)
{
    struct Cas
    {
        QString Texte;
        QString Fin;
        bool Rouge;
    };
    for (const Cas& c : {Cas{QString(150, QLatin1Char('a')), QStringLiteral(" (il reste 10 caractères)"), false},
                         Cas{QString(170, QLatin1Char('a')), QStringLiteral(" (10 caractères en trop)"), true},
                         // Back under the limit: black again.
                         Cas{QString(160, QLatin1Char('a')), QStringLiteral(" (il reste 0 caractères)"), false}}) {
        AMemo.setPlainText(c.Texte);
        EXPECT_EQ(ANotice.text(), QStringLiteral("Les SMS sont limités à 160 caractères") + c.Fin) << c.Texte.size();
        EXPECT_EQ(ATropLong(), c.Rouge) << c.Texte.size();
        EXPECT_EQ(ANotice.styleSheet().contains(QStringLiteral("#FF0000")), c.Rouge) << c.Texte.size();
    }
}

} // namespace orv::test
