// The schema's classes and attribute syntaxes read from the subschema's definitions, without a
// server: the definitions are those a directory answers.

#include "exchange/ldap/SchemaLDAP.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

namespace orv {
namespace {

TSchemaLDAP Schema(std::initializer_list<const char*> AAttributs, std::initializer_list<const char*> AClasses)
{
    TSchemaLDAP schema;
    for (const char* d : AAttributs)
        schema.AjouterDefinitionAttribut(QByteArray(d));
    for (const char* d : AClasses)
        schema.AjouterDefinitionClasse(QByteArray(d));
    return schema;
}

TEST(SchemaLDAP, AttributsDesClassesObligatoiresDAbordChacunUneFois)
{
    const TSchemaLDAP schema =
        Schema({}, {"( 2.5.6.0 NAME 'top' ABSTRACT MUST objectClass )",
                    "( 2.5.6.6 NAME 'person' SUP top STRUCTURAL MUST ( sn $ cn ) MAY ( userPassword $ description ) )",
                    "( 2.16.840.1.113730.3.2.2 NAME 'inetOrgPerson' SUP person STRUCTURAL MAY ( mail $ CN $ uid ) )"});
    EXPECT_EQ(schema.AttributsDeClasse(QStringLiteral("InetOrgPerson")),
              QStringList({"sn", "cn", "objectClass", "mail", "uid", "userPassword", "description"}));
    EXPECT_TRUE(schema.ClasseConnue(QStringLiteral("2.5.6.6")));
    EXPECT_TRUE(schema.AttributsDeClasse(QStringLiteral("inconnue")).isEmpty());
}

// A directory's schema is outside data: superiors that loop, or that name the same classes over
// and over, once took time in the number of paths through them (2^33 walks for a class naming
// itself twice); every class is now walked once.
TEST(SchemaLDAP, SuperieuresEnBoucleEtRamifieesLuesAussitot)
{
    const TSchemaLDAP schema =
        Schema({}, {"( 9.1 NAME 'a' SUP ( a $ b $ a ) MUST ( x $ X ) MAY z )", "( 9.2 NAME 'b' SUP ( a $ b ) MUST y MAY Z )"});
    QElapsedTimer chrono;
    chrono.start();
    EXPECT_EQ(schema.AttributsDeClasse(QStringLiteral("a")), QStringList({"x", "y", "z"}));
    EXPECT_EQ(schema.AttributsDeClasse(QStringLiteral("b")), QStringList({"y", "x", "Z"}));
    EXPECT_LT(chrono.elapsed(), 1000);
}

// A definition cut inside a length makes OpenLDAP's parser read past the definition's terminating
// NUL. The definition lies here at the very end of a readable page, a page that cannot be read
// after it: reading on from there would stop the test.
// A chain of 100,000 classes, each the superior of the one before: its walk stops at a short
// depth instead of recursing once a class.
TEST(SchemaLDAP, UneChaineDeClassesSansFinEstCoupee)
{
    TSchemaLDAP schema;
    for (int i = 0; i < 100000; ++i)
        schema.AjouterDefinitionClasse(QStringLiteral("( 9.%1 NAME 'c%1' SUP c%2 MUST a%1 )").arg(i).arg(i + 1).toUtf8());
    const QStringList attributs = schema.AttributsDeClasse(QStringLiteral("c0"));
    ASSERT_FALSE(attributs.isEmpty());
    EXPECT_EQ(attributs.first(), QStringLiteral("a0"));
    EXPECT_LT(attributs.size(), 100);
}

TEST(SchemaLDAP, UneDefinitionCoupeeDansUneLongueurNeFaitRienLireAuDela)
{
    const long page = sysconf(_SC_PAGESIZE);
    void* zone = mmap(nullptr, size_t(2 * page), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(zone, MAP_FAILED);
    ASSERT_EQ(mprotect(static_cast<char*>(zone) + page, size_t(page), PROT_NONE), 0);
    TSchemaLDAP schema;
    for (const QByteArray& texte : {QByteArray("( 1.2.3 NAME 'coupe' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27{"),
                                    QByteArray("( 1.2.4 NAME 'coupe2' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27{12"),
                                    QByteArray("( 1.2.5 NAME 'classe' SUP top MUST cn")}) {
        char* debut = static_cast<char*>(zone) + page - (texte.size() + 1);
        std::memcpy(debut, texte.constData(), size_t(texte.size()) + 1);
        const QByteArray definition = QByteArray::fromRawData(debut, texte.size());
        schema.AjouterDefinitionAttribut(definition);
        schema.AjouterDefinitionClasse(definition);
    }
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("coupe")), TypeSyntaxeLDAP::Texte);
    EXPECT_FALSE(schema.ClasseConnue(QStringLiteral("classe")));
    munmap(zone, size_t(2 * page));
}

TEST(SchemaLDAP, SyntaxeDeLAttributOuDeSonSuperieur)
{
    const TSchemaLDAP schema = Schema({"( 2.5.4.41 NAME 'name' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27{10} )",
                                       "( 2.5.4.4 NAME ( 'sn' 'surname' ) SUP name )",
                                       "( 1.1 NAME 'age' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 )",
                                       "( 1.2 NAME 'boucle' SUP boucle )", "( 1.3 NAME 'actif' SYNTAX 1.3.6.1.4.1.1466.115.121.1.7 )",
                                       "( 1.4 NAME 'naissance' SUP age SYNTAX 1.3.6.1.4.1.1466.115.121.1.24 )", "( pas une définition",
                                       // Refused, and nothing of it kept (the parser leaked its
                                       // quoted token while it took OID macros).
                                       "( 1.5 NAME 'macro' SYNTAX 1.3.'e' )", "( 1.6 NAME 'macro2' SUP 1.3.'e' )"},
                                      {});
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("Surname")), TypeSyntaxeLDAP::Entier);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("age")), TypeSyntaxeLDAP::Entier);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("actif")), TypeSyntaxeLDAP::Booleen);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("naissance")), TypeSyntaxeLDAP::Date);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("boucle")), TypeSyntaxeLDAP::Texte);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("inconnu")), TypeSyntaxeLDAP::Texte);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("macro")), TypeSyntaxeLDAP::Texte);
}

} // namespace
} // namespace orv
