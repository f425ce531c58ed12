#pragma once
// TTestsServices: the registry of the service tests, the suite "TTestsServices" that "Tests des
// services" and "-UnitTests services" run: the 27 service-test classes in a fixed order (absences,
// calendars, civilities, courses, cursus, attached documents, students, establishments, kinds of
// establishment, families, sent letters, letter templates, places, mail templates, subjects of
// cursus, modules, countries, weightings, programmes and their contents, provinces, resources,
// cursus of resources, sent SMS, SMS templates, sub-families, course types), each with the
// operations of its service interface that none of its tests covers gathered for the report of
// missing tests, shown when asked (a temporary "TU" file opened), also when a step failed, and
// always kept as the suite's remarks for the run's report.
//
//   Possede<TTestSuite> s = TTestsServices::GetTests(false);
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace orv {

class TTestSuite;

// One row of the registry: adds the class's suite to the registry's and the operations its tests
// leave uncovered to the list.
struct TInscriptionTestsService
{
    QString Classe;
    std::function<void(TTestSuite& ASuite, QStringList& AManquants)> Ajouter;
};

class TTestsServices
{
public:
    // The 27 rows, in the registry's order.
    static const std::vector<TInscriptionTestsService>& Inscriptions();
    // AAfficherManquant: the missing tests saved into a temporary "TU" file, opened by AOuvrir
    // (none: the desktop's viewer), nothing when every operation is covered. ALignes: the rows.
    static Possede<TTestSuite> GetTests(bool AAfficherManquant, const std::function<void(const QString&)>& AOuvrir = {},
                                        const std::vector<TInscriptionTestsService>& ALignes = Inscriptions());
};

} // namespace orv
