#pragma once
// The courses-of-a-resource and course-start displays in the program: one family of screens
// ("TFicheAffichageDebutCours", "TFicheAffichageCoursDeRessource") over a world made over each
// open base once the user's settings are read (TMondeCoursRessourceDeBase: the base, the user's
// settings, the current list kind and the resources of its selected rows; for the courses of a
// resource also the courses-of-resource table, the course sheet of the course operations and the
// names of the title), freed before the base closes; between bases the displays show the
// registry's labelled placeholder. The cumulation level and the period chosen outlive the bases
// (the family keeps them).
//
//   FEcransCoursRessource = &familles.Ajouter(CreerEcransCoursRessource(registre, operations));
//   if (AffichageCoursDeRessourceActif(*FEcransCoursRessource)) ...
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

#include <functional>

namespace orv {

class TBaseXiOV;
class TContexteOperationsCoursProgramme;
class TCoursDeRessourceProgramme;
class TMondeImpCoursDeRessourceProgramme;
class TMondeImpressionEmploiProgramme;
class TParametresUtilisateur;
class TRegistreClassesCadres;
struct TEtatCoursDeRessource;
struct TMondeCoursDeRessource;
struct TMondeDebutCours;

class TMondeCoursRessourceDeBase
{
public:
    // All outlive this object; AEtat is the family's, kept from one base to the next.
    TMondeCoursRessourceDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres, TEtatCoursDeRessource& AEtat,
                               TContexteOperationsCoursProgramme& AOperations);
    ~TMondeCoursRessourceDeBase();
    TMondeCoursRessourceDeBase(const TMondeCoursRessourceDeBase&) = delete;
    TMondeCoursRessourceDeBase& operator=(const TMondeCoursRessourceDeBase&) = delete;

    TMondeDebutCours* Debut() { return FMonde.get(); }
    TMondeCoursDeRessource* Cours() { return FMondeCours.get(); }
    // The courses-of-a-resource display is entered (the menus' state reads it).
    bool CoursActif() const { return FCoursActif; }
    // The world of its print dialog, made at the first asking over AEmploi (the program's
    // timetable print world) and kept with this base's.
    TMondeImpCoursDeRessourceProgramme& Impression(std::function<TMondeImpressionEmploiProgramme*()> AEmploi);

private:
    Possede<TMondeDebutCours> FMonde;
    Possede<TCoursDeRessourceProgramme> FTable;
    Possede<TMondeCoursDeRessource> FMondeCours;
    Possede<TMondeImpCoursDeRessourceProgramme> FImpression;
    TBaseXiOV& FBase;
    TParametresUtilisateur& FParametres;
    TEtatCoursDeRessource& FEtat;
    TContexteOperationsCoursProgramme& FOperations;
    bool FCoursActif = false;
};

// ARegistre and AOperations outlive the family.
Possede<TMondeDeBase<TMondeCoursRessourceDeBase>> CreerEcransCoursRessource(TRegistreClassesCadres& ARegistre,
                                                                           TContexteOperationsCoursProgramme& AOperations);

// The courses-of-a-resource display is entered over the open base (false between bases).
bool AffichageCoursDeRessourceActif(TMondeDeBase<TMondeCoursRessourceDeBase>& AFamille);

} // namespace orv
