#pragma once
// The service tests of the reference data, students, attached documents, letters, message
// templates, cursus and programmes as a run reaches them: each class hands its suite to the
// provider of the service-test runs, in the registry's order (by class name: calendars,
// civilities, cursus, attached documents, students, establishments, kinds of establishment,
// families, sent letters, letter templates, places, mail templates, subjects of cursus, modules,
// countries, weightings, programmes and their contents, provinces, resources, cursus of
// resources, sent SMS, SMS templates, sub-families, course types); and the description of the
// service interface each covers, for the report of operations without a test.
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

// The suites handed to AFournisseur, each a maker of its suite.
void EnregistrerTestsReferentiel(TFournisseurSuitesTests& AFournisseur);
// The services the classes cover, in the same order.
const std::vector<TDescripteurServiceTeste>& DescripteursServicesReferentiel();
// The lines of the report of operations without a test, over every class.
QStringList TestsManquantsReferentiel();
// At the program's start: the operations of the mail-template service without a test, sent to the
// debugger's output (never to a window).
void SignalerTestsManquantsDemarrage();

} // namespace orv
