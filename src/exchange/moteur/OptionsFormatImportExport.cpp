/*
 * Registers the base options class and gives it empty load and save steps, which derived options
 * override.
 */
#include "exchange/moteur/OptionsFormatImportExport.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TOptionsFormatImportExport, TObject)

TOptionsFormatImportExport::~TOptionsFormatImportExport() = default;

void TOptionsFormatImportExport::LireOptions(const TProprietes&) {}

void TOptionsFormatImportExport::EcrireOptions(TProprietes&) const {}

} // namespace orv
