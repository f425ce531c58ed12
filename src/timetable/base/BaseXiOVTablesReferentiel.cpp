// The tables of a base, one part of their order: shared lists, user copies, civilities, weightings, calendars,
// public holidays, places, students, families and course typologies.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/eleves/Eleve.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/SousFamille.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesReferentiel()
{
    IGestionUtilisateurConnecte* u = FInfosUtilisateurConnecte.get();
    FFichierExterne = AjouterTable(FairePossede<TXiFichierExterne>());
    FCopieUtilisateur = AjouterTable(FairePossede<TXiCopieUtilisateur>(u));
    FCopieGroupeUtilisateur = AjouterTable(FairePossede<TXiCopieGroupeUtilisateur>());
    FCivilite = AjouterTable(FairePossede<TXiCivilite>());
    FPonderation = AjouterTable(FairePossede<TXiPonderation>());
    FCalendrier = AjouterTable(FairePossede<TXiCalendrier>(FCopieUtilisateur));
    FJourFerie = AjouterTable(FairePossede<TXiJourFerie>());
    FModaliteAdmission = AjouterTable(FairePossede<TXiModaliteAdmission>());
    FPays = AjouterTable(FairePossede<TXiPays>());
    FProvince = AjouterTable(FairePossede<TXiProvince>());
    FLieu = AjouterTable(FairePossede<TXiLieu>(FPays));
    FEleve = AjouterTable(FairePossede<TXiEleve>(u, FParametresConfiguration, FCivilite, FCopieUtilisateur, FLieu,
                                                 FModaliteAdmission, FPays, FProvince));
    FFamille = AjouterTable(FairePossede<TXiFamille>(FParametresConfiguration, FCopieUtilisateur));
    FSousFamille = AjouterTable(FairePossede<TXiSousFamille>(FParametresConfiguration, FFamille));
    FTypologieCours = AjouterTable(FairePossede<TXiTypologieCours>(FParametresTemps));
}

} // namespace orv
