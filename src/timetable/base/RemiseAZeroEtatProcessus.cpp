/*
 * Resets the state that a process keeps between two sessions: first the bases and their globals,
 * then the grid conversion, the stamping counter, the extensions and the news factory, and last
 * the functions added by other layers.
 */
#include "timetable/base/RemiseAZeroEtatProcessus.h"

#include "timetable/grille/ConversionGrille.h"
#include "timetable/grille/MarquageModifications.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"

#include <algorithm>
#include <vector>

namespace orv {

namespace {

std::vector<void (*)()>& RemisesAZeroAjoutees()
{
    // Created on first use, so a layer may register whatever the order in which the files' statics
    // are initialised.
    static std::vector<void (*)()> r;
    return r;
}

} // namespace

void AjouterRemiseAZeroEtatProcessus(void (*ARemettreAZero)())
{
    std::vector<void (*)()>& r = RemisesAZeroAjoutees();
    // The null test comes first; a repeated function keeps its first place in the order.
    if (ARemettreAZero && std::find(r.begin(), r.end(), ARemettreAZero) == r.end())
        r.push_back(ARemettreAZero);
}

void RemettreAZeroEtatProcessus()
{
    // The globals manager goes before the bases, so that freeing them writes no variable.
    TListeNetBases& liste = DonnerListeNetBases();
    liste.DefinirMajGlobalesTablesXi({});
    liste.Vider();
    liste.DefinirInstanciateurBase({});
    DefinirRangBaseCourante(0);
    ReinitialiserBaseXiOVCourante();
    ConversionGrilleHoraire().Reinitialiser();
    ReinitialiserMarquageModifications();
    TSingletonDictionnaireExtensions::ViderExtensions();
    DefinirFabriqueInfosDynamiques({});
    for (void (*remettreAZero)() : RemisesAZeroAjoutees())
        remettreAZero();
}

} // namespace orv
