#pragma once
// TDocumentJoint: the documents attached to a resource (a teacher) as the screens read them from
// the base handed in — the list of a resource's documents, a document's name, relative path, size and
// rank, and whether a name is already taken in a teacher's folder.
//
//   if (TDocumentJoint::IlYAUnDocumentJointDeProfesseurEtNom(base, prof, nom)) refuser();
//
// A holder of class operations.
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {
class TBaseXiOV;
}

namespace orv::TDocumentJoint {

// The documents of the resource, in the table's order by resource.
std::vector<uint32_t> ListeDocumentsJointsDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource);
// Whether a document of that name would collide with a file of the teacher already in the base.
// A name that is not a plain file name (empty, "." or "..", holding "\" or "/", a drive prefix
// or a control character) is answered as taken before any path is built, so that the screens
// refuse it. An unknown teacher raises as the resource table does.
bool IlYAUnDocumentJointDeProfesseurEtNom(TBaseXiOV& ABase, uint32_t ANumeroProfesseur,
                                          const QString& ANomDocumentJoint);
// Whether the name can name a file of the teacher's folder (the test above).
bool NomDocumentJointAcceptable(const QString& ANomDocumentJoint);
// The name of the document's file; empty for a missing document.
QString StrNomDocument(TBaseXiOV& ABase, uint32_t ANumero);
// The names of the resource's documents joined by ", ".
QString StrDocumentsJointsRessourceNumero(TBaseXiOV& ABase, uint32_t ANumeroRessource);
QString CheminRelatifDocument(TBaseXiOV& ABase, uint32_t ANumero, bool AAvecRepertoireGenre);
int64_t TailleFichier(TBaseXiOV& ABase, uint32_t ANumero);
uint32_t RangDocumentJoint(TBaseXiOV& ABase, uint32_t ANumero);

} // namespace orv::TDocumentJoint
