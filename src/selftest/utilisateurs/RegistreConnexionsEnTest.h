#pragma once
// TRegistreConnexionsEnTest: for the length of a profile test on a client workstation's users
// base, a connections registry that knows the tests' own connection (at a fixed address), so
// that the profiles service identifies it and makes it the host of the profiles it loads. A
// registry already registered (a serving process's) is left in place and used.
//
//   const TRegistreConnexionsEnTest registre(ident);   // withdrawn by its destructor
//
// Threads: the user-interface thread only.

#include <cstdint>

namespace orv {

class TRegistreConnexionsEnTest
{
public:
    explicit TRegistreConnexionsEnTest(int32_t AIdentConnexion);
    ~TRegistreConnexionsEnTest();
    TRegistreConnexionsEnTest(const TRegistreConnexionsEnTest&) = delete;
    TRegistreConnexionsEnTest& operator=(const TRegistreConnexionsEnTest&) = delete;

private:
    bool FEnregistre = false;
};

} // namespace orv
