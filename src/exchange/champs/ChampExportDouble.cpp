/*
 * Writes a real number as fixed-point text, starting from the default value after each reset.
 * There is no blank state: a field left at 0 writes 0 with two decimals.
 */
#include "exchange/champs/ChampExportDouble.h"

#include "exchange/champs/internal/ReglesChamps.h"
#include "platform/rtl/FloatText.h"

namespace orv {

TChampExportDouble::TChampExportDouble(const QString& ANom, const QString& ANomColonne, bool AEstObligatoire)
    : TChampExport(ANom, ANomColonne, AEstObligatoire)
{
}

TChampExportDouble::~TChampExportDouble() = default;

void TChampExportDouble::InitialiserValeur()
{
    TChampExport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampExportDouble::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // A format refused by this test leaves AVal as the caller passed it.
    if (detail::EstFormatTexte(AFormat))
        AVal = FloatToStrF(FVal, TFloatFormat::ffFixed, 15, 2, AFormat.ReglagesFormat());
}

} // namespace orv
