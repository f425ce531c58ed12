// The queries and display queries of a base, in their order, compiled apart from its tables.
#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/SMSType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Site.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresSite.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesAdministre.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesCoursProtectionDemande.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/requetes/RequetesDisponibilite.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesMessageCP.h"
#include "timetable/requetes/RequetesModelesCours.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProfesseurs.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/requetes/RequetesSites.h"
#include "timetable/requetes/RequetesTypologieCours.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/TrajetSite.h"
#include "timetable/visu/RequetesVisuAbsenceEleve.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "timetable/visu/RequetesVisuCursus.h"
#include "timetable/visu/RequetesVisuDemandeReservation.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuMessage.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuResponsable.h"
#include "timetable/visu/RequetesVisuRessources.h"
#include "timetable/visu/RequetesVisuSalle.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"

#include <memory>
#include <utility>

namespace orv {

namespace {

// Builds the query objects of a base, first the plain ones in InstancierRequetes, then the display
// ones in InstancierRequetesVisu. Each object is constructed from table, parameter and query
// fields of the base, handed over to AjouterRequete, and kept in a field as a plain pointer that
// later constructions take as an argument. The fields are thus the state both methods share, and
// the order of the statements is a dependency order. The tables must be in place before the first
// method runs, and the first method must finish before the second, which reads its results.
template <class R>
R* AjouterRequeteBase(TBaseXi& ABase, Possede<R> ARequete)
{
    // The address is taken before the move, since ARequete can no longer be relied on to hold the
    // query once it has been handed over.
    R* r = ARequete.get();
    // The argument was fully constructed before this function was entered, so a query is added
    // after those it was built from, and a constructor that throws adds nothing.
    ABase.AjouterRequete(std::move(ARequete));
    // This pointer does not own the query. R is deduced from the argument, so the field receives
    // the concrete class and no cast is needed.
    return r;
}

} // namespace

// Creates 24 queries and one factory. An argument is read when its statement runs, so a query
// field may be passed only below the line that assigns it. The longest chain is FRequetesSalles,
// FRequetesRessources, FRequetesEleves, FRequetesElevesCours, FRequetesSeance: the 1st, 2nd, 4th,
// 8th and 15th to be added. Call it once per base: a second call would add another set, repoint
// the fields and replace the factory whose address the first FRequetesSeance was given.
void TBaseXiOV::InstancierRequetes()
{
    // Comes first because it needs tables alone and the next query takes it as an argument.
    FRequetesSalles = AjouterRequeteBase(*this, FairePossede<TRequetesSalles>(FRessource, FRelationRessources));
    // Eight later queries, from FRequetesEleves to FRequetesVisuClasse, receive this one, so it
    // has to stay near the top.
    FRequetesRessources = AjouterRequeteBase(
        *this, FairePossede<TRequetesRessources>(FParametresConfiguration, FRessource, FRelationRessources,
                                                 FRelationFamille, FRelationRessourcePartition, FLiensPartie,
                                                 FRequetesSalles));
    // Takes no other query, but must precede FRequetesEleves and FRequetesRessourcesCours, which
    // both receive it.
    FRequetesClasses = AjouterRequeteBase(
        *this, FairePossede<TRequetesClasses>(FRessource, FRelationRessources, FRelationFamille,
                                              FRelationRessourcePartition));
    // Needs FRequetesRessources and FRequetesClasses, and is itself passed to FRequetesElevesCours
    // and FRequetesSeance further down.
    FRequetesEleves = AjouterRequeteBase(
        *this, FairePossede<TRequetesEleves>(FEleve, FRessource, FRelationRessourceEleve, FRequetesRessources,
                                             FRequetesClasses, FParametresTemps));
    // Of the queries it needs just FRequetesRessources, yet much of what follows depends on it:
    // protection, resource, pupil, site and reservation queries here, then the reservation display
    // query.
    FRequetesCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesCours>(FCours, FRelationParenteCours, FRegroupementCours, FRelationCours,
                                            FRessource, FDemandeReservation, FRequetesRessources,
                                            FDisponibiliteCours, FParametresTemps));
    // Placed after FRequetesCours and FRequetesRessources, which it combines with the two
    // availability tables, one for courses and one for resources. No other query built here
    // receives it.
    FRequetesCoursProtectionDemande = AjouterRequeteBase(
        *this, FairePossede<TRequetesCoursProtectionDemande>(FCours, FProtectionCours, FDemandeReservation,
                                                             FRelationParenteCours, FParametresTemps,
                                                             FRequetesCours, FRequetesRessources,
                                                             FDisponibiliteCours, FDisponibiliteRessource));
    // Joins three earlier queries: courses, resources and classes. FRequetesClasses is passed
    // directly, as FRequetesRessources is not built from it.
    FRequetesRessourcesCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesRessourcesCours>(FRessource, FCours, FRelationCours, FRequetesCours,
                                                      FRequetesRessources, FRequetesClasses, FParametresTemps));
    // Where the pupil and course branches meet: it can be built only once both FRequetesEleves and
    // FRequetesCours exist. FRequetesSeance and two display queries then receive it.
    FRequetesElevesCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesElevesCours>(FEleve, FRelationRessourceEleve, FRelationCours, FCours,
                                                  FRequetesCours, FRequetesEleves, FRequetesRessources,
                                                  FParametresTemps));
    // FRequetesSalles is passed again although FRequetesRessources was already built with it, so
    // both work on the same room query object.
    FRequetesSites = AjouterRequeteBase(
        *this, FairePossede<TRequetesSites>(FCours, FRelationCours, FRessource, FSite, FTrajetSite,
                                            FRequetesCours, FRequetesRessources, FRequetesSalles));
    FRequetesProfesseurs = AjouterRequeteBase(
        *this, FairePossede<TRequetesProfesseurs>(FCours, FMatiere, FRelationCours, FRelationProfesseurDiplome,
                                                  FRelationRessourceMatiere, FRequetesRessources));
    // Uses the copied user and group tables alone. It must precede FRequetesDemandeReservation,
    // which takes it.
    FRequetesAdministreUtilisateur = AjouterRequeteBase(
        *this, FairePossede<TRequetesAdministreUtilisateur>(FCopieUtilisateur, FCopieGroupeUtilisateur));
    // Receives eleven tables and no query, so its place in the sequence is not dictated by its
    // arguments.
    FRequetesAdministre = AjouterRequeteBase(
        *this, FairePossede<TRequetesAdministre>(FMatiere, FRessource, FEleve, FCours, FDemandeReservation,
                                                 FCopieUtilisateur, FCalendrier, FCursus, FFamille, FModeleCours,
                                                 FModule));
    // Must stay above the reservation query and the factory, which both receive it. Display
    // queries for hour labels, reservations and courses use it too.
    FRequetesParametresTemps = AjouterRequeteBase(*this, FairePossede<TRequetesParametresTemps>(FParametresTemps));
    // Its last three arguments are queries assigned above: users, time parameters and courses.
    // Moving this statement above any of the three would pass a field that has not been assigned
    // yet.
    FRequetesDemandeReservation = AjouterRequeteBase(
        *this, FairePossede<TRequetesDemandeReservation>(
                   FRessource, FDemandeReservation, FRelationDemandeReservationSalleInitiale,
                   FRelationDemandeReservationDestinataire, FDemandeReservationHistoriqueCours,
                   FRelationDemandeReservationHistoriqueCoursRessource, FRelationDemandeReservationRelationCours,
                   FCopieUtilisateur, FCours, FRelationCours, FParametresTemps, FRequetesAdministreUtilisateur,
                   FRequetesParametresTemps, FRequetesCours));
    // The factory is in no list; the base frees it first.
    FFactoryTypeSemaineEtPlace =
        FairePossede<TFactoryTypeSemaineEtPlace>(FParametresTemps, FRequetesParametresTemps, FLibelleHeure);
    // The factory must exist by now. Its field is an owner, unlike the query fields, so get()
    // lends the address while the base keeps ownership.
    FRequetesSeance = AjouterRequeteBase(
        *this, FairePossede<TRequetesSeance>(FCours, FRelationCours, FRelationRessourceEleve, FAbsenceEleve,
                                             FRessource, FRequetesEleves, FRequetesElevesCours,
                                             FFactoryTypeSemaineEtPlace.get()));
    // From here to the end of the method the queries take no other query, and none is passed on to
    // another one, in this method or the display one. Reordering them changes their place among
    // the added queries but breaks no argument.
    FRequetesCursus = AjouterRequeteBase(
        *this, FairePossede<TRequetesCursus>(FCursus, FModule, FRelationCursusModule, FMatiereCursus,
                                             FApportCursus, FPersonnalisationCursus, FRessourceCursus,
                                             FLibelleMatiereCursus));
    FRequetesLieu = AjouterRequeteBase(*this, FairePossede<TRequetesLieu>(FRessource, FResponsable, FEleve));
    FRequetesModelesCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesModelesCours>(FModeleCours, FCopieGroupeUtilisateur, FCopieUtilisateur,
                                                   FProtectionModeleCours));
    // Takes the same three tables as FRequetesLieu, plus FLieu itself.
    FRequetesPays = AjouterRequeteBase(*this, FairePossede<TRequetesPays>(FRessource, FResponsable, FEleve, FLieu));
    // FCours and FModeleCours were themselves built with FTypologieCours, so this query is given
    // that table along with tables that depend on it.
    FRequetesTypologieCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesTypologieCours>(FTypologieCours, FCours, FApportCursus, FModeleCours,
                                                     FDemandeReservationHistoriqueCours));
    FRequetesProvince =
        AjouterRequeteBase(*this, FairePossede<TRequetesProvince>(FRessource, FResponsable, FEleve));
    FRequetesAbsenceEleve =
        AjouterRequeteBase(*this, FairePossede<TRequetesAbsenceEleve>(FAbsenceEleve, FParametresTemps));
    FRequetesDisponibilite =
        AjouterRequeteBase(*this, FairePossede<TRequetesDisponibilite>(FDisponibiliteRessource, FParametresTemps));
    // The field name lacks the CP suffix of the class it points to. The letter and text message
    // tables passed here come from InstancierTablesCorrespondance, which must have run.
    FRequetesMessage = AjouterRequeteBase(
        *this, FairePossede<TRequetesMessageCP>(FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType));
}

// Creates 16 display queries under the same rule as the plain ones: a display query is assigned
// before it is passed. It also reads plain queries such as FRequetesSalles, FRequetesCours and
// FRequetesSeance, so InstancierRequetes has to have completed.
void TBaseXiOV::InstancierRequetesVisu()
{
    // Built early with the time parameters alone. FRequetesVisuCours, near the end, receives it.
    FRequetesVisuParametresTemps =
        AjouterRequeteBase(*this, FairePossede<TRequetesVisuParametresTemps>(FParametresTemps));
    // Needs the plain FRequetesRessources, and must precede the room and pupil display queries
    // that take it.
    FRequetesVisuRessources = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuRessources>(FPartition, FRelationRessources, FRessource, FLibelleSalle,
                                                     FLibelleClasse, FSite, FRequetesRessources));
    FRequetesVisuClasse = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuClasse>(FRessource, FPartition, FRelationRessources,
                                                 FRelationRessourcePartition, FLibelleClasse, FRequetesRessources));
    FRequetesVisuGroupe = AjouterRequeteBase(*this, FairePossede<TRequetesVisuGroupe>(FRessource));
    // Takes one query of each kind: the plain FRequetesSalles and the FRequetesVisuRessources
    // assigned just above.
    FRequetesVisuSalle = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuSalle>(FRessource, FLibelleSalle, FSite, FParametresSite, FRequetesSalles,
                                                FRequetesVisuRessources));
    // Has to come before the reservation and course display queries, which are both given it.
    FRequetesVisuProfesseur =
        AjouterRequeteBase(*this, FairePossede<TRequetesVisuProfesseur>(FRessource, FCivilite, FLieu, FPays));
    FRequetesVisuCursus = AjouterRequeteBase(*this, FairePossede<TRequetesVisuCursus>(FCursus, FModule));
    // Depends on a single table, but must stay above FRequetesVisuAbsenceEleve.
    FRequetesVisuMatiere = AjouterRequeteBase(*this, FairePossede<TRequetesVisuMatiere>(FMatiere));
    FRequetesVisuMessage = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuMessage>(FLettreType, FLettreEnvoyee, FSMSType, FRessource, FEleve,
                                                  FResponsable, FCivilite));
    FRequetesVisuResponsable = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuResponsable>(FResponsable, FCivilite, FLieu, FPays, FRessource, FEleve,
                                                      FRelationEleveResponsable, FRelationRessourceEleve));
    FRequetesVisuLibelleHeure = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuLibelleHeure>(FLibelleHeure, FRequetesParametresTemps, FParametresTemps));
    // The widest set of dependencies here: four plain queries (time parameters, users, courses,
    // reservations), then four display queries (group, class, room, teacher). All four display
    // fields are assigned above, so this statement cannot move up past FRequetesVisuProfesseur.
    FRequetesVisuDemandeReservation = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuDemandeReservation>(
                   FDemandeReservation, FRelationDemandeReservationDestinataire, FCopieGroupeUtilisateur,
                   FCopieUtilisateur, FRelationCours, FDemandeReservationHistoriqueCours,
                   FRelationDemandeReservationHistoriqueCoursRessource, FCalendrier, FParametresTemps, FLibelleHeure,
                   FRequetesParametresTemps, FRequetesAdministreUtilisateur, FRequetesCours,
                   FRequetesDemandeReservation, FRequetesVisuGroupe, FRequetesVisuClasse, FRequetesVisuSalle,
                   FRequetesVisuProfesseur));
    FRequetesVisuTypologieCours =
        AjouterRequeteBase(*this, FairePossede<TRequetesVisuTypologieCours>(FTypologieCours));
    // Combines the resource, class and group display queries with the plain pupil and pupil-course
    // queries. Nothing built after it takes it.
    FRequetesVisuEleve = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuEleve>(FEleve, FRelationRessourceEleve, FCivilite, FLieu, FPays,
                                                FCopieUtilisateur, FCopieGroupeUtilisateur,
                                                FRequetesVisuRessources, FRequetesVisuClasse, FRequetesVisuGroupe,
                                                FRequetesEleves, FRequetesElevesCours, FParametresTemps));
    // Receives both time parameter queries, the plain one and the display one, which are distinct
    // objects built on the same FParametresTemps.
    FRequetesVisuCours = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuCours>(FCours, FCopieUtilisateur, FParametresTemps,
                                                FRequetesParametresTemps, FRequetesVisuParametresTemps,
                                                FRequetesVisuProfesseur, FLibelleHeure));
    // Ends the longest chain of the base: FRequetesSeance, passed here, already rests on
    // FRequetesElevesCours, which is passed as well. Both therefore refer to the same pupil-course
    // query.
    FRequetesVisuAbsenceEleve = AjouterRequeteBase(
        *this, FairePossede<TRequetesVisuAbsenceEleve>(FAbsenceEleve, FCours, FRequetesElevesCours, FRequetesSeance,
                                                       FRequetesVisuMatiere, FParametresTemps));
}

} // namespace orv
