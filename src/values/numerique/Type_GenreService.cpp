#include "values/numerique/Type_GenreService.h"

#include "platform/rtl/Exception.h"
#include "values/numerique/Messages.h"

#include <QString>
#include <QtEndian>

#include <bit>
#include <cstddef>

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

const TTypeInfo* TypeInfoGenreService()
{
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeGenreService"),
        {QStringLiteral("ServiceMatiere"), QStringLiteral("ServiceProf"), QStringLiteral("ServiceClasse"),
         QStringLiteral("ServiceSalle")},
        1);
    return &ti;
}

const TTypeInfo* TypeInfoDateService()
{
    static_assert(sizeof(TDateTime) == 8 && sizeof(TypeDateService) == 16, "two 64-bit date-times");
    static const TTypeInfo ti = [] {
        TTypeInfo t;
        t.Kind = TTypeKind::tkRecord;
        t.Nom = QStringLiteral("TypeDateService");
        t.Taille = 16;
        t.Champs.push_back({QStringLiteral("DateDebutService"), TypeInfoTDateTime(),
                            int32_t(offsetof(TypeDateService, DateDebutService)), 8});
        t.Champs.push_back({QStringLiteral("DateFinService"), TypeInfoTDateTime(),
                            int32_t(offsetof(TypeDateService, DateFinService)), 8});
        return t;
    }();
    return &ti;
}

} // namespace orv
