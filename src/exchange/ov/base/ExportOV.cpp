#include "exchange/ov/base/ExportOV.h"

#include "platform/rtl/Exception.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportOV, TExport)

TExportOV::TExportOV() = default;

TExportOV::~TExportOV() = default;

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
