/*
 * Answers questions about an import source's columns by passing them to the lent source, with
 * zero, an empty name or -1 as the answer while none is set.
 */
#include "exchange/vues/ViewImportSource.h"

#include "exchange/moteur/SourceImport.h"

namespace orv {

TViewImportSource::TViewImportSource() = default;

TViewImportSource::~TViewImportSource() = default;

int32_t TViewImportSource::GetNbChampsSources() const { return FSource != nullptr ? FSource->GetNbChampsSources() : 0; }

QString TViewImportSource::GetChampSource(int32_t APosition) const
{
    return FSource != nullptr ? FSource->GetChampSource(APosition) : QString();
}

int32_t TViewImportSource::IndexDuChamp(const QString& ANom) const
{
    return FSource != nullptr ? static_cast<int32_t>(FSource->ChampsSource().indexOf(ANom)) : -1;
}

} // namespace orv
