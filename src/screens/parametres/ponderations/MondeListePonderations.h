#pragma once
// IMondeListePonderations: what the weightings page asks outside itself, handed to its
// constructor: the host's part (the base it shows, IHoteEcran), its weighting table (rows in value order), whether the connected
// user only consults the base, the confirmed deletion and the weighting entry dialog its edits
// open. The edits, the drawing of a row and
// the texts are the weighting routines over that base. The program answers it over the open base
// (app/mondes/parametreslistes); tests over a small base.
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcran.h"

#include <cstdint>
#include <vector>

namespace orv {

class IDialogueSaisiePonderation;
class TXiPonderation;

struct IMondeListePonderations : IHoteEcran
{
    // The base's weightings; never null while the page lives.
    virtual TXiPonderation& TablePonderations() = 0;
    // Read when the page is made and at each edit and context menu.
    bool Consultation() override = 0;
    // Sets aside the weightings in use, asks, deletes the others; whether the user confirmed.
    virtual bool SupprimerPonderations(const std::vector<uint32_t>& APonderations) = 0;
    // The entry dialog a creation or a change of value opens; lives as long as the world.
    virtual IDialogueSaisiePonderation& SaisiePonderation() = 0;
};

} // namespace orv
