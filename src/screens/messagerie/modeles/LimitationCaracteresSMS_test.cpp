// The notice under an SMS text: characters left, in excess, and the limit alone once the text
// holds a known tag.

#include "screens/messagerie/modeles/LimitationCaracteresSMS.h"

#include "mail/rubriques/BaliseIgnore.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TEST(LimitationCaracteresSMS, ResteEnTropOuLimiteSeule)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{QStringLiteral("SupAffSMSTypeInfosLimitationCaractereMemo"), QStringLiteral("Limite %d")},
                                     {QStringLiteral("SupAffSMSTypeResteNCaracteres"), QStringLiteral(", reste %d")},
                                     {QStringLiteral("SupAffSMSTypeNCaracteresEnTrop"), QStringLiteral(", %d en trop")}}));
    const TBaliseIgnore balises({QStringLiteral("«Nom»")});
    struct Cas
    {
        QString Texte;
        QString Notice;
        bool TropLong;
    };
    for (const Cas& c : {Cas{QString(), QStringLiteral("Limite 160, reste 160"), false},
                         Cas{QString(150, QLatin1Char('a')), QStringLiteral("Limite 160, reste 10"), false},
                         Cas{QString(160, QLatin1Char('a')), QStringLiteral("Limite 160, reste 0"), false},
                         Cas{QString(161, QLatin1Char('a')), QStringLiteral("Limite 160, 1 en trop"), true},
                         Cas{QString(170, QLatin1Char('a')), QStringLiteral("Limite 160, 10 en trop"), true},
                         // A known tag: its merged length is not known, the limit alone.
                         Cas{QStringLiteral("Bonjour «nom»") + QString(200, QLatin1Char('a')), QStringLiteral("Limite 160"), false},
                         // An unknown one counts as text.
                         Cas{QStringLiteral("«Autre»"), QStringLiteral("Limite 160, reste 153"), false}}) {
        bool tropLong = !c.TropLong;
        EXPECT_EQ(InfosLimitationCaracteresSMS(c.Texte, &balises, tropLong), c.Notice) << c.Texte.size();
        EXPECT_EQ(tropLong, c.TropLong) << c.Texte.size();
    }
}

} // namespace
} // namespace orv
