// The rows of a calendar print: empty calendars left out, alternate colours, blocks kept on one
// page or running over, one page a calendar in the detailed layouts.

#include "printing/calendriers/LignesImpressionCalendriers.h"

#include <gtest/gtest.h>

namespace orv {

namespace {

TCalendrierAImprimer Calendrier(uint32_t ANumero, int32_t APeriodes)
{
    TCalendrierAImprimer c;
    c.Numero = ANumero;
    c.Libelle = QStringLiteral("C%1").arg(ANumero);
    for (int32_t p = 0; p < APeriodes; ++p)
        c.Semaines[size_t(p)].Inclure(uint32_t(p + 1));
    return c;
}

std::vector<TypeGenreLigne> Genres(const std::vector<TypeImpression>& ALignes)
{
    std::vector<TypeGenreLigne> g;
    for (const auto& l : ALignes)
        g.push_back(l.GenreLigne);
    return g;
}

constexpr auto V = TypeGenreLigne::tiVide;
constexpr auto C = TypeGenreLigne::tiDomaineCalendrier;
constexpr auto P = TypeGenreLigne::tiDomainePeriode;

TEST(LignesImpressionCalendriers, CalendrierVideOmisEtCouleursDecalees)
{
    const std::vector<TCalendrierAImprimer> calendriers{Calendrier(1, 1), Calendrier(2, 0), Calendrier(3, 1)};
    TOptionsLignesCalendriers options;
    const auto lignes = LignesImpressionCalendriers(calendriers, options, QStringLiteral("Période"));
    EXPECT_EQ(Genres(lignes), (std::vector<TypeGenreLigne>{C, P, C, P}));
    // The third calendar takes the colour the second would have had.
    EXPECT_EQ(lignes[0].CouleurAlternance, 0x0033CCFF);
    EXPECT_EQ(lignes[2].CouleurAlternance, 0x0099FF99);
    EXPECT_EQ(lignes[3].CouleurAlternance, 0x00E3FDE3);
    EXPECT_EQ(lignes[3].NomPeriodeCalendrier, QStringLiteral("Période 1"));
    EXPECT_EQ(lignes[3].NumeroLigne, 4u);
    // Kept with its five empty periods when asked.
    options.AvecPeriodeVide = true;
    const auto toutes = LignesImpressionCalendriers({Calendrier(2, 0)}, options, QStringLiteral("Période"));
    EXPECT_EQ(Genres(toutes), (std::vector<TypeGenreLigne>{C, P, P, P, P, P}));
    EXPECT_TRUE(toutes[0].DomainePeriodeCalendrier == TypeDomaineHebdomadaire{});
}

TEST(LignesImpressionCalendriers, BlocGardeSurUnePageOuDebordant)
{
    TOptionsLignesCalendriers options;
    options.LignesParPage = 8;
    // Five lines used, three free: the block of five (four periods) moves to the next page.
    auto lignes = LignesImpressionCalendriers({Calendrier(1, 4), Calendrier(2, 4)}, options, QString());
    ASSERT_EQ(lignes.size(), 13u);
    EXPECT_EQ(Genres(lignes),
              (std::vector<TypeGenreLigne>{C, P, P, P, P, V, V, V, C, P, P, P, P}));
    // A block longer than a page is not moved.
    options.LignesParPage = 4;
    lignes = LignesImpressionCalendriers({Calendrier(1, 1), Calendrier(2, 4)}, options, QString());
    EXPECT_EQ(Genres(lignes), (std::vector<TypeGenreLigne>{C, P, C, P, P, P, P}));
}

TEST(LignesImpressionCalendriers, DetailleUnCalendrierParPage)
{
    TOptionsLignesCalendriers options;
    options.ParPeriode = false;
    options.LignesParPage = 3;
    const auto lignes = LignesImpressionCalendriers({Calendrier(1, 2), Calendrier(2, 0)}, options, QString());
    EXPECT_EQ(Genres(lignes), (std::vector<TypeGenreLigne>{C, V, V, C, V, V}));
    EXPECT_EQ(lignes[3].NumeroCalendrier, 2u);
    // The union of the periods' weeks.
    EXPECT_TRUE(lignes[0].DomainePeriodeCalendrier.Contient(1));
    EXPECT_TRUE(lignes[0].DomainePeriodeCalendrier.Contient(2));
    EXPECT_FALSE(lignes[0].DomainePeriodeCalendrier.Contient(3));
}

} // namespace

} // namespace orv
