#pragma once
// The page of the editor frame: its size and margins in twips (1/1440 inch), converted to pixels
// at the screen's resolution.

#include <cstdint>

namespace orv {

struct TEnteteEditeur
{
    int32_t LargeurPage = 2835; // 5 cm
    int32_t HauteurPage = 2835;
    int32_t MargeGauche = 0;
    int32_t MargeDroite = 0;
    int32_t MargeHaut = 0;
    int32_t MargeBas = 0;

    bool operator==(const TEnteteEditeur&) const = default;
};

} // namespace orv
