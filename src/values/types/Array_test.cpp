/*
 * Checks the behaviour shared by the typed arrays, mostly on unsigned elements, with strings and
 * objects where null values, ownership or streams matter. Small helpers build an array from a list
 * and read it back as a vector. The cases go from sorting and searching to copying, element
 * release, serialisation, access through parameters and tracing.
 */
#include "platform/rtl/Possede.h"
#include "values/types/ArraysTypes.h"
#include "values/testing/OutilsTypesEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace orv;
using orv::test::FluxBinaire;

namespace {

template <class A>
Possede<A> Nouveau()
{
    return Possede<A>(Creer<A>());
}

std::vector<uint32_t> Valeurs(const TArrayOfCardinal& a)
{
    return a.Items();
}

Possede<TArrayOfCardinal> Tableau(std::initializer_list<uint32_t> AValeurs)
{
    auto a = Nouveau<TArrayOfCardinal>();
    a->AjouterElements(std::vector<uint32_t>(AValeurs));
    return a;
}

// Counts its live instances, which lets a test see exactly when an array releases the objects it
// holds.
class TObjetCompte : public TObject
{
public:
    explicit TObjetCompte(int AValeur = 0) : Valeur(AValeur) { ++Vivants; }
    ~TObjetCompte() override { --Vivants; }
    int Valeur;
    static inline int Vivants = 0;
};

} // namespace

TEST(Array, NumerosSansDoublonsToujoursTries)
{
    Possede<TArrayOfNumero> a(Creer<TArrayOfNumero>(false, true));
    EXPECT_EQ(a->AjouterElement(5), 0);
    EXPECT_EQ(a->AjouterElement(3), 0);
    // The first 5 went in at 0 and was pushed to 1 by the 3. Adding 5 again inserts nothing and
    // returns that position.
    EXPECT_EQ(a->AjouterElement(5), 1);
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{3, 5}));
    // Positional changes are refused in an always-sorted array.
    a->InsererElement(1, 2);
    a->SetElement(0, 9);
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{3, 5}));

    // The constructor applies the duplicates option first, then the sorting option. Turning
    // sorting off allows duplicates again, which is why the first argument does not survive.
    Possede<TArrayOfNumero> b(Creer<TArrayOfNumero>(false, false));
    EXPECT_TRUE(b->DoublonsAutorises());
    EXPECT_FALSE(b->ToujoursTrie());
}

TEST(Array, TriEtDoublonsTrouves)
{
    auto a = Tableau({4, 1, 3});
    EXPECT_EQ(a->AjouterElement(2), 3); // appended: count - 1
    EXPECT_FALSE(a->Trie());
    a->Trier(0, nullptr);
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_TRUE(a->Trie());
    a->EchangerElements(0, 3); // the flag stays: a second sort with the same criterion does nothing
    a->Trier(0, nullptr);
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{4, 2, 3, 1}));
    // Mode 1 differs from the mode of the last sort, so this sort really runs although the array
    // is still flagged as sorted.
    a->Trier(1, nullptr); // descending
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{4, 3, 2, 1}));

    auto d = Tableau({2, 7, 2});
    // Sorting comes first and turns {2, 7, 2} into {2, 2, 7}; the equal neighbours at 0 and 1 then
    // keep duplicates allowed.
    d->SetDoublonsAutorises(false); // holds duplicates already: keeps allowing them
    EXPECT_TRUE(d->DoublonsAutorises());
    EXPECT_TRUE(d->ToujoursTrie());
    EXPECT_EQ(Valeurs(*d), (std::vector<uint32_t>{2, 2, 7}));
}

TEST(Array, Recherches)
{
    auto a = Tableau({1, 3, 3, 5});
    a->Trier();
    struct Cas { uint32_t Valeur; int32_t Depart; bool Croissant; bool Trouve; int32_t Indice; };
    // Among equal values the direction decides: 3 is found at 1 going up and at 2 going down. A
    // missing value gives its insertion position: 4 belongs at 3, before the 5, and 9 at 4, the
    // end.
    const Cas cas[] = {
        {3, 0, true, true, 1},
        {3, 3, false, true, 2},
        {4, 0, true, false, 3},
        {9, 0, true, false, 4},
        {3, 4, true, false, 4},  // start out of range
        {3, -1, true, false, -1},
    };
    for (const Cas& c : cas) {
        // No case expects -99, so a search that failed to write the index would show up.
        int32_t i = -99;
        EXPECT_EQ(a->ChercherElement(c.Valeur, i, c.Depart, c.Croissant), c.Trouve) << c.Valeur << " " << c.Depart;
        EXPECT_EQ(i, c.Indice) << c.Valeur << " " << c.Depart;
    }
    // Unsorted: linear scan; running off the end gives the count (ascending) or -1.
    auto b = Tableau({5, 3, 3, 1});
    int32_t i = 0;
    EXPECT_TRUE(b->ChercherElement(3, i, 0, true));
    EXPECT_EQ(i, 1);
    // Going down from 3, the scan passes the 1 and stops at the 3 in position 2, not at the one in
    // position 1.
    EXPECT_TRUE(b->ChercherElement(3, i, 3, false));
    EXPECT_EQ(i, 2);
    EXPECT_FALSE(b->ChercherElement(4, i, 3, false));
    EXPECT_EQ(i, -1);
}

TEST(Array, SuppressionsInclusionEtValeursNulles)
{
    auto a = Tableau({7, 7, 7});
    EXPECT_EQ(a->SupprimerValeur(7, 2), 2);
    EXPECT_EQ(a->NombreElements(), 1);
    auto b = Tableau({7, 7, 7});
    // A limit of -1 removes all the matches, where the limit of 2 above left one.
    EXPECT_EQ(b->SupprimerValeur(7, -1), 3);
    // Removing elements does not shrink the storage; it takes Compacter to bring the capacity down
    // to the count.
    EXPECT_GE(b->Taille(), 3);
    b->Compacter();
    EXPECT_EQ(b->Taille(), b->NombreElements());

    auto vide = Nouveau<TArrayOfCardinal>();
    // An empty array does not count as included in another one.
    EXPECT_FALSE(vide->EstInclusDans(a.get()));
    EXPECT_TRUE(a->EstInclusDans(Tableau({1, 7}).get()));

    auto s = Nouveau<TArrayOfString>();
    s->AjouterElement(QStringLiteral("x"));
    // Position -1 and the count both lie just outside the elements, so both give the null value of
    // the element type.
    EXPECT_EQ(s->ElementOuValeurNulle(-1), QString());
    EXPECT_TRUE(s->EstValeurNulle(s->NombreElements()));
    EXPECT_FALSE(s->EstValeurNulle(0));

    EXPECT_TRUE(Nouveau<TArrayOfCardinal>()->MemesValeursQue(Nouveau<TArrayOfCardinal>().get()));
    // The comparison goes position by position, so the same values in another order are not equal.
    EXPECT_FALSE(Tableau({1, 2})->MemesValeursQue(Tableau({2, 1}).get()));
}

TEST(Array, DeplacementEtIteration)
{
    auto a = Tableau({10, 20, 30, 40});
    // The target is the final position: once 10 is taken out, 20 and 30 move down and 10 lands at
    // 2.
    a->DeplacerElement(0, 2);
    EXPECT_EQ(Valeurs(*a), (std::vector<uint32_t>{20, 30, 10, 40}));

    // Removing the current element during a loop skips the one that moves into its place.
    std::vector<uint32_t> vus;
    auto it = a->GetEnumerator();
    int32_t indice = -1;
    while (it.MoveNext()) {
        ++indice;
        vus.push_back(it.Current());
        // At index 1 the 30 is removed and the array becomes {20, 10, 40}. The enumerator goes on
        // to index 2, so it reads 40 and never shows 10.
        if (it.Current() == 30)
            a->ExtraireElement(indice);
    }
    EXPECT_EQ(vus, (std::vector<uint32_t>{20, 30, 40}));
}

TEST(Array, AssignVerifieLaClasseAvantDeToucherALaCible)
{
    auto cible = Tableau({1, 2, 3});
    // A mode other than 0 makes it visible if the refused copy below had reset the settings.
    cible->SetModeComparaison(1);
    auto autre = Nouveau<TArrayOfInteger>();
    autre->AjouterElement(-5);
    EXPECT_THROW(cible->Assign(autre.get()), EInvalidCast);
    EXPECT_EQ(Valeurs(*cible), (std::vector<uint32_t>{1, 2, 3}));
    EXPECT_EQ(cible->ModeComparaison(), 1);
    EXPECT_THROW(cible->Ajouter(autre.get()), EInvalidCast);

    Possede<TCustomArray> copie(cible->Dupliquer());
    ASSERT_NE(copie, nullptr);
    // Dupliquer creates the copy from the meta-class of the source, so the result has its concrete
    // class although the pointer is of the base type.
    EXPECT_EQ(&copie->ClassType(), &cible->ClassType());
    EXPECT_TRUE(dynamic_cast<TArrayOfCardinal*>(copie.get())->MemesValeursQue(cible.get()));
    EXPECT_EQ(copie->Taille(), 3);
}

TEST(Array, CopieDUnTableauProprietaireNePossedeRien)
{
    // The counter is static and shared by the whole program, so it is reset before it is used.
    TObjetCompte::Vivants = 0;
    {
        auto proprietaire = Nouveau<TArrayOfObject>();
        // Ownership is turned on before the objects go in; from here on the array releases them.
        proprietaire->SetLibererElements(true);
        proprietaire->AjouterElement(new TObjetCompte(1));
        proprietaire->AjouterElement(new TObjetCompte(2));
        {
            // Both copies live in this inner block and are destroyed at its end, before the live
            // objects are counted.
            auto copie = Nouveau<TArrayOfObject>();
            copie->Assign(proprietaire.get());
            EXPECT_FALSE(copie->LibererElements());
            EXPECT_EQ(copie->NombreElements(), 2);
            Possede<TCustomArray> duplique(proprietaire->Dupliquer());
            EXPECT_FALSE(duplique->LibererElements());
        }
        EXPECT_EQ(TObjetCompte::Vivants, 2); // the copies released nothing
        // In an owning array, extracting an element also releases it, so the count falls from 2 to
        // 1.
        proprietaire->ExtraireElement(0);
        EXPECT_EQ(TObjetCompte::Vivants, 1);
        // Replacing an element by itself keeps it.
        proprietaire->SetElement(0, proprietaire->ElementOuValeurNulle(0));
        EXPECT_EQ(TObjetCompte::Vivants, 1);
    }
    EXPECT_EQ(TObjetCompte::Vivants, 0); // released once, by the owner
}

TEST(Array, SerialiseEtRelu)
{
    auto a = Nouveau<TArrayOfString>();
    a->SetIncrementTaille(7);
    a->AjouterElement(QStringLiteral("b"));
    a->AjouterElement(QStringLiteral("a"));
    // Turning sorting on reorders "b", "a" at once, so the stream holds "a" first.
    a->SetToujoursTrie(true);
    a->SetTraceActive(false);
    FluxBinaire flux;
    a->SerialiserTout(flux.F, TFSComplet::Classe());
    flux.Rembobiner();
    auto b = Nouveau<TArrayOfString>();
    // This element must be gone after the read, which empties the array before filling it.
    b->AjouterElement(QStringLiteral("ancien"));
    b->DeserialiserTout(flux.F, TFSComplet::Classe());
    EXPECT_EQ(b->NombreElements(), 2);
    EXPECT_EQ(b->ElementOuValeurNulle(0), QStringLiteral("a"));
    EXPECT_EQ(b->ElementOuValeurNulle(1), QStringLiteral("b"));
    EXPECT_GE(b->Taille(), b->NombreElements());
    EXPECT_EQ(b->IncrementTaille(), 7);
    EXPECT_TRUE(b->ToujoursTrie());
    EXPECT_FALSE(b->GetTraceActive());
    // The disabled trace was read back with the other settings, so tracing gives an empty text.
    EXPECT_TRUE(b->Tracer(false, nullptr).isEmpty());

    // A count that the data cannot hold fails on the data.
    FluxBinaire flux2;
    a->SerialiserTout(flux2.F, TFSComplet::Classe());
    QByteArray octets = flux2.Octets();
    // Removes 2 * 5 + 4 = 14 bytes from the end. A huge count is then put back with no element
    // behind it, so reading the first element must fail.
    octets.chop(2 * (4 + 1) + 4); // the two elements ("a", "b") and the count
    octets.append(QByteArray::fromHex("ffffff7f"));
    FluxBinaire menteur(octets);
    EXPECT_THROW(b->DeserialiserTout(menteur.F, TFSComplet::Classe()), EReadError);
}

TEST(Array, AccesParParametre)
{
    auto a = Tableau({4, 8});
    IPtr<TParametreCardinal> p = TParametreCardinal::CreerParametre(QString(), 0);
    a->GetElementParam(1, p.get());
    EXPECT_EQ(p->Valeur(), 8u);
    p->SetValeur(6);
    EXPECT_EQ(a->AjouterElementParam(p.get()), 2);
    EXPECT_TRUE(a->ElementParamExiste(p.get()));
    // It holds 6 as well, a value the array already contains, so the refusal can only come from
    // the parameter's class.
    IPtr<TParametreInteger> faux = TParametreInteger::CreerParametre(QString(), 6);
    EXPECT_THROW(a->AjouterElementParam(faux.get()), EInvalidCast);
    // Two initial elements and the accepted 6 make three; the refused parameter added nothing.
    EXPECT_EQ(a->NombreElements(), 3);
}

TEST(Array, Trace)
{
    auto a = Tableau({3});
    TTraceurTexte traceur;
    // The three texts checked below come from different levels of the trace: the class name from
    // the heading, the count from the attributes and the value from the element.
    const QString t = a->Tracer(false, &traceur);
    EXPECT_TRUE(t.contains(QStringLiteral("TArrayOfCardinal")));
    EXPECT_TRUE(t.contains(QStringLiteral("NombreElements = 1")));
    EXPECT_TRUE(t.contains(QStringLiteral("Valeur = 3")));
}
