#pragma once
// The user operations of the courses' stamps. Bases older than 7.0 stamped a course with an
// order code of their own; reading them converts the code into a user-operation number through
// the table of old codes, which the users layer installs. Without a table, or for a code
// the table does not know, the code is kept as it is (and the reader reports it once).
//
//   TOperationUtilisateur::DefinirTableCodesAnciens({{12, 5}, {13, 14}});
//   bool connu = false;
//   uint32_t op = TOperationUtilisateur::Convertir(12, &connu);   // 5, connu
//
// Set up at start-up; tests that install a table clear it in their fixtures.

#include <QHash>

#include <cstdint>

namespace orv {

class TOperationUtilisateur
{
public:
    TOperationUtilisateur() = delete;

    // The user-operation number of an old order code; the code itself when the table does not
    // know it (AConnu, when given, says which).
    static uint32_t Convertir(uint32_t AOrdreCM, bool* AConnu = nullptr);
    // Replaces the table of old codes (empty: none).
    static void DefinirTableCodesAnciens(const QHash<uint32_t, uint32_t>& ATable);
};

} // namespace orv
