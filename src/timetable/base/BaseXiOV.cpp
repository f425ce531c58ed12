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
#include "domain/referentiel/UtilisateurConnecte.h"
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
#include "timetable/tables/RelationMatieres.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessources.h"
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
    // 1 to 13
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
    // 14 TXiSousFamille (FParametresConfiguration, FFamille): slot empty until the table exists.
    // 15 to 24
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
    // 25 TXiRelationRessourcePartition (FPartition, FRessource): slot empty until the table exists.
    // 26 to 31
    FRelationRessources = AjouterTable(std::make_unique<TXiRelationRessources>(FRessource));
    FLiensPartie = AjouterTable(std::make_unique<TXiLiensPartie>(FRessource));
    FLibelleClasse = AjouterTable(std::make_unique<TXiLibelleClasse>(FRessource));
    FRegroupementCours = AjouterTable(std::make_unique<TXiRegroupementCours>());
    FMemoCours = AjouterTable(std::make_unique<TXiMemoCours>());
    FCours = AjouterTable(std::make_unique<TXiCours>(FParametresTemps, FCopieUtilisateur, FMatiere, FMemoCours,
                                                     FPonderation, FRegroupementCours, FRessource, FSite,
                                                     FTypologieCours));
    // 32 TXiRelationFamille (FCours, FCursus, FEleve, FFamille, FMatiere, FModule, FRessource,
    // FSousFamille): slot empty until the table exists.
    // 33 to 52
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
    // 53 TXiRelationRessourceMatiere (FMatiere, FRessource): slot empty until the table exists.
    // 54 to 56
    FRelationCursusModule = AjouterTable(std::make_unique<TXiRelationCursusModule>(FCursus, FModule));
    FProgramme = AjouterTable(std::make_unique<TXiProgramme>(FRessource));
    FProgrammeContenu = AjouterTable(std::make_unique<TXiProgrammeContenu>(FProgramme));
    // 57 TXiRelationProgrammeRessource (FMatiere, FProgramme, FRessource): slot empty until the
    // table exists.
    // 58
    FDocumentJoint = AjouterTable(std::make_unique<TXiDocumentJoint>(FFichierExterne, FRessource));
    // 59 TXiRelationDocumentJoint (FDocumentJoint, FProgrammeContenu): slot empty until the table
    // exists.
    // 60, 61
    FDemandeReservationHistoriqueCours = AjouterTable(
        std::make_unique<TXiDemandeReservationHistoriqueCours>(FMatiere, FTypologieCours));
    FDemandeReservation = AjouterTable(std::make_unique<TXiDemandeReservation>(
        FCalendrier, FCopieUtilisateur, FCours, FDemandeReservationHistoriqueCours, FRessource, FSite));
    // 62 TXiRelationDemandeReservationSalleInitiale (FDemandeReservation, FRessource): slot empty
    // until the table exists.
    // 63, 64
    FRelationDemandeReservationDestinataire = AjouterTable(std::make_unique<TXiRelationDemandeReservationDestinataire>(
        FCopieGroupeUtilisateur, FCopieUtilisateur, FDemandeReservation));
    FRelationDemandeReservationRelationCours = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationRelationCours>(FDemandeReservation, FRelationCours));
    // 65 TXiRelationDemandeReservationSousFamille (FDemandeReservation, FSousFamille): slot empty
    // until the table exists.
    // 66 to 68
    FRelationDemandeReservationHistoriqueCoursRessource = AjouterTable(
        std::make_unique<TXiRelationDemandeReservationHistoriqueCoursRessource>(FDemandeReservationHistoriqueCours,
                                                                                 FRessource));
    FLettreType = AjouterTable(std::make_unique<TXiLettreTypeOV>(FFichierExterne));
    FLettreEnvoyee = AjouterTable(std::make_unique<TXiLettreEnvoyeeOV>(FFichierExterne, FLettreType));
    // 69 TXiSMSTypeOV and 70 TXiSMSEnvoyeOV (FSMSType): slots empty until the tables exist.
    // 71
    FRelationProfesseurDiplome = AjouterTable(std::make_unique<TXiRelationProfesseurDiplome>(FRessource));
    // 72 TXiSituation: slot empty until the table exists.
    // 73
    FProfession = AjouterTable(std::make_unique<TXiProfession>());
    // 74 TXiResponsable (FCivilite, FLieu, FPays, FProfession, FProvince, FSituation): slot empty
    // until the table exists.
    // 75
    FLienParente = AjouterTable(std::make_unique<TXiLienParente>());
    // 76 TXiRelationEleveResponsable (FEleve, FLienParente, FResponsable): slot empty until the
    // table exists.
    // 77 TXiAbsenceEleve (FEleve, FLettreType, FSMSType): waits for the SMS templates (69).
    // 78 to 80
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
    // GIM_Parent designates the parents (TXiResponsable): declared once that table exists.

    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmRessource, FRessource);
    DeclarerGenre(a, TypeInfoGenreModifiant(), TypeGenreModifiant::dmUtilisateur, FCopieUtilisateur);
}

void TBaseXiOV::InstancierRequetes()
{
    // 1 to 12 (TRequetesSalles ... TRequetesAdministre): slots empty until the query classes
    // exist.
    // 13
    FRequetesParametresTemps = AjouterRequeteBase(*this, std::make_unique<TRequetesParametresTemps>(FParametresTemps));
    // 14 TRequetesDemandeReservation: slot empty until the class exists.
    // 15: the factory, in no list.
    FFactoryTypeSemaineEtPlace =
        std::make_unique<TFactoryTypeSemaineEtPlace>(FParametresTemps, FRequetesParametresTemps, FLibelleHeure);
    // 16 to 25 (TRequetesSeance ... TRequetesMessageCP): slots empty until the query classes
    // exist.
}

void TBaseXiOV::InstancierRequetesVisu()
{
    // 1
    FRequetesVisuParametresTemps =
        AjouterRequeteBase(*this, std::make_unique<TRequetesVisuParametresTemps>(FParametresTemps));
    // 2 to 10 (TRequetesVisuRessources ... TRequetesVisuResponsable): slots empty until the
    // display-query classes exist.
    // 11
    FRequetesVisuLibelleHeure = AjouterRequeteBase(
        *this, std::make_unique<TRequetesVisuLibelleHeure>(FLibelleHeure, FRequetesParametresTemps, FParametresTemps));
    // 12 to 16 (TRequetesVisuDemandeReservation ... TRequetesVisuAbsenceEleve): slots empty until
    // the display-query classes exist.
}

} // namespace orv
