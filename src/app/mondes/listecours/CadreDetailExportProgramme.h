#pragma once
// The export detail frame of a course on the open base, for the long click on the course list's
// export status: its rows built through the user's display settings.
//
//   bool afficher = false;
//   Possede<QWidget> cadre = CreerCadreDetailExportProgramme(cours, afficher);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <cstdint>

class QWidget;

namespace orv {

// None without an open base or user settings; AAfficher false when the course has nothing to show.
Possede<QWidget> CreerCadreDetailExportProgramme(uint32_t ACours, bool& AAfficher);

} // namespace orv
