#pragma once
// TEcransListesProfesseursCFA: the apprenticeship-centre teacher lists in the program. Made once
// by start-up, it registers the frame classes "TFicheListeProfesseursCFA" (the displays
// "CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFARECAPANNUEL") and "TFicheListeEcartsT3ProfesseursCFA"
// ("CFAECARTST3") and the weekly follow-up "TFicheSuiviHebdomadaireCFA" beside the list of
// "CFASUIVIHEBDO" with factories that hand the screens the world of the open base
// (TMondeListesProfesseursCFAProgramme, TMondeSuiviHebdomadaireCFAProgramme), makes those worlds when a base has opened and frees it
// before the base closes; between bases the displays show the registry's labelled placeholder.
// The classes are withdrawn when this object goes.
//
//   FEcransCFA = FairePossede<TEcransListesProfesseursCFA>(registre);
//   FEcransCFA->Ouvrir();    // a base has opened
//   FEcransCFA->Fermer();    // before it closes, once its displays are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class TMondeListesProfesseursCFAProgramme;
class TMondeSuiviHebdomadaireCFAProgramme;
class TRegistreClassesCadres;

class TEcransListesProfesseursCFA
{
public:
    // ARegistre outlives this object.
    explicit TEcransListesProfesseursCFA(TRegistreClassesCadres& ARegistre);
    ~TEcransListesProfesseursCFA();
    TEcransListesProfesseursCFA(const TEcransListesProfesseursCFA&) = delete;
    TEcransListesProfesseursCFA& operator=(const TEcransListesProfesseursCFA&) = delete;

    // The world of the open base (made at the first request when the user's settings were not
    // loaded yet at the opening); null while no base is open.
    TMondeListesProfesseursCFAProgramme* Monde();
    // The weekly follow-up's world of the open base, made with the lists' one.
    TMondeSuiviHebdomadaireCFAProgramme* MondeSuivi();

    void Ouvrir();
    void Fermer();

private:
    TRegistreClassesCadres& FRegistre;
    Possede<TMondeListesProfesseursCFAProgramme> FMonde;
    Possede<TMondeSuiviHebdomadaireCFAProgramme> FMondeSuivi;
    bool FBaseOuverte = false;
};

} // namespace orv
