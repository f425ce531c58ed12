/*
 * Applies the menu commands to the elements selected in the lists: publication, visibility,
 * colours, duplication, contributions and similar changes. A command reads the genre and selection
 * from the context, asks the user through the dialogues where needed, hands the change to the list
 * operations, then sorts or refreshes what is displayed. No state is kept here between two clicks;
 * everything comes from the environment, whose pointers are used without a test and so must be
 * set. The boolean changes other than visibility share one helper, which decides whether the
 * change may run.
 */
#include "display/menus/commandes/CommandesRessources.h"

#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IDialoguesCommandesMenus.h"
#include "display/menus/commandes/IOperationsListesMenus.h"

namespace orv {

namespace {

const QString KCleTraitementEnCours = QStringLiteral("SupConstTraitement_en_cours_...7");

// Runs a bulk change behind the waiting box, the current subject, student and resource kept.
void ChangementEnMasse(TEnvironnementCommandesMenus& E, const std::function<void()>& ATravail)
{
    IOperationsListesMenus& l = *E.Listes;
    // Done before the guard below exists, so a failure here does not trigger a restoration of
    // something never memorized.
    l.MemoriserCourants();
    // The destructor puts the current elements back once the waiting box call has returned, and
    // also when the work throws.
    struct TRestauration
    {
        IOperationsListesMenus& Listes;
        ~TRestauration() { Listes.RestaurerCourants(); }
    } restauration{l};
    E.Dialogues->AvecPatience(KCleTraitementEnCours, ATravail);
}

// A boolean change on the selection of the current genre; nothing on an empty selection or in
// consultation. Answers what the operation left unchanged.
bool ModifierBooleenSelection(TEnvironnementCommandesMenus& E, TypeProprieteRessource APropriete, bool AValeur,
                              QString* ANonModifies = nullptr)
{
    IContexteCommandesMenus& c = *E.Contexte;
    // The genre is read once and used for the selection, the resources and the operation, so the
    // three cannot disagree.
    const TypeGenreListe genre = c.GenreListeCourante();
    const TListeNumeros selection = c.Selection(genre);
    // The false result tells the caller to skip its sort or refresh, as nothing was run.
    if (selection.isEmpty() || c.ModeConsultation())
        return false;
    TListeRessourcesMenus ressources;
    // For subjects and students the resource list stays empty and the operation has only the
    // selected numbers to work on.
    if (genre != TypeGenreListe::GL_Matiere && genre != TypeGenreListe::GL_Eleve)
        ressources = c.RessourcesSelectionnees(genre);
    // Only TD parts count hours or not.
    if (APropriete == TypeProprieteRessource::ComptabiliserHeures)
        ressources.removeIf([](const TRessourceMenus& r) { return r.Genre != TypeGenreRessource::TD; });
    // The work captures local variables by reference, so AvecPatience has to run it before
    // returning and must not keep it for later.
    ChangementEnMasse(E, [&] {
        const QString reste = E.Listes->ModifierBooleen(APropriete, genre, selection, ressources, AValeur);
        if (ANonModifies)
            *ANonModifies = reste;
    });
    return true;
}

bool EstListeProfesseurs(TEnvironnementCommandesMenus& E)
{
    return E.Contexte->GenreListeCourante() == TypeGenreListe::GL_Professeur;
}

} // namespace

void CmdModifierPublicationSurClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // Tag 0 sets the property and any other tag clears it; the visibility command below uses tag 1
    // for true instead.
    if (!ModifierBooleenSelection(E, TypeProprieteRessource::Publication, ATag == 0))
        return;
    // The three lists are sorted whichever one the change was made from.
    for (TypeGenreListe g : {TypeGenreListe::GL_Professeur, TypeGenreListe::GL_Classe, TypeGenreListe::GL_Salle})
        E.Listes->Trier(g);
}

void CmdModifierReceptionSMSClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    QString nonModifies;
    if (!ModifierBooleenSelection(E, TypeProprieteRessource::ReceptionSMS, ATag == 0, &nonModifies))
        return;
    // The text returned by the operation is itself passed as the message. An empty text means
    // nothing was left out, so no alert appears; the answer is ignored because OK is the only
    // button.
    if (!nonModifies.isEmpty())
        (void)E.Dialogues->Message(nonModifies, QStringLiteral("SupRessourceModificationPartielle"),
                                   TOzMMsgDlgType::MDTAlerte, MDBOK, true);
    E.Listes->Trier(TypeGenreListe::GL_Professeur);
}

void CmdModifierSexeClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // Only the lines are refreshed, with no sort, and not at all when the helper refused the
    // change.
    if (ModifierBooleenSelection(E, TypeProprieteRessource::Sexe, ATag == 0))
        E.Contexte->MettreAJourLignes(E.Contexte->GenreListeCourante());
}

void CmdModifierHDClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    if (ModifierBooleenSelection(E, TypeProprieteRessource::ComptabiliserHeures, ATag == 0))
        E.Contexte->MettreAJourLignes(E.Contexte->GenreListeCourante());
}

void CmdAffecterCouleurClick(TEnvironnementCommandesMenus& E)
{
    // The dialog starts from the current subject's colour, and a cancel leaves before the
    // selection is read.
    const std::optional<QColor> couleur = E.Dialogues->ChoisirCouleur(E.Listes->CouleurMatiereCourante());
    if (!couleur)
        return;
    const TListeNumeros matieres = E.Contexte->Selection(TypeGenreListe::GL_Matiere);
    // Goes straight to the waiting box, so unlike the boolean changes it neither memorizes nor
    // restores the current elements.
    E.Dialogues->AvecPatience(KCleTraitementEnCours,
                              [&] { E.Listes->AffecterCouleurMatieres(matieres, *couleur); });
    E.Contexte->MettreAJourLignes(TypeGenreListe::GL_Matiere);
}

void CmdAffecterCursusClick(TEnvironnementCommandesMenus& E)
{
    const TListeRessourcesMenus classes = E.Contexte->RessourcesSelectionnees(TypeGenreListe::GL_Classe);
    std::optional<int32_t> calendrier;
    bool memeCalendrier = true;
    // Looks for one calendar common to the selected classes. Calendars 2, none, 2 give 2, as a
    // resource without one is passed over; 2 then 3 give no common calendar.
    for (const TRessourceMenus& r : classes) {
        const std::optional<int32_t> c = E.Listes->Calendrier(r);
        if (!c)
            continue;
        if (!calendrier)
            calendrier = c;
        else if (*calendrier != *c)
            memeCalendrier = false;
    }
    // With no calendar at all, or several, the dialog is not opened. The full list is passed,
    // including the resources that had no calendar.
    if (calendrier && memeCalendrier)
        E.Dialogues->AfficherCursusParPeriode(classes, *calendrier);
    // Reached in every case, even when no dialog was shown.
    E.Contexte->MettreAJourLignes(TypeGenreListe::GL_Classe);
}

void CmdDupliquerSelectionRessourceClick(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    // Any answer other than Yes, closing the box included, leaves before anything is read or
    // changed.
    if (E.Dialogues->Message(QStringLiteral("EcrMenusConfirmerDupliquerSelectionDiplome"),
                             QStringLiteral("EcrMenusDuplicationDiplomeTitre"), TOzMMsgDlgType::MDTConfirmation,
                             MDBYes | MDBCancel, true, QStringLiteral(" ?"))
        != mrYes)
        return;
    const TListeRessourcesMenus ressources = c.RessourcesSelectionnees(TypeGenreListe::GL_Classe);
    TListeNumeros copies;
    bool echec = false;
    E.Dialogues->AvecProgression(QStringLiteral("EcrMenusDuplicationEnCours"), static_cast<int32_t>(ressources.size()),
                                 [&](int32_t AIndice) {
                                     const TRessourceMenus& r = ressources.at(AIndice);
                                     // After a failure the remaining steps still come but do
                                     // nothing. Resources that are not whole classes, which this
                                     // list can hold, are passed over without counting as a
                                     // failure.
                                     if (echec || r.Genre != TypeGenreRessource::Classe)
                                         return;
                                     // A copy that could not be made ends the duplication.
                                     if (const int32_t copie = E.Listes->DupliquerClasse(r); copie != 0)
                                         copies << copie;
                                     else
                                         echec = true;
                                 });
    // Copies made before a failure are kept: if the first gives 1000 and the second gives 0, the
    // selection becomes 1000 alone. With no copy the former selection stays.
    if (!copies.isEmpty()) {
        c.DefinirSelection(TypeGenreListe::GL_Classe, copies);
        c.MettreAJourLignes(TypeGenreListe::GL_Classe);
    }
    E.Listes->Trier(TypeGenreListe::GL_Classe);
}

void CmdDupliquerModuleClick(TEnvironnementCommandesMenus& E)
{
    // Asks the same question as the cursus duplication below; the title is what tells the user
    // which of the two is meant.
    if (E.Dialogues->Message(QStringLiteral("EcrCoursConfirmerDupliquerSelection"),
                             QStringLiteral("EcrMenusDuplicationModuleTitre"), TOzMMsgDlgType::MDTConfirmation,
                             MDBYes | MDBCancel, true, QStringLiteral(" ?"))
        == mrYes)
        E.Listes->Executer(TypeOperationListe::DupliquerModules);
}

void CmdDupliquerCursusClick(TEnvironnementCommandesMenus& E)
{
    if (E.Dialogues->Message(QStringLiteral("EcrCoursConfirmerDupliquerSelection"),
                             QStringLiteral("EcrMenusDuplicationCursusTitre"), TOzMMsgDlgType::MDTConfirmation,
                             MDBYes | MDBCancel, true, QStringLiteral(" ?"))
        == mrYes)
        E.Listes->Executer(TypeOperationListe::DupliquerCursus);
}

void CmdAffecterUnApportClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // The weekly follow-up display comes first: there the tag and the current list no longer
    // matter, and no dialog opens.
    if (E.Contexte->AffichageSuiviHebdoApprentissage()) {
        E.Listes->AffecterApportHebdomadaire();
        return;
    }
    // Stays empty for lists other than the teachers', and the dialog is then opened without a
    // genre.
    std::optional<TypeSaisieApport> genre;
    if (EstListeProfesseurs(E)) {
        // Outside apprenticeship centre mode the tag is not looked at: tag 5 gives
        // QuotiteProfesseur here, but T1MaxCycleProfesseur in that mode.
        if (!E.Contexte->ModeCentreApprentissage()) {
            genre = TypeSaisieApport::QuotiteProfesseur;
        } else {
            switch (ATag) {
            case 0:
                genre = TypeSaisieApport::QuotiteProfesseur;
                break;
            case 1:
                // The weekly contribution first, then the dialog as it was created.
                E.Listes->AffecterApportHebdomadaire();
                genre = TypeSaisieApport::Creation;
                break;
            case 2:
                genre = TypeSaisieApport::QuotiteT1Professeur;
                break;
            case 3:
                genre = TypeSaisieApport::QuotiteT3Professeur;
                break;
            case 4:
                genre = TypeSaisieApport::T1MaxHebdoProfesseur;
                break;
            case 5:
                genre = TypeSaisieApport::T1MaxCycleProfesseur;
                break;
            case 6:
                genre = TypeSaisieApport::NbMoisProfesseur;
                break;
            case 7:
                genre = TypeSaisieApport::QuotiteMensuelProfesseur;
                break;
            // An unknown tag, such as 8, still opens the dialog, without a genre.
            default:
                break;
            }
        }
    }
    E.Dialogues->AfficherApport(genre);
}

void CmdAffecterunesalleselonlescritresClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->Executer(TypeOperationListe::SalleSelonCriteres);
}

void CmdRendreVisibleOuNonClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    IContexteCommandesMenus& c = *E.Contexte;
    const TypeGenreListe genre = c.GenreListeCourante();
    const TListeNumeros selection = c.Selection(genre);
    TListeRessourcesMenus ressources;
    // These four genres are passed by their selected numbers alone; the others add their
    // resources. Modules and cursus are in this group here, whereas the helper for the other
    // boolean changes leaves out only subjects and students.
    switch (genre) {
    case TypeGenreListe::GL_Matiere:
    case TypeGenreListe::GL_Eleve:
    case TypeGenreListe::GL_Module:
    case TypeGenreListe::GL_Cursus:
        break;
    default:
        ressources = c.RessourcesSelectionnees(genre);
        break;
    }
    (void)E.Listes->ModifierBooleen(TypeProprieteRessource::Visibilite, genre, selection, ressources, ATag == 1);
    // Runs after the change, so that the refresh works from the new visibility.
    E.Listes->ActualiserApresChangementVisibilite();
}

void CmdRendreTousElementsVisibleClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->RendreTousVisibles(E.Contexte->GenreListeCourante());
    E.Listes->ActualiserApresChangementVisibilite();
}

void CmdModifierProprioClick(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    const TypeGenreListe genre = c.GenreListeCourante();
    // The same condition as in the boolean helper, repeated because this change goes through
    // Executer and not through that helper.
    if (c.Selection(genre).isEmpty() || c.ModeConsultation())
        return;
    E.Listes->Executer(TypeOperationListe::Proprietaire);
    // Only these three lists are sorted again after a change of owner; the lines are refreshed for
    // any genre, once the sort is done.
    if (genre == TypeGenreListe::GL_Professeur || genre == TypeGenreListe::GL_Classe || genre == TypeGenreListe::GL_Groupe)
        E.Listes->Trier(genre);
    c.MettreAJourLignes(genre);
}

void CmdOperationListeClick(TEnvironnementCommandesMenus& E, TypeOperationListe AOperation)
{
    E.Listes->Executer(AOperation);
}

void CmdAffecterCiviliteClick(TEnvironnementCommandesMenus& E)
{
    // The choice is between teachers and everything else: any other current list leads to the
    // students and parents operation.
    E.Listes->Executer(EstListeProfesseurs(E) ? TypeOperationListe::CiviliteProfesseurs
                                              : TypeOperationListe::CiviliteElevesEtParents);
}

void CmdAffecterMaxHeuresClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // Tag 1 is the daily maximum and any other tag the weekly one. Tag 1 on the subject list runs
    // MaxHeuresJourMatieres; tag 0 on a class list runs MaxHeuresHebdoRessources.
    const bool jour = ATag == 1;
    if (E.Contexte->GenreListeCourante() == TypeGenreListe::GL_Matiere)
        E.Listes->Executer(jour ? TypeOperationListe::MaxHeuresJourMatieres : TypeOperationListe::MaxHeuresHebdoMatieres);
    else
        E.Listes->Executer(jour ? TypeOperationListe::MaxHeuresJourRessources
                                : TypeOperationListe::MaxHeuresHebdoRessources);
}

void CmdPrendreEnCompteOuNonElevesClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    E.Listes->Executer(ATag == 1 ? TypeOperationListe::LiensAvecEleves : TypeOperationListe::LiensSansEleves);
}

void CmdModifierClasseClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->Executer(TypeOperationListe::PromotionsEleves);
    // The student list is refreshed by name, whichever list is current.
    E.Contexte->MettreAJourLignes(TypeGenreListe::GL_Eleve);
}

} // namespace orv
