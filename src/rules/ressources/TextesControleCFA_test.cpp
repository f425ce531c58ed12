/*
 * Checks the cell texts that TexteColonneCFA builds for one teacher whose stored quotas and
 * computed figures are written by hand. A table pairs a column with one of four formats and the
 * text expected, so reading the same column under two formats shows what a format field changes.
 * The values sit around the edges: zero, negative, and weeks inside and outside the period.
 */
#include "rules/ressources/TextesControleCFA.h"

#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/testing/TraductionsEssai.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

using CP = TypeColonneProf;

// One teacher's figures written by hand, each cell read under the formats that change it.
TEST(TextesControleCFA, ChaqueColonneSelonSonFormat)
{
    test::TTraductionsEssai traductions;
    ASSERT_TRUE(traductions.Charger({{"EcrRessoT3reel", "T3 réel"}, {"SupConstT3_min3", "T3 min"}}));
    TypeRessource p;
    // Quotas are in centi-hours: 143500 / 100 is 1435h00, and 80050 is 800.50 hours, so 800h30 or
    // 800,50.
    p.QuotiteService = 143500;
    p.QuotiteT1 = 80050;
    p.QuotiteT2 = 0;
    p.QuotiteMensuelle = 0;
    p.NombreMoisDeTravail = 10;
    p.ModeCalculHS = TypeModeCalculHS::CalculReel;
    TFiguresControleCFA f;
    f.QuotiteServiceActualisee = -200;
    f.QuotiteT1Actualisee = 70000;
    f.TotalT1 = 90;
    f.TotalA1 = 0;
    f.T1Disponible = -61;
    f.HSA = -5;
    f.HC = 150;
    // Weeks 3 and 40 both lie outside weeks 1 and 2, so the 60 + 30 = 90 minutes expected as 1h30
    // appear only if the column ignores the period.
    f.HebdoHSS.SetValeur(3, 60);
    f.HebdoHSS.SetValeur(40, 30);
    // Weeks 1 and 2 give 90 + 60 = 150 minutes, the 2h30 of the period and realised columns; the
    // 600 minutes of week 30 give the 10h00 remaining.
    f.HebdoT1.SetValeur(1, 90);
    f.HebdoT1.SetValeur(2, 60);
    f.HebdoT1.SetValeur(30, 600);
    f.HebdoT3.SetValeur(1, 45);
    f.HebdoEcartT2Th.SetValeur(1, -90);
    f.DomaineRealise = TypeDomaine(0b110) /* weeks 1 and 2 */;
    f.CoefficientStatut = 12.5;

    TFormatTextesCFA stocke;
    stocke.Semaines = TypeDomaine(0b110) /* weeks 1 and 2 */;
    TFormatTextesCFA actualise = stocke;
    actualise.Actualise = true;
    TFormatTextesCFA centiemes = stocke;
    centiemes.EnCentiemes = true;
    TFormatTextesCFA separateur = stocke;
    separateur.Separateur = QStringLiteral(":");

    struct Cas
    {
        CP colonne;
        const TFormatTextesCFA& format;
        std::optional<QString> attendu;
    };
    // An empty QString stands for a column that is answered with a blank cell, std::nullopt for a
    // column that is not answered at all; the comparison tells the two apart.
    const Cas cas[] = {
        {CP::ColProfApportAnnuel, stocke, QStringLiteral("1435h00")},
        {CP::ColProfApportAnnuel, actualise, QString()}, // negative once reduced
        {CP::ColProfT1, stocke, QStringLiteral("800h30")},
        {CP::ColProfT1, actualise, QStringLiteral("700h00")},
        {CP::ColProfT1, centiemes, QStringLiteral("800,50")},
        {CP::ColProfT2Th, stocke, QString()},
        {CP::ColProfQuotiteMensuelle, stocke, QString()},
        {CP::ColProfNbMois, stocke, QStringLiteral("10")},
        {CP::ColProfCoefficient, stocke, QStringLiteral("1250,00")}, // no thousands grouping
        {CP::ColProfModeCalcul, stocke, QStringLiteral("T3 réel")},
        {CP::ColProfT1Annuel, stocke, QStringLiteral("1h30")},
        {CP::ColProfA1, stocke, QString()},
        {CP::ColProfT1Disponible, stocke, QStringLiteral("-1h01")}, // always written
        {CP::ColProfHSA, stocke, QString()},
        {CP::ColProfHC, stocke, QStringLiteral("2h30")},
        {CP::ColProfHSS, stocke, QStringLiteral("1h30")}, // over every week
        {CP::ColProfT1Periode, stocke, QStringLiteral("2h30")},
        {CP::ColProfT1Periode, separateur, QStringLiteral("2:30")},
        {CP::ColProfT1Periode, centiemes, QStringLiteral("2,50")},
        {CP::ColProfT3RealisePeriode, stocke, QStringLiteral("0h45")},
        {CP::ColProfT1Realise, stocke, QStringLiteral("2h30")},
        {CP::ColProfTempDisponible, stocke, QStringLiteral("- 1h30")},
        {CP::ColProfT1Restant, stocke, QStringLiteral("10h00")}, // programmed after week 2
        {CP::ColProfT3Min, stocke, std::nullopt},
        {CP::ColProfNom, stocke, std::nullopt},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TexteColonneCFA(c.colonne, f, p, c.format), c.attendu) << int(c.colonne);
}

} // namespace
} // namespace orv
