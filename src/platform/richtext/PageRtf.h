#pragma once
// The page of an RTF document, in twips (1/1440 inch): paper size, orientation and margins, as
// "\paperw", "\paperh", "\landscape", "\margl", "\margr", "\margt" and "\margb" carry them. A
// text document has no place for them, so the reader hands them back apart and the writer takes
// them apart. The defaults are an A4 portrait page with 2.5 cm margins.

#include <cstdint>

namespace orv {

struct TPageRtf
{
    int32_t LargeurPapier = 11906;
    int32_t HauteurPapier = 16838;
    bool Paysage = false;
    int32_t MargeGauche = 1417;
    int32_t MargeDroite = 1417;
    int32_t MargeHaut = 1417;
    int32_t MargeBas = 1417;

    bool operator==(const TPageRtf&) const = default;
};

} // namespace orv
