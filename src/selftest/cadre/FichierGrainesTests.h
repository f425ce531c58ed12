#pragma once
// The seeds file "UnitTestRandSeeds.txt": the seeds of the tests whose last run failed, kept from
// one run of the program to the next (TestCaseSarvex.h). One line per test, the full test name,
// "," and the seed in decimal, lines ended by CR LF, in Windows-1252, in ordinal order of the
// names; a file read with a byte-order mark is read in the encoding the mark names. A line
// without exactly one ",", with a seed that is not a signed 32-bit decimal integer, or naming a
// test already read is passed over (the first line of a name holds).
//
// The self-test floor's initialisation loads it (ChargerGrainesTests); when the application ends,
// it is written again, whole, if test cases were built meanwhile, and left as it stands
// otherwise. The file lies beside the program when the program's folder can be written, else in
// the user's data folder.
//
//   ChargerGrainesTests();                  // once, at start-up (selftest/programme)
//
// Threads: the user-interface thread.

#include "platform/rtl/Statut.h"
#include "selftest/cadre/TestCaseSarvex.h"

#include <QByteArray>
#include <QString>

namespace orv {

inline constexpr const char* NomFichierGrainesTests = "UnitTestRandSeeds.txt";

// Where the program keeps the file.
QString CheminFichierGrainesTests();

// The records a file's bytes give, added to AStatistiques, each marked last failed.
void LireGrainesTests(const QByteArray& AOctets, TStatistiquesTests& AStatistiques);
// The file's bytes for those records: the last failed ones only.
QByteArray EcrireGrainesTests(const TStatistiquesTests& AStatistiques);

// The process's records replaced by those of AFichier (none when it cannot be read), and
// AFichier written back as the application ends.
void ChargerGrainesTests(const QString& AFichier = CheminFichierGrainesTests());
// What the application's end does: AFichier written from the process's records when test cases
// were built, then the records freed. Answers why the file could not be written (also logged).
TStatut EnregistrerGrainesTests();

} // namespace orv
