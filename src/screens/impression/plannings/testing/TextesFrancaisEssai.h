#pragma once
// For tests that show a print as a person reads it: the program's French texts read from the
// source of the language module (src/runtime/traduction/francais/Chaines.txt), found from the
// test's data folder (ORV_TEST_DATA, a library's folder under src/), to load into the
// translation dictionary of the test (test::TTraductionsEssai).
//
//   ASSERT_TRUE(Traductions.Charger(test::TextesFrancaisEssai()));
//
// Threads: one thread, the test's.

#include <QHash>
#include <QString>

namespace orv::test {

// Empty when the file cannot be read.
QHash<QString, QString> TextesFrancaisEssai();

} // namespace orv::test
