/*
 * Holds one record of two printing switches for the whole process and binds it by name to a
 * wrapper, which loads it from an option file outside automatic tests.
 */
#include "printing/rapport/OptionsWrapperImpressionOV.h"

namespace orv {

TypeOptionsImpressionOV& OptionsImpressionOV()
{
    static TypeOptionsImpressionOV options;
    return options;
}

TOptionsWrapperImpressionOV::TOptionsWrapperImpressionOV()
{
    FNomOptions = QStringLiteral("Options OV Impression");
}

void TOptionsWrapperImpressionOV::BindOptions(TypeModeLiaison AMode)
{
    // A fresh record supplies the defaults, so they follow the initialisers of the structure.
    static const TypeOptionsImpressionOV d;
    TypeOptionsImpressionOV& o = OptionsImpressionOV();
    Bind(QStringLiteral("TraceCadre"), o.TraceCadre, d.TraceCadre, QStringLiteral("trace les cadres d'impression"), AMode);
    Bind(QStringLiteral("ReinitialisationParametres"), o.ReinitialisationParametres, d.ReinitialisationParametres,
         QStringLiteral("Réinitialise parametres à chaque ouverture de fiche d'impression"), AMode);
}

void InitialiserOptionsImpressionOV(bool ATestsAutomatiques)
{
    // The reset precedes the test of the flag, so values set earlier do not survive into automatic
    // tests.
    OptionsImpressionOV() = TypeOptionsImpressionOV();
    if (!ATestsAutomatiques)
        TOptionsWrapper::ChargerDepuisFichier<TOptionsWrapperImpressionOV>();
}

} // namespace orv
