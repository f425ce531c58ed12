/*
 * Changes resources of every kind that the six creation tests named here produce, through the
 * common resource service. The kind is read first and decides which steps apply: copies and links,
 * subjects, headcount, calendar. Most operations are tried both on one resource and in their list
 * form. The single calls let exceptions through, while the results returned by the list calls are
 * dropped. The order counts, since many steps prepare what the next one removes.
 */
#include "selftest/charge/TestsChargeRessource.h"

#include "core/serialisation/Resultat.h"
#include "data/acces/ServiceRessource.h"
#include "domain/matieres/Matiere.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Random.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "services/base/ResultatsBaseOV.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {

// Runs the link operations; a refusal by the rules of part links ends them, anything else raises.
template <class F>
void SelonReglesDesLiens(F AOperations)
{
    // The first exception leaves AOperations, so the operations after a refused one are not run.
    try {
        AOperations();
    } catch (EResultat& e) {
        // The type of the result carried by the exception decides, not the exception class. A null
        // result or one of another type makes the cast give null, and the bare throw passes the
        // same exception on.
        if (!dynamic_cast<TResultatBaseLiensPartieEntreClasseEtTDOption*>(e.GetResultat().get()))
            throw;
    }
}

bool EstPromotionOuPartie(TypeGenreRessource AGenre)
{
    // These three kinds go through the copy, link and label steps and may have a personalised
    // subject; the other kinds skip them.
    return AGenre == TypeGenreRessource::Classe || AGenre == TypeGenreRessource::TD ||
           AGenre == TypeGenreRessource::Option;
}
} // namespace

void TTestDeChargeModificationRessourcesCrees::GetInformations(TXiClientServeur_*& AXi,
                                                               QStringList& ATabClassNameCreation)
{
    AXi = BaseTestsCharge().XiRessource();
    // Each entry repeats the NomClasse() string of a creation test. Adding one brings another kind
    // of resource into RunExecElementaire, whose conditions on the kind must then suit it.
    ATabClassNameCreation = {QStringLiteral("TTestDeChargeCreationProfesseurs"), QStringLiteral("TTestDeChargeCreationTDs"),
                             QStringLiteral("TTestDeChargeCreationOptions"),     QStringLiteral("TTestDeChargeCreationGroupes"),
                             QStringLiteral("TTestDeChargeCreationClasses"),     QStringLiteral("TTestDeChargeCreationSalles")};
}

void TTestDeChargeModificationRessourcesCrees::RunExecElementaire(uint32_t ANumero, QString& /*AResumeContenu*/)
{
    TBaseXiOV& base = BaseTestsCharge();
    const IPtr<IServiceRessource> service = DonnerServiceRessource(base.ListeProxies());
    const uint32_t n = ANumero;
    const TypeGenreRessource genre = base.XiRessource()->Get(n).Genre;
    const auto g = uint8_t(genre);

    // A copy linked, unlinked and linked again, every link removed, then the copy goes. A part
    // and its copy share no students, so the links may be refused by the link rules: the refusal
    // is the service doing its job and the test goes on, and the copy is deleted in every case.
    if (EstPromotionOuPartie(genre)) {
        const uint32_t partitions = base.XiPartition()->NombreArticles();
        // Without any partition the draw is skipped and the copy is asked for with partition 0.
        const uint32_t partition = partitions > 0 ? RandomNumeroXi(partitions, false) : 0;
        uint32_t copie = 0;
        // Stays outside the try block: if the duplication itself fails, there is no copy to
        // delete.
        service->Dupliquer(n, partition, copie);
        try {
            // The lambda captures by reference, which holds because SelonReglesDesLiens runs it at
            // once, while the local variables still exist.
            SelonReglesDesLiens([&] {
                uint32_t lien = 0;
                service->AjouterLien(n, copie, false, lien);
                service->SupprimerLien(n, copie, true);
                // Linking again leaves a link in place for the removal of all links that follows.
                service->AjouterLien(n, copie, false, lien);
            });
            (void)service->SupprimerTousLesLiens(n, true, KContinuerSiErreur);
            // The list calls take the two resources the other way round: the copy is in the list
            // and the original is the single argument.
            uint32_t liens = 0;
            (void)service->AjouterLiensAvecTableau({copie}, n, liens, false, KContinuerSiErreur);
            (void)service->SupprimerLiensAvecTableau({copie}, n, true, KContinuerSiErreur);
        } catch (...) {
            // Clean-up only: the same exception goes on to the caller.
            service->Supprimer(copie);
            throw;
        }
        // Reached after success and also after a refused link, which SelonReglesDesLiens has
        // absorbed. The catch block rethrows, so only one of the two deletions is reached in a
        // run.
        service->Supprimer(copie);
        uint32_t libelle = 0;
        service->AjouterLibelleClasse(n, RandomStringAvecPrefixe(QStringLiteral("RL_"), 73), false, libelle);
    }
    // A subject taught, removed, taught again, then every subject removed one way and another.
    if (const uint32_t matieres = base.XiMatiere()->NombreArticles();
        matieres > 0 && (genre == TypeGenreRessource::Professeur || EstPromotionOuPartie(genre))) {
        const uint32_t matiere = RandomNumeroXi(matieres, false);
        uint32_t relation = 0;
        // The subject is added again after its removal so that the call removing all subjects has
        // one to act on.
        service->AjouterMatiere(n, matiere, g, relation, 0);
        service->EnleverMatiere(n, g, matiere);
        service->AjouterMatiere(n, matiere, g, relation, 0);
        (void)service->EnleverToutesLesMatieres(n, KContinuerSiErreur);
        (void)service->AjouterMatiereAuTableau({n}, matiere, g, 0, KContinuerSiErreur);
        // Teachers stop here. For the other kinds the list call just above has added the subject
        // again, which gives the personalisation a subject to work on.
        if (EstPromotionOuPartie(genre)) {
            service->ModifierMatierePerso(n, matiere, RandomNumeroXi(matieres, false), true);
            (void)service->ModifierMatierePersoDuTableau({n}, matiere, RandomNumeroXi(matieres, false), false,
                                                         KContinuerSiErreur);
            (void)service->EnleverMatieresAuTableau({n}, {matiere}, KContinuerSiErreur);
        }
    }
    // Read only now, after the steps above, because Modifier receives the whole record: an older
    // copy could carry outdated fields back. Only the name differs from what was read.
    TypeRessource ressource = base.XiRessource()->Get(n);
    ressource.Nom = RandomStringAvecPrefixe(QStringLiteral("RN_"), 30);
    service->Modifier(n, ressource);
    service->ModifierNom(n, RandomStringAvecPrefixe(QStringLiteral("RN_"), 30));
    (void)service->ModifierNomTableau({n}, RandomStringAvecPrefixe(QStringLiteral("RN_"), 30), KContinuerSiErreur);
    service->ModifierCode(n, RandomStringAvecPrefixe(QStringLiteral("RC_"), 16));
    (void)service->ModifierCodeTableau({n}, RandomStringAvecPrefixe(QStringLiteral("RC_"), 16), KContinuerSiErreur);
    service->ModifierMaxHeuresJour(n, Random(2147483647));
    service->ModifierMaxHeuresHebdo(n, Random(2147483647));
    (void)service->ModifierMHJDuTableau({n}, Random(2147483647), KContinuerSiErreur);
    (void)service->ModifierMHHDuTableau({n}, Random(2147483647), KContinuerSiErreur);
    // The headcount is entered for every kind except teachers.
    if (genre != TypeGenreRessource::Professeur) {
        service->ModifierEffectifSaisi(n, Random(2147483647));
        (void)service->ModifierEffectifDuTableau({n}, Random(2147483647), KContinuerSiErreur);
    }
    // Only the kinds TD and Option get a calendar. Calendars are numbered from 1, so with 3 of
    // them the bounds are 1 and 3, and an empty table skips the step.
    if (const int32_t calendriers = int32_t(base.XiCalendrier()->NombreArticles());
        calendriers > 0 && (ressource.Genre == TypeGenreRessource::TD || ressource.Genre == TypeGenreRessource::Option)) {
        service->ModifierCalendrier(n, uint32_t(RandomRange(1, calendriers)));
        (void)service->ModifierCalendrierDuTableau({n}, uint32_t(RandomRange(1, calendriers)), KContinuerSiErreur);
    }
    // Each form is called with true, then false, so the last value asked for is unpublished.
    service->ModifierPublication(n, true);
    service->ModifierPublication(n, false);
    (void)service->ModifierPublicationTableau({n}, true, KContinuerSiErreur);
    (void)service->ModifierPublicationTableau({n}, false, KContinuerSiErreur);
    // An identifier is set first so that the list call has one to erase.
    service->ModifierIdentifiant(n, RandomStringAvecPrefixe(QStringLiteral("RI_"), 80));
    (void)service->EffacerIdentifiantTableau({n}, KContinuerSiErreur);
    // The same full domain is passed twice and only the flag changes, so both of its values are
    // tried.
    service->MettreAJourDomaineModifie(n, true, DomainePlein);
    service->MettreAJourDomaineModifie(n, false, DomainePlein);
}

} // namespace orv
