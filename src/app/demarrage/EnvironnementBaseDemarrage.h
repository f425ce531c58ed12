#pragma once
// What the program gives each base object it did not get from the environment handed in: the
// users' copies kept in step with the users base when a base is read, the program's verifier
// (reporting by messages) once its data are read, and the publication of its tabs mended for a
// base written by an older version. What the environment already holds is left as it is.
//
//   CompleterEnvironnementBase(FEnvironnement.Base);

namespace orv {

struct TEnvironnementBaseClient;

void CompleterEnvironnementBase(TEnvironnementBaseClient& ABase);

} // namespace orv
