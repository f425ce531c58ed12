#pragma once
// The tour's step over the frame of a course's export to Lumerel week by week, which only a long
// click on a course's export status icon shows. No base here has a course exported to Lumerel:
// the course list is shown, its first placed course with a teacher and students is given the
// status "exported to OZM" through the program's status operation (in the copy), the status
// column shown through the list's key button as a user does, then the icon is pressed and held:
// the box must show the frame with one row a week of the course (photographed when asked), and
// the release must take it away.
//
//   const TBilanDetailExportLumerel bilan = VisiterDetailExportLumerel(ecran, photos ? dossier : QString());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

class TEcranPrincipalRiredivod;

struct TBilanDetailExportLumerel
{
    // The course whose frame showed (0: none) and its rows (-1: not shown).
    uint32_t Cours = 0;
    int64_t Lignes = -1;
    QString Photo;
    QStringList Echecs;
};

// The display whose course list is clicked.
inline constexpr const char* KAdresseDetailExportLumerel = "PLANNINGS.COURS.LISTE";

// ADossierPhoto empty: no picture taken.
TBilanDetailExportLumerel VisiterDetailExportLumerel(TEcranPrincipalRiredivod& AEcran, const QString& ADossierPhoto);

} // namespace orv
