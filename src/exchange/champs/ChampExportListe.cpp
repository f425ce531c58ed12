/*
 * Writes a list either one value per call or whole in one cell, as the list option decides. In the
 * first case GetAs moves the index itself, so the caller must set it before each new series.
 */
#include "exchange/champs/ChampExportListe.h"

#include "exchange/champs/internal/ReglesChamps.h"

namespace orv {

TChampExportListe::TChampExportListe(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportListe::~TChampExportListe() = default;

void TChampExportListe::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal.Vider();
}

void TChampExportListe::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    if (FVal.EstVide()) {
        AVal = QString();
        return;
    }
    switch (AFormat.OptionListe()) {
    case TypeFormatExportListe::tfelValeurUnique:
    case TypeFormatExportListe::tfelUneParLigne:
        // The index starts at -1 and survives a reset, so nothing is written until it is set. With
        // values a and b and index 1, a first call gives b, the next an empty cell.
        if (FCurrentIndex >= 0 && FCurrentIndex < FVal.Count())
            AVal = FVal.GetElement(FCurrentIndex++);
        else
            AVal = QString();
        break;
    case TypeFormatExportListe::tfelUneParColonne:
    case TypeFormatExportListe::tfelEnListe:
        AVal = detail::JoindreValeurs(FVal, AFormat);
        break;
    }
}

TChampExportListeSimple::~TChampExportListeSimple() = default;

void TChampExportListeSimple::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // Neither reads nor moves the index, so repeated calls give the same cell.
    if (detail::EstFormatTexte(AFormat))
        AVal = FVal.EstVide() ? QString() : detail::JoindreValeurs(FVal, AFormat);
}

} // namespace orv
