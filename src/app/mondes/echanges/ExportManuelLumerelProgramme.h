#pragma once
// The export to Lumerel by hand in the program ("Vers LUMEREL"): its dialog over the open base
// (the period, the folder, the counts by status), then the 25 files written into the folder,
// the question about the groups it made asked, and the groups kept made again in the base.
//
//   if (!OuvrirExportManuelLumerelProgramme()) ...   // no open base

namespace orv {

// False when no base is open; a failure of the export is shown to the user.
bool OuvrirExportManuelLumerelProgramme();

} // namespace orv
