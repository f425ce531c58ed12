/*
 * Validates a document held in memory against a schema file in two stages: the schema is read and
 * compiled, then the document is parsed and checked against it. The first step that fails ends the
 * work and sets the state returned, so a bad schema is reported before the document is looked at.
 * Each stage has its own error record, filled by libxml2's callbacks or from the parser's last
 * error, and Resultat turns that record into the answer.
 */
#include "exchange/xml/internal/ValidationSchemaXML.h"

#include <QFile>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <memory>

namespace orv {

namespace {

// Errors and warnings are collected, never printed by libxml2 itself.
constexpr int KOptionsLecture = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// These deleters let unique_ptr release libxml2's C objects on every early return; unique_ptr does
// not call them for a null pointer.
struct TLibererDoc
{
    void operator()(xmlDoc* ADoc) const { xmlFreeDoc(ADoc); }
};
struct TLibererContexteLecture
{
    void operator()(xmlParserCtxt* AContexte) const { xmlFreeParserCtxt(AContexte); }
};
struct TLibererContexteSchema
{
    void operator()(xmlSchemaParserCtxt* AContexte) const { xmlSchemaFreeParserCtxt(AContexte); }
};
struct TLibererSchema
{
    void operator()(xmlSchema* ASchema) const { xmlSchemaFree(ASchema); }
};
struct TLibererContexteValidation
{
    void operator()(xmlSchemaValidCtxt* AContexte) const { xmlSchemaFreeValidCtxt(AContexte); }
};

// The first error reported, its line and code.
struct TPremiereErreur
{
    bool Presente = false;
    int Ligne = 0;
    QString Raison;
    int Code = 0;

    void Noter(const xmlError* AErreur)
    {
        // Warnings rank below XML_ERR_ERROR and are skipped, so a warning that comes first does
        // not take the place of the real fault. Later errors are dropped, as they are often
        // consequences of the first.
        if (Presente || AErreur == nullptr || AErreur->level < XML_ERR_ERROR)
            return;
        Presente = true;
        Ligne = AErreur->line;
        // The text belongs to libxml2 and is copied here. Its messages usually end with a newline,
        // which trimming removes so that the reason fits on one line.
        Raison = QString::fromUtf8(AErreur->message != nullptr ? AErreur->message : "").trimmed();
        Code = AErreur->code;
    }
};

// Plain function in the form libxml2 calls back; the user pointer is the record's address, so the
// record must outlive the context it is registered with.
void NoterErreur(void* AUtilisateur, xmlError* AErreur) { static_cast<TPremiereErreur*>(AUtilisateur)->Noter(AErreur); }

void InitialiserLibXml()
{
    // Sets libxml2's tables up once, before any use (libxml2 asks it of multi-threaded programs).
    static const bool initialise = [] {
        xmlInitParser();
        return true;
    }();
    (void)initialise;
}

TResultatValidationSchema Resultat(TResultatValidationSchema::TEtat AEtat, const TPremiereErreur& AErreur,
                                   const QString& ARaisonParDefaut)
{
    TResultatValidationSchema r;
    r.Etat = AEtat;
    r.Ligne = AErreur.Ligne;
    // An error recorded with a blank message falls back to the default text but keeps its line and
    // code. With no error recorded, line and code are 0.
    r.Raison = AErreur.Presente && !AErreur.Raison.isEmpty() ? AErreur.Raison : ARaisonParDefaut;
    r.Code = AErreur.Code;
    return r;
}

} // namespace

TResultatValidationSchema ValiderContreSchema(const QByteArray& ADocument, const QString& ASchemaFileName)
{
    using TEtat = TResultatValidationSchema::TEtat;
    InitialiserLibXml();

    // The schema, read as a document first so that its syntax errors are collected and no network
    // is used; the schemas it includes are read by the schema parser.
    TPremiereErreur erreurSchema;
    // Locals are destroyed in reverse order, so the contexts go before the schema, document and
    // error records they point to. Keep the declarations in this order.
    std::unique_ptr<xmlParserCtxt, TLibererContexteLecture> lecteurSchema(xmlNewParserCtxt());
    if (!lecteurSchema)
        return Resultat(TEtat::ErreurInterne, erreurSchema, QStringLiteral("mémoire insuffisante"));
    const QByteArray cheminSchema = QFile::encodeName(ASchemaFileName);
    std::unique_ptr<xmlDoc, TLibererDoc> docSchema(
        xmlCtxtReadFile(lecteurSchema.get(), cheminSchema.constData(), nullptr, KOptionsLecture));
    // Without the recovery option a malformed file gives no tree. No callback is registered on
    // this parser, so the fault is fetched from its context.
    if (!docSchema) {
        erreurSchema.Noter(xmlCtxtGetLastError(lecteurSchema.get()));
        return Resultat(TEtat::SchemaRefuse, erreurSchema, QStringLiteral("schéma illisible"));
    }
    std::unique_ptr<xmlSchemaParserCtxt, TLibererContexteSchema> contexteSchema(
        xmlSchemaNewDocParserCtxt(docSchema.get()));
    if (!contexteSchema)
        return Resultat(TEtat::ErreurInterne, erreurSchema, QStringLiteral("mémoire insuffisante"));
    // Must precede xmlSchemaParse, which reports its faults while it runs.
    xmlSchemaSetParserStructuredErrors(contexteSchema.get(), &NoterErreur, &erreurSchema);
    std::unique_ptr<xmlSchema, TLibererSchema> schema(xmlSchemaParse(contexteSchema.get()));
    if (!schema)
        return Resultat(TEtat::SchemaRefuse, erreurSchema, QStringLiteral("schéma incorrect"));

    TPremiereErreur erreurDocument;
    std::unique_ptr<xmlParserCtxt, TLibererContexteLecture> lecteur(xmlNewParserCtxt());
    if (!lecteur)
        return Resultat(TEtat::ErreurInterne, erreurDocument, QStringLiteral("mémoire insuffisante"));
    std::unique_ptr<xmlDoc, TLibererDoc> document(xmlCtxtReadMemory(lecteur.get(), ADocument.constData(),
                                                                    static_cast<int>(ADocument.size()), "document.xml",
                                                                    nullptr, KOptionsLecture));
    if (!document) {
        erreurDocument.Noter(xmlCtxtGetLastError(lecteur.get()));
        return Resultat(TEtat::DocumentIllisible, erreurDocument, QStringLiteral("document illisible"));
    }

    std::unique_ptr<xmlSchemaValidCtxt, TLibererContexteValidation> validation(xmlSchemaNewValidCtxt(schema.get()));
    if (!validation)
        return Resultat(TEtat::ErreurInterne, erreurDocument, QStringLiteral("mémoire insuffisante"));
    xmlSchemaSetValidStructuredErrors(validation.get(), &NoterErreur, &erreurDocument);
    // Zero means valid, a positive value is an error code, and a negative one is a failure of the
    // validator. For numero="deux" the callback fills erreurDocument during this call, then the
    // positive answer leads to Invalide with that reason and line.
    const int reponse = xmlSchemaValidateDoc(validation.get(), document.get());
    if (reponse == 0)
        return {};
    if (reponse > 0)
        return Resultat(TEtat::Invalide, erreurDocument, QStringLiteral("document non conforme"));
    return Resultat(TEtat::ErreurInterne, erreurDocument, QStringLiteral("erreur interne du validateur"));
}

} // namespace orv
