#pragma once
// The course editing the open base's course service answers through: the program's own
// (CreerEditionCoursProgramme: the permission tests, the free weeks of a resource, the group
// check) and the splitting and mobility rules of courses once the base's local services are
// made, the service's defaults again when the base closes, so that nothing reads a closed base
// through them.
//
//   DefinirEditionCoursServicesLocaux(liste, true);    // the base opened
//   DefinirEditionCoursServicesLocaux(liste, false);   // it closes
//
// Threads: the user-interface thread only.

namespace orv {

class TListeProxiesServicesInvocables;

// Nothing happens without a list or without a course service of the program's in it.
void DefinirEditionCoursServicesLocaux(TListeProxiesServicesInvocables* AListe, bool AProgramme);

} // namespace orv
