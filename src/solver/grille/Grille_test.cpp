/*
 * Checks grid coordinates, the rectangle walk and the two per-place tables on small grids whose
 * results can be worked out by hand. A grid is a pair of inclusive corners, day first and then
 * place, and the tables lay out their rows by the grid's own numbering. The cases therefore go
 * from dimensions and positions to walks and overlaps, and end with reads and writes through the
 * tables.
 */
#include "solver/grille/Grille.h"
#include "solver/grille/TablesParPlace.h"

#include <gtest/gtest.h>

#include <vector>

namespace orv {
namespace {

using C = TypeCoordGrille;

std::vector<C> Parcours(const TypeGrille& AGrille, const TypeGrille& AExclue)
{
    std::vector<C> vus;
    TypeIterateurGrille it;
    it.Init(AGrille, AExclue);
    // MoveNext comes before the first read of Courant: Init leaves the iterator ahead of the first
    // accepted place, so an empty walk ends without Courant being read.
    while (it.MoveNext())
        vus.push_back(it.Courant);
    // Once finished, the walk stays finished.
    EXPECT_FALSE(it.MoveNext());
    EXPECT_FALSE(it.MoveNext());
    return vus;
}

TypeGrille Rectangle(C ADebut, C AFin)
{
    TypeGrille g;
    g.Init(ADebut, AFin);
    return g;
}

TEST(GrilleSolveur, LesDimensionsSeDeduisentDesCoins)
{
    TypeGrille g;
    g.InitTaille(5, 20);
    EXPECT_EQ(g.FCoordDebut, (C{0, 0}));
    EXPECT_EQ(g.FCoordFin, (C{4, 19}));
    EXPECT_EQ(g.NbPlaces(), 100);
    EXPECT_TRUE(g.Contient(C{4, 19}));
    EXPECT_FALSE(g.Contient(C{5, 0}));
    EXPECT_FALSE(g.Contient(C{0, -1}));

    const TypeGrille vide = TypeGrille::Vide();
    EXPECT_TRUE(vide.EstVide());
    EXPECT_EQ(vide.FNbJours, 0);
    EXPECT_EQ(vide.FNbHoraires, 0);
    EXPECT_FALSE(vide.Contient(C{0, 0}));
    C c{0, 0};
    // Suivant has to refuse on an empty grid and leave the coordinate as it was.
    EXPECT_FALSE(vide.Suivant(c));
    EXPECT_EQ(c, (C{0, 0}));

    // A sub-rectangle numbers its places from its own corner.
    const TypeGrille sous = Rectangle(C{1, 2}, C{3, 5});
    EXPECT_EQ(sous.FNbJours, 3);
    EXPECT_EQ(sous.FNbHoraires, 4);
    // One day of 4 places lies before day 2, and place 3 is one past the corner's place 2: (2 - 1)
    // * 4 + (3 - 2) = 5.
    EXPECT_EQ(sous.Position(C{2, 3}), 5);
}

TEST(GrilleSolveur, LaMarcheVaJourParJourEnSautantLaGrilleExclue)
{
    TypeGrille g;
    g.InitTaille(2, 3);
    EXPECT_EQ(Parcours(g, TypeGrille::Vide()),
              (std::vector<C>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}, {1, 2}}));
    // The excluded rectangle spans both days but a single place, so place 1 drops out of each day.
    EXPECT_EQ(Parcours(g, Rectangle(C{0, 1}, C{1, 1})), (std::vector<C>{{0, 0}, {0, 2}, {1, 0}, {1, 2}}));
    // The first place excluded: the walk starts at the next accepted one.
    EXPECT_EQ(Parcours(g, Rectangle(C{0, 0}, C{0, 2})), (std::vector<C>{{1, 0}, {1, 1}, {1, 2}}));
    // Everything excluded, or nothing to walk.
    EXPECT_TRUE(Parcours(g, g).empty());
    EXPECT_TRUE(Parcours(TypeGrille::Vide(), TypeGrille::Vide()).empty());
}

TEST(GrilleSolveur, ChevauchementEtPlacesCommunes)
{
    TypeGrille g;
    g.InitTaille(5, 20);
    struct Cas
    {
        C Cousin;
        int32_t DureeCousin, DureeEvaluee;
        bool Vide;
        C Debut, Fin;
    };
    // The expected range holds the start places at which the evaluated course would overlap the
    // other one: from place - DureeEvaluee + 1 to place + DureeCousin - 1. For place 5 with
    // durations 3 and 2 that is 4 to 7.
    const Cas cas[] = {
        {{2, 5}, 3, 2, false, {2, 4}, {2, 7}},
        {{2, 0}, 3, 2, false, {2, 0}, {2, 2}},  // cut at the day's first place
        {{2, 19}, 3, 2, false, {2, 18}, {2, 19}}, // and at its last
        {{7, 5}, 3, 2, true, {}, {}},           // a day outside the grid
        {{-1, 5}, 3, 2, true, {}, {}},
        {{2, 30}, 3, 2, true, {}, {}},          // beyond the places of the day
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Cousin.EnChaine().toStdString());
        const TypeGrille r = TypeGrille::GrilleChevauchement(g, c.Cousin, c.DureeCousin, c.DureeEvaluee);
        EXPECT_EQ(r.EstVide(), c.Vide);
        if (!c.Vide) {
            EXPECT_EQ(r.FCoordDebut, c.Debut);
            EXPECT_EQ(r.FCoordFin, c.Fin);
        }
    }

    // Both bounds count: 2..5 and 4..9 share places 4 and 5.
    EXPECT_EQ(C::NbPlacesCommunes(C{0, 2}, C{0, 5}, C{0, 4}, C{0, 9}), 2);
    EXPECT_EQ(C::NbPlacesCommunes(C{0, 2}, C{0, 3}, C{0, 5}, C{0, 6}), 0);
    EXPECT_EQ(C::NbPlacesCommunes(C{1, 2}, C{1, 5}, C{0, 2}, C{0, 5}), 0); // other day
    EXPECT_EQ(C::NbPlacesCommunes(C{1, 2}, C{1, 5}, C{1, 2}, C{1, 5}), 4);

    EXPECT_EQ(C::Comparer(C{1, 9}, C{2, 0}), -1);
    EXPECT_EQ(C::Comparer(C{2, 1}, C{2, 0}), 1);
    EXPECT_EQ(C::Comparer(C{2, 1}, C{2, 1}), 0);
    EXPECT_TRUE(C::Nulle().EstNulle());
    EXPECT_FALSE((C{-1, 0}).EstNulle());
    EXPECT_EQ((C{3, 4}).EnChaine(), QStringLiteral("<3, 4>"));
}

TEST(GrilleSolveur, LesTablesParPlaceIgnorentCeQuiEstHorsGrille)
{
    TypeGrille g;
    g.Init(C{1, 2}, C{2, 4}); // 2 days of 3 places
    TIntegerParSemaineParPlace valeurs(g);
    TypeDomaine semaines;
    semaines.AjouterIntervalle(1, 3);
    semaines.Ajouter(52);
    valeurs.Add(C{2, 4}, semaines, 7);
    valeurs.Add(C{2, 4}, semaines, -2);
    TypeIntegerParSemaine attendu{};
    // Weeks count from 1 and indexes from 0, so week 52 lands at index 51. The two additions leave
    // 7 - 2 = 5.
    attendu[0] = attendu[1] = attendu[2] = attendu[51] = 5;
    EXPECT_EQ(valeurs.GetValeurs(C{2, 4}), attendu);
    EXPECT_EQ(valeurs.GetValeurs(C{1, 4}), TypeIntegerParSemaine{});
    // Outside: reads give zeros, writes change nothing.
    valeurs.Add(C{0, 0}, semaines, 3);
    // Without the bounds test, day 2 place 5 would get position (2 - 1) * 3 + (5 - 2) = 6, one
    // past the last of the 6 places.
    valeurs.Add(C{2, 5}, semaines, 3);
    valeurs.SetValeurs(C{3, 2}, attendu);
    EXPECT_EQ(valeurs.GetValeurs(C{0, 0}), TypeIntegerParSemaine{});
    TypeIntegerParSemaine total{};
    // Summing the rows catches a stray write at another place, which reading back the target alone
    // would miss.
    for (int32_t p = 0; p < g.NbPlaces(); ++p)
        for (int s = 0; s < 52; ++s)
            total[size_t(s)] += valeurs.Ligne(p)[s];
    EXPECT_EQ(total, attendu);
    valeurs.SetValeurs(C{1, 2}, attendu);
    EXPECT_EQ(valeurs.GetValeurs(C{1, 2}), attendu);
    valeurs.Clear();
    EXPECT_EQ(valeurs.GetValeurs(C{1, 2}), TypeIntegerParSemaine{});

    TypeDomaineParPlace domaines;
    domaines.Init(g);
    domaines.SetDomaine(C{1, 3}, semaines);
    domaines.SetDomaine(C{0, 3}, DomainePlein);
    EXPECT_EQ(domaines.GetDomaine(C{1, 3}), semaines);
    EXPECT_TRUE(domaines.GetDomaine(C{1, 2}).EstVide());
    EXPECT_TRUE(domaines.GetDomaine(C{0, 3}).EstVide());
    // A stray write of DomainePlein would show up here, as it equals neither accepted value.
    for (const TypeDomaine& d : domaines.FVals)
        EXPECT_TRUE(d == DomaineVide || d == semaines);
}

} // namespace
} // namespace orv
