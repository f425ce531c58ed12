/*
 * Holds what a source has by default: a finalisation that does nothing, and column access that
 * reads only FChampSource, which derived sources fill.
 */
#include "exchange/moteur/SourceImport.h"

#include "exchange/moteur/CorrespondanceImport.h"
#include "runtime/application/Progression.h"

namespace orv {

TSourceImport::TSourceImport() = default;

TSourceImport::~TSourceImport() = default;

void TSourceImport::FinaliserSource() {}

TOptionsFormatImportExport* TSourceImport::GetOptionsFormat() const { return FOptionsFormat; }

QString TSourceImport::GetChampSource(int32_t APosition) const
{
    // With 3 columns, positions 0 to 2 answer; QStringList must not be indexed outside them.
    if (APosition < 0 || APosition >= FChampSource.size())
        return QString();
    return FChampSource[APosition];
}

int32_t TSourceImport::GetNbChampsSources() const { return static_cast<int32_t>(FChampSource.size()); }

void TSourceImport::SetProgression(IPtr<IProgression> AProgression) { FProgression = std::move(AProgression); }

} // namespace orv
