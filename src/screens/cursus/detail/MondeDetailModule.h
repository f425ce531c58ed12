#pragma once
// IMondeDetailModule: what the module detail screen and its columns ask outside themselves,
// handed to the screen's constructor: what both details ask (IMondeDetailCursusModules), and
// the module list's published selection, the removal of subjects after confirmation, the
// refresh of the module list's rows and the choice of the subjects added to the modules. The
// program answers it over the open base (app/mondes/modules); tests over a small base and
// recording fakes.
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/MondeDetailCursusModules.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct IMondeDetailModule : IMondeDetailCursusModules
{
    // The module list's published selection (GL_Module), ascending.
    virtual std::vector<uint32_t> ModulesSelectionnes() = 0;
    // The count text of the module list for that many selected modules ("2 modules").
    virtual QString TexteNombreModules(int32_t ANombre) = 0;

    // The removal of these subject entries and labels after the user's confirmation; whether it
    // was confirmed.
    virtual bool SupprimerApportsMatieres(const std::vector<uint32_t>& AMatieresCursus,
                                          const std::vector<uint32_t>& ALibelles) = 0;

    // The module list updates the rows of these modules.
    virtual void MettreAJourLignesModules(const std::vector<uint32_t>& AModules) = 0;

    // The choice of the subjects added to the modules (creation row); it changes the base
    // itself.
    virtual void ChoisirMatieresDuModule(const std::vector<uint32_t>& AModules) = 0;
};

} // namespace orv
