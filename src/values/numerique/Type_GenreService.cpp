#include "values/numerique/Type_GenreService.h"

#include "platform/rtl/Exception.h"
#include "values/numerique/Messages.h"

#include <QString>
#include <QtEndian>

#include <bit>

namespace orv {

namespace {

void EcrireDouble(char* AOctets, double AValeur)
{
    qToLittleEndian(std::bit_cast<quint64>(AValeur), AOctets);
}

double LireDouble(const char* AOctets)
{
    return std::bit_cast<double>(qFromLittleEndian<quint64>(AOctets));
}

} // namespace

QByteArray TypeDateService::Image() const
{
    QByteArray image(TailleImage, '\0');
    EcrireDouble(image.data(), DateDebutService.Valeur());
    EcrireDouble(image.data() + 8, DateFinService.Valeur());
    return image;
}

void TypeDateService::DepuisImage(QByteArrayView AImage)
{
    if (AImage.size() != TailleImage)
        throw EReadError(
            QString::fromUtf16(MessagesNumerique::RS_ImageTailleIncorrecte).arg(AImage.size()).arg(TailleImage));
    DateDebutService = LireDouble(AImage.data());
    DateFinService = LireDouble(AImage.data() + 8);
}

} // namespace orv
