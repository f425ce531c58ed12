#pragma once
// The association of a teacher with a service of a teaching programme (a subject taught to a
// public, the public being a set of classes), called from the programme screens: an association
// already there is replaced once the user agrees, and the report compares the lessons the
// teacher gives that public with the lessons the programme plans.
//
//   AssocierService(ctx, maths, {classe6A}, {durand}, programme);
//
// Threads: the user-interface thread only.

#include "operations/cours/ContexteOperationsCours.h"
#include "platform/rtl/Statut.h"

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

// "Le service n'a pas été associé au programme."
QString MsgServiceNonAssocie();

// The ident of the service of the programme resource that teaches the subject to that public
// with those teachers; false when there is none.
bool ChercherServiceAssocie(TBaseXiOV& ABase, uint32_t ARessource, uint32_t AMatiere, const TListeCours& APublic, uint32_t& AService,
                            const TListeCours& AAutre);
// True when the association was made. A refusal of the programme service is told through the
// context's dialogues, with the service's reason on its line after the text.
bool AssocierService(TContexteOperationsCours& AContexte, uint32_t AMatiere, const TListeCours& APublic,
                     const TListeCours& AAutre, uint32_t AProgramme);
// The failure carries the service's reason.
TStatut DesassocierService(TBaseXiOV& ABase, uint32_t AService);
// The lessons of the subject, placed, that the resource gives to exactly that public: one per
// week of each such course.
uint32_t NombreSeancesPoseesPourPublic(TBaseXiOV& ABase, uint32_t AMatiere, uint32_t ARessource, const TListeCours& APublic);
void AfficherBilanAssociation(TContexteOperationsCours& AContexte, uint32_t AMatiere, const TListeCours& APublic,
                              uint32_t AProgramme);

} // namespace orv
