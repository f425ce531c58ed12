// Start-up of the object model library: explicit, in dependency order, once.

#include "core/objet/ClasseFinalisable.h"
#include "core/objet/MetaInfo.h"
#include "core/objet/MetaInfoTypes.h"
#include "core/objet/Module.h"

#include <cstdlib>

namespace orv {

namespace {
void EnregistrerMetaInfosDuModele()
{
    EnregistrerClasse<TMetaInfo>();
    EnregistrerClasse<TMetaInfoClasse>();
    DeclarerMetaInfosFixes();
}
} // namespace

void InitialiserModule_core_objet()
{
    static bool initialise = false;
    if (initialise)
        return;
    initialise = true;

    // The class-level singletons are released at program end, the most recent first.
    std::atexit(&TClasseFinalisable::FinaliserClasses);

    EnregistrerMetaInfosDuModele();
}

void ReinitialiserModule_core_objet()
{
    TSingletonMetaInfo::FinaliserClasse();
    TClasseFinalisable::EnleverClasse<TSingletonMetaInfo>();
    EnregistrerMetaInfosDuModele();
}

} // namespace orv
