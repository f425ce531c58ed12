#pragma once
// The attachment field of the e-mail window: the attached files' names without their folder,
// each followed by ";", separated by a space ("a.pdf; b.pdf;"), and which of them a deletion in
// that field removes: the entry of a position is the one its preceding character belongs to, the
// blank after an entry's ";" counting with that entry, so that the caret just after "b.pdf;"
// stands in b.pdf's entry. The entries are placed by their names' lengths, so a name holding a
// ";" is still one entry.
//
//   TexteFichiersJoints({"/tmp/a.pdf", "/tmp/b.pdf"});        // "a.pdf; b.pdf;"
//   EntreesFichiersJointsSousCurseur({"/tmp/a.pdf", "/tmp/b.pdf"}, 13, 13);  // {1}
//
// Threads: any.

#include <QString>
#include <QStringList>

#include <set>

namespace orv {

QString TexteFichiersJoints(const QStringList& AFichiers);
// The entries of AFichiers, shown as TexteFichiersJoints writes them, under the selection
// [ADebut, AFin) (each selected character counts with the text up to it), or, without a
// selection, the entry before the caret; none for the caret at the start.
std::set<int> EntreesFichiersJointsSousCurseur(const QStringList& AFichiers, int ADebut, int AFin);

} // namespace orv
