/*
 * Connects the program's menu commands to the objects that carry them out, and disconnects them on
 * destruction. A click reaches the handler set on the menu form, which calls a method of one of
 * five command objects; these work through the functions of one shared context. The context, the
 * command objects and two extra extraction items live in a single owned block, so the references
 * captured by the handlers stay valid as long as it does. The form is only referenced and must
 * outlive this object, whose destructor still writes to it.
 */
#include "display/menus/gestion/GestionMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/menus/gestion/ContexteGestionMenus.h"
#include "display/menus/gestion/ItemsMenuGeneral.h"
#include "display/menus/gestion/LiaisonGrilleMenus.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ResourceString.h"

#include <QAction>

namespace orv {

ORV_RESOURCESTRING(EcrMenus_RS_ExtraireLaSelection, 65202, "Extraire la sélection")
ORV_RESOURCESTRING(EcrMenus_RS_AjouterALExtraction, 65203, "Ajouter à l'extraction")

namespace {

// A missing sender gives tag 0, so commands that read a tag can also be called without a menu
// item.
int32_t TagDe(QAction* ASender)
{
    return ASender ? TagItem(*ASender) : 0;
}

} // namespace

// Holds everything the handlers refer to. The command objects keep references into Contexte, so
// this structure must not be moved or copied once built; the owning pointer keeps it at one
// address.
struct TGestionMenus::TDonnees
{
    TDonnees(TFicheMenus& AMenus, TContexteGestionMenus AContexte)
        : Menus(AMenus), Contexte(std::move(AContexte)), Grille(AMenus), Placement(Contexte.Monde, Contexte.Placement),
          Identifiants(Contexte.Monde, Contexte.Identifiants), Publipostage(Contexte.Monde, Contexte.Publipostage),
          Echanges(Contexte.Monde, Contexte.Echanges), Verification(Contexte.Monde, Contexte.Verification)
    {
    }

    TFicheMenus& Menus;
    // Must stay declared before the command objects. Members are built in declaration order and
    // destroyed in reverse, so the context exists before they bind to it and is still there when
    // they go.
    TContexteGestionMenus Contexte;
    TLiaisonGrilleMenus Grille;
    TCommandesPlacement Placement;
    TCommandesIdentifiants Identifiants;
    TCommandesPublipostage Publipostage;
    TCommandesEchanges Echanges;
    TCommandesVerification Verification;
    // Owned by the base menu, which outlives them; made by this object and removed with it.
    Possede<QAction> ExtraireSelection;
    Possede<QAction> AjouterALExtraction;
    // The commands bound by Lier, in binding order; the destructor goes through them to clear
    // their handlers.
    QList<TypeCommandeMenu> Lies;
};

// Order matters here: the block is built first, then the two items, then the bindings, and last
// the function that offers the items to the general menu. Each step uses what the earlier ones
// made.
TGestionMenus::TGestionMenus(TFicheMenus& AMenus, TContexteGestionMenus AContexte)
    : F(FairePossede<TDonnees>(AMenus, std::move(AContexte)))
{
    // The two general items of the course extractions exist in no menu of the table.
    F->ExtraireSelection = FairePossede<QAction>(LoadResString(EcrMenus_RS_ExtraireLaSelection));
    // The tag tells the two items apart, since both end in the same method: this one carries 1,
    // the other 3.
    F->ExtraireSelection->setProperty(ProprieteTagItem, 1);
    F->AjouterALExtraction = FairePossede<QAction>(LoadResString(EcrMenus_RS_AjouterALExtraction));
    F->AjouterALExtraction->setProperty(ProprieteTagItem, 3);
    // The item is captured by value, because the loop variable changes at each turn. It is also
    // the connection's context object, so the connection ends when the item is destroyed.
    for (QAction* item : {F->ExtraireSelection.get(), F->AjouterALExtraction.get()})
        QObject::connect(item, &QAction::triggered, item, [this, item] { F->Placement.GrilleCoursSurExtraction(TagDe(item)); });
    Lier();
    // The function captures this and hands out plain pointers to the items; ownership stays here.
    // The destructor must therefore clear it.
    F->Menus.RemplirListeItemsMenuGeneral = [this](Possede<TListeMenuContextuelItem>& AListe) {
        RemplirListeItemsMenuGeneral(&F->Menus, F->ExtraireSelection.get(), F->AjouterALExtraction.get(), AListe);
    };
}

// The form lives on after this object, so everything in it that points here is removed in this
// body. The block F is destroyed only after the body ends, which keeps the command objects alive
// until no handler refers to them.
TGestionMenus::~TGestionMenus()
{
    F->Menus.RemplirListeItemsMenuGeneral = {};
    for (const TypeCommandeMenu c : F->Lies)
        F->Menus.DefinirGestionnaire(c, {});
    // The form's own handler of the top-level menus comes back.
    TFicheMenus& menus = F->Menus;
    // Must follow the loop, which has just cleared this command along with the others. The handler
    // captures the form and not this object, so it stays usable after the destruction.
    menus.DefinirGestionnaire(TypeCommandeMenu::SortieEditionListe, [&menus](QAction* A) { menus.SortieEditionListe(A); });
}

// Gives write access to the context in use, not to a copy. The mailing and verification commands
// read it by reference, so an entry replaced here takes effect at their next call.
TContexteGestionMenus& TGestionMenus::Contexte() { return F->Contexte; }
TLiaisonGrilleMenus& TGestionMenus::Grille() { return F->Grille; }
const TCommandesPlacement& TGestionMenus::Placement() const { return F->Placement; }
const TCommandesIdentifiants& TGestionMenus::Identifiants() const { return F->Identifiants; }
const TCommandesPublipostage& TGestionMenus::Publipostage() const { return F->Publipostage; }
const TCommandesEchanges& TGestionMenus::Echanges() const { return F->Echanges; }
const TCommandesVerification& TGestionMenus::Verification() const { return F->Verification; }
// The pointer does not transfer ownership and is valid only while this object exists.
QAction* TGestionMenus::ItemExtraireSelection() const { return F->ExtraireSelection.get(); }
QAction* TGestionMenus::ItemAjouterALExtraction() const { return F->AjouterALExtraction.get(); }
// Returns a copy, so a caller cannot alter the list the destructor relies on.
QList<TypeCommandeMenu> TGestionMenus::CommandesLiees() const { return F->Lies; }

// Makes the icon of the command that reduces the lists follow the state given by the placement
// commands. It runs after each SortieEditionListe, through the handler bound in Lier.
void TGestionMenus::ActualiserInfoListe()
{
    QAction* item = F->Menus.Item(u"CmdReduireContenuListes");
    const QList<QIcon>& images = F->Menus.ListeImagesCommandes();
    const int32_t image = F->Placement.ImageReduireContenu();
    // The icon stays as it was when the item is not found or the image list is too short: with 3
    // images, index 2 is used and index 3 is ignored.
    if (item && image < images.size())
        item->setIcon(images.at(image));
}

// Called once, by the constructor. A command bound here must go through the local lier and not
// straight to the form, otherwise the destructor would not know that it has to clear it.
void TGestionMenus::Lier()
{
    TDonnees& d = *F;
    // Captures d by reference, which is enough because this helper is used only during Lier. The
    // handlers it receives live longer and must not capture locals of this method by reference.
    const auto lier = [&d](TypeCommandeMenu ACommande, TFicheMenus::TGestionnaire AGestionnaire) {
        d.Menus.DefinirGestionnaire(ACommande, std::move(AGestionnaire));
        d.Lies << ACommande;
    };
    // These names refer to members of the block, not to local objects, so the handlers that
    // capture them by reference remain valid after Lier returns.
    const TCommandesPlacement& p = d.Placement;
    const TCommandesIdentifiants& i = d.Identifiants;
    const TCommandesPublipostage& m = d.Publipostage;
    const TCommandesEchanges& e = d.Echanges;
    const TCommandesVerification& v = d.Verification;

    // Placement windows and the placement state of courses.
    lier(TypeCommandeMenu::CmdLancerCalculClick, [&p](QAction*) { p.LancerCalcul(); });
    lier(TypeCommandeMenu::CmdResoudreEchecsClick, [&p](QAction*) { p.ResoudreEchecs(); });
    // Each row pairs two commands with one operation: the first acts on the selection, the second
    // on the extracted courses. A new operation needs only a row.
    const struct
    {
        TypeCommandeMenu Selection;
        TypeCommandeMenu Extraits;
        TypeOperationPlacement Operation;
    } etats[] = {
        {TypeCommandeMenu::CmdDepositionnerSelectionClick, TypeCommandeMenu::CmdDepositionnerExtraitsClick, TypeOperationPlacement::Depositionner},
        {TypeCommandeMenu::CmdVerrouillerSelectionClick, TypeCommandeMenu::CmdVerrouillerExtraitsClick, TypeOperationPlacement::Verrouiller},
        {TypeCommandeMenu::CmdDeverrouillerSelectionClick, TypeCommandeMenu::CmdDeverrouillerExtraitsClick, TypeOperationPlacement::Deverrouiller},
        {TypeCommandeMenu::CmdNonPlacableSelectionClick, TypeCommandeMenu::CmdNonPlacableExtraitsClick, TypeOperationPlacement::RendreNonPlacables},
        {TypeCommandeMenu::CmdPlacableSelectionClick, TypeCommandeMenu::CmdPlacableExtraitsClick, TypeOperationPlacement::RendrePlacables},
    };
    for (const auto& etat : etats) {
        // Copied so that the handlers can capture it by value: the table is local and is gone when
        // a click arrives. The locking row, for instance, gives ChangerEtat(Verrouiller, true) for
        // the selection and ChangerEtat(Verrouiller, false) for the extracted courses.
        const TypeOperationPlacement operation = etat.Operation;
        lier(etat.Selection, [&p, operation](QAction*) { p.ChangerEtat(operation, true); });
        lier(etat.Extraits, [&p, operation](QAction*) { p.ChangerEtat(operation, false); });
    }
    // Extractions.
    const struct
    {
        TypeCommandeMenu Commande;
        TypeExtractionSpeciale Extraction;
    } extractions[] = {
        {TypeCommandeMenu::CmdExtrairelescoursdujourClick, TypeExtractionSpeciale::CoursDuJour},
        {TypeCommandeMenu::CmdExtraireRessourcesALadateDuJourClick, TypeExtractionSpeciale::RessourcesDuJour},
        {TypeCommandeMenu::CmdExtraireCoursSurFeriesClick, TypeExtractionSpeciale::CoursSurFeries},
        {TypeCommandeMenu::CmdExtraireCoursAvecPbCapaciteClick, TypeExtractionSpeciale::CoursAvecPbCapacite},
        {TypeCommandeMenu::CmdExtraireCoursSansRessourceClick, TypeExtractionSpeciale::CoursSansRessource},
        {TypeCommandeMenu::CmdExtraireSeanceSansRessourceClick, TypeExtractionSpeciale::SeancesSansRessource},
        {TypeCommandeMenu::CmdExtraireCoursComplexesClick, TypeExtractionSpeciale::CoursComplexes},
    };
    for (const auto& x : extractions) {
        // Captured by value for the same reason as the operation above, since this table also ends
        // with the method.
        const TypeExtractionSpeciale extraction = x.Extraction;
        lier(x.Commande, [&p, extraction](QAction*) { p.Extraire(extraction); });
    }
    lier(TypeCommandeMenu::CmdExtraireDonneesDeRubriqueClick, [&p](QAction*) { p.ExtraireDonneesDeRubrique(); });
    lier(TypeCommandeMenu::CmdExtrairelesGroupesClick, [&p](QAction*) { p.ExtraireGroupes(); });
    lier(TypeCommandeMenu::CmdExtraireCousinsCoursExtraitsClick, [&p](QAction*) { p.ExtraireCousins(); });
    // The current list.
    lier(TypeCommandeMenu::CmdSelectionnerToutClick, [&p](QAction*) { p.SelectionnerTout(false); });
    // Shares its method with the plain selection command; the argument true is what makes it
    // include the parents.
    lier(TypeCommandeMenu::CmdSelectionnerToutAvecPereClick, [&p](QAction*) { p.SelectionnerTout(true); });
    lier(TypeCommandeMenu::CmdReduireContenuListesClick, [&p](QAction*) { p.ReduireContenuListes(); });
    lier(TypeCommandeMenu::CmdAfficherPreferencesClick, [&p](QAction*) { p.AfficherPreferences(); });
    lier(TypeCommandeMenu::CmdPersonnalisationDesListesClick, [&p](QAction*) { p.PersonnaliserListe(); });
    // One of the few handlers that pass on the action itself, because the method takes the item
    // that was clicked.
    lier(TypeCommandeMenu::BtnConfigurerGrilleRessourceClick, [&p](QAction* A) { p.ConfigurerGrilleRessource(A); });
    lier(TypeCommandeMenu::InfoAffichageClick, [&p](QAction*) { p.InfoAffichage(); });
    // Replaces the form's own handler, so it has to call the form's method itself; without that
    // call the form's work would be lost. The icon is updated afterwards, once that work is done.
    lier(TypeCommandeMenu::SortieEditionListe, [this](QAction* A) {
        F->Menus.SortieEditionListe(A);
        ActualiserInfoListe();
    });

    // Users, connection and identifiers.
    lier(TypeCommandeMenu::CmdSaisirIdentifiantConnexionClick, [&i](QAction*) { i.SaisirIdentifiantConnexion(); });
    // This command and the next two share one method, and the enumeration value alone selects
    // which identifiers are erased. A wrong value here would erase the wrong ones.
    lier(TypeCommandeMenu::CmdEffacerlesidentifiantsConnexionClick, [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::Connexion); });
    lier(TypeCommandeMenu::CmdEffacerLesIdentifiantsCASClick, [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::CAS); });
    lier(TypeCommandeMenu::CmdEffacerlesidentifiantsClick, [&i](QAction*) { i.EffacerIdentifiants(TypeIdentifiantEfface::Identifiant); });
    lier(TypeCommandeMenu::CmdReporterUIDversCASClick, [&i](QAction*) { i.ReporterUIDVersCAS(); });
    lier(TypeCommandeMenu::CmdChangerDeConnexionClick, [&i](QAction*) { i.ChangerDeConnexion(); });
    lier(TypeCommandeMenu::CmdModifierMotDePasseClick, [&i](QAction*) { i.ModifierMotDePasse(); });

    // Mailing, letters, SMS and booking requests.
    lier(TypeCommandeMenu::MailBtnClick, [&m](QAction*) { m.MailBtn(); });
    // The second argument selects the request state mail: on a booking request list the kind
    // becomes 9 instead of 8, while on other lists it changes nothing. The returned answer is
    // dropped on purpose, as a menu click has no use for it.
    lier(TypeCommandeMenu::CmdEnvoiMailEtatDemandeClick, [&m](QAction*) { (void)m.EnvoyerEmailListeCourante(false, true); });
    lier(TypeCommandeMenu::BtnCourrierClick, [&m](QAction*) { m.Publipostage(TypePublipostage::Courrier); });
    lier(TypeCommandeMenu::BtnEtiquetteClick, [&m](QAction*) { m.Publipostage(TypePublipostage::Etiquette); });
    lier(TypeCommandeMenu::BtnSMSClick, [&m](QAction*) { m.Publipostage(TypePublipostage::SMS); });
    lier(TypeCommandeMenu::CmdMessagerieElectroniqueClick, [&m](QAction*) { m.EditerMessagerie(); });
    lier(TypeCommandeMenu::CmdValiderUnedemandeClick, [&m](QAction*) { m.ValiderDemandes(); });
    lier(TypeCommandeMenu::CmdRefuserunedemandeClick, [&m](QAction*) { m.RefuserDemandes(); });
    lier(TypeCommandeMenu::CmdAnnulerunedemandeClick, [&m](QAction*) { m.AnnulerDemandes(); });
    // This command and the next differ only by the flag: true makes the default templates
    // editable, false creates the missing ones.
    lier(TypeCommandeMenu::CmdLettreTypeDefautEditableClick, [&m](QAction*) { m.LettresTypesDefaut(true); });
    lier(TypeCommandeMenu::CmdLettreTypeDefautManquanteClick, [&m](QAction*) { m.LettresTypesDefaut(false); });

    // Data exchange, base files and updates.
    lier(TypeCommandeMenu::CmdImportASCIIClick, [&e](QAction* A) { e.ImportTexte(TagDe(A)); });
    lier(TypeCommandeMenu::CmdImportASCIIAutoClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportTexteAuto); });
    lier(TypeCommandeMenu::CmdImportLDAPClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportLDAP); });
    lier(TypeCommandeMenu::CmdImportSQLClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ImportSQL); });
    // The sender's tag is read at the click, so several items can share this command and still ask
    // for different exports.
    lier(TypeCommandeMenu::CmdExportASCIIClick, [&e](QAction* A) { e.ExportTexte(TagDe(A)); });
    lier(TypeCommandeMenu::CmdExportASCIIAutoClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExportTexteAuto); });
    // Automatic exports go through ExportAuto with their own enumeration, whereas the commands
    // that open a window go through Dialogue.
    lier(TypeCommandeMenu::CmdExportAutoSQLClick, [&e](QAction*) { e.ExportAuto(TypeExportAuto::SQL); });
    lier(TypeCommandeMenu::CmdExporterVersLumerelClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExportLumerelManuel); });
    lier(TypeCommandeMenu::CmdExporterAutoVersLumerelClick, [&e](QAction*) { e.ExportAuto(TypeExportAuto::Lumerel); });
    lier(TypeCommandeMenu::CmdExportAutoLumerelHebergeClick, [&e](QAction*) { e.ExportAuto(TypeExportAuto::LumerelHeberge); });
    lier(TypeCommandeMenu::CmdExporteStarSAClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ExporteStarSA); });
    lier(TypeCommandeMenu::CmdExportICALClick, [&e](QAction*) { e.ExportICal(false); });
    // The flag is the only difference from the manual calendar export just above.
    lier(TypeCommandeMenu::CmdExportAutomatiqueICALClick, [&e](QAction*) { e.ExportICal(true); });
    // The tag of the clicked item goes to the archiving method, which receives 0 when there is no
    // sender.
    lier(TypeCommandeMenu::CmdArchiveBaseClick, [&e](QAction* A) { e.ArchiverBase(TagDe(A)); });
    lier(TypeCommandeMenu::CmdConvertirBaseClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::ConvertirBase); });
    lier(TypeCommandeMenu::CmdComparer2BasesClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::Comparer2Bases); });
    lier(TypeCommandeMenu::CmdParametrerContenuClick, [&e](QAction*) { e.ParametrerAssistance(); });
    // A second command with the same effect as the previous one; a change to one handler usually
    // concerns both.
    lier(TypeCommandeMenu::CmdParametrerContenuDebutClick, [&e](QAction*) { e.ParametrerAssistance(); });
    lier(TypeCommandeMenu::CmdRepertoireDestinationClick, [&e](QAction*) { e.Dialogue(TypeDialogueEchange::RepertoireDestinationWeb); });
    lier(TypeCommandeMenu::CmdActiverDesactiverMAJAutoClick, [&e](QAction*) { e.BasculerMAJAutomatique(); });
    lier(TypeCommandeMenu::CmdMAJOVClick, [&e](QAction*) { e.MettreAJour(); });

    // Verification and developer tools.
    lier(TypeCommandeMenu::CmdVerifierBaseClick, [&v](QAction*) { v.VerifierBase(); });
    lier(TypeCommandeMenu::CmdVerifierCoursSelectionnesClick, [&v](QAction*) { v.VerifierCoursSelectionnes(); });
    // Not a duplicate of the previous command: this one checks the courses selected in the list,
    // while the other relies on the check of the course sheet.
    lier(TypeCommandeMenu::CmdMenuSarvexVerifierCoursSelectionnesClick, [&v](QAction*) { v.VerifierCoursSelectionnesSarvex(); });
    // These commands differ only by the tool they name, so one loop binds them all to Outil. A new
    // tool needs an enumeration value and a row here.
    const struct
    {
        TypeCommandeMenu Commande;
        TypeOutilDeveloppeur Outil;
    } outils[] = {
        {TypeCommandeMenu::CmdActiverDesactiverServiceVerifiableClick, TypeOutilDeveloppeur::ActiverDesactiverVerificateur},
        {TypeCommandeMenu::CmdMenuSarvexVerifierBaseClick, TypeOutilDeveloppeur::VerifierBaseManuellement},
        {TypeCommandeMenu::CmdMenuSarvexCorrigerBaseClick, TypeOutilDeveloppeur::CorrigerBase},
        {TypeCommandeMenu::CmdOptionsDebugClick, TypeOutilDeveloppeur::OptionsDebug},
        {TypeCommandeMenu::TestUnitDumpXML1Click, TypeOutilDeveloppeur::TestsCalculateur},
        {TypeCommandeMenu::TestUnitDumpXML2Click, TypeOutilDeveloppeur::TestsCalculateurXML},
        {TypeCommandeMenu::CmdTestParametreBaseClick, TypeOutilDeveloppeur::TestsParametresBase},
        {TypeCommandeMenu::CmdTestsChargeClick, TypeOutilDeveloppeur::TestsCharge},
        {TypeCommandeMenu::CmdTestsCalculClick, TypeOutilDeveloppeur::TestsCalcul},
        {TypeCommandeMenu::CmdtestIdentiteSerialiserDeserialiserClick, TypeOutilDeveloppeur::IdentiteSerialiserDeserialiser},
        {TypeCommandeMenu::CmdTestServicesBaseUtilisateursClick, TypeOutilDeveloppeur::TestsServicesBaseUtilisateurs},
        {TypeCommandeMenu::CmdTestsAffichageLancerClick, TypeOutilDeveloppeur::TestsAffichageLancer},
        {TypeCommandeMenu::CmdTestsAffichageStopperClick, TypeOutilDeveloppeur::TestsAffichageStopper},
        {TypeCommandeMenu::TestDialogueClick, TypeOutilDeveloppeur::TestDialogue},
    };
    for (const auto& o : outils) {
        // The value is copied for the handler: a reference to the row would dangle after this
        // method.
        const TypeOutilDeveloppeur outil = o.Outil;
        lier(o.Commande, [&v, outil](QAction*) { v.Outil(outil); });
    }
    lier(TypeCommandeMenu::CmdInfoInvocationServicesClick, [&v](QAction*) { v.InfoInvocationServices(); });
    lier(TypeCommandeMenu::CmdTestsServicesClick, [&v](QAction*) { v.TestsServices(); });
    lier(TypeCommandeMenu::CmdDbgDumpGenantsDirectsPlace4Click, [&v](QAction*) { v.DumpGenantsDirectsPlace4(); });
    // Despite the command's name, the click toggles: it unlocks the compacting when it is locked
    // and locks it otherwise.
    lier(TypeCommandeMenu::CmdDbgVerrouillerCompactageClick, [&v](QAction*) { v.BasculerCompactage(); });
}

} // namespace orv
