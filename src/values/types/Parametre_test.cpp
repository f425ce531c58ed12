/*
 * Exercises the typed parameters from outside: their two stored forms, creation from a type name,
 * assignment, ownership of a held object and the text trace. Values are written to a FluxBinaire,
 * whose bytes are either compared with a hexadecimal text or rewound and read back into fresh
 * parameters. The complete form carries the name and the flags, while the elements form carries
 * the bare value. Creation by name goes through the class registry, which the tests share, so a
 * class declared in one test stays known to the rest.
 */
#include "values/types/Parametres.h"
#include "values/testing/OutilsTypesEssai.h"

#include "core/serialisation/FSComplet.h"
#include "core/serialisation/FSElements.h"

#include <gtest/gtest.h>

using namespace orv;
using orv::test::FluxBinaire;
using orv::test::Hex;

namespace {

// Counts its live instances: shows whether a parameter released its object, and only once.
class TObjetCompteParametre : public TObject
{
public:
    TObjetCompteParametre() { ++Vivants; }
    ~TObjetCompteParametre() override { --Vivants; }
    // The count is static, so the test that uses it sets it to zero before creating anything.
    static inline int Vivants = 0;
};

} // namespace

TEST(Parametre, FormeCompleteEtFormeElements)
{
    IPtr<TParametreInteger> p = TParametreInteger::CreerParametre(QStringLiteral("N"), 12);

    FluxBinaire complet;
    // The name is stored as a four-byte length, low byte first, then its text: 01 00 00 00 and 4e
    // for "N". The value 12 follows the same byte order, hence 0c 00 00 00. Moving a field changes
    // these bytes and makes stored data unreadable.
    p->SerialiserTout(complet.F, TFSComplet::Classe());
    // false, "N", false (LibererValeur), 0 (IndiceParcours), 12
    EXPECT_EQ(complet.Octets(), Hex("00" "010000004e" "00" "00000000" "0c000000"));

    FluxBinaire elements;
    // Here the name and flags are not written, so a reader must already hold a parameter of the
    // right class.
    TFSElements::Classe()->SerialiserInterface(static_cast<ICustomParametre*>(p.get()), elements.F);
    EXPECT_EQ(elements.Octets(), Hex("0c000000"));
}

TEST(Parametre, RelectureParLeNomDeClasse)
{
    IPtr<TParametreString> p = TParametreString::CreerParametre(QStringLiteral("Libellé"), QStringLiteral("été"));
    p->SetIndiceParcours(7);
    FluxBinaire flux;
    // Written as an interface, so that the reader can rebuild the object without being told its
    // class. The accented name and value check that text beyond ASCII survives the trip.
    flux.F->SerialiserInterface(static_cast<ICustomParametre*>(p.get()), TFSComplet::Classe());
    flux.Rembobiner();
    IPtr<IInterface> lu = flux.F->DeserialiserInterface(TFSComplet::Classe());
    IPtr<ICustomParametre> q = Supports<ICustomParametre>(lu);
    ASSERT_TRUE(q);
    auto* s = dynamic_cast<TParametreString*>(q->GetObjetParametre());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Nom(), QStringLiteral("Libellé"));
    EXPECT_EQ(s->Valeur(), QStringLiteral("été"));
    EXPECT_EQ(s->IndiceParcours(), 7);
}

TEST(Parametre, CreationDepuisLeNomDuType)
{
    struct Cas { const char* Type; TClasse Attendue; };
    // Several type names may lead to one class: INTEGER and longint both give TParametreInteger.
    const Cas cas[] = {
        {"INTEGER", MetaClasseDe<TParametreInteger>()},
        {"longint", MetaClasseDe<TParametreInteger>()},
        {"UINT32", MetaClasseDe<TParametreCardinal>()},
        {"DOUBLE", MetaClasseDe<TParametreReal>()},
        {"TypeDomaine", MetaClasseDe<TParametreDomaine>()},
        {"IINTERFACE", MetaClasseDe<TParametreInterface>()},
    };
    for (const Cas& c : cas) {
        IPtr<ICustomParametre> p = CreerParametreDepuisType(QString::fromLatin1(c.Type), QStringLiteral("X"));
        ASSERT_TRUE(p) << c.Type;
        EXPECT_EQ(&p->GetObjetParametre()->ClassType(), c.Attendue) << c.Type;
        EXPECT_EQ(p->GetNom(), QStringLiteral("X"));
    }
    // An unknown type name gives a null pointer, not an exception, so callers have to test the
    // result.
    EXPECT_FALSE(CreerParametreDepuisType(QStringLiteral("TYPEINCONNU"), QStringLiteral("X")));
}

namespace {
// A second class built on the same TMethodesInteger, and therefore competing with
// TParametreInteger for one type.
ORV_DECLARER_PARAMETRE(TParametreEntierBis, TMethodesInteger)
}

TEST(Parametre, LePremierDeclarePourUnTypeLeGarde)
{
    // The later declaration must not take over the type name, otherwise parameters created by name
    // would change class according to which code ran last.
    TParametreEntierBis::DeclarerMetaInfoClasse();
    IPtr<ICustomParametre> p = CreerParametreDepuisType(QStringLiteral("INTEGER"), QString());
    ASSERT_TRUE(p);
    EXPECT_EQ(&p->GetObjetParametre()->ClassType(), MetaClasseDe<TParametreInteger>());
}

TEST(Parametre, AssignDUneAutreClasseEchoueSansRienChanger)
{
    IPtr<TParametreInteger> cible = TParametreInteger::CreerParametre(QStringLiteral("A"), 5);
    IPtr<TParametreCardinal> autre = TParametreCardinal::CreerParametre(QStringLiteral("B"), 9);
    // The class is checked before anything is copied: both name and value are examined afterwards
    // because a partial copy would show in one of them.
    EXPECT_THROW(cible->Assign(autre.get()), EInvalidCast);
    EXPECT_EQ(cible->Nom(), QStringLiteral("A"));
    EXPECT_EQ(cible->Valeur(), 5);

    IPtr<TParametreInteger> source = TParametreInteger::CreerParametre(QStringLiteral("C"), 42);
    cible->Assign(source.get());
    EXPECT_EQ(cible->Nom(), QStringLiteral("C"));
    EXPECT_EQ(cible->Valeur(), 42);
}

TEST(Parametre, ProprieteDesObjets)
{
    TObjetCompteParametre::Vivants = 0;
    {
        // Not owning: replacing the value and destroying the parameter leave the object alive.
        auto* o = new TObjetCompteParametre;
        {
            IPtr<TParametreObject> p = TParametreObject::CreerParametre(QStringLiteral("O"), o);
            // LibererValeur has not been set, so dropping the pointer must not delete the object;
            // the count stays at 1 and the test deletes it itself.
            p->SetValeur(nullptr);
        }
        EXPECT_EQ(TObjetCompteParametre::Vivants, 1);
        delete o;
    }
    {
        // Owning: replacing releases the old object, destruction the current one; setting the
        // object already held keeps it.
        IPtr<TParametreObject> p = TParametreObject::CreerParametre(QStringLiteral("O"), new TObjetCompteParametre);
        p->SetLibererValeur(true);
        TObject* premier = p->Valeur();
        // Releasing the old object without first comparing the pointers would leave the parameter
        // holding a deleted one.
        p->SetValeur(premier);
        EXPECT_EQ(TObjetCompteParametre::Vivants, 1);
        // The count rises to 2 when the new object is built and returns to 1 when the setter
        // releases the first.
        p->SetValeur(new TObjetCompteParametre);
        EXPECT_EQ(TObjetCompteParametre::Vivants, 1);
        // A copy never owns: the object is released once, by its owner.
        {
            IPtr<TParametreObject> copie = TParametreObject::CreerParametre(QString(), nullptr);
            // Assign copies the pointer but not the ownership flag. Were the flag copied too, the
            // end of this scope would delete the object and p would delete it again.
            copie->Assign(p.get());
            EXPECT_FALSE(copie->LibererValeur());
            EXPECT_EQ(copie->Valeur(), p->Valeur());
        }
        EXPECT_EQ(TObjetCompteParametre::Vivants, 1);
    }
    EXPECT_EQ(TObjetCompteParametre::Vivants, 0);
}

TEST(Parametre, Trace)
{
    IPtr<TParametreBooleen> p = TParametreBooleen::CreerParametre(QStringLiteral("B"), true);
    TTraceurTexte traceur;
    const QString trace = p->Tracer(false, &traceur);
    EXPECT_TRUE(trace.contains(QStringLiteral("TParametreBooleen")));
    EXPECT_TRUE(trace.contains(QStringLiteral("BOOLEAN")));
    EXPECT_TRUE(trace.contains(QStringLiteral("Valeur = TRUE")));
    // Switching the trace off silences both Tracer and TraceDebug, which return empty strings.
    p->SetTraceActive(false);
    EXPECT_TRUE(p->Tracer(false, &traceur).isEmpty());
    EXPECT_TRUE(p->TraceDebug().isEmpty());
}

TEST(Parametre, ValeursEnregistrementsRelues)
{
    TypeDomaine d;
    d.Ajouter(3);
    d.Ajouter(52);
    IPtr<TParametreDomaine> p = TParametreDomaine::CreerParametre(QStringLiteral("D"), d);
    IPtr<TParametreDuree> q = TParametreDuree::CreerParametre(QStringLiteral("T"), TypeDuree(1.5));
    FluxBinaire flux;
    p->SerialiserElements(flux.F, TFSElements::Classe());
    q->SerialiserElements(flux.F, TFSElements::Classe());
    // The two values follow one another with no name or class between them, so they must be read
    // back in the order they were written, by parameters of the same classes.
    EXPECT_EQ(flux.Octets().size(), 16);
    flux.Rembobiner();
    // The starting values differ from those written, so a read that did nothing would fail the
    // comparisons below.
    IPtr<TParametreDomaine> p2 = TParametreDomaine::CreerParametre(QString(), DomaineVide);
    IPtr<TParametreDuree> q2 = TParametreDuree::CreerParametre(QString(), TypeDuree(0.0));
    p2->DeserialiserElements(flux.F, TFSElements::Classe());
    q2->DeserialiserElements(flux.F, TFSElements::Classe());
    EXPECT_EQ(p2->Valeur().FValeur, d.FValeur);
    EXPECT_EQ(q2->Valeur().FValeur, 1.5);
}
