#pragma once
// TFormateurXml: the formatter protocol as an XML document. Blocks become elements named after
// the block, strings escaped text ("&", "<", ">"; double quotes kept), other values their text
// form. A written document is a single line: UTF-8 byte-order mark, the declaration
// <?xml version="1.0" encoding="UTF-8"?>, then the elements and texts in call order:
//
//   block "Proxies" { block "Proxy" { WriteString("a<b") } }
//   -> EF BB BF <?xml version="1.0" encoding="UTF-8"?><Proxies><Proxy>a&lt;b</Proxy></Proxies>
//
// Reading parses the whole stream (the first read at position 0; a document deeper than
// ProfondeurMaxArbres is malformed) and walks every element and text node in document order: a block start consumes one element of that exact name, a typed
// read one text node (an empty string was written as nothing, so it reads back empty without
// moving), a block end nothing.

#include "core/serialisation/FormateurTexte.h"

#include <QDomNode>
#include <QList>
#include <QStringList>

namespace orv {

class TFormateurXml : public TCustomFormateurTexte
{
public:

    TFormateurXml(bool AAvecExceptions, TStream* AStream, bool AOwnedStream,
                  const QString& AEnteteXml = QString());

    QString NomClasse() const override { return QStringLiteral("TFormateurXml"); }

    int32_t WriteString(const QString& AValeur) override;
    int32_t ReadString(QString& AValeur) override;
    int32_t WriteStartingBlock(const QString& ANom) override;
    int32_t ReadStartingBlock(const QString& ANom) override;
    int32_t WriteEndingBlock() override;
    int32_t ReadEndingBlock() override;

    // Consumes the next node when it is a text node and answers its length in bytes (so that
    // the typed reads store what they read); an element is left in place and 0 answered.
    int32_t LireTexte(QString& ATexte) override;

    static QString EchapperCaracteresXML(const QString& ATexte, bool AAvecGuillemets);

private:
    void ChargerSiNecessaire();

    QString FEnteteXml;
    QStringList FBalisesAFermer;
    int32_t FIndiceNoeud = 0;
    QList<QDomNode> FListeNoeud;
};

// Writes the description of service proxies into AFlux (not owned) as the document "Proxies":
// for each proxy, in order, a block "Proxy" holding what the format writes of it (the caller
// passes the invocation-trace format of the client-server layer, which writes the named blocks
// of the proxy's trace). Exceptions on; the formatter is freed also when a write fails.
void EcrireDescriptionProxies(const QList<IPtr<IInterface>>& AProxies,
                              TypeClasseFormatSerialisation AFormat, TStream* AFlux);

} // namespace orv
