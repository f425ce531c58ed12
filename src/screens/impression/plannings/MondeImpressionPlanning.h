#pragma once
// IMondeImpressionPlanning: what the general planning print dialog asks of the planning display
// it is opened from: the day that display shows alone, if it shows a single day.
//
//   std::optional<TypeJourOV> jour = monde.JourAfficheSeul();   // Wednesday: 3
//
// Threads: the user-interface thread only.

#include "domain/temps/JourOV.h"

#include <optional>

namespace orv {

class IMondeImpressionPlanning
{
public:
    virtual ~IMondeImpressionPlanning() = default;
    // None when the display shows all its days, or is not a planning display.
    virtual std::optional<TypeJourOV> JourAfficheSeul() const = 0;
};

} // namespace orv
