/*
 * Writes a duration cell in one of two notations chosen by the format, the value going back to its
 * default at each reset. No duration is treated as blank here: a zero one goes through the same
 * formatting as the others.
 */
#include "exchange/champs/ChampExportDuree.h"

#include "exchange/champs/internal/ReglesChamps.h"
#include "values/temps/FormateurDuree.h"

namespace orv {

TChampExportDuree::TChampExportDuree(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportDuree::~TChampExportDuree() = default;

void TChampExportDuree::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampExportDuree::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    // Both branches take the format's own settings, so one field can serve formats with different
    // separators.
    if (AFormat.DureeEnDecimal())
        AVal = TFormateurDureeEnNombreDecimalDHeures(AFormat.ReglagesFormat()).DureeEnChaine(FVal);
    else
        AVal = detail::TexteDureeHeuresMinutes(FVal, AFormat.ReglagesFormat());
}

} // namespace orv
