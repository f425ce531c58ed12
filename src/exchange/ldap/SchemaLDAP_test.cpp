// The schema's classes and attribute syntaxes read from the subschema's definitions, without a
// server: the definitions are those a directory answers.

#include "exchange/ldap/SchemaLDAP.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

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

TEST(SchemaLDAP, SyntaxeDeLAttributOuDeSonSuperieur)
{
    const TSchemaLDAP schema = Schema({"( 2.5.4.41 NAME 'name' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27{10} )",
                                       "( 2.5.4.4 NAME ( 'sn' 'surname' ) SUP name )",
                                       "( 1.1 NAME 'age' SYNTAX 1.3.6.1.4.1.1466.115.121.1.27 )",
                                       "( 1.2 NAME 'boucle' SUP boucle )", "( 1.3 NAME 'actif' SYNTAX 1.3.6.1.4.1.1466.115.121.1.7 )",
                                       "( 1.4 NAME 'naissance' SUP age SYNTAX 1.3.6.1.4.1.1466.115.121.1.24 )", "( pas une définition"},
                                      {});
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("Surname")), TypeSyntaxeLDAP::Entier);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("age")), TypeSyntaxeLDAP::Entier);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("actif")), TypeSyntaxeLDAP::Booleen);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("naissance")), TypeSyntaxeLDAP::Date);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("boucle")), TypeSyntaxeLDAP::Texte);
    EXPECT_EQ(schema.Syntaxe(QStringLiteral("inconnu")), TypeSyntaxeLDAP::Texte);
}

} // namespace
} // namespace orv
