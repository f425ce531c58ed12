/*
 * Carries out the menu commands that act on courses, each as a free function working only through
 * the environment it receives. Simple commands hand one operation to E.Cours; the others first
 * obtain a value or a confirmation from E.Dialogues and change nothing when it is declined.
 * E.Contexte supplies the display state and rights, and refreshes the list lines after the
 * commands that need it. No state is kept here between two commands.
 */
#include "display/menus/commandes/CommandesCours.h"

#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IDialoguesCommandesMenus.h"
#include "display/menus/commandes/IOperationsCoursMenus.h"

namespace orv {

namespace {

void RafraichirLignesCours(TEnvironnementCommandesMenus& E)
{
    // Displays without a list have no lines to update; otherwise the kind of list currently shown
    // is the one refreshed.
    if (E.Contexte->AffichageAvecListe())
        E.Contexte->MettreAJourLignes(E.Contexte->GenreListeCourante());
}

// A course change's confirmation: its key, then the sheet's active weeks.
bool ConfirmerChangementCours(TEnvironnementCommandesMenus& E, const char* ACle)
{
    // Any answer other than Yes counts as a refusal.
    return E.Dialogues->Message(QString::fromLatin1(ACle), QString(), TOzMMsgDlgType::MDTConfirmation,
                                MDBYes | MDBCancel, false, E.Cours->TexteDomaineFiche())
           == mrYes;
}

// A value from the shared selection dialog, confirmed, set on the sheet's courses with children.
bool ModifierParSelection(TEnvironnementCommandesMenus& E, TypeChoixSelection AChoix, const char* ATitre,
                          const char* AConfirmation, TypeProprieteCours APropriete)
{
    const std::optional<int32_t> valeur = E.Dialogues->ChoisirValeur(AChoix, QString::fromUtf8(ATitre));
    // The test is on the optional and not on its value, so a chosen 0 goes on. Without a choice,
    // the confirmation is not asked at all.
    if (!valeur || !ConfirmerChangementCours(E, AConfirmation))
        return false;
    // The courses are read from the sheet only once both dialogs are over.
    E.Cours->Modifier(APropriete, E.Cours->CoursFiche(true), *valeur);
    // True tells that the change was requested, which lets a caller chain a further step; it does
    // not tell whether a course really differed.
    return true;
}

} // namespace

void CmdNouveauCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::CreerAvecRessourcesSelectionnees);
}

// The lines are refreshed after the deletion so that they reflect the courses that remain.
void CmdSupprimerCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::Supprimer);
    RafraichirLignesCours(E);
}

void CmdSupprimerSeancesClick(TEnvironnementCommandesMenus& E)
{
    // The command applies to this one display; in any other it returns silently, before anything
    // is deleted.
    if (E.Contexte->IdentifiantAffichage(2) != QLatin1String("PLANNINGHEBDONG"))
        return;
    E.Cours->Executer(TypeOperationCours::SupprimerSeancesPeriodeActive);
    RafraichirLignesCours(E);
}

void CmdSupprimerSelectionClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::SupprimerSelectionAffichage);
}

void CmdDupliquerCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::Dupliquer);
}

void CmdModifierPonderationClick(TEnvironnementCommandesMenus& E)
{
    (void)ModifierParSelection(E, TypeChoixSelection::Ponderation, "SupConstPondérations2",
                         "EcrCoursVVChangerPonderationSelection", TypeProprieteCours::Ponderation);
}

// Asks the same confirmation as CmdModifierPonderationClick, but the selection offered and the
// property written are different.
void CmdModifierPonderationT2Click(TEnvironnementCommandesMenus& E)
{
    (void)ModifierParSelection(E, TypeChoixSelection::PonderationT2, "SupConstPondérationT2",
                         "EcrCoursVVChangerPonderationSelection", TypeProprieteCours::PonderationT2);
}

void CmdModifierUneTypologieClick(TEnvironnementCommandesMenus& E)
{
    (void)ModifierParSelection(E, TypeChoixSelection::Typologie, "", "EcrCoursConfirmerChangerTypologie",
                         TypeProprieteCours::Typologie);
}

// The sheet is reactivated only once a site has been applied; giving up in either dialog leaves it
// as it is.
void CmdModifierUnSiteCoursClick(TEnvironnementCommandesMenus& E)
{
    // The dialog answers 0 for the row that stands for no site: the courses lose their site.
    if (ModifierParSelection(E, TypeChoixSelection::Site, "", "EcrCoursConfirmerChangerSite", TypeProprieteCours::Site))
        E.Cours->Executer(TypeOperationCours::ReactiverFiche);
}

// The refresh follows whatever the outcome of the operation, which is not examined here.
void CmdModifierDureeClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::ModifierDuree);
    RafraichirLignesCours(E);
}

void CmdModifierEffectifCoursClick(TEnvironnementCommandesMenus& E)
{
    // Follows the order of ModifierParSelection, value then confirmation, with an input of its own
    // in place of the shared selection dialog.
    const std::optional<int32_t> effectif = E.Dialogues->SaisirEffectif();
    if (!effectif || !ConfirmerChangementCours(E, "EcrCoursVVChangerEffectifSelection"))
        return;
    E.Cours->Modifier(TypeProprieteCours::Effectif, E.Cours->CoursFiche(true), *effectif);
}

void CmdModifierNbSeanceClick(TEnvironnementCommandesMenus& E)
{
    // The list is taken once, so the count given to the input and the change made afterwards
    // concern the same courses.
    const TListeNumeros cours = E.Cours->CoursFiche(true);
    if (cours.isEmpty())
        return;
    // Tested after the empty selection, so the message about rights appears only when there are
    // courses to change.
    if (!E.Contexte->DroitModificationCours()) {
        (void)E.Dialogues->Message(QStringLiteral("SupRessourceSuppressionImpossibleDroitUtilisateur"),
                                   QStringLiteral("EcrFicheCoursModificationImpossible"),
                                   TOzMMsgDlgType::MDTInformation, MDBOK, false);
        return;
    }
    const std::optional<int32_t> nombre =
        E.Dialogues->SaisirNombre(QStringLiteral("SupConstAffecter"), QStringLiteral("EcrListeCoursTitreNbSeance"),
                                  E.Cours->NombreSeancesCommun(cours), KNombreSeancesMaximum);
    // The input refuses more than the maximum; a value beyond it from elsewhere changes nothing.
    if (!nombre || *nombre < 0 || *nombre > KNombreSeancesMaximum)
        return;
    // Reached only with a count from 0 to KNombreSeancesMaximum, both included.
    E.Cours->Modifier(TypeProprieteCours::NombreSeances, cours, *nombre);
    RafraichirLignesCours(E);
}

void CmdModifierMatiereCoursPereClick(TEnvironnementCommandesMenus& E)
{
    const std::optional<int32_t> matiere = E.Dialogues->ChoisirMatiere();
    if (!matiere)
        return;
    // The list is kept in a variable because the sort below may come between the change and the
    // reload, and the sheet must be reloaded with the same courses.
    const TListeNumeros cours = E.Cours->CoursFiche(false);
    E.Cours->Modifier(TypeProprieteCours::Matiere, cours, *matiere);
    // The subject is the sort key in this case, so changing it can put the courses out of order.
    // Sorting comes before the reload and the refresh, which then work on the new order.
    if (E.Contexte->TriCoursParMatiere())
        E.Cours->TrierCours();
    E.Cours->RechargerFiche(cours);
    // The course list is named explicitly here, whereas RafraichirLignesCours refreshes whichever
    // kind is current.
    if (E.Contexte->AffichageAvecListe())
        E.Contexte->MettreAJourLignes(TypeGenreListe::GL_Cours);
}

void CmdAffecterUnMemoClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::AffecterMemo);
}

// Tag 12 gives variable true and mode 2, tag 1 gives false and mode 1, and tag 10 gives true and
// mode 0. A new tag must keep this two-digit scheme.
void CmdModifierProprietesPlacementCoursClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // Tags 0, 1, 10, 11, 12: the tens say variable, the units the sessions' mode.
    E.Cours->ModifierProprietesPlacement(E.Cours->CoursFiche(false), ATag > 9, ATag % 10);
}

void CmdModifierProtectionCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::ProtectionCours);
}

void CmdModifierProtectionRessourceClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::ProtectionRessources);
}

void CmdGrouperSelectionCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::Grouper);
}

void CmdNommerRegroupementClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::NommerRegroupement);
}

void CmdModifierNomGroupeClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::RenommerRegroupement);
}

void CmdCoursRegrouperSousPereClick(TEnvironnementCommandesMenus& E)
{
    const TListeNumeros cours = E.Cours->CoursFiche(false);
    if (cours.isEmpty())
        return;
    // No result at all ends the command without a message; every result that is returned leads to
    // exactly one of the messages below.
    const std::optional<TRegroupementSousPere> r = E.Cours->RegrouperSousPere(cours);
    if (!r)
        return;
    // Takes the text first and the title second. The text may be a key or, for an impossible
    // grouping, the reasons returned by the operation.
    const auto informer = [&E](const QString& ATexte, const char* ATitre) {
        (void)E.Dialogues->Message(ATexte, QString::fromLatin1(ATitre), TOzMMsgDlgType::MDTInformation, MDBOK, false);
    };
    // The order matters: the later fields are consulted only once the grouping is known to be
    // possible and not to have failed. A missing parent is then reported before asking whether
    // that parent was already in the selection.
    if (!r->Possible)
        informer(r->Raisons, "EcrMenus_RS_FusionImpossible");
    else if (r->Echec)
        informer(QStringLiteral("EcrMenus_RS_ModificationEchoue"), "EcrMenus_RS_RegroupementEchec");
    else if (!r->PereRetourne)
        informer(QStringLiteral("EcrMenus_RS_CoursSimpleRegroupe"), "EcrMenus_RS_RegroupementTermine");
    else if (r->PereDejaSelectionne)
        informer(QStringLiteral("EcrMenus_RS_CoursCoursAjoutesAuPere"), "EcrMenus_RS_RegroupementTermine");
    else
        informer(QStringLiteral("EcrMenus_RS_CoursSimpleSousPere"), "EcrMenus_RS_RegroupementTermine");
}

void CmdCoursAjouterUneSeanceClick(TEnvironnementCommandesMenus& E)
{
    const TListeNumeros cours = E.Cours->CoursFiche(false);
    if (cours.isEmpty())
        return;
    // Only the first course of the sheet gets the session, even when several are selected.
    E.Cours->AjouterSeance(cours.first());
    E.Contexte->ActualiserListe();
}

void CmdCoursTrouverSalleClick(TEnvironnementCommandesMenus& E)
{
    const std::optional<TChoixSalles> choix = E.Dialogues->ChoisirSalles();
    // Consultation mode is tested after the dialog, so rooms can still be looked up there while
    // the courses stay untouched.
    if (!choix || E.Contexte->ModeConsultation() || choix->Ressources.isEmpty())
        return;
    TListeRessourcesMenus salles;
    // The dialog may return other kinds of resources; only the rooms are passed on.
    for (const TRessourceMenus& r : choix->Ressources)
        if (r.Genre == TypeGenreRessource::Salle)
            salles << r;
    // Replacement is considered only for a single course; with several, the flag stays false
    // whatever mode was chosen in the dialog.
    bool remplacer = false;
    const TListeNumeros cours = E.Cours->CoursFiche(false);
    if (cours.size() == 1) {
        const int32_t genre = E.Cours->GenreCours(cours.first());
        // Kinds 0, 3 and 4 replace even in add mode. For kind 1, add mode gives false and the
        // other mode gives true.
        remplacer = (genre == 0 || genre == 3 || genre == 4) ? true : !choix->ModeAjout;
    }
    E.Cours->RemplacerRessources(salles, remplacer);
}

void CmdRendrePresentesLesRessourcesSurTouteLaPeriodeActivesClick(TEnvironnementCommandesMenus& E)
{
    if (E.Dialogues->Message(QStringLiteral("EcrMenusEtesVousSurRendrePresenteRessource"),
                             QStringLiteral("EcrMenusModificationCours"), TOzMMsgDlgType::MDTConfirmation,
                             MDBYes | MDBNo, true)
        != mrYes)
        return;
    // The operation runs inside the waiting display, after the confirmation. The lambda refers to
    // E without copying it, so it must run while the environment still exists.
    E.Dialogues->AvecPatience(QStringLiteral("SupConstTraitement_en_cours_...7"),
                              [&E] { E.Cours->Executer(TypeOperationCours::RendrePresentesRessources); });
}

void CmdModifierStatusExportationLumerelClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::StatutExportLumerel);
}

void CmdReactiverFicheCoursClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::ReactiverFiche);
}

void CmdAfficherDetailsClick(TEnvironnementCommandesMenus& E)
{
    // Details concern one course at a time; an empty or multiple selection does nothing.
    if (E.Cours->CoursFiche(false).size() == 1)
        E.Cours->Executer(TypeOperationCours::DetailsCours);
}

void CmdAfficherDetailsServiceClick(TEnvironnementCommandesMenus& E)
{
    if (E.Cours->FicheAvecCoursNonPlace())
        return;
    // The children are included in the list. A false answer is reported as several services being
    // selected, so the message is tied to that one cause of refusal.
    if (!E.Cours->AfficherDetailService(E.Cours->CoursFiche(true)))
        (void)E.Dialogues->Message(QStringLiteral("EcrMenus_RS_PlusieursServicesSelectionnes"),
                                   QStringLiteral("EcrMenus_RS_AffichageServiceImpossible"),
                                   TOzMMsgDlgType::MDTInformation, MDBOK, true);
}

} // namespace orv
