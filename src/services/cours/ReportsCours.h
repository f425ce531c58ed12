#pragma once
// What follows a course when its family is compacted or split: from course X to course Y, its
// curriculum links (those Y lacks), calls and family links (dropped where Y has the same
// already), booking requests, the booking links of its rooms (to Y's relation with the same
// room), and, for a fixed child, its resource relations (added rank by rank to Y's). Each writes
// inside the caller's transaction.

#include <cstdint>

namespace orv {

class TServiceCours;

void ReporterCursus(TServiceCours& AService, uint32_t AX, uint32_t AY);
void ReporterAppels(TServiceCours& AService, uint32_t AX, uint32_t AY);
void ReporterFamilles(TServiceCours& AService, uint32_t AX, uint32_t AY);
void ReporterDemandesReservation(TServiceCours& AService, uint32_t AX, uint32_t AY);
void ReporterLiensDemandesReservation(TServiceCours& AService, uint32_t AX, uint32_t AY);
// AX: a child course that is not mobile ("Contexte d'appel incorrect" otherwise).
void ReporterRelationsFils(TServiceCours& AService, uint32_t AX, uint32_t AY);

} // namespace orv
