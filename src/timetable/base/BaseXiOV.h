#pragma once
// TBaseXiOV: the in-memory timetable base. One object per open base creates and owns, in a fixed
// order, the nine parameter blocks, the 80 tables, the query and display-query objects and the
// week-and-place factory of a timetable base, wires each to the objects it refers to, and says
// which table each value of the genre enumerations designates. Everything is reached through
// the read-only accessors below (a table's accessor is "Xi" and its name; the course memos'
// is XiMemoCOurs); nothing outside replaces a table or a block.
//
//   Possede<TBaseXiOV> b = TBaseXi::CreerBase<TBaseXiOV>(0, utilisateurConnecte);
//   TXiCours* cours = b->XiCours();
//
// The connected-user manager is held counted. A base of rank 0 is the open base of the
// interface: the globals manager (MajGlobalesTablesXiOV.h) makes it the current one.
//
// Threads: the user-interface thread only.
//
// Timetable base:
// `TBaseXiOV` (`timetable/base`) is made with `TBaseXi::CreerBase<TBaseXiOV>(rang,
// utilisateurConnecte)` and creates, in this order: the nine parameter blocks (time grid first, the
// hour labels and the lunch break over it), the 80 tables (each given the tables and blocks it
// refers to, all created before it), the association of the seven genre enumerations with their
// tables (booking requesters, kinds of contribution, families, administrators, resources, message
// recipients, modifiers), the 24 queries with the week-and-place factory between the
// booking-request and the lesson queries, then the 16 display queries. The factory belongs to no
// list: the base frees it first. Every object is read through an accessor named after it
// (`XiCours()`, `RequetesVisuGroupe()`; the course memos' is `XiMemoCOurs()`); the message tables
// are the application's subclasses (`TXiLettreTypeOV`…), registered under their own class. The
// connected-user manager is held counted; the external files' configuration instantiator is given
// to the table by the base's instantiator, not by the base.
//
// **Globals.** `TMajGlobalesTablesXiOV`, installed in the list of bases by the application object
// of the base layer (`TApplicationOVBase::Initialize`, through the factory the base library's
// module initialiser installs; removed by `Finalize`), keeps two process-wide references on the
// base of rank 0: `DonnerBaseXiOVCourante()` and the client side's `BaseXiOuverte()`. Each has
// one slot: **a base of another rank (a second base of the built-in tests) leaves them untouched**
// when it is created and when it is freed. Nothing else follows the open base: what belongs to a
// base is read from the base in hand.
//
// **Sites.** `business/sites` reads a base's sites and travel times through `TSites(ABase)`, a
// view built over the base in hand that holds nothing but the base (its tables are asked of the
// base at each call), with the reading of `DureeTrajetSite.h` at the places per hour of that
// base's grid. The texts of travel durations are read through `Txt_` under the "SupTrajetSite..."
// keys (`CleStrDureeTrajet` gives the key and the number of days), a positive duration under half
// a place reading as no delay although it counts as one place of travel. Every caller builds its
// own over the base it works on (a second base's sites answer that base's tables); no sites
// object lives for the program.

#include "core/objet/IPtr.h"
#include "core/objet/MetaClasseHorsLigne.h"
#include "data/basexi/BaseXi.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <memory>

namespace orv {

struct IGestionUtilisateurConnecte;
class TFactoryTypeSemaineEtPlace;

class TParametresTemps;
class TParametresLibelleHeure;
class TParametresDemiPension;
class TParametresParametresTaches;
class TParametresStatutProfesseur;
class TParametresSite;
class TParametresConfiguration;
class TParametresEtablissementEntete;
class TParametresModificationTraduction;
class TXiFichierExterne;
class TXiCopieUtilisateur;
class TXiCopieGroupeUtilisateur;
class TXiCivilite;
class TXiPonderation;
class TXiCalendrier;
class TXiJourFerie;
class TXiModaliteAdmission;
class TXiPays;
class TXiProvince;
class TXiLieu;
class TXiEleve;
class TXiFamille;
class TXiSousFamille;
class TXiTypologieCours;
class TXiMatiere;
class TXiRelationMatieres;
class TXiCursus;
class TXiModule;
class TXiStatutProfesseur;
class TXiSite;
class TXiTrajetSite;
class TXiRessource;
class TXiPartition;
class TXiRelationRessourcePartition;
class TXiRelationRessources;
class TXiLiensPartie;
class TXiLibelleClasse;
class TXiRegroupementCours;
class TXiMemoCours;
class TXiCours;
class TXiRelationFamille;
class TXiRelationCours;
class TXiRelationParenteCours;
class TXiDisponibiliteRessource;
class TXiDisponibiliteCours;
class TXiModeleCours;
class TXiProtectionModeleCours;
class TXiLibelleMatiereCursus;
class TXiMatiereCursus;
class TXiApportCursus;
class TXiRessourceCursus;
class TXiPersonnalisationCursus;
class TXiRelationCoursCursus;
class TXiProtectionRessource;
class TXiProtectionCours;
class TXiQuotitesProfesseur;
class TXiRelationRessourceEleve;
class TXiLibelleSalle;
class TXiGenreEtablissement;
class TXiEtablissement;
class TXiPublicationSurInternet;
class TXiRelationRessourceMatiere;
class TXiRelationCursusModule;
class TXiProgramme;
class TXiProgrammeContenu;
class TXiRelationProgrammeRessource;
class TXiDocumentJoint;
class TXiRelationDocumentJoint;
class TXiDemandeReservationHistoriqueCours;
class TXiDemandeReservation;
class TXiRelationDemandeReservationSalleInitiale;
class TXiRelationDemandeReservationDestinataire;
class TXiRelationDemandeReservationRelationCours;
class TXiRelationDemandeReservationSousFamille;
class TXiRelationDemandeReservationHistoriqueCoursRessource;
class TXiLettreTypeOV;
class TXiLettreEnvoyeeOV;
class TXiSMSTypeOV;
class TXiSMSEnvoyeOV;
class TXiRelationProfesseurDiplome;
class TXiSituation;
class TXiProfession;
class TXiResponsable;
class TXiLienParente;
class TXiRelationEleveResponsable;
class TXiAbsenceEleve;
class TXiAppel;
class TXiFormatImpression;
class TXiMailTypeOV;
class TRequetesCours;
class TRequetesCoursProtectionDemande;
class TRequetesClasses;
class TRequetesRessources;
class TRequetesRessourcesCours;
class TRequetesAdministreUtilisateur;
class TRequetesAdministre;
class TRequetesParametresTemps;
class TRequetesSeance;
class TRequetesDemandeReservation;
class TRequetesCursus;
class TRequetesLieu;
class TRequetesModelesCours;
class TRequetesPays;
class TRequetesTypologieCours;
class TRequetesProvince;
class TRequetesSalles;
class TRequetesAbsenceEleve;
class TRequetesDisponibilite;
class TRequetesSites;
class TRequetesEleves;
class TRequetesElevesCours;
class TRequetesProfesseurs;
class TRequetesMessageCP;
class TRequetesVisuRessources;
class TRequetesVisuClasse;
class TRequetesVisuGroupe;
class TRequetesVisuSalle;
class TRequetesVisuProfesseur;
class TRequetesVisuCursus;
class TRequetesVisuMatiere;
class TRequetesVisuMessage;
class TRequetesVisuResponsable;
class TRequetesVisuLibelleHeure;
class TRequetesVisuTypologieCours;
class TRequetesVisuEleve;
class TRequetesVisuDemandeReservation;
class TRequetesVisuCours;
class TRequetesVisuParametresTemps;
class TRequetesVisuAbsenceEleve;

class TBaseXiOV : public TBaseXi
{
public:
    ORV_META_CLASSE_DECLAREE(TBaseXiOV, TBaseXi)

    // Keeps the connected-user manager; the construction steps run in CreerBase.
    TBaseXiOV(uint32_t ARangBase, IGestionUtilisateurConnecte* AInfosUtilisateurConnecte);
    // Frees the week-and-place factory, which no list owns, then everything else.
    ~TBaseXiOV() override;

    IGestionUtilisateurConnecte* InfosUtilisateurConnecte() const { return FInfosUtilisateurConnecte.get(); }

    // Parameter blocks.
    TParametresTemps* ParametresTemps() const { return FParametresTemps; }
    TParametresLibelleHeure* LibelleHeure() const { return FLibelleHeure; }
    TParametresDemiPension* DemiPension() const { return FDemiPension; }
    TParametresParametresTaches* ParametresTaches() const { return FParametresTaches; }
    TParametresStatutProfesseur* ParametresStatutProfesseur() const { return FParametresStatutProfesseur; }
    TParametresSite* ParametresSite() const { return FParametresSite; }
    TParametresConfiguration* ParametresConfiguration() const { return FParametresConfiguration; }
    TParametresEtablissementEntete* ParametresEtablissementEntete() const { return FParametresEtablissementEntete; }
    TParametresModificationTraduction* ParametresModificationTraduc() const { return FParametresModificationTraduc; }

    // Tables, in creation order.
    TXiFichierExterne* XiFichierExterne() const { return FFichierExterne; }
    TXiCopieUtilisateur* XiCopieUtilisateur() const { return FCopieUtilisateur; }
    TXiCopieGroupeUtilisateur* XiCopieGroupeUtilisateur() const { return FCopieGroupeUtilisateur; }
    TXiCivilite* XiCivilite() const { return FCivilite; }
    TXiPonderation* XiPonderation() const { return FPonderation; }
    TXiCalendrier* XiCalendrier() const { return FCalendrier; }
    TXiJourFerie* XiJourFerie() const { return FJourFerie; }
    TXiModaliteAdmission* XiModaliteAdmission() const { return FModaliteAdmission; }
    TXiPays* XiPays() const { return FPays; }
    TXiProvince* XiProvince() const { return FProvince; }
    TXiLieu* XiLieu() const { return FLieu; }
    TXiEleve* XiEleve() const { return FEleve; }
    TXiFamille* XiFamille() const { return FFamille; }
    TXiSousFamille* XiSousFamille() const { return FSousFamille; }
    TXiTypologieCours* XiTypologieCours() const { return FTypologieCours; }
    TXiMatiere* XiMatiere() const { return FMatiere; }
    TXiRelationMatieres* XiRelationMatieres() const { return FRelationMatieres; }
    TXiCursus* XiCursus() const { return FCursus; }
    TXiModule* XiModule() const { return FModule; }
    TXiStatutProfesseur* XiStatutProfesseur() const { return FStatutProfesseur; }
    TXiSite* XiSite() const { return FSite; }
    TXiTrajetSite* XiTrajetSite() const { return FTrajetSite; }
    TXiRessource* XiRessource() const { return FRessource; }
    TXiPartition* XiPartition() const { return FPartition; }
    TXiRelationRessourcePartition* XiRelationRessourcePartition() const { return FRelationRessourcePartition; }
    TXiRelationRessources* XiRelationRessources() const { return FRelationRessources; }
    TXiLiensPartie* XiLiensPartie() const { return FLiensPartie; }
    TXiLibelleClasse* XiLibelleClasse() const { return FLibelleClasse; }
    TXiRegroupementCours* XiRegroupementCours() const { return FRegroupementCours; }
    TXiMemoCours* XiMemoCOurs() const { return FMemoCours; }
    TXiCours* XiCours() const { return FCours; }
    TXiRelationFamille* XiRelationFamille() const { return FRelationFamille; }
    TXiRelationCours* XiRelationCours() const { return FRelationCours; }
    TXiRelationParenteCours* XiRelationParenteCours() const { return FRelationParenteCours; }
    TXiDisponibiliteRessource* XiDisponibiliteRessource() const { return FDisponibiliteRessource; }
    TXiDisponibiliteCours* XiDisponibiliteCours() const { return FDisponibiliteCours; }
    TXiModeleCours* XiModeleCours() const { return FModeleCours; }
    TXiProtectionModeleCours* XiProtectionModeleCours() const { return FProtectionModeleCours; }
    TXiLibelleMatiereCursus* XiLibelleMatiereCursus() const { return FLibelleMatiereCursus; }
    TXiMatiereCursus* XiMatiereCursus() const { return FMatiereCursus; }
    TXiApportCursus* XiApportCursus() const { return FApportCursus; }
    TXiRessourceCursus* XiRessourceCursus() const { return FRessourceCursus; }
    TXiPersonnalisationCursus* XiPersonnalisationCursus() const { return FPersonnalisationCursus; }
    TXiRelationCoursCursus* XiRelationCoursCursus() const { return FRelationCoursCursus; }
    TXiProtectionRessource* XiProtectionRessource() const { return FProtectionRessource; }
    TXiProtectionCours* XiProtectionCours() const { return FProtectionCours; }
    TXiQuotitesProfesseur* XiQuotitesProfesseur() const { return FQuotitesProfesseur; }
    TXiRelationRessourceEleve* XiRelationRessourceEleve() const { return FRelationRessourceEleve; }
    TXiLibelleSalle* XiLibelleSalle() const { return FLibelleSalle; }
    TXiGenreEtablissement* XiGenreEtablissement() const { return FGenreEtablissement; }
    TXiEtablissement* XiEtablissement() const { return FEtablissement; }
    TXiPublicationSurInternet* XiPublicationSurInternet() const { return FPublicationSurInternet; }
    TXiRelationRessourceMatiere* XiRelationRessourceMatiere() const { return FRelationRessourceMatiere; }
    TXiRelationCursusModule* XiRelationCursusModule() const { return FRelationCursusModule; }
    TXiProgramme* XiProgramme() const { return FProgramme; }
    TXiProgrammeContenu* XiProgrammeContenu() const { return FProgrammeContenu; }
    TXiRelationProgrammeRessource* XiRelationProgrammeRessource() const { return FRelationProgrammeRessource; }
    TXiDocumentJoint* XiDocumentJoint() const { return FDocumentJoint; }
    TXiRelationDocumentJoint* XiRelationDocumentJoint() const { return FRelationDocumentJoint; }
    TXiDemandeReservationHistoriqueCours* XiDemandeReservationHistoriqueCours() const { return FDemandeReservationHistoriqueCours; }
    TXiDemandeReservation* XiDemandeReservation() const { return FDemandeReservation; }
    TXiRelationDemandeReservationSalleInitiale* XiRelationDemandeReservationSalleInitiale() const { return FRelationDemandeReservationSalleInitiale; }
    TXiRelationDemandeReservationDestinataire* XiRelationDemandeReservationDestinataire() const { return FRelationDemandeReservationDestinataire; }
    TXiRelationDemandeReservationRelationCours* XiRelationDemandeReservationRelationCours() const { return FRelationDemandeReservationRelationCours; }
    TXiRelationDemandeReservationSousFamille* XiRelationDemandeReservationSousFamille() const { return FRelationDemandeReservationSousFamille; }
    TXiRelationDemandeReservationHistoriqueCoursRessource* XiRelationDemandeReservationHistoriqueCoursRessource() const { return FRelationDemandeReservationHistoriqueCoursRessource; }
    TXiLettreTypeOV* XiLettreType() const { return FLettreType; }
    TXiLettreEnvoyeeOV* XiLettreEnvoyee() const { return FLettreEnvoyee; }
    TXiSMSTypeOV* XiSMSType() const { return FSMSType; }
    TXiSMSEnvoyeOV* XiSMSEnvoye() const { return FSMSEnvoye; }
    TXiRelationProfesseurDiplome* XiRelationProfesseurDiplome() const { return FRelationProfesseurDiplome; }
    TXiSituation* XiSituation() const { return FSituation; }
    TXiProfession* XiProfession() const { return FProfession; }
    TXiResponsable* XiResponsable() const { return FResponsable; }
    TXiLienParente* XiLienParente() const { return FLienParente; }
    TXiRelationEleveResponsable* XiRelationEleveResponsable() const { return FRelationEleveResponsable; }
    TXiAbsenceEleve* XiAbsenceEleve() const { return FAbsenceEleve; }
    TXiAppel* XiAppel() const { return FAppel; }
    TXiFormatImpression* XiFormatImpression() const { return FFormatImpression; }
    TXiMailTypeOV* XiMailType() const { return FMailType; }

    // Queries, in creation order.
    TRequetesCours* RequetesCours() const { return FRequetesCours; }
    TRequetesCoursProtectionDemande* RequetesCoursProtectionDemande() const { return FRequetesCoursProtectionDemande; }
    TRequetesClasses* RequetesClasses() const { return FRequetesClasses; }
    TRequetesRessources* RequetesRessources() const { return FRequetesRessources; }
    TRequetesRessourcesCours* RequetesRessourcesCours() const { return FRequetesRessourcesCours; }
    TRequetesAdministreUtilisateur* RequetesAdministreUtilisateur() const { return FRequetesAdministreUtilisateur; }
    TRequetesAdministre* RequetesAdministre() const { return FRequetesAdministre; }
    TRequetesParametresTemps* RequetesParametresTemps() const { return FRequetesParametresTemps; }
    TRequetesSeance* RequetesSeance() const { return FRequetesSeance; }
    TRequetesDemandeReservation* RequetesDemandeReservation() const { return FRequetesDemandeReservation; }
    TRequetesCursus* RequetesCursus() const { return FRequetesCursus; }
    TRequetesLieu* RequetesLieu() const { return FRequetesLieu; }
    TRequetesModelesCours* RequetesModelesCours() const { return FRequetesModelesCours; }
    TRequetesPays* RequetesPays() const { return FRequetesPays; }
    TRequetesTypologieCours* RequetesTypologieCours() const { return FRequetesTypologieCours; }
    TRequetesProvince* RequetesProvince() const { return FRequetesProvince; }
    TRequetesSalles* RequetesSalles() const { return FRequetesSalles; }
    TRequetesAbsenceEleve* RequetesAbsenceEleve() const { return FRequetesAbsenceEleve; }
    TRequetesDisponibilite* RequetesDisponibilite() const { return FRequetesDisponibilite; }
    TRequetesSites* RequetesSites() const { return FRequetesSites; }
    TRequetesEleves* RequetesEleves() const { return FRequetesEleves; }
    TRequetesElevesCours* RequetesElevesCours() const { return FRequetesElevesCours; }
    TRequetesProfesseurs* RequetesProfesseurs() const { return FRequetesProfesseurs; }
    TRequetesMessageCP* RequetesMessage() const { return FRequetesMessage; }
    TFactoryTypeSemaineEtPlace* FactoryTypeSemaineEtPlace() const { return FFactoryTypeSemaineEtPlace.get(); }

    // Display queries, in creation order.
    TRequetesVisuRessources* RequetesVisuRessources() const { return FRequetesVisuRessources; }
    TRequetesVisuClasse* RequetesVisuClasse() const { return FRequetesVisuClasse; }
    TRequetesVisuGroupe* RequetesVisuGroupe() const { return FRequetesVisuGroupe; }
    TRequetesVisuSalle* RequetesVisuSalle() const { return FRequetesVisuSalle; }
    TRequetesVisuProfesseur* RequetesVisuProfesseur() const { return FRequetesVisuProfesseur; }
    TRequetesVisuCursus* RequetesVisuCursus() const { return FRequetesVisuCursus; }
    TRequetesVisuMatiere* RequetesVisuMatiere() const { return FRequetesVisuMatiere; }
    TRequetesVisuMessage* RequetesVisuMessage() const { return FRequetesVisuMessage; }
    TRequetesVisuResponsable* RequetesVisuResponsable() const { return FRequetesVisuResponsable; }
    TRequetesVisuLibelleHeure* RequetesVisuLibelleHeure() const { return FRequetesVisuLibelleHeure; }
    TRequetesVisuTypologieCours* RequetesVisuTypologieCours() const { return FRequetesVisuTypologieCours; }
    TRequetesVisuEleve* RequetesVisuEleve() const { return FRequetesVisuEleve; }
    TRequetesVisuDemandeReservation* RequetesVisuDemandeReservation() const { return FRequetesVisuDemandeReservation; }
    TRequetesVisuCours* RequetesVisuCours() const { return FRequetesVisuCours; }
    TRequetesVisuParametresTemps* RequetesVisuParametresTemps() const { return FRequetesVisuParametresTemps; }
    TRequetesVisuAbsenceEleve* RequetesVisuAbsenceEleve() const { return FRequetesVisuAbsenceEleve; }

protected:
    void InstancierParametresBase() override;
    void InstancierTables() override;
    void InstancierInfoParGenre() override;
    void InstancierRequetes() override;
    void InstancierRequetesVisu() override;

private:
    // The parts of InstancierTables, in their order, each in a file of its own (BaseXiOVTables*.cpp).
    void InstancierTablesReferentiel();
    void InstancierTablesRessources();
    void InstancierTablesCours();
    void InstancierTablesCursus();
    void InstancierTablesReservations();
    void InstancierTablesCorrespondance();

    IPtr<IGestionUtilisateurConnecte> FInfosUtilisateurConnecte;

    TParametresTemps* FParametresTemps = nullptr;
    TParametresLibelleHeure* FLibelleHeure = nullptr;
    TParametresDemiPension* FDemiPension = nullptr;
    TParametresParametresTaches* FParametresTaches = nullptr;
    TParametresStatutProfesseur* FParametresStatutProfesseur = nullptr;
    TParametresSite* FParametresSite = nullptr;
    TParametresConfiguration* FParametresConfiguration = nullptr;
    TParametresEtablissementEntete* FParametresEtablissementEntete = nullptr;
    TParametresModificationTraduction* FParametresModificationTraduc = nullptr;
    TXiFichierExterne* FFichierExterne = nullptr;
    TXiCopieUtilisateur* FCopieUtilisateur = nullptr;
    TXiCopieGroupeUtilisateur* FCopieGroupeUtilisateur = nullptr;
    TXiCivilite* FCivilite = nullptr;
    TXiPonderation* FPonderation = nullptr;
    TXiCalendrier* FCalendrier = nullptr;
    TXiJourFerie* FJourFerie = nullptr;
    TXiModaliteAdmission* FModaliteAdmission = nullptr;
    TXiPays* FPays = nullptr;
    TXiProvince* FProvince = nullptr;
    TXiLieu* FLieu = nullptr;
    TXiEleve* FEleve = nullptr;
    TXiFamille* FFamille = nullptr;
    TXiSousFamille* FSousFamille = nullptr;
    TXiTypologieCours* FTypologieCours = nullptr;
    TXiMatiere* FMatiere = nullptr;
    TXiRelationMatieres* FRelationMatieres = nullptr;
    TXiCursus* FCursus = nullptr;
    TXiModule* FModule = nullptr;
    TXiStatutProfesseur* FStatutProfesseur = nullptr;
    TXiSite* FSite = nullptr;
    TXiTrajetSite* FTrajetSite = nullptr;
    TXiRessource* FRessource = nullptr;
    TXiPartition* FPartition = nullptr;
    TXiRelationRessourcePartition* FRelationRessourcePartition = nullptr;
    TXiRelationRessources* FRelationRessources = nullptr;
    TXiLiensPartie* FLiensPartie = nullptr;
    TXiLibelleClasse* FLibelleClasse = nullptr;
    TXiRegroupementCours* FRegroupementCours = nullptr;
    TXiMemoCours* FMemoCours = nullptr;
    TXiCours* FCours = nullptr;
    TXiRelationFamille* FRelationFamille = nullptr;
    TXiRelationCours* FRelationCours = nullptr;
    TXiRelationParenteCours* FRelationParenteCours = nullptr;
    TXiDisponibiliteRessource* FDisponibiliteRessource = nullptr;
    TXiDisponibiliteCours* FDisponibiliteCours = nullptr;
    TXiModeleCours* FModeleCours = nullptr;
    TXiProtectionModeleCours* FProtectionModeleCours = nullptr;
    TXiLibelleMatiereCursus* FLibelleMatiereCursus = nullptr;
    TXiMatiereCursus* FMatiereCursus = nullptr;
    TXiApportCursus* FApportCursus = nullptr;
    TXiRessourceCursus* FRessourceCursus = nullptr;
    TXiPersonnalisationCursus* FPersonnalisationCursus = nullptr;
    TXiRelationCoursCursus* FRelationCoursCursus = nullptr;
    TXiProtectionRessource* FProtectionRessource = nullptr;
    TXiProtectionCours* FProtectionCours = nullptr;
    TXiQuotitesProfesseur* FQuotitesProfesseur = nullptr;
    TXiRelationRessourceEleve* FRelationRessourceEleve = nullptr;
    TXiLibelleSalle* FLibelleSalle = nullptr;
    TXiGenreEtablissement* FGenreEtablissement = nullptr;
    TXiEtablissement* FEtablissement = nullptr;
    TXiPublicationSurInternet* FPublicationSurInternet = nullptr;
    TXiRelationRessourceMatiere* FRelationRessourceMatiere = nullptr;
    TXiRelationCursusModule* FRelationCursusModule = nullptr;
    TXiProgramme* FProgramme = nullptr;
    TXiProgrammeContenu* FProgrammeContenu = nullptr;
    TXiRelationProgrammeRessource* FRelationProgrammeRessource = nullptr;
    TXiDocumentJoint* FDocumentJoint = nullptr;
    TXiRelationDocumentJoint* FRelationDocumentJoint = nullptr;
    TXiDemandeReservationHistoriqueCours* FDemandeReservationHistoriqueCours = nullptr;
    TXiDemandeReservation* FDemandeReservation = nullptr;
    TXiRelationDemandeReservationSalleInitiale* FRelationDemandeReservationSalleInitiale = nullptr;
    TXiRelationDemandeReservationDestinataire* FRelationDemandeReservationDestinataire = nullptr;
    TXiRelationDemandeReservationRelationCours* FRelationDemandeReservationRelationCours = nullptr;
    TXiRelationDemandeReservationSousFamille* FRelationDemandeReservationSousFamille = nullptr;
    TXiRelationDemandeReservationHistoriqueCoursRessource* FRelationDemandeReservationHistoriqueCoursRessource = nullptr;
    TXiLettreTypeOV* FLettreType = nullptr;
    TXiLettreEnvoyeeOV* FLettreEnvoyee = nullptr;
    TXiSMSTypeOV* FSMSType = nullptr;
    TXiSMSEnvoyeOV* FSMSEnvoye = nullptr;
    TXiRelationProfesseurDiplome* FRelationProfesseurDiplome = nullptr;
    TXiSituation* FSituation = nullptr;
    TXiProfession* FProfession = nullptr;
    TXiResponsable* FResponsable = nullptr;
    TXiLienParente* FLienParente = nullptr;
    TXiRelationEleveResponsable* FRelationEleveResponsable = nullptr;
    TXiAbsenceEleve* FAbsenceEleve = nullptr;
    TXiAppel* FAppel = nullptr;
    TXiFormatImpression* FFormatImpression = nullptr;
    TXiMailTypeOV* FMailType = nullptr;
    TRequetesCours* FRequetesCours = nullptr;
    TRequetesCoursProtectionDemande* FRequetesCoursProtectionDemande = nullptr;
    TRequetesClasses* FRequetesClasses = nullptr;
    TRequetesRessources* FRequetesRessources = nullptr;
    TRequetesRessourcesCours* FRequetesRessourcesCours = nullptr;
    TRequetesAdministreUtilisateur* FRequetesAdministreUtilisateur = nullptr;
    TRequetesAdministre* FRequetesAdministre = nullptr;
    TRequetesParametresTemps* FRequetesParametresTemps = nullptr;
    TRequetesSeance* FRequetesSeance = nullptr;
    TRequetesDemandeReservation* FRequetesDemandeReservation = nullptr;
    TRequetesCursus* FRequetesCursus = nullptr;
    TRequetesLieu* FRequetesLieu = nullptr;
    TRequetesModelesCours* FRequetesModelesCours = nullptr;
    TRequetesPays* FRequetesPays = nullptr;
    TRequetesTypologieCours* FRequetesTypologieCours = nullptr;
    TRequetesProvince* FRequetesProvince = nullptr;
    TRequetesSalles* FRequetesSalles = nullptr;
    TRequetesAbsenceEleve* FRequetesAbsenceEleve = nullptr;
    TRequetesDisponibilite* FRequetesDisponibilite = nullptr;
    TRequetesSites* FRequetesSites = nullptr;
    TRequetesEleves* FRequetesEleves = nullptr;
    TRequetesElevesCours* FRequetesElevesCours = nullptr;
    TRequetesProfesseurs* FRequetesProfesseurs = nullptr;
    TRequetesMessageCP* FRequetesMessage = nullptr;
    TRequetesVisuRessources* FRequetesVisuRessources = nullptr;
    TRequetesVisuClasse* FRequetesVisuClasse = nullptr;
    TRequetesVisuGroupe* FRequetesVisuGroupe = nullptr;
    TRequetesVisuSalle* FRequetesVisuSalle = nullptr;
    TRequetesVisuProfesseur* FRequetesVisuProfesseur = nullptr;
    TRequetesVisuCursus* FRequetesVisuCursus = nullptr;
    TRequetesVisuMatiere* FRequetesVisuMatiere = nullptr;
    TRequetesVisuMessage* FRequetesVisuMessage = nullptr;
    TRequetesVisuResponsable* FRequetesVisuResponsable = nullptr;
    TRequetesVisuLibelleHeure* FRequetesVisuLibelleHeure = nullptr;
    TRequetesVisuTypologieCours* FRequetesVisuTypologieCours = nullptr;
    TRequetesVisuEleve* FRequetesVisuEleve = nullptr;
    TRequetesVisuDemandeReservation* FRequetesVisuDemandeReservation = nullptr;
    TRequetesVisuCours* FRequetesVisuCours = nullptr;
    TRequetesVisuParametresTemps* FRequetesVisuParametresTemps = nullptr;
    TRequetesVisuAbsenceEleve* FRequetesVisuAbsenceEleve = nullptr;
    Possede<TFactoryTypeSemaineEtPlace> FFactoryTypeSemaineEtPlace;
};

} // namespace orv
