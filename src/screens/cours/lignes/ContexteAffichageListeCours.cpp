/*
 * Fills in the answers a course list needs from the open base, so that a caller replaces only the
 * ones it wants to change. TraiterMessages and Interrompre stay empty, so code that calls them has
 * to test them first.
 */
#include "screens/cours/lignes/ContexteAffichageListeCours.h"

#include "business/relations/Protections.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

namespace orv {

// The three default answers keep a reference to ABase, as Base does, so the base must outlive the
// context and its copies.
TContexteAffichageListeCours::TContexteAffichageListeCours(TBaseXiOV& ABase,
                                                           const IParametresUtilisateurClient& AParametres,
                                                           TEnsembleNumeros* ARubriquesDeployees)
    : Base(ABase), Parametres(AParametres), RubriquesDeployees(ARubriquesDeployees),
      // A copy that is itself gone counts as gone from the users file.
      CopieUtilisateurExiste([&ABase](uint32_t ACopie) {
          return ABase.XiCopieUtilisateur()->Existe(ACopie)
                 && ABase.RequetesAdministreUtilisateur()->CopieUtilisateurExisteDansTableUtilisateur(ACopie);
      }),
      CopieGroupeExiste([&ABase](uint32_t ACopie) {
          return ABase.XiCopieGroupeUtilisateur()->Existe(ACopie)
                 && ABase.RequetesAdministreUtilisateur()->CopieGroupeUtilisateurExisteDansTableUtilisateur(ACopie);
      }),
      CoursProtege([&ABase](uint32_t ACours) { return CoursProtegePourUtilisateurConnecte(ABase, ACours); })
{
}

} // namespace orv
