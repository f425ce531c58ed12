/*
 * Ties the course sheet's context to the time a base is open. Ouvrir prepares the sheet's window,
 * then builds the context; Fermer drops it, does nothing when there is none, and also serves the
 * destructor.
 */
#include "app/demarrage/ContexteFicheDemarrage.h"

#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "platform/rtl/Possede.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "screens/cours/fiche/GestionFicheCours.h"

namespace orv {

TContexteFicheDemarrage::TContexteFicheDemarrage(TContexteOperationsCoursProgramme& AOperations,
                                                 TFonctionGestionBaseChargee AGestion)
    : FOperations(AOperations), FGestion(std::move(AGestion))
{
}

TContexteFicheDemarrage::~TContexteFicheDemarrage()
{
    Fermer();
}

void TContexteFicheDemarrage::Ouvrir()
{
    if (FContexte)
        return;
    // The base's user settings are loaded: the course sheet exists from now on, hidden.
    if (TGestionFicheCours* fiche = FOperations.Ecrans().FicheCours())
        fiche->PreparerFenetre();
    // The manager is asked for at each call and not kept, so one made later is found; a missing
    // manager, or an object of another type, gives null.
    FContexte = FairePossede<TContexteFicheProgramme>(FOperations, [this](TypeFicheBaseChargee AFiche) -> TypeFicheCours* {
        auto* gestion = FGestion ? dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(FGestion()) : nullptr;
        return gestion ? gestion->Fiche(AFiche) : nullptr;
    });
}

void TContexteFicheDemarrage::Fermer()
{
    if (!FContexte)
        return;
    FContexte.reset();
}

} // namespace orv
