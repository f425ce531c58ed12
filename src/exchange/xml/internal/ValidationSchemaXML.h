#pragma once
// The XML Schema validation of the XML document utility, over libxml2 (the one source that
// includes it): a document's bytes checked against a schema file, the first fault kept.

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace orv {

struct TResultatValidationSchema
{
    enum class TEtat : uint8_t {
        Valide,
        // The schema file could not be read or is no valid schema.
        SchemaRefuse,
        // The document's bytes are not well-formed XML.
        DocumentIllisible,
        // The document breaks the schema.
        Invalide,
        // The validator itself failed.
        ErreurInterne,
    };
    TEtat Etat = TEtat::Valide;
    // The fault's line (from 1, 0 when unknown), libxml2's message and code.
    int Ligne = 0;
    QString Raison;
    int Code = 0;
};

// No network access: a schema or document naming outside resources by URL does not fetch them.
TResultatValidationSchema ValiderContreSchema(const QByteArray& ADocument, const QString& ASchemaFileName);

} // namespace orv
