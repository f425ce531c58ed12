/*
 * Supplies the processing weeks with their inputs and ties their lifetime to the open base. The
 * solver's environment looks the parameters up at each call, so it follows openings and closings
 * without being told.
 */
#include "rules/traitement/TraitementBaseOuverte.h"

#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"

namespace orv {

TSourcesDomaineTraitementBase::TSourcesDomaineTraitementBase(const IParametresUtilisateurClient& AParametres,
                                                             const TParametresTemps& ATemps,
                                                             TFonctionAffichage AAffichageNiveau2)
    : FParametres(AParametres), FTemps(ATemps), FAffichageNiveau2(std::move(AAffichageNiveau2))
{
}

TypeDomaine TSourcesDomaineTraitementBase::DomaineAffichage() const { return FParametres.DomaineAffichage(); }

TypeDomaine TSourcesDomaineTraitementBase::DomaineVerrouillage() const { return FTemps.DomaineVerrouillage(); }

QString TSourcesDomaineTraitementBase::IdentifiantAffichageNiveau2() const
{
    // An empty std::function would throw when called, so its absence is answered with an empty
    // identifier.
    return FAffichageNiveau2 ? FAffichageNiveau2() : QString();
}

void TTraitementBaseOuverte::Ouvrir(Possede<ISourcesDomaineTraitement> ASources)
{
    // The old parameters refer to the old sources, so both go before new sources are stored. Null
    // sources leave everything closed.
    Fermer();
    FSources = std::move(ASources);
    if (FSources)
        FParametres = FairePossede<TParametresTraitement>(*FSources);
}

void TTraitementBaseOuverte::Fermer()
{
    // The processing weeks read their sources: they go first.
    FParametres.reset();
    FSources.reset();
}

TypeDomaine TEnvironnementSolveurTraitement::DomaineTraitement()
{
    // Looked up on each call and not kept, since Ouvrir and Fermer destroy the object.
    const TParametresTraitement* p = FTraitement.Parametres();
    return p ? p->GetDomaine(TypeSelectionDomaineTraitement::dt_Seance) : DomainePlein;
}

} // namespace orv
