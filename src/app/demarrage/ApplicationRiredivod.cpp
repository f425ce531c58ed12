#include "app/demarrage/ApplicationRiredivod.h"

#include "app/base/ActionsClientsVisibilite.h"
#include "app/demarrage/CalendriersFenetrePrincipale.h"
#include "app/demarrage/EnvironnementSolveurApplication.h"
#include "app/commandesmenus/ProgrammeCommandesMenus.h"
#include "app/commandesmenus/VisibiliteProgramme.h"
#include "app/commandesmenus/MondeReductionListeProgramme.h"
#include "app/demarrage/CommandesMenusDemarrage.h"
#include "app/demarrage/EtatMenusDemarrage.h"
#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "app/gestionmenus/GestionMenusProgramme.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/GestionMenus.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "app/demarrage/FichesCoursDemarrage.h"
#include "app/demarrage/GlobalesGraphiquesDemarrage.h"
#include "app/demarrage/ImportsUtilisateursDemarrage.h"
#include "app/demarrage/OperationsCoursDemarrage.h"
#include "app/demarrage/ChoixRubriquesDemarrage.h"
#include "app/demarrage/ContexteFicheDemarrage.h"
#include "app/mondes/cours/ContexteOperationsCoursProgramme.h"
#include "app/mondes/disponibilites/EcransDisponibilites.h"
#include "app/mondes/disponibilites/MondeGrilleDisponibilitesProgramme.h"
#include "app/mondes/ecrans/FamillesEcrans.h"
#include "app/mondes/extraction/CommandesExtractionCours.h"
#include "app/mondes/etudiants/EcransListesEtudiants.h"
#include "app/mondes/fiche/ContexteFicheProgramme.h"
#include "screens/cours/creation/CreationCours.h"
#include "editing/commandes/RegroupementFiche.h"
#include "app/mondes/parametres/EcransParametresEtablissement.h"
#include "app/mondes/emploidutemps/EcransEmploiDuTemps.h"
#include "display/menus/gestion/GestionMenus.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "app/mondes/listecours/CadreDetailExportProgramme.h"
#include "app/mondes/listecours/EcransListeCours.h"
#include "app/mondes/listecours/ImpressionListeCours.h"
#include "app/commandesmenus/DetailPlaceCoursProgramme.h"
#include "app/mondes/familles/MondeChoixFamilleProgramme.h"
#include "app/mondes/listesalles/EcransListeSalles.h"
#include "app/mondes/listesalles/EcransGenerationSalles.h"
#include "app/mondes/listeprofesseurs/EcransListeProfesseurs.h"
#include "app/mondes/listeclasses/EcransListeClasses.h"
#include "app/mondes/listematieres/EcransListeMatieres.h"
#include "app/mondes/listematieres/ImpressionListeMatieres.h"
#include "app/mondes/listegroupes/EcransListeGroupes.h"
#include "app/mondes/listegroupes/ImpressionListeGroupes.h"
#include "app/mondes/listegroupes/MondeListeGroupeProgramme.h"
#include "app/mondes/listeparents/EcransListeParents.h"
#include "app/mondes/listeparents/ImpressionListeParents.h"
#include "app/mondes/demandes/ImpressionDemandes.h"
#include "app/mondes/listeclasses/ImpressionListeClasses.h"
#include "app/mondes/listeclasses/MondeListeClasseProgramme.h"
#include "app/mondes/listeprofesseurs/ImpressionListeProfesseurs.h"
#include "app/mondes/listesalles/ImpressionListeSalles.h"
#include "app/mondes/apports/EcransApportMatiere.h"
#include "app/mondes/apports/ImpressionDiplomeCursus.h"
#include "app/mondes/typologies/ImpressionDomainesDePresence.h"
#include "app/mondes/cfa/EcransListesProfesseursCFA.h"
#include "app/mondes/cfa/ImpressionListesProfesseursCFA.h"
#include "app/mondes/listeeleves/EcransListeEleves.h"
#include "app/mondes/courriers/EcransArchivesCourriers.h"
#include "app/mondes/courriers/EcransCourriers.h"
#include "app/mondes/sms/EcransSMS.h"
#include "app/mondes/sms/MondeSMSProgramme.h"
#include "app/mondes/publipostage/EcransPublipostage.h"
#include "app/mondes/courriers/MondeModelesMessagesProgramme.h"
#include "screens/messagerie/modeles/FicheAffichageCourrier.h"
#include "app/mondes/cursus/EcransListeCursus.h"
#include "app/mondes/modules/EcransListeModules.h"
#include "app/mondes/modules/ImpressionModules.h"
#include "app/mondes/parties/EcransParties.h"
#include "app/mondes/parties/ImpressionDiplomeLiens.h"
#include "app/mondes/parties/ImpressionGroupeParties.h"
#include "app/mondes/parties/MondeLiensProgramme.h"
#include "app/mondes/parties/MondeComposantesProgramme.h"
#include "app/mondes/matieres/EcransMatieres.h"
#include "app/mondes/matieres/ImpressionMatierePerso.h"
#include "app/mondes/matieres/ImpressionEquipePedagogique.h"
#include "app/mondes/impression/ImpressionCursus.h"
#include "app/mondes/parametreslistes/EcransParametresListes.h"
#include "app/mondes/modelescours/EcransModelesCours.h"
#include "app/mondes/familles/EcransFamilles.h"
#include "app/mondes/programmes/EcransProgrammes.h"
#include "app/mondes/programmes/ImpressionProgramme.h"
#include "app/mondes/coursressource/EcransCoursRessource.h"
#include "app/mondes/coursressource/ImpressionCoursRessource.h"
#include "app/mondes/coursressource/ImpressionDebutCours.h"
#include "app/mondes/identite/EcransIdentite.h"
#include "app/mondes/identite/ImpressionFichesRenseignement.h"
#include "app/mondes/scolarite/AppartenancesEleveProgramme.h"
#include "app/mondes/impression/EcransImpression.h"
#include "app/mondes/impression/ImpressionEtatsParticuliers.h"
#include "users/parametres/InfosListes.h"
#include "app/mondes/impression/ListesImpressionProgramme.h"
#include "app/mondes/parents/EcransParents.h"
#include "app/mondes/scolarite/EcransFicheEleve.h"
#include "app/mondes/services/EcransServices.h"
#include "app/mondes/services/ImpressionServices.h"
#include "app/mondes/impression/MondeImpressionEmploiProgramme.h"
#include "app/mondes/occupation/EcransOccupation.h"
#include "app/mondes/occupation/ImpressionOccupationMatiere.h"
#include "app/mondes/occupation/ImpressionTauxOccupation.h"
#include "app/mondes/demandes/EcransDemandes.h"
#include "app/mondes/absences/EcransAbsences.h"
#include "app/mondes/absences/ImpressionAbsences.h"
#include "app/mondes/appels/ImpressionFeuillesPresence.h"
#include "app/mondes/listeeleves/ImpressionListeEleves.h"
#include "app/mondes/listeeleves/ImpressionDiplomeEleve.h"
#include "app/mondes/absences/MondeListeAbsenceEleveProgramme.h"
#include "app/mondes/appels/EcransAppels.h"
#include "app/mondes/coursmanques/EcransCoursManques.h"
#include "app/mondes/coursmanques/ImpressionCoursManques.h"
#include "app/mondes/messagerie/EcransMessagerie.h"
#include "app/mondes/messagerie/EnvoiMailFicheCoursProgramme.h"
#include "app/mondes/messagerie/OuvreurFenetreEmail.h"
#include "app/mondes/typologies/EcransTypologies.h"
#include "app/mondes/preferences/EcransPreferences.h"
#include "app/mondes/etablissement/EcransEtablissement.h"
#include "app/mondes/temps/EcransParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "screens/cours/fiche/EcrFicheCours.h"
#include "app/mondes/salleslibres/EcransSallesLibres.h"
#include "app/mondes/hebdo/EcransPlanningHebdo.h"
#include "app/mondes/hebdo/MondePlanningHebdoProgramme.h"
#include "app/mondes/indispo/EcransGrilleIndispo.h"
#include "app/mondes/plannings/EcransGrillesPlannings.h"
#include "app/mondes/plannings/MondePlanningsProgramme.h"
#include "app/demarrage/InstanciateurBaseRiredivod.h"
#include "app/demarrage/OptionsDeveloppeurDemarrage.h"
#include "app/demarrage/ChangementDeLangueDemarrage.h"
#include "app/demarrage/LangueDemarrage.h"
#include "app/demarrage/Messages.h"
#include "app/demarrage/RenvoiAvertissementsJournal.h"
#include "app/fichiers/DialoguesFichiers.h"
#include "app/demarrage/ExportateurCalendriersIcal.h"
#include "app/demarrage/ExportateurEchangesTexte.h"
#include "app/demarrage/ExportateurLumerel.h"
#include "app/demarrage/ExportateurScriptSQL.h"
#include "app/fichiers/ExportsAutomatiques.h"
#include "app/fichiers/FermetureBase.h"
#include "app/fichiers/FicheParametresAutorisations.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichierRiredivod.h"
#include "app/infosdyn/InstallationInfosDynamiques.h"
#include "app/information/ApplicationDejaLancee.h"
#include "app/information/ImplInformationApplicationOV.h"
#include "app/miseajour/MajAutomatique.h"
#include "controls/listeskinnee/MenuContextuelGeneral.h"
#include "controls/skin/GestionSkin.h"
#include "controls/socle/MessageOzm.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/FicheAffichageNulle.h"
#include "display/composition/CompositionAffichage.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/FabriqueMoteursAffichage.h"
#include "display/parametres/MondeArbresParametres.h"
#include "display/parametres/GroupesParametres.h"
#include "display/parametres/GroupesPreference.h"
#include "display/principal/EcranPrincipalRiredivod.h"
#include "display/principal/EnvironnementEcranPrincipal.h"
#include "display/principal/FicheGlobales.h"
#include "business/effectifs/OuvertureFermetureBase.h"
#include "domain/temps/ParametresTemps.h"
#include "operations/verification/VerificateurBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/base/MajGlobalesTablesXiOV.h"
#include "core/fichiers/RegistreApplication.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/acces/BaseOuverte.h"
#include "display/moteur/RafraichirAffichage.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "display/menus/etat/ObjetDomaineMenus.h"
#include "screens/cours/domaine/ObjetDomaineOV.h"
#include "screens/cours/fiche/AbonneDiagnosticFicheCours.h"
#include "screens/cours/fiche/CommandesFicheCours.h"
#include "business/rubriques/Rubrique.h"
#include "rules/extraction/ContexteExtraction.h"
#include "rules/extraction/ExtractionRessources.h"
#include "editing/commandes/EditionRubriqueFiche.h"
#include "editing/commandes/RetraitRessourcesFiche.h"
#include "operations/fiche/FicheCours.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FichesBaseChargee.h"
#include "screens/cours/fiche/GestionFicheCours.h"
#include "screens/listes/visibilite/VisualisationCours.h"
#include "data/base/NetBase.h"
#include "data/basexi/BaseXi.h"
#include "data/basexi/ListeNetBases.h"
#include "data/utilisateurs/GestionBaseUtilisateurs.h"
#include "data/utilisateurs/GestionUtilisateurConnecte.h"
#include "data/utilisateurs/Messages.h"
#include "platform/rtl/Exception.h"
#include "presentation/confirmations/EcrConfi.h"
#include "printing/dialogues/RegistreFichesImpression.h"
#include "printing/listes/DefinitionImpressionOV.h"
#include "screens/selection/FicheSelection.h"
#include "rules/selection/EtatSelection.h"
#include "rules/traitement/ParametresTraitement.h"
#include "runtime/application/ChangementApplication.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/Dialogues.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/controles/ControlesProduit.h"
#include "runtime/patience/MenuMemo.h"
#include "runtime/patience/RoutinesPatience.h"
#include "services/copiesutilisateurs/ServicesCopiesUtilisateurs.h"
#include "solver/cours/EvaluationPlacesCours.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/DroitModificationCours.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/ecrans/CrochetsConnexionModeAcces.h"
#include "users/ecrans/Login.h"
#include "users/fichierparametres/SupNetBaseUtilisateur.h"
#include "users/locaux/EnregistrementsBaseUtilisateurs.h"
#include "users/locaux/InstanciateurBaseUTIOV.h"
#include "users/parametres/EtatSession.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "users/visibilite/Visibilites.h"
#include "app/mondes/personnalisation/EcransPersonnalisation.h"
#include "app/mondes/personnalisation/EtapeLibelles.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/StockageColonnes.h"
#include "runtime/traduction/ChangementDeLangue.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ChoixLangue.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>

namespace orv {

namespace {

const QString KTestsAutomatiques = QStringLiteral("TestsAutomatiques");

// The base named on the command line: the first parameter when it is not a switch.
QString BaseDeLaLigneDeCommande()
{
    const QString premier = TCmdLine::ParamStr(1);
    return premier.startsWith(QLatin1Char('-')) ? QString() : premier;
}

QSize TailleEcranPrincipal()
{
    const QScreen* ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->size() : QSize();
}

bool MiseAJourParLEditeur()
{
    TContexteMaj contexte;
    contexte.DossierProgramme = QCoreApplication::applicationDirPath();
    return TMajLogicielSW::MAJAuto(contexte, true, true, QStringLiteral("ovm"), 0, 9, 0, 2, 8, MajOR_VersionSuperieure);
}

} // namespace

TApplicationRiredivod::TApplicationRiredivod(TEnvironnementDemarrage AEnvironnement)
    : FEnvironnement(std::move(AEnvironnement))
{
    CompleterEnvironnement();
}

TApplicationRiredivod::~TApplicationRiredivod() = default;

void TApplicationRiredivod::CompleterEnvironnement()
{
    if (!FEnvironnement.TailleEcran)
        FEnvironnement.TailleEcran = &TailleEcranPrincipal;
    if (!FEnvironnement.MiseAJourEnCours)
        FEnvironnement.MiseAJourEnCours = &MiseAJourParLEditeur;
    if (!FEnvironnement.ChargerLangue)
        FEnvironnement.ChargerLangue = [] { (void)ChargerLangueDemarrage(QLocale::system(), &AttenteTransfertParDialogue); };
    TEnvironnementFichiers& fichiers = FEnvironnement.Fichiers;
    if (!fichiers.ChoisirFichierPourSauvegarde)
        fichiers.ChoisirFichierPourSauvegarde = &ChoisirFichierPourSauvegardeQt;
    if (!fichiers.ChoisirFichier)
        fichiers.ChoisirFichier = &ChoisirFichierQt;
    if (!fichiers.ParametrerCreation)
        fichiers.ParametrerCreation = &ParametrerCreationParDialogue;
    if (!fichiers.Exports) {
        FExportsAutomatiques = FairePossede<TExportsAutomatiques>();
        FExportsAutomatiques->Enregistrer(TypeExportAutomatique::SQL, CreerExportateurScriptSQL());
        FExportsAutomatiques->Enregistrer(TypeExportAutomatique::Lumerel, CreerExportateurLumerel());
        FExportsAutomatiques->Enregistrer(TypeExportAutomatique::ExportsTousTypes, CreerExportateurExportsTexte());
        FExportsAutomatiques->Enregistrer(TypeExportAutomatique::ImportsTousTypes, CreerExportateurImportsTexte());
        FExportsAutomatiques->Enregistrer(TypeExportAutomatique::CalendriersIcal, CreerExportateurCalendriersIcal());
        fichiers.Exports = FExportsAutomatiques.get();
    }
    if (!fichiers.SauvegardeSansQuestion)
        fichiers.SauvegardeSansQuestion = [] { return TCmdLine::Present(QStringLiteral("autosavebase")); };
    // The letter the user is writing in the letter-template display reaches its file before the
    // base is written (a refused store is told by the display, the base saved all the same).
    const auto avant = fichiers.AvantSauvegarde;
    fichiers.AvantSauvegarde = [this, avant] {
        if (avant)
            avant();
        TMondeModelesMessagesProgramme* monde = FEcransCourriers ? FEcransCourriers->Monde() : nullptr;
        if (TFicheAffichageCourrier* affichage = monde ? monde->AffichageCourrier() : nullptr)
            (void)affichage->EnregistrerSiModifiee();
    };
    const auto apres = fichiers.ApresChargement;
    fichiers.ApresChargement = [this, apres] {
        if (apres)
            apres();
        SurBaseChargee();
    };
    // A loaded base's copies of the users follow the users base before anything reads them.
    if (!FEnvironnement.Base.SynchroniserUtilisateurs)
        FEnvironnement.Base.SynchroniserUtilisateurs = [](const TypeVersion& AVersionLue) {
            TBaseXi* base = BaseXiOuverte();
            IPtr<IServiceAdministreUtilisateur> service =
                base ? DonnerServiceAdministreUtilisateur(base->ListeProxies()) : IPtr<IServiceAdministreUtilisateur>();
            if (!service)
                return;
            TypeVersion version = AVersionLue;
            service->Synchroniser(version);
        };
    // Once its data are read, a base gets the program's verifier, reporting by messages.
    if (!FEnvironnement.Base.CreerVerificateur)
        FEnvironnement.Base.CreerVerificateur = [](TBaseXiOV& ABase) -> Possede<TVerificateurBase> {
            return Creer<TVerificateurBaseOV>(&ABase, TypeOptionsVerification{TypeOptionVerification::OV_AvecMessage});
        };
    // A base written by an older version gets the publication of its tabs mended.
    if (!FEnvironnement.Base.VerifierPublicationInternet)
        FEnvironnement.Base.VerifierPublicationInternet = [](TBaseXiOV& ABase) {
            IPtr<IErreur> rapport;
            TVerificateurBaseOV::VerifierPublicationOnglet(&ABase, rapport);
        };
    // An article created during the session gets its visibility record, as those read did.
    if (FEnvironnement.Base.ActionsClients == nullptr) {
        FActionsClients = FairePossede<TActionsClientsVisibilite>([] {
            return dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr));
        });
        FEnvironnement.Base.ActionsClients = FActionsClients.get();
    }
    // The base object's save-as asks its name through the same dialog as the manager.
    if (!FEnvironnement.Base.ChoisirFichier) {
        const auto choisir = fichiers.ChoisirFichierPourSauvegarde;
        FEnvironnement.Base.ChoisirFichier = [choisir](const QString& ADossier, const QString& ANom, QString& AChoisi) {
            return choisir(QString(), FiltreBasesDialogue(), ADossier, ANom, AChoisi);
        };
    }
}

TContexteOperationsCoursProgramme* TApplicationRiredivod::OperationsCours() const
{
    return FOperationsCours ? &FOperationsCours->Contexte() : nullptr;
}

IMondeListesEtudiants* TApplicationRiredivod::MondeListesEtudiants() const
{
    return FMondeListesEtudiants ? LignesEtudiants(*FMondeListesEtudiants) : nullptr;
}

TContexteFicheProgramme* TApplicationRiredivod::ContexteFiche() const
{
    return FContexteFiche ? FContexteFiche->Contexte() : nullptr;
}

TBaseXiOV* TApplicationRiredivod::BaseOuverte() const
{
    return FFamilles ? FFamilles->Base() : nullptr;
}

TObjetDomainePrincipal* TApplicationRiredivod::ObjetDomainePrincipal() const
{
    return FEcranPrincipal ? &FEcranPrincipal->ObjetDomainePrincipal() : nullptr;
}

TModeleOccupation* TApplicationRiredivod::ModeleOccupation() const
{
    return FEcransOccupation ? ModeleOccupationOuvert(*FEcransOccupation) : nullptr;
}

QString TApplicationRiredivod::GetNomCommercial()
{
    return demarrage::NomCommercial();
}

IPtr<IInformationApplicationOV> TApplicationRiredivod::CreerInformationApplicationOV()
{
    TSourcesTitre sources;
    sources.Utilisateur = [](QString& ANom, bool& AEnModification) {
        IPtr<IGestionUtilisateurConnecte> connecte = DonnerGestionUtilisateurConnecte();
        if (!connecte || !EstConnecte())
            return false;
        ANom = connecte->GetLogin().EnChaine();
        AEnModification = ModeAcces() != ModeAccesConsultation;
        return true;
    };
    sources.Base = [](QString& ANomFichier, bool& AModifiee) {
        if (!EstNetBaseChargee(0))
            return false;
        ANomFichier = DonnerListeNetBases().GetNetBase(0)->NomFichier();
        AModifiee = DonnerListeNetBases().NetBaseModifiee(0);
        return !ANomFichier.isEmpty();
    };
    return IPtr<IInformationApplicationOV>(TInformationApplicationOV::CreerStandard(std::move(sources)));
}

bool TApplicationRiredivod::ChangeModeExclusif(bool AOn, TypeActionExclusive, bool, const QString&, bool)
{
    FModeExclusif = AOn;
    return true;
}

bool TApplicationRiredivod::IsModeExclusifInfo(TypeInfoModeExclusif AInfo)
{
    switch (AInfo) {
    // One user works alone on the base: nothing waits for the others to leave it, and the tests
    // that run in exclusive mode elsewhere run here with the others.
    case TypeInfoModeExclusif::IME_PassageModeExclusifSupporte:
        return false;
    case TypeInfoModeExclusif::IME_ExclusifOn:
        return FModeExclusif;
    // A single workstation accepts every change of mode (ChangeModeExclusif above).
    case TypeInfoModeExclusif::IME_ChangementAutorise:
        return true;
    default:
        return false;
    }
}

IPtr<IGestionnaireFichier> TApplicationRiredivod::CreerGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase)
{
    return InstancierGestionnaireFichier(ANomFichier, ANetBase);
}

IPtr<IGestionnaireFichier> TApplicationRiredivod::InstancierGestionnaireFichier(const QString& ANomFichier,
                                                                             TNetBase* ANetBase)
{
    return IPtr<IGestionnaireFichier>(
        CreerPartage<TGestionnaireFichierRiredivod>(ANomFichier, ANetBase, FEnvironnement.Fichiers));
}

// ---------------------------------------------------------------------------------------------
// Initialisation

void TApplicationRiredivod::Initialize()
{
    // The skinned controls are there before the inherited steps make the hints, the journals and
    // the picture cache with them.
    if (!FControles) {
        // The developer options are in force before anything reads them.
        ChargerOptionsDeveloppeur();
        FControles = FairePossede<TControlesProduit>();
        DefinirControlesProduit(FControles.get());
        InstallerProceduresAttenteSkinnees(*FControles);
        // The news manager the inherited steps register keeps its cache in the user's folder.
        InstallerInfosDynamiques([] { return DonnerApplicationSarvex()->RepertoireUserApplicationData(); });
        FEtatSelection = FairePossede<TEtatSelection>();
        FFichesCours = FairePossede<TFichesCoursDemarrage>(FEnvironnement.Base, *FEtatSelection);
        FGlobalesGraphiques = FairePossede<TGlobalesGraphiquesDemarrage>(FEnvironnement.Base);
        FOperationsCours = FairePossede<TOperationsCoursDemarrage>(
            *FFichesCours, [this] { return GestionObjetGraphiqueBaseCharge(); }, SourceBaseOuverte(),
            SourceObjetDomainePrincipal());
        FChoixRubriques = FairePossede<TChoixRubriquesDemarrage>([this] { return GestionObjetGraphiqueBaseCharge(); },
                                                                 SourceBaseOuverte(), *FEtatSelection);
        FContexteFiche = FairePossede<TContexteFicheDemarrage>(FOperationsCours->Contexte(),
                                                               [this] { return GestionObjetGraphiqueBaseCharge(); });
        // The worlds of the screens follow the opening and closing of bases from here on.
        DonnerEvenementOuvertureFermetureBase().Add(
            TNotifOpenCloseBaseXi::De<&TApplicationRiredivod::SurOuvertureFermetureBase>(this));
    }
    TApplicationClientGraphique::Initialize();
    if (FCompteurInitialisations != 1)
        return;
    if (FEnvironnement.ChargerLangue)
        FEnvironnement.ChargerLangue();
    FRenvoiAvertissements = FairePossede<TRenvoiAvertissementsJournal>();
    FMenuContextuel = FairePossede<TSingletonMenuContextuelOV>();
    DefinirMenuContextuelGeneral(FMenuContextuel.get());
    FEnvironnementSolveur = FairePossede<TEnvironnementSolveurApplication>(*this);
    DefinirEnvironnementSolveur(FEnvironnementSolveur.get());
    EnregistrerEvaluationPlacesCours();

    DonnerListeNetBases().DefinirInstanciateurBase(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseRiredivod>(FEnvironnement.Base, &MulticastEventsManager())));
    for (const TExtensionDemarrage& extension : FEnvironnement.Extensions)
        if (IPtr<IInterface> objet = extension.Creer ? extension.Creer() : IPtr<IInterface>(); objet && !extension.Interfaces.isEmpty())
            TSingletonDictionnaireExtensions::AjouterExtension(extension.Interfaces, objet);
    // The boxes that offer course templates show those the connected user sees in the base they
    // show (a base the program does not hold has no visibilities: every template).
    DefinirFiltreModelesCours([](const TBaseXiOV& ABaseModele, uint32_t AModele) {
        const auto* net = NetBaseDeLaBaseEn<const TSupNetBaseUtilisateur>(ABaseModele);
        const TVisibilites* visibilites = net ? net->Visibilites() : nullptr;
        return !visibilites || visibilites->EstVisibleSelonFiltrage(TypeArticleVisible::ModeleCours, AModele);
    });

    IPtr<TGestionSkinClientGraphique> skin =
        CreerPartage<TGestionSkinClientGraphique>(QStringLiteral("OVSkin2011.skn"), &MulticastEventsManager());
    const std::pair<int32_t, const char*> jeux[] = {{0, "Azur"}, {1, "Souris"}, {3, "Souris"}, {2, "Souris"}};
    for (const auto& [numero, nom] : jeux) {
        TJeuxCouleurs jeu;
        if (skin->ChercherJeuxCouleurs(QString::fromLatin1(nom), jeu))
            skin->SetJeuxCouleursParDefaut(numero, jeu);
    }
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(skin.get()));

    // The display engines the launch makes, and the frame of the list-only displays.
    TCreationMoteursAffichage moteurs;
    moteurs.GestionnaireEvenements = [this] { return &MulticastEventsManager(); };
    // The settings trees read the base the program has open through a world they share.
    const std::shared_ptr<const IMondeArbresParametres> mondeArbres = MondeArbresParametresProgramme(SourceBaseOuverte());
    moteurs.GroupesParametres = [mondeArbres] { return FairePossede<TGroupesParametres>(mondeArbres); };
    moteurs.GroupesPreference = [mondeArbres] { return FairePossede<TGroupesPreference>(mondeArbres); };
    EnregistrerFabriqueMoteursAffichage(std::move(moteurs));
    TFicheAffichageNulle::Enregistrer(TRegistreClassesCadres::Programme());
    // The program's selection dialog, its texts in the language just loaded, before the families
    // whose worlds open it; the course sheets' resource choice opens it too.
    FFicheSelection = FairePossede<TFicheSelection>(*FEtatSelection, SourceBaseOuverte());
    if (FChoixRubriques)
        FChoixRubriques->InstallerReglages(*FFicheSelection);
    if (FOperationsCours)
        FOperationsCours->Contexte().DefinirDialogueSelection(FFicheSelection.get());
    FFamilles = FairePossede<TFamillesEcrans>(
        [this](const QString& AFamille, const QString& ARaison) { SignalerFamille(AFamille, ARaison); });
    // The print dialogs over the print catalogue registered above, first: their world of the open
    // base (the catalogue handed the base's formats) is there before the other families' worlds,
    // and goes after them. Their e-mail targets send through the mail sending made below.
    FEcransImpression = &FFamilles->Ajouter(CreerEcransImpression(
        TRegistreFichesImpression::Programme(),
        {.Catalogue = DonnerExtension<IDefinitionImpressionOV>(),
         .EnvoiCourriels = [this]() -> IEnvoiCourrielsImp* {
             return FEcransMessagerie ? &FEcransMessagerie->EnvoiImpression() : nullptr;
         },
         .DialogueEmail = [this]() -> IDialogueEmailImp* {
             return FEcransMessagerie ? &FEcransMessagerie->DialogueImpression() : nullptr;
         }}));
    // The e-mail window's world of the open base: the lists' e-mail command and the course sheet
    // read it.
    // The users' addresses are in the users base the program opened.
    FEmail = &FFamilles->Ajouter(CreerMondeEmail([this]() -> QWidget* { return FEcranPrincipal.get(); },
                                                 [this]() -> const TXiUtilisateur* {
                                                     auto* base = FGestionBaseUtilisateurs
                                                                      ? dynamic_cast<TBaseXiUtilisateursOV*>(
                                                                            FGestionBaseUtilisateurs->GetBaseXiUTI())
                                                                      : nullptr;
                                                     return base ? base->FXiUtilisateur : nullptr;
                                                 }));
    // The screens of each family, registered with the worlds they are handed: the free-room
    // search over the open base's world (it reads the course sheet's lists), the availability
    // grid over the world made once a base is loaded, the establishment settings pages over one
    // world for the program's life.
    (void)FFamilles->Ajouter(CreerEcransSallesLibres(
        TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(), [this]() -> IEcransExtraction* {
            TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr;
            return fiche ? &fiche->EcransListes() : nullptr;
        }));
    (void)FFamilles->Ajouter(CreerEcransDisponibilites(TRegistreClassesCadres::Programme(), ContexteMondeDisponibilites()));
    (void)FFamilles->Ajouter(CreerEcransPlanningHebdo(
        TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(),
        TSourcesPlanningHebdo{[this] { return FOperationsCours ? FOperationsCours->AbonnesGrilles() : TypeAbonnes{}; },
                              [this](IEnsembleGrilleMenus* AEnsemble) {
                                  if (FGestionMenus)
                                      FGestionMenus->Gestion().Grille().SetEnsembleFrame(AEnsemble);
                              }}));
    (void)FFamilles->Ajouter(CreerEcransGrilleIndispo(
        TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(),
        [this] { return FOperationsCours ? FOperationsCours->AbonnesGrilles() : TypeAbonnes{}; }));
    (void)FFamilles->Ajouter(CreerEcransPlannings(
        TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(),
        TSourcesPlannings{[this] { return FOperationsCours ? FOperationsCours->AbonnesGrilles() : TypeAbonnes{}; },
                          [this](IEnsembleGrilleMenus* AEnsemble) {
                              if (FGestionMenus)
                                  FGestionMenus->Gestion().Grille().SetEnsembleFrame(AEnsemble);
                          }}));
    (void)FFamilles->Ajouter(CreerEcransParametresEtablissement(TRegistreClassesCadres::Programme(), [this] {
        return FFamilles ? FFamilles->Base() : nullptr;
    }));
    TContexteEcransPreferences preferences;
    preferences.FicheCours = [this]() -> QWidget* {
        return FOperationsCours ? FOperationsCours->FenetreFicheCours().Fenetre() : nullptr;
    };
    preferences.Base = [this] { return FFamilles ? FFamilles->Base() : nullptr; };
    // The language page switches the interface through the label step.
    preferences.Langue = [this] {
        return FEtapeLibelles ? ContexteChangementDeLangueProgramme(*FEtapeLibelles, SourceObjetDomainePrincipal())
                              : TContexteChangementDeLangue();
    };
    // The general display page's content reduction, applied to the lists when the page goes.
    preferences.Reduction = std::make_shared<TMondeReductionListeProgramme>(SourceBaseOuverte());
    (void)FFamilles->Ajouter(CreerEcransPreferences(TRegistreClassesCadres::Programme(), std::move(preferences)));
    // The report of the students shared between parts extracts what it lists through the
    // Extract menu's state, as the base verification does.
    TProceduresElevesEtablissement eleves;
    eleves.ExtraireConcernes = [this](const std::vector<uint32_t>& ACours, const std::vector<uint32_t>& AGroupes) {
        if (FCommandesMenusProgramme)
            FCommandesMenusProgramme->SurExtraction([&](const TContexteExtraction& C) {
                TExtractionRessources(C).ExtraireCoursEtGroupesConcernes(ACours, AGroupes);
            });
    };
    (void)FFamilles->Ajouter(CreerEcransEtablissement(
        TRegistreClassesCadres::Programme(), [this] { return FFamilles ? FFamilles->Base() : nullptr; },
        [this]() -> QWidget* { return FOperationsCours ? FOperationsCours->FenetreFicheCours().Fenetre() : nullptr; },
        std::move(eleves)));
    (void)FFamilles->Ajouter(CreerEcransParametresTemps(TRegistreClassesCadres::Programme(), [this] {
        if (FEtatMenus)
            FEtatMenus->ObjetDomaine().DomaineAChanger = true;
    }));
    (void)FFamilles->Ajouter(CreerEcransStatutsEnseignants(TRegistreClassesCadres::Programme(), SourceBaseOuverte()));
    (void)FFamilles->Ajouter(CreerEcransParametresSecurite(TRegistreClassesCadres::Programme(), SourceBaseOuverte()));
    FEcransTypologies = &FFamilles->Ajouter(CreerEcransTypologies(
        TRegistreClassesCadres::Programme(), [this] { return FFamilles ? FFamilles->Base() : nullptr; }, *FFicheSelection));
    FMondeListesEtudiants = &FFamilles->Ajouter(CreerMondeListesEtudiants());
    TActionsListeCoursProgramme actionsCours{
        .ChoisirFamilles = [](TBaseXiOV& ABase) { return ChoisirFamillesListeCourante(ABase); },
        .AfficherDetailPlace =
            [this](TBaseXiOV& ABase, TContexteOperationsCours& AContexte, uint32_t ACours) {
                AfficherDetailPlaceCoursProgramme(ABase, *FFicheSelection, AContexte, ACours);
            },
        .CreerCadreDetailExport =
            [this](TBaseXiOV& ABase, uint32_t ACours, bool& AAfficher) {
                return CreerCadreDetailExportProgramme(ABase, ACours, AAfficher,
                                                       FOperationsCours ? &FOperationsCours->Contexte() : nullptr);
            },
        .SynchroniserCalendrier =
            [this](const TypeFicheCours& AFiche) {
                if (FCalendriers)
                    FCalendriers->SuivreFicheCours(AFiche);
            },
        .DefinirSemainesTraitement =
            [this](const TypeDomaine& ASemaines) {
                if (TParametresTraitement* t = FFichesCours ? FFichesCours->ParametresTraitement() : nullptr)
                    t->SetSemaines(ASemaines);
            }};
    FEcransListeCours = &FFamilles->Ajouter(
        CreerEcransListeCours(TRegistreClassesCadres::Programme(), *FFicheSelection, FOperationsCours->Contexte(), actionsCours));
    InstallerCoursNonPlaces(FOperationsCours->Contexte(), *FEcransListeCours, actionsCours.DefinirSemainesTraitement);
    FImpressionListeCours = FairePossede<TImpressionListeCours>(TRegistreFichesImpression::Programme(),
                                                                DonnerExtension<IDefinitionImpressionOV>(),
                                                                [this] { return FEcransListeCours ? FEcransListeCours->Monde() : nullptr; });
    FEcransListeSalles = &FFamilles->Ajouter(CreerEcransListeSalles(TRegistreClassesCadres::Programme(), *FFicheSelection));
    FImpressionListeSalles = FairePossede<TImpressionListeSalles>(TRegistreFichesImpression::Programme(),
                                                                  DonnerExtension<IDefinitionImpressionOV>(),
                                                                  [this] { return FEcransListeSalles ? FEcransListeSalles->Monde() : nullptr; });
    FEcransGenerationSalles = &FFamilles->Ajouter(CreerEcransGenerationSalles(
        TRegistreClassesCadres::Programme(),
        TSourcesGenerationSalles{[this] { return FEcransListeSalles ? FEcransListeSalles->Monde() : nullptr; },
                                 [this] { return FFichesCours ? FFichesCours->ParametresTraitement() : nullptr; },
                                 [this] {
                                     // The spread courses show their rooms on the course sheet.
                                     if (TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr)
                                         fiche->Reactualiser();
                                 }}));
    auto& listeProfesseurs = FFamilles->Ajouter(CreerEcransListeProfesseurs(TRegistreClassesCadres::Programme(), *FFicheSelection));
    FImpressionListeProfesseurs = FairePossede<TImpressionListeProfesseurs>(TRegistreFichesImpression::Programme(),
                                                                            DonnerExtension<IDefinitionImpressionOV>(),
                                                                            [&listeProfesseurs] { return listeProfesseurs.Monde(); });
    auto& listeClasses = FFamilles->Ajouter(
        CreerEcransListeClasses(TRegistreClassesCadres::Programme(), *FFicheSelection, SourceObjetDomainePrincipal()));
    FImpressionListeClasses = FairePossede<TImpressionListeClasses>(TRegistreFichesImpression::Programme(),
                                                                    DonnerExtension<IDefinitionImpressionOV>(),
                                                                    [&listeClasses] { return listeClasses.Monde(); });
    auto& listeMatieres = FFamilles->Ajouter(CreerEcransListeMatieres(TRegistreClassesCadres::Programme(), *FFicheSelection));
    FImpressionListeMatieres = FairePossede<TImpressionListeMatieres>(TRegistreFichesImpression::Programme(),
                                                                      DonnerExtension<IDefinitionImpressionOV>(),
                                                                      [&listeMatieres] { return listeMatieres.Monde(); });
    auto& cursus = FFamilles->Ajouter(CreerEcransListeCursus(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransDetailCursus(TRegistreClassesCadres::Programme(), cursus));
    FImpressionCursus = FairePossede<TImpressionCursus>(TRegistreFichesImpression::Programme(),
                                                        DonnerExtension<IDefinitionImpressionOV>(),
                                                        [&cursus] { return cursus.Monde(); });
    auto& apports = FFamilles->Ajouter(
        CreerEcransApportMatiere(TRegistreClassesCadres::Programme(), *FFicheSelection, [this](const std::vector<uint32_t>& ACours) {
            // The courses made from a cursus become the course sheet's and the course list's selection.
            if (TContexteOperationsCoursProgramme* operations = OperationsCours()) {
                TContexteOperationsCours contexte = operations->Contexte();
                SelectionnerCoursDansFicheCours(contexte, ACours, true, true);
            }
        }));
    FImpressionDiplomeCursus = FairePossede<TImpressionDiplomeCursus>(TRegistreFichesImpression::Programme(),
                                                                      DonnerExtension<IDefinitionImpressionOV>(),
                                                                      [&apports] { return apports.Monde(); });
    FImpressionDomainesDePresence = FairePossede<TImpressionDomainesDePresence>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [this] { return FFamilles ? FFamilles->Base() : nullptr; }, [] { return DonnerParametresUtilisateur(); });
    (void)FFamilles->Ajouter(CreerRequetesModulesClient());
    auto& modules = FFamilles->Ajouter(CreerEcransListeModules(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransDetailModule(TRegistreClassesCadres::Programme()));
    // The print of the modules, over the module list's world.
    FImpressionModules = FairePossede<TImpressionModules>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(), [&modules] { return modules.Monde(); },
        [](TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris) -> Possede<IListesImpression> {
            return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
        });
    (void)FFamilles->Ajouter(CreerEcransParties(
        TRegistreClassesCadres::Programme(),
        [this](uint32_t ARessource) {
            if (TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr)
                fiche->EcransRegroupement().MarquerRessourceExtraite(ARessource);
        },
        [this](const std::vector<uint32_t>& ARessources) {
            if (FCommandesMenusProgramme)
                FCommandesMenusProgramme->AffecterEffectifRessources(ARessources);
        }));
    (void)FFamilles->Ajouter(CreerEcransAffLstParties(TRegistreClassesCadres::Programme()));
    FEcransComposantes = &FFamilles->Ajouter(CreerEcransComposantes(TRegistreClassesCadres::Programme(), *FFicheSelection, [this] {
        // A group's new components change the courses its rows on the sheet stand for.
        if (TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr)
            fiche->Reactualiser();
    }));
    auto& liens = FFamilles->Ajouter(CreerEcransLiens(TRegistreClassesCadres::Programme()));
    // The print of the links, over the links display's base and settings and the promotions
    // list's column catalogue.
    FImpressionDiplomeLiens = FairePossede<TImpressionDiplomeLiens>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        TSourcesImpressionParties{[&liens]() -> TBaseXiOV* { return liens.Monde() ? &liens.Monde()->Base() : nullptr; },
                                  [&liens]() -> TParametresUtilisateur* { return liens.Monde() ? &liens.Monde()->Parametres() : nullptr; },
                                  [&listeClasses]() -> TCatalogueColonnes* {
                                      return listeClasses.Monde() ? listeClasses.Monde()->Catalogue() : nullptr;
                                  }},
        [](TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris) -> Possede<IListesImpression> {
            return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
        });
    (void)FFamilles->Ajouter(CreerEcransCalendriers(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransPonderations(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransModelesCours(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransDisponibiliteStandard(TRegistreClassesCadres::Programme()));
    auto& ecransMatieres = FFamilles->Ajouter(CreerEcransMatieres(TRegistreClassesCadres::Programme(), *FFicheSelection));
    FImpressionMatierePerso = FairePossede<TImpressionMatierePerso>(TRegistreFichesImpression::Programme(),
                                                                    DonnerExtension<IDefinitionImpressionOV>(),
                                                                    [&ecransMatieres] { return ecransMatieres.Monde(); });
    FImpressionEquipePedagogique = FairePossede<TImpressionEquipePedagogique>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [&ecransMatieres] { return ecransMatieres.Monde(); });
    (void)FFamilles->Ajouter(CreerEcransFamilles(TRegistreClassesCadres::Programme()));
    FEcransCourriers = &FFamilles->Ajouter(CreerEcransCourriers(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransArchivesCourriers(TRegistreClassesCadres::Programme()));
    (void)FFamilles->Ajouter(CreerEcransSMS(TRegistreClassesCadres::Programme()));
    // The SMS dialog's world reads the template displays' world: added after it, closed before.
    auto& mondeSMS = FFamilles->Ajouter(CreerMondeSMS([this]() -> IMondeModelesMessages* {
        return FEcransCourriers ? FEcransCourriers->Monde() : nullptr;
    }));
    FMondeSMS = &mondeSMS;
    // The letters' mail merge, with the SMS runs' dialog of the SMS world.
    FEcransPublipostage = FairePossede<TEcransPublipostage>(
        FFamilles->Ajouter(CreerMondePublipostage()),
        [sms = DialoguesMessagesSMS(mondeSMS).DialoguePublipostage]() -> IDialoguePublipostage* {
            return sms ? sms(TypeMediaMessage::MM_SMS) : nullptr;
        });
    InstallerFabriquePublipostage(true);
    CreerEtapeLibelles();
    // The timetable displays: the grids subscribe the course sheet and the week panel, and the
    // main menu's grid commands act on the shown display's grids.
    TContexteEmploiDuTempsProgramme emploiDuTemps;
    emploiDuTemps.AbonnesGrilles = [this] { return FOperationsCours ? FOperationsCours->AbonnesGrilles() : TypeAbonnes{}; };
    emploiDuTemps.FicheCours = [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; };
    emploiDuTemps.AfficherFicheCours = [this](bool AMasquerSiVide) {
        if (FOperationsCours)
            FOperationsCours->FenetreFicheCours().AfficherFicheCours(AMasquerSiVide);
    };
    emploiDuTemps.MasquerFicheCours = [this] {
        if (FOperationsCours)
            FOperationsCours->FenetreFicheCours().MasquerFicheCours();
    };
    emploiDuTemps.SetEnsembleFrame = [this](IEnsembleGrilleMenus* AEnsemble) {
        if (FGestionMenus)
            FGestionMenus->Gestion().Grille().SetEnsembleFrame(AEnsemble);
    };
    emploiDuTemps.EnsembleFrame = [this]() -> IEnsembleGrilleMenus* {
        return FGestionMenus ? FGestionMenus->Gestion().Grille().Ensemble() : nullptr;
    };
    (void)FFamilles->Ajouter(
        CreerEcransEmploiDuTemps(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(), std::move(emploiDuTemps)));
    (void)FFamilles->Ajouter(CreerEcransServices(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte()));
    // Its print dialogs, over the timetable print dialogs' world.
    FImpressionServices = FairePossede<TImpressionServices>(TRegistreFichesImpression::Programme(),
                                                            [this]() -> IMondeImpressionEmploi* { return ImpressionsEmploi(); });
    FEcransOccupation = &FFamilles->Ajouter(CreerEcransOccupation(
        TRegistreClassesCadres::Programme(), [this](const std::vector<uint32_t>& ACours, const std::vector<TypeDomaine>& ADomaines,
                                                    bool AAvecFeries, bool AAvecNonPlaces) {
            TBaseXiOV* base = BaseOuverte();
            if (!base)
                return;
            TContexteOperationsCours contexte = FOperationsCours->Contexte().Contexte();
            AfficherDetailPlacesCoursProgramme(*base, *FFicheSelection, contexte, ACours, ADomaines, AAvecFeries, AAvecNonPlaces);
        }));
    // The print of the weekly hours by subject, over the open base and the user's settings.
    FImpressionOccupationMatiere = FairePossede<TImpressionOccupationMatiere>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [this] { return FFamilles ? FFamilles->Base() : nullptr; }, [] { return DonnerParametresUtilisateur(); });
    // The occupancy-rate print, over the occupancy model the display computed.
    FImpressionTauxOccupation = FairePossede<TImpressionTauxOccupation>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [this] { return FFamilles ? FFamilles->Base() : nullptr; }, [] { return DonnerParametresUtilisateur(); },
        [this] { return ModeleOccupation(); });
    FEcransDemandes =
        &FFamilles->Ajouter(CreerEcransDemandes(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte()));
    auto& suiviDemandes = FFamilles->Ajouter(CreerEcransSuiviDemandes(TRegistreClassesCadres::Programme(), *FEcransDemandes));
    FImpressionDemandes = FairePossede<TImpressionDemandes>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [this] { return FEcransDemandes ? FEcransDemandes->Monde() : nullptr; }, [&suiviDemandes] { return suiviDemandes.Monde(); });
    FEcransAbsences = &FFamilles->Ajouter(CreerEcransAbsences(
        TRegistreClassesCadres::Programme(),
        [this]() -> IMondeListesEtudiants* { return FMondeListesEtudiants ? LignesEtudiants(*FMondeListesEtudiants) : nullptr; },
        [this] {
            if (FOperationsCours)
                FOperationsCours->FenetreFicheCours().MasquerFicheCours();
        },
        FEcransPublipostage->AvecDialogueCourrier(DialoguesMessagesSMS(mondeSMS))));
    (void)FFamilles->Ajouter(CreerEcransGrilleAbsence(TRegistreClassesCadres::Programme(), *FEcransAbsences));
    FImpressionAbsences = FairePossede<TImpressionAbsences>(TRegistreFichesImpression::Programme(),
                                                            DonnerExtension<IDefinitionImpressionOV>(),
                                                            [this] { return FEcransAbsences ? FEcransAbsences->Monde() : nullptr; });
    FEtatAppels = FairePossede<TEtatAppels>();
    auto& appels = FFamilles->Ajouter(CreerEcransAppels(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte(), *FEtatAppels));
    FImpressionFeuillesPresence = FairePossede<TImpressionFeuillesPresence>(TRegistreFichesImpression::Programme(),
                                                                          [&appels] { return appels.Monde(); });
    auto& ecransProgrammes =
        FFamilles->Ajouter(CreerEcransProgrammes(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte()));
    // The print of the course programmes, over the programmes display's world of the open base.
    FImpressionProgramme = FairePossede<TImpressionProgramme>(TRegistreFichesImpression::Programme(),
                                                              DonnerExtension<IDefinitionImpressionOV>(),
                                                              [&ecransProgrammes] { return ecransProgrammes.Monde(); });
    // The course starts of the teachers and classes tabs.
    FEcransCoursRessource =
        &FFamilles->Ajouter(CreerEcransCoursRessource(TRegistreClassesCadres::Programme(), FOperationsCours->Contexte()));
    // Its print dialog, over the timetable print dialogs' world.
    FImpressionCoursRessource = FairePossede<TImpressionCoursRessource>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(), *FEcransCoursRessource,
        [this] { return ImpressionsEmploi(); });
    // The course starts' print dialog, over the same world.
    FImpressionDebutCours = FairePossede<TImpressionDebutCours>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(), *FEcransCoursRessource,
        [this] { return ImpressionsEmploi(); });
    // The special states of the courses the user chose: the course list's selection while it is
    // the current list, the course sheet's courses otherwise.
    FImpressionEtatsParticuliers = FairePossede<TImpressionEtatsParticuliers>(
        TRegistreFichesImpression::Programme(),
        [this] { return ImpressionsEmploi(); },
        [this]() -> std::vector<uint32_t> {
            std::vector<uint32_t> cours;
            if (GenreListeCourante() == TypeGenreListe::GL_Cours) {
                for (const uint32_t n : InfosListes()[size_t(TypeGenreListe::GL_Cours)].Selection)
                    cours.push_back(n);
                return cours;
            }
            if (TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr)
                cours.assign(fiche->Cours.begin(), fiche->Cours.end());
            return cours;
        });
    // The identity of teachers; its e-mail request runs the lists' e-mail command.
    auto& identite = FFamilles->Ajouter(CreerEcransIdentite(TRegistreClassesCadres::Programme(), [this] {
        if (FGestionMenus)
            (void)FGestionMenus->Gestion().Publipostage().EnvoyerEmailListeCourante(false, false);
    }));
    // The information sheets of students and teachers, over the identity family's world.
    FImpressionFichesRenseignement = FairePossede<TImpressionFichesRenseignement>(
        TRegistreFichesImpression::Programme(), identite,
        [this] { return ImpressionsEmploi(); }, &CreerAppartenancesEleve);
    auto& listeGroupes = FFamilles->Ajouter(CreerEcransListeGroupes(TRegistreClassesCadres::Programme(), *FFicheSelection));
    FImpressionListeGroupes = FairePossede<TImpressionListeGroupes>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [&listeGroupes] { return listeGroupes.Monde(); },
        [](TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris) -> Possede<IListesImpression> {
            return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
        });
    FImpressionGroupeParties = FairePossede<TImpressionGroupeParties>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        TSourcesImpressionParties{[&listeGroupes]() -> TBaseXiOV* { return listeGroupes.Monde() ? &listeGroupes.Monde()->Base() : nullptr; },
                                  [&listeGroupes]() -> TParametresUtilisateur* {
                                      return listeGroupes.Monde() ? &listeGroupes.Monde()->Parametres() : nullptr;
                                  },
                                  [&listeGroupes]() -> TCatalogueColonnes* {
                                      return listeGroupes.Monde() ? listeGroupes.Monde()->Catalogue() : nullptr;
                                  }},
        [](TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris) -> Possede<IListesImpression> {
            return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
        });
    auto& listeParents = FFamilles->Ajouter(CreerEcransListeParents(TRegistreClassesCadres::Programme()));
    FImpressionListeParents = FairePossede<TImpressionListeParents>(TRegistreFichesImpression::Programme(),
                                                                    DonnerExtension<IDefinitionImpressionOV>(),
                                                                    [&listeParents] { return listeParents.Monde(); });
    // The parents tab of the student record.
    FEcransParents = &FFamilles->Ajouter(CreerEcransParents(TRegistreClassesCadres::Programme()));
    auto& cfa = FFamilles->Ajouter(
        CreerEcransListesProfesseursCFA(TRegistreClassesCadres::Programme(), *FFicheSelection, [this] { return ModeleOccupation(); }));
    (void)FFamilles->Ajouter(CreerEcransSuiviHebdomadaireCFA(TRegistreClassesCadres::Programme(), cfa));
    FImpressionListesProfesseursCFA = FairePossede<TImpressionListesProfesseursCFA>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(), [&cfa] { return cfa.Monde(); });
    // The student lists, over the row table's world of the student lists.
    const auto lignes = [this]() -> IMondeListesEtudiants* {
        return FMondeListesEtudiants ? LignesEtudiants(*FMondeListesEtudiants) : nullptr;
    };
    auto& listeEleves = FFamilles->Ajouter(CreerEcransListeEleves(TRegistreClassesCadres::Programme(), *FFicheSelection, lignes));
    FImpressionListeEleves = FairePossede<TImpressionListeEleves>(TRegistreFichesImpression::Programme(),
                                                                  DonnerExtension<IDefinitionImpressionOV>(),
                                                                  [&listeEleves] { return listeEleves.Monde(); });
    FImpressionDiplomeEleve = FairePossede<TImpressionDiplomeEleve>(
        TRegistreFichesImpression::Programme(), DonnerExtension<IDefinitionImpressionOV>(),
        [&listeEleves] { return listeEleves.Monde(); },
        [](TBaseXiOV& ABase, TParametresUtilisateur& AParametres, const TTrisImpression* ATris) -> Possede<IListesImpression> {
            return FairePossede<TListesImpressionProgramme>(ABase, AParametres, ATris);
        });
    (void)FFamilles->Ajouter(CreerEcransElevesSelection(TRegistreClassesCadres::Programme(), *FFicheSelection, lignes));
    (void)FFamilles->Ajouter(CreerEcransAffEleves(TRegistreClassesCadres::Programme(), *FFicheSelection, lignes));
    // The student record screen (identity, schooling and parents tabs).
    // Its identity tab's e-mail request runs the lists' e-mail command, as the teachers' does.
    (void)FFamilles->Ajouter(CreerEcransFicheEleve(
        TRegistreClassesCadres::Programme(),
        [this](QWidget* AParent) {
            return FEcransParents ? CreerOngletParents(*FEcransParents, AParent) : TCadreParentsEleve{};
        },
        [this] {
            if (FGestionMenus)
                (void)FGestionMenus->Gestion().Publipostage().EnvoyerEmailListeCourante(false, false);
        }));
    // The missed courses and the absence report of the students tab.
    FEcransCoursManques = &FFamilles->Ajouter(CreerEcransCoursManques(
        TRegistreClassesCadres::Programme(),
        [this]() -> IMondeListesEtudiants* { return FMondeListesEtudiants ? LignesEtudiants(*FMondeListesEtudiants) : nullptr; },
        [this]() -> IMondeListeAbsenceEleve* { return FEcransAbsences ? FEcransAbsences->Monde() : nullptr; }));
    // Their print dialogs, over the timetable print dialogs' world.
    FImpressionCoursManques = FairePossede<TImpressionCoursManques>(
        TRegistreFichesImpression::Programme(), *FEcransCoursManques,
        [this] { return ImpressionsEmploi(); });
    // The mail sending and its settings dialog, over the main window.
    FEcransMessagerie = FairePossede<TEcransMessagerie>([this]() -> QWidget* { return FEcranPrincipal.get(); });
    // The lists' and the course sheet's e-mail open the e-mail window over the main window.
    FEcransMessagerie->DefinirOuvreurFenetreEmail(
        OuvreurFenetreEmailProgramme([this]() -> QWidget* { return FEcranPrincipal.get(); }));
}

// ---------------------------------------------------------------------------------------------
// Launch

void TApplicationRiredivod::LancerApplication()
{
    TApplicationClientGraphique::LancerApplication();
    if (IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>())
        QCoreApplication::setApplicationName(info->StrVersionOV(0, true, TypeApplicationReseau::AR_Defaut, true));

    if (ApplicationDejaLancee(demarrage::NomInstance(), QString()))
        throw Exception(demarrage::MsgDejaLancee());
    VerifierEcran();
    if (!TCmdLine::Present(KTestsAutomatiques) && FEnvironnement.MiseAJourEnCours()) {
        // The installer replaces the program: it ends at once, without users file nor login,
        // and tells whoever started it that it did not run.
        SetCodeSortie(1);
        Terminer();
        return;
    }
    if (IPtr<IGestionInfosDynamiques> infos = DonnerExtension<IGestionInfosDynamiques>()) {
        TypeDemandeInfosDynamiques demande;
        InitDemandeInfosDynamiques(demande);
        infos->InitialiserDemande(demande);
    }
    OuvrirFichierUtilisateurs();
    CreerFichesPrincipales();
    InstallerCrochetsConnexion();
    if (TXiProfilServeur* profils = DonnerTableProfilsServeur())
        DefinirNumeroProfilServeurCourant(profils->NumeroMonoProfil());
    Connecter();

    FEcranPrincipal->show();
    TypeEtatFenetre etat;
    const QRect g = FEcranPrincipal->geometry();
    etat.Left = g.left();
    etat.Top = g.top();
    etat.Width = g.width();
    etat.Height = g.height();
    RestaurerFenetrePrincipale(etat);
    FEcranPrincipal->setGeometry(etat.Left, etat.Top, etat.Width, etat.Height);
    if (etat.Maximisee)
        FEcranPrincipal->showMaximized();
    const QString base = BaseDeLaLigneDeCommande();
    if (!base.isEmpty() && !TCmdLine::Present(KTestsAutomatiques))
        (void)TGestionnaireFichier::OuvrirBaseDansInterface(base);
    FEcranPrincipal->MAJTitre();
}

void TApplicationRiredivod::VerifierEcran()
{
    const QSize taille = FEnvironnement.TailleEcran();
    if (taille.width() >= 1024 && taille.height() >= 768)
        return;
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgMauvaiseResolutionDetail(), demarrage::TitreErreurEcran(),
                                                  TOzMMsgDlgType::MDTAlerte, MDBOK);
    throw Exception(demarrage::MsgMauvaiseResolution());
}

void TApplicationRiredivod::OuvrirFichierUtilisateurs()
{
    IPtr<TGestionBaseUtilisateurs> gestion = CreerPartage<TGestionBaseUtilisateurs>(
        IPtr<IInstanciateurBase>(CreerPartage<TInstanciateurBaseUTIOV>(TParametresArticlesInitiauxUTI::DepuisReglages())),
        utilisateurs::NomFichierUtilisateurs, FEnvironnement.DossierFichierUtilisateurs);
    FGestionBaseUtilisateurs = gestion;
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, IPtr<IInterface>(gestion.get()));
    gestion->CreerObjets();
    // Told once, by the start-up's failure, with the reason.
    if (const TStatut s = gestion->OuvrirOuCreerFichier(true); !s)
        throw Exception(demarrage::MsgProblemeFichierProfils() + QLatin1Char('\n') + s.Message());
    // The session's connected user, who logs into this users base.
    const IPtr<IGestionUtilisateurConnecte> connecte(CreerPartage<TGestionUtilisateurConnecte>(FGestionBaseUtilisateurs).get());
    FEnregistrementsUtilisateurs = FairePossede<TEnregistrementsBaseUtilisateurs>(FGestionBaseUtilisateurs, connecte);
    EnregistrerDroitModificationCours();
    EnregistrerImportsUtilisateurs(SourceBaseOuverte());
    TSingletonDictionnaireExtensions::AjouterExtension(IGestionUtilisateurConnecte::IID, IPtr<IInterface>(connecte.get()));
}

void TApplicationRiredivod::CreerFichesPrincipales()
{
    TContexteMenusDemarrage menus;
    menus.Quitter = [this] {
        if (FEcranPrincipal)
            FEcranPrincipal->close();
    };
    menus.MettreAJourFicheCreation = [this] {
        if (TContexteFicheProgramme* fiche = ContexteFiche())
            MettreAJourFicheCreationSelonLeContexte(fiche->EtatCreation());
    };
    // The menu form first: the window takes its two menus from it.
    TContexteFicheMenus contexteMenus;
    contexteMenus.FermerFenetrePrincipale = menus.Quitter;
    // "UnitTests" on the command line: the run configured once by the self-test floor.
    contexteMenus.InitialiserTestsServices = [] {
        if (const IPtr<IOutilsTestsProgramme> outils = DonnerExtension<IOutilsTestsProgramme>())
            outils->InitialiserTestsLigneDeCommande();
    };
    FFicheMenus = FairePossede<TFicheMenus>(std::move(contexteMenus));
    TContexteProgrammeCommandesMenus commandes;
    commandes.Base = SourceBaseOuverte();
    commandes.Selection = FFicheSelection.get();
    commandes.Catalogue = DonnerExtension<IDefinitionImpression>();
    commandes.ModeleOccupation = [this] { return ModeleOccupation(); };
    commandes.Quitter = menus.Quitter;
    commandes.ActiverFenetre = [this](bool AActif) {
        if (FEcranPrincipal)
            FEcranPrincipal->setEnabled(AActif);
    };
    commandes.OuvrirExtractionCours = [this] {
        if (FCommandesExtraction)
            FCommandesExtraction->Ouvrir();
    };
    const auto operations = [this]() -> TContexteOperationsCoursProgramme* {
        return FOperationsCours ? &FOperationsCours->Contexte() : nullptr;
    };
    commandes.OperationsCours = operations;
    commandes.ContexteFiche = [this] { return FContexteFiche ? FContexteFiche->Contexte() : nullptr; };
    commandes.TransfererDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (FEcransDemandes)
            TransfererDemandesProgramme(*FEcransDemandes, ADemandes);
    };
    commandes.ExtraireDemandesReservation = [this] {
        if (FEcransDemandes)
            ExtraireDemandesProgramme(*FEcransDemandes);
    };
    commandes.ExtraireListeDemandes = [this](int32_t AMode) {
        if (FEcransDemandes)
            ExtraireListeDemandesProgramme(*FEcransDemandes, AMode);
    };
    commandes.ExtraireSuiviDemandes = [this](int32_t AMode) {
        if (FEcransDemandes)
            ExtraireSuiviDemandesProgramme(*FEcransDemandes, AMode);
    };
    // A course extraction started while the room-group screen edits a group works on the user's
    // own extraction.
    const auto restaurerExtractionGeneration = [this] {
        if (TMondeGenerationSallesProgramme* monde = FEcransGenerationSalles ? FEcransGenerationSalles->Monde() : nullptr)
            monde->RestaurerExtractionGeneration();
    };
    commandes.RestaurerExtractionGeneration = restaurerExtractionGeneration;
    // A link between a group and a component, deleted from the groups list, goes through the
    // components world's checked removal.
    commandes.MondeComposantes = [this]() -> IMondeComposantes* {
        return FEcransComposantes ? FEcransComposantes->Monde() : nullptr;
    };
    // The support mail goes through the program's mail sending.
    menus.Messagerie = [this]() -> IMessagerieAssistance* { return FEcransMessagerie.get(); };
    // Open, save, archive, quit and the definition of an extraction are the menu commands'.
    menus.LaisserFichiersAuxMenus = true;
    FCommandesMenus = FairePossede<TCommandesMenusDemarrage>(*FFicheMenus, std::move(menus));
    FCommandesMenusProgramme = FairePossede<TProgrammeCommandesMenus>(*FFicheMenus, std::move(commandes));
    FEtatMenus = FairePossede<TEtatMenusDemarrage>(
        *FFicheMenus, [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; },
        [this] { return FEcransCoursRessource && AffichageCoursDeRessourceActif(*FEcransCoursRessource); });
    // The week panel and the sheet told by the grids reach the menu-state pass and the
    // main window's calendars.
    TContexteObjetDomaineOV& panneau = FOperationsCours->ObjetDomaine().Contexte();
    panneau.ModeCFA = [this] { return FEtatMenus && FEtatMenus->ObjetDomaine().ModeT1Enseignant(); };
    panneau.DemanderRafraichissement = [this] {
        if (FEtatMenus)
            FEtatMenus->ObjetDomaine().DomaineAChanger = true;
    };
    FOperationsCours->FenetreFicheCours().AbonneGrilles().Contexte().SynchroniserCalendrier =
        [this](TypeFicheCours& AFiche) {
            if (FCalendriers)
                FCalendriers->SuivreFicheCours(AFiche);
        };
    // Resources removed from the sheet's lines go through the open base's sheet commands.
    FOperationsCours->FenetreFicheCours().ContexteCommandes().RetirerRessources =
        [this](TypeGenreRubrique, const std::vector<uint32_t>& ARubriques) {
            TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr;
            TypeFicheCours* modele = FOperationsCours->FicheCours();
            if (!fiche || !modele)
                return;
            std::vector<uint32_t> ressources;
            for (uint32_t n : ARubriques)
                if (const TRubrique* r = modele->TRubriqueNumero(n))
                    ressources.push_back(r->NumeroRessource());
            if (Possede<TCommandesFicheProgramme> edition = fiche->Commandes())
                RetirerRessourcesDesCoursFiche(edition->Contexte, ressources);
        };
    // The requests of the sheet's requested-room lines: cancelled (those the user may change)
    // by the request list's operation, and their criteria shown in their dialog.
    const auto demandesDesRubriques = [this](const std::vector<uint32_t>& ARubriques) {
        std::vector<uint32_t> demandes;
        if (TypeFicheCours* modele = FOperationsCours->FicheCours())
            for (uint32_t n : ARubriques)
                if (const TRubrique* r = modele->TRubriqueNumero(n);
                    r && r->GenreRubrique() == TypeGenreRubrique::RubSalleDemande && r->NumeroRessource() != 0)
                    demandes.push_back(r->NumeroRessource());
        return demandes;
    };
    FOperationsCours->FenetreFicheCours().ContexteCommandes().AnnulerDemandes =
        [this, demandesDesRubriques](const std::vector<uint32_t>& ARubriques) {
            if (const std::vector<uint32_t> demandes = demandesDesRubriques(ARubriques); FEcransDemandes && !demandes.empty())
                AnnulerDemandesProgramme(*FEcransDemandes, demandes);
        };
    FOperationsCours->FenetreFicheCours().ContexteCommandes().VoirCriteres =
        [this, demandesDesRubriques](uint32_t ARubrique) {
            if (const std::vector<uint32_t> demandes = demandesDesRubriques({ARubrique}); FEcransDemandes && !demandes.empty())
                VoirCriteresDemande(*FEcransDemandes, demandes.front(), FOperationsCours->FenetreFicheCours().Fenetre());
        };
    // The sheet's e-mail goes to the people of its rubrics, through the open base's e-mail world.
    FEnvoiMailFicheCours = FairePossede<TEnvoiMailFicheCoursProgramme>(
        [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; },
        [this] { return FEmail ? FEmail->Monde() : nullptr; },
        [this] { return FEcransMessagerie ? FEcransMessagerie->OuvreurFenetreEmail() : TOuvreurFenetreEmail(); });
    FOperationsCours->FenetreFicheCours().ContexteCommandes().Mail = FEnvoiMailFicheCours.get();
    // The sheet's SMS button: a mail merge of its courses through the SMS dialog.
    FOperationsCours->FenetreFicheCours().ContexteCommandes().SMS = FEcransPublipostage.get();
    // A line opened for editing goes through the open base's sheet commands.
    FOperationsCours->FenetreFicheCours().ContexteCommandes().EditerRubrique = [this](int32_t AListe, int32_t ALigne) {
        TContexteFicheProgramme* fiche = FContexteFiche ? FContexteFiche->Contexte() : nullptr;
        if (!fiche || AListe < 1 || ALigne < 1)
            return;
        if (Possede<TCommandesFicheProgramme> edition = fiche->Commandes())
            EditerRubriqueFicheCours(edition->Contexte, uint32_t(AListe), uint32_t(ALigne));
    };
    FGestionMenus = FairePossede<TGestionMenusProgramme>(
        *FFicheMenus,
        TSessionMenusProgramme{SourceBaseOuverte(), [] { return DonnerGestionUtilisateurConnecte(); },
                               [] { return EstNetBaseAssignee(0) ? DonnerListeNetBases().GetNetBase(0) : nullptr; }},
        [this] { return FOperationsCours ? FOperationsCours->FicheCours() : nullptr; },
        [this](const std::function<void(const TContexteExtraction&)>& ATravail) {
            if (FCommandesMenusProgramme)
                FCommandesMenusProgramme->SurExtraction(ATravail);
        },
        operations);
    // The mailing-and-booking commands of the requests go to the request list's operations.
    TPublipostageMenus& publipostage = FGestionMenus->Gestion().Contexte().Publipostage;
    publipostage.ValiderDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (FEcransDemandes)
            ValiderDemandesProgramme(*FEcransDemandes, ADemandes);
    };
    publipostage.RefuserDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (FEcransDemandes)
            RefuserDemandesProgramme(*FEcransDemandes, ADemandes);
    };
    publipostage.AnnulerDemandes = [this](const std::vector<uint32_t>& ADemandes) {
        if (FEcransDemandes)
            AnnulerDemandesProgramme(*FEcransDemandes, ADemandes);
    };
    // The letter, label and SMS mail merges: the current display's actions on the composition.
    publipostage.PublipostageDisponible = [](TypePublipostage AGenre) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
        if (!composition)
            return false;
        switch (AGenre) {
        case TypePublipostage::Courrier: return composition->PublipostageCourrier();
        case TypePublipostage::Etiquette: return composition->PublipostageEtiquette();
        case TypePublipostage::SMS: return composition->PublipostageSMS();
        }
        return false;
    };
    publipostage.LancerPublipostage = [](TypePublipostage AGenre) {
        const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
        if (!composition)
            return;
        switch (AGenre) {
        case TypePublipostage::Courrier: (void)composition->TraitementPublipostageCourrier(); break;
        case TypePublipostage::Etiquette: (void)composition->TraitementPublipostageEtiquette(); break;
        case TypePublipostage::SMS: (void)composition->TraitementPublipostageSMS(); break;
        }
    };
    // The lists' e-mail: the recipients the current display calls for, gathered over the open
    // base's e-mail world, and the window opened on them.
    const auto email = [this] { return FEmail ? FEmail->Monde() : nullptr; };
    publipostage.Nombre = [email](TypeGenreListe AGenre) { return email() ? email()->Nombre(AGenre) : 0; };
    publipostage.ElevesGeres = [email] { return email() && email()->ElevesGeres(); };
    publipostage.AvecComposantes = [email] { return email() && email()->AvecComposantes(GenreListeCourante()); };
    publipostage.DestinatairesAvecAdresse = [email](const TDemandeEmail& ADemande) {
        return email() ? email()->DestinatairesAvecAdresse(ADemande) : 0;
    };
    publipostage.AfficherFenetreEmail = [this, email](const TDemandeEmail& ADemande) {
        if (TEmailDeBase* e = email())
            e->AfficherFenetreEmail(ADemande, FEcransMessagerie ? FEcransMessagerie->OuvreurFenetreEmail()
                                                                : TOuvreurFenetreEmail());
    };
    publipostage.EditerParametresMessagerie = [this] {
        if (FEcransMessagerie)
            (void)FEcransMessagerie->EditerParametres();
    };
    // The developer commands on the delivered letter templates, while the letter display is shown.
    const auto affichageCourrier = [this]() -> TFicheAffichageCourrier* {
        TMondeModelesMessagesProgramme* monde = FEcransCourriers ? FEcransCourriers->Monde() : nullptr;
        return monde ? monde->AffichageCourrier() : nullptr;
    };
    publipostage.AffichageLettresTypesActif = [affichageCourrier] { return affichageCourrier() != nullptr; };
    publipostage.RendreLettresTypesDefautEditables = [affichageCourrier] {
        if (TFicheAffichageCourrier* affichage = affichageCourrier())
            affichage->SetEstLettreDefautEditable(true);
    };
    publipostage.CreerLettresTypesDefautManquantes = [affichageCourrier] {
        if (TFicheAffichageCourrier* affichage = affichageCourrier())
            (void)affichage->RestaurerLettresTypesParDefaut();
    };
    FCommandesExtraction = FairePossede<TCommandesExtractionCours>(
        *FFicheMenus,
        TContexteExtractionDemarrage{[this]() -> QWidget* { return FEcranPrincipal.get(); }, {}, false, operations,
                                     [this]() -> TypeFicheCours* {
                                         auto* gestion = dynamic_cast<TGestionObjetGraphiqueBaseCharge*>(
                                             GestionObjetGraphiqueBaseCharge());
                                         return gestion ? gestion->Fiche(TypeFicheBaseChargee::Extraction) : nullptr;
                                     },
                                     restaurerExtractionGeneration, SourceBaseOuverte()});
    // The global module is made first so that the window is handed it; it shows nothing.
    TContexteFicheGlobales contexteGlobales;
    contexteGlobales.Base = SourceBaseOuverte();
    FFicheGlobales = FairePossede<TFicheGlobales>(std::move(contexteGlobales));
    DefinirFicheGlobales(FFicheGlobales.get());
    TEnvironnementEcranPrincipal environnement;
    environnement.Menus = FFicheMenus.get();
    environnement.Globales = FFicheGlobales.get();
    environnement.Base = SourceBaseOuverte();
    // The quit question answers Yes by itself when the user turned the confirmations off.
    environnement.ConfirmerQuitter = [this] {
        return OzmMessage(ConfirmerMessages(BaseOuverte()), Txt_(u"SupConstVoulez-vous_vraiment_quitter_?6"), QString(),
                          TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
               == mrYes;
    };
    environnement.QuitterBaseCourante = [] { return FermerBaseAvecConfirmation(true); };
    // The base file's state as the list of open bases knows it: a base may be registered while
    // it is still being read.
    environnement.BaseEnregistree = [] { return EstNetBaseAssignee(0); };
    environnement.BaseChargee = [] { return EstNetBaseChargee(0); };
    environnement.BaseModifiee = [] { return EstNetBaseChargee(0) && DonnerListeNetBases().NetBaseModifiee(0); };
    environnement.NomFichierBase = [] {
        const INetBase* base = EstNetBaseChargee(0) ? DonnerListeNetBases().GetNetBase(0, nullptr) : nullptr;
        return base ? base->NomFichier() : QString();
    };
    // The print button follows the print catalogue's answer for the current display, the e-mail
    // button the lists' e-mail command, the SMS button the SMS command's availability, the
    // letters button the current display's letter action.
    environnement.Disponible = [this](TypeDisponibiliteAffichage ADisponibilite) {
        if (ADisponibilite == TypeDisponibiliteAffichage::EnvoiEmail)
            return FGestionMenus && FGestionMenus->Gestion().Publipostage().EnvoyerEmailListeCourante(true, false);
        if (ADisponibilite == TypeDisponibiliteAffichage::SMS) {
            TMondeSMSProgramme* sms = FMondeSMS ? FMondeSMS->Monde() : nullptr;
            return sms && sms->EnvoiSMSDisponible(true, true);
        }
        if (ADisponibilite == TypeDisponibiliteAffichage::Courrier) {
            const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
            auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr;
            return composition && composition->PublipostageCourrier();
        }
        const IPtr<IDefinitionImpression> catalogue = DonnerDefinitionImpression();
        if (!catalogue)
            return false;
        switch (ADisponibilite) {
        case TypeDisponibiliteAffichage::Impression: return catalogue->ImpressionDisponible();
        case TypeDisponibiliteAffichage::ImpressionParMail: return catalogue->ImpressionMailDisponible();
        default: return false;
        }
    };
    FEcranPrincipal = FairePossede<TEcranPrincipalRiredivod>(std::move(environnement));
    FEcranPrincipal->SurFermetureAcceptee = [this] { Terminer(); };
    InstallerFabriquePublipostage(true);
    SetFichePrincipale(FEcranPrincipal.get(), false);
}

void TApplicationRiredivod::SurBaseChargee()
{
    if (!FFicheGlobales || !FEcranPrincipal)
        return;
    // Saved under another name, the base stays on screen: only the titles change.
    if (FBaseAffichee) {
        FFicheGlobales->FichierOzMNomFichier();
        return;
    }
    FBaseAffichee = true;
    // The courses' visualisable flag follows the user's visibility settings, which may have
    // changed since the base was saved (another user, data filtering switched): recomputed once
    // before anything shows the courses.
    const TContexteVisibilite visibilite = ContexteVisibiliteProgramme(DonnerBaseXiOVCourante());
    if (visibilite.Base)
        RecalculerVisibilites(visibilite);
    // The base just opened heads the recent bases.
    if (FFicheMenus)
        FFicheMenus->RafraichirMenusReouvrir();
    FFicheGlobales->FichierOzMCharge(true);
    // The week panel's calendars once the window shows the base.
    if (!FCalendriers)
        FCalendriers = FairePossede<TCalendriersFenetrePrincipale>();
    FCalendriers->Ouvrir(FEcranPrincipal->ObjetDomaine());
    FFicheGlobales->ProgrammerSauvegardeAutomatique();
    const TBaseXiOV* base = DonnerBaseXiOVCourante();
    if (base && base->ParametresTemps() && base->ParametresTemps()->ClotureAutomatique())
        FFicheGlobales->ProgrammerClotureAutomatique();
    // The user's settings are loaded: the interface takes the user's language, or, when it is
    // already in it, the base's own words go into the texts.
    if (FEtapeLibelles) {
        const TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        if (parametres && parametres->ChoixLangue() != TChoixLangue::TypeChoixLangueEnCours())
            (void)TChangementDeLangueOV::AppliquerLaLangue(
                parametres->ChoixLangue(), ContexteChangementDeLangueProgramme(*FEtapeLibelles, SourceObjetDomainePrincipal()));
        else
            (void)FEtapeLibelles->AppliquerLibelles();
    }
}

void TApplicationRiredivod::CreerEtapeLibelles()
{
    TContexteEtapeLibelles contexte;
    contexte.Base = [this] { return FFamilles ? FFamilles->Base() : nullptr; };
    contexte.ChargerModule = [] {
        // The module of the language the interface is in, loaded afresh.
        switch (TChoixLangue::TypeChoixLangueEnCours()) {
        case TypeChoixLangue::CL_LangueItalien:
            return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::Italian, QLocale::Italy));
        case TypeChoixLangue::CL_LangueAnglais:
            return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::English, QLocale::UnitedKingdom));
        case TypeChoixLangue::CL_LangueFrancais:
            break;
        }
        return TChangementDeLangue::ChargerModuleDeRessources(QLocale(QLocale::French, QLocale::France));
    };
    contexte.RafraichirInterface = [this] {
        if (FFicheMenus)
            FFicheMenus->ViderMenuAfficher();
        // The column titles first: the display rebuilt below takes its lists' titles from them.
        if (auto* net = dynamic_cast<TSupNetBaseUtilisateur*>(DonnerListeNetBases().GetNetBase(0, nullptr)))
            if (TCatalogueColonnes* catalogue = CatalogueColonnes(*net))
                catalogue->InitialiserTitresColonnes();
        if (FEcranPrincipal)
            (void)FEcranPrincipal->Moteur().MettreAJour(true, true);
        if (FFicheMenus)
            FFicheMenus->MettreAJourCaptionsMenus();
        if (FEcranPrincipal)
            FEcranPrincipal->MettreAJourHintBoutonRapides();
    };
    FEtapeLibelles = FairePossede<TEtapeLibelles>(std::move(contexte));
    (void)FFamilles->Ajouter(CreerEcransPersonnalisation(TRegistreClassesCadres::Programme(), FEtapeLibelles->Libelles()));
    // The French texts mark the four words an establishment may rename with a tag: removed here,
    // once the language is loaded and before the main window takes its texts.
    FEtapeLibelles->PreparerTextesDeLangue();
    // A stored change of the words is applied at once while a base is open.
    if (FActionsClients)
        FActionsClients->DefinirAppliquerTraduction([this] {
            if (FEtapeLibelles)
                (void)FEtapeLibelles->AppliquerLibelles();
        });
}

TMondeImpressionEmploiProgramme* TApplicationRiredivod::ImpressionsEmploi() const
{
    TImpressionsDeBase* monde = FEcransImpression ? FEcransImpression->Monde() : nullptr;
    return monde ? monde->Emploi() : nullptr;
}

void TApplicationRiredivod::SurOuvertureFermetureBase(TBaseXi* ABase, TypeOperationOuverture AOperation)
{
    if (AOperation == TypeOperationOuverture::cNotifApresOuverture && !FBaseMondes) {
        FBaseMondes = ABase;
        if (FContexteFiche)
            FContexteFiche->Ouvrir();
        if (TBaseXiOV* base = dynamic_cast<TBaseXiOV*>(ABase); base && FFamilles)
            FFamilles->Ouvrir(*base, [base] { return ParametresUtilisateurDeLaBase(base); });
        return;
    }
    if (AOperation == TypeOperationOuverture::cNotifAvantFermeture && ABase == FBaseMondes) {
        // The screens go before the worlds they were handed, the worlds before their base; the
        // course sheet shows nothing of a closed base.
        if (FOperationsCours)
            FOperationsCours->FenetreFicheCours().MasquerFicheCours();
        if (FCalendriers)
            FCalendriers->Fermer();
        if (FEcranPrincipal)
            FEcranPrincipal->LibererAffichage();
        if (FFamilles)
            FFamilles->Fermer();
        if (FContexteFiche)
            FContexteFiche->Fermer();
        FBaseMondes = nullptr;
        return;
    }
    if (AOperation != TypeOperationOuverture::cNotifApresFermeture || !FBaseAffichee || !FFicheGlobales)
        return;
    FBaseAffichee = false;
    FFicheGlobales->FichierOzMCharge(false);
}

void TApplicationRiredivod::SignalerFamille(const QString& AFamille, const QString& ARaison)
{
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgFamilleEcransNonPreparee().arg(AFamille, ARaison),
                                                  QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
}

TContexteMondeDisponibilites TApplicationRiredivod::ContexteMondeDisponibilites()
{
    TContexteMondeDisponibilites contexte;
    contexte.SemainesTraitement = [this] { return FFichesCours ? FFichesCours->DomaineTraitement() : DomainePlein; };
    contexte.ActualiserAffichage = [] { RafraichirAffichageCourant(false, false); };
    contexte.CoursSelectionnes = [this] {
        const TypeFicheCours* fiche = FOperationsCours ? FOperationsCours->FicheCours() : nullptr;
        return fiche ? ListerCoursFicheSansFilsRedondants(*fiche) : std::vector<uint32_t>();
    };
    contexte.AvecPatience = [](const QString& ATexte, const std::function<void()>& AEcriture) {
        ExecuterAvecPatienceImpSkinnee(ATexte, AEcriture, false, {}, false);
    };
    return contexte;
}

void TApplicationRiredivod::InstallerCrochetsConnexion()
{
    DefinirCrochetsConnexion(CrochetsConnexionModeAcces([] { DonnerEvenementChangementApplication().Invoquer(); }));
}

void TApplicationRiredivod::Connecter()
{
    QString titre = demarrage::TitreConnexion();
    if (IPtr<IInformationApplicationOV> info = DonnerExtension<IInformationApplicationOV>())
        titre = titre.replace(QStringLiteral("%s"), QStringLiteral("%1"))
                    .arg(info->StrVersionOV(1, false, TypeApplicationReseau::AR_Defaut, true));
    if (SaisirLeLogin(titre, false) && EstConnecte())
        return;
    (void)DonnerDialoguesApplication().OzmMessage(demarrage::MsgPasConnexion(), QString(), TOzMMsgDlgType::MDTInformation,
                                                  MDBOK);
    throw Exception(demarrage::MsgPasConnexion());
}

// ---------------------------------------------------------------------------------------------
// Shut-down

// The main window's composition makes the displays' mailing actions through the mail merges'
// factory while both exist.
void TApplicationRiredivod::InstallerFabriquePublipostage(bool AInstaller)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (auto* composition = moteur ? dynamic_cast<TCompositionAffichage*>(moteur->GetCompositionAffichage()) : nullptr)
        composition->SetFabriquePublipostage(AInstaller ? FEcransPublipostage.get() : nullptr);
}

void TApplicationRiredivod::LibererFichesPrincipales()
{
    InstallerFabriquePublipostage(false);
    if (FEcranPrincipal) {
        if (FEcranPrincipal->isVisible()) {
            TypeEtatFenetre etat;
            etat.Maximisee = FEcranPrincipal->isMaximized();
            const QRect g = FEcranPrincipal->normalGeometry();
            etat.Left = g.left();
            etat.Top = g.top();
            etat.Width = g.width();
            etat.Height = g.height();
            SauverFenetrePrincipale(etat);
        }
        SetFichePrincipale(nullptr, false);
        FEcranPrincipal.reset();
    }
    FBaseAffichee = false;
    DefinirFicheGlobales(nullptr);
    FFicheGlobales.reset();
    FGestionMenus.reset();
    if (FOperationsCours) {
        FOperationsCours->FenetreFicheCours().ContexteCommandes().Mail = nullptr;
        FOperationsCours->FenetreFicheCours().ContexteCommandes().SMS = nullptr;
    }
    FEnvoiMailFicheCours.reset();
    FCommandesExtraction.reset();
    FEtatMenus.reset();
    FCommandesMenusProgramme.reset();
    FCommandesMenus.reset();
    FFicheMenus.reset();
}

void TApplicationRiredivod::Finalize()
{
    if (FCompteurInitialisations == 1) {
        LibererFichesPrincipales();
        // The open bases go before the users base whose connected user they were read for. Each
        // loaded one is closed first, so that whoever follows the opening and closing of bases
        // lets it go before it is freed.
        TListeNetBases& bases = DonnerListeNetBases();
        for (uint32_t rang = 0; rang < bases.Longueur(); ++rang)
            if (bases.NetBaseChargee(rang))
                if (auto* net = dynamic_cast<TNetBase*>(bases.GetNetBase(rang, nullptr)))
                    net->FermerBase();
        // Freed rank by rank, so that the program's table variables forget them too: a global
        // left on a freed base would be read by the next start in the same process.
        for (uint32_t rang = bases.Longueur(); rang-- > 0;)
            bases.FreeNetBase(rang);
        bases.Vider();
        DonnerListeNetBases().DefinirInstanciateurBase({});
        DefinirCrochetsConnexion({});
        ReinitialiserEtatLogin();
        FEnregistrementsUtilisateurs.reset();
        RetirerDroitModificationCours();
        RetirerImportsUtilisateurs();
        if (FGestionBaseUtilisateurs)
            FGestionBaseUtilisateurs->LibererObjets();
        FGestionBaseUtilisateurs = nullptr;
        for (const TExtensionDemarrage& extension : FEnvironnement.Extensions)
            for (const TGUID& iid : extension.Interfaces)
                TSingletonDictionnaireExtensions::SupprimerExtension(iid);
        for (const TGUID& iid : {IGestionSkin::IID, IGestionUtilisateurConnecte::IID, IGestionBaseUtilisateurs::IID})
            TSingletonDictionnaireExtensions::SupprimerExtension(iid);
        RetirerEvaluationPlacesCours();
        DefinirFiltreModelesCours({});
        TRegistreClassesCadres::Programme().Retirer(QString::fromLatin1(TFicheAffichageNulle::NomClasse));
        // Each family withdraws its screens' classes, then its worlds go.
        FEcransTypologies = nullptr;
        if (FOperationsCours)
            RetirerCoursNonPlaces(FOperationsCours->Contexte());
        FEcransDemandes = nullptr;
        FEcransOccupation = nullptr;
        FImpressionEtatsParticuliers.reset();
        FImpressionServices.reset();
        FImpressionDebutCours.reset();
        FImpressionCoursRessource.reset();
        FEcransCoursRessource = nullptr;
        FImpressionCoursManques.reset();
        FEcransCoursManques = nullptr;
        FImpressionFichesRenseignement.reset();
        if (FActionsClients)
            FActionsClients->DefinirAppliquerTraduction(nullptr);
        FEcransImpression = nullptr;
        FImpressionAbsences.reset();
        FImpressionFeuillesPresence.reset();
        FImpressionListeEleves.reset();
        FImpressionDiplomeEleve.reset();
        FImpressionListeParents.reset();
        FImpressionDemandes.reset();
        FImpressionListeClasses.reset();
        FImpressionListeProfesseurs.reset();
        FImpressionListesProfesseursCFA.reset();
        FImpressionListeSalles.reset();
        FImpressionListeGroupes.reset();
        FImpressionGroupeParties.reset();
        FImpressionDiplomeLiens.reset();
        FImpressionListeCours.reset();
        FImpressionListeMatieres.reset();
        FImpressionMatierePerso.reset();
        FImpressionEquipePedagogique.reset();
        FImpressionCursus.reset();
        FImpressionModules.reset();
        FImpressionDiplomeCursus.reset();
        FImpressionDomainesDePresence.reset();
        FImpressionOccupationMatiere.reset();
        FImpressionProgramme.reset();
        FImpressionTauxOccupation.reset();
        FEcransListeCours = nullptr;
        FEcransListeSalles = nullptr;
        FEcransParents = nullptr;
        FMondeListesEtudiants = nullptr;
        FEcransAbsences = nullptr;
        FEcransGenerationSalles = nullptr;
        FEcransComposantes = nullptr;
        FEmail = nullptr;
        FFamilles.reset();
        // After the families, whose worlds open it.
        if (FChoixRubriques)
            FChoixRubriques->RetirerReglages();
        if (FOperationsCours)
            FOperationsCours->Contexte().DefinirDialogueSelection(nullptr);
        FFicheSelection.reset();
        // After the families: the label page's world was made over its labels.
        FEtapeLibelles.reset();
        RetirerFabriqueMoteursAffichage();
        DefinirEnvironnementSolveur(nullptr);
        FEnvironnementSolveur.reset();
        DefinirMenuContextuelGeneral(nullptr);
        FMenuContextuel.reset();
        FRenvoiAvertissements.reset();
        CrochetsPatience() = CrochetsPatienceParDefaut();
        RetirerMenuMemo();
        ReinitialiserProceduresAttente();
        FModeExclusif = false;
    }
    TApplicationClientGraphique::Finalize();
    if (FCompteurInitialisations <= 1 && FControles) {
        DonnerEvenementOuvertureFermetureBase().Remove(
            TNotifOpenCloseBaseXi::De<&TApplicationRiredivod::SurOuvertureFermetureBase>(this));
        FBaseMondes = nullptr;
        FContexteFiche.reset();
        FChoixRubriques.reset();
        FOperationsCours.reset();
        FGlobalesGraphiques.reset();
        FFichesCours.reset();
        FEtatSelection.reset();
        DefinirControlesProduit(nullptr);
        FControles.reset();
        InstallerInfosDynamiques({});
    }
}

} // namespace orv
