/*
 * Checks the table of week sets through small tables whose results can be worked out by hand.
 * Particular care goes to the borders: tables of no element or of unequal length, weeks above 55,
 * and bits outside the school year. Where such bits matter the tests compare the raw FValeur.
 */
#include "business/domaines/TableauDomaine.h"

#include "core/objet/ObjetInterfacable.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/TableauIndices.h"

#include <gtest/gtest.h>

#include <memory>

namespace orv {
namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> AListe)
{
    TypeDomaine d;
    for (uint32_t s : AListe)
        d.Ajouter(s);
    return d;
}

// Both ends belong to the interval.
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

// The values are element numbers counted from 0, so {1, 3} names the second and fourth elements.
Possede<TTableauIndices> Indices(std::initializer_list<uint32_t> AValeurs)
{
    Possede<TTableauIndices> t = Creer<TTableauIndices>(16);
    t->AjouterIndices(AValeurs);
    return t;
}

TEST(TableauDomaine, UnTableauSansElementRepondToutesLesSemaines)
{
    TTableauDomaine vide(0);
    EXPECT_EQ(vide.NombreElements(), 0);
    EXPECT_EQ(vide.DomaineSansIndice(), DomainePlein);
    EXPECT_EQ(vide.IntersectionElements(), DomainePlein);
    EXPECT_EQ(vide.IndicesDeLaSemaine(3)->NombreElements(), 0);
    // The target has no element, so copying and removing must neither write nor make it grow.
    TTableauDomaine autre(3);
    autre.Initialiser(DomainePlein);
    vide.Copier(autre);
    vide.Enlever(autre);
    EXPECT_EQ(vide.NombreElements(), 0);
    // The other way round: a longer source touches only the common prefix.
    TTableauDomaine court(2);
    court.Copier(autre);
    EXPECT_EQ(court.GetDomaine(1), DomainePlein);
}

TEST(TableauDomaine, LesOperationsEntreTablesSeLimitentAuPrefixeCommun)
{
    TTableauDomaine a(3), b(2);
    a.Initialiser(Intervalle(1, 10));
    b.SetDomaine(0, Intervalle(5, 20));
    b.SetDomaine(1, Intervalle(1, 2));

    // Element 0 keeps 5-10, the overlap of 1-10 and 5-20. Element 2 has no counterpart in b and
    // must stay 1-10 instead of becoming empty.
    TTableauDomaine inter(3);
    inter.Copier(a);
    inter.CalculerIntersection(b);
    EXPECT_EQ(inter.GetDomaine(0), Intervalle(5, 10));
    EXPECT_EQ(inter.GetDomaine(1), Intervalle(1, 2));
    EXPECT_EQ(inter.GetDomaine(2), Intervalle(1, 10));

    // Element 0 loses 5-10 and keeps 1-4; weeks 11-20 of b were not there to remove.
    TTableauDomaine diff(3);
    diff.Copier(a);
    diff.Enlever(b);
    EXPECT_EQ(diff.GetDomaine(0), Intervalle(1, 4));
    EXPECT_EQ(diff.GetDomaine(1), Intervalle(3, 10));
    EXPECT_EQ(diff.GetDomaine(2), Intervalle(1, 10));

    // Week 40 is put in first to show that the filtered copy replaces the old set and does not add
    // to it.
    TTableauDomaine filtre(3);
    filtre.Initialiser(Semaines({40}));
    filtre.Copier(a, Intervalle(2, 3));
    EXPECT_EQ(filtre.GetDomaine(0), Intervalle(2, 3));
    EXPECT_EQ(filtre.GetDomaine(2), Intervalle(2, 3));

    // Copied as it is: bits outside the school year too.
    TTableauDomaine brut(2);
    brut.Initialiser(TypeDomaine(1));
    TTableauDomaine copie(2);
    copie.Copier(brut);
    EXPECT_EQ(copie.GetDomaine(1).FValeur, 1u);
}

TEST(TableauDomaine, UneSemaineHorsLimitesNeChangeRien)
{
    TTableauDomaine t(2);
    // The cast picks the overload for a single week. 56 is the first week past the limit, so the
    // raw set must stay 0.
    t.Ajouter(uint8_t(56), 0);
    EXPECT_EQ(t.GetDomaine(0).FValeur, 0u);
    t.Initialiser(DomainePlein);
    // 200 is also beyond the width of the set, where an unguarded shift would be undefined.
    t.Enlever(uint8_t(200), 0);
    EXPECT_EQ(t.GetDomaine(0).FValeur, DomainePlein.FValeur);
    EXPECT_FALSE(t.Present(0, uint8_t(56)));
    EXPECT_TRUE(t.Present(0, uint8_t(52)));
    // Single weeks set and clear their bit unmasked, up to 55.
    t.Vider();
    t.Ajouter(uint8_t(55), 1);
    EXPECT_EQ(t.GetDomaine(1).FValeur, uint64_t(1) << 55);
    EXPECT_TRUE(t.Present(1, uint8_t(55)));
    t.Enlever(uint8_t(55), 1);
    EXPECT_EQ(t.GetDomaine(1).FValeur, 0u);
}

TEST(TableauDomaine, AjoutEtRetraitSurUneListeDElements)
{
    TTableauDomaine t(5);
    t.Initialiser(TypeDomaine(1)); // bit 0, outside the year
    const auto liste = Indices({1, 3});
    // An empty set leaves the listed elements exactly as they were, stray bits included.
    t.Ajouter(DomaineVide, *liste);
    t.Enlever(DomaineVide, *liste);
    EXPECT_EQ(t.GetDomaine(1).FValeur, 1u);
    EXPECT_EQ(t.GetDomaine(3).FValeur, 1u);

    // This time the set is not empty, so bit 0 goes from the listed elements, while element 0, not
    // listed, keeps it.
    t.Ajouter(Intervalle(4, 6), *liste);
    EXPECT_EQ(t.GetDomaine(1), Intervalle(4, 6));
    EXPECT_EQ(t.GetDomaine(1).FValeur, Intervalle(4, 6).FValeur); // masked
    EXPECT_EQ(t.GetDomaine(0).FValeur, 1u);
    // Weeks 4, 5, 6 gain 9 and lose 4, which leaves 5, 6, 9 in both listed elements.
    t.Ajouter(uint8_t(9), *liste);
    t.Enlever(uint8_t(4), *liste);
    EXPECT_EQ(t.GetDomaine(3), Semaines({5, 6, 9}));
    t.Enlever(Semaines({5}), *liste);
    EXPECT_EQ(t.GetDomaine(3), Semaines({6, 9}));
    EXPECT_EQ(t.DomaineAuxIndices(*liste), Semaines({6, 9}));
    EXPECT_EQ(t.DomaineAuxIndices(*Indices({})), DomaineVide);

    // The overloads without an element act on the whole table, so element 4, in no list, receives
    // week 20 too and loses its bit 0 to the mask.
    t.Ajouter(Semaines({20}));
    EXPECT_EQ(t.GetDomaine(4), Semaines({20}));
    t.Enlever(Semaines({9, 20}));
    EXPECT_EQ(t.GetDomaine(1), Semaines({6}));
    // Element 2 was emptied by the removal of week 20, so adding and removing week 30 must bring
    // it back to empty.
    t.Ajouter(Semaines({30}), 2);
    t.Enlever(Semaines({30}), 2);
    EXPECT_TRUE(t.GetDomaine(2).EstVide());
}

TEST(TableauDomaine, IndicesEtDomainesCommuns)
{
    TTableauDomaine t(4);
    t.SetDomaine(0, Intervalle(1, 10));
    t.SetDomaine(1, Intervalle(5, 12));
    t.SetDomaine(2, DomaineVide);
    t.SetDomaine(3, Intervalle(8, 52));
    EXPECT_EQ(t.IndicesDeLaSemaine(9)->Items(), (std::vector<uint32_t>{0, 1, 3}));
    // Week 2 is held by element 0 only, week 11 by elements 1 and 3: an element qualifies with
    // either week, not both.
    EXPECT_EQ(t.IndicesAuDomaine(Semaines({2, 11}))->Items(), (std::vector<uint32_t>{0, 1, 3}));
    EXPECT_EQ(t.IndicesAuDomaine(Semaines({2}))->Items(), (std::vector<uint32_t>{0}));
    EXPECT_EQ(t.IndicesAuDomaine(DomaineVide)->NombreElements(), 0);
    EXPECT_EQ(t.IndicesDeLaSemaine(56)->NombreElements(), 0);
    EXPECT_EQ(t.IndicesDeLaSemaine(9)->TaillePage(), 16);
    // Element 1 ends at week 12, so week 40 is missing, yet one shared week is enough.
    EXPECT_TRUE(t.Present(1, Semaines({12, 40})));
    EXPECT_FALSE(t.Present(2, DomainePlein));
    // The sets 1-10, 5-12 and 8-52 cover the whole year between them, so no week is free. The
    // empty element 2 alone makes the intersection empty.
    EXPECT_EQ(t.DomaineSansIndice(), DomaineVide);
    EXPECT_EQ(t.IntersectionElements(), DomaineVide);
    t.SetDomaine(2, Intervalle(1, 50));
    EXPECT_EQ(t.IntersectionElements(), Intervalle(8, 10));
    t.SetDomaine(3, Semaines({30}));
    EXPECT_EQ(t.DomaineSansIndice(), Semaines({51, 52}));

    // Inverting: all weeks give none, none gives all weeks of the year.
    TTableauDomaine inv(2);
    inv.SetDomaine(0, DomainePlein);
    inv.Inverser();
    EXPECT_TRUE(inv.GetDomaine(0).EstVide());
    EXPECT_EQ(inv.GetDomaine(1).FValeur, DomainePlein.FValeur);
}

} // namespace
} // namespace orv
