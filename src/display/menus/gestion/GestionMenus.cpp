#include "display/menus/gestion/GestionMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/ItemsMenuGeneral.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "runtime/traduction/ResourceString.h"

#include <QAction>

namespace orv {

ORV_RESOURCESTRING(EcrMenus_RS_ExtraireLaSelection, 65202, "Extraire la sélection")
ORV_RESOURCESTRING(EcrMenus_RS_AjouterALExtraction, 65203, "Ajouter à l'extraction")

namespace {

int32_t TagDe(QAction* ASender)
{
    return ASender ? TagItem(*ASender) : 0;
}

// Handlers of the menus that have no action on this system.
const char* const KSansAction[] = {
    "CmdStopperTestsClick", "CmdOptimiserOzMClick", "CmdLancerMultiCalculClick", "CmdChercherDepositionner1Click",
    "CmdTransformerCoursClick", "CmdResultatsClick", "CmdGererProfilMessagerieClick",
    "VerifierprsencedecourslocauxClick", "DemanderunesauvegardedesbasesmmoirepourcomparaisonClick",
    "BtnModeFonctionnementClick", "CmdChargerUnAutrePlanningClick", "CmdCreerRaccourciClick",
    "CmdEnregistrerZOrderClick", "CmdActiverDesactiverTraceCoursCourantClick",
    "CmdActiverDesactiverTracePlaceCouranteClick", "CmdActiverDesactiverTracesToutesPlacesClick",
    "CmdRappelTracesEnCoursClick", "CmdDesactiverToutesLesTracesClick", "CmdTracerMarqueurClick",
    "CmdAncienneEvaluationClick", "CmdFenetreTraceCalcul", "CmdDbgFenetreTraceOptimClick",
    "CmdAssocierProgrammeClick", "CmdEnleverServiceProgrammeClick", "CmdEvaluerCoursExtraitsClick",
    "CmdDbgTesterTriPlacesEvalClick", "CmdPublicationNetClick", "CmdTesterModeExclusifClick",
    "CmdTestOrdresSynschronesAsynchronesClick", "CmdTestsReseauClick", "CmdCreationGrosseBaseClick",
    "CmdCoursNonPlacesClick",
};

} // namespace

struct TGestionMenus::TDonnees
{
    TDonnees(TFicheMenus& AMenus, TContexteGestionMenus AContexte)
        : Menus(AMenus), Contexte(std::move(AContexte)), Grille(AMenus), Placement(Contexte.Monde, Contexte.Placement),
          Identifiants(Contexte.Monde, Contexte.Identifiants), Publipostage(Contexte.Monde, Contexte.Publipostage),
          Echanges(Contexte.Monde, Contexte.Echanges), Verification(Contexte.Monde, Contexte.Verification)
    {
    }

    TFicheMenus& Menus;
    TContexteGestionMenus Contexte;
    TLiaisonGrilleMenus Grille;
    TCommandesPlacement Placement;
    TCommandesIdentifiants Identifiants;
    TCommandesPublipostage Publipostage;
    TCommandesEchanges Echanges;
    TCommandesVerification Verification;
    // Owned by the base menu, which outlives them; made by this object and removed with it.
    std::unique_ptr<QAction> ExtraireSelection;
    std::unique_ptr<QAction> AjouterALExtraction;
    QStringList Lies;
};

TGestionMenus::TGestionMenus(TFicheMenus& AMenus, TContexteGestionMenus AContexte)
    : F(std::make_unique<TDonnees>(AMenus, std::move(AContexte)))
{
    // The two general items of the course extractions exist in no menu of the table.
    F->ExtraireSelection = std::make_unique<QAction>(LoadResString(EcrMenus_RS_ExtraireLaSelection));
    F->ExtraireSelection->setProperty(ProprieteTagItem, 1);
    F->AjouterALExtraction = std::make_unique<QAction>(LoadResString(EcrMenus_RS_AjouterALExtraction));
    F->AjouterALExtraction->setProperty(ProprieteTagItem, 3);
    for (QAction* item : {F->ExtraireSelection.get(), F->AjouterALExtraction.get()})
        QObject::connect(item, &QAction::triggered, item, [this, item] { F->Placement.GrilleCoursSurExtraction(TagDe(item)); });
    Lier();
    F->Menus.RemplirListeItemsMenuGeneral = [this](std::unique_ptr<TListeMenuContextuelItem>& AListe) {
        RemplirListeItemsMenuGeneral(&F->Menus, F->ExtraireSelection.get(), F->AjouterALExtraction.get(), AListe);
    };
}

TGestionMenus::~TGestionMenus()
{
    F->Menus.RemplirListeItemsMenuGeneral = {};
    for (const QString& nom : F->Lies)
        F->Menus.DefinirGestionnaire(nom, {});
    // The form's own handler of the top-level menus comes back.
    TFicheMenus& menus = F->Menus;
    menus.DefinirGestionnaire(QStringLiteral("SortieEditionListe"), [&menus](QAction* A) { menus.SortieEditionListe(A); });
}

TContexteGestionMenus& TGestionMenus::Contexte() { return F->Contexte; }
TLiaisonGrilleMenus& TGestionMenus::Grille() { return F->Grille; }
const TCommandesPlacement& TGestionMenus::Placement() const { return F->Placement; }
const TCommandesIdentifiants& TGestionMenus::Identifiants() const { return F->Identifiants; }
const TCommandesPublipostage& TGestionMenus::Publipostage() const { return F->Publipostage; }
const TCommandesEchanges& TGestionMenus::Echanges() const { return F->Echanges; }
const TCommandesVerification& TGestionMenus::Verification() const { return F->Verification; }
QAction* TGestionMenus::ItemExtraireSelection() const { return F->ExtraireSelection.get(); }
QAction* TGestionMenus::ItemAjouterALExtraction() const { return F->AjouterALExtraction.get(); }
QStringList TGestionMenus::GestionnairesLies() const { return F->Lies; }

void TGestionMenus::ActualiserInfoListe()
{
    QAction* item = F->Menus.Item(u"CmdReduireContenuListes");
    const QList<QIcon>& images = F->Menus.ListeImagesCommandes();
    const int32_t image = F->Placement.ImageReduireContenu();
    if (item && image < images.size())
        item->setIcon(images.at(image));
}

void TGestionMenus::Lier()
{
    TDonnees& d = *F;
    const auto lier = [&d](const char* ANom, TFicheMenus::TGestionnaire AGestionnaire) {
        const QString nom = QString::fromLatin1(ANom);
        d.Menus.DefinirGestionnaire(nom, std::move(AGestionnaire));
        d.Lies << nom;
    };
    const TCommandesPlacement& p = d.Placement;
    const TCommandesIdentifiants& i = d.Identifiants;
    const TCommandesPublipostage& m = d.Publipostage;
    const TCommandesEchanges& e = d.Echanges;
    const TCommandesVerification& v = d.Verification;

    // Placement windows and the placement state of courses.
    lier("CmdLancerCalculClick", [&p](QAction*) { p.LancerCalcul(); });
    lier("CmdResoudreEchecsClick", [&p](QAction*) { p.ResoudreEchecs(); });
    const struct
    {
        const char* Selection;
        const char* Extraits;
        TypeOperationPlacement Operation;
    } etats[] = {
        {"CmdDepositionnerSelectionClick", "CmdDepositionnerExtraitsClick", TypeOperationPlacement::Depositionner},
        {"CmdVerrouillerSelectionClick", "CmdVerrouillerExtraitsClick", TypeOperationPlacement::Verrouiller},
        {"CmdDeverrouillerSelectionClick", "CmdDeverrouillerExtraitsClick", TypeOperationPlacement::Deverrouiller},
        {"CmdNonPlacableSelectionClick", "CmdNonPlacableExtraitsClick", TypeOperationPlacement::RendreNonPlacables},
        {"CmdPlacableSelectionClick", "CmdPlacableExtraitsClick", TypeOperationPlacement::RendrePlacables},
    };
    for (const auto& etat : etats) {
        const TypeOperationPlacement operation = etat.Operation;
        lier(etat.Selection, [&p, operation](QAction*) { p.ChangerEtat(operation, true); });
        lier(etat.Extraits, [&p, operation](QAction*) { p.ChangerEtat(operation, false); });
    }
    // Extractions.
    const struct
    {
        const char* Nom;
        TypeExtractionSpeciale Extraction;
    } extractions[] = {
        {"CmdExtrairelescoursdujourClick", TypeExtractionSpeciale::CoursDuJour},
        {"CmdExtraireRessourcesALadateDuJourClick", TypeExtractionSpeciale::RessourcesDuJour},
        {"CmdExtraireCoursSurFeriesClick", TypeExtractionSpeciale::CoursSurFeries},
        {"CmdExtraireCoursAvecPbCapaciteClick", TypeExtractionSpeciale::CoursAvecPbCapacite},
        {"CmdExtraireCoursSansRessourceClick", TypeExtractionSpeciale::CoursSansRessource},
        {"CmdExtraireSeanceSansRessourceClick", TypeExtractionSpeciale::SeancesSansRessource},
        {"CmdExtraireCoursComplexesClick", TypeExtractionSpeciale::CoursComplexes},
    };
    for (const auto& x : extractions) {
        const TypeExtractionSpeciale extraction = x.Extraction;
        lier(x.Nom, [&p, extraction](QAction*) { p.Extraire(extraction); });
    }
    lier("CmdExtraireDonneesDeRubriqueClick", [&p](QAction*) { p.ExtraireDonneesDeRubrique(); });
    lier("CmdExtrairelesGroupesClick", [&p](QAction*) { p.ExtraireGroupes(); });
    lier("CmdExtraireCousinsCoursExtraitsClick", [&p](QAction*) { p.ExtraireCousins(); });
    // The current list.
    lier("CmdSelectionnerToutClick", [&p](QAction*) { p.SelectionnerTout(false); });
    lier("CmdSelectionnerToutAvecPereClick", [&p](QAction*) { p.SelectionnerTout(true); });
    lier("CmdReduireContenuListesClick", [&p](QAction*) { p.ReduireContenuListes(); });
    lier("CmdAfficherPreferencesClick", [&p](QAction*) { p.AfficherPreferences(); });
    lier("CmdPersonnalisationDesListesClick", [&p](QAction*) { p.PersonnaliserListe(); });
    lier("BtnConfigurerGrilleRessourceClick", [&p](QAction* A) { p.ConfigurerGrilleRessource(A); });
    lier("InfoAffichageClick", [&p](QAction*) { p.InfoAffichage(); });
    lier("SortieEditionListe", [this](QAction* A) {
        F->Menus.SortieEditionListe(A);
        ActualiserInfoListe();
    });

    // Users, connection and identifiers.
    lier("CmdSaisirIdentifiantConnexionClick", [&i](QAction*) { i.SaisirIdentifiantConnexion(); });
    lier("CmdEffacerlesidentifiantsConnexionClick", [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::Connexion); });
    lier("CmdEffacerLesIdentifiantsCASClick", [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::CAS); });
    lier("CmdEffacerlesidentifiantsClick", [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::Identifiant); });
    lier("CmdReporterUIDversCASClick", [&i](QAction*) { i.ReporterUIDVersCAS(); });
    lier("CmdChangerDeConnexionClick", [&i](QAction*) { i.ChangerDeConnexion(); });
    lier("CmdModifierMotDePasseClick", [&i](QAction*) { i.ModifierMotDePasse(); });

    // Mailing, letters, SMS and booking requests.
    lier("MailBtnClick", [&m](QAction*) { m.MailBtn(); });
    lier("CmdEnvoiMailEtatDemandeClick", [&m](QAction*) { (void)m.EnvoyerEmailListeCourante(false, true); });
    lier("BtnCourrierClick", [&m](QAction*) { m.Publipostage(TypePublipostage::Courrier); });
    lier("BtnEtiquetteClick", [&m](QAction*) { m.Publipostage(TypePublipostage::Etiquette); });
    lier("BtnSMSClick", [&m](QAction*) { m.Publipostage(TypePublipostage::SMS); });
    lier("CmdMessagerieElectroniqueClick", [&m](QAction*) { m.EditerMessagerie(); });
    lier("CmdValiderUnedemandeClick", [&m](QAction*) { m.ValiderDemandes(); });
    lier("CmdRefuserunedemandeClick", [&m](QAction*) { m.RefuserDemandes(); });
    lier("CmdAnnulerunedemandeClick", [&m](QAction*) { m.AnnulerDemandes(); });
    lier("CmdLettreTypeDefautEditableClick", [&m](QAction*) { m.LettresTypesDefaut(true); });
    lier("CmdLettreTypeDefautManquanteClick", [&m](QAction*) { m.LettresTypesDefaut(false); });

    // Data exchange, base files and updates.
    lier("CmdImportASCIIClick", [&e](QAction* A) { e.ImportTexte(TagDe(A)); });
    lier("CmdImportASCIIAutoClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportTexteAuto); });
    lier("CmdImportLDAPClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportLDAP); });
    lier("CmdImportSQLClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportSQL); });
    lier("CmdExportASCIIClick", [&e](QAction* A) { e.ExportTexte(TagDe(A)); });
    lier("CmdExportASCIIAutoClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExportTexteAuto); });
    lier("CmdExportAutoSQLClick", [&e](QAction*) { e.ExportAuto(TypeExportAuto::SQL); });
    lier("CmdExporterVersLumerelClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExportLumerelManuel); });
    lier("CmdExporterAutoVersLumerelClick", [&e](QAction*) { e.ExportAuto(TypeExportAuto::Lumerel); });
    lier("CmdExportAutoLumerelHebergeClick", [&e](QAction*) { e.ExportAuto(TypeExportAuto::LumerelHeberge); });
    lier("CmdExporteStarSAClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExporteStarSA); });
    lier("CmdExportICALClick", [&e](QAction*) { e.ExportICal(false); });
    lier("CmdExportAutomatiqueICALClick", [&e](QAction*) { e.ExportICal(true); });
    lier("CmdArchiveBaseClick", [&e](QAction* A) { e.ArchiverBase(TagDe(A)); });
    lier("CmdConvertirBaseClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ConvertirBase); });
    lier("CmdComparer2BasesClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::Comparer2Bases); });
    lier("CmdParametrerContenuClick", [&e](QAction*) { e.ParametrerAssistance(); });
    lier("CmdParametrerContenuDebutClick", [&e](QAction*) { e.ParametrerAssistance(); });
    lier("CmdRepertoireDestinationClick", [&e](QAction*) { e.Dialogue(TypeDialogueEchange::RepertoireDestinationWeb); });
    lier("CmdActiverDesactiverMAJAutoClick", [&e](QAction*) { e.BasculerMAJAutomatique(); });
    lier("CmdMAJOVClick", [&e](QAction*) { e.MettreAJour(); });

    // Verification and developer tools.
    lier("CmdVerifierBaseClick", [&v](QAction*) { v.VerifierBase(); });
    lier("CmdVerifierCoursSelectionnesClick", [&v](QAction*) { v.VerifierCoursSelectionnes(); });
    lier("CmdMenuSarvexVerifierCoursSelectionnesClick", [&v](QAction*) { v.VerifierCoursSelectionnesSarvex(); });
    const struct
    {
        const char* Nom;
        TypeOutilDeveloppeur Outil;
    } outils[] = {
        {"CmdActiverDesactiverServiceVerifiableClick", TypeOutilDeveloppeur::ActiverDesactiverVerificateur},
        {"CmdMenuSarvexVerifierBaseClick", TypeOutilDeveloppeur::VerifierBaseManuellement},
        {"CmdMenuSarvexCorrigerBaseClick", TypeOutilDeveloppeur::CorrigerBase},
        {"CmdOptionsDebugClick", TypeOutilDeveloppeur::OptionsDebug},
        {"TestUnitDumpXML1Click", TypeOutilDeveloppeur::TestsCalculateur},
        {"TestUnitDumpXML2Click", TypeOutilDeveloppeur::TestsCalculateurXML},
        {"CmdTestParametreBaseClick", TypeOutilDeveloppeur::TestsParametresBase},
        {"CmdTestsChargeClick", TypeOutilDeveloppeur::TestsCharge},
        {"CmdTestsCalculClick", TypeOutilDeveloppeur::TestsCalcul},
        {"CmdtestIdentiteSerialiserDeserialiserClick", TypeOutilDeveloppeur::IdentiteSerialiserDeserialiser},
        {"CmdTestServicesBaseUtilisateursClick", TypeOutilDeveloppeur::TestsServicesBaseUtilisateurs},
        {"CmdTestsAffichageLancerClick", TypeOutilDeveloppeur::TestsAffichageLancer},
        {"CmdTestsAffichageStopperClick", TypeOutilDeveloppeur::TestsAffichageStopper},
        {"TestDialogueClick", TypeOutilDeveloppeur::TestDialogue},
    };
    for (const auto& o : outils) {
        const TypeOutilDeveloppeur outil = o.Outil;
        lier(o.Nom, [&v, outil](QAction*) { v.Outil(outil); });
    }
    lier("CmdInfoInvocationServicesClick", [&v](QAction*) { v.InfoInvocationServices(); });
    lier("CmdTestsServicesClick", [&v](QAction*) { v.TestsServices(); });
    lier("CmdDbgDumpGenantsDirectsPlace4Click", [&v](QAction*) { v.DumpGenantsDirectsPlace4(); });
    lier("CmdDbgVerrouillerCompactageClick", [&v](QAction*) { v.BasculerCompactage(); });
    for (const char* nom : KSansAction)
        lier(nom, [](QAction*) {});
}

} // namespace orv
