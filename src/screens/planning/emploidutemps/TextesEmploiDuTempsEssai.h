#pragma once
// For the tests of the timetable displays: the texts their keys give, each its key in brackets,
// so that a test tells the messages apart (load them with TTraductionsEssai).
//
// Threads: one thread, the test's.

#include <QHash>
#include <QString>

namespace orv::test {

inline QHash<QString, QString> TextesEmploiDuTempsEssai()
{
    QHash<QString, QString> r;
    for (const char* cle :
         {"SupGrilleFerie", "EcrAffGrilleZoomEmploiDuTempsDe", "EcrAffGrilleZoomOzM", "EcraffGrillZoomQuelCoursParmiLesPlaces",
          "EcraffGrillZoomQuelCoursParmiLesNonPlaces", "EcrAffGrilleZoomAucuneSelectionProf",
          "EcrAffGrilleZoomAucuneSelectionClasse", "EcrAffGrilleZoomAucuneSelectionSalle",
          "EcrAffGrilleZoomAucuneSelectionCours", "EcrAffGrilleZoomAucuneSelectionEleve",
          "EcrAffGrilleZoomAucuneSelectionGroupe", "EcrAffGrilleZoomAucuneSelectionDemandeReservation",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationMulti",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDansPeriodeActive",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnormal",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursAnnuler",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursValider",
          "EcrAffGrilleZoomAucuneSelectionDemandeReservationPasDeCoursRefuser"})
        r.insert(QString::fromLatin1(cle), QLatin1Char('[') + QString::fromLatin1(cle) + QLatin1Char(']'));
    return r;
}

} // namespace orv::test
