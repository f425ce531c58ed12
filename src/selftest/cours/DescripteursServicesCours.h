#pragma once
// The absence and course services as their service tests cover them: the description of each
// service's operations for the report of operations without a test (both forms of each operation
// that has a "Tableau" one), which the registry of the service tests hands with the suites of
// TTestServiceAbsenceEleve and TTestServiceCours (each with its child suites).
//
//   TTestService::AjouterSuite<TTestServiceCours>(*racine, DescripteurServiceCours(), manquants);
//   const QStringList manquants = TestsManquantsCours();
//
// Threads: the user-interface thread only.

#include "selftest/services/DescripteurServiceTeste.h"

#include <QStringList>

namespace orv {

const TDescripteurServiceTeste& DescripteurServiceAbsenceEleve();
const TDescripteurServiceTeste& DescripteurServiceCours();
// The lines of the report of operations without a test: the operations of IServiceAbsenceEleve,
// then of IServiceCours, that no method of the service's suite or of its child suites tests.
QStringList TestsManquantsCours();

} // namespace orv
