#pragma once
// The editing procedures of the teacher quota columns of the apprenticeship teacher list: the
// months of work, the monthly quota, the overtime calculation mode and the T1, T1 weekly
// maximum, T1 cycle maximum and T3 quotas. The teacher's fields keep centi-hours (a hundred to the
// hour); the inputs show and take minutes. Each change goes through the teacher service's
// wrapper; AToucheFinale becomes tvRetour only when the input was validated and the service
// took the change, and the list is sorted again when the editing ends or the row is the last.
//
//   EditerQuotite(c, TypeQuotiteProfesseur::T1, professeur, derniere, continuer, touche);
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

struct TContexteEditionListes;
enum class TypeToucheDeValidation : uint8_t;

// Centi-hours shown as minutes, and minutes stored back as centi-hours.
int32_t CentiemesEnMinutes(int32_t ACentiemes);
int32_t MinutesEnCentiemes(int32_t AMinutes);

// The quotas typed as durations.
enum class TypeQuotiteProfesseur : uint8_t { Mensuelle, T1, T1MaxHebdo, T1MaxCycle, T3 };

// The monthly quota starts from the teacher's own record; the four others from the teacher
// selected in the apprenticeship list (the context's state). A click elsewhere ends the editing,
// but for the monthly quota, which only a cancel ends.
void EditerQuotite(const TContexteEditionListes& AContexte, TypeQuotiteProfesseur AQuotite, uint32_t AProfesseur,
                   bool ADerniereLigne, bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale);
// The shorter names of the columns' procedures.
void EditerQuotiteMensuelle(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool ADerniereLigne,
                            bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale);
// An integer from 1 to 12 (the limits of the context).
void EditerNombreMoisDeTravail(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool ADerniereLigne,
                               bool& AContinuerEdition, TypeToucheDeValidation& AToucheFinale);
// No input: the other mode is sent; the editing always ends.
void BasculerModeCalculHS(const TContexteEditionListes& AContexte, uint32_t AProfesseur, bool& AContinuerEdition,
                          TypeToucheDeValidation& AToucheFinale);

} // namespace orv
