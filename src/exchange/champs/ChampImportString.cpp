/*
 * Takes the text of the cell, for text formats only, then runs one rule on FVal in a fixed order:
 * empty text, blanks, maximum length, minimum length. Each step works on what the one before it
 * left, and an error stops the remaining steps. AppliquerRegleChaine is separate from SetFrom so
 * that a derived field can fill FVal its own way first.
 */
#include "exchange/champs/ChampImportString.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"

namespace orv {

TChampImportString::TChampImportString(const QString& ANom, bool AEstObligatoire, int32_t ALgMax, int32_t ALgMin)
    : TChampImport(ANom, AEstObligatoire), FLongueurMax(ALgMax), FLongueurMin(ALgMin)
{
}

TChampImportString::~TChampImportString() = default;

void TChampImportString::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportString::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    if (detail::EstFormatTexte(AFormat))
        FVal = AVal.toString();
    AppliquerRegleChaine(AAutoCorrection);
}

void TChampImportString::AppliquerRegleChaine(bool AAutoCorrection)
{
    if (FVal.isEmpty()) {
        // Auto-correction has no effect here: the default does not replace the missing text.
        if (EstToujoursObligatoire())
            throw EExceptionImportExportChaineObligatoireVide(Nom());
        if (!FAccepterChaineVide) {
            // Without a default there is nothing to put in place of the empty text, so it raises
            // even with auto-correction.
            if (!AAutoCorrection || FValDefaut.isEmpty())
                throw EExceptionImportExportChaineVide(Nom());
            FVal = FValDefaut;
        }
    }
    if (FTrim) {
        const QString rogne = RognerTexte(FVal);
        if (rogne.size() != FVal.size()) {
            if (!AAutoCorrection)
                throw EExceptionImportExportTrim(FVal);
            FVal = rogne;
        }
    }
    if (FLongueurMax > 0 && FVal.size() > FLongueurMax) {
        if (!AAutoCorrection)
            throw EExceptionImportExportChaineTropLongue(FVal, FLongueurMax);
        FVal.truncate(FLongueurMax);
    }
    // An accepted empty text is not too short: blanks trimmed to nothing above stay empty instead
    // of becoming the default.
    if (FLongueurMin >= 1 && FVal.size() < FLongueurMin && !(FVal.isEmpty() && FAccepterChaineVide)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportChaineTropCourte(FVal, FLongueurMin);
        FVal = FValDefaut;
    }
}

} // namespace orv
