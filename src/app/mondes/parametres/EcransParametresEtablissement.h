#pragma once
// TEcransParametresEtablissement: the establishment settings pages in the program. Made once by
// start-up, it makes their world (over the open base, read at each call) and registers the pages
// under their class names over it, so that the settings window shows them; the pages are
// withdrawn when this object goes, before their world.
//
//   FEcransParametres = FairePossede<TEcransParametresEtablissement>(TRegistreClassesCadres::Programme());
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class IMondeParametresEtablissement;
class TRegistreClassesCadres;

class TEcransParametresEtablissement
{
public:
    // ARegistre outlives this object.
    explicit TEcransParametresEtablissement(TRegistreClassesCadres& ARegistre);
    ~TEcransParametresEtablissement();
    TEcransParametresEtablissement(const TEcransParametresEtablissement&) = delete;
    TEcransParametresEtablissement& operator=(const TEcransParametresEtablissement&) = delete;

private:
    TRegistreClassesCadres& FRegistre;
    Possede<IMondeParametresEtablissement> FMonde;
};

} // namespace orv
