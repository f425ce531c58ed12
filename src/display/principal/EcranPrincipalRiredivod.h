#pragma once
// The main window of the single-workstation edition: the main window as it stands.

#include "display/principal/EcranPrincipal.h"

namespace orv {

class TEcranPrincipalRiredivod : public TEcranPrincipal
{
public:
    using TEcranPrincipal::TEcranPrincipal;
};

} // namespace orv
