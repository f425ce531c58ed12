#include "mail/sms/RequeteSMS.h"

#include <QXmlStreamWriter>

namespace orv {

namespace {

void EcrireElement(QXmlStreamWriter& AEcrivain, const TElementRequeteSMS& AElement)
{
    AEcrivain.writeStartElement(AElement.Nom);
    for (const auto& [nom, valeur] : AElement.Attributs)
        AEcrivain.writeAttribute(nom, valeur);
    if (!AElement.Texte.isEmpty())
        AEcrivain.writeCharacters(AElement.Texte);
    for (const TElementRequeteSMS& enfant : AElement.Enfants)
        EcrireElement(AEcrivain, enfant);
    AEcrivain.writeEndElement();
}

} // namespace

// ISO-8859-1 as declared: a character beyond it travels as a character reference, which only
// text and attribute values can hold (the names are ASCII).
QByteArray EnLatin1AvecReferences(const QString& ATexte)
{
    QByteArray r;
    r.reserve(ATexte.size());
    for (qsizetype i = 0; i < ATexte.size(); ++i) {
        const bool paire = ATexte[i].isHighSurrogate() && i + 1 < ATexte.size() && ATexte[i + 1].isLowSurrogate();
        const char32_t c = paire ? QChar::surrogateToUcs4(ATexte[i], ATexte[i + 1]) : char32_t(ATexte[i].unicode());
        if (paire)
            ++i;
        // A lone half of a pair is no character: a reference to it would make the document unreadable.
        if (QChar::isSurrogate(c))
            r += '?';
        else if (c < 256)
            r += char(c);
        else
            r += "&#" + QByteArray::number(uint32_t(c)) + ';';
    }
    return r;
}

TElementRequeteSMS& TElementRequeteSMS::AjouterEnfant(const QString& ANom)
{
    Enfants.append(TElementRequeteSMS{ANom, {}, {}, {}});
    return Enfants.back();
}

QByteArray EcrireRequeteSMS(const TElementRequeteSMS& ARacine)
{
    // The writer writes into a text: the declaration names the encoding the bytes are put in.
    QString texte = QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n");
    QXmlStreamWriter ecrivain(&texte);
    ecrivain.setAutoFormatting(true);
    ecrivain.setAutoFormattingIndent(1);
    EcrireElement(ecrivain, ARacine);
    ecrivain.writeEndDocument();
    return EnLatin1AvecReferences(texte);
}

} // namespace orv
