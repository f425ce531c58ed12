#pragma once
// The menu commands, one typed identifier each: the item table names the command an item runs,
// and each command is bound once to the object that does its work (TFicheMenus::DefinirGestionnaire).
// An identifier is named after the handler it stands for; its name serves the traces and the
// tests' messages only.
//
//   menus.DefinirGestionnaire(TypeCommandeMenu::CmdQuitterClick, [&](QAction*) { ecran.close(); });
//   NomCommandeMenu(TypeCommandeMenu::CmdQuitterClick) == u"CmdQuitterClick"

#include <cstddef>
#include <cstdint>
#include <span>

class QString;

namespace orv {

// Every command of the two main menus, of the main window's quick buttons and of the form's own
// parts (the timer, the recent bases, the menu of displays).
#define ORV_COMMANDES_MENUS(X) \
    X(SortieEditionListe) \
    X(CmdChargerBaseClick) \
    X(CmdArchiveBaseClick) \
    X(CmdNouvelleBaseClick) \
    X(CmdVerifierCoursSelectionnesClick) \
    X(CmdCreerRaccourciClick) \
    X(CmdEnregistrerClick) \
    X(CmdEnregistrerSousClick) \
    X(CmdCreerCopieBaseClick) \
    X(CmdExporterVersLumerelClick) \
    X(CmdExportAutoLumerelHebergeClick) \
    X(CmdExporterAutoVersLumerelClick) \
    X(CmdImportASCIIClick) \
    X(CmdImportASCIIAutoClick) \
    X(CmdImportLDAPClick) \
    X(CmdImportSQLClick) \
    X(CmdExportASCIIClick) \
    X(CmdExportASCIIAutoClick) \
    X(CmdExportICALClick) \
    X(CmdExportAutomatiqueICALClick) \
    X(CmdExportAutoSQLClick) \
    X(CmdExporteStarSAClick) \
    X(CmdImpressionContexteClick) \
    X(CmdImprimerFeuillePresenceListeClick) \
    X(CmdImprimerSpClick) \
    X(CmdImprimerCommandeSMSClick) \
    X(cmdAdminUtilisateursClick) \
    X(BtnModeFonctionnementClick) \
    X(CmdChangerDeConnexionClick) \
    X(CmdChargerUnAutrePlanningClick) \
    X(CmdConvertirBaseClick) \
    X(CmdVerifierBaseClick) \
    X(RechercherBaseClick) \
    X(CmdModifierMotDePasseClick) \
    X(CmdTestsReseauClick) \
    X(CmdCreationGrosseBaseClick) \
    X(CmdFermerBaseClick) \
    X(CmdQuitterClick) \
    X(CmdSelectionnerToutClick) \
    X(CmdSelectionnerToutAvecPereClick) \
    X(CmdAffecterCouleurClick) \
    X(CmdAffecterCiviliteClick) \
    X(CmdAffecterMaxHeuresClick) \
    X(CmdAffecterJoursParAnMaxClick) \
    X(CmdAffecterJoursParSemaineMaxClick) \
    X(CmdAffecterDemiJoursParSemaineMaxClick) \
    X(CmdAffecterCalendrierClick) \
    X(CmdAffecterFamilleClick) \
    X(CmdAffecterCursusClick) \
    X(CmdModifierProtectionRessourceClick) \
    X(CmdModifierProprioClick) \
    X(CmdAffecterUnApportClick) \
    X(CmdAffecterMotDePasseClick) \
    X(CmdGenererMotPasseClick) \
    X(CmdAffecterNbSallesClick) \
    X(CmdModifierUnSiteSalleClick) \
    X(CmdAffecterEffectifClick) \
    X(CmdModifierClasseClick) \
    X(CmdModifierMatiereClick) \
    X(CmdAffecterMatieresEnseigneesClick) \
    X(CmdPrendreEnCompteOuNonElevesClick) \
    X(CmdModifierPublicationSurClick) \
    X(CmdModifierHDClick) \
    X(CmdModifierSexeClick) \
    X(CmdModifierReceptionSMSClick) \
    X(CmdAffecterdiplomepreferentielClick) \
    X(CmdEffacerlesidentifiantsClick) \
    X(CmdEffacerLesIdentifiantsCASClick) \
    X(CmdEffacerlesidentifiantsConnexionClick) \
    X(CmdReporterUIDversCASClick) \
    X(CmdSaisirIdentifiantConnexionClick) \
    X(CmdModifierAccessibleOuiClick) \
    X(CmdDupliquerCursusClick) \
    X(CmdDupliquerModuleClick) \
    X(CmdDupliquerSelectionRessourceClick) \
    X(CmdRendreVisibleOuNonClick) \
    X(CmdRendreTousElementsVisibleClick) \
    X(CmdModifierdestinatairesClick) \
    X(CmdAffecterunesalleselonlescritresClick) \
    X(CmdAffecterSalleDeLaDemandeClick) \
    X(CmdValiderUnedemandeClick) \
    X(CmdRefuserunedemandeClick) \
    X(CmdAnnulerunedemandeClick) \
    X(CmdEnvoiMailEtatDemandeClick) \
    X(CmdSupprimerSelectionClick) \
    X(CmdPersonnalisationDesListesClick) \
    X(CmdAfficherPreferencesClick) \
    X(CmdNouveauCoursClick) \
    X(CreerUnCoursVideClick) \
    X(CmdCreerCoursRessourceSelectionneesClick) \
    X(CmdDupliquerCoursClick) \
    X(CmdTransformerCoursClick) \
    X(CmdModifierMatiereCoursPereClick) \
    X(CmdModifierPonderationClick) \
    X(CmdModifierPonderationT2Click) \
    X(CmdModifierDureeClick) \
    X(CmdModifierUneTypologieClick) \
    X(CmdModifierUnSiteCoursClick) \
    X(CmdModifierEffectifCoursClick) \
    X(CmdAffecterUnMemoClick) \
    X(CmdModifierProprietesPlacementCoursClick) \
    X(CmdModifierProtectionCoursClick) \
    X(CmdGrouperSelectionCoursClick) \
    X(CmdModifierNbSeanceClick) \
    X(CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick) \
    X(CmdModifierStatusExportationLumerelClick) \
    X(CmdRespecterLesPausesClick) \
    X(CmdNePasRespecterLesPausesClick) \
    X(CmdModifierAppelObligatoireClick) \
    X(CmdModifierAppelNonObligatoireClick) \
    X(CmdModifierCursusAssociesClick) \
    X(CmdCoursRegrouperSousPereClick) \
    X(CmdCoursAjouterUneSeanceClick) \
    X(CmdCoursTrouverSalleClick) \
    X(CmdSupprimerCoursClick) \
    X(CmdSupprimerSeancesClick) \
    X(CmdReactiverFicheCoursClick) \
    X(CmdAssocierProgrammeClick) \
    X(CmdEnleverServiceProgrammeClick) \
    X(CmdAfficherDetailsClick) \
    X(CmdAfficherDetailsServiceClick) \
    X(CmdNommerRegroupementClick) \
    X(CmdModifierNomGroupeClick) \
    X(CmdDefinirExtractionClick) \
    X(CmdExtraireClick) \
    X(CmdExtraireEnseignantsMaxT1Click) \
    X(CmdExtraireRessourcesALadateDuJourClick) \
    X(CmdExtraireRessourcesOccupeesPlusDe100Click) \
    X(CmdExtraireDonneesDeRubriqueClick) \
    X(CmdExtraireElevesPresentsClick) \
    X(CmdExtrairelesGroupesClick) \
    X(CmdExtraireCoursDeSelectionClick) \
    X(CmdAjouterCoursDeSelectionClick) \
    X(CmdEnleverCoursDeSelectionClick) \
    X(CmdExtraireRessourcesDeSelectionClick) \
    X(CmdNommerFamilleClick) \
    X(CmdChoisirFamilleClick) \
    X(CmdExtrairelescoursdujourClick) \
    X(CmdExtraireCoursSurFeriesClick) \
    X(CmdExtraireCoursAvecPbCapaciteClick) \
    X(CmdExtraireSeanceSansRessourceClick) \
    X(CmdExtraireCoursSansRessourceClick) \
    X(CmdExtraireCoursComplexesClick) \
    X(CmdReduireContenuListesClick) \
    X(CmdDepositionnerSelectionClick) \
    X(CmdDepositionnerExtraitsClick) \
    X(CmdVerrouillerSelectionClick) \
    X(CmdVerrouillerExtraitsClick) \
    X(CmdDeverrouillerSelectionClick) \
    X(CmdDeverrouillerExtraitsClick) \
    X(CmdNonPlacableSelectionClick) \
    X(CmdNonPlacableExtraitsClick) \
    X(CmdPlacableSelectionClick) \
    X(CmdPlacableExtraitsClick) \
    X(CmdPlacerAmenagerClick) \
    X(CmdLancerCalculClick) \
    X(CmdResoudreEchecsClick) \
    X(CmdChercherDepositionner1Click) \
    X(CmdOptimiserOzMClick) \
    X(CmdLancerMultiCalculClick) \
    X(CmdResultatsClick) \
    X(CmdPublicationNetClick) \
    X(CmdPublicationHTMLClick) \
    X(GererlespagesHTMLClick) \
    X(CmdRepertoireDestinationClick) \
    X(CmdMessagerieElectroniqueClick) \
    X(CmdGererProfilMessagerieClick) \
    X(CmdEnvoiBaseAssistanceClick) \
    X(CmdMAJOVClick) \
    X(CmdActiverDesactiverMAJAutoClick) \
    X(CmdParametrerContenuClick) \
    X(AproposClick) \
    X(CmdActiverDesactiverServiceVerifiableClick) \
    X(CmdMenuSarvexVerifierBaseClick) \
    X(CmdMenuSarvexCorrigerBaseClick) \
    X(CmdMenuSarvexVerifierCoursSelectionnesClick) \
    X(CmdTestParametreBaseClick) \
    X(CmdTestsChargeClick) \
    X(CmdTestsServicesClick) \
    X(DemanderunesauvegardedesbasesmmoirepourcomparaisonClick) \
    X(CmdTestsCalculClick) \
    X(CmdTestOrdresSynschronesAsynchronesClick) \
    X(CmdTestsAffichageLancerClick) \
    X(CmdTestsAffichageStopperClick) \
    X(CmdOptionsDebugClick) \
    X(CmdInfoInvocationServicesClick) \
    X(TestUnitDumpXML1Click) \
    X(InfoAffichageClick) \
    X(CmdTestServicesBaseUtilisateursClick) \
    X(CmdtestIdentiteSerialiserDeserialiserClick) \
    X(CmdStopperTestsClick) \
    X(CmdEnregistrerZOrderClick) \
    X(CmdActiverDesactiverTraceCoursCourantClick) \
    X(CmdActiverDesactiverTracePlaceCouranteClick) \
    X(CmdActiverDesactiverTracesToutesPlacesClick) \
    X(CmdRappelTracesEnCoursClick) \
    X(CmdDesactiverToutesLesTracesClick) \
    X(CmdTracerMarqueurClick) \
    X(CmdTesterModeExclusifClick) \
    X(CmdExtraireCousinsCoursExtraitsClick) \
    X(CmdAncienneEvaluationClick) \
    X(CmdFenetreTraceCalcul) \
    X(CmdDbgFenetreTraceOptimClick) \
    X(VerifierprsencedecourslocauxClick) \
    X(CmdDbgDumpGenantsDirectsPlace4Click) \
    X(CmdDbgTesterTriPlacesEvalClick) \
    X(CmdDbgVerrouillerCompactageClick) \
    X(CmdLettreTypeDefautManquanteClick) \
    X(CmdLettreTypeDefautEditableClick) \
    X(CmdExtractIconClick) \
    X(TestDialogueClick) \
    X(CmdParametrerContenuDebutClick) \
    X(TestUnitDumpXML2Click) \
    X(CmdComparer2BasesClick) \
    X(RechargerBaseNumeroClick) \
    X(MailBtnClick) \
    X(BtnCourrierClick) \
    X(BtnEtiquetteClick) \
    X(BtnSMSClick) \
    X(TimerExceptionTimer) \
    X(MenuAfficherClick) \
    X(CmdActualiserAffichageClick) \
    X(CmdEvaluerCoursExtraitsClick) \
    X(CmdCoursNonPlacesClick) \
    X(BtnConfigurerGrilleRessourceClick)

enum class TypeCommandeMenu : uint16_t {
    Aucune, // an item that runs nothing (a sub-menu, a separator, a title)
#define ORV_COMMANDE_MENU_VALEUR(N) N,
    ORV_COMMANDES_MENUS(ORV_COMMANDE_MENU_VALEUR)
#undef ORV_COMMANDE_MENU_VALEUR
};

// How many identifiers there are, Aucune included (the size of a table indexed by them).
inline constexpr size_t NombreCommandesMenus = 1
#define ORV_COMMANDE_MENU_UN(N) +1
    ORV_COMMANDES_MENUS(ORV_COMMANDE_MENU_UN)
#undef ORV_COMMANDE_MENU_UN
    ;

// The handler's name ("" for Aucune).
QString NomCommandeMenu(TypeCommandeMenu ACommande);

// The commands without action (optimisers, developer traces, tools of another system): nobody
// binds them and their items do nothing. Every other command an item runs is bound once by the
// running program.
std::span<const TypeCommandeMenu> CommandesSansAction();

// The areas whose work comes with a later version.
enum class TypeDomaineHorsVersion : uint8_t {
    ImpressionPublication,
    ImpressionListes,
    Etats,
    CourriersCourrielsSMS,
    ImportExport,
    TestsIntegres,
};

struct TCommandeHorsVersion
{
    TypeCommandeMenu Commande;
    TypeDomaineHorsVersion Domaine;
};

// The bound commands that tell the user their work is not in this version, each with its area;
// every other bound command does its work.
std::span<const TCommandeHorsVersion> CommandesHorsVersion();
// The area's name, as the user reads it ("impression et publication").
QString NomDomaineHorsVersion(TypeDomaineHorsVersion ADomaine);

} // namespace orv
