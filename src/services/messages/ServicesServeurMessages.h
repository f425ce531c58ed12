#pragma once
// The server side of the letter services: the stored document of a letter template or of a sent
// letter, read from its external file. The letter services register them beside their own
// interfaces.
//
//   Possede<TFluxSerialisable> flux;
//   liste->DonnerInterface<IServiceLettreTypeServeur>()->RecupererStreamFichier(n, flux);

#include "core/objet/Interface.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

class TFluxSerialisable;

struct IServiceLettreTypeServeur : virtual IInterface
{
    ORV_INTERFACE("{52CD4C7E-7831-41D5-B553-BA9821D8BFC5}")
    // Raises the file's result when it cannot be read (the template is then marked absent).
    virtual void RecupererStreamFichier(uint32_t ANumeroLettreType, Possede<TFluxSerialisable>& AStreamFichier) = 0;
};

struct IServiceLettreEnvoyeeServeur : virtual IInterface
{
    ORV_INTERFACE("{D1555D58-98A6-4BD8-B06E-5C88F04C5DCF}")
    virtual void RecupererStreamFichier(uint32_t ANumeroLettreEnvoyee,
                                        Possede<TFluxSerialisable>& AStreamFichier) = 0;
};

} // namespace orv
