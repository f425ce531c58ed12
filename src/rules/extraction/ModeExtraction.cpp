/*
 * Decides which items a command may touch and what mark they get, from its arguments alone; the
 * mode that lasts between commands lives in the TEtatExtraction handed in.
 */
#include "rules/extraction/ModeExtraction.h"

namespace orv {

std::optional<bool> NouvelleMarqueSelonMode(int32_t AMode, bool AMarque, bool ATest, bool ALimiterAuxExtraits)
{
    switch (AMode) {
    case cModeExtractionRemplacer:
        if (ALimiterAuxExtraits && !AMarque)
            return std::nullopt;
        return ATest;
    case cModeExtractionAjouter:
        if (AMarque)
            return std::nullopt;
        return ATest;
    case cModeExtractionEnlever:
        if (!AMarque)
            return std::nullopt;
        // A marked item that passes the test loses its mark; one that fails it is answered true
        // and stays marked.
        return !ATest;
    default:
        return std::nullopt;
    }
}

void DefinirModeExtraction(TEtatExtraction& AEtat, int32_t AMode)
{
    if (AMode >= cModeExtractionRemplacer && AMode <= cModeExtractionEnlever)
        AEtat.ModeExtraction = AMode;
}

} // namespace orv
