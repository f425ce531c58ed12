/*
 * Answers the selection dialog's questions from the creation sheet and from the callbacks the form
 * sets. Whatever depends on the form's current state, such as the selected rubric, is asked again
 * at each call, and an unset callback counts as no answer. Head counts and the weeks to add are
 * worked out by shared functions on the sheet and the resources, both held by reference, so they
 * must outlive this object.
 */
#include "operations/creation/EntreeFicheCreation.h"

#include "business/rubriques/Rubrique.h"
#include "rules/fiche/ChoixRessourcesFiche.h"
#include "operations/creation/EffectifsCreation.h"
#include "operations/creation/RessourcesCreation.h"
#include "operations/fiche/FicheCours.h"

namespace orv {

namespace {

using GRE = TypeGenreRubrique;

bool EstGenrePublic(uint8_t AGenre)
{
    const auto g = static_cast<GRE>(AGenre);
    return g == GRE::RubGroupe || g == GRE::RubClasse || g == GRE::RubTD || g == GRE::RubOption;
}
bool EstGenreProfesseur(uint8_t AGenre) { return static_cast<GRE>(AGenre) == GRE::RubProfesseur; }
bool EstGenreMatiere(uint8_t AGenre) { return static_cast<GRE>(AGenre) == GRE::RubMatiere; }

} // namespace

TEntreeFicheCreation::TEntreeFicheCreation(TypeFicheCours& AFiche, IRessourcesCreation& ARessources)
    : FFiche(AFiche), FRessources(ARessources)
{
}

int32_t TEntreeFicheCreation::ModeUtilisation() { return static_cast<int32_t>(FFiche.ModeUtilisation); }

void TEntreeFicheCreation::ClasserCours(uint32_t, TNumerosSelection&, TNumerosSelection&)
{
    // The course being created has no course yet: nothing to classify.
}

uint32_t TEntreeFicheCreation::RessourceARemplacer() { return EtatEditionFiche().RessourceARemplacer; }

bool TEntreeFicheCreation::RessourceAAjouterSurSemaines(uint32_t ARessource)
{
    // SemainesAPrendre only reads the rubrics.
    TFicheEditee editee{const_cast<TListeRubriques&>(FFiche.ListeRubriques()), FFiche.DomaineDeTraitement,
                        ModeFicheCreation, FFiche.DomainePotentielFiche};
    const TRubrique* rubrique = RubriqueSelection ? RubriqueSelection() : nullptr;
    if (rubrique && rubrique->NumeroRessource() == 0)
        rubrique = nullptr; // a heading stands for no rubric to replace
    // The prefix orv:: is needed: inside the class the bare name finds this method, which hides
    // the free function.
    return orv::RessourceAAjouterSurSemaines(editee, FRessources, rubrique, ARessource);
}

uint32_t TEntreeFicheCreation::RubriqueSelectionnee()
{
    const TRubrique* rubrique = RubriqueSelection ? RubriqueSelection() : nullptr;
    return rubrique ? FFiche.NumeroDeLaRubrique(rubrique) : 0;
}

void TEntreeFicheCreation::Rafraichir()
{
    if (Rafraichissement)
        Rafraichissement();
}

// Moves from entry i for week i + 1 to an array indexed by the week itself: e[0] goes to
// resultat[1], and resultat[0] stays 0.
std::array<uint32_t, 53> TEntreeFicheCreation::ExcedentsEffectifHebdomadaires(uint32_t ARessourceRemplacee)
{
    const TypeExcedentsHebdomadaires e = ExcedentsEffectifHebdomadairesFiche(FFiche, FRessources, ARessourceRemplacee);
    std::array<uint32_t, 53> resultat{};
    for (size_t i = 0; i < e.size(); ++i)
        resultat[i + 1] = e[i];
    return resultat;
}

// Returns the resource shared by the rubrics of the wanted genre. Teachers 7 and 7 give 7, while 7
// and 9 give 0, the same answer as when there is none.
uint32_t TEntreeFicheCreation::RessourceUnique(bool (*AGenreRetenu)(uint8_t)) const
{
    uint32_t unique = 0;
    for (const TRubrique* r : FFiche.Rubriques()) {
        if (r->NumeroRessource() == 0 || !AGenreRetenu(static_cast<uint8_t>(r->GenreRubrique())))
            continue;
        if (unique != 0 && unique != r->NumeroRessource())
            return 0;
        unique = r->NumeroRessource();
    }
    return unique;
}

// The four public genres are taken together, so a group and a class on the same sheet give 0.
uint32_t TEntreeFicheCreation::PublicUnique() { return RessourceUnique(EstGenrePublic); }
uint32_t TEntreeFicheCreation::ProfesseurFiche() { return RessourceUnique(EstGenreProfesseur); }
uint32_t TEntreeFicheCreation::MatiereFiche() { return RessourceUnique(EstGenreMatiere); }

} // namespace orv
