#include "core/outils/Encoding.h"

#include "platform/rtl/Exception.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

TEncoding::TEncoding(const QString& nom) : FNom(nom) {}

TEncoding::TEncoding(const QString& nom, TNature nature, bool standard) : FNom(nom), FNature(nature), FStandard(standard)
{
}

TEncoding* TEncoding::ASCII()
{
    // Plain 7-bit ASCII needs no conversion table: everything above 127 is '?'.
    static TEncoding e(QStringLiteral("US-ASCII"), TNature::Ascii, true);
    return &e;
}

TEncoding* TEncoding::ANSI()
{
    static TEncoding e(QStringLiteral("windows-1252"), TNature::Qt, true);
    return &e;
}

TEncoding* TEncoding::UTF8()
{
    static TEncoding e(QStringLiteral("UTF-8"), TNature::Qt, true);
    return &e;
}

TEncoding* TEncoding::Unicode()
{
    static TEncoding e(QStringLiteral("UTF-16LE"), TNature::Qt, true);
    return &e;
}

TEncoding* TEncoding::BigEndianUnicode()
{
    static TEncoding e(QStringLiteral("UTF-16BE"), TNature::Qt, true);
    return &e;
}

bool TEncoding::EstValide() const
{
    if (FNature == TNature::Ascii)
        return true;
    const QByteArray nom = FNom.toLatin1();
    return QStringEncoder(nom.constData()).isValid() && QStringDecoder(nom.constData()).isValid();
}

QByteArray TEncoding::Preambule() const
{
    if (FNature == TNature::Ascii)
        return QByteArray();
    QStringEncoder e(FNom.toLatin1().constData(), QStringConverter::Flag::WriteBom);
    if (!e.isValid())
        return QByteArray();
    const QByteArray avec = e.encode(QStringView(u"a"));
    QStringEncoder sans(FNom.toLatin1().constData());
    const QByteArray seul = sans.encode(QStringView(u"a"));
    return avec.size() > seul.size() ? avec.left(avec.size() - seul.size()) : QByteArray();
}

namespace {

QByteArray EncoderQt(const char* nom, QStringView texte, bool& erreur)
{
    QStringEncoder e(nom, QStringConverter::Flag::ConvertInvalidToNull);
    QByteArray r = e.encode(texte);
    erreur = e.hasError();
    return r;
}

} // namespace

QByteArray TEncoding::GetBytes(const QString& texte) const
{
    if (FNature == TNature::Ascii) {
        QByteArray r;
        r.reserve(texte.size());
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
            if (c.isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
                ++i;
            r.append(c.unicode() < 128 ? static_cast<char>(c.unicode()) : '?');
        }
        return r;
    }
    const QByteArray nom = FNom.toLatin1();
    if (!EstValide())
        throw ENotSupported(QStringLiteral("Encodage inconnu : %1").arg(FNom));
    bool erreur = false;
    QByteArray r = EncoderQt(nom.constData(), texte, erreur);
    if (!erreur)
        return r;
    // Convert character by character so that each one the encoding lacks becomes one '?'.
    r.clear();
    for (qsizetype i = 0; i < texte.size();) {
        qsizetype longueur = 1;
        if (texte[i].isHighSurrogate() && i + 1 < texte.size() && texte[i + 1].isLowSurrogate())
            longueur = 2;
        bool erreurPoint = texte[i].isSurrogate() && longueur == 1;
        QByteArray octets;
        if (!erreurPoint)
            octets = EncoderQt(nom.constData(), QStringView(texte).mid(i, longueur), erreurPoint);
        if (erreurPoint)
            r += EncoderQt(nom.constData(), u"?", erreurPoint);
        else
            r += octets;
        i += longueur;
    }
    return r;
}

QString TEncoding::GetString(const QByteArray& octets) const
{
    if (FNature == TNature::Ascii) {
        QString r;
        r.reserve(octets.size());
        for (char c : octets)
            r += static_cast<unsigned char>(c) < 128 ? QChar(static_cast<char16_t>(c)) : QChar(QChar::ReplacementCharacter);
        return r;
    }
    if (!EstValide())
        throw ENotSupported(QStringLiteral("Encodage inconnu : %1").arg(FNom));
    QStringDecoder d(FNom.toLatin1().constData());
    return d.decode(octets);
}

} // namespace orv
