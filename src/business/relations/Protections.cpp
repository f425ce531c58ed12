/*
 * Decides whether a user or a group may get at a protected course or room. Both rules try the same
 * ways in, from the broadest to the narrowest: free access, administrator of the current profile,
 * owner, a record naming the party, and last a record naming the user's group. The course rule
 * works on a record and a number and moves no cursor, while the resource rule works on the
 * resource cursor, so its by-number form moves that cursor and puts it back. The questions named
 * Protege are the negation of these rules and answer false for a course or resource that does not
 * exist.
 */
#include "business/relations/Protections.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/cours/ProtectionRessource.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/DroitsBaseUtilisateurs.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationParenteCours.h"

#include <algorithm>

namespace orv {

namespace {

using A = TypeGenreAdministre;

// The users-file number of a user copy, 0 when none.
uint32_t OriginalDeCopieUtilisateur(TBaseXiOV& ABase, uint32_t ACopie)
{
    // The users base works with users-file numbers and the records of this base with copy numbers,
    // so a copy has to be translated before any right is asked.
    TypeCopieUtilisateur c;
    return ABase.XiCopieUtilisateur()->TryGet(ACopie, c) ? c.NoOriginal : 0;
}

// A group is refused even when its members administer the profile, and without a users base nobody
// passes.
bool EstAdministrateurDuProfilCourant(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (!droits || AAdministre.Genre != A::User)
        return false;
    const uint32_t utilisateur = OriginalDeCopieUtilisateur(ABase, AAdministre.NumeroAdministre);
    return utilisateur != 0 &&
           droits->LUtilisateurEstAdministrateurDuProfilServeur(utilisateur, droits->NumeroProfilServeurCourant());
}

// The base copy of the user's group for the current profile, 0 when the administre is no user,
// is gone from the users table or has no group.
uint32_t CopieGroupeDuProfilCourant(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    if (!droits || AAdministre.Genre != A::User)
        return 0;
    const uint32_t utilisateur = OriginalDeCopieUtilisateur(ABase, AAdministre.NumeroAdministre);
    // A user gone from the users file loses the rights of the group here. Ownership and records in
    // the user's own name are tested elsewhere and still count.
    if (utilisateur == 0 || !droits->UtilisateurExiste(utilisateur))
        return 0;
    const uint32_t groupe = droits->NumeroGroupeDeLUtilisateurPourLeProfil(utilisateur, droits->NumeroProfilServeurCourant());
    // The users base answers with a users-file group number, while protection records name the
    // group's copy in this base; without this translation the record would not be found.
    return groupe == 0 ? 0 : ABase.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(groupe);
}

uint32_t CopieConnecte(TBaseXiOV& ABase)
{
    return ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

bool ConnecteAdministrateurDuProfil()
{
    // Asks about the connected user directly, with no copy involved; false when there is no users
    // base.
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

} // namespace

// Looks at the records of the current course itself, without going up to a parent. When a record
// is found the protection cursor is left on it for the caller; when there is none the cursor is
// not touched.
bool ProtectionCoursExiste(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    const uint32_t n =
        ABase.XiProtectionCours()->NumeroArticleDeCoursGenreEtNomAdministre(ABase.XiCours()->_Courant()->Numero(),
                                                                            AAdministre);
    return n != 0 && ABase.XiProtectionCours()->_Courant()->Acceder(n);
}

// Takes the group's number in the users file. A group without a copy in this base cannot be named
// by a record, so the answer is false at once.
bool ProtectionCoursDeGroupeExiste(TBaseXiOV& ABase, uint32_t ANumeroGroupeFichier)
{
    const uint32_t copie = ABase.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(ANumeroGroupeFichier);
    return copie != 0 && ProtectionCoursExiste(ABase, TypeAdministre{A::Grp, copie});
}

namespace {

// The course whose records rule the access: a child's parent (when its link and the parent are
// there), otherwise the course itself.
uint32_t CoursQuiRegleLAcces(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeCours& ACours)
{
    // A parent or a simple course rules itself, which spares the search for a link.
    if (ACours.ParenteCours != TypeParenteCours::CoursFils)
        return ANumeroCours;
    TXiRelationParenteCours* parentes = ABase.XiRelationParenteCours();
    const uint32_t relation = parentes->NumeroArticleDeCoursFilsNumero(ANumeroCours);
    if (relation == 0)
        return ANumeroCours;
    const uint32_t pere = parentes->Get(relation).NumeroCoursPere;
    // A link may name a parent that is no longer there; the child's own records are then used.
    return ABase.XiCours()->Existe(pere) ? pere : ANumeroCours;
}

// The test by number alone: unlike ProtectionCoursExiste it leaves the protection cursor where it
// is, which the course rule relies on.
bool ProtectionDuCoursExiste(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeAdministre& AAdministre)
{
    return ABase.XiProtectionCours()->NumeroArticleDeCoursGenreEtNomAdministre(ANumeroCours, AAdministre) != 0;
}

// The access rule of the course record of that number; reads the tables by number and moves no
// cursor.
bool AccesAutoriseAuCours(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeCours& ACours,
                          const TypeAdministre& AAdministre)
{
    // The protection and the owner are those of the course itself, even for a child; the parent
    // serves for the records only. A free child of a protected parent is therefore free, and the
    // parent's owner has no right to a protected child by owning the parent.
    if (ACours.Protection == TypeProtectionAcces::AccesLibre)
        return true;
    if (EstAdministrateurDuProfilCourant(ABase, AAdministre))
        return true;
    // Only a user owns a course: a group whose copy number equals the owner's is not the owner.
    if (AAdministre.Genre == A::User && AAdministre.NumeroAdministre == ACours.Proprietaire)
        return true;
    // A child is ruled by its parent's records.
    const uint32_t regle = CoursQuiRegleLAcces(ABase, ANumeroCours, ACours);
    if (ProtectionDuCoursExiste(ABase, regle, AAdministre))
        return true;
    // Reached when the party has no record of its own. For a group this gives 0, so a group passes
    // by the record that names it or not at all.
    const uint32_t groupe = CopieGroupeDuProfilCourant(ABase, AAdministre);
    return groupe != 0 && ProtectionDuCoursExiste(ABase, regle, TypeAdministre{A::Grp, groupe});
}

} // namespace

// The cursor must stand on a course: both its number and its contents are used, the number to find
// the records, the contents for the protection, the owner and the place in the family.
bool AccesAutoriseAuCoursCourant(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    TGestionCourant<TypeCours>* curseur = ABase.XiCours()->_Courant();
    return AccesAutoriseAuCours(ABase, curseur->Numero(), curseur->Contenu, AAdministre);
}

bool CoursCourantProtegePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCopieUtilisateur)
{
    return !AccesAutoriseAuCoursCourant(ABase, TypeAdministre{A::User, ANumeroCopieUtilisateur});
}

bool CoursProtegePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCours, uint32_t ANumeroCopieUtilisateur)
{
    TypeCours cours;
    // An absent course is not protected, so a true answer also tells that the course exists.
    return ABase.XiCours()->TryGet(ANumeroCours, cours) &&
           !AccesAutoriseAuCours(ABase, ANumeroCours, cours, TypeAdministre{A::User, ANumeroCopieUtilisateur});
}

bool CoursCourantProtegePourUtilisateurConnecte(TBaseXiOV& ABase)
{
    // A free course is answered before the copy of the connected user is looked up.
    if (ABase.XiCours()->_Courant()->Contenu.Protection == TypeProtectionAcces::AccesLibre)
        return false;
    return CoursCourantProtegePourUtilisateur(ABase, CopieConnecte(ABase));
}

bool CoursProtegePourUtilisateurConnecte(TBaseXiOV& ABase, uint32_t ANumeroCours)
{
    TypeCours cours;
    if (!ABase.XiCours()->TryGet(ANumeroCours, cours) || cours.Protection == TypeProtectionAcces::AccesLibre)
        return false;
    // Works on the record just read, so the course cursor can stand anywhere and stays there.
    return !AccesAutoriseAuCours(ABase, ANumeroCours, cours, TypeAdministre{A::User, CopieConnecte(ABase)});
}

std::vector<uint32_t> ListeCoursProtegesDeRessourceCourante(TBaseXiOV& ABase)
{
    std::vector<uint32_t> r;
    ParcourirCoursDeRessourceCourante(
        ABase,
        [&](void*) {
            if (CoursCourantProtegePourUtilisateurConnecte(ABase)) {
                const uint32_t c = ABase.XiCours()->_Courant()->Numero();
                // The list is kept ascending at each step, which both searches need. With 3 and 9
                // in it, 5 goes between them, and a second 5 is found and left out.
                if (!std::binary_search(r.begin(), r.end(), c))
                    r.insert(std::upper_bound(r.begin(), r.end(), c), c);
            }
            // False lets the walk go on, so that all the courses are seen and not just the first
            // protected one.
            return false;
        },
        nullptr, false, false, DomainePlein);
    return r;
}

std::vector<uint32_t> AdministresProtectionRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                                     TypeGenreAdministre AGenre)
{
    std::vector<uint32_t> r;
    for (uint32_t n : ABase.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        const TypeProtectionRessource p = ABase.XiProtectionRessource()->Get(n);
        // Users and groups are numbered separately, so the same number can mean one or the other;
        // mixing the genres in one list would lose the difference.
        if (p.Administre.Genre == AGenre)
            r.push_back(p.Administre.NumeroAdministre);
    }
    // Equal numbers must be side by side for unique to drop them: 5, 2, 5 becomes 2, 5, 5 and then
    // 2, 5.
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

uint32_t NumeroProtectionRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeAdministre& AAdministre)
{
    // Checked first because the genre of the resource, which is part of the search key, is read
    // from its record just after.
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    return ABase.XiProtectionRessource()->NumeroArticleDeRessourceGenreEtNomAdministre(
        ABase.XiRessource()->GenreRessourceNumero(ANumeroRessource), ANumeroRessource, AAdministre);
}

// On success the protection cursor stays on the record found; a caller that must not move it needs
// a guard, as AccesAutoriseARessourceCourante has.
bool ProtectionRessourceExiste(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    const uint32_t n = NumeroProtectionRessource(ABase, ABase.XiRessource()->_Courant()->Numero(), AAdministre);
    return n != 0 && ABase.XiProtectionRessource()->_Courant()->Acceder(n);
}

bool ProtectionRessourceDeGroupeExiste(TBaseXiOV& ABase, uint32_t ANumeroGroupeFichier)
{
    const uint32_t copie = ABase.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(ANumeroGroupeFichier);
    return copie != 0 && ProtectionRessourceExiste(ABase, TypeAdministre{A::Grp, copie});
}

bool AccesAutoriseARessourceCourante(TBaseXiOV& ABase, const TypeAdministre& AAdministre)
{
    // The record tests below move the protection cursor, so its position is kept for the caller
    // whatever the answer.
    TGardeCurseur garde{ABase.XiProtectionRessource()->_Courant()};
    // A reference into the cursor, not a copy: the resource cursor must not move before the owner
    // has been compared.
    const TypeRessource& r = ABase.XiRessource()->_Courant()->Contenu;
    // Protection applies to rooms only; another resource marked as protected, with an owner, is
    // still open to everybody.
    if (r.Genre != TypeGenreRessource::Salle || r.Protection == TypeProtectionAcces::AccesLibre)
        return true;
    if (EstAdministrateurDuProfilCourant(ABase, AAdministre))
        return true;
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    // The users base decides whether the party and the owner's copy are the same user. Without it
    // the numbers are compared, and the genre must be User so that a group with the owner's number
    // does not pass.
    const bool proprietaire = droits ? droits->AdministreEtCopieUtilisateurSontLesMemes(AAdministre, r.Proprietaire)
                                     : AAdministre.Genre == A::User && AAdministre.NumeroAdministre == r.Proprietaire;
    if (proprietaire || ProtectionRessourceExiste(ABase, AAdministre))
        return true;
    const uint32_t groupe = CopieGroupeDuProfilCourant(ABase, AAdministre);
    return groupe != 0 && ProtectionRessourceExiste(ABase, TypeAdministre{A::Grp, groupe});
}

bool RessourceCouranteProtegeePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroCopieUtilisateur)
{
    return !AccesAutoriseARessourceCourante(ABase, TypeAdministre{A::User, ANumeroCopieUtilisateur});
}

bool RessourceProtegeePourUtilisateur(TBaseXiOV& ABase, uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    // The rule is applied only once the cursor stands on the resource asked for. If the resource
    // is absent the answer is false, and the guard still puts the cursor back.
    return curseur->Acceder(ANumeroRessource) && RessourceCouranteProtegeePourUtilisateur(ABase,
                                                                                          ANumeroCopieUtilisateur);
}

bool RessourceCouranteProtegeePourUtilisateurConnecte(TBaseXiOV& ABase)
{
    return RessourceCouranteProtegeePourUtilisateur(ABase, CopieConnecte(ABase));
}

bool RessourceProtegeePourUtilisateurConnecte(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // In simulation nothing is protected for this question, which also makes
    // CoursCourantAUneRessourceProtegee false and NombreRessourcesProtegees 0.
    if (ABase.EnSimulation())
        return false;
    return RessourceProtegeePourUtilisateur(ABase, ANumeroRessource, CopieConnecte(ABase));
}

bool CoursCourantAUneRessourceProtegee(TBaseXiOV& ABase, const TypeDomaine& ADomaineDeReference)
{
    // Answered first, so that no resource is listed or tested for an administrator.
    if (ConnecteAdministrateurDuProfil())
        return false;
    const uint32_t cours = ABase.XiCours()->_Courant()->Numero();
    // All genres are listed for the weeks given, but only a room can end the loop, as the rule
    // lets the others through. The first protected one is enough.
    for (uint32_t r : ABase.RequetesCours()->ListeRessourcesDeCoursNumero(cours, ADomaineDeReference,
                                                                         TRequetesCours::TousLesGenres()))
        if (RessourceProtegeePourUtilisateurConnecte(ABase, r))
            return true;
    return false;
}

// Counts entries, not distinct resources: a protected room given twice counts for 2. Absent
// resources and those that are not rooms add nothing.
uint32_t NombreRessourcesProtegees(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources)
{
    uint32_t n = 0;
    for (uint32_t r : ARessources)
        if (RessourceProtegeePourUtilisateurConnecte(ABase, r))
            ++n;
    return n;
}

} // namespace orv
