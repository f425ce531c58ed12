/*
 * Reads a real number from text, trying the configured decimal separator first and the other usual
 * one next. A value above an optional maximum, or a text neither attempt can read, gives the
 * default with auto-correction and an exception without it.
 */
#include "exchange/champs/ChampImportDouble.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "platform/rtl/FloatText.h"

namespace orv {

TChampImportDouble::TChampImportDouble(const QString& ANom, bool AEstObligatoire) : TChampImport(ANom, AEstObligatoire) {}

TChampImportDouble::~TChampImportDouble() = default;

void TChampImportDouble::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportDouble::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    const QString texte = AVal.toString();
    const TFormatSettings& reglages = AFormat.ReglagesFormat();
    double valeur = 0.0;
    bool lu = TryStrToFloat(texte, valeur, reglages);
    if (!lu) {
        // Works on a copy, as the format's settings are shared. With a comma configured, "1.5"
        // fails the first attempt and reads as 1.5 here; a separator that is neither comma nor
        // point stays unchanged.
        TFormatSettings autre = reglages;
        if (autre.DecimalSeparator == QLatin1Char(','))
            autre.DecimalSeparator = QLatin1Char('.');
        else if (autre.DecimalSeparator == QLatin1Char('.'))
            autre.DecimalSeparator = QLatin1Char(',');
        lu = TryStrToFloat(texte, valeur, autre);
    }
    if (!lu) {
        if (!AAutoCorrection)
            throw EExceptionImportExportFormatDouble(texte);
        FVal = FValDefaut;
        return;
    }
    FVal = valeur;
    // With a maximum of 100, 100 passes and 120 does not; there is no lower bound.
    if (FValMax > 0 && valeur > FValMax) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(texte, QString(), FloatToStr(FValMax, reglages));
        FVal = FValDefaut;
    }
}

} // namespace orv
