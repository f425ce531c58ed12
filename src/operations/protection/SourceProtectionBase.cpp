/*
 * Answers the protection questions from the open base and the users base, and passes the changes
 * on to the course and resource services. The reading side joins users, groups and their
 * assignments under the current server profile, and translates between users-file numbers and the
 * copies that owners and authorisations refer to. One flag, set at construction, decides whether
 * an article number means a room or a course, so one source serves one kind only. Records that
 * cannot be read are skipped or answered by a neutral value. The writing side keeps no state
 * between calls and returns a status for each change.
 */
#include "operations/protection/SourceProtectionBase.h"

#include "business/services/ServiceCours.h"
#include "data/acces/Enveloppes.h"
#include "data/acces/ServiceRessource.h"
#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "data/xi/IndexXi.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/AppelClientService.h"
#include "rules/ressources/ClientsMatieres.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

// The same number can name a course and a room, so ASurRessource must match the kind of articles
// the caller will ask about; it is not checked later.
TSourceProtectionBase::TSourceProtectionBase(TBaseXiOV& ABase, bool ASurRessource)
    : FBase(ABase), FSurRessource(ASurRessource)
{
}

// Number 0 means no group, and is answered without a search.
uint32_t TSourceProtectionBase::CopieDuGroupe(uint32_t AGroupe)
{
    return AGroupe != 0 ? FBase.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(AGroupe) : 0;
}

// Users come out in identifier order, and callers use the position as a rank from 1. A record that
// cannot be read is skipped without leaving a gap: if the second of three fails, the third gets
// rank 2. The list is empty when one of the three tables is not available.
std::vector<TypeUtilisateurProtection> TSourceProtectionBase::Utilisateurs()
{
    std::vector<TypeUtilisateurProtection> resultat;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (!utilisateurs || !affectations || !groupes)
        return resultat;
    // Read once, before the loop, so that rights and groups of all users are judged under the same
    // profile.
    const uint32_t profil = DonnerNumeroProfilServeurCourant();
    for (uint32_t n : utilisateurs->IndexParIdent()->NumerosArticles()) {
        TypeUtilisateur u;
        if (!utilisateurs->TryGet(n, u))
            continue;
        TypeUtilisateurProtection p;
        p.Numero = n;
        p.Nom = u.NomUtilisateur;
        p.Copie = FBase.XiCopieUtilisateur()->GetCopieUtilisateurDeNoOriginal(n);
        p.Invite = n == utilisateurs->FNumeroInvite;
        p.Administrateur = affectations->LUtilisateurEstAdministrateurDuProfilServeur(n, profil);
        p.Modifiant = affectations->LUtilisateurEstModifiantDuProfilServeur(n, profil);
        p.Groupe = affectations->NumeroGroupeDeLUtilisateurPourLeProfil(n, profil);
        TypeGroupeUtilisateurs g;
        // The order of the tests matters: g is filled only by a successful TryGet, so its
        // authorisation kind is read last. A user without a group, or whose group cannot be read,
        // gets false.
        p.GroupeModifiant = p.Groupe != 0 && groupes->TryGet(p.Groupe, g)
                            && g.Autorisations == TypeGenreAutorisation::GA_Modif;
        resultat.push_back(p);
    }
    return resultat;
}

std::vector<TypeGroupeProtection> TSourceProtectionBase::Groupes()
{
    std::vector<TypeGroupeProtection> resultat;
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    if (!groupes)
        return resultat;
    // The index by name gives the order in which the groups are listed; going through identifiers
    // would change it.
    for (uint32_t n : groupes->FIndexParNom->NumerosArticles()) {
        TypeGroupeUtilisateurs g;
        if (!groupes->TryGet(n, g))
            continue;
        // The values are given by position, so they must follow the field order of
        // TypeGroupeProtection: number, copy, name, right to modify. The number and the copy have
        // the same type, and swapping them would still compile.
        resultat.push_back({n, CopieDuGroupe(n), g.Nom, g.Autorisations == TypeGenreAutorisation::GA_Modif});
    }
    return resultat;
}

// Answers 0 when the base has no connected user, the same value the interface uses for "none".
uint32_t TSourceProtectionBase::UtilisateurConnecte()
{
    IGestionUtilisateurConnecte* connecte = FBase.InfosUtilisateurConnecte();
    return connecte ? connecte->GetNumero() : 0;
}

bool TSourceProtectionBase::ConnecteAdministrateur()
{
    IGestionUtilisateurConnecte* connecte = FBase.InfosUtilisateurConnecte();
    // Without a connected user the answer is false, so nobody is treated as an administrator by
    // default.
    return connecte && connecte->EstAdministrateurDuProfil(DonnerNumeroProfilServeurCourant());
}

uint32_t TSourceProtectionBase::OriginalDeCopie(uint32_t ACopie)
{
    TypeCopieUtilisateur copie;
    // The condition covers both tests, since && binds tighter than ?:, and copie is read only once
    // TryGet has filled it.
    return ACopie != 0 && FBase.XiCopieUtilisateur()->TryGet(ACopie, copie) ? copie.NoOriginal : 0;
}

uint32_t TSourceProtectionBase::CopieDeNom(const QString& ANom)
{
    return FBase.XiCopieUtilisateur()->GetCopieUtilisateurDeNom(ANom);
}

// The name is the one kept with the copy in the open base, not the one in the users file. Any kind
// other than Grp is looked up as a user, and a copy that is not found gives an empty name.
QString TSourceProtectionBase::NomAdministre(const TypeAdministre& AAdministre)
{
    if (AAdministre.Genre == TypeGenreAdministre::Grp) {
        TypeCopieGroupeUtilisateur g;
        return FBase.XiCopieGroupeUtilisateur()->TryGet(AAdministre.NumeroAdministre, g) ? g.Nom : QString();
    }
    TypeCopieUtilisateur u;
    return FBase.XiCopieUtilisateur()->TryGet(AAdministre.NumeroAdministre, u) ? u.Nom : QString();
}

bool TSourceProtectionBase::ArticleExiste(uint32_t AArticle)
{
    return AArticle != 0 && (FSurRessource ? FBase.XiRessource()->Existe(AArticle) : FBase.XiCours()->Existe(AArticle));
}

// An article that cannot be read answers AccesLibre, just like a free one. A caller who must tell
// the two apart asks ArticleExiste first.
TypeProtectionAcces TSourceProtectionBase::Protection(uint32_t AArticle)
{
    if (FSurRessource) {
        TypeRessource r;
        return FBase.XiRessource()->TryGet(AArticle, r) ? r.Protection : TypeProtectionAcces::AccesLibre;
    }
    TypeCours c;
    return FBase.XiCours()->TryGet(AArticle, c) ? c.Protection : TypeProtectionAcces::AccesLibre;
}

// The result is a copy, to be passed through OriginalDeCopie before comparing it with the
// connected user. It is 0 both for an article without an owner and for one that cannot be read.
uint32_t TSourceProtectionBase::Proprietaire(uint32_t AArticle)
{
    if (FSurRessource) {
        TypeRessource r;
        return FBase.XiRessource()->TryGet(AArticle, r) ? r.Proprietaire : 0;
    }
    TypeCours c;
    return FBase.XiCours()->TryGet(AArticle, c) ? c.Proprietaire : 0;
}

std::vector<TypeAutorisationArticle> TSourceProtectionBase::Autorisations(uint32_t AArticle)
{
    std::vector<TypeAutorisationArticle> resultat;
    if (FSurRessource) {
        // Here n is the number of the relation, not of the room; it is kept beside the party so
        // that this one authorisation can be named later.
        for (uint32_t n : FBase.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(AArticle)) {
            TypeProtectionRessource p;
            if (FBase.XiProtectionRessource()->TryGet(n, p))
                resultat.push_back({p.Administre, n});
        }
        return resultat;
    }
    for (uint32_t n : FBase.XiProtectionCours()->NumerosArticlesDeCoursNumero(AArticle)) {
        TypeProtectionCours p;
        if (FBase.XiProtectionCours()->TryGet(n, p))
            resultat.push_back({p.Administre, n});
    }
    return resultat;
}

bool TSourceProtectionBase::EstCoursFils(uint32_t AArticle)
{
    TypeCours c;
    // The flag is tested first: a room number must not be looked up among the courses, where it
    // could match an unrelated child course.
    return !FSurRessource && FBase.XiCours()->TryGet(AArticle, c) && c.ParenteCours == TypeParenteCours::CoursFils;
}

// Only the parties are returned, without relation numbers, so the result can fill a list but not
// name a relation to remove.
std::vector<TypeAdministre> TSourceProtectionBase::AutorisationsModele(uint32_t AModele)
{
    std::vector<TypeAdministre> resultat;
    for (uint32_t n : FBase.XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(AModele)) {
        TypeProtectionModeleCours p;
        if (FBase.XiProtectionModeleCours()->TryGet(n, p))
            resultat.push_back(p.Administre);
    }
    return resultat;
}

TStatut TModificationsProtectionServices::ModifierProtectionCours(uint32_t ACours, TypeProtectionAcces AProtection,
                                                                  uint32_t ACopieProprietaire)
{
    // AppelerService turns the outcome of the service call into the status returned here, so a
    // refusal reaches the validation as a value and the remaining changes can go on.
    return AppelerService([&] {
        enveloppes::ServiceDe<IServiceCours>(FBase)->ModifierProtection(ACours, AProtection, ACopieProprietaire);
    });
}

TStatut TModificationsProtectionServices::CreerProtectionCours(uint32_t ACours, const TypeAdministre& AAdministre)
{
    return AppelerService([&] {
        enveloppes::ServiceDe<IServiceCours>(FBase)->CreerProtection(ACours, AAdministre.Genre,
                                                                    AAdministre.NumeroAdministre);
    });
}

// Expects the NumeroProtection read by Autorisations, not a course number. Both are plain
// integers, so the compiler would not notice a mix-up.
TStatut TModificationsProtectionServices::SupprimerProtectionCours(uint32_t ANumeroProtection)
{
    return AppelerService([&] { enveloppes::ServiceDe<IServiceCours>(FBase)->SupprimerProtection(ANumeroProtection); });
}

TStatut TModificationsProtectionServices::ModifierAccesLimiteSalle(uint32_t ASalle, TypeProtectionAcces AProtection,
                                                                   uint32_t ACopieProprietaire)
{
    return AppelerService([&] {
        enveloppes::ServiceDe<IServiceRessource>(FBase)->ModifierAccesLimite(ASalle, AProtection, ACopieProprietaire);
    });
}

TStatut TModificationsProtectionServices::AjouterProtectionsSalles(const std::vector<uint32_t>& ASalles,
                                                                   const std::vector<uint32_t>& AGroupes,
                                                                   const std::vector<uint32_t>& AUtilisateurs)
{
    // The orv:: prefix is needed: inside the class the bare name finds this method, which hides
    // the function of the same name that takes the base.
    return orv::AjouterProtectionsSalles(FBase, ASalles, AGroupes, AUtilisateurs);
}

TStatut TModificationsProtectionServices::EnleverProtectionsSalles(const std::vector<uint32_t>& ASalles,
                                                                   const std::vector<uint32_t>& AGroupes,
                                                                   const std::vector<uint32_t>& AUtilisateurs)
{
    // Groups come before users in both signatures, and the two lists have the same type, so an
    // inversion would compile and send group copies as users.
    return orv::EnleverProtectionsSalles(FBase, ASalles, AGroupes, AUtilisateurs);
}

} // namespace orv
