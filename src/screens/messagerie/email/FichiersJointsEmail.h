#pragma once
// The attachment field of the e-mail window: the attached files' names without their folder,
// each followed by ";", separated by a space ("a.pdf; b.pdf;"), and which of them a deletion in
// that field removes: the entry of a position is the number of ";" before it, a ";" ending that
// text and the spaces around it left aside, so that the caret just after "b.pdf;" stands in
// b.pdf's entry.
//
//   TexteFichiersJoints({"/tmp/a.pdf", "/tmp/b.pdf"});        // "a.pdf; b.pdf;"
//   EntreesFichiersJointsSousCurseur("a.pdf; b.pdf;", 13, 13);  // {1}
//
// Threads: any.

#include <QString>
#include <QStringList>

#include <set>

namespace orv {

QString TexteFichiersJoints(const QStringList& AFichiers);
// The entries under the selection [ADebut, AFin) (each selected character counts with the text
// up to it), or, without a selection, the entry before the caret; none for the caret at the
// start.
std::set<int> EntreesFichiersJointsSousCurseur(const QString& ATexte, int ADebut, int AFin);

} // namespace orv
