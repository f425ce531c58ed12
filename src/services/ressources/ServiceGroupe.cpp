// The group service: creation, and the components of a group with the group's courses
// following them.

#include "services/ressources/ServiceGroupe.h"

#include "business/services/ServiceCours.h"
#include "data/base/ResultatsBase.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/ressources/Ressource.h"
#include "services/base/OperationsService.h"
#include "services/ressources/RefusService.h"
#include "services/ressources/ServicesVoisins.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

#include <algorithm>

namespace orv {

namespace {

bool EstComposante(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}

} // namespace

void TServiceGroupe::DefinirProxies()
{
    TServiceRessource::DefinirProxies();
    EnregistrerServiceLocal(IServiceGroupe::IID);
}

void TServiceGroupe::Creer(const QString& ACode, const QString& ANom, uint32_t AEffectif, uint32_t& ANumeroCree)
{
    CreerRessource(uint8_t(TypeGenreRessource::Groupe), ACode, ANom, QString(), 0, true, AEffectif, false, 0,
                   ANumeroCree);
}

std::vector<uint32_t> TServiceGroupe::CoursDuGroupe(uint32_t ANumeroGroupe) const
{
    std::vector<uint32_t> cours = FBaseXiOV->XiRelationCours()->ListeCoursDeRessource(ANumeroGroupe);
    std::sort(cours.begin(), cours.end());
    cours.erase(std::unique(cours.begin(), cours.end()), cours.end());
    TXiCours* table = FBaseXiOV->XiCours();
    std::erase_if(cours, [&](uint32_t c) { return table->Get(c).ParenteCours == TypeParenteCours::CoursPere; });
    return cours;
}

bool TServiceGroupe::CoursProtege(uint32_t ACours) const
{
    return FVerifications.CoursProtege && FVerifications.CoursProtege(ACours);
}

bool TServiceGroupe::AjusterFamille(uint32_t ACours) const
{
    return !FVerifications.AjusterFamilleDeCours || FVerifications.AjusterFamilleDeCours(ACours);
}

void TServiceGroupe::AjouterComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe)
{
    ExecuterDansTransaction(*this, true, [&] {
        TXiRessource* ressources = FBaseXiOV->XiRessource();
        if (!EstComposante(ressources->Get(ANumeroRessource).Genre) ||
            ressources->Get(ANumeroGroupe).Genre != TypeGenreRessource::Groupe)
            Refuser<TResultatBaseContexteIncorrect>();
        if (FVerifications.ComposanteAjoutable && FVerifications.ComposanteAjoutable(ANumeroRessource, ANumeroGroupe) != 0)
            Refuser<TResultatBaseCreationImpossible>();
        uint32_t relation = 0;
        CreerRelationRessources(ANumeroGroupe, ANumeroRessource, relation, false);
        const std::vector<uint32_t> cours = CoursDuGroupe(ANumeroGroupe);
        IPtr<IServiceCours> service = ServiceRecense<IServiceCours>(FListeProxies);
        for (uint32_t c : cours) {
            if (CoursProtege(c)) {
                if (!AjusterFamille(c))
                    Refuser<TResultatBaseCreationImpossible>();
            } else if (service) {
                service->AjouterRessource(c, ANumeroRessource, DomainePlein, true);
            }
        }
    });
}

void TServiceGroupe::SoustraireComposante(uint32_t ANumeroRessource, uint32_t ANumeroGroupe)
{
    ExecuterDansTransaction(*this, true, [&] {
        if (FVerifications.ComposanteRetirable && !FVerifications.ComposanteRetirable(ANumeroRessource, ANumeroGroupe))
            Refuser<TResultatBaseSuppressionImpossible>();
        TXiRessource* ressources = FBaseXiOV->XiRessource();
        // Unlike the addition, one wrong kind alone passes: a relation that should not exist
        // can still be taken away; only both wrong is refused.
        if (!EstComposante(ressources->Get(ANumeroRessource).Genre) &&
            ressources->Get(ANumeroGroupe).Genre != TypeGenreRessource::Groupe)
            Refuser<TResultatBaseContexteIncorrect>();
        SupprimerRelationsEntreLesRessources(ANumeroGroupe, ANumeroRessource);
        const std::vector<uint32_t> cours = CoursDuGroupe(ANumeroGroupe);
        IPtr<IServiceCours> service = ServiceRecense<IServiceCours>(FListeProxies);
        for (uint32_t c : cours) {
            if (CoursProtege(c))
                (void)AjusterFamille(c);
            else if (service)
                service->SoustraireRessource(c, ANumeroRessource, DomainePlein, DomainePlein, 0, false);
        }
    });
}

} // namespace orv
