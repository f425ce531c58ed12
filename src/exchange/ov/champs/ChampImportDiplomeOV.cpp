#include "exchange/ov/champs/ChampImportDiplomeOV.h"

namespace orv {

TChampImportDiplomeOV::~TChampImportDiplomeOV() = default;

void TChampImportDiplomeOV::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                    bool AAutoCorrection)
{
    // The parts follow the text even when the string rule raises: the preview shows both.
    try {
        TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        FNom = DecomposerNomDiplome(Val());
        throw;
    }
    FNom = DecomposerNomDiplome(Val());
}

bool TChampImportDiplomeOV::ValeurEstRenseignee() const
{
    QString nu = Val();
    for (const QChar c : {QLatin1Char('<'), QLatin1Char('>'), QLatin1Char('['), QLatin1Char(']')})
        nu.remove(c);
    return nu.trimmed() != ValDefaut();
}

void TChampImportDiplomeOV::InitialiserValeur()
{
    TChampImportString::InitialiserValeur();
    FNom = TypeNomDiplome{};
}

TChampImportPromotionsOV::TChampImportPromotionsOV(const QString& ANom, bool AEstObligatoire)
    : TChampImportListe(ANom, AEstObligatoire, LongueurMaxPartieDiplome)
{
}

TChampImportPromotionsOV::~TChampImportPromotionsOV() = default;

void TChampImportPromotionsOV::PreparerValeurs(int32_t APosition)
{
    if (APosition < 0 || APosition >= NbValeurs()) {
        FNom = TypeNomDiplome{};
        return;
    }
    FNom = DecomposerNomDiplome(GetValeur(APosition));
}

} // namespace orv
