#pragma once
// The user operations of the courses' stamps. Bases older than 7.0 stamped a course with an
// order code of their own; reading them converts the code into a user-operation number by the
// fixed table of old codes. A code the table does not know gives the unknown operation (1), and
// AConnu, when given, says so (the reader reports it once).
//
//   bool connu = false;
//   uint32_t op = TOperationUtilisateur::Convertir(0x80190210, &connu);   // 12, connu
//
// Opening an operation and its label belong to the users layer (users/base/OuvertureOperation.h).

#include <cstdint>

namespace orv {

class TOperationUtilisateur
{
public:
    TOperationUtilisateur() = delete;

    static constexpr uint32_t OperationInconnue = 1;

    // The user-operation number of an old order code.
    static uint32_t Convertir(uint32_t AOrdreCM, bool* AConnu = nullptr);
};

} // namespace orv
