/*
 * Puts the process-wide state of the timetable base back to its starting values, then runs the
 * resets that other layers have added. Those functions sit in one static list, which the reset
 * walks in the order of registration.
 */
#include "timetable/base/GlobalesEssai.h"

#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/AccesSites.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

std::vector<void (*)()>& ReinitialisationsAjoutees()
{
    static std::vector<void (*)()> r;
    return r;
}

} // namespace

void AjouterReinitialisationGlobalesBaseOV(void (*AReinitialiser)())
{
    std::vector<void (*)()>& r = ReinitialisationsAjoutees();
    // A null pointer, or a function already in the list, is ignored, so registering twice still
    // runs it once per reset.
    if (AReinitialiser && std::find(r.begin(), r.end(), AReinitialiser) == r.end())
        r.push_back(AReinitialiser);
}

void ReinitialiserGlobalesBaseOV()
{
    // The globals manager goes before the bases, so that freeing them writes no variable.
    TListeNetBases& liste = DonnerListeNetBases();
    liste.DefinirMajGlobalesTablesXi({});
    liste.Vider();
    liste.DefinirInstanciateurBase({});
    DefinirRangBaseCourante(0);
    ReinitialiserBaseXiOVCourante();
    LibererSites();
    ConversionGrilleHoraire().Reinitialiser();
    ReinitialiserMarquageModifications();
    TSingletonDictionnaireExtensions::ViderExtensions();
    DefinirFabriqueInfosDynamiques({});
    // Added resets run last, after the bases and the current base have been dealt with.
    for (void (*reinitialiser)() : ReinitialisationsAjoutees())
        reinitialiser();
}

} // namespace orv
