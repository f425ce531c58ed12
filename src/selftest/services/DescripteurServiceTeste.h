#pragma once
// What the report of missing service tests needs of a service interface, which C++ cannot
// enumerate: its GUID, its name and its operations in declaration order, declared once beside
// the interface. A test class covers an operation with a published method named "Tester" and
// the operation, or, for an operation whose name holds "Tableau", the same name without it
// (one test for an operation and its array variant).
//
//   inline const TDescripteurServiceTeste& DescripteurServiceCalendrier()
//   {
//       static const TDescripteurServiceTeste d{IServiceCalendrier::IID, "IServiceCalendrier", {"Creer", "Supprimer"}};
//       return d;
//   }
//   TestsManquants(DescripteurServiceCalendrier(), {"TesterCreer"});   // the line for Supprimer

#include "core/objet/Interface.h"

#include <QString>
#include <QStringList>

#include <set>

namespace orv {

struct TDescripteurServiceTeste
{
    TGUID Guid;
    QString Nom;
    QStringList Operations;
};

// The line "*** Test unitaire de service manquant -> " + interface + "->" + operation of each
// operation that none of those method names tests (names compared exactly), in declaration
// order.
QStringList TestsManquants(const TDescripteurServiceTeste& AService, const std::set<QString>& AMethodes);

} // namespace orv
