/*
 * Turns clicks of the extraction menu, and of some course, room and booking-request items, into
 * single calls on the extraction module, the course operations or the list operations. Each
 * handler reads the context from E.Contexte at the moment of the click and keeps no state of its
 * own. Where several contexts can hold at once, the order of the tests decides: planning, then
 * services, then courses, then the genre of the current list. Refreshing the rows, the list or the
 * focus comes after the operation, so that the display shows its result.
 */
#include "display/menus/commandes/CommandesExtraction.h"

#include "display/menus/commandes/EnvironnementCommandesMenus.h"
#include "display/menus/commandes/IContexteCommandesMenus.h"
#include "display/menus/commandes/IExtractionMenus.h"
#include "display/menus/commandes/IOperationsCoursMenus.h"
#include "display/menus/commandes/IOperationsListesMenus.h"

#include <exception>

namespace orv {

// Returns a target in every context, as the last default gives Ressources. The screens are tested
// before the list genre because a genre can still be set while another screen is in front: a
// planning with a teacher list gives RessourcesPlannings, and a subject list in a course context
// gives Cours.
TypeCibleExtraction CibleExtractionCourante(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    if (c.AffichagePlanning())
        return TypeCibleExtraction::RessourcesPlannings;
    if (c.AffichageServices())
        return TypeCibleExtraction::Services;
    if (c.ContexteCours())
        return TypeCibleExtraction::Cours;
    // These three genres are settled before the student context is asked about, so they win when
    // both hold.
    switch (c.GenreListeCourante()) {
    case TypeGenreListe::GL_Matiere:
        return TypeCibleExtraction::Matieres;
    case TypeGenreListe::GL_Module:
        return TypeCibleExtraction::Modules;
    case TypeGenreListe::GL_Cursus:
        return TypeCibleExtraction::Cursus;
    // Not an answer yet: the remaining genres go on to the student context and the second switch.
    default:
        break;
    }
    if (c.ContexteEleve())
        return TypeCibleExtraction::Eleves;
    switch (c.GenreListeCourante()) {
    case TypeGenreListe::GL_DemandeReservation:
        return TypeCibleExtraction::DemandesReservation;
    case TypeGenreListe::GL_SuiviDeDemandes:
        return TypeCibleExtraction::SuiviDemandes;
    case TypeGenreListe::GL_Parents:
        return TypeCibleExtraction::Parents;
    default:
        return TypeCibleExtraction::Ressources;
    }
}

// The display identifier picks the list, not the current list genre, so the result is the same
// whichever list is current.
TListeNumeros DemandesSelectionnees(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    return c.Selection(c.IdentifiantAffichage(2) == QLatin1String("HISTORIQUE") ? TypeGenreListe::GL_SuiviDeDemandes
                                                                                 : TypeGenreListe::GL_DemandeReservation);
}

// Keeps the order of the selection and drops the resources protected from the user: teachers 4 and
// 9 with 4 protected give 9 alone. An empty result means that there is nothing to create, either
// because the list is of another genre or because everything was dropped.
TListeRessourcesMenus RessourcesSelectionneesPourCours(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    const TypeGenreListe genre = c.GenreListeCourante();
    switch (genre) {
    case TypeGenreListe::GL_Professeur:
    case TypeGenreListe::GL_Classe:
    case TypeGenreListe::GL_Groupe:
    case TypeGenreListe::GL_Salle:
        break;
    default:
        return {};
    }
    TListeRessourcesMenus ressources;
    for (const TRessourceMenus& r : c.RessourcesSelectionnees(genre))
        if (!c.RessourceProtegeePourUtilisateur(r))
            ressources << r;
    return ressources;
}

// Follows the order of CibleExtractionCourante but knows fewer cases: modules, cursus, students,
// parents and followed requests have no branch here and open the Ressources dialog.
void CmdDefinirExtractionClick(TEnvironnementCommandesMenus& E)
{
    IContexteCommandesMenus& c = *E.Contexte;
    // A true answer stops the command before anything opens.
    if (c.TerminerSaisieDynamique())
        return;
    TypeDialogueExtraction dialogue = TypeDialogueExtraction::Ressources;
    // Gives the same value as the default, yet must stay first: without it a planning would fall
    // through to the course or list tests below and could open their dialog.
    if (c.AffichagePlanning())
        dialogue = TypeDialogueExtraction::Ressources;
    else if (c.AffichageServices())
        dialogue = TypeDialogueExtraction::Services;
    else if (c.ContexteCours())
        dialogue = TypeDialogueExtraction::Cours;
    else if (c.GenreListeCourante() == TypeGenreListe::GL_Matiere)
        dialogue = TypeDialogueExtraction::Matieres;
    else if (c.GenreListeCourante() == TypeGenreListe::GL_DemandeReservation)
        dialogue = TypeDialogueExtraction::DemandesReservation;
    E.Extraction->OuvrirDialogue(dialogue);
}

void CmdExtraireClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    IContexteCommandesMenus& c = *E.Contexte;
    if (c.TerminerSaisieDynamique())
        return;
    // Read once, before the extraction runs, so the focus test below relies on the context of the
    // click even if the extraction changes the display.
    const TypeCibleExtraction cible = CibleExtractionCourante(E);
    E.Extraction->Extraire(cible, ATag);
    // A planning or the services screen keeps the focus where the user left it.
    if (cible != TypeCibleExtraction::RessourcesPlannings && cible != TypeCibleExtraction::Services)
        c.FocusSurListeCourante();
}

void CmdExtraireElevesPresentsClick(TEnvironnementCommandesMenus& E)
{
    E.Extraction->ExtraireElevesPresents();
    E.Contexte->ActualiserAffichageCourant();
}

void CmdExtraireEnseignantsMaxT1Click(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // Tag 0 and negative tags give false, any positive tag gives true.
    E.Extraction->ExtraireEnseignantsMaxT1(ATag > 0);
}

// The flag tells the module where to read the selection: true for the service lines, false for the
// courses. In any other context the click does nothing.
void CmdExtraireRessourcesDeSelectionClick(TEnvironnementCommandesMenus& E)
{
    // The services screen first: a course list shown before it does not count any more.
    if (E.Contexte->AffichageServices())
        E.Extraction->ExtraireRessourcesDeSelection(true);
    else if (E.Contexte->ContexteCours())
        E.Extraction->ExtraireRessourcesDeSelection(false);
}

void CmdExtraireRessourcesOccupeesPlusDe100Click(TEnvironnementCommandesMenus& E)
{
    E.Extraction->ExtraireRessourcesOccupeesPlusDe100();
}

// On the services screen the tag is ignored and 0 is passed. A class list with tag 1 gives
// (Ressources, 1), while the same list behind the services screen gives (LignesServices, 0).
void CmdExtraireCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    IContexteCommandesMenus& c = *E.Contexte;
    if (c.AffichageServices()) {
        E.Extraction->ExtraireCours(TypeSourceCoursExtraits::LignesServices, 0);
        // Without this return the list genre would start a second extraction.
        return;
    }
    switch (c.GenreListeCourante()) {
    case TypeGenreListe::GL_Matiere:
        E.Extraction->ExtraireCours(TypeSourceCoursExtraits::Matieres, ATag);
        break;
    case TypeGenreListe::GL_DemandeReservation:
    case TypeGenreListe::GL_SuiviDeDemandes:
        E.Extraction->ExtraireCours(TypeSourceCoursExtraits::Demandes, ATag);
        break;
    default:
        E.Extraction->ExtraireCours(TypeSourceCoursExtraits::Ressources, ATag);
        break;
    }
}

void CmdAjouterCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    E.Extraction->ExtraireCours(E.Contexte->GenreListeCourante() == TypeGenreListe::GL_Matiere
                                    ? TypeSourceCoursExtraits::Matieres
                                    : TypeSourceCoursExtraits::Ressources,
                                ATag);
}

// Away from the services screen, adding and removing make the same call and the item's tag alone
// tells them apart. The service lines take a fixed 2 here, against the 0 of
// CmdExtraireCoursDeSelectionClick.
void CmdEnleverCoursDeSelectionClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    // The extraction module asks to confirm the removal of the service lines' courses.
    if (E.Contexte->AffichageServices())
        E.Extraction->ExtraireCours(TypeSourceCoursExtraits::LignesServices, 2);
    else
        CmdAjouterCoursDeSelectionClick(E, ATag);
}

void CmdNommerFamilleClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    E.Extraction->NommerFamille(ATag);
}

void CmdChoisirFamilleClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    E.Extraction->ChoisirFamille(ATag);
}

void CmdCreerCoursRessourceSelectionneesClick(TEnvironnementCommandesMenus& E)
{
    const TListeRessourcesMenus ressources = RessourcesSelectionneesPourCours(E);
    // A selection made up of protected resources ends here without a call, like an empty one.
    if (!ressources.isEmpty())
        E.Cours->CreerCoursParRessource(ressources);
}

void CmdRespecterLesPausesClick(TEnvironnementCommandesMenus& E, bool ARespecter)
{
    // CoursFiche(false) gives the selected courses themselves; the call item below passes true to
    // get them with their children. The property value is an integer, hence 1 or 0.
    E.Cours->Modifier(TypeProprieteCours::RespectPauses, E.Cours->CoursFiche(false), ARespecter ? 1 : 0);
}

void CmdModifierAppelObligatoireClick(TEnvironnementCommandesMenus& E, bool AObligatoire)
{
    // The course operations ask to confirm; the rows are redrawn whatever was answered.
    E.Cours->Modifier(TypeProprieteCours::AppelObligatoire, E.Cours->CoursFiche(true), AObligatoire ? 1 : 0);
    // A display without a list has no rows to refresh.
    if (E.Contexte->AffichageAvecListe())
        E.Contexte->MettreAJourLignes(E.Contexte->GenreListeCourante());
}

void CmdModifierCursusAssociesClick(TEnvironnementCommandesMenus& E)
{
    E.Cours->Executer(TypeOperationCours::ChoisirCursus);
    if (E.Contexte->AffichageAvecListe())
        E.Contexte->MettreAJourLignes(E.Contexte->GenreListeCourante());
}

// Tag 0 makes the selected rooms open to booking, any other tag closes them. It works on the room
// list alone, and an empty selection leaves without a call or a refresh.
void CmdModifierAccessibleOuiClick(TEnvironnementCommandesMenus& E, int32_t ATag)
{
    IContexteCommandesMenus& c = *E.Contexte;
    if (c.GenreListeCourante() != TypeGenreListe::GL_Salle)
        return;
    const TListeRessourcesMenus salles = c.RessourcesSelectionnees(TypeGenreListe::GL_Salle);
    if (salles.isEmpty())
        return;
    TListeNumeros numeros;
    numeros.reserve(salles.size());
    for (const TRessourceMenus& r : salles)
        numeros << r.Numero;
    // Catching here lets the refresh below run after a refusal too. Exceptions not derived from
    // std::exception still pass through to the caller.
    try {
        E.Listes->ModifierAccessibleALaReservation(numeros, ATag == 0);
    } catch (const std::exception&) {
        // The rooms service has reported its refusal; the list shows what the base now holds.
    }
    c.ActualiserListe();
}

void CmdModifierdestinatairesClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->Executer(TypeOperationListe::DestinatairesDemandes);
}

void CmdAffecterSalleDeLaDemandeClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->Executer(TypeOperationListe::SallesDesDemandes);
    // The genre is fixed to the booking requests, where the handlers above refresh the rows of the
    // current list.
    if (E.Contexte->AffichageAvecListe())
        E.Contexte->MettreAJourLignes(TypeGenreListe::GL_DemandeReservation);
}

void CmdAffecterdiplomepreferentielClick(TEnvironnementCommandesMenus& E)
{
    E.Listes->Executer(TypeOperationListe::DiplomePreferentiel);
}

} // namespace orv
