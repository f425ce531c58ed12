#pragma once
// The open timetable base's copies of users and groups brought in line with the users file,
// as each administration screen does when it is left; nothing without an open base, and a
// failure is left to the next opening of the base.

namespace orv {

struct TContexteAdministrationUtilisateurs;

void SynchroniserCopiesBaseOuverte(const TContexteAdministrationUtilisateurs& AContexte);

} // namespace orv
