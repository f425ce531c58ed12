/*
 * Turns whole texts into bytes and back, choosing the encoding from a leading byte-order mark or
 * from the caller's default. The three LireContenu methods differ only in where their bytes come
 * from; they all end in Lire, which hands the bytes to DecoderTexte. Both EcrireContenu methods go
 * through EncoderTexte, except for an empty text, which becomes zero bytes. MarqueEncodage serves
 * both directions, so the marks written are the same ones recognised on reading.
 */
#include "core/fichiers/FluxTexte.h"

#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "platform/system/FichierEntier.h"

#include <QFile>
#include <QStringDecoder>
#include <QStringEncoder>

namespace orv {

namespace {

// The answer counts the raw bytes, mark included: EF BB BF followed by "a" answers 4 for a text of
// one character.
int64_t Lire(const QByteArray& AOctets, QString& AContenu, TypeEncodage ADefaut, TypeEncodage* AEffectif)
{
    AContenu = DecoderTexte(AOctets, ADefaut, AEffectif);
    return AOctets.size();
}

QByteArray LireFichier(const QString& ANom)
{
    QFile f(ANom);
    // Opened without QIODevice::Text, so CR LF pairs reach the decoder unchanged and the byte
    // count matches the file.
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Impossible d'ouvrir le fichier \"%1\". %2").arg(ANom, f.errorString()));
    return f.readAll();
}

} // namespace

QByteArray MarqueEncodage(TypeEncodage AEncodage)
{
    switch (AEncodage) {
    case TypeEncodage::UTF8: return QByteArray("\xEF\xBB\xBF");
    case TypeEncodage::UTF16LE: return QByteArray("\xFF\xFE");
    case TypeEncodage::UTF16BE: return QByteArray("\xFE\xFF");
    default: return QByteArray();
    }
}

QString DecoderTexte(const QByteArray& AOctets, TypeEncodage ADefaut, TypeEncodage* AEffectif)
{
    // Defaut is resolved here, so AEffectif receives a concrete encoding, Ansi at least, even for
    // empty input.
    TypeEncodage encodage = ADefaut == TypeEncodage::Defaut ? TypeEncodage::Ansi : ADefaut;
    qsizetype debut = 0;
    // No mark is the beginning of another one, so the order of the three tests does not affect the
    // result.
    for (TypeEncodage e : {TypeEncodage::UTF8, TypeEncodage::UTF16LE, TypeEncodage::UTF16BE}) {
        if (AOctets.startsWith(MarqueEncodage(e))) {
            encodage = e;
            debut = MarqueEncodage(e).size();
            break;
        }
    }
    if (AEffectif)
        *AEffectif = encodage;
    const QByteArray corps = AOctets.mid(debut);
    switch (encodage) {
    case TypeEncodage::UTF8:
    case TypeEncodage::UTF8SansMarque: return QString::fromUtf8(corps);
    case TypeEncodage::UTF16LE: {
        QStringDecoder d(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless);
        return d.decode(corps);
    }
    case TypeEncodage::UTF16BE: {
        QStringDecoder d(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless);
        return d.decode(corps);
    }
    // Only Ansi gets here, Defaut having been replaced above.
    default: return DepuisCp1252(corps);
    }
}

QByteArray EncoderTexte(const QString& AContenu, TypeEncodage AEncodage)
{
    QByteArray r = MarqueEncodage(AEncodage);
    switch (AEncodage) {
    case TypeEncodage::UTF8:
    case TypeEncodage::UTF8SansMarque: r += AContenu.toUtf8(); break;
    case TypeEncodage::UTF16LE: {
        QStringEncoder e(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless);
        // The encoder adds a mark only when given WriteBom, so the one already in r is not
        // doubled.
        r += QByteArray(e.encode(AContenu));
        break;
    }
    case TypeEncodage::UTF16BE: {
        QStringEncoder e(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless);
        r += QByteArray(e.encode(AContenu));
        break;
    }
    // Defaut lands here too: it is written as Windows-1252 without a mark, which mirrors how it is
    // read.
    default: r += VersCp1252(AContenu); break;
    }
    return r;
}

int64_t TFichierTexte::LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut,
                                   TypeEncodage* AEncodageEffectif) const
{
    return Lire(LireFichier(FNomFichier), AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int64_t TFichierTexte::EcrireContenu(const QString& AContenu, TypeEncodage AEncodage)
{
    // EncoderTexte would give an empty text its mark (3 bytes in UTF-8), hence the separate case
    // that writes 0 bytes.
    const QByteArray octets = AContenu.isEmpty() ? QByteArray() : EncoderTexte(AContenu, AEncodage);
    if (TStatut s = EnregistrerFichierEntier(FNomFichier, octets); !s)
        throw EFCreateError(s.Message());
    return octets.size();
}

int64_t TFluxMemoireTexte::LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut,
                                       TypeEncodage* AEncodageEffectif) const
{
    return Lire(FDonnees, AContenu, AEncodageParDefaut, AEncodageEffectif);
}

int64_t TFluxMemoireTexte::EcrireContenu(const QString& AContenu, TypeEncodage AEncodage)
{
    FDonnees = AContenu.isEmpty() ? QByteArray() : EncoderTexte(AContenu, AEncodage);
    return FDonnees.size();
}

int64_t TRessourceTexte::LireContenu(QString& AContenu, TypeEncodage AEncodageParDefaut,
                                     TypeEncodage* AEncodageEffectif) const
{
    // A bare name is taken from the resource root: "a.txt" becomes ":/a.txt". A name that already
    // starts with ":" is used as it stands.
    const QString nom = FNom.startsWith(QLatin1Char(':')) ? FNom : QStringLiteral(":/") + FNom;
    return Lire(LireFichier(nom), AContenu, AEncodageParDefaut, AEncodageEffectif);
}

} // namespace orv
