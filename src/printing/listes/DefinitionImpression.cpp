#include "printing/listes/DefinitionImpression.h"

#include "printing/options/OptionsImpressionCommun.h"

namespace orv {

TDefinitionImpressionClientOV::TDefinitionImpressionClientOV()
    : FOptionsImpressionCommun(std::make_unique<TOptionsImpressionCommunOV>())
{
}

TDefinitionImpressionClientOV::~TDefinitionImpressionClientOV() = default;

TOptionsImpressionCommunOV& TDefinitionImpressionClientOV::OptionsImpressionCommunOV()
{
    return *FOptionsImpressionCommun;
}

} // namespace orv
