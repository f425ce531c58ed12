/*
 * Decides whether a course type can be deleted: the type table says whether the number is the
 * reserved one, then four other tables are searched for articles that refer to it. The class keeps
 * the pointers it was given, so those tables must outlive it.
 */
#include "timetable/requetes/RequetesTypologieCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"

namespace orv {

TRequetesTypologieCours::TRequetesTypologieCours(TXiTypologieCours* AXiTypologieCours,
    TXiCours* AXiCours,
    TXiApportCursus* AXiApportCursus,
    TXiModeleCours* AXiModeleCours,
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours)
    : FXiTypologieCours(AXiTypologieCours),
      FXiCours(AXiCours),
      FXiApportCursus(AXiApportCursus),
      FXiModeleCours(AXiModeleCours),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours)
{
}

bool TRequetesTypologieCours::EstSupprimable(uint32_t ANumeroTypologie) const
{
    // The tests stop at the first failure, so one article found is enough to refuse. A further
    // table that refers to course types needs its own line here, or its uses are ignored.
    return !FXiTypologieCours->EstTypologieAucun(ANumeroTypologie) &&
           FXiCours->NumerosArticlesDeTypologieNumero(ANumeroTypologie).empty() &&
           FXiApportCursus->NumerosArticlesDeTypeNumero(ANumeroTypologie).empty() &&
           FXiModeleCours->NumerosArticlesDeTypologieNumero(ANumeroTypologie).empty() &&
           FXiDemandeReservationHistoriqueCours->NumerosArticlesDeTypologieNumero(ANumeroTypologie).empty();
}

} // namespace orv
