/*
 * Reads a date from text and checks it against optional bounds. SetFrom trims the text, applies
 * the empty-value rule, converts with the format's settings, then tests the bounds. With
 * auto-correction a failure ends in the default, otherwise in an exception.
 */
#include "exchange/champs/ChampImportDate.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"

namespace orv {

TChampImportDate::TChampImportDate(const QString& ANom, bool AEstObligatoire) : TChampImport(ANom, AEstObligatoire) {}

TChampImportDate::~TChampImportDate() = default;

bool TChampImportDate::ValeurEstRenseignee() const { return FVal > 0 && FVal != FValDefaut; }

void TChampImportDate::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportDate::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    const QString texte = RognerTexte(AVal.toString());
    if (texte.isEmpty()) {
        // Has to come before the assignment: it may raise, and the default is taken only if it
        // returns.
        detail::VerifierValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    const TFormatSettings& reglages = AFormat.ReglagesFormat();
    TDateTime date;
    if (!TryStrToDate(texte, date, reglages)) {
        // The message shows today's date as a sample of the expected form.
        if (!AAutoCorrection)
            throw EExceptionImportExportFormatDate(texte, DateToStr(Date(), reglages));
        FVal = FValDefaut;
        return;
    }
    FVal = date;
    const bool avecMin = FValMin != -1.0;
    const bool avecMax = FValMax != -1.0;
    // Both bounds are inclusive. A date outside them is replaced by the default, not by the
    // nearest bound.
    if ((avecMin && date < FValMin) || (avecMax && date > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(texte, avecMin ? DateToStr(FValMin, reglages) : QString(),
                                                   avecMax ? DateToStr(FValMax, reglages) : QString());
        FVal = FValDefaut;
    }
}

} // namespace orv
