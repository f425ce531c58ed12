/*
 * Keeps at most one world: Ouvrir tries to build it at once, and Monde tries again on request
 * while none exists. Both go through Creer, which leaves the pointer null when a source is
 * missing. Fermer destroys the world and stops further attempts.
 */
#include "app/demarrage/MondeSallesLibresDemarrage.h"

#include "app/demarrage/ContexteFicheDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "app/mondes/salleslibres/MondeRechercheSallesLibresProgramme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

namespace orv {

TMondeSallesLibresDemarrage::TMondeSallesLibresDemarrage(TContexteOperationsCoursProgramme& AOperations,
                                                         const TContexteFicheDemarrage& AFiche)
    : FOperations(AOperations), FFiche(AFiche)
{
}

// Defaulted here because unique_ptr's deleter needs the complete world type, which the header only
// forward-declares.
TMondeSallesLibresDemarrage::~TMondeSallesLibresDemarrage() = default;

TMondeRechercheSallesLibresProgramme* TMondeSallesLibresDemarrage::Monde()
{
    if (!FMonde && FBaseOuverte)
        Creer();
    return FMonde.get();
}

void TMondeSallesLibresDemarrage::Ouvrir()
{
    // A repeated call keeps the existing world, so pointers already returned by Monde stay valid.
    if (FBaseOuverte)
        return;
    // Stays true even if Creer makes nothing, which lets Monde retry.
    FBaseOuverte = true;
    Creer();
}

void TMondeSallesLibresDemarrage::Fermer()
{
    FMonde.reset();
    FBaseOuverte = false;
}

void TMondeSallesLibresDemarrage::Creer()
{
    TBaseXiOV* base = DonnerBaseXiOVCourante();
    TContexteFicheProgramme* fiche = FFiche.Contexte();
    // The search sheet is made beside the main one: without it there is nothing to search over.
    if (!base || !fiche || !FOperations.FicheCours())
        return;
    FMonde = std::make_unique<TMondeRechercheSallesLibresProgramme>(
        TSourcesMondeSallesLibres{*base, FOperations, fiche->EcransListes()});
}

} // namespace orv
