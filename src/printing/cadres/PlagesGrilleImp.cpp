/*
 * Collects the captions from the base's time parameters. Without those parameters all three lists
 * stay empty; without hour captions only the days are filled.
 */
#include "printing/cadres/PlagesGrilleImp.h"

#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "domain/temps/SemaineEtPlace.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"

#include <QLocale>

namespace orv {

TPlagesGrilleImp TPlagesGrilleImp::DeLaBase(const TBaseXiOV& ABase)
{
    TPlagesGrilleImp p;
    const TParametresTemps* temps = ABase.ParametresTemps();
    if (!temps)
        return p;
    const QLocale francais(QLocale::French);
    const TJoursOuvres& ouvres = temps->JoursOuvres();
    // Day 1 is Monday for QLocale::dayName, so the loop gives week order.
    for (TypeJourOV jour = 1; jour <= 7; ++jour)
        if (ouvres.EstUnJourOuvre(jour)) {
            // French day names come in lower case; the test for emptiness protects the access to
            // the first letter.
            QString nom = francais.dayName(jour);
            if (!nom.isEmpty())
                nom[0] = nom[0].toUpper();
            p.Jours << nom;
        }
    if (const TParametresLibelleHeure* libelles = ABase.LibelleHeure())
        for (uint32_t place = 0; place < temps->PlacesParJour(); ++place) {
            // Both lists grow together, so one index designates the same slot in each.
            p.DebutsPlaces << libelles->GetLibelleHeure(TypePositionPlage::H_Debut, place);
            p.FinsPlaces << libelles->GetLibelleHeure(TypePositionPlage::H_Fin, place);
        }
    return p;
}

} // namespace orv
