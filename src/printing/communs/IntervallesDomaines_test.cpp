// Week sets cut into runs and arrays of periods completed with the runs nobody covers.
#include "printing/communs/IntervallesDomaines.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace orv {

namespace {

TypeDomaine Semaines(std::initializer_list<uint32_t> ASemaines)
{
    TypeDomaine d;
    for (const uint32_t s : ASemaines)
        d.Ajouter(s);
    return d;
}

TypeDomaine DeA(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

std::vector<QString> Textes(const TArrayOfDomaine& ATableau)
{
    std::vector<QString> textes;
    for (int32_t i = 0; i < ATableau.GetNombreElements(); ++i)
        textes.push_back(ATableau[i].EnChaine());
    return textes;
}

} // namespace

TEST(IntervallesDomaines, Decoupage)
{
    struct Cas
    {
        const char* Nom;
        TypeDomaine Domaine;
        std::vector<QString> Attendus;
    };
    // Weeks above 52 are no weeks of the school year.
    TypeDomaine auDela;
    auDela.FValeur = (1ull << 53) | (1ull << 55);
    const std::vector<Cas> cas = {
        {"deux intervalles", Semaines({3, 4, 5, 9, 10}), {"[3..5]", "[9..10]"}},
        {"vide", TypeDomaine(), {}},
        {"semaines au-delà de 52 seulement", auDela, {}},
        {"semaines isolées aux bords", Semaines({1, 52}), {"[1]", "[52]"}},
        {"toute l'année", DomainePlein, {"[1..52]"}},
    };
    for (const Cas& c : cas) {
        TArrayOfDomaine t;
        DecouperDomaineEnTableauDomaines(t, c.Domaine);
        EXPECT_EQ(Textes(t), c.Attendus) << c.Nom;
    }
    // The runs follow what the array held.
    TArrayOfDomaine t;
    t.AjouterElement(Semaines({20}));
    t.AjouterElement(Semaines({1, 2}));
    DecouperDomaineEnTableauDomaines(t, Semaines({3, 4, 5, 9, 10}));
    EXPECT_EQ(Textes(t), (std::vector<QString>{"[20]", "[1..2]", "[3..5]", "[9..10]"}));
}

TEST(IntervallesDomaines, Completion)
{
    struct Cas
    {
        const char* Nom;
        std::vector<TypeDomaine> Elements;
        TypeDomaine Actif;
        std::vector<QString> Attendus;
    };
    const std::vector<Cas> cas = {
        {"un trou de chaque côté", {Semaines({4, 5})}, DeA(1, 8), {"[1..3]", "[4..5]", "[6..8]"}},
        // At most one run before each element: the second one comes after it.
        {"le second intervalle après l'élément",
         {Semaines({9})},
         Semaines({1, 2, 3, 7, 8, 9}),
         {"[1..3]", "[9]", "[7..8]"}},
        {"tableau vide", {}, Semaines({2, 3, 6}), {"[2..3]", "[6]"}},
        {"déjà couvert", {DeA(1, 4), DeA(5, 8)}, DeA(2, 7), {"[1..4]", "[5..8]"}},
        {"rien d'actif", {Semaines({4})}, TypeDomaine(), {"[4]"}},
        {"un intervalle avant chacun",
         {Semaines({5}), Semaines({10})},
         DeA(1, 12),
         {"[1..4]", "[5]", "[6..9]", "[10]", "[11..12]"}},
    };
    for (const Cas& c : cas) {
        TArrayOfDomaine t;
        for (const TypeDomaine& d : c.Elements)
            t.AjouterElement(d);
        AjouterIntervallesVidesAuTableauDomaines(t, c.Actif);
        EXPECT_EQ(Textes(t), c.Attendus) << c.Nom;
    }
}

} // namespace orv
