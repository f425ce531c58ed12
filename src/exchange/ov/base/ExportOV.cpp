/*
 * Keeps the base an export kind reads and declares the fields that depend on it again whenever
 * another base arrives.
 */
#include "exchange/ov/base/ExportOV.h"

#include "platform/rtl/Exception.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportOV, TExport)

TExportOV::TExportOV() = default;

TExportOV::~TExportOV() = default;

void TExportOV::SetXiBase(TBaseXiOV* ABase)
{
    // The flag lets a first call with null through: FXiBase is already null then, yet the fields
    // must still be declared.
    if (FChampsDeBaseDeclares && ABase == FXiBase)
        return;
    FXiBase = ABase;
    FChampsDeBaseDeclares = true;
    RedeclarerChampsVariables([this] { DeclarerChampsDeBase(); });
}

TBaseXiOV& TExportOV::Base() const
{
    if (FXiBase == nullptr)
        throw EInvalidOperation(QStringLiteral("Aucune base n'a été donnée à l'export."));
    return *FXiBase;
}

void TExportOV::DeclarerChamps()
{
    FSurExportAutomatique = false;
}

} // namespace orv
