// The unavailability and wish operations of the resource service, over the rectangle changes
// and the interval algebra of TServiceDonnee.

#include "services/ressources/ServiceRessourceOV.h"

#include "platform/rtl/Exception.h"
#include "services/base/IntervallesPlaces.h"
#include "services/base/OperationsService.h"

namespace orv {

// The rectangle is built by position: first day, last day, first place, last place. All four are
// plain uint32_t, so the compiler would not notice two of them exchanged.
IPtr<IResultat> TServiceRessource::AjouterUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                           uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                           uint32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat)
{
    return AjouterRectangleRessource(ANumeroRessource, AGenreDispo, ADomaine,
                                     {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, AResultat);
}

// Same rectangle and same order of bounds as the addition, so the arguments that added a rectangle
// also describe it for removal.
IPtr<IResultat> TServiceRessource::EnleverUneDisponibilite(uint32_t ANumeroRessource, TypeGenreDisponibilite AGenreDispo,
                                                           const TypeDomaine& ADomaine, uint32_t APremierJour,
                                                           uint32_t ADernierJour, uint32_t APlaceJourDebut,
                                                           uint32_t APlaceJourFin,
                                                           TypeResultatModificationDisponibilite& AResultat)
{
    return EnleverRectangleRessource(ANumeroRessource, AGenreDispo, ADomaine,
                                     {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, AResultat);
}

// One rectangle for a whole list of resources. The caller gets counts instead of the detail that
// the single-resource form gives through AResultat.
IPtr<IResultat> TServiceRessource::AjouterUneDisponibiliteAuTableau(
    const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption)
{
    // The rectangle operation fills one structure, which is then spread over the three reference
    // parameters.
    TypeCompteursDisponibilites compteurs;
    const IPtr<IResultat> r =
        AjouterRectangleRessources(ATableauRessources, AGenreDispo, ADomaine,
                                   {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, compteurs, AOption);
    // Copied whatever result was answered, so the counts can be read beside a refusal too. If the
    // call throws, these lines are not reached and the caller's variables keep their former
    // values.
    ANbTotalementTraites = compteurs.TotalementTraites;
    ANbTraitesPartiellement = compteurs.TraitesPartiellement;
    ANbProteges = compteurs.Proteges;
    return r;
}

// Mirror of the addition to a list, with the same counts and the same meaning of AOption, which is
// handed on as it is.
IPtr<IResultat> TServiceRessource::EnleverUneDisponibiliteDuTableau(
    const TTableauNumeros& ATableauRessources, TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
    uint32_t APremierJour, uint32_t ADernierJour, uint32_t APlaceJourDebut, uint32_t APlaceJourFin,
    uint32_t& ANbTotalementTraites, uint32_t& ANbTraitesPartiellement, uint32_t& ANbProteges,
    TypeOptionOperationTableau AOption)
{
    TypeCompteursDisponibilites compteurs;
    const IPtr<IResultat> r =
        EnleverRectangleRessources(ATableauRessources, AGenreDispo, ADomaine,
                                   {APremierJour, ADernierJour, APlaceJourDebut, APlaceJourFin}, compteurs, AOption);
    // As for the addition, the counts are written only once the operation has returned.
    ANbTotalementTraites = compteurs.TotalementTraites;
    ANbTraitesPartiellement = compteurs.TraitesPartiellement;
    ANbProteges = compteurs.Proteges;
    return r;
}

// Takes one interval from ADebut to AFin instead of days and places, and answers no result: a
// caller learns of a failure only through an exception.
void TServiceRessource::AjouterDisponibilite(uint32_t ANumeroRessource, uint32_t ADebut, uint32_t AFin,
                                             const TypeDomaine& ADomaine, TypeGenreDisponibilite AGenre)
{
    AjouterIntervalleRessource(ANumeroRessource, {ADebut, AFin}, AGenre, ADomaine);
}

// Takes neither kind nor weeks, so a caller cannot limit what is erased to one of them.
void TServiceRessource::SupprimerDisponibilites(uint32_t ANumeroRessource)
{
    EffacerIntervallesRessource(ANumeroRessource);
}

void TServiceRessource::SuppressionDisponibiliteTableau(const TTableauNumeros& ATableauRessources)
{
    // An empty list returns before a transaction is opened for nothing.
    if (ATableauRessources.empty())
        return;
    // One transaction holds the whole loop, not one for each resource, so the erasures belong to a
    // single unit of change.
    ExecuterDansTransaction(*this, true, [&] {
        for (uint32_t n : ATableauRessources)
            SupprimerDisponibilites(n);
    });
}

} // namespace orv
