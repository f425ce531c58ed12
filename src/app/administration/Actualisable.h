#pragma once
// IActualisable: a screen that rebuilds and redraws what it shows on request (after an import
// changed the users file, or when its window is refreshed).

namespace orv {

class IActualisable
{
public:
    virtual ~IActualisable() = default;
    virtual void Actualiser() = 0;
};

} // namespace orv
