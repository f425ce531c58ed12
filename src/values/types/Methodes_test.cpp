/*
 * Checks the static type-method classes that typed parameters delegate to: ordering, emptying and
 * null tests, binary round trip, trace text and registry entries. Each test calls those classes
 * directly, without building a parameter. The results are compared with literals, with the shared
 * collation table or, for the registry, with the entry found by another lookup. The tests share no
 * fixture, so they can run in any order.
 */
#include "platform/rtl/Possede.h"
#include "values/types/Methodes.h"
#include "values/testing/OutilsTypesEssai.h"
#include "platform/testing/CasCollationEssai.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace orv;
using orv::test::FluxBinaire;

namespace {
// Builds a set holding just week n, so that a domain case can be written inline.
TypeDomaine Semaine(uint32_t n)
{
    TypeDomaine d;
    d.Ajouter(n);
    return d;
}
} // namespace

TEST(Methodes, ComparaisonsEtModes)
{
    struct Cas { const char* Nom; int32_t Resultat; int32_t Attendu; };
    // The comparisons run while this array is initialised; the loop below only checks stored
    // results, and c.Nom tells which row failed. Rows worth knowing: mode 7 orders like mode 0, so
    // only 1 reverses; 4294967295 and -1 share their 32 bits but sort on opposite sides of 1; 0.1
    // + 0.2 gives 0.30000000000000004, which must exceed 0.3 because no tolerance applies;
    // "TObjetInterfacable" follows "TObject" since 't' comes after 'c' at the sixth letter.
    const Cas cas[] = {
        {"Integer 1 < 2", TMethodesInteger::Comparer(1, 2, 0), -1},
        {"Integer mode 1 renverse", TMethodesInteger::Comparer(1, 2, 1), 1},
        {"Integer autre mode garde", TMethodesInteger::Comparer(1, 2, 7), -1},
        {"Cardinal non signé", TMethodesCardinal::Comparer(4294967295u, 1u, 0), 1},
        {"Integer mêmes bits signés", TMethodesInteger::Comparer(-1, 1, 0), -1},
        {"Int64", TMethodesInt64::Comparer(INT64_MIN, 0, 0), -1},
        {"Booleen false avant true", TMethodesBooleen::Comparer(false, true, 0), -1},
        {"String sans la casse", TMethodesString::Comparer(QStringLiteral("abc"), QStringLiteral("ABC"), 0), 0},
        {"String accents", TMethodesString::Comparer(QStringLiteral("été"), QStringLiteral("zèbre"), 0), -1},
        {"Duree ignore le mode", TMethodesDuree::Comparer(TypeDuree(1.0), TypeDuree(2.0), 1), -1},
        {"Domaine {52} avant {1}", TMethodesTypeDomaine::Comparer(Semaine(52), Semaine(1), 0), -1},
        {"Domaine mode 1", TMethodesTypeDomaine::Comparer(Semaine(52), Semaine(1), 1), 1},
        {"Real exact", TMethodesReal::Comparer(0.1 + 0.2, 0.3, 0), 1},
        {"Class par nom", TMethodesClass::Comparer(MetaClasseDe<TObjetInterfacable>(), MetaClasseDe<TObject>(), 0), 1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.Resultat, c.Attendu) << c.Nom;
}

TEST(Methodes, ViderEtValeursNulles)
{
    // Emptying a date gives 0.0, which is still a real value: the null date is NaN, so an emptied
    // date does not test as null.
    TDateTime dt(45000.5);
    TMethodesDateTime::Vider(dt, false);
    EXPECT_EQ(double(dt), 0.0);
    EXPECT_FALSE(TMethodesDateTime::EstValeurNulle(dt));
    EXPECT_TRUE(TMethodesDateTime::EstValeurNulle(TDateTime(std::nan(""))));
    EXPECT_TRUE(TMethodesReal::EstValeurNulle(std::nan("")));
    // An integer has no spare value to mean null, so 0 must count as a value.
    EXPECT_FALSE(TMethodesInteger::EstValeurNulle(0));
    EXPECT_TRUE(TMethodesString::EstValeurNulle(QString()));
    EXPECT_TRUE(TMethodesTypeDomaine::EstValeurNulle(TypeDomaine(1ull << 60))); // no week 1..52
    EXPECT_FALSE(TMethodesTypeDomaine::EstValeurNulle(Semaine(1)));

    // The smart pointer keeps ownership while v is a plain copy of the address. Vider with false
    // may only set v to null; had it deleted the object, the reset below would delete it a second
    // time.
    auto possession = FairePossede<TObject>();
    TObject* v = possession.get();
    TMethodesObject::Vider(v, false);
    EXPECT_EQ(v, nullptr);
    possession.reset(); // still alive: emptying without release did not free it
}

TEST(Methodes, SerialisationAllerRetour)
{
    // Expected size: 8 bytes for the single, 4 + 2 for the one-letter string, 8 for the week set
    // and 4 for the cardinal, 26 in total. That leaves no room for type marks between values.
    FluxBinaire flux;
    TMethodesSingle::Serialiser(1.1f, flux.F, nullptr);
    TMethodesString::Serialiser(QStringLiteral("à"), flux.F, nullptr);
    TMethodesTypeDomaine::Serialiser(Semaine(5), flux.F, nullptr);
    TMethodesCardinal::Serialiser(4000000000u, flux.F, nullptr);
    // A single travels as a double.
    EXPECT_EQ(flux.Octets().size(), 8 + 4 + 2 + 8 + 4);
    // With nothing in the stream to identify a value, the reads must follow the order of the
    // writes.
    flux.Rembobiner();
    // Exact equality holds because widening a float to double and narrowing it back loses nothing.
    EXPECT_EQ(TMethodesSingle::Deserialiser(flux.F, nullptr), 1.1f);
    EXPECT_EQ(TMethodesString::Deserialiser(flux.F, nullptr), QStringLiteral("à"));
    EXPECT_EQ(TMethodesTypeDomaine::Deserialiser(flux.F, nullptr).FValeur, Semaine(5).FValeur);
    // 4000000000 is above the signed 32-bit maximum, so a signed read would show up here as a
    // negative number.
    EXPECT_EQ(TMethodesCardinal::Deserialiser(flux.F, nullptr), 4000000000u);
}

TEST(Methodes, Traces)
{
    TTraceurTexte traceur;
    const QString b = TMethodesBooleen::Tracer(true, false, &traceur);
    EXPECT_TRUE(b.contains(QStringLiteral("BOOLEAN")));
    EXPECT_TRUE(b.contains(QStringLiteral("Valeur = TRUE")));
    EXPECT_TRUE(TMethodesCardinal::Tracer(4294967295u, false, &traceur).contains(QStringLiteral("4294967295")));
    // A null object still yields a trace, with its type name and NIL, instead of being
    // dereferenced.
    const QString nil = TMethodesObject::Tracer(nullptr, false, &traceur);
    EXPECT_TRUE(nil.contains(QStringLiteral("TOBJECT")));
    EXPECT_TRUE(nil.contains(QStringLiteral("NIL")));
    // A plain TObject offers no trace of its own, so the fallback text is expected.
    TObject o;
    EXPECT_TRUE(TMethodesObject::Tracer(&o, false, &traceur).contains(QStringLiteral("Objet non traçable")));
}

TEST(Methodes, EntreesDuRegistre)
{
    // Pointer equality proves that LONGINT leads to the very entry of Integer, not to a similar
    // second one.
    EXPECT_EQ(TMethodesInteger::DeclarerMetaInfo().get(), TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("LONGINT")).get());
    EXPECT_EQ(TMethodesCardinal::DeclarerMetaInfo()->GetNom(), QStringLiteral("CARDINAL"));
    EXPECT_EQ(TMethodesObject::DeclarerMetaInfo().get(),
              static_cast<IMetaInfo*>(TSingletonMetaInfo::GetMetaInfoClasse(MetaClasseDe<TObject>()).get()));
}

TEST(Methodes, TableDeCollationCommune)
{
    // Typed string values order case ignored; mode 1 reverses the order.
    for (const test::TCasCollation& c : test::KCasCollation) {
        // Names the pair in any failure message, since the loop checks many pairs with the same
        // two lines.
        SCOPED_TRACE(std::string(c.A) + " / " + c.B);
        const QString a = QString::fromUtf8(c.A), b = QString::fromUtf8(c.B);
        EXPECT_EQ(TMethodesString::Comparer(a, b, 0), c.SansCasse);
        // Negating the expected value also covers equal pairs, where 0 stays 0.
        EXPECT_EQ(TMethodesString::Comparer(a, b, 1), -c.SansCasse);
    }
}
