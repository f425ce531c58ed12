#include "values/numerique/ChaineCourte.h"

#include "core/serialisation/Formatter.h"
#include "platform/rtl/Cp1252.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Locale.h"
#include "values/numerique/Messages.h"

namespace orv::chaine_courte {

void LeverTropLongue(int ALongueur, int ACapacite, bool AAnsi)
{
    const QString format = QString::fromUtf16(AAnsi ? MessagesNumerique::RS_ChaineCourteAnsiTropLongue
                                                    : MessagesNumerique::RS_ChaineCourteTropLongue);
    throw Exception(Format(format, {ALongueur, ACapacite}));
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
    return VersCp1252(ATexte.toString());
}

QString DepuisAnsi(const uint8_t* AOctets, qsizetype ANombre)
{
    return DepuisCp1252(QByteArray::fromRawData(reinterpret_cast<const char*>(AOctets), ANombre));
}

int ComparerSansCasse(const QString& A, const QString& B)
{
    const int c = CompareTextFr(A, B);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

} // namespace orv::chaine_courte

namespace orv::chaine_courte {

int32_t EcrireTexte(IFormatterTypesSimples* AFormatter, const QString& ATexte)
{
    return AFormatter->WriteString(ATexte);
}

int32_t LireTexte(IFormatterTypesSimples* AFormatter, QString& ATexte)
{
    QString lu;
    const int32_t resultat = AFormatter->ReadString(lu);
    if (resultat >= 0)
        ATexte = lu;
    return resultat;
}

} // namespace orv::chaine_courte

namespace orv {

namespace {

template <int... N>
void DeclarerLarges()
{
    (DeclarerTypeValeur(TypeInfoChaineCourte<N>()), ...);
}

template <int... N>
void DeclarerAnsi()
{
    (DeclarerTypeValeur(TypeInfoChaineCourteAnsi<N>()), ...);
}

} // namespace

TypeChaineCourte3Ansi ChaineCourte3AnsiDepuisEntier(uint32_t AValeur)
{
    const char image[4] = {char(AValeur & 0xFF), char((AValeur >> 8) & 0xFF), char((AValeur >> 16) & 0xFF),
                           char((AValeur >> 24) & 0xFF)};
    TypeChaineCourte3Ansi chaine;
    chaine.DepuisImage(QByteArrayView(image, 4));
    return chaine;
}

void DeclarerChainesCourtes()
{
    DeclarerLarges<5, 6, 8, 20, 25, 30, 32, 40, 60, 255>();
    DeclarerAnsi<3, 5, 6, 8, 10, 12, 13, 15, 16, 20, 21, 25, 30, 32, 40, 50, 60, 65, 73, 80, 100, 160, 255>();
}

} // namespace orv
