/*
 * Filters the typing of an integer and holds its value. A character is judged by the text it would
 * produce, through AccepterCaractere and TexteAdmis; VerifierTexte applies TexteAdmis to a whole
 * text and, when it parses, stores the number in FValue.
 */
#include "controls/saisie/SXEditEntier.h"

#include "platform/rtl/IntText.h"

namespace orv {

TSXEditEntier::TSXEditEntier(QWidget* AParent, const TFormatSettings* AFormat)
    : TSXEditNumerique(AParent, AFormat)
{
}

void TSXEditEntier::Init(bool ASigne, int32_t AMin, int32_t AMax)
{
    FSigne = ASigne;
    FMinValue = AMin;
    FMaxValue = AMax;
    // Equal bounds are inactive and leave ASigne as given: Init(true, 0, 0) still allows a minus
    // sign, Init(true, 0, 100) does not.
    if (AMin >= 0 && AMin != AMax)
        FSigne = false;
}

void TSXEditEntier::SetValue(int32_t AValeur)
{
    FValue = AValeur;
    EcrireValeur();
}

bool TSXEditEntier::VerifierMinMax() const
{
    return !BornesActives() || (FMinValue <= FValue && FValue <= FMaxValue);
}

QString TSXEditEntier::TexteValeur() const
{
    return IntToStr(FValue);
}

bool TSXEditEntier::AccepterCaractere(QChar& ACaractere) const
{
    const bool moins = ACaractere == QLatin1Char('-');
    if (!EstChiffre(ACaractere) && !(moins && FSigne))
        return false;
    if (moins && TexteSansSelection().contains(QLatin1Char('-')))
        return false;
    return TexteAdmis(TexteResultant(ACaractere));
}

bool TSXEditEntier::TexteAdmis(const QString& ATexte) const
{
    if (!SigneBienPlace(ATexte))
        return false;
    int32_t valeur = 0;
    // Only the length is limited here, using the sign of the value; a number out of bounds can
    // pass and is left to VerifierMinMax.
    if (BornesActives() && TryStrToInt(ATexte, valeur))
        return ATexte.length() <= LongueurReference(FMinValue, FMaxValue, valeur >= 0);
    return true;
}

bool TSXEditEntier::VerifierTexte(const QString& ATexte)
{
    if (ATexte.isEmpty())
        return false;
    for (QChar caractere : ATexte)
        if (!EstChiffre(caractere) && caractere != QLatin1Char('-'))
            return false;
    if (!TexteAdmis(ATexte))
        return false;
    // A lone minus sign passes without changing the value.
    int32_t valeur = 0;
    if (TryStrToInt(ATexte, valeur))
        FValue = valeur;
    return true;
}

} // namespace orv
