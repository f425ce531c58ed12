#pragma once
// The student and absence lists' world in the program: over the open base and the connected
// user's settings (TMondeListesEtudiantsProgramme: the user's unfolded student rubrics, display
// weeks, labels, data filtering and students' visibility), made when a base has opened (or at
// the first request, once the user's settings are read) and freed before it closes. It has no
// screen of its own: the families of the student lists, dialogs and printouts added after it
// read it (LignesEtudiants) and close before it.
//
//   auto& etudiants = familles.Ajouter(CreerMondeListesEtudiants());
//   IMondeListesEtudiants* lignes = LignesEtudiants(etudiants);
//
// Threads: the user-interface thread only.

#include "app/mondes/ecrans/MondeDeBase.h"
#include "platform/rtl/Possede.h"

namespace orv {

class IMondeListesEtudiants;
class TBaseXiOV;
class TMondeListesEtudiantsProgramme;
class TParametresUtilisateur;
struct IParametresUtilisateurClient;

// The lists' world with the user's settings as it reads them.
class TMondeListesEtudiantsDeBase
{
public:
    // Both outlive this object.
    TMondeListesEtudiantsDeBase(TBaseXiOV& ABase, TParametresUtilisateur& AParametres);
    ~TMondeListesEtudiantsDeBase();
    TMondeListesEtudiantsDeBase(const TMondeListesEtudiantsDeBase&) = delete;
    TMondeListesEtudiantsDeBase& operator=(const TMondeListesEtudiantsDeBase&) = delete;

    IMondeListesEtudiants& Lignes();

private:
    Possede<IParametresUtilisateurClient> FParametres;
    Possede<TMondeListesEtudiantsProgramme> FMonde;
};

Possede<TMondeDeBase<TMondeListesEtudiantsDeBase>> CreerMondeListesEtudiants();

// The lists' world of the open base; null between bases.
IMondeListesEtudiants* LignesEtudiants(TMondeDeBase<TMondeListesEtudiantsDeBase>& AMonde);

} // namespace orv
