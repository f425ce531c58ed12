// Fuzz harness over what a directory answers the LDAP import: the schema's definitions and the
// entries' values. The input is three parts separated by NUL bytes, each of lines:
//   1. attribute types, as the subschema's "attributeTypes" values;
//   2. object classes, as its "objectClasses" values;
//   3. entries' values, "attribute<TAB>value" (a value may hold any byte but NUL and LF).
// The schema is built from the first two, then for each value line the attribute's syntax is
// found along its superior types and the value made into the import's text, under that syntax
// and under every other one; the line's attribute, taken as a class, gives its attributes. The
// address of a directory ("LDAP://server:port/dn") is read from each line too. A crash, a
// sanitizer report, an exception, a run that does not end (a class chain that loops or
// branches), or a class's attributes named twice is a fault.

#include "exchange/ldap/ConnexionLDAP.h"
#include "exchange/ldap/SchemaLDAP.h"
#include "exchange/ldap/SourceImportLDAP.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QSet>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace orv;

namespace {

QList<QByteArray> LignesLDAPFuzz(const QByteArray& APartie)
{
    QList<QByteArray> lignes = APartie.split('\n');
    lignes.removeAll(QByteArray());
    return lignes;
}

void VerifierAttributsLDAPFuzz(const QStringList& AAttributs)
{
    QSet<QString> vus;
    for (const QString& a : AAttributs) {
        if (vus.contains(a.toLower()))
            std::abort(); // an attribute named twice
        vus.insert(a.toLower());
    }
}

} // namespace

// OpenLDAP's schema parser (libldap 2.5) leaks the name of an extension that no quoted value
// follows ("( 1.2 NAME 'a' X-ORIGIN )", or "( 9X-.2 ... )" read as the OID "9" and the extension
// "X-.2"): a few bytes per such malformed definition, inside the library, which no caller can
// free. Its allocator's leaks are left out of this harness's report (the library is not built
// with frame pointers, so the parser's own frames are not seen). The OID macros, whose parsing
// leaked too, are not asked for (SchemaLDAP.cpp).
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:ber_memalloc_x\n";
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static int argc = 1;
    static char nom[] = "fuzz_valeurs_ldap";
    static char* argv[] = {nom, nullptr};
    if (!QCoreApplication::instance())
        new QCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray entree(reinterpret_cast<const char*>(AData), qsizetype(ATaille));
    const QList<QByteArray> parties = entree.split('\0');
    TSchemaLDAP schema;
    for (const QByteArray& d : LignesLDAPFuzz(parties.value(0)))
        schema.AjouterDefinitionAttribut(d);
    for (const QByteArray& d : LignesLDAPFuzz(parties.value(1)))
        schema.AjouterDefinitionClasse(d);

    static TSourceImportLDAP source(QString(), QString(), QStringLiteral("LDAP://127.0.0.1/"), QString(),
                                    QStringLiteral("(objectClass=*)"));
    static const TypeSyntaxeLDAP syntaxes[] = {TypeSyntaxeLDAP::Texte,  TypeSyntaxeLDAP::Booleen,
                                               TypeSyntaxeLDAP::Entier, TypeSyntaxeLDAP::Octets,
                                               TypeSyntaxeLDAP::Date,   TypeSyntaxeLDAP::DateUTC};
    for (const QByteArray& ligne : LignesLDAPFuzz(parties.value(2))) {
        const qsizetype tab = ligne.indexOf('\t');
        const QString attribut = QString::fromUtf8(tab < 0 ? ligne : ligne.left(tab));
        const QByteArray valeur = tab < 0 ? QByteArray() : ligne.mid(tab + 1);
        (void)source.TexteValeur(schema.Syntaxe(attribut), valeur);
        for (const TypeSyntaxeLDAP s : syntaxes)
            (void)source.TexteValeur(s, valeur);
        (void)SyntaxeDepuisOID(QString::fromUtf8(valeur));
        if (schema.ClasseConnue(attribut))
            VerifierAttributsLDAPFuzz(schema.AttributsDeClasse(attribut));
        (void)AnalyserAdresseLDAP(QString::fromUtf8(ligne));
    }
    return 0;
}
