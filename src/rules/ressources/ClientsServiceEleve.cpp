/*
 * Sends changes of student membership to the student service and turns each outcome into a status.
 * Every service call runs in a lambda handed to a helper from AppelClientService.h, and the
 * service is fetched inside that lambda too, so a missing service raises its exception within the
 * helper. No state is kept between calls.
 */
#include "rules/ressources/ClientsServiceEleve.h"

#include "business/parcours/BaseCourante.h"
#include "core/serialisation/Resultat.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServicesEleves.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "platform/rtl/Exception.h"
#include "rules/ressources/AppelClientService.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/ResultatOperationTableau.h"

namespace orv {

namespace {

// Never returns null, so the lambdas use the result without a test.
IPtr<IServiceEleve> ServiceEleve(TBaseXiOV& ABase)
{
    IPtr<IServiceEleve> s = DonnerServiceEleve(ABase.ListeProxies());
    if (!s)
        throw Exception(QStringLiteral("Le service des élèves est absent."));
    return s;
}

} // namespace

TStatutOu<uint32_t> InsererEleveDansRessource(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, TDateTime ADateEntree)
{
    return AppelerServiceCreation(*ABase.XiRelationRessourceEleve(), [&](uint32_t& ANumero) {
        ServiceEleve(ABase)->InsererDansLaRessource(AEleve, ARessource, ADateEntree, ANumero);
    });
}

TStatut RetirerEleveDeRessource(TBaseXiOV& ABase, uint32_t AEleve, uint32_t ARessource, bool ASupprimerLiensAuto)
{
    return StatutDeAppel(MsgEchecSansRaison(), [&] {
        // r keeps the result alive while StatutDeResultat reads it through a plain pointer.
        const IPtr<IResultat> r = ServiceEleve(ABase)->RetirerDeLaRessource(
            AEleve, ARessource, ASupprimerLiensAuto, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgEchecSansRaison());
    });
}

TStatut RetirerElevesDesRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, const std::vector<uint32_t>& ARessources)
{
    return AppelerServiceTableau(AEleves, [&] {
        return ServiceEleve(ABase)->RetirerTableauDuTableauRessources(AEleves, ARessources,
                                                                 TypeOptionOperationTableau::OOT_ContinuerSiErreur);
    });
}

TStatut SortirElevesDesRessourcesALaDate(TBaseXiOV& ABase, const std::vector<uint32_t>& AEleves, TDateTime ADate,
                                         const std::vector<uint32_t>& ARessources)
{
    // Declared outside the lambda because the helper hands back only a status; it stays false if
    // the lambda does not run.
    bool echecs = false;
    TStatut statut = AppelerServiceTableau(AEleves, [&] {
        IPtr<IResultat> r = enveloppes::ServiceDe<IServiceEleve>(ABase)->ModifierPromotionsTableau(
            AEleves, ADate, {}, {}, {}, ARessources, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        const IPtr<IResultatOperationTableau> tableau = Supports<IResultatOperationTableau>(r.get());
        // A result without the table interface counts as having no failures.
        echecs = tableau && tableau->NombreEchecs() > 0;
        return r;
    });
    // Only a success is overridden, so a failure that already has its reason keeps it.
    if (statut && echecs)
        return TStatut::Echec(MsgEchecSansRaison());
    return statut;
}

} // namespace orv
