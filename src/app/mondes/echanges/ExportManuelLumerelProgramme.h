#pragma once
// The export to Lumerel by hand in the program ("Vers LUMEREL"): its dialog over the open base
// (the period, the folder, the counts by status), then the 25 files written into the folder,
// the question about the groups it made asked, and the groups kept made again in the base.
//
//   if (!OuvrirExportManuelLumerelProgramme(base)) ...   // no user settings

namespace orv {

class TBaseXiOV;

// Over ABase; false without the user's settings; a failure of the export is shown to the user.
bool OuvrirExportManuelLumerelProgramme(TBaseXiOV& ABase);

} // namespace orv
