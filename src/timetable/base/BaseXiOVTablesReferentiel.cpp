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
#include "timetable/tables/SousFamille.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesReferentiel()
{
    IGestionUtilisateurConnecte* u = FInfosUtilisateurConnecte.get();
    FFichierExterne = AjouterTable(std::make_unique<TXiFichierExterne>());
    FCopieUtilisateur = AjouterTable(std::make_unique<TXiCopieUtilisateur>(u));
    FCopieGroupeUtilisateur = AjouterTable(std::make_unique<TXiCopieGroupeUtilisateur>());
    FCivilite = AjouterTable(std::make_unique<TXiCivilite>());
    FPonderation = AjouterTable(std::make_unique<TXiPonderation>());
    FCalendrier = AjouterTable(std::make_unique<TXiCalendrier>(FCopieUtilisateur));
    FJourFerie = AjouterTable(std::make_unique<TXiJourFerie>());
    FModaliteAdmission = AjouterTable(std::make_unique<TXiModaliteAdmission>());
    FPays = AjouterTable(std::make_unique<TXiPays>());
    FProvince = AjouterTable(std::make_unique<TXiProvince>());
    FLieu = AjouterTable(std::make_unique<TXiLieu>(FPays));
    FEleve = AjouterTable(std::make_unique<TXiEleve>(u, FParametresConfiguration, FCivilite, FCopieUtilisateur, FLieu,
                                                     FModaliteAdmission, FPays, FProvince));
    FFamille = AjouterTable(std::make_unique<TXiFamille>(FParametresConfiguration, FCopieUtilisateur));
    FSousFamille = AjouterTable(std::make_unique<TXiSousFamille>(FParametresConfiguration, FFamille));
    FTypologieCours = AjouterTable(std::make_unique<TXiTypologieCours>(FParametresTemps));
}

} // namespace orv
