#pragma once
// The attached-document dialog over the open base: the documents of the programme contents
// given, sent to the base through its document services, files opened by the desktop.
//
//   AfficherDocumentsJointsProgramme(base, professeur, {contenu}, true);   // the programmes display
//   AfficherDocumentsJointsProgramme(base, 0, contenus, false);            // an occurrence's contents
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// AProfesseurCreation: the teacher new documents are sent for (0: none can be sent). The dialog
// shows modally when AToujours, otherwise only when its list has something to show.
void AfficherDocumentsJointsProgramme(TBaseXiOV& ABase, uint32_t AProfesseurCreation,
                                      std::vector<uint32_t> AContenus, bool AToujours);

// The contents of an occurrence, one per teacher of the course in that week (display order);
// none when the teachers have no content for it.
std::vector<uint32_t> ContenusSeance(TBaseXiOV& ABase, uint32_t ACours, uint32_t ASemaine);

} // namespace orv
