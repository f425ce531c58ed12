// The criteria dialog offscreen: the values as the request's texts give them, and a size below
// the minimum refused.

#include "screens/demandes/criteres/FicheDetailDemandeCriteres.h"

#include <gtest/gtest.h>

#include <QLabel>

namespace orv {
namespace {

TEST(FicheDetailDemandeCriteres, LesValeursDeLaDemande)
{
    TTFicheDetailDemandeCriteres fiche;
    TCriteresDemande c;
    c.NumeroDemande = 3;
    c.Effectif = 24;
    c.Salles = {QStringLiteral("101"), QStringLiteral("Labo 2")};
    c.SousFamilles = {QStringLiteral("<Équipement>Vidéoprojecteur"), QStringLiteral("<Équipement>Tableau blanc")};
    fiche.SetInformations(c);
    EXPECT_EQ(fiche.LblCapaciteValeur()->text(), QStringLiteral("24"));
    EXPECT_EQ(fiche.LblSalleValeur()->text(), QStringLiteral("101, Labo 2"));
    EXPECT_EQ(fiche.LblFamilleValeur()->text(),
              QStringLiteral("<Équipement>Vidéoprojecteur\r\n<Équipement>Tableau blanc"));
    // Without site, the site is empty.
    EXPECT_TRUE(fiche.LblSiteValeur()->text().isEmpty());
    c.Site = QStringLiteral("Annexe");
    fiche.SetInformations(c);
    EXPECT_EQ(fiche.LblSiteValeur()->text(), QStringLiteral("Annexe"));
}

TEST(FicheDetailDemandeCriteres, UneTailleSousLeMinimumEstRefusee)
{
    TTFicheDetailDemandeCriteres fiche;
    fiche.show();
    fiche.resize(150, 100);
    EXPECT_GE(fiche.width(), 200);
    EXPECT_GE(fiche.height(), 120);
    fiche.resize(400, 300);
    EXPECT_EQ(fiche.size(), QSize(400, 300));
    // The families' value follows the width.
    EXPECT_EQ(fiche.LblFamilleValeur()->geometry().right() + 1, 400 - 10);
}

} // namespace
} // namespace orv
