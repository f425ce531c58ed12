#pragma once
// What the modal settings form offers the engine whose menu opened it.

#include "core/objet/Interface.h"

namespace orv {

struct IMoteurAffichageMenu;

class IFicheModaleAffichageParametre
{
public:
    virtual void SetMoteurAffichage(IMoteurAffichageMenu* AMoteur) = 0;
    // Shows the form modally and returns once it is closed.
    virtual void MontrerFiche() = 0;

protected:
    ~IFicheModaleAffichageParametre() = default;
};

} // namespace orv
