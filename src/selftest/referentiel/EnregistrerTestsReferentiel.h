#pragma once
// The service tests of the reference data, students, attached documents and letters as a run
// reaches them: each class hands its suite to the provider of the service-test runs, in the
// order of the registry (calendars, civilities, cursus, attached documents, students,
// establishments, kinds of establishment, families, sent letters, letter templates); and the
// description of the service interface each covers, for the report of operations without a test.
//
//   EnregistrerTestsReferentiel(*FournisseurSuitesTestsProgramme());
//   const QStringList manquants = TestsManquantsReferentiel();
//
// Threads: the user-interface thread only.

#include "selftest/services/DescripteurServiceTeste.h"

#include <QStringList>

#include <vector>

namespace orv {

class TFournisseurSuitesTests;

// The ten suites handed to AFournisseur, each a maker of its suite.
void EnregistrerTestsReferentiel(TFournisseurSuitesTests& AFournisseur);
// The services the ten classes cover, in the same order.
const std::vector<TDescripteurServiceTeste>& DescripteursServicesReferentiel();
// The lines of the report of operations without a test, over the ten classes.
QStringList TestsManquantsReferentiel();

} // namespace orv
