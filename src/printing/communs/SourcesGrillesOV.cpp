/*
 * Holds the resources a grid source prints and marks their unavailabilities and wishes in a cell.
 * The resource table is copied on the way in and on the way out, so callers and the source never
 * share one. The marking filters each record by place, weeks and kinds shown, then notes whether
 * it covers all the weeks asked for.
 */
#include "printing/communs/SourcesGrillesOV.h"

#include "printing/communs/DisponibilitesImp.h"

#include "domain/ressources/DisponibiliteRessource.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

namespace orv {

namespace {

bool Rencontre(const TypeDomaine& A, const TypeDomaine& B)
{
    return (A.Masquee() & B.Masquee()) != 0;
}

// Weeks 1 to 4 are included in weeks 1 to 10, but not the reverse. An empty AContenu is included
// in any domain.
bool Inclus(const TypeDomaine& AContenu, const TypeDomaine& AContenant)
{
    return (AContenu.Masquee() & ~AContenant.Masquee()) == 0;
}

} // namespace

TSourcesGrillesOV::TSourcesGrillesOV(TBaseXiOV& ABase) : FBase(ABase)
{
}

TSourcesGrillesOV::~TSourcesGrillesOV() = default;

void TSourcesGrillesOV::SetInfosSources(const TTableauIndices& AInfosSources)
{
    // The copy is complete before the previous table is released.
    auto copie = FairePossede<TTableauIndices>(TTableauIndices::TaillePageDefaut);
    copie->AddNonTries(&AInfosSources);
    FInfosRessources = std::move(copie);
}

Possede<TTableauIndices> TSourcesGrillesOV::GetInfosSources() const
{
    auto copie = FairePossede<TTableauIndices>(TTableauIndices::TaillePageDefaut);
    if (FInfosRessources)
        copie->AddNonTries(FInfosRessources.get());
    return copie;
}

bool TSourcesGrillesOV::MarquerDisponibilitesPlace(const TOptionsImprimableGrille& AOptions,
                                                   const TTableauIndices& ARessources, TDisponibilitesImp& ACellule,
                                                   const TypeDomaine& ADomaine, uint32_t APlace) const
{
    constexpr int32_t I = TDisponibilitesImp::Indisponibilite;
    constexpr int32_t V = TDisponibilitesImp::Voeu;
    const bool avecIndisponibilites = ContientImp(AOptions.RenduGrille.Disponibilites, impIndisponibilite);
    const bool avecVoeux = ContientImp(AOptions.RenduGrille.Disponibilites, impVoeu);
    TXiDisponibiliteRessource* disponibilites = FBase.XiDisponibiliteRessource();
    // Answers from the cell rather than with false, so a mark it already held is still reported.
    if (!disponibilites || (!avecIndisponibilites && !avecVoeux))
        return ACellule.GetPresence(I);
    for (int32_t i = 1; i <= ARessources.NombreElements(); ++i) {
        TypeDisponibiliteRessource masque;
        masque.NumeroRessource = ARessources.GetIndice(i);
        // The resource's records in the table's order: by kind, wishes first.
        for (auto* article : disponibilites->FIndexParNumeroRessourceEtGenre->TrouverArticles(masque, 1)) {
            const TypeDisponibiliteRessource& d = article->Contenu;
            // Both place bounds are inclusive: a record from 10 to 12 applies at 12 and not at 13.
            if (APlace < d.PlaceDebut || APlace > d.PlaceFin || !Rencontre(d.DomaineDisponibilite, ADomaine))
                continue;
            // Completeness is judged record by record; records are not added together.
            const bool complet = Inclus(ADomaine, d.DomaineDisponibilite);
            if (d.Genre == TypeGenreDisponibilite::GRDisponibilite) {
                if (!avecIndisponibilites)
                    continue;
                ACellule.SetPresence(I, true);
                ACellule.SetSurDomaineComplet(I, complet);
                // Wishes come first in the index, so leaving here loses none of this resource's
                // own wishes, and no later partial record can clear the complete flag.
                if (complet)
                    break;
            } else if (avecVoeux && !(ACellule.GetPresence(V) && ACellule.GetSurDomaineComplet(V))) {
                ACellule.SetPresence(V, true);
                ACellule.SetSurDomaineComplet(V, complet);
            }
        }
        // The break above leaves only the current resource's records; this one ends the walk over
        // the resources.
        if (ACellule.GetPresence(I) && ACellule.GetSurDomaineComplet(I))
            break;
    }
    return ACellule.GetPresence(I);
}

} // namespace orv
