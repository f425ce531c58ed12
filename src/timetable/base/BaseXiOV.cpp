#include "timetable/base/BaseXiOV.h"

#include "domain/cours/Administre.h"
#include "domain/cours/Appel.h"
#include "domain/cours/Cours.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/cours/RelationCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/GenreApport.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/documents/DocumentJoint.h"
#include "domain/documents/FormatImpression.h"
#include "domain/eleves/AbsenceEleve.h"
#include "domain/eleves/Eleve.h"
#include "domain/enums/Enumerations.h"
#include "domain/etablissements/Etablissement.h"
#include "domain/etablissements/GenreEtablissement.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/etablissements/LibelleSalle.h"
#include "domain/fichierexterne/FichierExterne.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/JourFerie.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/MemoCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/RegroupementCours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/messages/EnumerationsMessages.h"
#include "domain/messages/LettreEnvoyee.h"
#include "domain/messages/LettreType.h"
#include "domain/messages/MailType.h"
#include "domain/messages/SMSEnvoye.h"
#include "domain/messages/SMSType.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/parametres/ParametresStatutProfesseur.h"
#include "domain/publication/PublicationSurInternet.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/ModaliteAdmission.h"
#include "domain/referentiel/Pays.h"
#include "domain/referentiel/Profession.h"
#include "domain/referentiel/Province.h"
#include "domain/referentiel/Site.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/EnumerationsDemandeReservation.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/QuotitesProfesseur.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"
#include "timetable/parametres/ParametresModificationTraduction.h"
#include "timetable/parametres/ParametresParametresTaches.h"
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
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProgrammeRessource.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/tables/TrajetSite.h"

#include <utility>

namespace orv {

namespace {

template <class B>
B* AjouterBloc(TBaseXi& ABase, std::unique_ptr<B> ABloc)
{
    B* b = ABloc.get();
    ABase.AjouterParametresBase(std::move(ABloc));
    return b;
}

template <class R>
R* AjouterRequeteBase(TBaseXi& ABase, std::unique_ptr<R> ARequete)
{
    R* r = ARequete.get();
    ABase.AjouterRequete(std::move(ARequete));
    return r;
}

template <class E>
void DeclarerGenre(TAssocParGenreValeurEtTable& AAssoc, const TTypeInfo* ATypeGenre, E AValeur,
                   TXiClientServeur_* ATable)
{
    AAssoc.Declarer(ATypeGenre, uint32_t(AValeur), ATable);
}

} // namespace

TBaseXiOV::TBaseXiOV(uint32_t ARangBase, IGestionUtilisateurConnecte* AInfosUtilisateurConnecte)
    : TBaseXi(ARangBase), FInfosUtilisateurConnecte(AInfosUtilisateurConnecte)
{
}

TBaseXiOV::~TBaseXiOV()
{
    FFactoryTypeSemaineEtPlace.reset();
}

void TBaseXiOV::InstancierParametresBase()
{
    FParametresTemps = AjouterBloc(*this, Creer<TParametresTemps>());
    FLibelleHeure = AjouterBloc(*this, Creer<TParametresLibelleHeure>(FParametresTemps));
    FDemiPension = AjouterBloc(*this, Creer<TParametresDemiPension>(FParametresTemps, FLibelleHeure));
    FParametresTaches = AjouterBloc(*this, Creer<TParametresParametresTaches>());
    FParametresStatutProfesseur = AjouterBloc(*this, Creer<TParametresStatutProfesseur>());
    FParametresSite = AjouterBloc(*this, Creer<TParametresSite>(FParametresTemps));
    FParametresConfiguration = AjouterBloc(*this, Creer<TParametresConfiguration>());
    FParametresEtablissementEntete = AjouterBloc(*this, Creer<TParametresEtablissementEntete>());
    FParametresModificationTraduc = AjouterBloc(*this, Creer<TParametresModificationTraduction>());
}

void TBaseXiOV::InstancierTables()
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
    FMatiere = AjouterTable(std::make_unique<TXiMatiere>(u, FCopieUtilisateur));
    FRelationMatieres = AjouterTable(std::make_unique<TXiRelationMatieres>(FMatiere));
    FCursus = AjouterTable(std::make_unique<TXiCursus>(FCopieUtilisateur));
    FModule = AjouterTable(std::make_unique<TXiModule>(FCopieUtilisateur));
    FStatutProfesseur = AjouterTable(std::make_unique<TXiStatutProfesseur>());
    FSite = AjouterTable(std::make_unique<TXiSite>());
    FTrajetSite = AjouterTable(std::make_unique<TXiTrajetSite>(FSite));
    FRessource = AjouterTable(std::make_unique<TXiRessource>(u, FParametresConfiguration, FParametresStatutProfesseur,
                                                             FCalendrier, FCivilite, FCopieUtilisateur, FLieu, FPays,
                                                             FProvince, FSite, FStatutProfesseur));
    FPartition = AjouterTable(std::make_unique<TXiPartition>(FRessource));
    FRelationRessourcePartition = AjouterTable(std::make_unique<TXiRelationRessourcePartition>(FPartition, FRessource));
    FRelationRessources = AjouterTable(std::make_unique<TXiRelationRessources>(FRessource));
    FLiensPartie = AjouterTable(std::make_unique<TXiLiensPartie>(FRessource));
    FLibelleClasse = AjouterTable(std::make_unique<TXiLibelleClasse>(FRessource));
    FRegroupementCours = AjouterTable(std::make_unique<TXiRegroupementCours>());
    FMemoCours = AjouterTable(std::make_unique<TXiMemoCours>());
    FCours = AjouterTable(std::make_unique<TXiCours>(FParametresTemps, FCopieUtilisateur, FMatiere, FMemoCours,
                                                     FPonderation, FRegroupementCours, FRessource, FSite,
                                                     FTypologieCours));
    FRelationFamille = AjouterTable(std::make_unique<TXiRelationFamille>(
        FCours, FCursus, FEleve, FFamille, FMatiere, FModule, FRessource, FSousFamille));
    FRelationCours = AjouterTable(std::make_unique<TXiRelationCours>(FCours, FRessource));
    FRelationParenteCours = AjouterTable(std::make_unique<TXiRelationParenteCours>(FCours));
    FDisponibiliteRessource = AjouterTable(std::make_unique<TXiDisponibiliteRessource>(FRessource));
    FDisponibiliteCours = AjouterTable(std::make_unique<TXiDisponibiliteCours>(FCours));
    FModeleCours = AjouterTable(
        std::make_unique<TXiModeleCours>(FCopieUtilisateur, FPonderation, FSite, FTypologieCours));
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
    FGenreEtablissement = AjouterTable(std::make_unique<TXiGenreEtablissement>());
    FEtablissement = AjouterTable(std::make_unique<TXiEtablissement>(FGenreEtablissement));
    FPublicationSurInternet = AjouterTable(std::make_unique<TXiPublicationSurInternet>());
    FRelationRessourceMatiere = AjouterTable(std::make_unique<TXiRelationRessourceMatiere>(FMatiere, FRessource));
    FRelationCursusModule = AjouterTable(std::make_unique<TXiRelationCursusModule>(FCursus, FModule));
    FProgramme = AjouterTable(std::make_unique<TXiProgramme>(FRessource));
    FProgrammeContenu = AjouterTable(std::make_unique<TXiProgrammeContenu>(FProgramme));
    FRelationProgrammeRessource = AjouterTable(
        std::make_unique<TXiRelationProgrammeRessource>(FMatiere, FProgramme, FRessource));
    FDocumentJoint = AjouterTable(std::make_unique<TXiDocumentJoint>(FFichierExterne, FRessource));
    FRelationDocumentJoint = AjouterTable(std::make_unique<TXiRelationDocumentJoint>(FDocumentJoint, FProgrammeContenu));
    FDemandeReservationHistoriqueCours = AjouterTable(
        std::make_unique<TXiDemandeReservationHistoriqueCours>(FMatiere, FTypologieCours));
    FDemandeReservation = AjouterTable(std::make_unique<TXiDemandeReservation>(
        FCalendrier, FCopieUtilisateur, FCours, FDemandeReservationHistoriqueCours, FRessource, FSite));
    FRelationDemandeReservationSalleInitiale = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationSalleInitiale>(FDemandeReservation, FRessource));
    FRelationDemandeReservationDestinataire = AjouterTable(std::make_unique<TXiRelationDemandeReservationDestinataire>(
        FCopieGroupeUtilisateur, FCopieUtilisateur, FDemandeReservation));
    FRelationDemandeReservationRelationCours = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationRelationCours>(FDemandeReservation, FRelationCours));
    FRelationDemandeReservationSousFamille = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationSousFamille>(FDemandeReservation, FSousFamille));
    FRelationDemandeReservationHistoriqueCoursRessource = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationHistoriqueCoursRessource>(FDemandeReservationHistoriqueCours,
                                                                                 FRessource));
    FLettreType = AjouterTable(std::make_unique<TXiLettreTypeOV>(FFichierExterne));
    FLettreEnvoyee = AjouterTable(std::make_unique<TXiLettreEnvoyeeOV>(FFichierExterne, FLettreType));
    FSMSType = AjouterTable(std::make_unique<TXiSMSTypeOV>());
    FSMSEnvoye = AjouterTable(std::make_unique<TXiSMSEnvoyeOV>(FSMSType));
    FRelationProfesseurDiplome = AjouterTable(std::make_unique<TXiRelationProfesseurDiplome>(FRessource));
    FSituation = AjouterTable(std::make_unique<TXiSituation>());
    FProfession = AjouterTable(std::make_unique<TXiProfession>());
    FResponsable = AjouterTable(
        std::make_unique<TXiResponsable>(FCivilite, FLieu, FPays, FProfession, FProvince, FSituation));
    FLienParente = AjouterTable(std::make_unique<TXiLienParente>());
    FRelationEleveResponsable = AjouterTable(
        std::make_unique<TXiRelationEleveResponsable>(FEleve, FLienParente, FResponsable));
    FAbsenceEleve = AjouterTable(std::make_unique<TXiAbsenceEleve>(FEleve, FLettreType, FSMSType));
    FAppel = AjouterTable(std::make_unique<TXiAppel>(FCours));
    FFormatImpression = AjouterTable(std::make_unique<TXiFormatImpression>(FFichierExterne));
    FMailType = AjouterTable(std::make_unique<TXiMailTypeOV>());
}

void TBaseXiOV::InstancierInfoParGenre()
{
    TBaseXi::InstancierInfoParGenre();
    TAssocParGenreValeurEtTable& a = *InfoParGenre();

    DeclarerGenre(a, TypeInfoDemandeurDemandeReservation(), TypeDemandeurDemandeReservation::ddrProfesseur, FRessource);
    DeclarerGenre(a, TypeInfoDemandeurDemandeReservation(), TypeDemandeurDemandeReservation::ddrUtilisateur,
                  FCopieUtilisateur);

    DeclarerGenre(a, TypeInfoGenreApport(), TypeGenreApport::ApportCursus, FCursus);
    DeclarerGenre(a, TypeInfoGenreApport(), TypeGenreApport::ApportModule, FModule);

    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Matieres, FMatiere);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Professeurs, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Classes, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Salles, FRessource);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Eleves, FEleve);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Cursus, FCursus);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Modules, FModule);
    DeclarerGenre(a, TypeInfoGenreFamilles(), TypeGenreFamilles::GF_Cours, FCours);

    DeclarerGenre(a, TypeInfoGenreAdministre(), TypeGenreAdministre::User, FCopieUtilisateur);
    DeclarerGenre(a, TypeInfoGenreAdministre(), TypeGenreAdministre::Grp, FCopieGroupeUtilisateur);

    for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                 TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle})
        DeclarerGenre(a, TypeInfoGenreRessource(), g, FRessource);

    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Enseignant, FRessource);
    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Etudiant, FEleve);
    DeclarerGenre(a, TypeInfoGenreIndividuMessage(), TypeGenreIndividuMessage::GIM_Parent, FResponsable);

    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmRessource, FRessource);
    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmUtilisateur, FCopieUtilisateur);
}

void TBaseXiOV::InstancierRequetes()
{
    FRequetesSalles = AjouterRequeteBase(*this, std::make_unique<TRequetesSalles>(FRessource, FRelationRessources));
    FRequetesRessources = AjouterRequeteBase(
        *this, std::make_unique<TRequetesRessources>(FParametresConfiguration, FRessource, FRelationRessources,
                                                     FRelationFamille, FRelationRessourcePartition, FLiensPartie,
                                                     FRequetesSalles));
    FRequetesClasses = AjouterRequeteBase(
        *this, std::make_unique<TRequetesClasses>(FRessource, FRelationRessources, FRelationFamille,
                                                  FRelationRessourcePartition));
    FRequetesEleves = AjouterRequeteBase(
        *this, std::make_unique<TRequetesEleves>(FEleve, FRessource, FRelationRessourceEleve, FRequetesRessources,
                                                 FRequetesClasses, FParametresTemps));
    FRequetesCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesCours>(FCours, FRelationParenteCours, FRegroupementCours, FRelationCours,
                                                FRessource, FDemandeReservation, FRequetesRessources,
                                                FDisponibiliteCours, FParametresTemps));
    FRequetesCoursProtectionDemande = AjouterRequeteBase(
        *this, std::make_unique<TRequetesCoursProtectionDemande>(FCours, FProtectionCours, FDemandeReservation,
                                                                 FRelationParenteCours, FParametresTemps,
                                                                 FRequetesCours, FRequetesRessources,
                                                                 FDisponibiliteCours, FDisponibiliteRessource));
    FRequetesRessourcesCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesRessourcesCours>(FRessource, FCours, FRelationCours, FRequetesCours,
                                                          FRequetesRessources, FRequetesClasses, FParametresTemps));
    FRequetesElevesCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesElevesCours>(FEleve, FRelationRessourceEleve, FRelationCours, FCours,
                                                      FRequetesCours, FRequetesEleves, FRequetesRessources,
                                                      FParametresTemps));
    FRequetesSites = AjouterRequeteBase(
        *this, std::make_unique<TRequetesSites>(FCours, FRelationCours, FRessource, FSite, FTrajetSite,
                                                FRequetesCours, FRequetesRessources, FRequetesSalles));
    FRequetesProfesseurs = AjouterRequeteBase(
        *this, std::make_unique<TRequetesProfesseurs>(FCours, FMatiere, FRelationCours, FRelationProfesseurDiplome,
                                                      FRelationRessourceMatiere, FRequetesRessources));
    FRequetesAdministreUtilisateur = AjouterRequeteBase(
        *this, std::make_unique<TRequetesAdministreUtilisateur>(FCopieUtilisateur, FCopieGroupeUtilisateur));
    FRequetesAdministre = AjouterRequeteBase(
        *this, std::make_unique<TRequetesAdministre>(FMatiere, FRessource, FEleve, FCours, FDemandeReservation,
                                                     FCopieUtilisateur, FCalendrier, FCursus, FFamille, FModeleCours,
                                                     FModule));
    FRequetesParametresTemps = AjouterRequeteBase(*this, std::make_unique<TRequetesParametresTemps>(FParametresTemps));
    FRequetesDemandeReservation = AjouterRequeteBase(
        *this, std::make_unique<TRequetesDemandeReservation>(
                   FRessource, FDemandeReservation, FRelationDemandeReservationSalleInitiale,
                   FRelationDemandeReservationDestinataire, FDemandeReservationHistoriqueCours,
                   FRelationDemandeReservationHistoriqueCoursRessource, FRelationDemandeReservationRelationCours,
                   FCopieUtilisateur, FCours, FRelationCours, FParametresTemps, FRequetesAdministreUtilisateur,
                   FRequetesParametresTemps, FRequetesCours));
    // The factory is in no list; the base frees it first.
    FFactoryTypeSemaineEtPlace =
        std::make_unique<TFactoryTypeSemaineEtPlace>(FParametresTemps, FRequetesParametresTemps, FLibelleHeure);
    FRequetesSeance = AjouterRequeteBase(
        *this, std::make_unique<TRequetesSeance>(FCours, FRelationCours, FRelationRessourceEleve, FAbsenceEleve,
                                                 FRessource, FRequetesEleves, FRequetesElevesCours,
                                                 FFactoryTypeSemaineEtPlace.get()));
    FRequetesCursus = AjouterRequeteBase(
        *this, std::make_unique<TRequetesCursus>(FCursus, FModule, FRelationCursusModule, FMatiereCursus,
                                                 FApportCursus, FPersonnalisationCursus, FRessourceCursus,
                                                 FLibelleMatiereCursus));
    FRequetesLieu = AjouterRequeteBase(*this, std::make_unique<TRequetesLieu>(FRessource, FResponsable, FEleve));
    FRequetesModelesCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesModelesCours>(FModeleCours, FCopieGroupeUtilisateur, FCopieUtilisateur,
                                                       FProtectionModeleCours));
    FRequetesPays = AjouterRequeteBase(*this, std::make_unique<TRequetesPays>(FRessource, FResponsable, FEleve, FLieu));
    FRequetesTypologieCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesTypologieCours>(FTypologieCours, FCours, FApportCursus, FModeleCours,
                                                         FDemandeReservationHistoriqueCours));
    FRequetesProvince =
        AjouterRequeteBase(*this, std::make_unique<TRequetesProvince>(FRessource, FResponsable, FEleve));
    FRequetesAbsenceEleve =
        AjouterRequeteBase(*this, std::make_unique<TRequetesAbsenceEleve>(FAbsenceEleve, FParametresTemps));
    FRequetesDisponibilite =
        AjouterRequeteBase(*this, std::make_unique<TRequetesDisponibilite>(FDisponibiliteRessource, FParametresTemps));
    FRequetesMessage = AjouterRequeteBase(
        *this, std::make_unique<TRequetesMessageCP>(FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType));
}

void TBaseXiOV::InstancierRequetesVisu()
{
    FRequetesVisuParametresTemps =
        AjouterRequeteBase(*this, std::make_unique<TRequetesVisuParametresTemps>(FParametresTemps));
    FRequetesVisuRessources = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuRessources>(FPartition, FRelationRessources, FRessource, FLibelleSalle,
                                                         FLibelleClasse, FSite, FRequetesRessources));
    FRequetesVisuClasse = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuClasse>(FRessource, FPartition, FRelationRessources,
                                                     FRelationRessourcePartition, FLibelleClasse, FRequetesRessources));
    FRequetesVisuGroupe = AjouterRequeteBase(*this, std::make_unique<TRequetesVisuGroupe>(FRessource));
    FRequetesVisuSalle = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuSalle>(FRessource, FLibelleSalle, FSite, FParametresSite, FRequetesSalles,
                                                    FRequetesVisuRessources));
    FRequetesVisuProfesseur =
        AjouterRequeteBase(*this, std::make_unique<TRequetesVisuProfesseur>(FRessource, FCivilite, FLieu, FPays));
    FRequetesVisuCursus = AjouterRequeteBase(*this, std::make_unique<TRequetesVisuCursus>(FCursus, FModule));
    FRequetesVisuMatiere = AjouterRequeteBase(*this, std::make_unique<TRequetesVisuMatiere>(FMatiere));
    FRequetesVisuMessage = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuMessage>(FLettreType, FLettreEnvoyee, FSMSType, FRessource, FEleve,
                                                      FResponsable, FCivilite));
    FRequetesVisuResponsable = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuResponsable>(FResponsable, FCivilite, FLieu, FPays, FRessource, FEleve,
                                                          FRelationEleveResponsable, FRelationRessourceEleve));
    FRequetesVisuLibelleHeure = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuLibelleHeure>(FLibelleHeure, FRequetesParametresTemps, FParametresTemps));
    FRequetesVisuDemandeReservation = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuDemandeReservation>(
                   FDemandeReservation, FRelationDemandeReservationDestinataire, FCopieGroupeUtilisateur,
                   FCopieUtilisateur, FRelationCours, FDemandeReservationHistoriqueCours,
                   FRelationDemandeReservationHistoriqueCoursRessource, FCalendrier, FParametresTemps, FLibelleHeure,
                   FRequetesParametresTemps, FRequetesAdministreUtilisateur, FRequetesCours,
                   FRequetesDemandeReservation, FRequetesVisuGroupe, FRequetesVisuClasse, FRequetesVisuSalle,
                   FRequetesVisuProfesseur));
    FRequetesVisuTypologieCours =
        AjouterRequeteBase(*this, std::make_unique<TRequetesVisuTypologieCours>(FTypologieCours));
    FRequetesVisuEleve = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuEleve>(FEleve, FRelationRessourceEleve, FCivilite, FLieu, FPays,
                                                    FCopieUtilisateur, FCopieGroupeUtilisateur,
                                                    FRequetesVisuRessources, FRequetesVisuClasse, FRequetesVisuGroupe,
                                                    FRequetesEleves, FRequetesElevesCours, FParametresTemps));
    FRequetesVisuCours = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuCours>(FCours, FCopieUtilisateur, FParametresTemps,
                                                    FRequetesParametresTemps, FRequetesVisuParametresTemps,
                                                    FRequetesVisuProfesseur, FLibelleHeure));
    FRequetesVisuAbsenceEleve = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuAbsenceEleve>(FAbsenceEleve, FCours, FRequetesElevesCours, FRequetesSeance,
                                                           FRequetesVisuMatiere, FParametresTemps));
}

} // namespace orv
