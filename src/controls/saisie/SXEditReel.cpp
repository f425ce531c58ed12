#include "controls/saisie/SXEditReel.h"

#include "platform/rtl/FloatText.h"

#include <cmath>

namespace orv {

TSXEditReel::TSXEditReel(QWidget* AParent, const TFormatSettings* AFormat)
    : TSXEditNumerique(AParent, AFormat)
{
}

void TSXEditReel::Init(bool ASigne, double AMin, double AMax, int ADecimales)
{
    FSigne = ASigne;
    FMinValue = AMin;
    FMaxValue = AMax;
    if (AMin >= 0 && AMin != AMax)
        FSigne = false;
    FDecimales = ADecimales;
    FFormat = ADecimales < 1 ? QString() : QStringLiteral("0.") + QString(ADecimales, QLatin1Char('0'));
}

void TSXEditReel::SetValue(double AValeur)
{
    FValue = AValeur;
    EcrireValeur();
}

bool TSXEditReel::VerifierMinMax() const
{
    return !BornesActives() || (FMinValue <= FValue && FValue <= FMaxValue);
}

QString TSXEditReel::TexteValeur() const
{
    return FFormat.isEmpty() ? FloatToStr(FValue, Format()) : FormatFloat(FFormat, FValue, Format());
}

bool TSXEditReel::CaractereAdmis(QChar ACaractere) const
{
    return EstChiffre(ACaractere) || ACaractere == Format().DecimalSeparator
           || (FSigne && ACaractere == QLatin1Char('-'));
}

bool TSXEditReel::AccepterCaractere(QChar& ACaractere) const
{
    if (ACaractere == QLatin1Char('.') || ACaractere == QLatin1Char(','))
        ACaractere = Format().DecimalSeparator;
    if (!CaractereAdmis(ACaractere))
        return false;
    const QString base = TexteSansSelection();
    if (ACaractere == QLatin1Char('-') && base.contains(QLatin1Char('-')))
        return false;
    if (ACaractere == Format().DecimalSeparator && base.contains(ACaractere))
        return false;
    return TexteAdmis(TexteResultant(ACaractere));
}

bool TSXEditReel::DecimalesAdmises(const QString& ATexte) const
{
    const int separateur = ATexte.indexOf(Format().DecimalSeparator);
    return separateur < 0 || FDecimales == 0 || ATexte.length() - separateur - 1 <= FDecimales;
}

bool TSXEditReel::TexteAdmis(const QString& ATexte) const
{
    if (!SigneBienPlace(ATexte) || ATexte.count(Format().DecimalSeparator) > 1)
        return false;
    if (!BornesActives())
        return DecimalesAdmises(ATexte);
    for (QChar caractere : ATexte)
        if (!CaractereAdmis(caractere))
            return true;
    double valeur = 0;
    if (!TryStrToFloat(ATexte, valeur, Format()))
        return true;
    const QString entier = QString::number(static_cast<long long>(std::trunc(valeur)));
    if (entier.length() > LongueurReference(FMinValue, FMaxValue, valeur >= 0))
        return false;
    return DecimalesAdmises(ATexte);
}

bool TSXEditReel::VerifierTexte(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return false;
    for (QChar caractere : ATexte)
        if (!CaractereAdmis(caractere))
            return false;
    if (!TexteAdmis(ATexte))
        return false;
    double valeur = 0;
    if (TryStrToFloat(ATexte, valeur, Format()))
        FValue = valeur;
    return true;
}

} // namespace orv
