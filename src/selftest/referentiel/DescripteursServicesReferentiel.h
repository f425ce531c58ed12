#pragma once
// The services that the service tests of the reference data, students, attached documents,
// letters, message templates, cursus and programmes cover: the description of each service
// interface, for the report of operations without a test, in the registry's order (by class
// name: calendars, civilities, cursus, attached documents, students, establishments, kinds of
// establishment, families, sent letters, letter templates, places, mail templates, subjects of
// cursus, modules, countries, weightings, programmes and their contents, provinces, resources,
// cursus of resources, sent SMS, SMS templates, sub-families, course types), which the registry
// of the service tests hands with each class's suite.
//
//   const TDescripteurServiceTeste& d = DescripteurServiceReferentiel("IServiceCalendrier");
//   const QStringList manquants = TestsManquantsReferentiel();
//
// Threads: the user-interface thread only.

#include "selftest/services/DescripteurServiceTeste.h"

#include <QStringList>

#include <vector>

namespace orv {

// The services the classes cover, in the registry's order.
const std::vector<TDescripteurServiceTeste>& DescripteursServicesReferentiel();
// The one of that interface name; EInvalidOperation when none has it.
const TDescripteurServiceTeste& DescripteurServiceReferentiel(const QString& ANom);
// The lines of the report of operations without a test, over every class.
QStringList TestsManquantsReferentiel();
// At the program's start: the operations of the mail-template service without a test, sent to the
// debugger's output (never to a window).
void SignalerTestsManquantsDemarrage();

} // namespace orv
