/*
 * Checks the week set, a 64-bit value with week n at bit n, and what is built around it: monthly
 * sets, comparers, stored and string forms, and the weekly integer vector. The raw value keeps the
 * bits it is given, while answers about weeks depend on bits 1 to 52. Tests on FValeur therefore
 * check exact bits, and tests through EnChaine check weeks. Some companions are reached through
 * the registries, by type descriptor and size.
 */
#include "values/temps/Domaine.h"

#include "core/serialisation/BaseComparer.h"
#include "core/serialisation/BaseStringRepr.h"
#include "values/testing/RegistresEssai.h"
#include "values/temps/DomaineCompagnons.h"
#include "values/testing/DomaineEssai.h"
#include "values/temps/MethodesDomaine.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace orv {
namespace {

using test::Intervalle;
using test::Semaines;
using test::operator|;

TEST(Domaine, StoredFormIsTheRawSevenBytesPlusAZeroTopByte)
{
    // The first byte is the lowest. 0xE0 in the seventh sets bits 53 to 55, which are not weeks,
    // yet the conversion keeps them.
    TypeDomaineHebdomadaire s;
    s.Octets = {0xFF, 0x01, 0x80, 0x00, 0x42, 0x00, 0xE0};
    const TypeDomaine d = TypeDomaine::DepuisDomaineHebdomadaire(s);
    EXPECT_EQ(uint64_t(TMethodesDomaine::DomaineEnInt64(d)), 0x00E00042008001FFull);
    EXPECT_EQ(d.FEmpty(), 0);
    EXPECT_EQ(d.FSemaines(), s);
}

TEST(Domaine, WeekNAtBitN)
{
    EXPECT_EQ(Semaines({1}).FValeur, uint64_t(1) << 1);
    EXPECT_EQ(Semaines({52}).FValeur, uint64_t(1) << 52);
    EXPECT_EQ(DomainePlein.NombreSemaines(), 52u);
    EXPECT_EQ(DomainePlein.PremiereSemaine(), 1u);
    EXPECT_EQ(DomainePlein.DerniereSemaine(), 52u);
}

// Bits outside weeks 1..52 (bit 0, bits 53 to 63) can arrive through the raw forms. No
// operation may see them, otherwise two sets Egal calls equal would answer differently.
TEST(Domaine, StrayBitsNeverChangeAnyAnswer)
{
    const TypeDomaine propre = Semaines({3, 4, 9});
    const TypeDomaine sale = TMethodesDomaine::Int64EnDomaine(
        int64_t(propre.FValeur | 1u | (uint64_t(0xFF) << 53)));
    // If the conversion cleaned the value, the checks below would compare identical sets and prove
    // nothing.
    ASSERT_NE(sale.FValeur, propre.FValeur) << "the raw value keeps what it is given";

    EXPECT_TRUE(TypeDomaine::Egal(sale, propre));
    EXPECT_EQ(sale.NombreSemaines(), 3u);
    EXPECT_EQ(sale.PremiereSemaine(), 3u);
    EXPECT_EQ(sale.DerniereSemaine(), 9u);
    EXPECT_EQ(sale.NiemeSemaine(3), 9u);
    EXPECT_EQ(sale.NiemeSemaine(4), 0u);
    EXPECT_EQ(sale.EnTableau(), (std::vector<uint32_t>{3, 4, 9}));
    EXPECT_EQ(sale.EnChaine(), QStringLiteral("[3..4,9]"));
    EXPECT_EQ(TComparerDomaine::ComparerDomaines(sale, propre), 0);
    EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(sale, propre), 0);
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(sale, propre));
    EXPECT_FALSE(TMethodesDomaine::PlusTardQue(propre, sale));
    EXPECT_EQ(TypeDomaine::Intersection(sale, DomainePlein).FValeur, propre.FValeur);

    // Left unset: PremierIntervalle has to write its outputs for an empty set too.
    uint32_t debut, fin;
    bool continu;
    TypeDomaine(sale.FValeur & ~propre.FValeur).PremierIntervalle(debut, fin, continu);
    EXPECT_EQ(debut, 0u) << "only stray bits: the set is empty";
    EXPECT_FALSE(continu);

    TypeDomaine etendu;
    // Despite the false answer, etendu is filled: it receives the weeks of sale without the stray
    // bits.
    EXPECT_FALSE(TMethodesDomaine::Etendre(0, 0, sale, etendu));
    EXPECT_EQ(etendu.FValeur, propre.FValeur);
}

TEST(Domaine, AjouterIgnoresNumbersOutsideTheYear)
{
    TypeDomaine d;
    // 0, 53, 55 and 56 would set stray bits. Shifting a 64-bit value by 64 or more is undefined,
    // so the range must be tested before the shift.
    for (uint32_t s : {0u, 53u, 55u, 56u, 64u, 1000u})
        d.Ajouter(s);
    EXPECT_EQ(d.FValeur, 0u);
    d.Ajouter(52);
    EXPECT_EQ(d.FValeur, uint64_t(1) << 52);
}

TEST(Domaine, AjouterIntervalle)
{
    struct Cas
    {
        uint32_t Debut, Fin;
        TypeDomaine Attendu;
    };
    // Ranges are clipped to 1..52, which leaves nothing of 53..60. 4000000000 does not fit a
    // signed 32-bit integer; read as negative, it would make the range look backwards.
    const Cas cas[] = {
        {10, 5, DomaineVide},          // backwards: nothing
        {50, 55, Semaines({50, 51, 52})}, // cut at 52
        {0, 2, Semaines({1, 2})},      // no week 0
        {7, 7, Semaines({7})},
        {1, 52, DomainePlein},
        {53, 60, DomaineVide},
        {0, 4000000000u, DomainePlein},
    };
    for (const Cas& c : cas) {
        TypeDomaine d;
        d.AjouterIntervalle(c.Debut, c.Fin);
        EXPECT_EQ(d.FValeur, c.Attendu.FValeur) << c.Debut << ".." << c.Fin;
    }
}

TEST(Domaine, ScansOfTheEmptySetAnswerZero)
{
    EXPECT_EQ(DomaineVide.PremiereSemaine(), 0u);
    EXPECT_EQ(DomaineVide.DerniereSemaine(), 0u);
    EXPECT_EQ(DomaineVide.NiemeSemaine(1), 0u);
    EXPECT_EQ(Semaines({4}).NiemeSemaine(0), 0u);
    EXPECT_TRUE(DomaineVide.EnTableau().empty());
}

TEST(Domaine, NiemeSemaine)
{
    const TypeDomaine d = Semaines({2, 5, 9, 52});
    // Indexed by rank, counted from 1: ranks 0 and 5 lie outside the four weeks and give 0.
    const uint32_t attendu[] = {0, 2, 5, 9, 52, 0};
    for (uint32_t n = 0; n < 6; ++n)
        EXPECT_EQ(d.NiemeSemaine(n), attendu[n]) << n;
}

TEST(Domaine, PremierIntervalle)
{
    struct Cas
    {
        TypeDomaine D;
        uint32_t Debut, Fin;
        // True when the first run is the entire set; the empty set answers false.
        bool Continu;
    };
    const Cas cas[] = {
        {DomaineVide, 0, 0, false},
        {Semaines({7}), 7, 7, true},
        {Intervalle(3, 6) | Semaines({9}), 3, 6, false},
        {DomainePlein, 1, 52, true},
        {Intervalle(50, 52), 50, 52, true},
    };
    for (const Cas& c : cas) {
        // No case expects these starting values, so an output left unwritten fails the test.
        uint32_t debut = 99, fin = 99;
        bool continu = !c.Continu;
        c.D.PremierIntervalle(debut, fin, continu);
        EXPECT_EQ(debut, c.Debut) << c.D.EnChaine().toStdString();
        EXPECT_EQ(fin, c.Fin) << c.D.EnChaine().toStdString();
        EXPECT_EQ(continu, c.Continu) << c.D.EnChaine().toStdString();
    }
}

TEST(Domaine, MonthlySetsAndTheirCardinalForm)
{
    TypeDomaineMensuel m;
    EXPECT_EQ(m.PremierMois(), 0u);
    EXPECT_EQ(m.DernierMois(), 0u);
    EXPECT_EQ(m.NombreMois(), 0u);
    m.Inclure(2);
    m.Inclure(13);
    m.Inclure(14); // not a month of the school year
    EXPECT_EQ(m.PremierMois(), 2u);
    EXPECT_EQ(m.DernierMois(), 13u);
    EXPECT_EQ(m.NombreMois(), 2u);
    // Month n goes to bit n - 1, unlike weeks, which sit at bit n.
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(m), (1u << 1) | (1u << 12));
    EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(TMethodesDomaine::TypeDomaineMensuelToCardinal(m)), m);
    // Bits above the thirteenth month are dropped.
    EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(0xFFFFFFFFu).NombreMois(), 13u);
}

TEST(DomaineCompagnons, OrderByHighestWeekOrByEarliestWeek)
{
    struct Cas
    {
        TypeDomaine A, B;
        // Numerique orders by value, so the highest differing week decides. Compat looks at the
        // lowest differing week, and the set holding it sorts first.
        int Numerique, Compat;
    };
    // {1,9} against {2} compares 514 with 4, hence 1; week 1 is in A alone, hence -1 in the compat
    // order. The empty set is lowest by value but sorts after {3} in the compat order.
    const Cas cas[] = {
        {Semaines({52}), Intervalle(1, 51), 1, 1}, // week 1 only in B: B sorts first in the compat order
        {Semaines({1}), Semaines({2}), -1, -1},
        {Semaines({1, 9}), Semaines({2}), 1, -1},
        {Semaines({5}), Semaines({5}), 0, 0},
        {DomaineVide, Semaines({3}), -1, 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(TComparerDomaine::ComparerDomaines(c.A, c.B), c.Numerique)
            << c.A.EnChaine().toStdString() << " " << c.B.EnChaine().toStdString();
        EXPECT_EQ(TComparerDomaine::ComparerDomaines(c.B, c.A), -c.Numerique);
        EXPECT_EQ(TComparerDomaine::ComparerDomainesCompat(c.A, c.B), c.Compat)
            << c.A.EnChaine().toStdString() << " " << c.B.EnChaine().toStdString();
    }
}

TEST(DomaineCompagnons, StoredAsOneLittleEndian64BitInteger)
{
    // Through the registry, as generic code writes a week-set field of a record.
    struct Cas
    {
        const char* Nom;
        uint64_t Valeur;
        const char* Octets;
    };
    // Bit 1 gives 02 in the first byte, bit 8 gives 01 in the second, and bit 52 gives 10 in the
    // seventh.
    const Cas cas[] = {
        {"weeks 1, 8, 52", Semaines({1, 8, 52}).FValeur, "02 01 00 00 00 00 10 00"},
        {"empty", 0, "00 00 00 00 00 00 00 00"},
        // The raw bits travel as they are, stray ones included (bit 0, the top byte).
        {"stray bits", 0x8000000000000001ull, "01 00 00 00 00 00 00 80"},
        {"full", DomainePlein.FValeur, "FE FF FF FF FF FF 1F 00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const TypeDomaine d(c.Valeur);
        int32_t resultat = 0;
        EXPECT_EQ(test::EcrireParRegistre(TypeInfoDomaine(), &d, &resultat), test::Hexa(c.Octets));
        EXPECT_EQ(resultat, 8);
        // A non-zero start shows that reading replaces the old bits, even with an empty set.
        TypeDomaine relu(0x5555);
        EXPECT_EQ(test::LireParRegistre(TypeInfoDomaine(), test::Hexa(c.Octets), &relu), 8);
        EXPECT_EQ(relu.FValeur, c.Valeur);
    }
}

TEST(DomaineCompagnons, ReadingATruncatedStreamReadsNothing)
{
    TypeDomaine d = Semaines({4});
    // One byte short of the eight needed: the answer is -1 and the target keeps week 4, not a
    // partly filled value.
    EXPECT_EQ(test::LireParRegistre(TypeInfoDomaine(), test::Hexa("01 02 03 04 05 06 07"), &d), -1);
    EXPECT_EQ(d.FValeur, Semaines({4}).FValeur);
}

TEST(DomaineCompagnons, RegistriesAnswerTheTypesOwnCompanions)
{
    const TComparateur_ c = TInfosGlobalesComparateurs::GetInfo(TypeInfoDomaine(), 8);
    ASSERT_NE(c, nullptr);
    const TypeDomaine haut = Semaines({52}), bas = Intervalle(1, 51);
    EXPECT_EQ(c(&haut, &bas), 1) << "the masked 64-bit order, not the compat one";
    // The top byte sets the sign bit, so comparing raw signed integers would put sale below
    // propre; the comparer has to mask first.
    const TypeDomaine sale(Semaines({3}).FValeur | 1 | (uint64_t(0xFF) << 56));
    const TypeDomaine propre = Semaines({3});
    EXPECT_EQ(c(&sale, &propre), 0);

    const TClassStringReprDecl repr = TInfosGlobalesStringRepr::GetInfo(TypeInfoDomaine(), 8);
    ASSERT_NE(repr, nullptr);
    const TypeDomaine d = Semaines({1, 2, 5});
    EXPECT_EQ(repr->ToStringRepr(&d), QStringLiteral("[1,2,5]")) << "every week, no runs";
    EXPECT_EQ(repr->ToStringRepr(&DomaineVide), QStringLiteral("[]"));
    TypeDomaine inchange = Semaines({7});
    // This string form is for writing only: even text it could have produced is refused, and the
    // target stays as it was.
    EXPECT_FALSE(repr->FromStrinRepr(&inchange, QStringLiteral("[1]")));
    EXPECT_EQ(inchange.FValeur, Semaines({7}).FValeur);
}

// Weekly vectors filtered by real week sets: only weeks 1..52 of a set count, whatever stray
// bits it carries, and the sets the vector answers are ordinary week sets.
TEST(VecteurSemaineInteger, CombinesWeekByWeekOverWeekSets)
{
    TVecteurSemaineInteger v;
    const TypeDomaine sale(Semaines({1, 3, 52}).FValeur | 1 | (uint64_t(0xFF) << 53));
    // Following the stray bits of sale would touch entries outside weeks 1 to 52.
    v.Incrementer(sale, 5);
    EXPECT_EQ(v[1], 5);
    EXPECT_EQ(v[3], 5);
    EXPECT_EQ(v[52], 5);
    EXPECT_EQ(v[2], 0);
    EXPECT_EQ(v.OuEstPlusGrand(0).EnChaine(), QStringLiteral("[1,3,52]"));
    EXPECT_EQ(v.OuEstEgal(0).EnChaine(), QStringLiteral("[2,4..51]"));
    EXPECT_EQ(v.OuEstEgal(0).FValeur & ~TypeDomaine::Masque, 0u) << "no stray bits in an answer";

    const std::vector<int32_t> valeurs{10, 20, 30};
    // The values start at week 2: 0 + 10, then 5 + 20 in week 3 and 0 + 30 in week 4. Weeks 1 and
    // 52 are in the set but receive no value and stay at 5, which the next check relies on.
    v.OpererVecteur(TVecteurSemaineInteger::opAjouter, valeurs, 2, Intervalle(1, 52));
    EXPECT_EQ(v[2], 10);
    EXPECT_EQ(v[3], 25);
    EXPECT_EQ(v[4], 30);

    int32_t commune = -1;
    EXPECT_TRUE(v.ValeurHomogene(Semaines({1, 52}), commune));
    EXPECT_EQ(commune, 5);
    EXPECT_FALSE(v.ValeurHomogene(Semaines({1, 2}), commune));
    // An empty set counts as homogeneous, and the common value is reset to 0.
    EXPECT_TRUE(v.ValeurHomogene(DomaineVide, commune));
    EXPECT_EQ(commune, 0);

    EXPECT_EQ(v.Maximum(Intervalle(1, 10)), 30);
    // With no week to examine, the answer is the smallest 32-bit integer, so a caller must not
    // take it for a stored value.
    EXPECT_EQ(v.Maximum(DomaineVide), std::numeric_limits<int32_t>::min());
    // Week 2 holds exactly 10 and is left out, while weeks 3 and 4 hold 25 and 30.
    EXPECT_EQ(TMethodesIntegerParSemaine::DomaineDepassantSeuil(v.FTab, 10, DomainePlein).EnChaine(),
              QStringLiteral("[3..4]")) << "a value equal to the threshold does not exceed it";
}

} // namespace
} // namespace orv
