#pragma once
// The memo of one course, kept in the memos table (a course points to one memo at most). These
// routines write inside their caller's transaction; each needs the right to modify courses.
//
//   ModifierMemoCours(service, cours, QStringLiteral("Salle informatique"));   // creates or replaces
//   ModifierMemoCours(service, cours, QString());                              // deletes the memo

#include <QString>

#include <cstdint>

namespace orv {

class TServiceOV;

// A non-empty text replaces the memo's text or gives the course a new memo; an empty text
// deletes the memo the course has.
void ModifierMemoCours(TServiceOV& AService, uint32_t ANumeroCours, const QString& ATexte);
// The course's NumeroMemo becomes 0 (written first), then the memo record goes; a failure of
// that last deletion leaves an unreferenced memo, which is harmless.
void SupprimerMemoCours(TServiceOV& AService, uint32_t ANumeroCours);

} // namespace orv
