/*
 * Guards for input read from outside: the number of levels in a dotted name, the nesting depth of
 * an XML document, and the repair of bytes that are not valid UTF-8. The depth check streams the
 * document without building a tree. The repair walks the bytes with LongueurSequenceUtf8 and
 * copies only once it finds a fault.
 */
#include "core/outils/LimitesLecture.h"

#include <QXmlStreamReader>

namespace orv {

int NiveauxDuNom(QStringView ANom)
{
    // An empty name counts as one level.
    return int(ANom.count(QLatin1Char('.'))) + 1;
}

TStatut VerifierProfondeurXML(const QByteArray& ADocument, int AProfondeurMax)
{
    QXmlStreamReader lecteur(ADocument);
    int profondeur = 0;
    // The reader is also at its end after a syntax error, so a malformed document leaves the loop
    // and succeeds unless it went too deep before.
    while (!lecteur.atEnd()) {
        switch (lecteur.readNext()) {
        case QXmlStreamReader::StartElement:
            if (++profondeur > AProfondeurMax)
                return TStatut::Echec(QStringLiteral("Document XML trop profond : plus de %1 niveaux (ligne %2)")
                                          .arg(AProfondeurMax)
                                          .arg(lecteur.lineNumber()));
            break;
        case QXmlStreamReader::EndElement: --profondeur; break;
        default: break;
        }
    }
    return TStatut::Succes();
}

namespace {

// Length of the valid UTF-8 sequence at APos, or 0 when the bytes there are not one
// (overlong forms, surrogates and code points above U+10FFFF are not valid).
int LongueurSequenceUtf8(const QByteArray& AOctets, qsizetype APos)
{
    // char may be signed; without the cast, bytes from 0x80 up could compare as negative.
    const auto octet = [&](qsizetype i) { return uint8_t(AOctets[i]); };
    const uint8_t c = octet(APos);
    if (c < 0x80)
        return 1;
    int n;
    uint32_t code;
    // C0 and C1 could only start overlong forms of ASCII, so the range begins at C2.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        code = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        code = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        code = c & 0x07;
    } else {
        return 0;
    }
    if (APos + n > AOctets.size())
        return 0;
    for (int i = 1; i < n; ++i) {
        const uint8_t suite = octet(APos + i);
        if ((suite & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (suite & 0x3F);
    }
    // The lead byte alone does not settle validity: E0 80 80 decodes to 0, ED A0 80 to the
    // surrogate D800, and F4 90 80 80 to 0x110000.
    if ((n == 3 && code < 0x800) || (n == 4 && (code < 0x10000 || code > 0x10FFFF))
        || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

} // namespace

QByteArray RemplacerUtf8Invalide(const QByteArray& AOctets, QList<int>* ALignes)
{
    QByteArray r;
    int ligne = 1;
    int derniereLigneSignalee = 0;
    qsizetype copie = 0; // the bytes before this position are already in r (or still valid)
    bool modifie = false;
    for (qsizetype i = 0; i < AOctets.size();) {
        const int n = LongueurSequenceUtf8(AOctets, i);
        if (n > 0) {
            if (AOctets[i] == '\n')
                ++ligne;
            i += n;
            continue;
        }
        if (!modifie) {
            r.reserve(AOctets.size() + 16);
            modifie = true;
        }
        // Copies the valid run since the last fault, then the replacement. For 61 E9 0A 62, E9
        // announces three bytes but 0A does not continue it: r receives 61 and EF BF BD, and the
        // closing append adds 0A 62.
        r.append(AOctets.constData() + copie, i - copie);
        r.append("\xEF\xBF\xBD");
        if (ALignes && ligne != derniereLigneSignalee) {
            ALignes->append(ligne);
            derniereLigneSignalee = ligne;
        }
        // Advances by one byte only, so a valid character right after the fault is kept. A
        // truncated E2 82 therefore gives two replacements.
        ++i;
        copie = i;
    }
    if (!modifie)
        return AOctets;
    r.append(AOctets.constData() + copie, AOctets.size() - copie);
    return r;
}

} // namespace orv
