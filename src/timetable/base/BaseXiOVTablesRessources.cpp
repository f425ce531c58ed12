// The tables of a base, one part of their order: subjects, curricula and modules, sites, and the resources with their
// partitions and links.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/cursus/Cursus.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/TrajetSite.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesRessources()
{
    IGestionUtilisateurConnecte* u = FInfosUtilisateurConnecte.get();
    FMatiere = AjouterTable(FairePossede<TXiMatiere>(u, FCopieUtilisateur));
    FRelationMatieres = AjouterTable(FairePossede<TXiRelationMatieres>(FMatiere));
    FCursus = AjouterTable(FairePossede<TXiCursus>(FCopieUtilisateur));
    FModule = AjouterTable(FairePossede<TXiModule>(FCopieUtilisateur));
    FStatutProfesseur = AjouterTable(FairePossede<TXiStatutProfesseur>());
    FSite = AjouterTable(FairePossede<TXiSite>());
    FTrajetSite = AjouterTable(FairePossede<TXiTrajetSite>(FSite));
    FRessource = AjouterTable(FairePossede<TXiRessource>(u, FParametresConfiguration, FParametresStatutProfesseur,
                                                         FCalendrier, FCivilite, FCopieUtilisateur, FLieu, FPays,
                                                         FProvince, FSite, FStatutProfesseur));
    FPartition = AjouterTable(FairePossede<TXiPartition>(FRessource));
    FRelationRessourcePartition = AjouterTable(FairePossede<TXiRelationRessourcePartition>(FPartition, FRessource));
    FRelationRessources = AjouterTable(FairePossede<TXiRelationRessources>(FRessource));
    FLiensPartie = AjouterTable(FairePossede<TXiLiensPartie>(FRessource));
    FLibelleClasse = AjouterTable(FairePossede<TXiLibelleClasse>(FRessource));
}

} // namespace orv
