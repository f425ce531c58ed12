#pragma once
// The service tests of absences and courses as a run reaches them: the suites of
// TTestServiceAbsenceEleve and TTestServiceCours (each with its child suites) handed to the
// provider of the service-test runs, and the description of the absence and course services'
// operations for the report of operations without a test (both forms of each operation that has
// a "Tableau" one).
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
const TDescripteurServiceTeste& DescripteurServiceCours();
// The lines of the report of operations without a test: the operations of IServiceAbsenceEleve,
// then of IServiceCours, that no method of the service's suite or of its child suites tests.
QStringList TestsManquantsCours();

} // namespace orv
