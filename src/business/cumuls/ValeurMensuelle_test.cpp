/*
 * Checks how weekly occurrences are distributed over months and how the filtered operations
 * behave, including months outside the range. Two small helpers build month filters and read the
 * thirteen values back, so that whole arrays can be compared.
 */
#include "business/cumuls/ValeurMensuelle.h"

#include "platform/rtl/DateTime.h"

#include <gtest/gtest.h>

namespace orv {
namespace {

TypeDomaineMensuel Mois(std::initializer_list<uint32_t> AMois)
{
    TypeDomaineMensuel d;
    for (uint32_t m : AMois)
        d.Inclure(m);
    return d;
}

// Element 0 of the result is month 1, since index 0 of the array itself is never read.
std::vector<int32_t> Valeurs(const TFixedArrayOfValeurMensuelle& ATableau)
{
    std::vector<int32_t> r;
    for (uint32_t m = 1; m <= 13; ++m)
        r.push_back(ATableau.GetValeur(m));
    return r;
}

TEST(ValeurMensuelle, UnCoursDeChaqueLundiRemplitLesMoisDepuisLaPremiereDate)
{
    struct Cas
    {
        TDateTime PremiereDate;
        std::vector<int32_t> Attendu;
    };
    const Cas cas[] = {
        // Monday 31 August 2026: the 52nd Monday, 23 August 2027, falls in August again: month 13.
        {EncodeDate(2026, 8, 31), {1, 4, 4, 5, 4, 4, 4, 5, 4, 5, 4, 4, 4}},
        // Monday 7 September 2026: the 52nd Monday, 30 August 2027, is in month 12.
        {EncodeDate(2026, 9, 7), {4, 4, 5, 4, 4, 4, 5, 4, 5, 4, 4, 5, 0}},
    };
    for (const Cas& c : cas) {
        TFixedArrayOfValeurMensuelle t;
        // With a value of 1, each month holds its number of Mondays, and the sum of 52 shows that
        // no week was dropped.
        t.Remplir(1, DomainePlein, 0, c.PremiereDate);
        EXPECT_EQ(Valeurs(t), c.Attendu);
        EXPECT_EQ(t.Cumuler(TousLesMois()), 52);
    }
}

TEST(ValeurMensuelle, UnDecalageNegatifOuUnCoursNonPlaceLaissentLeTableauVide)
{
    TFixedArrayOfValeurMensuelleOV t;
    // A value already present shows that the negative offset empties the array rather than leaving
    // it untouched.
    t.SetValeur(3, 7);
    t.Remplir(60, DomainePlein, -1, EncodeDate(2026, 8, 31));
    EXPECT_EQ(t.Cumuler(TousLesMois()), 0);
    t.RemplirOV(60, DomainePlein, true, 1, EncodeDate(2026, 8, 31));
    EXPECT_EQ(t.Cumuler(TousLesMois()), 0);
    // Saturday of week 1 (5 September) and of week 5 (3 October): the months count from the
    // first Saturday's month.
    TypeDomaine semaines;
    semaines.Ajouter(1);
    semaines.Ajouter(5);
    // Day 6 is an offset of 5 days. Counted from 31 August, the two values would fall in months 2
    // and 3 instead of 1 and 2.
    t.RemplirOV(60, semaines, false, 6, EncodeDate(2026, 8, 31));
    EXPECT_EQ(Valeurs(t), (std::vector<int32_t>{60, 60, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(ValeurMensuelle, LesOperationsSurUnFiltreDeMois)
{
    TFixedArrayOfValeurMensuelle a, b;
    for (uint32_t m = 1; m <= 13; ++m) {
        a.SetValeur(m, int32_t(m));
        b.SetValeur(m, 10);
    }
    // Neither write may change anything: 0 is the unused element and 14 lies just past the end of
    // the array.
    a.SetValeur(0, 99);
    a.SetValeur(14, 99);
    EXPECT_EQ(a.GetValeur(0), 0) << "outside 1..13";
    EXPECT_EQ(a.GetValeur(14), 0);
    a.Ajouter(b, Mois({1, 2}));
    EXPECT_EQ(a.GetValeur(1), 11);
    EXPECT_EQ(a.GetValeur(3), 3);
    // 3 − 10 = −7: values may become negative, and the sum below includes them as such.
    a.Soustraire(b, Mois({3}));
    EXPECT_EQ(a.GetValeur(3), -7);
    EXPECT_EQ(a.Cumuler(Mois({1, 2, 3})), 11 + 12 - 7);
    // Month 3 is in the filter but holds −7; month 1 holds 11 but is not in the filter.
    EXPECT_EQ(a.DomaineValeursPositives(Mois({2, 3, 4})), Mois({2, 4}))
        << "months outside the filter are ignored even when positive";
    TFixedArrayOfValeurMensuelle c;
    c.Copier(a);
    EXPECT_EQ(c, a);
    c.Vider();
    EXPECT_EQ(c.Cumuler(TousLesMois()), 0);
}

} // namespace
} // namespace orv
