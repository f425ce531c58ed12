#include "values/conteneurs/TableauIndices.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/FSComplet.h"
#include "core/serialisation/Stream.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/Module.h"

#include <QByteArray>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace orv {
namespace {

using V = std::vector<uint32_t>;

TypeTableauIndices Record(const V& valeurs)
{
    TypeTableauIndices t;
    InitialiserTableauIndices(t);
    for (uint32_t v : valeurs)
        AjouterDansTableauIndices(v, t);
    return t;
}

TEST(TypeTableauIndices, CapaciteParPasDeCinq)
{
    TypeTableauIndices t;
    InitialiserTableauIndices(t);
    EXPECT_EQ(t.NombreMaxElements, 5u);
    EXPECT_EQ(t.NombreElements, 0u);
    for (uint32_t v : {60, 10, 50, 20, 40, 30})
        EXPECT_TRUE(AjouterDansTableauIndices(v, t));
    EXPECT_EQ(t.NombreMaxElements, 10u);
    EXPECT_EQ(TableauIndicesVersCardinaux(t), (V{10, 20, 30, 40, 50, 60}));
    EXPECT_TRUE(RetirerDeTableauIndices(30, t));
    EXPECT_EQ(t.NombreMaxElements, 5u);
    EXPECT_FALSE(RetirerDeTableauIndices(30, t));

    // The last element of a 5-slot table leaves no block; the next insertion brings 5 back.
    TypeTableauIndices u = Record({7});
    SupprimerPositionTableauIndices(1, u);
    EXPECT_FALSE(u.AUnBloc());
    EXPECT_EQ(u.NombreMaxElements, 0u);
    AjouterDansTableauIndices(8, u);
    EXPECT_EQ(u.NombreMaxElements, 5u);
}

TEST(TypeTableauIndices, Recherche)
{
    struct Cas { uint32_t valeur; bool trouve; uint32_t position; };
    TypeTableauIndices vide;
    uint32_t p = 99;
    EXPECT_FALSE(ChercherDansTableauIndices(5, vide, p));
    EXPECT_EQ(p, 1u);

    const TypeTableauIndices t = Record({10, 20, 30});
    for (const Cas& c : {Cas{25, false, 3}, Cas{20, true, 2}, Cas{40, false, 4}, Cas{5, false, 1},
                         Cas{10, true, 1}, Cas{30, true, 3}}) {
        EXPECT_EQ(ChercherDansTableauIndices(c.valeur, t, p), c.trouve) << c.valeur;
        EXPECT_EQ(p, c.position) << c.valeur;
    }
    EXPECT_TRUE(EstDansTableauIndices(Record({0xFFFFFFFFu, 1}), 0xFFFFFFFFu)); // unsigned order

    p = 77;
    TypeTableauIndices n;
    TableauIndicesDepuisTableau(n, {3, 1, 3});
    EXPECT_FALSE(ChercherNonTrieDansTableauIndices(4, n, p));
    EXPECT_EQ(p, 77u);
    EXPECT_TRUE(ChercherNonTrieDansTableauIndices(3, n, p));
    EXPECT_EQ(p, 1u);
}

TEST(TypeTableauIndices, AjoutsEtDoublons)
{
    TypeTableauIndices t = Record({10, 20});
    EXPECT_FALSE(AjouterDansTableauIndices(20, t));
    EXPECT_EQ(TableauIndicesVersCardinaux(t), (V{10, 20}));
    EXPECT_TRUE(AjouterDoublonDansTableauIndices(20, t));
    EXPECT_EQ(TableauIndicesVersCardinaux(t), (V{10, 20, 20}));
    AjouterEnFinTableauIndices(1, t);
    EXPECT_EQ(TableauIndicesVersCardinaux(t), (V{10, 20, 20, 1}));
    EXPECT_EQ(ElementTableauIndices(t, 4), 1u);
}

TEST(TypeTableauIndices, DepuisTableauGardeLOrdre)
{
    struct Cas { V valeurs; uint32_t capacite; };
    for (const Cas& c : {Cas{{}, 5}, Cas{{3, 1}, 5}, Cas{{1, 2, 3, 4, 5}, 10}, Cas{{1, 2, 3, 4, 5, 6}, 10}}) {
        TypeTableauIndices t = Record({9, 8});
        EXPECT_EQ(TableauIndicesDepuisTableau(t, c.valeurs), c.valeurs.size());
        EXPECT_EQ(t.NombreMaxElements, c.capacite);
        EXPECT_EQ(TableauIndicesVersCardinaux(t), c.valeurs);
    }
}

TEST(TypeTableauIndices, CopiesIndependantes)
{
    // Copies and assignments never share a block: changing or freeing one leaves the other.
    TypeTableauIndices a = Record({1, 2, 3});
    TypeTableauIndices b = a;
    TypeTableauIndices c;
    c = a;
    AjouterDansTableauIndices(4, b);
    ViderTableauIndices(c);
    EXPECT_EQ(TableauIndicesVersCardinaux(a), (V{1, 2, 3}));
    EXPECT_EQ(TableauIndicesVersCardinaux(b), (V{1, 2, 3, 4}));

    TypeTableauIndices d;
    CopierTableauIndices(a, d);
    EXPECT_EQ(d.NombreMaxElements, a.NombreMaxElements);
    RetirerDeTableauIndices(1, a);
    EXPECT_EQ(TableauIndicesVersCardinaux(d), (V{1, 2, 3}));

    TypeTableauIndices e = std::move(d);
    EXPECT_EQ(d.NombreElements, 0u);
    EXPECT_EQ(d.NombreMaxElements, 0u);
    EXPECT_EQ(TableauIndicesVersCardinaux(e), (V{1, 2, 3}));

    TypeTableauIndices sansBloc, copie = Record({5});
    CopierTableauIndices(sansBloc, copie);
    EXPECT_FALSE(copie.AUnBloc());
}

TEST(TypeTableauIndices, UnionSoustractionCommuns)
{
    TypeTableauIndices d = Record({2, 4, 6});
    UnionDansTableauIndices(Record({1, 4, 7, 8}), d);
    EXPECT_EQ(TableauIndicesVersCardinaux(d), (V{1, 2, 4, 6, 7, 8}));
    EXPECT_EQ(d.NombreMaxElements, 10u); // grown by 5 once to hold 3 + 4

    TypeTableauIndices sansBloc;
    UnionDansTableauIndices(Record({3}), sansBloc);
    EXPECT_EQ(TableauIndicesVersCardinaux(sansBloc), (V{3}));

    UnionDansTableauIndices(d, d);
    EXPECT_EQ(TableauIndicesVersCardinaux(d), (V{1, 2, 4, 6, 7, 8}));

    SoustraireDeTableauIndices(Record({2, 7, 9}), d);
    EXPECT_EQ(TableauIndicesVersCardinaux(d), (V{1, 4, 6, 8}));
    TypeTableauIndices vide;
    SoustraireDeTableauIndices(Record({2}), vide);
    EXPECT_EQ(vide.NombreMaxElements, 5u);

    TypeTableauIndices a = Record({1, 2, 3}), b = Record({2, 3, 4});
    RetirerElementsCommuns(a, b);
    EXPECT_EQ(TableauIndicesVersCardinaux(a), (V{1}));
    EXPECT_EQ(TableauIndicesVersCardinaux(b), (V{4}));
}

TEST(TypeTableauIndices, Comparaison)
{
    struct Cas { V a, b; int32_t attendu; };
    for (const Cas& c : {Cas{{5}, {1, 2}, -1}, Cas{{1, 3}, {1, 2}, 1}, Cas{{1, 2}, {1, 2}, 0},
                         Cas{{1, 0xFFFFFFFFu}, {1, 2}, 1}, Cas{{}, {}, 0}})
        EXPECT_EQ(ComparerTableauxIndices(Record(c.a), Record(c.b)), c.attendu);
}

// ---- the class form

Possede<TTableauIndices> Classe(const V& valeurs, int32_t page = 16)
{
    Possede<TTableauIndices> t(Creer<TTableauIndices>(page));
    for (uint32_t v : valeurs)
        t->AjouterUnIndiceNonTrie(v);
    return t;
}

TEST(TTableauIndices, PositionsEtPages)
{
    auto t = Classe({1, 2}, 4);
    EXPECT_EQ(t->NombreMaxElements(), 4);
    EXPECT_TRUE(t->AjouterEnIemePosition(7, 4));
    EXPECT_EQ(t->Items(), (V{1, 2, 0, 7}));
    EXPECT_FALSE(t->AjouterEnIemePosition(7, 0));
    EXPECT_EQ(t->Items(), (V{1, 2, 0, 7}));
    EXPECT_TRUE(t->AjouterEnIemePosition(9, 10)); // pages added until position 10 fits
    EXPECT_EQ(t->NombreMaxElements(), 12);
    EXPECT_EQ(t->NombreElements(), 10);
    EXPECT_TRUE(t->AjouterEnIemePosition(5, 1));
    EXPECT_EQ(t->GetIndice(1), 5u);
    EXPECT_EQ(t->GetIndice(2), 1u);

    auto u = Classe({}, 4);
    u->AjouterIndices({50, 10, 40, 20, 30});
    EXPECT_EQ(u->Items(), (V{10, 20, 30, 40, 50}));
    EXPECT_EQ(u->NombreMaxElements(), 8);
    EXPECT_TRUE(u->SupprimerUnIndice(30));
    EXPECT_EQ(u->NombreMaxElements(), 4);
    EXPECT_EQ(u->RangIndice(35), 3);
    EXPECT_EQ(u->RangIndice(99), 5);
    EXPECT_FALSE(u->SupprimerUnIndice(30));
}

TEST(TTableauIndices, DoublonsSommeParcours)
{
    auto t = Classe({3, 1, 3, 2, 1});
    t->SupprimerDoublons();
    EXPECT_EQ(t->Items(), (V{3, 1, 2}));
    EXPECT_EQ(t->NombreMaxElements(), 16);

    auto s = Classe({1, 2});
    s->Sommer(Classe({10, 20}).get());
    EXPECT_EQ(s->Items(), (V{11, 22}));
    s->Sommer(Classe({10}).get());
    EXPECT_EQ(s->Items(), (V{11, 22}));
    auto vide = Classe({});
    vide->Sommer(s.get());
    EXPECT_EQ(vide->Items(), (V{11, 22}));

    int32_t retour = -1;
    EXPECT_FALSE(Classe({})->Parcourir(nullptr, retour, [](TTableauIndices*, uint32_t, TObject*) { return true; }));
    EXPECT_EQ(retour, 0);
    std::vector<uint32_t> vus;
    auto p = Classe({5, 6, 7, 8});
    EXPECT_TRUE(p->Parcourir(nullptr, retour, [&](TTableauIndices* e, uint32_t i, TObject*) {
        EXPECT_EQ(e, p.get());
        vus.push_back(i);
        return i == 7;
    }));
    EXPECT_EQ(retour, 3);
    EXPECT_EQ(vus, (V{5, 6, 7}));
    EXPECT_FALSE(p->Parcourir(nullptr, retour, [](TTableauIndices*, uint32_t, TObject*) { return false; }));
    EXPECT_EQ(retour, 4);
}

TEST(TTableauIndices, TrisEtEnsembles)
{
    V melange;
    uint32_t x = 7;
    for (int i = 0; i < 300; ++i)
        melange.push_back((x = x * 1664525u + 1013904223u) % 50 + (i % 3 == 0 ? 0xFFFFFF00u : 0));
    V trie = melange;
    std::sort(trie.begin(), trie.end());
    auto r = Classe(melange);
    r->TrierRapidement();
    EXPECT_EQ(r->Items(), trie);
    auto b = Classe(melange);
    b->TrierABulle();
    EXPECT_EQ(b->Items(), trie);

    auto a = Classe({2, 4, 6});
    a->Add(Classe({1, 4, 9}).get());
    EXPECT_EQ(a->Items(), (V{1, 2, 4, 6, 9}));
    a->Sub(Classe({4, 5}).get());
    EXPECT_EQ(a->Items(), (V{1, 2, 6, 9}));
    a->AddNonTries(Classe({0}).get());
    EXPECT_EQ(a->Items(), (V{1, 2, 6, 9, 0}));

    auto petit = Classe({2, 6}), grand = Classe({1, 2, 5, 6});
    EXPECT_TRUE(petit->EstInclusDans(grand.get()));
    EXPECT_FALSE(grand->EstInclusDans(petit.get()));
    EXPECT_TRUE(Classe({})->EstInclusDans(petit.get()));
    EXPECT_TRUE(petit->AUnIndiceEnCommun(grand.get()));
    EXPECT_FALSE(petit->AUnIndiceEnCommun(Classe({1, 5}).get()));
    auto inter = grand->Intersection(Classe({0, 2, 3, 6}, 4).get());
    EXPECT_EQ(inter->Items(), (V{2, 6}));
    EXPECT_EQ(inter->TaillePage(), 4);

    auto copie = Possede<TTableauIndices>(Creer<TTableauIndices>(grand.get()));
    grand->Vider();
    EXPECT_EQ(copie->Items(), (V{1, 2, 5, 6}));
}

QByteArray Serialiser(TTableauIndices& t)
{
    TMemoryStream flux;
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    t.SerialiserTout(f.get(), TFSComplet::Classe());
    return flux.Donnees();
}

void Deserialiser(TTableauIndices& t, const QByteArray& octets)
{
    TMemoryStream flux(octets);
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    t.DeserialiserTout(f.get(), TFSComplet::Classe());
}

TEST(TTableauIndices, FormeSerialisee)
{
    auto t = Classe({0x11223344u, 2}, 5);
    const QByteArray octets = Serialiser(*t);
    EXPECT_EQ(octets, QByteArray::fromHex("02000000" "44332211" "02000000"));
    EXPECT_EQ(Serialiser(*Classe({})), QByteArray::fromHex("00000000"));

    Possede<TTableauIndices> lu(Creer<TTableauIndices>()); // no page size until read
    EXPECT_EQ(lu->TaillePage(), 0);
    Deserialiser(*lu, octets);
    EXPECT_EQ(lu->Items(), (V{0x11223344u, 2}));
    EXPECT_EQ(lu->TaillePage(), 16);
    EXPECT_EQ(lu->NombreMaxElements(), 16);

    struct Cas { int32_t nombre; int32_t capacite; };
    for (const Cas& c : {Cas{20, 32}, Cas{16, 16}, Cas{0, 0}, Cas{1, 16}}) {
        V valeurs;
        for (int32_t i = 0; i < c.nombre; ++i)
            valeurs.push_back(static_cast<uint32_t>(i));
        auto r = Classe({7, 8});
        Deserialiser(*r, Serialiser(*Classe(valeurs)));
        EXPECT_EQ(r->NombreMaxElements(), c.capacite) << c.nombre;
        EXPECT_EQ(r->Items(), valeurs);
    }
}

TEST(TTableauIndices, UnFluxAbimeLaisseLaTableIntacte)
{
    for (const char* hex : {"03000000" "01000000", "FFFFFFFF", "0100"}) {
        auto r = Classe({4, 5});
        EXPECT_THROW(Deserialiser(*r, QByteArray::fromHex(hex)), EReadError) << hex;
        EXPECT_EQ(r->Items(), (V{4, 5})) << hex;
    }
}

TEST(TTableauIndices, UnLecteurCreeLaTableParSonNomDeClasse)
{
    InitialiserModule_values_conteneurs();
    auto t = Classe({3, 9});
    TMemoryStream flux;
    Possede<TBinaryFormatter> f(Creer<TBinaryFormatter>(TEncodage::UTF8(), true, &flux, false));
    f->SerialiserObjet(t.get(), TFSComplet::Classe());
    flux.SetPosition(0);
    Possede<TObject> o(f->DeserialiserObjet(TFSComplet::Classe()));
    auto* lu = dynamic_cast<TTableauIndices*>(o.get());
    ASSERT_NE(lu, nullptr);
    EXPECT_EQ(lu->Items(), (V{3, 9}));
    EXPECT_EQ(lu->TaillePage(), 16);
}

} // namespace
} // namespace orv
