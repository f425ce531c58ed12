#pragma once
// The open base of the program as its stored timetable base: the base at the current position of
// the list of open bases (data/basexi/ListeNetBases.h). For the commands that start an export of
// the open base; what they start is handed the base.
//
//   if (TNetBaseOV* net = DonnerNetBaseOVCourante()) ExporterVersLumerel(*net->BaseXiOV(), ...);

namespace orv {

class TNetBaseOV;

// None when no base is open there; raises EInvalidCast for a base of another class.
TNetBaseOV* DonnerNetBaseOVCourante();

} // namespace orv
