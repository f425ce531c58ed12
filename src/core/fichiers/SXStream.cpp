#include "core/fichiers/SXStream.h"

#include "platform/rtl/Exception.h"

#include <QIODevice>
#include <QtEndian>

namespace orv {

namespace {

const char* const KLecture = "Erreur de lecture du flux";
const char* const KEcriture = "Erreur d'écriture dans le flux";

// Number of bytes of a set over Min..Max and the first member its first byte holds.
int OctetsEnsemble(const TInfoTypeValeur& AType, int& APremierMembre)
{
    APremierMembre = (AType.Min / 8) * 8;
    return AType.Max / 8 - AType.Min / 8 + 1;
}

QList<int> MembresPresents(const void* AValeur, const TInfoTypeValeur& AType)
{
    int premier = 0;
    const int n = OctetsEnsemble(AType, premier);
    const auto* octets = static_cast<const uint8_t*>(AValeur);
    QList<int> membres;
    for (int i = 0; i < n; ++i)
        for (int b = 0; b < 8; ++b)
            if ((octets[i] >> b) & 1)
                membres.append(premier + i * 8 + b);
    return membres;
}

} // namespace

bool TSXStream::LireDansStream(QIODevice& AStream, void* ABuffer, int32_t ATaille,
                               const TInfoTypeValeur* ATypeInfo)
{
    uchar taille[4];
    if (AStream.read(reinterpret_cast<char*>(taille), 4) != 4)
        throw EReadError(QString::fromUtf8(KLecture));
    if (qFromLittleEndian<int32_t>(taille) != ATaille)
        throw EReadError(QString::fromUtf8(KLecture));
    if (ATaille > 0 && AStream.read(static_cast<char*>(ABuffer), ATaille) != ATaille)
        throw EReadError(QString::fromUtf8(KLecture));
    return ATypeInfo ? ValeurTypeeValide(ABuffer, ATypeInfo) : true;
}

bool TSXStream::EcrireDansStream(QIODevice& AStream, const void* ABuffer, int32_t ATaille)
{
    uchar taille[4];
    qToLittleEndian<int32_t>(ATaille, taille);
    if (AStream.write(reinterpret_cast<const char*>(taille), 4) != 4
        || (ATaille > 0 && AStream.write(static_cast<const char*>(ABuffer), ATaille) != ATaille))
        throw EWriteError(QString::fromUtf8(KEcriture));
    return true;
}

bool ValeurTypeeValide(const void* AValeur, const TInfoTypeValeur* AType)
{
    if (!AType)
        return true;
    switch (AType->Genre) {
    case TInfoTypeValeur::TypeGenre::Enumeration:
        return *static_cast<const uint8_t*>(AValeur) < AType->Noms.size();
    case TInfoTypeValeur::TypeGenre::EnsembleEnumere:
        for (int m : MembresPresents(AValeur, *AType))
            if (m >= AType->Noms.size())
                return false;
        return true;
    case TInfoTypeValeur::TypeGenre::Autre: return true;
    }
    return true;
}

QString ValeurTypeeEnTexte(const void* AValeur, const TInfoTypeValeur* AType)
{
    if (!AType)
        return QString();
    switch (AType->Genre) {
    case TInfoTypeValeur::TypeGenre::Enumeration: {
        const uint8_t ordinal = *static_cast<const uint8_t*>(AValeur);
        return ordinal < AType->Noms.size() ? AType->Noms.at(ordinal) : QString::number(ordinal);
    }
    case TInfoTypeValeur::TypeGenre::EnsembleEnumere: {
        QStringList noms;
        for (int m : MembresPresents(AValeur, *AType))
            noms.append(m < AType->Noms.size() ? AType->Noms.at(m) : QString::number(m));
        return QLatin1Char('[') + noms.join(QStringLiteral(", ")) + QLatin1Char(']');
    }
    case TInfoTypeValeur::TypeGenre::Autre: break;
    }
    return QStringLiteral("Unknown type");
}

} // namespace orv
