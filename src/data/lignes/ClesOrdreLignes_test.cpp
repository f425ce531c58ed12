#include "data/lignes/ClesOrdreLignes.h"

#include "data/lignes/CleTriTexte.h"

#include <gtest/gtest.h>

#include <QString>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace orv {
namespace {

// A row of every field kind a key writes, each ascending or descending.
struct LigneEssai
{
    int64_t Entier = 0;
    double Reel = 0;
    bool Booleen = false;
    QByteArray Texte; // a collation key, or raw bytes
};

struct Ordre
{
    // Which fields, in that order, and whether each is descending.
    enum Champ { cEntier, cReel, cBooleen, cTexte };
    std::vector<std::pair<Champ, bool>> Champs;
};

template <class N>
int32_t Comparer(N A, N B)
{
    return A < B ? -1 : (B < A ? 1 : 0);
}

// The reference: the comparison a list would write, field by field.
int32_t ComparerLignes(const Ordre& AOrdre, const LigneEssai& A, const LigneEssai& B)
{
    for (const auto& [champ, decroissant] : AOrdre.Champs) {
        int32_t c = 0;
        switch (champ) {
        case Ordre::cEntier:
            c = Comparer(A.Entier, B.Entier);
            break;
        case Ordre::cReel:
            c = Comparer(A.Reel, B.Reel);
            break;
        case Ordre::cBooleen:
            c = Comparer(A.Booleen, B.Booleen);
            break;
        case Ordre::cTexte:
            c = ComparerClesTri(A.Texte, B.Texte);
            break;
        }
        if (c != 0)
            return decroissant ? -c : c;
    }
    return 0;
}

void EcrireLigne(const Ordre& AOrdre, const LigneEssai& L, TEcritureCleOrdre& ACle)
{
    for (const auto& [champ, decroissant] : AOrdre.Champs)
        switch (champ) {
        case Ordre::cEntier:
            ACle.Entier(L.Entier, decroissant);
            break;
        case Ordre::cReel:
            ACle.Reel(L.Reel, decroissant);
            break;
        case Ordre::cBooleen:
            ACle.Octet(L.Booleen, decroissant);
            break;
        case Ordre::cTexte:
            ACle.CleTexte(L.Texte, decroissant);
            break;
        }
}

int32_t Signe(int32_t A)
{
    return A < 0 ? -1 : (A > 0 ? 1 : 0);
}

// Row i has article number 3 * i + 2 (numbers with holes, not starting at 1); the keys are
// written in a scattered order of the rows.
void VerifierOrdre(const Ordre& AOrdre, const std::vector<LigneEssai>& ALignes, bool AToutesLesPaires)
{
    const auto numero = [](size_t i) { return uint32_t(3 * i + 2); };
    std::vector<uint32_t> numeros;
    for (size_t i = 0; i < ALignes.size(); ++i)
        numeros.push_back(numero(i));
    std::reverse(numeros.begin(), numeros.end());
    std::rotate(numeros.begin(), numeros.begin() + std::ptrdiff_t(numeros.size() / 3), numeros.end());
    TClesOrdreLignes cles;
    cles.Ecrire(numeros, [&](uint32_t ANumero, TEcritureCleOrdre& ACle) {
        EcrireLigne(AOrdre, ALignes[(ANumero - 2) / 3], ACle);
    });
    ASSERT_EQ(cles.Nombre(), ALignes.size());

    // The order of the keys is the comparison's, ties by number.
    std::vector<uint32_t> attendu = numeros;
    std::stable_sort(attendu.begin(), attendu.end(), [&](uint32_t A, uint32_t B) {
        const int32_t c = ComparerLignes(AOrdre, ALignes[(A - 2) / 3], ALignes[(B - 2) / 3]);
        return c != 0 ? c < 0 : A < B;
    });
    EXPECT_EQ(cles.NumerosTries(), attendu);

    // Two keys compare as the rows, equal exactly when the comparison answers 0; so does a key
    // given against a row's.
    const auto verifierPaire = [&](size_t i, size_t j) {
        const int32_t reference = Signe(ComparerLignes(AOrdre, ALignes[i], ALignes[j]));
        ASSERT_EQ(Signe(cles.Comparer(numero(i), numero(j))), reference) << i << " " << j;
        ASSERT_EQ(Signe(cles.ComparerA(cles.Cle(numero(i)), cles.Longueur(numero(i)), numero(j))), reference)
            << i << " " << j;
    };
    if (AToutesLesPaires) {
        for (size_t i = 0; i < ALignes.size(); ++i)
            for (size_t j = 0; j < ALignes.size(); ++j)
                verifierPaire(i, j);
    } else {
        std::mt19937 alea(7);
        for (int32_t k = 0; k < 20000; ++k)
            verifierPaire(alea() % ALignes.size(), alea() % ALignes.size());
        for (size_t k = 0; k + 1 < attendu.size(); ++k)
            verifierPaire((attendu[k] - 2) / 3, (attendu[k + 1] - 2) / 3);
    }
}

LigneEssai E(int64_t AValeur)
{
    return LigneEssai{AValeur, 0, false, {}};
}
LigneEssai R(double AValeur)
{
    return LigneEssai{0, AValeur, false, {}};
}
LigneEssai T(const char* ATexte)
{
    return LigneEssai{0, 0, false, CleTriTexte(QString::fromUtf8(ATexte))};
}
LigneEssai O(const char* AOctets, int32_t ALongueur)
{
    return LigneEssai{0, 0, false, QByteArray(AOctets, ALongueur)};
}
LigneEssai L(int64_t AEntier, double AReel, bool ABooleen, const char* ATexte)
{
    return LigneEssai{AEntier, AReel, ABooleen, CleTriTexte(QString::fromUtf8(ATexte))};
}

// Each field kind, ascending and descending, with repeated values and the values at the edges
// of its order; several fields at once; and raw keys holding zero bytes and beginning one
// another, which the escape of the zero bytes must keep in the order of ComparerClesTri.
TEST(ClesOrdreLignes, LesClesOrdonnentCommeLaComparaison)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    const std::vector<LigneEssai> entiers = {E(5),  E(-1), E(5),        E(INT64_MIN), E(0),         E(INT64_MAX),
                                             E(-1), E(1),  E(INT64_MIN), E(-256),     E(255),       E(INT64_MAX - 1)};
    const std::vector<LigneEssai> reels = {R(2.5),  R(-0.0), R(0.0),  R(-inf), R(inf),    R(-1.5), R(1e-300),
                                           R(-1e-300), R(2.5), R(46300.25), R(-693594.0), R(0.0), R(-1.5)};
    // Accents, case, ligatures and the sharp s as the platform's collation orders them, empty texts.
    const std::vector<LigneEssai> textes = {T("é"),     T("e"),      T("E"),     T("É"),      T(""),      T("œuvre"),
                                            T("oeuvre"), T("Œuvre"), T("Straße"), T("Strasse"), T("ß"),     T("ss"),
                                            T(""),      T("élève"), T("Élève"), T("eleve"),  T("Dupont"), T("dupont "),
                                            T("Du pont"), T("Dupont-Martin"), T("a"), T("é")};
    const std::vector<LigneEssai> octets = {O("a", 1),       O("a\0", 2),   O("a\0\0", 3), O("a\x01", 2), O("", 0),
                                            O("\0", 1),      O("\xFF", 1),  O("a\0b", 3),  O("a\0\xFF", 3), O("ab", 2),
                                            O("\0\0", 2),    O("a\0", 2),   O("\xFF\0", 2), O("b", 1)};
    const std::vector<LigneEssai> mixtes = {
        L(3, 1.0, true, "Dupont"), L(3, 1.0, false, "Dupont"), L(-3, 1.0, true, "dupont"), L(3, -1.0, true, "Dupont"),
        L(3, 1.0, true, "Dupond"), L(3, 1.0, true, "Dupont"), L(0, 0.0, false, ""),      L(0, -0.0, false, ""),
        L(-3, 2.0, true, "Élise"), L(-3, 2.0, true, "elise"), L(7, 2.0, false, "Élise"), L(-3, 2.0, false, "Elise"),
    };
    struct Cas
    {
        const char* Nom;
        Ordre O;
        const std::vector<LigneEssai>& Lignes;
    } cas[] = {
        {"entiers des deux signes", {{{Ordre::cEntier, false}}}, entiers},
        {"entiers, decroissant", {{{Ordre::cEntier, true}}}, entiers},
        {"reels des deux signes, -0 et infinis", {{{Ordre::cReel, false}}}, reels},
        {"reels, decroissant", {{{Ordre::cReel, true}}}, reels},
        {"textes accentues, casse, ligatures", {{{Ordre::cTexte, false}}}, textes},
        {"textes, decroissant", {{{Ordre::cTexte, true}}}, textes},
        {"octets nuls et prefixes", {{{Ordre::cTexte, false}}}, octets},
        {"octets nuls et prefixes, decroissant", {{{Ordre::cTexte, true}}}, octets},
        {"plusieurs champs",
         {{{Ordre::cEntier, false}, {Ordre::cReel, false}, {Ordre::cBooleen, false}, {Ordre::cTexte, false}}},
         mixtes},
        {"plusieurs champs, sens meles",
         {{{Ordre::cTexte, true}, {Ordre::cBooleen, false}, {Ordre::cEntier, true}, {Ordre::cReel, false}}},
         mixtes},
        {"un texte puis un entier", {{{Ordre::cTexte, false}, {Ordre::cEntier, false}}}, mixtes},
        {"aucun champ: l'ordre des numeros", {{}}, mixtes},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        VerifierOrdre(c.O, c.Lignes, true);
    }
}

// A few thousand rows drawn with a fixed seed from small pools (so that values repeat): texts
// with accents and case, integers and reals of both signs, over several orders.
TEST(ClesOrdreLignes, DesLignesAuHasardOrdonneesCommeLaComparaison)
{
    const char* prenoms[] = {"Élise", "elise", "Elise", "Œdipe", "Oedipe", "oedipe", "Strauß", "Strauss", "",
                             "Zoé",   "zoe",   "Anaïs", "Anais", "Ærin",   "aerin",  "Jean-Luc", "Jean Luc"};
    std::mt19937 alea(20270102);
    std::vector<LigneEssai> lignes;
    for (int32_t i = 0; i < 3000; ++i) {
        QString texte = QString::fromUtf8(prenoms[alea() % std::size(prenoms)]);
        if (alea() % 3 == 0)
            texte += QString::number(alea() % 20);
        lignes.push_back(LigneEssai{int64_t(alea() % 41) - 20, (double(alea() % 200) - 100.0) / 8.0, alea() % 2 == 0,
                                    CleTriTexte(texte)});
    }
    const Ordre ordres[] = {
        {{{Ordre::cTexte, false}, {Ordre::cEntier, false}}},
        {{{Ordre::cEntier, true}, {Ordre::cTexte, false}, {Ordre::cReel, false}}},
        {{{Ordre::cReel, false}, {Ordre::cBooleen, true}, {Ordre::cTexte, true}}},
    };
    for (const Ordre& o : ordres)
        VerifierOrdre(o, lignes, false);
}

// Keys written again replace the former ones; no key leaves the keys of no row.
TEST(ClesOrdreLignes, ClesEcritesDeNouveau)
{
    TClesOrdreLignes cles;
    cles.Ecrire({4, 9, 2}, [](uint32_t ANumero, TEcritureCleOrdre& ACle) { ACle.Entier(-int64_t(ANumero)); });
    EXPECT_EQ(cles.NumerosTries(), (std::vector<uint32_t>{9, 4, 2}));
    cles.Ecrire({3, 1}, [](uint32_t ANumero, TEcritureCleOrdre& ACle) { ACle.Entier(ANumero); });
    EXPECT_EQ(cles.NumerosTries(), (std::vector<uint32_t>{1, 3}));
    EXPECT_FALSE(cles.Contient(9));
    EXPECT_TRUE(cles.Contient(3));
    cles.Ecrire({}, [](uint32_t, TEcritureCleOrdre&) {});
    EXPECT_EQ(cles.Nombre(), 0u);
    EXPECT_TRUE(cles.NumerosTries().empty());
}

} // namespace
} // namespace orv
