#include "printing/listes/DefinitionImpression.h"

#include "platform/rtl/Possede.h"
#include "printing/options/OptionsImpressionCommun.h"

namespace orv {

TDefinitionImpressionClientOV::TDefinitionImpressionClientOV()
    : FOptionsImpressionCommun(FairePossede<TOptionsImpressionCommunOV>())
{
}

TDefinitionImpressionClientOV::~TDefinitionImpressionClientOV() = default;

TOptionsImpressionCommunOV& TDefinitionImpressionClientOV::OptionsImpressionCommunOV()
{
    return *FOptionsImpressionCommun;
}

} // namespace orv
