/*
 * Checks three rules on resources: a link between parts needs a common student, a room shares its
 * group's site, and a resource has no double. Each Tester returns an error or null and changes
 * nothing. Each Corriger asks a service for the repair instead of writing to the table. A refused
 * link removal is dropped silently, whereas refusals of a site or name change are returned as
 * errors.
 */
#include "operations/verification/VerificationsArticlesOV.h"

#include "business/services/EnveloppesRessources.h"
#include "data/acces/ServiceRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Ressource.h"
#include "operations/verification/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Format.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/requetes/RequetesSites.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

namespace {

bool EstPartie(TypeGenreRessource AGenre)
{
    // Only these two genres are compared by mother and by partition; other resources follow the
    // plain rules.
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

// A repair the service refused, as the error the verification adds to its report; none for a
// repair made.
IPtr<IErreur> ErreurDeRefus(const TStatut& AStatut)
{
    if (AStatut)
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(AStatut.Message()));
}

} // namespace

IPtr<IErreur> TVerificateurLienLegitime::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    // Zeroed first, so that a link that cannot be read leaves two resource numbers of 0.
    TypeLiensPartie l{};
    FXiObj->TryGet_Untyped(ANumero, &l);
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    TypeRessource r1, r2;
    // A link to a resource that cannot be found is not judged by this rule.
    if (!ressources->TryGet(l.NumeroRessource1, r1) || !ressources->TryGet(l.NumeroRessource2, r2))
        return {};
    TRequetesRessources* requetes = FBaseXiOV->RequetesRessources();
    // Parts of one mother may be linked without a shared student, so this test comes before the
    // search for students.
    if (EstPartie(r1.Genre) && EstPartie(r2.Genre) &&
        requetes->NumeroMere(l.NumeroRessource1) == requetes->NumeroMere(l.NumeroRessource2))
        return {};
    if (FBaseXiOV->RequetesEleves()->IlYADesEtudiantsEnCommun(l.NumeroRessource1, l.NumeroRessource2, 0))
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(Format(verificationov::MsgLienIllegitime(), {r1.Nom, r2.Nom})));
}

IPtr<IErreur> TVerificateurLienLegitime::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    AOptions->SetStopperVerifications(false);
    TypeLiensPartie l{};
    FXiObj->TryGet_Untyped(ANumero, &l);
    try {
        if (IPtr<IServiceRessource> s = DonnerServiceRessource(FBaseXiOV->ListeProxies()))
            s->SupprimerLien(l.NumeroRessource1, l.NumeroRessource2, true);
    } catch (const Exception&) {
        // Refused: the link is tested again and stays reported.
    }
    return {};
}

IPtr<IErreur> TVerificateurSiteDeSalle::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumero);
    if (r.Genre != TypeGenreRessource::Salle)
        return {};
    const uint32_t groupe = FBaseXiOV->RequetesSalles()->NumeroGroupeDeSalles(ANumero);
    // A room outside any group, or standing as its own group, has no other site to agree with.
    if (groupe == 0 || groupe == ANumero ||
        FBaseXiOV->RequetesSites()->NumeroSiteDeRessourceNumero(groupe) == r.NumeroSite)
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(Format(verificationov::MsgSiteDeSalle(), {r.Nom})));
}

IPtr<IErreur> TVerificateurSiteDeSalle::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    AOptions->SetStopperVerifications(false);
    // The group is looked up again, as Tester keeps nothing for the correction.
    const uint32_t groupe = FBaseXiOV->RequetesSalles()->NumeroGroupeDeSalles(ANumero);
    // A refusal joins the verification's report with its reason; the room stays reported.
    return ErreurDeRefus(
        ModifierSiteViaService(*FBaseXiOV, ANumero, FBaseXiOV->RequetesSites()->NumeroSiteDeRessourceNumero(groupe)));
}

IPtr<IErreur> TVerificateurUniciteRessource::Tester(uint32_t ANumero, TOptionsVerificationArticle*)
{
    TXiRessource* ressources = FBaseXiOV->XiRessource();
    const TypeRessource r = ressources->Get(ANumero);
    const bool partie = EstPartie(r.Genre);
    // Stays 0 for a resource that is not a part; the partition is then ignored below.
    const uint32_t partition = partie ? FBaseXiOV->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumero) : 0;
    // The resources alike, through the index of genre, name, first name and code.
    bool doublon = false;
    for (uint32_t n : ressources->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros_(&r, 0)) {
        // The index also finds the record being tested, which must not count as its own double.
        if (n == ANumero)
            continue;
        // Two parts named "Soutien" in partitions P1 and P2 pass; in the same partition they are
        // doubles. Other resources need only equal keys.
        if (!partie || FBaseXiOV->XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(n) == partition) {
            doublon = true;
            break;
        }
    }
    if (!doublon)
        return {};
    return IPtr<IErreur>(CreerPartage<TErreur>(Format(verificationov::MsgRessourceEnDoublon(), {ANumero})));
}

IPtr<IErreur> TVerificateurUniciteRessource::Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions)
{
    AOptions->SetStopperVerifications(false);
    // The prefix changes the name, which is part of the index key, so the renamed resource no
    // longer matches its double.
    return ErreurDeRefus(ModifierNomRessourceViaService(*FBaseXiOV, 
        ANumero, verificationov::PrefixeDoublon() + FBaseXiOV->XiRessource()->Get(ANumero).Nom));
}

} // namespace orv
