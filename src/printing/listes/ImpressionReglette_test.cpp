// The ruler of the school year on a recorded page: the width and place of the week cells, the
// weeks filled, the month bands cut at the edges of the year and named only when they cover
// more than half of their month, and the fixed shades of black and white.

#include "printing/listes/ImpressionReglette.h"

#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/PageEnregistree.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "printing/testing/ImprimableListe.h"
#include "printing/testing/PolicesEssai.h"
#include "printing/testing/RapportEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace orv {

namespace {

class ImpressionReglette : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        FPage = FairePossede<TPageEnregistree>(QSize(4960, 7016), 600);
        FCanevas = FairePossede<TCanevasImp>(*FPage);
        FCanevas->Police.Nom = QString::fromLatin1(test::FamillePoliceImpressionEssai);
        FCanevas->Police.SetTaille(8);
        FImprimable = &E.Rapport.CreerImprimable<test::TImprimableListe>();
    }

    std::vector<TOpRemplissage> Remplissages() const
    {
        std::vector<TOpRemplissage> r;
        for (const auto& op : FPage->Operations())
            if (const auto* p = std::get_if<TOpRemplissage>(&op))
                r.push_back(*p);
        return r;
    }
    std::vector<TOpLigne> Lignes() const
    {
        std::vector<TOpLigne> r;
        for (const auto& op : FPage->Operations())
            if (const auto* p = std::get_if<TOpLigne>(&op))
                r.push_back(*p);
        return r;
    }
    std::vector<TColor> Couleurs() const
    {
        std::vector<TColor> r;
        for (const auto& p : Remplissages())
            r.push_back(p.Couleur);
        return r;
    }

    test::TRapportEssai E;
    // The text margins and the body font in pixels of a page at 600 pixels per inch, as while
    // pages are generated.
    TConvertisseurUnitesImp FConvertisseur{QSize(600, 600)};
    TPublicationConvertisseur FPublication{FConvertisseur};
    test::TImprimableListe* FImprimable = nullptr;
    Possede<TPageEnregistree> FPage;
    Possede<TCanevasImp> FCanevas;
    // Monday 13 September 2027: the year ends on Monday 11 September 2028.
    const TDateTime FPremiereDate = EncodeDate(2027, 9, 13);
};

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

TEST_F(ImpressionReglette, CellulesDesSemainesEnLargeurEntiere)
{
    struct TCas
    {
        int32_t Largeur;
        TypeDomaine Domaine;
        std::vector<int32_t> GauchesRemplies;
    };
    const std::vector<TCas> cas{
        {520, Semaines({1, 3, 52}), {100, 120, 610}},
        // The 10 pixels left over stay empty at the right.
        {530, Semaines({1, 3, 52}), {100, 120, 610}},
        // Nothing filled, every cell still framed.
        {520, TypeDomaine{}, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Largeur);
        FPage->Vider();
        const TImpressionReglette reglette(FPremiereDate);
        const TRect zone{100, 200, 100 + c.Largeur, 240};
        reglette.ImprimeTableauDesSemaines(*FImprimable, *FCanevas, c.Domaine, zone);

        const auto remplis = Remplissages();
        ASSERT_EQ(remplis.size(), c.GauchesRemplies.size());
        for (size_t i = 0; i < remplis.size(); ++i) {
            // The middle half of the height, 10 pixels wide.
            EXPECT_EQ(remplis[i].Rect, (TRect{c.GauchesRemplies[i], 210, c.GauchesRemplies[i] + 10, 230}));
            EXPECT_EQ(remplis[i].Couleur, clGrisReglette);
        }
        // 52 framed cells of four sides, none past the 52nd cell.
        const auto lignes = Lignes();
        EXPECT_EQ(lignes.size(), 52u * 4u);
        const int32_t droite = std::max_element(lignes.begin(), lignes.end(), [](const auto& a, const auto& b) {
                                   return std::max(a.De.x(), a.A.x()) < std::max(b.De.x(), b.A.x());
                               })->A.x();
        EXPECT_EQ(droite, 620);
        EXPECT_TRUE(test::TextesPage(*FPage).isEmpty());
    }
}

TEST_F(ImpressionReglette, NumerosDesSemainesEcritesSeulementDansLesSemainesRemplies)
{
    TImpressionReglette reglette(FPremiereDate);
    reglette.FAvecTexteSemaine = true;
    reglette.FAvecFondSemaine = false;
    reglette.FAvecCadreSemaine = false;
    reglette.ImprimeTableauDesSemaines(*FImprimable, *FCanevas, Semaines({2, 40}), TRect{0, 0, 5200, 400});
    EXPECT_EQ(test::TextesPage(*FPage), (QStringList{"2", "40"}));
    EXPECT_TRUE(Remplissages().empty());
    EXPECT_TRUE(Lignes().empty());

    // Calendar numbers: week 1 starts on Monday 13 September 2027, ISO week 37.
    FPage->Vider();
    reglette.FSemaineCalendaire = true;
    reglette.ImprimeTableauDesSemaines(*FImprimable, *FCanevas, Semaines({1}), TRect{0, 0, 5200, 400});
    EXPECT_EQ(test::TextesPage(*FPage), (QStringList{"37"}));
}

TEST_F(ImpressionReglette, BandesDesMoisCoupeesAuxBordsDeLAnnee)
{
    const TImpressionReglette reglette(FPremiereDate);
    const TRect zone{100, 0, 4900, 300};
    reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, zone);
    // September 2027 to September 2028: 13 bands side by side, alternating.
    const auto bandes = Remplissages();
    ASSERT_EQ(bandes.size(), 13u);
    EXPECT_EQ(bandes.front().Rect.Left, zone.Left);
    EXPECT_EQ(bandes.back().Rect.Right, zone.Right);
    for (size_t i = 0; i < bandes.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(bandes[i].Couleur, i % 2 == 0 ? clWhite : clArgentReglette);
        EXPECT_EQ(bandes[i].Rect.Top, zone.Top);
        EXPECT_EQ(bandes[i].Rect.Bottom, zone.Bottom);
        if (i > 0) {
            EXPECT_EQ(bandes[i].Rect.Left, bandes[i - 1].Rect.Right);
        }
    }
    // Only 18 of the 30 days of September 2027 in the year: the first band is shorter than
    // October's (31 days).
    EXPECT_LT(bandes[0].Rect.Largeur(), bandes[1].Rect.Largeur());
    EXPECT_EQ(Lignes().size(), 13u * 4u);
    // The names are not written unless asked.
    EXPECT_TRUE(test::TextesPage(*FPage).isEmpty());
}

TEST_F(ImpressionReglette, MoisNommesSeulementAuDelaDeLaMoitie)
{
    struct TCas
    {
        TDateTime PremiereDate;
        int PremierMoisNomme;
        int NombreNoms;
    };
    const std::vector<TCas> cas{
        // 18 of the 30 days of September 2027 named; 11 of September 2028 not.
        {EncodeDate(2027, 9, 13), 9, 12},
        // 15 days of September 2027 (exactly half) and 14 of September 2028: neither named.
        {EncodeDate(2027, 9, 16), 10, 11},
        // 11 days of September 2027 not named; 18 of September 2028 named.
        {EncodeDate(2027, 9, 20), 10, 12},
    };
    const TFormatSettings& reglages = FormatSettingsFrancais();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.PremiereDate.Valeur());
        FPage->Vider();
        TImpressionReglette reglette(c.PremiereDate);
        reglette.FAvecTexteMois = true;
        reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, TRect{0, 0, 4800, 300});
        const QStringList textes = test::TextesPage(*FPage);
        ASSERT_EQ(textes.size(), c.NombreNoms);
        for (int i = 0; i < textes.size(); ++i) {
            const size_t mois = size_t((c.PremierMoisNomme - 1 + i) % 12);
            EXPECT_TRUE(textes[i] == reglages.LongMonthNames[mois] || textes[i] == reglages.ShortMonthNames[mois])
                << textes[i].toStdString();
        }
    }
}

TEST_F(ImpressionReglette, NomCourtQuandLeLongNeTientPas)
{
    TImpressionReglette reglette(FPremiereDate);
    reglette.FAvecTexteMois = true;
    // Bands of about 150 pixels: "octobre" does not fit at the body size, "oct." is used; the
    // 89 pixels of September's 18 days do not even hold "sept.", which is cut with ".".
    reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, TRect{0, 0, 1800, 300});
    const QStringList textes = test::TextesPage(*FPage);
    ASSERT_GE(textes.size(), 2);
    EXPECT_EQ(textes[1], QStringLiteral("oct."));
    EXPECT_TRUE(textes[0].startsWith(QLatin1Char('s')) && textes[0].endsWith(QLatin1Char('.')) &&
                textes[0].size() < 5)
        << textes[0].toStdString();
    // The canvas's font style comes back after the plain names.
    FCanevas->Police.Style = fsBold;
    reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, TRect{0, 0, 1800, 300});
    EXPECT_EQ(FCanevas->Police.Style, fsBold);
    for (const auto& op : FPage->Operations())
        if (const auto* t = std::get_if<TOpTexte>(&op)) {
            EXPECT_EQ(t->Style, 0);
        }
}

TEST_F(ImpressionReglette, NoirEtBlancIgnoreLesCouleurs)
{
    TImpressionReglette reglette(FPremiereDate);
    reglette.FCouleurPresence = clBlue;
    reglette.FCouleurFond = clGreen;
    reglette.FCouleurAlternee = clBlue;
    reglette.ImprimeTableauDesSemaines(*FImprimable, *FCanevas, Semaines({5}), TRect{0, 0, 520, 40});
    reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, TRect{0, 0, 520, 40});
    auto couleurs = Couleurs();
    ASSERT_EQ(couleurs.size(), 14u);
    EXPECT_EQ(couleurs[0], clBlue);
    EXPECT_EQ(couleurs[1], clGreen);
    EXPECT_EQ(couleurs[2], clBlue);

    FPage->Vider();
    reglette.FEnNoirEtBlanc = true;
    reglette.ImprimeTableauDesSemaines(*FImprimable, *FCanevas, Semaines({5}), TRect{0, 0, 520, 40});
    reglette.ImprimeTableauDesMois(*FImprimable, *FCanevas, TRect{0, 0, 520, 40});
    couleurs = Couleurs();
    ASSERT_EQ(couleurs.size(), 14u);
    EXPECT_EQ(couleurs[0], clGrisReglette);
    for (size_t i = 1; i < couleurs.size(); ++i) {
        EXPECT_EQ(couleurs[i], i % 2 == 1 ? clWhite : clArgentReglette);
    }
}

} // namespace

} // namespace orv
