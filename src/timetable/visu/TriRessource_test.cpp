/*
 * Checks that sort keys order articles by their values, then by the number of values, then by
 * article number. The first tests compare pairs and sort keys of mixed lengths; the later ones
 * test the byte sort with hand-made keys and then against the comparer. Random shuffles use fixed
 * seeds, so each run sorts the same input.
 */
#include "timetable/visu/TriRessource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace orv;

namespace {

TypeTriRessource CleDeTri(uint32_t ANumero, std::initializer_list<const char*> AValeurs)
{
    TypeTriRessource c(ANumero);
    for (const char* v : AValeurs)
        c.Ajouter(QString::fromUtf8(v));
    return c;
}

// Reduces a result to its sign, since the comparer's declaration promises no more than that.
int Signe(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

TEST(TriRessource, ComparaisonDesCles)
{
    struct Cas
    {
        TypeTriRessource A, B;
        int Attendu;
        const char* Pourquoi;
    };
    // An empty value still adds the zero byte that ends its collation key, so {""} has a longer
    // key than {} and comes after it. In "item10" and "item9" the digit 1 is compared with 9,
    // which puts item10 first.
    const Cas cas[] = {
        {CleDeTri(1, {"Annexe", "Salle B"}), CleDeTri(2, {"Centre", "Salle A"}), -1, "first value decides"},
        {CleDeTri(1, {"annexe", "b"}), CleDeTri(2, {"ANNEXE", "a"}), 1, "case ignored, next value decides"},
        {CleDeTri(1, {"eleve"}), CleDeTri(2, {"élève"}), -1, "accents count after the letters"},
        {CleDeTri(1, {"Salle", "S1"}), CleDeTri(2, {"Salle", "S1", "x"}), -1, "equal prefix: shorter key first"},
        {CleDeTri(9, {"Salle", "S1"}), CleDeTri(2, {"Salle", "S1", "x"}), -1, "shorter first whatever the numbers"},
        {CleDeTri(2, {"Salle", "S1"}), CleDeTri(1, {"salle", "s1"}), 1, "equal values: the article number"},
        {CleDeTri(3, {"a"}), CleDeTri(3, {"A"}), 0, "same values, same number"},
        {CleDeTri(1, {}), CleDeTri(2, {""}), -1, "no value before an empty value"},
        {CleDeTri(1, {"item10"}), CleDeTri(2, {"item9"}), -1, "digits compare one by one"},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(Signe(TComparerRessource::Comparer(c.A, c.B)), c.Attendu) << c.Pourquoi;
        // Swapping the operands must flip the sign, which std::sort needs from its comparer.
        EXPECT_EQ(Signe(TComparerRessource::Comparer(c.B, c.A)), -c.Attendu) << c.Pourquoi << " (reversed)";
    }
}

TEST(TriRessource, ClesDeLongueursMeleesTrieesSansErreur)
{
    // A room without a site (two values) among rooms with a site (three values): every pair is
    // compared on the values both keys have, so the sort reads no value past a key's end.
    std::vector<TypeTriRessource> cles;
    // Multiples of three get two values; the others get a third, "Centre" for odd numbers and
    // "Annexe" for even ones.
    for (uint32_t i = 1; i <= 200; ++i) {
        if (i % 3 == 0)
            cles.push_back(CleDeTri(i, {"Salle", "S"}));
        else
            cles.push_back(CleDeTri(i, {"Salle", "S", i % 2 ? "Centre" : "Annexe"}));
    }
    std::mt19937 alea(7);
    std::shuffle(cles.begin(), cles.end(), alea);
    TrierTriRessources(cles);
    // Strictly less is expected of neighbours because the numbers 1 to 200 are all different, so
    // no two keys tie.
    for (size_t i = 1; i < cles.size(); ++i)
        EXPECT_LT(TComparerRessource::Comparer(cles[i - 1], cles[i]), 0) << "the order is total and strict";
    EXPECT_EQ(cles.front().ValeurTri.size(), 2) << "the shorter keys come first at equal values";
    // The 66 two-value keys are equal in their values, so the smallest multiple of three leads.
    EXPECT_EQ(cles.front().Numero, 3u);
}

TEST(TriRessource, RoutinesDeComparaisonDeTextes)
{
    // Starts at a value no tie gives, so the 0 expected below proves that the routine wrote its
    // result.
    int r = 99;
    EXPECT_FALSE(ComparerTextesSansCasse(QStringLiteral("Dupont"), QStringLiteral("DUPONT"), r));
    EXPECT_EQ(r, 0);
    EXPECT_TRUE(ComparerLibellesSansCasse(QStringLiteral("a"), QStringLiteral("B"), r));
    EXPECT_LT(r, 0);
    EXPECT_TRUE(ComparerTextesAvecCasse(QStringLiteral("Dupont"), QStringLiteral("dupont"), r));
    EXPECT_GT(r, 0) << "small letters first at equal letters";
}

TEST(TriRessource, OrdreDesClesOctets)
{
    // Keys shorter than, as long as and longer than the eight bytes held beside each entry.
    const QByteArray k[] = {
        QByteArray("abc", 3),
        QByteArray("abc\0", 4),
        QByteArray("abc\0\0", 5),
        QByteArray("abcdefgh", 8),
        QByteArray("abcdefgh\x01", 9),
        QByteArray("abcdefghij", 10),
        QByteArray("abcdefghik", 10),
        QByteArray(),
    };
    // The same bytes k[5] appear under numbers 3 and 0, to bring the number in as the last
    // criterion.
    const std::vector<TypeCleOctetsNumero> cles = {
        {k[6], 1}, {k[2], 2}, {k[5], 3}, {k[0], 4}, {k[3], 5}, {k[1], 6}, {k[4], 7}, {k[7], 8}, {k[5], 0},
    };
    std::vector<uint32_t> numeros;
    for (uint32_t i : OrdreDesClesOctets(cles))
        numeros.push_back(cles[i].Numero);
    // Number 8 has the empty key. The three "abc" keys share the same padded first word, so their
    // lengths 3, 4 and 5 give 4, 6, 2. "abcdefgh" comes before its nine-byte extension, also by
    // length. The ten-byte keys differ in their last byte, and the two equal ones come out as 0
    // then 3.
    EXPECT_EQ(numeros, (std::vector<uint32_t>{8, 4, 6, 2, 5, 7, 0, 3, 1}));
    EXPECT_TRUE(OrdreDesClesOctets({}).empty());
}

TEST(TriRessource, LeTriSuitLaComparaisonSurDesValeursLonguesEtVides)
{
    // Long values sharing their first letters, empty values, and keys of one to three values:
    // the sort by the entries' first bytes gives the order the comparer gives.
    const char* sites[] = {"", "Bâtiment principal", "Bâtiment principal annexe", "batiment principal"};
    const char* noms[] = {"", "Salle de conférence 10", "Salle de conférence 9", "salle de conférence 9"};
    std::vector<TypeTriRessource> cles;
    uint32_t numero = 1;
    // Three rounds of four sites and four names make 96 keys, with every value list repeated under
    // different numbers; the key without values added afterwards is the 97th.
    for (int tour = 0; tour < 3; ++tour)
        for (const char* site : sites)
            for (const char* nom : noms) {
                cles.push_back(CleDeTri(numero++, {site, nom}));
                cles.push_back(CleDeTri(numero++, {nom}));
            }
    cles.push_back(CleDeTri(numero++, {}));
    std::mt19937 alea(11);
    std::shuffle(cles.begin(), cles.end(), alea);
    // The same keys made in one block.
    TClesTriArticles bloc;
    // Filled in shuffled order, before cles is sorted, so the block has real sorting to do.
    for (const TypeTriRessource& c : cles) {
        bloc.Commencer(c.Numero);
        for (const QString& v : c.ValeurTri)
            bloc.Ajouter(v);
    }
    const std::vector<uint32_t> numerosBloc = bloc.NumerosTries();
    std::vector<TypeTriRessource> attendu = cles;
    // The reference order comes from the comparer alone; both byte sorts are held against it.
    std::stable_sort(attendu.begin(), attendu.end(), TComparerRessource());
    TrierTriRessources(cles);
    ASSERT_EQ(cles.size(), attendu.size());
    EXPECT_EQ(NumerosDesTriRessources(cles), NumerosDesTriRessources(attendu));
    EXPECT_EQ(numerosBloc, NumerosDesTriRessources(attendu));
    EXPECT_TRUE(cles.front().ValeurTri.isEmpty()) << "no value first";
    // The key with one empty value follows, ahead of those with two empty values; Qt counts a null
    // and an empty string as equal here.
    EXPECT_EQ(cles[1].ValeurTri, QStringList{QString()});
    EXPECT_TRUE(TClesTriArticles().NumerosTries().empty());
}
