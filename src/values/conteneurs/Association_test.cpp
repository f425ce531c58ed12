/*
 * Exercises the association template through its concrete instances: defaults, key order, slot
 * reuse, capacity, ownership of objects, copying, merging, walks, deferred removal and enciphered
 * keys. The ownership tests share a fixture that gives each tracked object its own destruction
 * counter, which outlives the object and can be read after it is freed. Associations are created
 * through Nouvelle and held by a Possede, so a reset destroys them at a chosen point. Objects that
 * no association frees are deleted by the test itself.
 */
#include "platform/rtl/Possede.h"
#include "values/conteneurs/AssociationCardinalCardinal.h"
#include "values/conteneurs/AssociationCardinalObjet.h"
#include "values/conteneurs/AssociationClasseClasse.h"
#include "values/conteneurs/AssociationLoginHexaObjet.h"
#include "values/conteneurs/AssociationObjetClasse.h"
#include "values/conteneurs/AssociationStringCardinal.h"
#include "values/conteneurs/AssociationStringDouble.h"
#include "values/conteneurs/AssociationStringObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <vector>

namespace orv {
namespace {

// An object that counts its destructions in a counter the test keeps (addresses are reused
// once freed, so they cannot tell objects apart).
struct Suivi : TObject
{
    explicit Suivi(std::shared_ptr<int> ACompteur) : FCompteur(std::move(ACompteur)) {}
    // The count is raised before it is checked, so a first destruction sees 1 and any higher count
    // is reported as a failure.
    ~Suivi() override { EXPECT_EQ(++*FCompteur, 1) << "freed twice"; }
    std::shared_ptr<int> FCompteur;
};

// Keeps one counter per object made by Nouveau, keyed by address. The addresses serve only as map
// keys and are not dereferenced, so Detruit can be asked about an object that no longer exists.
struct Objets : ::testing::Test
{
    std::map<const TObject*, std::shared_ptr<int>> compteurs;
    int nombreDetruits() const
    {
        int n = 0;
        for (const auto& [o, c] : compteurs)
            n += *c;
        return n;
    }
    Suivi* Nouveau()
    {
        auto c = std::make_shared<int>(0);
        auto* o = new Suivi(c);
        // A reused address takes over the old entry, so nombreDetruits can total earlier objects
        // only while their addresses have not been handed out again. The test that uses the total
        // creates both its objects before freeing either.
        compteurs[o] = c;
        return o;
    }
    // at() throws for a pointer that Nouveau did not return, rather than reporting it as still
    // alive.
    bool Detruit(const TObject* o) const { return *compteurs.at(o) != 0; }
};

template <class A, class... Args>
Possede<A> Nouvelle(Args... args)
{
    return Possede<A>(Creer<A>(args...));
}

// Collects the keys with the association's own key cursor, so calling it restarts any walk by key
// already under way on the same association.
std::vector<QString> Cles(TAssociationStringCardinal& a)
{
    std::vector<QString> r;
    QString c;
    for (bool ok = a.PremiereCle(c); ok; ok = a.CleSuivante(c))
        r.push_back(c);
    return r;
}

TEST(Association, DefautEtRetraitParLaValeurParDefaut)
{
    auto a = Nouvelle<TAssociationStringCardinal>(7u, false);
    EXPECT_EQ(a->GetValeur(QStringLiteral("x")), 7u);
    a->SetValeur(QStringLiteral("x"), 1);
    a->SetValeur(QStringLiteral("y"), 2);
    EXPECT_EQ(a->GetValeur(QStringLiteral("x")), 1u);
    a->SetValeur(QStringLiteral("x"), 7); // storing the default removes the key
    EXPECT_FALSE(a->CleEstPresente(QStringLiteral("x")));
    EXPECT_EQ(a->NombreCles(), 1);
    // IndexOf is a position in key order: once x is gone, y moves from 1 to 0.
    EXPECT_EQ(a->IndexOf(QStringLiteral("x")), -1);
    EXPECT_EQ(a->IndexOf(QStringLiteral("y")), 0);
    // Storing the default under an absent key adds nothing, so the count stays at 1.
    a->SetValeur(QStringLiteral("absente"), 7);
    EXPECT_EQ(a->NombreCles(), 1);

    auto c = Nouvelle<TAssociationClasseClasse>();
    EXPECT_EQ(c->GetValeur(MetaClasseDe<TObjetInterfacable>()), MetaClasseDe<TObject>());
    auto o = Nouvelle<TAssociationObjetClasse>();
    TObject obj;
    o->SetValeur(&obj, MetaClasseDe<TObjetInterfacable>());
    EXPECT_EQ(o->GetValeur(&obj), MetaClasseDe<TObjetInterfacable>());
    o->SetValeur(&obj, MetaClasseDe<TObject>()); // the root class is the default: the key goes
    EXPECT_EQ(o->NombreCles(), 0);
    EXPECT_EQ(Nouvelle<TAssociationStringDouble>(-1.5, false)->GetValeur(QStringLiteral("z")), -1.5);
}

TEST(Association, OrdreDesClesEtRechercheDeLInferieure)
{
    auto a = Nouvelle<TAssociationStringCardinal>(0u, false);
    for (const char* c : {"x", "b", "k", "a", "A"})
        a->SetValeur(QString::fromUtf8(c), 1);
    // The comparison is ordinal, so A (65) comes before a (97), whatever the order of insertion.
    EXPECT_EQ(Cles(*a), (std::vector<QString>{"A", "a", "b", "k", "x"}));
    a->SetValeur(QStringLiteral("a"), 0);
    a->SetValeur(QStringLiteral("A"), 0);
    EXPECT_EQ(a->NiemeCle(1), QStringLiteral("k"));

    struct Cas { const char* cherchee; bool trouve; const char* cle; };
    // ChercherCle gives the greatest key not above the one sought. With b, k and x left, m gives
    // k, x gives itself and zz gives x, while a lies below them all and finds nothing.
    for (const Cas& c : {Cas{"m", true, "k"}, Cas{"a", false, ""}, Cas{"x", true, "x"}, Cas{"zz", true, "x"}}) {
        // Starting from a non-empty text shows that a failed search clears the output instead of
        // leaving it as it was.
        QString cle = QStringLiteral("sale");
        EXPECT_EQ(a->ChercherCle(QString::fromUtf8(c.cherchee), cle), c.trouve) << c.cherchee;
        EXPECT_EQ(cle, QString::fromUtf8(c.cle)) << c.cherchee;
    }
}

TEST(Association, LesTrousSontReutilisesDernierLibererPremier)
{
    auto a = Nouvelle<TAssociationCardinalCardinal>(0u, true);
    for (uint32_t k = 1; k <= 5; ++k)
        a->SetValeur(k, k * 10);
    const int32_t slotDe2 = a->EmplacementDeCle(2);
    const int32_t slotDe4 = a->EmplacementDeCle(4);
    // Removing 2 and then 4 leaves two holes. NombreEmplacements counts holes too, so it stays at
    // 5 with three pairs held; 100 and 50 fill the holes, and only 60 needs a sixth slot.
    a->SetValeur(2, 0);
    a->SetValeur(4, 0);
    EXPECT_EQ(a->NombreEmplacements(), 5);
    a->SetValeur(100, 1);
    a->SetValeur(50, 2);
    EXPECT_EQ(a->EmplacementDeCle(100), slotDe4); // freed last, reused first
    EXPECT_EQ(a->EmplacementDeCle(50), slotDe2);
    EXPECT_EQ(a->NombreEmplacements(), 5);
    a->SetValeur(60, 3);
    EXPECT_EQ(a->NombreEmplacements(), 6);
    EXPECT_EQ(a->GetValeur(50), 2u);
    EXPECT_EQ(a->GetValeur(3), 30u);
    uint32_t cle = 0;
    // The lookup by value must still lead from 30 to key 3 after neighbouring slots have changed
    // hands.
    EXPECT_TRUE(a->ValeurEstPresente(30, cle));
    EXPECT_EQ(cle, 3u);
}

TEST(Association, CapaciteParVingtEmplacements)
{
    auto a = Nouvelle<TAssociationCardinalCardinal>(0u, false);
    std::vector<int32_t> capacites;
    for (uint32_t k = 1; k <= 41; ++k) {
        a->SetValeur(k, k);
        // Only changes of capacity are recorded. A capacity of 20 cannot hold the 21st pair, nor
        // 40 the 41st, so 41 insertions are just enough to see the third size.
        if (capacites.empty() || capacites.back() != a->CapaciteAssocs())
            capacites.push_back(a->CapaciteAssocs());
    }
    EXPECT_EQ(capacites, (std::vector<int32_t>{20, 40, 60}));
    a->Vider();
    EXPECT_EQ(a->CapaciteAssocs(), 60); // never shrinks
    EXPECT_EQ(a->NombreCles(), 0);
}

TEST_F(Objets, UneAssociationProprietaireLibereCeQuElleLache)
{
    auto a = Nouvelle<TAssociationStringObject>(true, false);
    Suivi* o1 = Nouveau();
    Suivi* o2 = Nouveau();
    Suivi* o3 = Nouveau();
    a->SetValeur(QStringLiteral("k"), o1);
    a->SetValeur(QStringLiteral("k"), o2); // the replaced object goes with its association
    EXPECT_TRUE(Detruit(o1));
    EXPECT_FALSE(Detruit(o2));
    a->SetValeur(QStringLiteral("k"), o2); // the same object again: nothing happens
    EXPECT_FALSE(Detruit(o2));
    a->SetValeur(QStringLiteral("k"), nullptr);
    EXPECT_TRUE(Detruit(o2));
    a->SetValeur(QStringLiteral("g"), o3);
    // Detaching removes the pair without freeing the object, which then belongs to the caller;
    // hence the delete below. The second call returns false because the pair is already gone.
    EXPECT_TRUE(a->DetacherAssociation(QStringLiteral("g"), o3));
    EXPECT_FALSE(Detruit(o3));
    EXPECT_FALSE(a->DetacherAssociation(QStringLiteral("g"), o3));
    delete o3;

    Suivi* o4 = Nouveau();
    a->SetValeur(QStringLiteral("z"), o4);
    a.reset(); // destruction empties, freeing the values
    EXPECT_TRUE(Detruit(o4));
}

TEST_F(Objets, UnObjetSousDeuxClesEstLibereAvecSaDerniereAssociation)
{
    auto a = Nouvelle<TAssociationCardinalObjet>(true, true);
    Suivi* partage = Nouveau();
    Suivi* seul = Nouveau();
    a->SetValeur(1, partage);
    a->SetValeur(2, partage);
    a->SetValeur(3, seul);
    // Key 2 still holds the object, so dropping key 1 must not free it.
    a->SetValeur(1, nullptr);
    EXPECT_FALSE(Detruit(partage));
    a->SetValeur(2, seul); // replacing the last holder of an object frees it...
    EXPECT_TRUE(Detruit(partage));
    EXPECT_FALSE(Detruit(seul)); // ...but never an object still held elsewhere
    // Keys 2 and 3 both hold the same object at this point, so emptying meets it twice.
    a->Vider();
    EXPECT_TRUE(Detruit(seul)); // freed once although held twice
    EXPECT_EQ(nombreDetruits(), 2);

    // Without ownership nothing is freed.
    auto b = Nouvelle<TAssociationCardinalObjet>(false, true);
    Suivi* o = Nouveau();
    b->SetValeur(1, o);
    b->SetValeur(1, nullptr);
    b.reset();
    EXPECT_FALSE(Detruit(o));
    delete o;
}

TEST_F(Objets, LaProprieteNeChangeQueSurUneAssociationVide)
{
    auto a = Nouvelle<TAssociationStringObject>(false, false);
    Suivi* o = Nouveau();
    a->SetValeur(QStringLiteral("k"), o);
    // The request is ignored while a key is present, so the object survives Vider. The same
    // request is accepted once the association is empty.
    a->SetLibererValeurs(true);
    EXPECT_FALSE(a->LibererValeurs());
    a->Vider();
    EXPECT_FALSE(Detruit(o));
    a->SetLibererValeurs(true);
    EXPECT_TRUE(a->LibererValeurs());
    delete o;
}

TEST_F(Objets, AssignRefuseDeDonnerDeuxProprietairesAuxObjets)
{
    auto source = Nouvelle<TAssociationStringObject>(true, false);
    Suivi* o = Nouveau();
    source->SetValeur(QStringLiteral("k"), o);

    auto proprietaire = Nouvelle<TAssociationStringObject>(true, false);
    // The refusal must leave the target empty: had the pair been copied, both associations would
    // free the same object.
    EXPECT_THROW(proprietaire->Assign(*source), EInvalidOperation);
    EXPECT_EQ(proprietaire->NombreCles(), 0);
    EXPECT_THROW(proprietaire->Fusionner(*source), EInvalidOperation);

    // A target that does not own its values may copy from an owning source. It also asks for the
    // reverse lookup that the source was built without.
    auto vue = Nouvelle<TAssociationStringObject>(false, true);
    vue->Assign(*source);
    EXPECT_EQ(vue->GetValeur(QStringLiteral("k")), o);
    QString cle;
    EXPECT_TRUE(vue->ValeurEstPresente(o, cle)); // the value index is rebuilt for this target
    EXPECT_EQ(cle, QStringLiteral("k"));
    // The view and the refused owner go first, to show that neither frees the object; the source,
    // still holding it, does so last.
    vue.reset();
    proprietaire.reset();
    EXPECT_FALSE(Detruit(o));
    source.reset();
    EXPECT_TRUE(Detruit(o));
}

TEST(Association, AssignCopieLesCouplesEtLesTrous)
{
    auto source = Nouvelle<TAssociationCardinalCardinal>(0u, true);
    for (uint32_t k : {5u, 1u, 3u})
        source->SetValeur(k, 100 - k);
    // Leaves two pairs in three slots, the hole being where key 1 was.
    source->SetValeur(1, 0);
    auto copie = Nouvelle<TAssociationCardinalCardinal>(0u, true);
    copie->SetValeur(9, 9);
    copie->Assign(*source);
    EXPECT_FALSE(copie->CleEstPresente(9));
    EXPECT_EQ(copie->NombreCles(), 2);
    EXPECT_EQ(copie->NombreEmplacements(), 3);
    copie->SetValeur(7, 1); // takes the hole the source left
    EXPECT_EQ(copie->NombreEmplacements(), 3);
    // The copy is independent of its source: removing 5 there leaves 100 - 5 = 95 here.
    source->SetValeur(5, 0);
    EXPECT_EQ(copie->GetValeur(5), 95u);
}

TEST(Association, FusionnerAvecUnConflit)
{
    auto cible = Nouvelle<TAssociationCardinalCardinal>(0u, false);
    cible->SetValeur(2, 20);
    cible->SetValeur(4, 40);
    auto source = Nouvelle<TAssociationCardinalCardinal>(0u, false);
    // Key 2 carries the same value on both sides and is no conflict; key 4 does conflict, with 99
    // against 40. The merge goes in key order, which decides what is already in place when it
    // stops.
    for (auto [k, v] : std::vector<std::pair<uint32_t, uint32_t>>{{1, 10}, {2, 20}, {3, 30}, {4, 99}, {5, 50}})
        source->SetValeur(k, v);
    EXPECT_FALSE(cible->Fusionner(*source));
    // 1 and 3 came before the conflict on 4 and stay; 5 came after and was not merged.
    EXPECT_EQ(cible->GetValeur(1), 10u);
    EXPECT_EQ(cible->GetValeur(3), 30u);
    EXPECT_EQ(cible->GetValeur(4), 40u);
    EXPECT_FALSE(cible->CleEstPresente(5));

    auto sansConflit = Nouvelle<TAssociationCardinalCardinal>(0u, false);
    sansConflit->SetValeur(6, 60);
    EXPECT_TRUE(cible->Fusionner(*sansConflit));
    EXPECT_EQ(cible->GetValeur(6), 60u);

    // Differing defaults are enough to refuse the merge: 8 is not added although it conflicts with
    // no key.
    auto autreDefaut = Nouvelle<TAssociationCardinalCardinal>(1u, false);
    autreDefaut->SetValeur(8, 80);
    EXPECT_FALSE(cible->Fusionner(*autreDefaut));
    EXPECT_FALSE(cible->CleEstPresente(8));
}

TEST(Association, ParcoursParCleEtParValeur)
{
    auto a = Nouvelle<TAssociationStringCardinal>(0u, true);
    for (auto [c, v] : std::vector<std::pair<const char*, uint32_t>>{{"d", 2}, {"a", 3}, {"c", 2}, {"b", 1}})
        a->SetValeur(QString::fromUtf8(c), v);

    std::vector<uint32_t> valeurs;
    uint32_t v = 0;
    for (bool ok = a->PremiereValeur(v); ok; ok = a->ValeurSuivante(v))
        valeurs.push_back(v);
    EXPECT_EQ(valeurs, (std::vector<uint32_t>{1, 2, 3})); // each distinct value once

    std::vector<QString> pourDeux;
    QString c;
    for (bool ok = a->PremiereClePourValeur(2, c); ok; ok = a->CleSuivantePourValeur(2, c))
        pourDeux.push_back(c);
    // Keys that share a value come in key order, although d was stored before c.
    EXPECT_EQ(pourDeux, (std::vector<QString>{"c", "d"}));
    EXPECT_FALSE(a->PremiereClePourValeur(9, c));

    QString parValeur;
    for (bool ok = a->PremierCoupleParValeur(c, v); ok; ok = a->CoupleSuivantParValeur(c, v))
        parValeur += c + QString::number(v);
    EXPECT_EQ(parValeur, QStringLiteral("b1c2d2a3"));

    // A walk by key and a walk by value interleave, each with its own cursor.
    QString entrelace;
    QString ck, cv;
    uint32_t vk, vv;
    // By key the walk gives a, b, c, d; by value it gives b, c, d, a. Taking one from each in turn
    // yields ab, bc, cd, da.
    bool k = a->PremierCoupleParCle(ck, vk), w = a->PremierCoupleParValeur(cv, vv);
    while (k || w) {
        if (k)
            entrelace += ck;
        if (w)
            entrelace += cv;
        // The short circuit keeps a finished walk from being stepped again while the other goes
        // on.
        k = k && a->CoupleSuivantParCle(ck, vk);
        w = w && a->CoupleSuivantParValeur(cv, vv);
    }
    EXPECT_EQ(entrelace, QStringLiteral("abbccdda"));

    EXPECT_TRUE(a->PremiereValeurPourCle(QStringLiteral("c"), v));
    EXPECT_EQ(v, 2u);
    // A key holds a single value, so this walk ends after its first step.
    EXPECT_FALSE(a->ValeurSuivantePourCle(QStringLiteral("c"), v));

    QString vus;
    // Returning true from the callback stops the walk and becomes its result, so d is not visited;
    // a callback that keeps returning false makes the whole walk return false.
    EXPECT_TRUE(a->ParcourirParCles([&](const QString& cle, const uint32_t&, TObject*) {
        vus += cle;
        return cle == QStringLiteral("c");
    }, nullptr));
    EXPECT_EQ(vus, QStringLiteral("abc"));
    EXPECT_FALSE(a->ParcourirParValeurs([](const QString&, const uint32_t&, TObject*) { return false; }, nullptr));

    EXPECT_TRUE(a->PremiereCle(c));
    // Breaking off ends the walk although keys remain: the next step fails and clears the output
    // key.
    a->BreakParcoursParCle();
    EXPECT_FALSE(a->CleSuivante(c));
    EXPECT_TRUE(c.isEmpty());
}

TEST(Association, MarquesEtRetraitDiffere)
{
    auto a = Nouvelle<TAssociationCardinalCardinal>(0u, true);
    for (uint32_t k = 1; k <= 4; ++k)
        a->SetValeur(k, k);
    a->MarquerAssoc(1, 1);
    a->MarquerAssoc(2, 99); // not the pair held: nothing
    a->MarquerAssoc(3, 0);  // the default: the key goes whatever its value
    // Key 7 is absent, so this mark removes nothing. Of the four calls only those for 1 and 3 take
    // effect, hence the 2 returned below, and nothing goes before that call.
    a->MarquerAssoc(7, 0);
    EXPECT_EQ(a->NombreCles(), 4);
    EXPECT_EQ(a->SupprimerAssocsMarquees(), 2);
    EXPECT_EQ(a->NombreMarques(), 0);
    EXPECT_FALSE(a->CleEstPresente(1));
    EXPECT_TRUE(a->CleEstPresente(2));
    EXPECT_FALSE(a->CleEstPresente(3));
    // This pair does match the one held, so only the cancelled mark explains why nothing is
    // removed.
    a->MarquerAssoc(2, 2);
    a->AnnulerMarques();
    EXPECT_EQ(a->SupprimerAssocsMarquees(), 0);
    EXPECT_EQ(a->NombreCles(), 2);
}

// Enciphers afresh on each call, so two results for one login are to be matched through the
// association's key order and not as texts.
QString LoginHexa(const char* ALogin)
{
    TypeLoginCrypte l;
    l.Affecter(QString::fromUtf8(ALogin));
    return l.EnHexa();
}

TEST(Association, ClesDeLoginsChiffres)
{
    auto a = Nouvelle<TAssociationLoginHexaObjet>(false, false);
    // These objects live on the stack, which requires the association to be built without
    // ownership of its values.
    TObject o1, o2;
    a->SetValeur(LoginHexa("dupont"), &o1);
    a->SetValeur(LoginHexa("martin"), &o2);
    // Another enciphering of the same login, in other case, finds the same key.
    EXPECT_EQ(a->GetValeur(LoginHexa(" DUPONT ")), &o1);
    // Replaces the value held under the first login instead of adding a third key, because the key
    // order ignores case.
    a->SetValeur(LoginHexa("Dupont"), &o2);
    EXPECT_EQ(a->NombreCles(), 2);
    EXPECT_EQ(a->GetValeur(LoginHexa("dupont")), &o2);
    // Even a read raises the error, since comparing the sought key with a held one converts both
    // from hexadecimal.
    EXPECT_THROW(a->GetValeur(QStringLiteral("pas de l'hexa")), EConvertError);
}

} // namespace
} // namespace orv
