#include "exchange/ldap/SchemaLDAP.h"

#include "exchange/ldap/ConnexionLDAP.h"

#include <ldap.h>
#include <ldap_schema.h>

namespace orv {

namespace {

// The parser's liberties for what directories publish (quoted OIDs, names for OIDs, fields out of
// order), without slapd's OID macros: a subschema entry holds none, and their parsing leaks the
// quoted token after an unreadable OID ("SYNTAX 1.3.'e'") at every such definition.
constexpr unsigned KSouplesseSchema = LDAP_SCHEMA_ALLOW_ALL & ~LDAP_SCHEMA_ALLOW_OID_MACRO;

// Superior types and classes are short chains: a longer one is cut here.
constexpr int32_t KProfondeurMax = 32;

// OpenLDAP's schema parser steps over the terminating NUL of a definition that ends inside a
// length ("SYNTAX 1.3.6.1.4.1.1466.115.121.1.15{") and reads the bytes after it: a definition a
// server sent is handed over followed by zero bytes of our own.
QByteArray DefinitionTerminee(const QByteArray& ADefinition)
{
    constexpr qsizetype KZerosApres = 8;
    QByteArray d = ADefinition;
    d.append(KZerosApres, '\0');
    return d;
}

QStringList ListeC(char** ANoms)
{
    QStringList noms;
    for (char** p = ANoms; p && *p; ++p)
        noms.append(QString::fromUtf8(*p));
    return noms;
}

} // namespace

TypeSyntaxeLDAP SyntaxeDepuisOID(const QString& AOid)
{
    // The syntaxes of RFC 4517 by their last number under 1.3.6.1.4.1.1466.115.121.1.
    static const QString prefixe = QStringLiteral("1.3.6.1.4.1.1466.115.121.1.");
    QString oid = AOid;
    const int accolade = oid.indexOf(QLatin1Char('{'));
    if (accolade >= 0)
        oid.truncate(accolade);
    if (!oid.startsWith(prefixe))
        return TypeSyntaxeLDAP::Texte;
    switch (oid.mid(prefixe.size()).toInt()) {
    case 7: return TypeSyntaxeLDAP::Booleen;
    case 27: return TypeSyntaxeLDAP::Entier;
    case 24: return TypeSyntaxeLDAP::Date; // Generalized Time
    case 53: return TypeSyntaxeLDAP::DateUTC; // UTC Time
    case 4: // Audio
    case 5: // Binary
    case 8: // Certificate
    case 9: // Certificate List
    case 10: // Certificate Pair
    case 28: // JPEG
    case 40: return TypeSyntaxeLDAP::Octets; // Octet String
    default: return TypeSyntaxeLDAP::Texte;
    }
}

void TSchemaLDAP::Lire(TConnexionLDAP& AConnexion)
{
    FClasses.clear();
    FAttributs.clear();
    const QList<QByteArray> sous =
        AConnexion.LireAttribut(QString(), QStringLiteral("subschemaSubentry"), QStringLiteral("(objectClass=*)"));
    if (sous.isEmpty())
        return;
    const QString dn = QString::fromUtf8(sous.first());
    const QString filtre = QStringLiteral("(objectClass=subschema)");
    for (const QByteArray& d : AConnexion.LireAttribut(dn, QStringLiteral("attributeTypes"), filtre))
        AjouterDefinitionAttribut(d);
    for (const QByteArray& d : AConnexion.LireAttribut(dn, QStringLiteral("objectClasses"), filtre))
        AjouterDefinitionClasse(d);
}

void TSchemaLDAP::AjouterDefinitionClasse(const QByteArray& ADefinition)
{
    int code = 0;
    const char* fin = nullptr;
    const QByteArray definition = DefinitionTerminee(ADefinition);
    LDAPObjectClass* c = ldap_str2objectclass(definition.constData(), &code, &fin, KSouplesseSchema);
    if (!c)
        return;
    TClasse classe;
    classe.Superieures = ListeC(c->oc_sup_oids);
    classe.Obligatoires = ListeC(c->oc_at_oids_must);
    classe.Facultatifs = ListeC(c->oc_at_oids_may);
    for (const QString& nom : ListeC(c->oc_names))
        FClasses.insert(nom.toLower(), classe);
    if (c->oc_oid)
        FClasses.insert(QString::fromUtf8(c->oc_oid), classe);
    ldap_objectclass_free(c);
}

void TSchemaLDAP::AjouterDefinitionAttribut(const QByteArray& ADefinition)
{
    int code = 0;
    const char* fin = nullptr;
    const QByteArray definition = DefinitionTerminee(ADefinition);
    LDAPAttributeType* a = ldap_str2attributetype(definition.constData(), &code, &fin, KSouplesseSchema);
    if (!a)
        return;
    TAttribut attribut;
    attribut.Superieur = a->at_sup_oid ? QString::fromUtf8(a->at_sup_oid).toLower() : QString();
    attribut.Syntaxe = a->at_syntax_oid ? QString::fromUtf8(a->at_syntax_oid) : QString();
    for (const QString& nom : ListeC(a->at_names))
        FAttributs.insert(nom.toLower(), attribut);
    if (a->at_oid)
        FAttributs.insert(QString::fromUtf8(a->at_oid), attribut);
    ldap_attributetype_free(a);
}

bool TSchemaLDAP::ClasseConnue(const QString& AClasse) const { return FClasses.contains(AClasse.toLower()); }

void TSchemaLDAP::AjouterAttributsDe(const QString& AClasse, bool AObligatoires, TNomsAttributs& ANoms,
                                     QSet<QString>& AVues, int32_t AProfondeur) const
{
    if (AProfondeur > KProfondeurMax)
        return;
    // Each class once in a walk: a schema whose superiors loop, or name one class many times
    // over, is walked in time proportional to its classes, not to the paths between them.
    const QString cle = AClasse.toLower();
    if (AVues.contains(cle))
        return;
    AVues.insert(cle);
    const auto it = FClasses.constFind(cle);
    if (it == FClasses.constEnd())
        return;
    for (const QString& nom : AObligatoires ? it->Obligatoires : it->Facultatifs)
        if (!ANoms.Vus.contains(nom.toLower())) {
            ANoms.Vus.insert(nom.toLower());
            ANoms.Liste.append(nom);
        }
    for (const QString& sup : it->Superieures)
        AjouterAttributsDe(sup, AObligatoires, ANoms, AVues, AProfondeur + 1);
}

QStringList TSchemaLDAP::AttributsDeClasse(const QString& AClasse) const
{
    TNomsAttributs noms;
    QSet<QString> vues;
    AjouterAttributsDe(AClasse, true, noms, vues, 0);
    vues.clear();
    AjouterAttributsDe(AClasse, false, noms, vues, 0);
    return noms.Liste;
}

TypeSyntaxeLDAP TSchemaLDAP::Syntaxe(const QString& AAttribut) const
{
    QString nom = AAttribut.toLower();
    for (int32_t i = 0; i <= KProfondeurMax; ++i) {
        const auto it = FAttributs.constFind(nom);
        if (it == FAttributs.constEnd())
            return TypeSyntaxeLDAP::Texte;
        if (!it->Syntaxe.isEmpty())
            return SyntaxeDepuisOID(it->Syntaxe);
        if (it->Superieur.isEmpty())
            return TypeSyntaxeLDAP::Texte;
        nom = it->Superieur;
    }
    return TypeSyntaxeLDAP::Texte;
}

} // namespace orv
