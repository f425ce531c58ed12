#pragma once
// The service tests of absences as a run reaches them: the suite of TTestServiceAbsenceEleve
// (with its child suites) handed to the provider of the service-test runs, and the description of
// the absence service's operations for the report of operations without a test (both forms of
// each operation that has a "Tableau" one).
//
//   EnregistrerTestsCours(*FournisseurSuitesTestsProgramme());
//   const QStringList manquants = TestsManquantsCours();
//
// Threads: the user-interface thread only.

#include "selftest/services/DescripteurServiceTeste.h"

#include <QStringList>

namespace orv {

class TFournisseurSuitesTests;

void EnregistrerTestsCours(TFournisseurSuitesTests& AFournisseur);
const TDescripteurServiceTeste& DescripteurServiceAbsenceEleve();
// The lines of the report of operations without a test: the operations of IServiceAbsenceEleve
// that no method of its suite or of its child suites tests.
QStringList TestsManquantsCours();

} // namespace orv
