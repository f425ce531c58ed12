/*
 * Carries out the extraction's requests on the course sheet, the lists and the display engine. The
 * operations' context is fetched anew for each request that needs it, so FContexte must hold a
 * function, and a null sheet gives an empty or skipped result. List selections live in the shared
 * InfosListes table, indexed by kind, and every change made here goes through DefinirSelection so
 * that the entry and its display stay in step.
 */
#include "app/mondes/cours/EcransExtractionProgramme.h"

#include "data/utilisateurs/ServicesClient.h"
#include "display/moteur/AccesMoteursAffichage.h"

#include "app/mondes/cours/EcransOperationsCoursProgramme.h"
#include "business/rubriques/Rubrique.h"
#include "screens/cours/fiche/GestionFicheCours.h"

#include "operations/cours/SelectionFicheCours.h"
#include "operations/fiche/FicheCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "runtime/patience/PatienceSkinnee.h"
#include "screens/services/ecran/EcranServicesCourant.h"
#include "users/parametres/AffichageListeOV.h"
#include "users/parametres/InfosListes.h"

namespace orv {

namespace {

// The one answer Confirmer takes as consent; any other code counts as a refusal.
constexpr int32_t KOuiExtraction = 6;

} // namespace

std::vector<uint32_t> TEcransExtractionProgramme::CoursFiche()
{
    const TContexteOperationsCours contexte = FContexte();
    return contexte.Fiche ? ListerCoursFicheSansFilsRedondants(*contexte.Fiche) : std::vector<uint32_t>{};
}

void TEcransExtractionProgramme::SelectionnerCoursDansFiche(const std::vector<uint32_t>& ACours, bool AReinitialiser)
{
    TContexteOperationsCours contexte = FContexte();
    SelectionnerCoursDansFicheCours(contexte, ACours, AReinitialiser, false);
}

void TEcransExtractionProgramme::AfficherFicheCours()
{
    // Not forced: the program's screens then hide a sheet without courses instead of showing it.
    FContexte().Ecrans.AfficherFicheCours(false);
}

// The resources of the lines selected on the course sheet window (none while it was not shown).
std::vector<uint32_t> TEcransExtractionProgramme::RessourcesSelectionneesFiche()
{
    const TContexteOperationsCours contexte = FContexte();
    // The sheet window is reached through the program's own screens class, so with another
    // implementation the cast gives null and the result is empty.
    const auto* ecrans = dynamic_cast<const TEcransOperationsCoursProgramme*>(&contexte.Ecrans);
    if (!contexte.Fiche || !ecrans || !ecrans->FicheCours())
        return {};
    std::vector<uint32_t> ressources;
    // Selected line numbers are looked up in the sheet, and lines not found or without a resource
    // are dropped: resources 12, 0 and 40 give 12 and 40. Two lines with the same resource give it
    // twice.
    for (uint32_t n : ecrans->FicheCours()->RubriquesSelectionnees())
        if (const TRubrique* r = contexte.Fiche->TRubriqueNumero(n); r && r->NumeroRessource() != 0)
            ressources.push_back(r->NumeroRessource());
    return ressources;
}

void TEcransExtractionProgramme::ActualiserDomainesFiche()
{
    const TContexteOperationsCours contexte = FContexte();
    if (contexte.Fiche) {
        contexte.Fiche->ActualiserDomaines(true);
        contexte.Fiche->MAJDisponibilites();
    }
}

void TEcransExtractionProgramme::ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& ATravail)
{
    ExecuterAvecPatienceImpSkinnee(ATexte, ATravail, false, {}, false);
}

void TEcransExtractionProgramme::Informer(const QString& ATexte)
{
    FContexte().Dialogues.Information(ATexte);
}

bool TEcransExtractionProgramme::Confirmer(const QString& ATexte)
{
    // The box with the user's "do not ask again" answers yes by itself when he skips them.
    return FContexte().Dialogues.ConfirmationAvecCase(ATexte) == KOuiExtraction;
}

void TEcransExtractionProgramme::AfficherListeCours()
{
    // The outcome of the switch is dropped, so the caller is not told whether the list came up.
    if (const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage())
        (void)moteur->PermuterSur(QStringLiteral("PLANNINGS"), QStringLiteral("COURS"), QStringLiteral("LISTE"), false);
}

void TEcransExtractionProgramme::ActualiserAffichageCourant()
{
    FContexte().Ecrans.ActualiserAffichageCourant(true, false);
}

// The current list shows its rows again after the extraction changed: its own deletion of its
// selection deletes articles, which an extraction never does.
void TEcransExtractionProgramme::SupprimerSelectionListe(bool)
{
    if (IAffichageListeOV* liste = AffichageListe(GenreListeCourant()); liste && liste->Liste())
        liste->MettreAJourLignes();
}

TypeGenreListe TEcransExtractionProgramme::GenreListeCourant()
{
    // The leading :: is needed: without it the name would find this method, which would call
    // itself without end.
    return ::orv::GenreListeCourant();
}

std::vector<uint32_t> TEcransExtractionProgramme::SelectionListeCourante()
{
    return InfosListes()[size_t(GenreListeCourant())].Selection.CopierVersTableau();
}

void TEcransExtractionProgramme::ViderSelectionListe()
{
    DefinirSelection(GenreListeCourant(), {});
}

void TEcransExtractionProgramme::ViderSelectionsDesListes(const std::vector<TypeGenreListe>& AListes)
{
    for (const TypeGenreListe genre : AListes)
        DefinirSelection(genre, {});
}

bool TEcransExtractionProgramme::AffichageOccupation()
{
    // Without an engine the answer is false, as for any other second-level display.
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur && moteur->DonnerIDAffichageCourant(2) == QStringLiteral("OCCUPATION");
}

void TEcransExtractionProgramme::AjouterASelectionListe(const std::vector<uint32_t>& ARelations)
{
    // DefinirSelection replaces the whole selection, so the current one is read first and
    // extended. With 4 and 7 selected, adding 7 and 9 passes on 4, 7, 7, 9; repeats are not
    // filtered here.
    std::vector<uint32_t> selection = SelectionListeCourante();
    selection.insert(selection.end(), ARelations.begin(), ARelations.end());
    DefinirSelection(GenreListeCourant(), selection);
}

std::vector<uint32_t> TEcransExtractionProgramme::CoursDesServicesSelectionnes(bool)
{
    return CoursDesLignesServicesSelectionnees();
}

void TEcransExtractionProgramme::RestaurerExtractionGeneration()
{
    if (FRestaurerExtractionGeneration)
        FRestaurerExtractionGeneration();
}

// The entry's selection and the list that shows it (the null display when none does).
void TEcransExtractionProgramme::DefinirSelection(TypeGenreListe AGenre, const std::vector<uint32_t>& ANumeros)
{
    TEMPLATE_ENSEMBLE<uint32_t> selection;
    selection.AffecterValeurs(ANumeros);
    // A reference is required, since a copy would leave the shared table unchanged. The entry is
    // written before the display is told, so code that reads the table during SetSelection already
    // finds the new selection.
    TypeInfosListe& entree = InfosListes()[size_t(AGenre)];
    entree.Selection = selection;
    if (entree.FInfosListe)
        entree.FInfosListe->SetSelection(selection);
}

IAffichageListeOV* TEcransExtractionProgramme::AffichageListe(TypeGenreListe AGenre)
{
    // The pointer is borrowed from the table entry and may be null, so callers test it and use it
    // at once rather than keep it.
    return InfosListes()[size_t(AGenre)].FInfosListe.get();
}

} // namespace orv
