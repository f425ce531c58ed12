#pragma once
// The export detail frame of a course on the open base, for the long click on the course list's
// export status: its rows built through the user's display settings. Handed the program's course
// operations, the courses of the course sheet are noted before the rows' simulation and loaded
// back into the sheet once it is rolled back, so that the sheet shows what it showed.
//
//   bool afficher = false;
//   Possede<QWidget> cadre = CreerCadreDetailExportProgramme(base, cours, afficher, &operations);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <cstdint>

#include <functional>

class QWidget;

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;

// The frame of ACours in ABase (which outlives the frame); none without user settings; AAfficher
// false when the course has nothing to show. AOperations (none: the sheet is left alone) outlives
// the call.
Possede<QWidget> CreerCadreDetailExportProgramme(TBaseXiOV& ABase, uint32_t ACours, bool& AAfficher,
                                                 TContexteOperationsCoursProgramme* AOperations = nullptr);

// The hook of the rows' simulation over the program's course sheet: it notes the sheet's courses
// (without redundant sub-courses) and answers how to load them back into it; nothing to do
// without a sheet.
std::function<std::function<void()>()> GarderFicheCoursProgramme(TContexteOperationsCoursProgramme& AOperations);

} // namespace orv
