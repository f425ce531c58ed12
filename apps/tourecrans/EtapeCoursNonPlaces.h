#pragma once
// The tour's step over the unplaced-courses window, which no display shows. The reference base
// has no teacher: the open copy first gets one with a placed course and one to place over the
// user's weeks (a committed transaction). Then the teachers' timetable is shown, the teachers of
// the list are chosen one at a time as a click does until a teacher's grid offers its
// unplaced-courses button, that button is clicked, the window is checked shown with rows (that
// teacher's course to place and not his placed one; photographed when asked) and with its close
// button in sight, and that button closes it.
//
//   const TBilanCoursNonPlaces bilan = VisiterCoursNonPlaces(ecran, photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TEcranPrincipalRiredivod;

struct TBilanCoursNonPlaces
{
    // The teacher whose grid opened the window (0: none) and the rows it listed (-1: not shown).
    uint32_t Professeur = 0;
    int64_t Lignes = -1;
    QString Photo;
    QStringList Echecs;
};

// The display whose grid frame opens the window.
inline constexpr const char* KAdresseCoursNonPlaces = "PLANNINGS.PROFESSEURS.GRILLEOZMNG";

// ADossierPhoto empty: no picture taken.
TBilanCoursNonPlaces VisiterCoursNonPlaces(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto);

} // namespace orv
