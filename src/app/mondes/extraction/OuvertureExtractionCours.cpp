#include "app/mondes/extraction/OuvertureExtractionCours.h"

#include "app/mondes/extraction/MondeExtractionCoursProgramme.h"
#include "domain/temps/ParametresTemps.h"
#include "screens/planning/jourshoraires/FicheExtractionCours.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

void OuvrirExtractionCoursProgramme(const TOuvertureExtractionCours& AOuverture)
{
    TBaseXiOV& base = AOuverture.Base;
    TParametresUtilisateur* parametres = AOuverture.Parametres;
    const TypeDomaine affichage = parametres ? parametres->DomaineAffichage() : TypeDomaine(TypeDomaine::Masque);
    const TMondeExtractionCoursProgramme monde(base, DonnerBaseUtilisateurs(), AOuverture.FicheCriteres, affichage);
    TContexteFicheExtractionCours contexte{TempsJoursHorairesDeBase(base),
                                           AOuverture.Criteres,
                                           AOuverture.Etat,
                                           AOuverture.Extraction,
                                           affichage,
                                           base.ParametresTemps() ? base.ParametresTemps()->DomaineVerrouillage()
                                                                  : TypeDomaine(),
                                           {},
                                           {},
                                           &monde};
    if (parametres)
        contexte.ChangerDomaineAffichage = [parametres](const TypeDomaine& ADomaine) {
            parametres->SetDomaineAffichage(ADomaine);
        };
    OuvrirExtractionCours(contexte, AOuverture.Fenetre);
}

} // namespace orv
