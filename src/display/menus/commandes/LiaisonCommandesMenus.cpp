/*
 * Binds the menu commands to the functions that carry them out. Three constant tables pair a
 * command with its work, according to what that work needs: the environment alone, the environment
 * and the clicked item's tag, or a list operation to run. LierCommandesMenus walks them once and
 * gives the menu form a small closure per row; a click then goes through that closure to the
 * command function, with the shared environment. CommandesMenusLiees walks the same tables to tell
 * which commands are bound, so a new row reaches both functions without further change.
 */
#include "display/menus/commandes/LiaisonCommandesMenus.h"

#include "display/menus/EcrMenus.h"
#include "display/menus/TableItemsMenus.h"
#include "display/menus/commandes/CommandesCours.h"
#include "display/menus/commandes/CommandesExtraction.h"
#include "display/menus/commandes/CommandesFichiers.h"
#include "display/menus/commandes/CommandesRessources.h"

#include <QAction>

namespace orv {

namespace {

using TCommande = void (*)(TEnvironnementCommandesMenus&);
using TCommandeTag = void (*)(TEnvironnementCommandesMenus&, int32_t);

// A row for work that needs nothing from the clicked item. The plain function pointer accepts a
// free function or a lambda without capture, so a row cannot carry state of its own.
struct TLiaisonSimple
{
    TypeCommandeMenu Commande;
    TCommande Travail;
};

// A row for work shared by several items or variants, told apart by the tag. The tag is not stored
// here; it is read from the action at the time of the click.
struct TLiaisonTag
{
    TypeCommandeMenu Commande;
    TCommandeTag Travail;
};

// A row without a function: its commands all go through CmdOperationListeClick and differ by the
// operation value alone.
struct TLiaisonOperationListe
{
    TypeCommandeMenu Commande;
    TypeOperationListe Operation;
};

// Functions that take a further fixed argument are wrapped in a lambda, as for the breaks: two
// commands share CmdRespecterLesPausesClick, one passing true and the other false. A command must
// stand in one of the three tables only, otherwise it would be bound twice and listed twice by
// CommandesMenusLiees.
const TLiaisonSimple KCommandesSimples[] = {
    {TypeCommandeMenu::CmdChargerBaseClick, &CmdChargerBaseClick},
    {TypeCommandeMenu::CmdNouvelleBaseClick, &CmdNouvelleBaseClick},
    {TypeCommandeMenu::CmdEnregistrerClick, &CmdEnregistrerClick},
    {TypeCommandeMenu::CmdEnregistrerSousClick, &CmdEnregistrerSousClick},
    {TypeCommandeMenu::CmdCreerCopieBaseClick, &CmdCreerCopieBaseClick},
    {TypeCommandeMenu::CmdQuitterClick, &CmdQuitterClick},
    {TypeCommandeMenu::CmdImpressionContexteClick, &CmdImpressionContexteClick},
    {TypeCommandeMenu::CmdImprimerFeuillePresenceListeClick, &CmdImprimerFeuillePresenceListeClick},
    {TypeCommandeMenu::CmdImprimerSpClick, &CmdImprimerSpClick},
    {TypeCommandeMenu::CmdPublicationHTMLClick, &CmdPublicationHTMLClick},
    {TypeCommandeMenu::GererlespagesHTMLClick, &GererlespagesHTMLClick},
    {TypeCommandeMenu::CmdImprimerCommandeSMSClick, &CmdImprimerCommandeSMSClick},
    {TypeCommandeMenu::AproposClick, &AproposClick},
    {TypeCommandeMenu::CmdDefinirExtractionClick, &CmdDefinirExtractionClick},
    {TypeCommandeMenu::CmdExtraireElevesPresentsClick, &CmdExtraireElevesPresentsClick},
    {TypeCommandeMenu::CmdExtraireRessourcesDeSelectionClick, &CmdExtraireRessourcesDeSelectionClick},
    {TypeCommandeMenu::CmdExtraireRessourcesOccupeesPlusDe100Click, &CmdExtraireRessourcesOccupeesPlusDe100Click},
    {TypeCommandeMenu::CmdCreerCoursRessourceSelectionneesClick, &CmdCreerCoursRessourceSelectionneesClick},
    {TypeCommandeMenu::CmdRespecterLesPausesClick, [](TEnvironnementCommandesMenus& E) { CmdRespecterLesPausesClick(E, true); }},
    {TypeCommandeMenu::CmdNePasRespecterLesPausesClick, [](TEnvironnementCommandesMenus& E) { CmdRespecterLesPausesClick(E, false); }},
    {TypeCommandeMenu::CmdModifierAppelObligatoireClick,
     [](TEnvironnementCommandesMenus& E) { CmdModifierAppelObligatoireClick(E, true); }},
    {TypeCommandeMenu::CmdModifierAppelNonObligatoireClick,
     [](TEnvironnementCommandesMenus& E) { CmdModifierAppelObligatoireClick(E, false); }},
    {TypeCommandeMenu::CmdModifierCursusAssociesClick, &CmdModifierCursusAssociesClick},
    {TypeCommandeMenu::CmdModifierdestinatairesClick, &CmdModifierdestinatairesClick},
    {TypeCommandeMenu::CmdAffecterSalleDeLaDemandeClick, &CmdAffecterSalleDeLaDemandeClick},
    {TypeCommandeMenu::CmdAffecterdiplomepreferentielClick, &CmdAffecterdiplomepreferentielClick},
    {TypeCommandeMenu::CmdNouveauCoursClick, &CmdNouveauCoursClick},
    // The developer item creates a course as the Edit menu's item does.
    {TypeCommandeMenu::CreerUnCoursVideClick, &CmdNouveauCoursClick},
    {TypeCommandeMenu::CmdSupprimerCoursClick, &CmdSupprimerCoursClick},
    {TypeCommandeMenu::CmdSupprimerSeancesClick, &CmdSupprimerSeancesClick},
    {TypeCommandeMenu::CmdSupprimerSelectionClick, &CmdSupprimerSelectionClick},
    {TypeCommandeMenu::CmdDupliquerCoursClick, &CmdDupliquerCoursClick},
    {TypeCommandeMenu::CmdModifierPonderationClick, &CmdModifierPonderationClick},
    {TypeCommandeMenu::CmdModifierPonderationT2Click, &CmdModifierPonderationT2Click},
    {TypeCommandeMenu::CmdModifierUneTypologieClick, &CmdModifierUneTypologieClick},
    {TypeCommandeMenu::CmdModifierUnSiteCoursClick, &CmdModifierUnSiteCoursClick},
    {TypeCommandeMenu::CmdModifierDureeClick, &CmdModifierDureeClick},
    {TypeCommandeMenu::CmdModifierEffectifCoursClick, &CmdModifierEffectifCoursClick},
    {TypeCommandeMenu::CmdModifierNbSeanceClick, &CmdModifierNbSeanceClick},
    {TypeCommandeMenu::CmdModifierMatiereCoursPereClick, &CmdModifierMatiereCoursPereClick},
    {TypeCommandeMenu::CmdAffecterUnMemoClick, &CmdAffecterUnMemoClick},
    {TypeCommandeMenu::CmdModifierProtectionCoursClick, &CmdModifierProtectionCoursClick},
    {TypeCommandeMenu::CmdModifierProtectionRessourceClick, &CmdModifierProtectionRessourceClick},
    {TypeCommandeMenu::CmdGrouperSelectionCoursClick, &CmdGrouperSelectionCoursClick},
    {TypeCommandeMenu::CmdNommerRegroupementClick, &CmdNommerRegroupementClick},
    {TypeCommandeMenu::CmdModifierNomGroupeClick, &CmdModifierNomGroupeClick},
    {TypeCommandeMenu::CmdCoursRegrouperSousPereClick, &CmdCoursRegrouperSousPereClick},
    {TypeCommandeMenu::CmdCoursAjouterUneSeanceClick, &CmdCoursAjouterUneSeanceClick},
    {TypeCommandeMenu::CmdCoursTrouverSalleClick, &CmdCoursTrouverSalleClick},
    {TypeCommandeMenu::CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick,
     &CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick},
    {TypeCommandeMenu::CmdModifierStatusExportationLumerelClick, &CmdModifierStatusExportationLumerelClick},
    {TypeCommandeMenu::CmdReactiverFicheCoursClick, &CmdReactiverFicheCoursClick},
    {TypeCommandeMenu::CmdAfficherDetailsClick, &CmdAfficherDetailsClick},
    {TypeCommandeMenu::CmdAfficherDetailsServiceClick, &CmdAfficherDetailsServiceClick},
    {TypeCommandeMenu::CmdAffecterCouleurClick, &CmdAffecterCouleurClick},
    {TypeCommandeMenu::CmdAffecterCursusClick, &CmdAffecterCursusClick},
    {TypeCommandeMenu::CmdDupliquerSelectionRessourceClick, &CmdDupliquerSelectionRessourceClick},
    {TypeCommandeMenu::CmdDupliquerModuleClick, &CmdDupliquerModuleClick},
    {TypeCommandeMenu::CmdDupliquerCursusClick, &CmdDupliquerCursusClick},
    {TypeCommandeMenu::CmdAffecterunesalleselonlescritresClick, &CmdAffecterunesalleselonlescritresClick},
    {TypeCommandeMenu::CmdRendreTousElementsVisibleClick, &CmdRendreTousElementsVisibleClick},
    {TypeCommandeMenu::CmdModifierProprioClick, &CmdModifierProprioClick},
    {TypeCommandeMenu::CmdAffecterCiviliteClick, &CmdAffecterCiviliteClick},
    {TypeCommandeMenu::CmdModifierClasseClick, &CmdModifierClasseClick},
};

// A function belongs here when its second parameter is an int32_t that it interprets itself; the
// meaning of a tag changes from one command to another. For CmdModifierSexeClick 0 sets the flag
// and 1 clears it, while for CmdRendreVisibleOuNonClick 1 shows and 2 hides.
const TLiaisonTag KCommandesAvecTag[] = {
    {TypeCommandeMenu::CmdExtraireClick, &CmdExtraireClick},
    {TypeCommandeMenu::CmdExtraireEnseignantsMaxT1Click, &CmdExtraireEnseignantsMaxT1Click},
    {TypeCommandeMenu::CmdExtraireCoursDeSelectionClick, &CmdExtraireCoursDeSelectionClick},
    {TypeCommandeMenu::CmdAjouterCoursDeSelectionClick, &CmdAjouterCoursDeSelectionClick},
    {TypeCommandeMenu::CmdEnleverCoursDeSelectionClick, &CmdEnleverCoursDeSelectionClick},
    {TypeCommandeMenu::CmdNommerFamilleClick, &CmdNommerFamilleClick},
    {TypeCommandeMenu::CmdChoisirFamilleClick, &CmdChoisirFamilleClick},
    {TypeCommandeMenu::CmdModifierAccessibleOuiClick, &CmdModifierAccessibleOuiClick},
    {TypeCommandeMenu::CmdModifierProprietesPlacementCoursClick, &CmdModifierProprietesPlacementCoursClick},
    {TypeCommandeMenu::CmdModifierPublicationSurClick, &CmdModifierPublicationSurClick},
    {TypeCommandeMenu::CmdModifierReceptionSMSClick, &CmdModifierReceptionSMSClick},
    {TypeCommandeMenu::CmdModifierSexeClick, &CmdModifierSexeClick},
    {TypeCommandeMenu::CmdModifierHDClick, &CmdModifierHDClick},
    {TypeCommandeMenu::CmdAffecterUnApportClick, &CmdAffecterUnApportClick},
    {TypeCommandeMenu::CmdRendreVisibleOuNonClick, &CmdRendreVisibleOuNonClick},
    {TypeCommandeMenu::CmdAffecterMaxHeuresClick, &CmdAffecterMaxHeuresClick},
    {TypeCommandeMenu::CmdPrendreEnCompteOuNonElevesClick, &CmdPrendreEnCompteOuNonElevesClick},
};

// To add a command that merely starts a list operation, add its row here; no handler has to be
// written. For example, a click on CmdAffecterFamilleClick ends in CmdOperationListeClick with
// TypeOperationListe::Famille.
const TLiaisonOperationListe KOperationsListes[] = {
    {TypeCommandeMenu::CmdAffecterJoursParAnMaxClick, TypeOperationListe::JoursParAnMax},
    {TypeCommandeMenu::CmdAffecterJoursParSemaineMaxClick, TypeOperationListe::JoursParSemaineMax},
    {TypeCommandeMenu::CmdAffecterDemiJoursParSemaineMaxClick, TypeOperationListe::DemiJoursParSemaineMax},
    {TypeCommandeMenu::CmdAffecterCalendrierClick, TypeOperationListe::Calendrier},
    {TypeCommandeMenu::CmdAffecterFamilleClick, TypeOperationListe::Famille},
    {TypeCommandeMenu::CmdAffecterMotDePasseClick, TypeOperationListe::MotDePasse},
    {TypeCommandeMenu::CmdGenererMotPasseClick, TypeOperationListe::GenererMotsDePasse},
    {TypeCommandeMenu::CmdAffecterNbSallesClick, TypeOperationListe::NombreSalles},
    {TypeCommandeMenu::CmdModifierUnSiteSalleClick, TypeOperationListe::SiteSalles},
    {TypeCommandeMenu::CmdAffecterEffectifClick, TypeOperationListe::Effectif},
    {TypeCommandeMenu::CmdModifierMatiereClick, TypeOperationListe::ChoisirMatieres},
    {TypeCommandeMenu::CmdAffecterMatieresEnseigneesClick, TypeOperationListe::MatieresEnseignees},
};

} // namespace

// Keeps the address of AEnvironnement in the closures and does not copy the structure. The caller
// must therefore keep that object alive, at the same address, for as long as the menus can call a
// handler; a temporary or a local that ends earlier would leave them with a dangling pointer. In
// return, a collaborator replaced in the structure later is the one the next click uses.
void LierCommandesMenus(TFicheMenus& AMenus, TEnvironnementCommandesMenus& AEnvironnement)
{
    // A pointer, so that the closures can capture it by value. Capturing the local variables by
    // reference would leave them dangling once this function returns.
    TEnvironnementCommandesMenus* e = &AEnvironnement;
    // The closure holds its own copy of the function pointer, since the loop variable is gone by
    // the time of the click. The action is ignored.
    for (const TLiaisonSimple& l : KCommandesSimples)
        AMenus.DefinirGestionnaire(l.Commande, [e, c = l.Travail](QAction*) { c(*e); });
    // The tag is looked up on each click, so a change of the item's tag after binding is taken
    // into account. A call without an action falls back to tag 0, which is a real choice for some
    // commands: the boolean changes take it as setting the flag.
    for (const TLiaisonTag& l : KCommandesAvecTag)
        AMenus.DefinirGestionnaire(l.Commande,
                                   [e, c = l.Travail](QAction* A) { c(*e, A ? TagItem(*A) : 0); });
    // The operation is fixed at binding time, so these commands do not look at the action and work
    // the same when it is null.
    for (const TLiaisonOperationListe& l : KOperationsListes)
        AMenus.DefinirGestionnaire(l.Commande,
                                   [e, o = l.Operation](QAction*) { CmdOperationListeClick(*e, o); });
}

// Answers from the tables and not from the menu form, so it can be called before or without
// LierCommandesMenus and gives the same list each time. The order is that of the binding: simple
// rows, rows with a tag, then list operations.
QList<TypeCommandeMenu> CommandesMenusLiees()
{
    QList<TypeCommandeMenu> commandes;
    for (const TLiaisonSimple& l : KCommandesSimples)
        commandes << l.Commande;
    for (const TLiaisonTag& l : KCommandesAvecTag)
        commandes << l.Commande;
    // A fourth table would need its loop here as well as in LierCommandesMenus; with one of the
    // two left out, the answer would no longer match what is really bound.
    for (const TLiaisonOperationListe& l : KOperationsListes)
        commandes << l.Commande;
    return commandes;
}

} // namespace orv
