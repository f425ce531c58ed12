#include "values/numerique/VecteurSemaine.h"

#include "platform/rtl/Exception.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <limits>
#include <vector>

using namespace orv;

namespace {

// The tests use the plain 64-bit mask as week set (week n at bit n).
using Vecteur = _TEMPLATE_VECTEUR<uint64_t>;

uint64_t Semaines(std::initializer_list<int> ASemaines)
{
    uint64_t m = 0;
    for (int s : ASemaines)
        m |= uint64_t(1) << s;
    return m;
}

uint64_t Intervalle(int ADebut, int AFin)
{
    uint64_t m = 0;
    for (int s = ADebut; s <= AFin; ++s)
        m |= uint64_t(1) << s;
    return m;
}

} // namespace

TEST(VecteurSemaine, IncrementerParSemaineEtParDomaine)
{
    Vecteur v;
    for (int s = 1; s <= 52; ++s)
        ASSERT_EQ(v[s], 0);
    v.Incrementer(1, 5);
    v.Incrementer(52, 7);
    v.Decrementer(52, 2);
    v.Incrementer(Semaines({3, 7}), 10);
    v.Decrementer(Semaines({7, 8}), 1);
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[52], 5);
    EXPECT_EQ(v[3], 10);
    EXPECT_EQ(v[7], 9);
    EXPECT_EQ(v[8], -1);
    EXPECT_EQ(v[2], 0);

    v.Vider();
    EXPECT_EQ(v, Vecteur());
}

TEST(VecteurSemaine, SemaineHorsAnneeRefusee)
{
    Vecteur v;
    for (int s : {0, 53, -1})
        EXPECT_THROW(v.Incrementer(s, 1), ERangeError) << s;
    EXPECT_THROW((void)v.Valeur(53), ERangeError);
}

TEST(VecteurSemaine, BitsHorsSemainesIgnores)
{
    // Bit 0 and bits 53..63 of a week set never stand for a week.
    Vecteur v;
    v.Incrementer(Semaines({0, 1, 53, 63}), 4);
    EXPECT_EQ(v[1], 4);
    int32_t valeur = -1;
    EXPECT_TRUE(v.ValeurHomogene(Semaines({0, 53}), valeur));
    EXPECT_EQ(valeur, 0);
    EXPECT_EQ(v.Maximum(Semaines({0, 63})), std::numeric_limits<int32_t>::min());
}

TEST(VecteurSemaine, ArithmetiqueSur32BitsQuiBoucle)
{
    Vecteur v;
    v.Incrementer(1, std::numeric_limits<int32_t>::max());
    v.Incrementer(1, 1);
    EXPECT_EQ(v[1], std::numeric_limits<int32_t>::min());
    v.Incrementer(2, 65536);
    v.Multiplier(65536);
    EXPECT_EQ(v[2], 0);
    v.Decrementer(3, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(v[3], std::numeric_limits<int32_t>::min());
}

TEST(VecteurSemaine, CombinaisonAvecUnAutreVecteur)
{
    Vecteur a, b;
    for (int s = 1; s <= 52; ++s) {
        a.Incrementer(s, s);
        b.Incrementer(s, 10);
    }
    struct Cas { const char* nom; void (*op)(Vecteur&, const Vecteur&, uint64_t); int32_t s5, s20; };
    const Cas cas[] = {
        {"ajouter", [](Vecteur& x, const Vecteur& y, uint64_t d) { x.Ajouter(y, d); }, 15, 20},
        {"soustraire", [](Vecteur& x, const Vecteur& y, uint64_t d) { x.Soustraire(y, d); }, -5, 20},
        {"garder min", [](Vecteur& x, const Vecteur& y, uint64_t d) { x.GarderMin(y, d); }, 5, 20},
        {"garder max", [](Vecteur& x, const Vecteur& y, uint64_t d) { x.GarderMax(y, d); }, 10, 20},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Only weeks 1..10 take part; week 20 keeps its value.
        Vecteur x = a;
        c.op(x, b, Intervalle(1, 10));
        EXPECT_EQ(x[5], c.s5);
        EXPECT_EQ(x[20], c.s20);
    }

    Vecteur tout = a;
    tout.GarderMin(b);
    EXPECT_EQ(tout[20], 10);
    EXPECT_EQ(tout[4], 4);
    tout = a;
    tout.GarderMax(30, Semaines({40, 2}));
    EXPECT_EQ(tout[40], 40);
    EXPECT_EQ(tout[2], 30);
    EXPECT_EQ(tout[3], 3);
}

TEST(VecteurSemaine, OpererUnTableauAPartirDUneSemaine)
{
    Vecteur v;
    const std::vector<int32_t> valeurs{1, 2, 3, 4, 5};
    // Weeks 50, 51, 52 take the first three values; the rest runs past the year.
    v.OpererVecteur(Vecteur::opAjouter, valeurs, 50, Intervalle(1, 52));
    EXPECT_EQ(v[50], 1);
    EXPECT_EQ(v[52], 3);
    EXPECT_EQ(v[49], 0);

    // Only the weeks of the set change; a start before week 1 skips the first values.
    Vecteur w;
    w.OpererVecteur(Vecteur::opAjouter, valeurs, -1, Semaines({1, 3}));
    EXPECT_EQ(w[1], 3);
    EXPECT_EQ(w[2], 0);
    EXPECT_EQ(w[3], 5);

    // An array shorter than the set stops at its end.
    Vecteur x;
    x.OpererVecteur(Vecteur::opMax, valeurs, 10, Intervalle(1, 52));
    EXPECT_EQ(x[14], 5);
    EXPECT_EQ(x[15], 0);
}

TEST(VecteurSemaine, OpererUnScalaireAPartirDUneSemaine)
{
    Vecteur v;
    v.OpererScalaire(Vecteur::opAjouter, 3, Semaines({2, 5, 9}), 5);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v[5], 3);
    EXPECT_EQ(v[9], 3);
    const Vecteur avant = v;
    v.OpererScalaire(Vecteur::opMultiplier, 7, 0);
    EXPECT_EQ(v, avant) << "an empty set changes nothing";
}

TEST(VecteurSemaine, ValeurHomogene)
{
    Vecteur v;
    v.Incrementer(3, 4);
    v.Incrementer(7, 4);
    v.Incrementer(8, 5);
    struct Cas { uint64_t domaine; bool homogene; int32_t valeur; };
    const Cas cas[] = {
        {Semaines({3, 7}), true, 4},
        {Semaines({7, 8}), false, 0},
        {0, true, 0},
        {Semaines({8}), true, 5},
    };
    for (const Cas& c : cas) {
        int32_t valeur = -99;
        EXPECT_EQ(v.ValeurHomogene(c.domaine, valeur), c.homogene);
        if (c.homogene) {
            EXPECT_EQ(valeur, c.valeur);
        }
    }
}

TEST(VecteurSemaine, OuLaValeurCompare)
{
    Vecteur v, seuils;
    v.Incrementer(1, 5);
    v.Incrementer(2, 10);
    v.Incrementer(3, -1);
    seuils.Incrementer(Intervalle(1, 52), 5);
    EXPECT_EQ(v.OuEstPlusGrand(5), Semaines({2}));
    EXPECT_EQ(v.OuEstEgal(5), Semaines({1}));
    EXPECT_EQ(v.OuEstPlusPetit(0), Semaines({3}));
    EXPECT_EQ(v.OuEstEgal(0), Intervalle(4, 52));
    EXPECT_EQ(v.OuEstPlusGrand(seuils), Semaines({2}));
    EXPECT_EQ(v.OuEstPlusPetit(seuils), Intervalle(3, 52));
}

TEST(VecteurSemaine, Maximum)
{
    Vecteur v;
    v.Decrementer(Intervalle(1, 52), 100);
    v.Incrementer(10, 50);
    EXPECT_EQ(v.Maximum(Intervalle(1, 52)), -50);
    EXPECT_EQ(v.Maximum(Semaines({1, 2})), -100);
    EXPECT_EQ(v.Maximum(0), std::numeric_limits<int32_t>::min());
}

TEST(VecteurSemaine, DomaineDepassantSeuil)
{
    TypeIntegerParSemaine valeurs{};
    valeurs[0] = 3;  // week 1
    valeurs[1] = 4;  // week 2
    valeurs[51] = 9; // week 52
    // Week 1 holds exactly the threshold: strictly above only.
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, 3, Intervalle(1, 52)), Semaines({2, 52}));
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, 3, Semaines({1, 2})), Semaines({2}));
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(valeurs, -1, uint64_t(0)), 0u);
}
