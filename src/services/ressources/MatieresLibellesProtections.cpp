// Three satellites of a resource: the subjects it teaches or follows (each possibly replaced by
// a personal subject), the long label of a class, TD or option, and the protections that keep a
// resource to some user groups and users.

#include "services/ressources/ServiceRessourceOV.h"

#include "business/services/ResultatsServices.h"
#include "business/textes/ListesCours.h"
#include "data/base/ResultatsBase.h"
#include "data/services/ServicesBase.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/etablissements/LibelleClasse.h"
#include "domain/matieres/Matiere.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Exception.h"
#include "services/base/DroitsParGenre.h"
#include "services/base/OperationsService.h"
#include "services/ressources/GenresRessource.h"
#include "services/ressources/RefusService.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

// Authorisation kinds that a protection is not meant to restrict. AdministreSansProtection applies
// this test to a group's own authorisation, or to the one a user holds in the current profile.
bool SansProtection(TypeGenreAutorisation AGenre)
{
    return AGenre == TypeGenreAutorisation::GA_Admin || AGenre == TypeGenreAutorisation::GA_Consult;
}

} // namespace

// ---- subjects

void TServiceRessource::AjouterMatiere(uint32_t ANumeroRessource, uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                                       uint32_t& ANumeroRelationCreee, uint32_t ANumeroMatierePerso)
{
    // The cast accepts any byte, so the kind announced by the caller counts for nothing until it
    // is compared with the stored resource below.
    const auto genre = TypeGenreRessource(AGenreRessource);
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    // Groups and rooms are refused even when the announced kind is right; for the other kinds it
    // must equal the stored one. The code after Refuser relies on it leaving by exception.
    if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Salle || genre != r.Genre)
        Refuser<TResultatBaseContexteIncorrect>();
    TXiRelationRessourceMatiere* relations = FBaseXiOV->XiRelationRessourceMatiere();
    // A resource and a subject are linked by one relation at most, and 0 means none was found.
    // Adding subject 12 twice to resource 5 creates a relation the first time and is refused the
    // second.
    if (relations->NumeroArticleDeGenreRessourceEtMatiere(genre, ANumeroRessource, ANumeroMatiere) != 0)
        Refuser<TResultatBaseCreationImpossible>();
    TypeRelationRessourceMatiere relation;
    relations->InitialiserArticle(relation);
    relation.GenreRessource = genre;
    relation.NumeroRessource = ANumeroRessource;
    relation.NumeroMatiere = ANumeroMatiere;
    // Stored as received, 0 standing for no replacement. The test against chained replacements is
    // in ModifierMatierePerso, which runs it before calling this method.
    relation.NumeroMatierePerso = ANumeroMatierePerso;
    // The output number is written on this last step, so a refusal leaves the caller's variable as
    // it was.
    ANumeroRelationCreee = relations->CreerCS(relation);
}

IPtr<IResultat> TServiceRessource::AjouterMatiereAuTableau(const TTableauNumeros& ATableauRessources,
                                                           uint32_t ANumeroMatiere, uint8_t AGenreRessource,
                                                           uint32_t ANumeroMatierePerso,
                                                           TypeOptionOperationTableau AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
        TypeGenreOperationTableau::Modification, FBaseXiOV->XiRelationRessourceMatiere());
    for (uint32_t n : ATableauRessources) {
        // The try sits inside the loop so that a refusal concerns one resource: once
        // TraiterException returns, the next resource is handled.
        try {
            // AjouterMatiere requires an output variable, but the relation number is dropped here
            // because the result speaks of resources.
            uint32_t cree = 0;
            AjouterMatiere(n, ANumeroMatiere, AGenreRessource, cree, ANumeroMatierePerso);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

void TServiceRessource::EnleverMatiere(uint32_t ANumeroRessource, uint8_t AGenreRessource, uint32_t ANumeroMatiere)
{
    const auto genre = TypeGenreRessource(AGenreRessource);
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    // Same condition as in AjouterMatiere, so a kind that cannot receive a subject through this
    // service cannot lose one either.
    if (genre == TypeGenreRessource::Groupe || genre == TypeGenreRessource::Salle || genre != r.Genre)
        Refuser<TResultatBaseContexteIncorrect>();
    TXiMatiere* matieres = FBaseXiOV->XiMatiere();
    // Tested before the relation so that an unknown subject is reported against the subject table
    // with its number, and not as a mere missing link.
    if (!matieres->Existe(ANumeroMatiere)) {
        IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(nullptr, matieres, ANumeroMatiere));
        e->DeclencherException();
    }
    TXiRelationRessourceMatiere* relations = FBaseXiOV->XiRelationRessourceMatiere();
    const uint32_t n = relations->NumeroArticleDeGenreRessourceEtMatiere(genre, ANumeroRessource, ANumeroMatiere);
    // The subject exists but is not linked to this resource. The error carries the relation table
    // and number 0, since there is no article to name.
    if (n == 0) {
        IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(nullptr, relations, 0));
        e->DeclencherException();
    }
    relations->DetruireCS(n);
}

IPtr<IResultat> TServiceRessource::EnleverToutesLesMatieres(uint32_t ANumeroRessource,
                                                            TypeOptionOperationTableau AOption)
{
    TXiRelationRessourceMatiere* relations = FBaseXiOV->XiRelationRessourceMatiere();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, relations);
    // The collector receives relation numbers here, whereas the other subject operations give it
    // resource numbers. Relations are deleted directly by number, without the kind and subject
    // tests of EnleverMatiere. A resource with no relation yields a result to which nothing was
    // added.
    for (uint32_t n : relations->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        try {
            relations->DetruireCS(n);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

IPtr<IResultat> TServiceRessource::EnleverMatieresAuTableau(const TTableauNumeros& ATableauRessources,
                                                            const TTableauNumeros& ATableauMatieres,
                                                            TypeOptionOperationTableau AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
        TypeGenreOperationTableau::Modification, FBaseXiOV->XiRelationRessourceMatiere());
    for (uint32_t r : ATableauRessources) {
        // Read once per resource and passed back to EnleverMatiere, whose comparison with the
        // stored kind then holds. What remains of that test is the refusal of groups and rooms.
        const auto genre = uint8_t(FBaseXiOV->XiRessource()->GenreRessourceNumero(r));
        for (uint32_t m : ATableauMatieres) {
            // Each pair of resource and subject is tried separately, and the outcome is recorded
            // under the resource. With resource 5 and subjects 10, 11 and 12, where 11 is not
            // linked, the collector gets two successes and one exception, all for number 5.
            try {
                EnleverMatiere(r, genre, m);
            } catch (Exception& e) {
                collecteur->TraiterException(e, r, AOption);
                continue;
            }
            collecteur->AjouterSucces(r);
        }
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

void TServiceRessource::ModifierMatierePerso(uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                                             uint32_t ANumeroMatierePerso, bool AUniquement)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    // Personal subjects are restricted to the kinds accepted by EstClasseOuPartie, a condition
    // that AjouterMatiere does not impose.
    if (!EstClasseOuPartie(r.Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    // With AUniquement, a resource that has no course in this subject is left untouched. This is a
    // plain return and not a refusal, so ModifierMatierePersoDuTableau counts it as a success.
    if (AUniquement && TCours::CompterCoursDeMatiereEtRessource(*FBaseXiOV, ANumeroMatiere, ANumeroRessource) == 0)
        return;
    TXiRelationRessourceMatiere* relations = FBaseXiOV->XiRelationRessourceMatiere();
    const uint32_t n = relations->NumeroArticleDeGenreRessourceEtMatiere(r.Genre, ANumeroRessource, ANumeroMatiere);
    // Zero, or the subject itself, means that no replacement is wanted. The whole relation is then
    // removed, not just its personal subject field.
    if (ANumeroMatierePerso == 0 || ANumeroMatierePerso == ANumeroMatiere) {
        // Without this guard, clearing a replacement that does not exist would raise the missing
        // article error of EnleverMatiere.
        if (n != 0)
            EnleverMatiere(ANumeroRessource, uint8_t(r.Genre), ANumeroMatiere);
        return;
    }
    // A subject already standing in for another one, or a personal subject replaced itself,
    // would chain the replacements: nothing changes.
    bool dejaPerso = false;
    // The search by personal subject covers every resource, hence the filter on this one. If
    // resource 5 already replaces 12 by 40, a request to replace 40 by 41 finds that relation and
    // stops, as it would give 12 to 40 to 41.
    for (uint32_t autre : relations->NumerosArticlesDeMatierePersoNumero(ANumeroMatiere))
        dejaPerso = dejaPerso || relations->Get(autre).NumeroRessource == ANumeroRessource;
    // The opposite direction: if resource 5 already replaces 40 by 41, replacing 12 by 40 would
    // form the same chain. A relation for 40 with personal subject 0 does not block the request.
    const uint32_t persoRemplacee =
        relations->NumeroArticleDeGenreRessourceEtMatiere(r.Genre, ANumeroRessource, ANumeroMatierePerso);
    if (dejaPerso || (persoRemplacee != 0 && relations->Get(persoRemplacee).NumeroMatierePerso != 0))
        return;
    // No link yet: the subject is attached and given its replacement in one creation.
    if (n == 0) {
        uint32_t cree = 0;
        AjouterMatiere(ANumeroRessource, ANumeroMatiere, uint8_t(r.Genre), cree, ANumeroMatierePerso);
        return;
    }
    TypeRelationRessourceMatiere relation = relations->Get(n);
    // The edit is made on a local copy, and the article is written back only if Changer reports a
    // difference.
    if (Changer(relation.NumeroMatierePerso, ANumeroMatierePerso))
        relations->ModifierCS(n, relation);
}

IPtr<IResultat> TServiceRessource::ModifierMatierePersoDuTableau(const TTableauNumeros& ATableauRessources,
                                                                 uint32_t ANumeroMatiere, uint32_t ANumeroMatierePerso,
                                                                 bool AUniquement, TypeOptionOperationTableau AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
        TypeGenreOperationTableau::Modification, FBaseXiOV->XiRelationRessourceMatiere());
    for (uint32_t n : ATableauRessources) {
        try {
            ModifierMatierePerso(n, ANumeroMatiere, ANumeroMatierePerso, AUniquement);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

// ---- class labels

void TServiceRessource::AjouterLibelleClasse(uint32_t ANumeroRessource, const QString& ALibelle, bool APourCreation,
                                             uint32_t& ANumeroCree)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    if (!EstClasseOuPartie(r.Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    // The right depends on the resource's kind, which is why the resource is read first.
    // APourCreation chooses the right to check and nothing else: whether a label is created or
    // updated is decided by the lookup below.
    VerifierDroit(Droits(), DroitRessource(r.Genre, APourCreation ? TypeActionArticle::Creation
                                                                  : TypeActionArticle::Modification));
    TXiLibelleClasse* libelles = FBaseXiOV->XiLibelleClasse();
    // One label per resource: an existing one is updated in place, and its number is returned even
    // when the text was already the same.
    if (const uint32_t n = libelles->NumeroArticleDeClasseNumero(ANumeroRessource)) {
        TypeLibelleClasse libelle = libelles->Get(n);
        if (Changer(libelle.NomComplet, ALibelle))
            libelles->ModifierCS(n, libelle);
        ANumeroCree = n;
        return;
    }
    TypeLibelleClasse libelle;
    libelles->InitialiserArticle(libelle);
    libelle.NumeroClasse = ANumeroRessource;
    libelle.NomComplet = ALibelle;
    ANumeroCree = libelles->CreerCS(libelle);
}

void TServiceRessource::EffacerLibelleClasse(uint32_t ANumeroRessource)
{
    const TypeRessource r = FBaseXiOV->XiRessource()->Get(ANumeroRessource);
    if (!EstClasseOuPartie(r.Genre))
        Refuser<TResultatBaseContexteIncorrect>();
    // Erasing a label counts as modifying the resource, so the modification right is required, not
    // a deletion right.
    VerifierDroit(Droits(), DroitRessource(r.Genre, TypeActionArticle::Modification));
    TXiLibelleClasse* libelles = FBaseXiOV->XiLibelleClasse();
    // A resource without a label is accepted silently, so calling this twice is harmless.
    if (const uint32_t n = libelles->NumeroArticleDeClasseNumero(ANumeroRessource))
        libelles->DetruireCS(n);
}

// ---- protections

bool TServiceRessource::AdministreSansProtection(const TypeAdministre& AAdministre)
{
    // When this function is set it decides alone, and the user tables are not consulted.
    if (FSansProtection)
        return FSansProtection(AAdministre);
    // The number designates a local copy of the group; its authorisation is read from the
    // original, reached through NoOriginal. The order of the && terms matters: the copy must be
    // filled before NoOriginal is used, and the table pointer tested before the call. A missing
    // link gives false, so the group can be protected against.
    if (AAdministre.Genre == TypeGenreAdministre::Grp) {
        TypeCopieGroupeUtilisateur copie;
        TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
        TypeGroupeUtilisateurs groupe;
        return FBaseXiOV->XiCopieGroupeUtilisateur()->TryGet(AAdministre.NumeroAdministre, copie) && groupes &&
               groupes->TryGet(copie.NoOriginal, groupe) && SansProtection(groupe.Autorisations);
    }
    TypeCopieUtilisateur copie;
    // A copy without an original stops here, so 0 is never compared with the super user's number.
    if (!FBaseXiOV->XiCopieUtilisateur()->TryGet(AAdministre.NumeroAdministre, copie) || copie.NoOriginal == 0)
        return false;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (utilisateurs && copie.NoOriginal == utilisateurs->FNumeroSuperUtilisateur)
        return true;
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    // The authorisation is looked up for the current server profile, so the same user can get a
    // different answer under another profile.
    return affectations && SansProtection(affectations->AutorisationsDeLUtilisateurPourLeProfil(
                               copie.NoOriginal, DonnerNumeroProfilServeurCourant()));
}

IPtr<IResultat> TServiceRessource::AjouterProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                               const TTableauNumeros& ATableauGroupes,
                                                               const TTableauNumeros& ATableauUsers,
                                                               TypeOptionOperationTableau AOption)
{
    TXiProtectionRessource* protections = FBaseXiOV->XiProtectionRessource();
    const IPtr<IEditionResultatOperationTableau> collecteur =
        CreerCollecteurTableau(TypeGenreOperationTableau::Modification, protections);
    for (uint32_t n : ATableauRessources) {
        try {
            // One transaction per resource. If groups 7 and 8 are given and 8 is refused, the
            // exception leaves the block after the protection for 7 was created in that same
            // transaction, and the users are not reached.
            ExecuterDansTransaction(*this, true, [&] {
                const TypeRessource r = FBaseXiOV->XiRessource()->Get(n);
                const auto proteger = [&](TypeGenreAdministre AGenre, uint32_t ANumero) {
                    const TypeAdministre administre{AGenre, ANumero};
                    // One exempt group or user interrupts the whole resource; it is not skipped in
                    // favour of the following ones.
                    if (AdministreSansProtection(administre))
                        Refuser<TResultatBaseAnnulationTraitementSansErreur>();
                    TypeProtectionRessource p;
                    protections->InitialiserArticle(p);
                    p.GenreRessource = r.Genre;
                    p.NumeroRessource = n;
                    p.Administre = administre;
                    protections->CreerCS(p);
                };
                for (uint32_t g : ATableauGroupes)
                    proteger(TypeGenreAdministre::Grp, g);
                for (uint32_t u : ATableauUsers)
                    proteger(TypeGenreAdministre::User, u);
            });
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
            continue;
        }
        collecteur->AjouterSucces(n);
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

IPtr<IResultat> TServiceRessource::EnleverProtections(uint32_t ANumeroRessource, const TTableauNumeros& ATableauGroupes,
                                                      const TTableauNumeros& ATableauUsers,
                                                      TypeOptionOperationTableau AOption)
{
    TXiProtectionRessource* protections = FBaseXiOV->XiProtectionRessource();
    const TypeGenreRessource genre = FBaseXiOV->XiRessource()->GenreRessourceNumero(ANumeroRessource);
    // The transaction is handled by hand because the outcome depends on the collected result as
    // well as on exceptions: a missing protection is recorded without being thrown.
    const IPtr<ITransactionBase> transaction = CreerTransaction(false);
    try {
        const IPtr<IEditionResultatOperationTableau> collecteur =
            CreerCollecteurTableau(TypeGenreOperationTableau::Suppression, protections);
        const auto enlever = [&](TypeGenreAdministre AGenre, uint32_t ANumero) {
            const TypeAdministre administre{AGenre, ANumero};
            const uint32_t n = protections->NumeroArticleDeRessourceGenreEtNomAdministre(genre, ANumeroRessource, administre);
            if (n == 0) {
                IPtr<IResultat> e(CreerPartage<TResultatBaseArticleInexistant>(nullptr, protections, 0));
                // Recorded under the group or user number, since no protection number exists; if
                // the collector returns, the remaining removals are still attempted.
                collecteur->TraiterResultat(e.get(), ANumero, AOption);
                return;
            }
            protections->DetruireCS(n);
            collecteur->AjouterSucces(ANumero);
        };
        for (uint32_t g : ATableauGroupes)
            enlever(TypeGenreAdministre::Grp, g);
        for (uint32_t u : ATableauUsers)
            enlever(TypeGenreAdministre::User, u);
        IPtr<IResultat> resultat;
        collecteur->DonnerResultat(resultat, AOption);
        // Deletions already made stay pending until here, where the overall result settles whether
        // they are kept or undone.
        CommitOuRollbackSelonResultat(transaction.get(), resultat.get());
        return resultat;
    } catch (...) {
        // Covers exceptions of any type, including one raised while ending the transaction. The
        // bare throw keeps the original type, so the handler in EnleverProtectionsAuTableau can
        // still catch it.
        transaction->Rollback();
        throw;
    }
}

IPtr<IResultat> TServiceRessource::EnleverProtectionsAuTableau(const TTableauNumeros& ATableauRessources,
                                                               const TTableauNumeros& ATableauGroupes,
                                                               const TTableauNumeros& ATableauUsers,
                                                               TypeOptionOperationTableau AOption)
{
    const IPtr<IEditionResultatOperationTableau> collecteur = CreerCollecteurTableau(
        TypeGenreOperationTableau::Suppression, FBaseXiOV->XiProtectionRessource());
    for (uint32_t n : ATableauRessources) {
        try {
            const IPtr<IResultat> r = EnleverProtections(n, ATableauGroupes, ATableauUsers, AOption);
            // The inner result, success or not, is filed under the resource number, which is why
            // there is no AjouterSucces here. Each resource has had its own transaction, so a
            // later failure does not undo earlier resources.
            collecteur->TraiterResultat(r.get(), n, AOption);
        } catch (Exception& e) {
            collecteur->TraiterException(e, n, AOption);
        }
    }
    IPtr<IResultat> resultat;
    collecteur->DonnerResultat(resultat, AOption);
    return resultat;
}

IPtr<IResultat> TServiceRessource::EnleverToutesLesProtections(uint32_t ANumeroRessource,
                                                               TypeOptionOperationTableau AOption)
{
    TXiProtectionRessource* protections = FBaseXiOV->XiProtectionRessource();
    TTableauNumeros groupes, utilisateurs;
    // Existing protections are sorted back into groups and users so that EnleverProtections can do
    // the removal in a single transaction.
    for (uint32_t n : protections->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        const TypeAdministre a = protections->Get(n).Administre;
        (a.Genre == TypeGenreAdministre::Grp ? groupes : utilisateurs).push_back(a.NumeroAdministre);
    }
    // Nothing to remove gives a null result, with no transaction opened; callers must test the
    // pointer before using it.
    if (groupes.empty() && utilisateurs.empty())
        return {};
    return EnleverProtections(ANumeroRessource, groupes, utilisateurs, AOption);
}

void TServiceRessource::SupprimerProtection(uint32_t ANumeroProtectionRessource)
{
    // Takes the number of the protection itself, not of a resource, and has no collector: a
    // failure reaches the caller as an exception.
    ExecuterDansTransaction(*this, true,
                            [&] { FBaseXiOV->XiProtectionRessource()->DetruireCS(ANumeroProtectionRessource); });
}

} // namespace orv
