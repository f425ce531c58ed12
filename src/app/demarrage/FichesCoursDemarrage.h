#pragma once
// What start-up makes for the course sheets and the processing weeks:
//   - the processing weeks of the open base (TTraitementBaseOuverte), opened once the user's
//     settings of a loaded base are read and closed before the base is, so there is exactly
//     one per open base; meanwhile the solver's environment answers its processing weeks
//     through them (the environment installed before answers the rest);
//   - the sheets' context over the connected user (rights, protections, display weeks, data
//     filtering, rubric captions);
//   - the factory of the sheets of the loaded base, registered as
//     IFabriqueGestionObjetGraphiqueBaseCharge for the application object to make the sheets
//     with; the placeable-lessons cache lets its base go with it.
// It chains itself onto the base environment's hooks after settings and before closing, keeping
// whatever was already there, and puts them back as they were when it goes; before each base
// loads it puts the program's selection state (handed in) back to its defaults.
//
//   FFichesCours = FairePossede<TFichesCoursDemarrage>(FEnvironnement.Base, *FEtatSelection);   // Initialize
//   FFichesCours.reset();                                                          // Finalize
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <functional>
#include <memory>

namespace orv {

class TFabriqueGestionObjetGraphiqueBaseCharge;
class TParametresTraitement;
class TParametresUtilisateur;
class TTraitementBaseOuverte;
struct TEnvironnementBaseClient;
struct TEtatSelection;

class TFichesCoursDemarrage
{
public:
    // AEnvironnement and AEtatSelection (the program's selection dialog's state) outlive this object.
    TFichesCoursDemarrage(TEnvironnementBaseClient& AEnvironnement, TEtatSelection& AEtatSelection);
    ~TFichesCoursDemarrage();
    TFichesCoursDemarrage(const TFichesCoursDemarrage&) = delete;
    TFichesCoursDemarrage& operator=(const TFichesCoursDemarrage&) = delete;

    // Null while no base is open.
    TParametresTraitement* ParametresTraitement() const;
    // The weeks every course operation works on; every week while no base is open.
    TypeDomaine DomaineTraitement() const;

    // What the hooks call: after the user's settings of a base are read, and before it closes.
    void OuvrirTraitement(TParametresUtilisateur& AParametres);
    void FermerTraitement();

private:
    class TContexteProgramme;
    class TEnvironnementSolveurAvecTraitement;

    TEnvironnementBaseClient& FEnvironnement;
    TEtatSelection& FEtatSelection;
    // The hooks found at creation, called by ours and put back at the end.
    std::function<void(TParametresUtilisateur&)> FApresPrecedent;
    std::function<void()> FAvantPrecedent;
    std::function<void()> FReinitialiserSelectionPrecedent;
    Possede<TTraitementBaseOuverte> FTraitement;
    Possede<TContexteProgramme> FContexte;
    Possede<TEnvironnementSolveurAvecTraitement> FEnvironnementSolveur;
    IPtr<TFabriqueGestionObjetGraphiqueBaseCharge> FFabrique;
};

} // namespace orv
