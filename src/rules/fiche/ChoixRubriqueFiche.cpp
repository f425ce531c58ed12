/*
 * Runs the change of one rubric on the edited sheet, from the request to the refreshed display.
 * The entry without a sheet looks up the installed IFicheEditeeChoix and its form, then hands over
 * to the full version. That one records what is being edited in the shared EtatEditionFiche before
 * any form is asked, then branches: subjects go one by one through AjouterMatiereFiche, other
 * genres through AppliquerLignesChoisies. A cancelled choice leaves the rubrics as they were,
 * though the edit state has already been written.
 */
#include "rules/fiche/ChoixRubriqueFiche.h"

#include "business/rubriques/Rubrique.h"
#include "platform/rtl/Possede.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "rules/fiche/OuvertureSelectionFiche.h"
#include "rules/fiche/SelectionRessourcesFiche.h"
#include "rules/selection/TypesSelection.h"

#include <memory>

namespace orv {

namespace {

// Returned by reference so that the setter writes the same slot the getter reads; it is null until
// an entry is installed.
IFicheEditeeChoix*& FicheEditeeInstallee()
{
    static IFicheEditeeChoix* fiche = nullptr;
    return fiche;
}

// The rubric of a genre at a position (from 0, the heading first); none for the heading.
TRubrique* RubriqueALaPosition(TListeRubriques& ARubriques, TypeGenreRubrique AGenre, int32_t APosition)
{
    if (APosition < 0)
        return nullptr;
    // The list numbers a genre's rubrics from 1, so position 0 asks for number 1, the heading,
    // whose resource 0 turns the answer into null; position 1 gives number 2, the first real
    // rubric.
    TRubrique* r = ARubriques.RubriqueNumeroDuGenre(uint32_t(APosition) + 1, AGenre);
    return r != nullptr && r->NumeroRessource() != 0 ? r : nullptr;
}

void ChoisirMatieres(ISelectionRessourcesFiche& ASelection, IFicheEditeeChoix& AFiche, TRubrique* AARemplacer,
                     QWidget* AControle)
{
    // Several subjects only when an extraction form adds them.
    const bool plusieurs = AFiche.Mode() == ModeFicheExtraction && AARemplacer == nullptr;
    const std::optional<std::vector<uint32_t>> choisies = ASelection.ChoisirMatieres(plusieurs, AControle);
    if (!choisies)
        return;
    for (uint32_t m : *choisies) {
        AjouterMatiereFiche(AFiche, AARemplacer, m);
        // Only the first subject takes the rubric's place: the call above may already have taken
        // it out of the list, so the pointer must not be used again.
        AARemplacer = nullptr;
    }
}

} // namespace

void DefinirFicheEditeeChoix(IFicheEditeeChoix* AFiche)
{
    FicheEditeeInstallee() = AFiche;
}

IFicheEditeeChoix* FicheEditeeChoix()
{
    return FicheEditeeInstallee();
}

TStatut ChoisirRessourcesRubrique(ISelectionRessourcesFiche& ASelection, IFicheEditeeChoix& AFiche,
                                  TypeGenreRubrique AGenre, int32_t APosition, QWidget* AControle, uint32_t AOptions,
                                  const QString& ATexteSaisi)
{
    TListeRubriques* rubriques = AFiche.Rubriques();
    if (rubriques == nullptr)
        return TStatut::Succes();
    // Handed over before the subject branch so that both kinds of choice receive it, and on each
    // call, even when the text is empty.
    ASelection.DefinirRechercheInitiale(ATexteSaisi.trimmed());
    const int32_t mode = AFiche.Mode();
    TEtatEditionFiche& etat = EtatEditionFiche();
    etat.GenreRubriqueEdite = AGenre;
    const bool ajout = (AOptions & OptionAjouterRubrique) != 0;
    TRubrique* aRemplacer = nullptr;
    // Position 1 below skips the heading; when the sheet has no subject yet it gives null and the
    // choice becomes a plain addition.
    if (!ajout)
        aRemplacer = RubriqueALaPosition(*rubriques, AGenre, APosition);
    else if (AGenre == TypeGenreRubrique::RubMatiere && mode != ModeFicheExtraction)
        // A course has one subject: adding one replaces it.
        aRemplacer = RubriqueALaPosition(*rubriques, AGenre, 1);
    etat.RessourceARemplacer = aRemplacer != nullptr ? aRemplacer->NumeroRessource() : 0;
    // Only the forms place the dialog next to their control; the sheet has it over itself.
    QWidget* controle = mode == ModeFicheCreation || mode == ModeFicheExtraction ? AControle : nullptr;

    // This path returns before GenreRessourceEdite is written, so that field keeps its earlier
    // value.
    if (AGenre == TypeGenreRubrique::RubMatiere) {
        ChoisirMatieres(ASelection, AFiche, aRemplacer, controle);
        return TStatut::Succes();
    }
    etat.GenreRessourceEdite = GenreRubriqueVersGenreRessource(AGenre);

    TParametresOuvertureFiche p;
    p.Genre = etat.GenreRessourceEdite;
    p.Controle = controle;
    p.Plusieurs = ajout;
    p.Mode = mode;
    p.NombreCoursFiche = AFiche.NombreCours();
    p.Colonnes = AFiche.InfosColonnes();
    std::optional<std::vector<TypeSelection>> choisies = ASelection.ChoisirRessources(p);
    if (!choisies || choisies->empty())
        return TStatut::Succes();
    std::vector<TypeSelection>& lignes = *choisies;
    // The empty answer has already returned, so this only ever shortens: rows 104 and 103 chosen
    // for one rubric leave 104.
    if (aRemplacer != nullptr)
        lignes.resize(1);
    TFicheEditee fiche{*rubriques, AFiche.DomaineTraitement(), mode, AFiche.DomainePotentiel()};
    // The status is kept rather than returned at once, because rows applied beside a refused one
    // still need the updates below.
    TStatut statut = AppliquerLignesChoisies(fiche, AFiche.Ressources(), lignes, aRemplacer, [&AFiche](uint32_t APartition) {
        return AFiche.PartiesDePartition(APartition);
    });
    // Computed before Actualiser so that the form redraws with the new availabilities.
    if (mode != ModeFicheExtraction)
        AFiche.MAJDisponibilitesDesRubriques();
    AFiche.Actualiser();
    return statut;
}

TStatut ChoisirRessourcesRubrique(TypeGenreRubrique AGenre, int32_t APosition, QWidget* AControle, uint32_t AOptions,
                                  const QString& ATexteSaisi)
{
    IFicheEditeeChoix* fiche = FicheEditeeChoix();
    ISelectionRessourcesFiche* selection = fiche != nullptr ? fiche->Selection() : nullptr;
    if (selection == nullptr)
        return TStatut::Succes();
    return ChoisirRessourcesRubrique(*selection, *fiche, AGenre, APosition, AControle, AOptions, ATexteSaisi);
}

void AjouterMatiereFiche(IFicheEditeeChoix& AFiche, TRubrique* AARemplacer, uint32_t AMatiere)
{
    TListeRubriques* rubriques = AFiche.Rubriques();
    // Checked before anything is removed: replacing subject 7 by a vanished 9 leaves 7 in place.
    if (rubriques == nullptr || !AFiche.MatiereExiste(AMatiere))
        return;
    // Extraction has to come before the search. When 8 replaces 8, the old rubric is gone, the
    // search finds nothing and a new one is inserted; searching first would find the old one and
    // then remove it, leaving none.
    if (AARemplacer != nullptr)
        rubriques->ExtraireElement(AARemplacer);
    // If another rubric already holds the subject, nothing is inserted and the replaced rubric
    // simply disappears.
    if (rubriques->ChercherRubrique(TypeGenreRubrique::RubMatiere, AMatiere) == nullptr) {
        auto rub = FairePossede<TRubrique>(AMatiere, TypeGenreRubrique::RubMatiere);
        rub->SetDomaineRubrique(DomaineVide);
        rub->SetDomaineCoursRubrique(AFiche.DomaineTraitement());
        rubriques->InsererElement(std::move(rub), AFiche.DomainePotentiel(), false);
    }
    AFiche.Actualiser();
}

} // namespace orv
