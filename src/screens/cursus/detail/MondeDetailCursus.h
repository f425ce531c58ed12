#pragma once
// IMondeDetailCursus: what the cursus detail screen and its columns ask outside themselves,
// handed to the screen's constructor: what both details ask (IMondeDetailCursusModules), and
// the published cursus selection, the removal from cursus after confirmation, the refresh of
// the cursus list's rows and the choice of the modules and subjects added to the cursus. The
// program answers it over the open base (app/mondes/cursus); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/MondeDetailCursusModules.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeDetailCursus : IMondeDetailCursusModules
{
    // The cursus list's published selection (GL_Cursus), ascending.
    virtual std::vector<uint32_t> CursusSelectionnes() = 0;
    // The count text of the cursus list for that many selected cursus ("2 cursus").
    virtual QString TexteNombreCursus(int32_t ANombre) = 0;

    // The removal of these items from the cursus after the user's confirmation; whether it
    // was asked for.
    virtual bool EnleverDuCursus(const std::vector<uint32_t>& ACursus, const std::vector<uint32_t>& AModules,
                                 const std::vector<uint32_t>& AMatieresCursus, const std::vector<uint32_t>& ALibelles) = 0;

    // The cursus list updates the rows of these cursus.
    virtual void MettreAJourLignesCursus(const std::vector<uint32_t>& ACursus) = 0;

    // The choice of the modules or subjects added to the cursus (creation row); it changes the
    // base itself.
    virtual void ChoisirElementsDuCursus(const std::vector<uint32_t>& ACursus) = 0;
};

} // namespace orv
