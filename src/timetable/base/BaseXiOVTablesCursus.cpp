// The tables of a base, one part of their order: protections, the subjects and contributions of curricula, teachers'
// quotas, room labels.
// Each part is compiled on its own: instantiating every table of a base in one file made the
// longest compilation of the tree.
#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <memory>

namespace orv {

void TBaseXiOV::InstancierTablesCursus()
{
    FProtectionModeleCours = AjouterTable(
        std::make_unique<TXiProtectionModeleCours>(FCopieGroupeUtilisateur, FCopieUtilisateur, FModeleCours));
    FLibelleMatiereCursus = AjouterTable(std::make_unique<TXiLibelleMatiereCursus>());
    FMatiereCursus = AjouterTable(
        std::make_unique<TXiMatiereCursus>(FCursus, FLibelleMatiereCursus, FMatiere, FModule));
    FApportCursus = AjouterTable(std::make_unique<TXiApportCursus>(FMatiereCursus, FTypologieCours));
    FRessourceCursus = AjouterTable(std::make_unique<TXiRessourceCursus>(FCalendrier, FCursus, FRessource));
    FPersonnalisationCursus = AjouterTable(std::make_unique<TXiPersonnalisationCursus>(FApportCursus, FRessourceCursus));
    FRelationCoursCursus = AjouterTable(std::make_unique<TXiRelationCoursCursus>(FCours, FCursus));
    FProtectionRessource = AjouterTable(
        std::make_unique<TXiProtectionRessource>(FCopieGroupeUtilisateur, FCopieUtilisateur, FRessource));
    FProtectionCours = AjouterTable(
        std::make_unique<TXiProtectionCours>(FCopieGroupeUtilisateur, FCopieUtilisateur, FCours));
    FQuotitesProfesseur = AjouterTable(std::make_unique<TXiQuotitesProfesseur>(
        FParametresConfiguration, FParametresStatutProfesseur, FRessource, FStatutProfesseur));
    FRelationRessourceEleve = AjouterTable(std::make_unique<TXiRelationRessourceEleve>(FEleve, FRessource));
    FLibelleSalle = AjouterTable(std::make_unique<TXiLibelleSalle>(FRessource));
}

} // namespace orv
