/*
 * Builds and owns the collaborators the course operations work with, and hands them out together
 * as one record. Installing a context stores a bare pointer in a single static slot, shared by the
 * free getter, the free setter and the destructor. The course sheet is not owned here: a callback
 * supplies it whenever a record is made.
 */
#include "operations/contextecours/ContexteOperationsCoursProgramme.h"

#include "operations/contextecours/CacheSeancesPlacablesProgramme.h"
#include "operations/contextecours/DialoguesOperationsCoursProgramme.h"
#include "operations/contextecours/EcransOperationsCoursProgramme.h"
#include "operations/contextecours/EditionSemainesCoursSansEffet.h"
#include "operations/contextecours/ParametresOperationsCoursProgramme.h"
#include "operations/contextecours/TriListeCoursProgramme.h"

namespace orv {

namespace {

// Returned by reference so that reading, installing and clearing act on one slot, which is null
// until a first installation.
TContexteOperationsCoursProgramme*& ContexteInstalleOperationsCours()
{
    static TContexteOperationsCoursProgramme* contexte = nullptr;
    return contexte;
}

} // namespace

// FSources is declared first, so it is filled before FParametres reads from it; the argument has
// been moved from by then.
TContexteOperationsCoursProgramme::TContexteOperationsCoursProgramme(TSourcesContexteOperationsCours ASources)
    : FSources(std::move(ASources)),
      FParametres(std::make_unique<TParametresOperationsCoursProgramme>(FSources.DomaineTraitement)),
      FDialogues(std::make_unique<TDialoguesOperationsCoursProgramme>()),
      FEcrans(std::make_unique<TEcransOperationsCoursProgramme>()), FTri(std::make_unique<TTriListeCoursProgramme>()),
      FEdition(std::make_unique<TEditionSemainesCoursSansEffet>()),
      FCache(std::make_unique<TCacheSeancesPlacablesProgramme>())
{
}

TContexteOperationsCoursProgramme::~TContexteOperationsCoursProgramme()
{
    // Nobody reaches a context that is gone.
    if (ContexteInstalleOperationsCours() == this)
        ContexteInstalleOperationsCours() = nullptr;
}

TContexteOperationsCours TContexteOperationsCoursProgramme::Contexte()
{
    // The editor and the cache go out as raw pointers still owned here, so a record must not be
    // used after this object is gone.
    return {*FParametres, *FDialogues, *FEcrans, *FTri, FicheCours(), FEdition.get(), FCache.get()};
}

TypeFicheCours* TContexteOperationsCoursProgramme::FicheCours() const
{
    // Calling an empty std::function would throw, so a missing source answers null, as between
    // bases.
    return FSources.FicheCours ? FSources.FicheCours() : nullptr;
}

TParametresOperationsCoursProgramme& TContexteOperationsCoursProgramme::Parametres()
{
    return *FParametres;
}

TDialoguesOperationsCoursProgramme& TContexteOperationsCoursProgramme::Dialogues()
{
    return *FDialogues;
}

TEcransOperationsCoursProgramme& TContexteOperationsCoursProgramme::Ecrans()
{
    return *FEcrans;
}

TTriListeCoursProgramme& TContexteOperationsCoursProgramme::Tri()
{
    return *FTri;
}

TContexteOperationsCoursProgramme* ContexteOperationsCoursProgramme()
{
    return ContexteInstalleOperationsCours();
}

void DefinirContexteOperationsCoursProgramme(TContexteOperationsCoursProgramme* AContexte)
{
    ContexteInstalleOperationsCours() = AContexte;
}

} // namespace orv
