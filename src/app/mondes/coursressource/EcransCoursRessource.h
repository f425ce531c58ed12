#pragma once
// TEcransCoursRessource: the courses-of-a-resource and course-start displays in the program.
// Made once by start-up, it registers the frame classes "TFicheAffichageCoursDeRessource" and
// "TFicheAffichageDebutCours" with factories that hand the screens the worlds of the open base
// (the base, the user's settings, the current list kind and the resources of its selected rows;
// for the courses of a resource also the courses-of-resource table, the course sheet of the
// course operations and the names of the title), makes those worlds when a base has opened and
// frees them before the base closes; between bases the displays show the registry's labelled
// placeholder. The cumulation level and the period chosen outlive the bases. The classes are
// withdrawn when this object goes.
//
//   FEcransCoursRessource = FairePossede<TEcransCoursRessource>(registre, operations);
//   FEcransCoursRessource->Ouvrir();    // a base has opened
//   FEcransCoursRessource->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TContexteOperationsCoursProgramme;
class TCoursDeRessourceProgramme;
class TRegistreClassesCadres;
struct TEtatCoursDeRessource;
struct TMondeCoursDeRessource;
struct TMondeDebutCours;

class TEcransCoursRessource
{
public:
    // ARegistre and AOperations outlive this object.
    TEcransCoursRessource(TRegistreClassesCadres& ARegistre, TContexteOperationsCoursProgramme& AOperations);
    ~TEcransCoursRessource();
    TEcransCoursRessource(const TEcransCoursRessource&) = delete;
    TEcransCoursRessource& operator=(const TEcransCoursRessource&) = delete;

    // The worlds of the open base; null while no base is open.
    TMondeDebutCours* Monde();
    TMondeCoursDeRessource* MondeCours();
    // The courses-of-a-resource display is entered (the menus' state reads it).
    bool AffichageCoursDeRessourceActif() const { return FCoursActif; }

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    TRegistreClassesCadres& FRegistre;
    TContexteOperationsCoursProgramme& FOperations;
    Possede<TEtatCoursDeRessource> FEtat;
    Possede<TMondeDebutCours> FMonde;
    Possede<TCoursDeRessourceProgramme> FTable;
    Possede<TMondeCoursDeRessource> FMondeCours;
    bool FBaseOuverte = false;
    bool FCoursActif = false;
};

} // namespace orv
