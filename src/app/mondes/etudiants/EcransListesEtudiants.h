#pragma once
// TEcransListesEtudiants: the student and absence lists in the program. Made once by start-up,
// it makes the lists' world over the open base and the connected user's settings
// (TMondeListesEtudiantsProgramme: the user's unfolded student rubrics, display weeks, labels,
// data filtering and students' visibility) when a base has opened, and frees it before the base
// closes, after the lists made over it. The screens, dialogs and printouts of the student lists
// take that world from here.
//
//   FEcransListesEtudiants = FairePossede<TEcransListesEtudiants>();
//   FEcransListesEtudiants->Ouvrir();    // a base has opened
//   IMondeListesEtudiants* monde = FEcransListesEtudiants->Monde();
//   FEcransListesEtudiants->Fermer();    // before it closes, once its lists are freed
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

class IMondeListesEtudiants;
class TMondeListesEtudiantsProgramme;
struct IParametresUtilisateurClient;

class TEcransListesEtudiants
{
public:
    TEcransListesEtudiants();
    ~TEcransListesEtudiants();
    TEcransListesEtudiants(const TEcransListesEtudiants&) = delete;
    TEcransListesEtudiants& operator=(const TEcransListesEtudiants&) = delete;

    // The world of the open base, made at the first request when the user's settings were not
    // loaded yet when the base opened; null while no base is open.
    IMondeListesEtudiants* Monde();

    void Ouvrir();
    void Fermer();

private:
    void Creer();

    bool FBaseOuverte = false;
    Possede<IParametresUtilisateurClient> FParametres;
    Possede<TMondeListesEtudiantsProgramme> FMonde;
};

} // namespace orv
