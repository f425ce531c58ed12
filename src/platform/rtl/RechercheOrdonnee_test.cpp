#include "platform/rtl/RechercheOrdonnee.h"

#include <gtest/gtest.h>

#include <vector>

using namespace orv;

namespace {

TResultatRecherche Chercher(const std::vector<int>& AElements, int AValeur, TypeRechercheOrdonnee AType,
                            int32_t ADebut = 0, int32_t AFin = -1)
{
    if (AFin < 0)
        AFin = int32_t(AElements.size());
    return ChercherOrdonne(ADebut, AFin, AType, [&](int32_t p) {
        return AValeur < AElements[size_t(p)] ? -1 : (AValeur > AElements[size_t(p)] ? 1 : 0);
    });
}

} // namespace

TEST(RechercheOrdonnee, PremierDernierEtQuelconque)
{
    using T = TypeRechercheOrdonnee;
    const std::vector<int> e = {10, 20, 20, 20, 30};
    struct Cas
    {
        int valeur;
        T type;
        int32_t position;
        bool trouve;
    };
    const Cas cas[] = {
        {20, T::Premier, 1, true},   {20, T::Dernier, 3, true},
        {5, T::Premier, 0, false},   {5, T::Dernier, -1, false},   {5, T::Quelconque, 0, false},
        {35, T::Premier, 5, false},  {35, T::Dernier, 4, false},   {35, T::Quelconque, 5, false},
        {25, T::Premier, 4, false},  {25, T::Dernier, 3, false},   {25, T::Quelconque, 4, false},
        {10, T::Premier, 0, true},   {10, T::Dernier, 0, true},    {10, T::Quelconque, 0, true},
        {30, T::Premier, 4, true},   {30, T::Dernier, 4, true},    {30, T::Quelconque, 4, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(::testing::Message() << c.valeur << " mode " << int(c.type));
        const TResultatRecherche r = Chercher(e, c.valeur, c.type);
        EXPECT_EQ(r.Position, c.position);
        EXPECT_EQ(r.Trouve, c.trouve);
    }
    // Any of a run of equal elements.
    const TResultatRecherche r = Chercher(e, 20, T::Quelconque);
    EXPECT_TRUE(r.Trouve);
    EXPECT_GE(r.Position, 1);
    EXPECT_LE(r.Position, 3);
}

TEST(RechercheOrdonnee, BornesEtSequencesVides)
{
    using T = TypeRechercheOrdonnee;
    const std::vector<int> e = {1, 3, 5, 7, 9};
    for (T type : {T::Quelconque, T::Premier, T::Dernier}) {
        SCOPED_TRACE(int(type));
        // An empty range answers where it starts (Dernier: just before), found nothing.
        EXPECT_EQ(Chercher({}, 3, type).Position, type == T::Dernier ? -1 : 0);
        EXPECT_FALSE(Chercher({}, 3, type).Trouve);
        // An end before the start is an empty range, never a read outside it.
        EXPECT_FALSE(Chercher(e, 3, type, 3, 1).Trouve);
        // Only the positions asked are looked at.
        EXPECT_FALSE(Chercher(e, 1, type, 1, 5).Trouve);
        EXPECT_TRUE(Chercher(e, 7, type, 2, 4).Trouve);
    }
    EXPECT_EQ(Chercher(e, 4, T::Premier, 2, 5).Position, 2);
    EXPECT_EQ(Chercher(e, 4, T::Dernier, 2, 5).Position, 1);
    // Positions near the largest index do not overflow.
    constexpr int32_t grand = 2147483600;
    const TResultatRecherche r =
        ChercherOrdonne(grand - 10, grand + 10, T::Premier, [](int32_t p) { return p < grand ? 1 : (p > grand ? -1 : 0); });
    EXPECT_EQ(r.Position, grand);
    EXPECT_TRUE(r.Trouve);
}

TEST(RechercheOrdonnee, SeulLeSigneCompte)
{
    // Comparers of the object model answer -2..2: only the sign is read.
    const TResultatRecherche r = ChercherOrdonne(0, 3, TypeRechercheOrdonnee::Premier, [](int32_t p) { return p < 2 ? 2 : -2; });
    EXPECT_EQ(r.Position, 2);
    EXPECT_FALSE(r.Trouve);
}
