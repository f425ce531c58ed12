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
#include "platform/rtl/Possede.h"
#include "timetable/tables/RelationRessourceEleve.h"

#include <memory>

namespace orv {

// Builds the twelve tables at indexes 37 to 48 of the base's creation order and keeps each one in
// its field. FairePossede makes an owned table, AjouterTable takes it over, and what AjouterTable
// returns goes into the field. Later constructors receive those fields as arguments, so a table
// has to come after the tables it is given. The users, calendars, subjects, curricula, resources,
// courses and course models used here come from earlier groups, whose fields must be set before
// this runs.
void TBaseXiOV::InstancierTablesCursus()
{
    FProtectionModeleCours = AjouterTable(
        FairePossede<TXiProtectionModeleCours>(FCopieGroupeUtilisateur, FCopieUtilisateur, FModeleCours));
    FLibelleMatiereCursus = AjouterTable(FairePossede<TXiLibelleMatiereCursus>());
    FMatiereCursus = AjouterTable(
        FairePossede<TXiMatiereCursus>(FCursus, FLibelleMatiereCursus, FMatiere, FModule));
    // Second link of a chain: FMatiereCursus goes in here, and the result goes into
    // FPersonnalisationCursus together with FRessourceCursus. Moving any of these above its inputs
    // would hand a constructor a field not yet assigned.
    FApportCursus = AjouterTable(FairePossede<TXiApportCursus>(FMatiereCursus, FTypologieCours));
    FRessourceCursus = AjouterTable(FairePossede<TXiRessourceCursus>(FCalendrier, FCursus, FRessource));
    FPersonnalisationCursus = AjouterTable(FairePossede<TXiPersonnalisationCursus>(FApportCursus, FRessourceCursus));
    FRelationCoursCursus = AjouterTable(FairePossede<TXiRelationCoursCursus>(FCours, FCursus));
    FProtectionRessource = AjouterTable(
        FairePossede<TXiProtectionRessource>(FCopieGroupeUtilisateur, FCopieUtilisateur, FRessource));
    FProtectionCours = AjouterTable(
        FairePossede<TXiProtectionCours>(FCopieGroupeUtilisateur, FCopieUtilisateur, FCours));
    // The first two arguments are parameter blocks, not tables, so they hold no place in the table
    // order. The blocks must nevertheless exist before this group runs.
    FQuotitesProfesseur = AjouterTable(FairePossede<TXiQuotitesProfesseur>(
        FParametresConfiguration, FParametresStatutProfesseur, FRessource, FStatutProfesseur));
    FRelationRessourceEleve = AjouterTable(FairePossede<TXiRelationRessourceEleve>(FEleve, FRessource));
    FLibelleSalle = AjouterTable(FairePossede<TXiLibelleSalle>(FRessource));
}

} // namespace orv
