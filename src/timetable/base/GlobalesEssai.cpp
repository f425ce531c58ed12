#include "timetable/base/GlobalesEssai.h"

#include "business/grille/ConversionGrille.h"
#include "business/grille/MarquageModifications.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/InfosDynamiques.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "timetable/base/Sites.h"

namespace orv {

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
}

} // namespace orv
