#include "platform/rtl/Cp1252.h"

#include "platform/rtl/Exception.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {

constexpr const char* NomJeu = "windows-1252";

void VerifierDisponible()
{
    if (!Cp1252Disponible())
        throw ENotSupported(QStringLiteral("Le jeu de caractères Windows-1252 n'est pas disponible"));
}

// One byte per character: unmappable ones come out as a null byte, told apart from a real
// U+0000 by looking at the source.
QByteArray EncoderAvecNuls(QStringView texte, bool& erreur)
{
    QStringEncoder e(NomJeu, QStringConverter::Flag::ConvertInvalidToNull);
    QByteArray r = e.encode(texte);
    erreur = e.hasError();
    return r;
}

} // namespace

bool Cp1252Disponible()
{
    static const bool disponible = QStringEncoder(NomJeu).isValid() && QStringDecoder(NomJeu).isValid();
    return disponible;
}

QByteArray VersCp1252(const QString& texte)
{
    VerifierDisponible();
    bool erreur = false;
    QByteArray brut = EncoderAvecNuls(texte, erreur);
    if (!erreur)
        return brut;
    // Some characters have no single-byte form: convert code point by code point so that each
    // becomes exactly one '?'.
    QByteArray r;
    r.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size();) {
        qsizetype longueur = 1;
        if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            longueur = 2;
        const QStringView point = QStringView(texte).mid(i, longueur);
        bool erreurPoint = false;
        const QByteArray octet = longueur == 1 && texte[i].isSurrogate() ? QByteArray() : EncoderAvecNuls(point, erreurPoint);
        if (erreurPoint || octet.size() != 1)
            r.append('?');
        else
            r.append(octet);
        i += longueur;
    }
    return r;
}

QString DepuisCp1252(const QByteArray& octets)
{
    VerifierDisponible();
    QStringDecoder d(NomJeu);
    return d.decode(octets);
}

bool EstRepresentableCp1252(const QString& texte)
{
    VerifierDisponible();
    bool erreur = false;
    EncoderAvecNuls(texte, erreur);
    return !erreur;
}

} // namespace orv
