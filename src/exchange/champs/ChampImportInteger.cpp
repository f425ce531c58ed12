/*
 * Reads a 32-bit integer from text and checks it against optional bounds. SetFrom ignores formats
 * that are not text, applies the empty-value rule, converts, then tests the bounds; with
 * auto-correction a failure gives the default, otherwise an exception.
 */
#include "exchange/champs/ChampImportInteger.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "platform/rtl/IntText.h"

namespace orv {

TChampImportInteger::TChampImportInteger(const QString& ANom, bool AEstObligatoire) : TChampImport(ANom, AEstObligatoire) {}

TChampImportInteger::~TChampImportInteger() = default;

void TChampImportInteger::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportInteger::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    const QString texte = AVal.toString();
    // The text is not trimmed here, so one made of blanks is not empty and goes on to the
    // conversion.
    if (texte.isEmpty()) {
        detail::VerifierValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    int32_t valeur = 0;
    if (!TryStrToInt(texte, valeur)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportFormatEntier(texte);
        FVal = FValDefaut;
        return;
    }
    FVal = valeur;
    const bool avecMin = FValMin != std::numeric_limits<int32_t>::min();
    const bool avecMax = FValMax != std::numeric_limits<int32_t>::max();
    // The bounds are inclusive: with 1 and 10, 10 passes while 12 gives the default or an error.
    // The message names just the bounds that are set.
    if ((avecMin && valeur < FValMin) || (avecMax && valeur > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(texte, avecMin ? IntToStr(FValMin) : QString(),
                                                   avecMax ? IntToStr(FValMax) : QString());
        FVal = FValDefaut;
    }
}

} // namespace orv
