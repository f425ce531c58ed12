#pragma once
// TSchemaLDAP: the object classes and attribute types a directory declares, read from the
// subschema entry its root entry names ("subschemaSubentry"), through a session bound with the
// user's credentials (a directory may keep its schema from anonymous readers). A class's
// attributes are its mandatory ones (MUST) then its optional ones (MAY), each gathered from the
// class and then along its chain of superior classes; an attribute's syntax is its own or that
// of its superior type.
//
//   TSchemaLDAP schema;
//   schema.Lire(connexion);
//   schema.AttributsDeClasse("inetOrgPerson");   // "sn", "cn", "objectClass", then "audio", ...
//   schema.Syntaxe("mail");                        // TypeSyntaxeLDAP::Texte

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TConnexionLDAP;

// How a value of the attribute becomes text in an import.
enum class TypeSyntaxeLDAP : uint8_t { Texte, Booleen, Entier, Octets, Date, DateUTC };

// The kind of a syntax given by its object identifier (an unknown one is text).
TypeSyntaxeLDAP SyntaxeDepuisOID(const QString& AOid);

class TSchemaLDAP
{
public:
    // The schema of the session's server; empty when the server gives none to this session.
    void Lire(TConnexionLDAP& AConnexion);
    // Adds the classes and attribute types of the values of "objectClasses" and "attributeTypes"
    // (the subschema's own forms); a value that does not parse is skipped.
    void AjouterDefinitionClasse(const QByteArray& ADefinition);
    void AjouterDefinitionAttribut(const QByteArray& ADefinition);

    bool ClasseConnue(const QString& AClasse) const;
    // The class's attributes, mandatory first, each once (without regard to case); none for an
    // unknown class.
    QStringList AttributsDeClasse(const QString& AClasse) const;
    // Text for an attribute the schema does not know.
    TypeSyntaxeLDAP Syntaxe(const QString& AAttribut) const;

private:
    struct TClasse
    {
        QStringList Superieures;
        QStringList Obligatoires;
        QStringList Facultatifs;
    };
    struct TAttribut
    {
        QString Superieur;
        QString Syntaxe;
    };
    // The attributes gathered, in order, and their lower-case names.
    struct TNomsAttributs
    {
        QStringList Liste;
        QSet<QString> Vus;
    };
    // The class's attributes of one kind, then its superiors', each class visited once (AVues)
    // and no deeper than a short chain.
    void AjouterAttributsDe(const QString& AClasse, bool AObligatoires, TNomsAttributs& ANoms, QSet<QString>& AVues,
                            int32_t AProfondeur) const;

    // Keyed by the lower-case name.
    QHash<QString, TClasse> FClasses;
    QHash<QString, TAttribut> FAttributs;
};

} // namespace orv
