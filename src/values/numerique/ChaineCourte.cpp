#include "values/numerique/ChaineCourte.h"

#include "platform/rtl/Exception.h"
#include "values/numerique/Messages.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace orv::chaine_courte {

namespace {

// Qt's converter writes the control character SUB for what the code page cannot carry; the
// program has always written "?" there, which stays readable in lists and exports.
constexpr char SubstitutQt = '\x1A';

} // namespace

void LeverTropLongue(int ALongueur, int ACapacite, bool AAnsi)
{
    QString message = QString::fromUtf16(AAnsi ? MessagesNumerique::RS_ChaineCourteAnsiTropLongue
                                               : MessagesNumerique::RS_ChaineCourteTropLongue);
    message.replace(QStringLiteral("%0:d"), QString::number(ALongueur));
    message.replace(QStringLiteral("%1:d"), QString::number(ACapacite));
    throw Exception(message);
}

void LeverImageIncorrecte(qsizetype ARecu, qsizetype AAttendu)
{
    throw EReadError(QString::fromUtf16(MessagesNumerique::RS_ImageTailleIncorrecte).arg(ARecu).arg(AAttendu));
}

void LeverPositionIncorrecte(int APosition, int ACapacite)
{
    throw ERangeError(QString::fromUtf16(MessagesNumerique::RS_CaractereHorsChaine).arg(APosition).arg(ACapacite));
}

qsizetype LongueurCoupee(QStringView ATexte, qsizetype ACapacite)
{
    if (ATexte.size() <= ACapacite)
        return ATexte.size();
    if (ACapacite > 0 && ATexte[ACapacite - 1].isHighSurrogate() && ATexte[ACapacite].isLowSurrogate())
        return ACapacite - 1;
    return ACapacite;
}

QByteArray EnAnsi(QStringView ATexte)
{
    thread_local QStringEncoder encodeur("windows-1252", QStringConverter::Flag::Stateless);
    QByteArray octets = encodeur.encode(ATexte);
    if (!octets.contains(SubstitutQt))
        return octets;
    // Windows-1252 gives one byte per character (a surrogate pair is one character), so byte i
    // stands for code point i: only the SUB bytes that replaced something become "?".
    qsizetype i = 0;
    for (char32_t point : ATexte.toUcs4()) {
        if (i >= octets.size())
            break;
        if (octets[i] == SubstitutQt && point != char32_t(SubstitutQt))
            octets[i] = '?';
        ++i;
    }
    return octets;
}

QString DepuisAnsi(const uint8_t* AOctets, qsizetype ANombre)
{
    thread_local QStringDecoder decodeur("windows-1252", QStringConverter::Flag::Stateless);
    return decodeur.decode(QByteArrayView(AOctets, ANombre));
}

} // namespace orv::chaine_courte
