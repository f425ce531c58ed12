#include "business/relations/Protections.h"

#include "business/parcours/BaseCourante.h"
#include "business/parcours/GardeCurseur.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationParenteCoursRegles.h"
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
    TypeCopieUtilisateur c;
    return ABase.XiCopieUtilisateur()->TryGet(ACopie, c) ? c.NoOriginal : 0;
}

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
    if (utilisateur == 0 || !droits->UtilisateurExiste(utilisateur))
        return 0;
    const uint32_t groupe = droits->NumeroGroupeDeLUtilisateurPourLeProfil(utilisateur, droits->NumeroProfilServeurCourant());
    return groupe == 0 ? 0 : ABase.XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(groupe);
}

uint32_t CopieConnecte(TBaseXiOV& ABase)
{
    return ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
}

bool ConnecteAdministrateurDuProfil()
{
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    return droits && droits->EstAdministrateurDuProfil(droits->NumeroProfilServeurCourant());
}

} // namespace

bool ProtectionCoursExiste(const TypeAdministre& AAdministre)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t n =
        base.XiProtectionCours()->NumeroArticleDeCoursGenreEtNomAdministre(base.XiCours()->_Courant()->Numero(), AAdministre);
    return n != 0 && base.XiProtectionCours()->_Courant()->Acceder(n);
}

bool ProtectionCoursDeGroupeExiste(uint32_t ANumeroGroupeFichier)
{
    const uint32_t copie = BaseOVCourante().XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(ANumeroGroupeFichier);
    return copie != 0 && ProtectionCoursExiste(TypeAdministre{A::Grp, copie});
}

bool AccesAutoriseAuCoursCourant(const TypeAdministre& AAdministre)
{
    TBaseXiOV& base = BaseOVCourante();
    TGestionCourant<TypeCours>* curseur = base.XiCours()->_Courant();
    TGardeCurseur garde{curseur, base.XiProtectionCours()->_Courant(), base.XiRelationParenteCours()->_Courant()};
    const TypeCours cours = curseur->Contenu;
    if (cours.Protection == TypeProtectionAcces::AccesLibre)
        return true;
    if (EstAdministrateurDuProfilCourant(base, AAdministre))
        return true;
    // Only a user owns a course: a group whose copy number equals the owner's is not the owner.
    if (AAdministre.Genre == A::User && AAdministre.NumeroAdministre == cours.Proprietaire)
        return true;
    // A child is ruled by its parent's records.
    if (cours.ParenteCours == TypeParenteCours::CoursFils)
        (void)TRelationParenteCours::AccederCoursPereDuCoursCourant();
    if (ProtectionCoursExiste(AAdministre))
        return true;
    const uint32_t groupe = CopieGroupeDuProfilCourant(base, AAdministre);
    return groupe != 0 && ProtectionCoursExiste(TypeAdministre{A::Grp, groupe});
}

bool CoursCourantProtegePourUtilisateur(uint32_t ANumeroCopieUtilisateur)
{
    return !AccesAutoriseAuCoursCourant(TypeAdministre{A::User, ANumeroCopieUtilisateur});
}

bool CoursProtegePourUtilisateur(uint32_t ANumeroCours, uint32_t ANumeroCopieUtilisateur)
{
    TGestionCourant_* curseur = BaseOVCourante().XiCours()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroCours) && CoursCourantProtegePourUtilisateur(ANumeroCopieUtilisateur);
}

bool CoursCourantProtegePourUtilisateurConnecte()
{
    TBaseXiOV& base = BaseOVCourante();
    if (base.XiCours()->_Courant()->Contenu.Protection == TypeProtectionAcces::AccesLibre)
        return false;
    return CoursCourantProtegePourUtilisateur(CopieConnecte(base));
}

bool CoursProtegePourUtilisateurConnecte(uint32_t ANumeroCours)
{
    TGestionCourant_* curseur = BaseOVCourante().XiCours()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroCours) && CoursCourantProtegePourUtilisateurConnecte();
}

std::vector<uint32_t> ListeCoursProtegesDeRessourceCourante()
{
    std::vector<uint32_t> r;
    TBaseXiOV& base = BaseOVCourante();
    ParcourirCoursDeRessourceCourante(
        base,
        [&](void*) {
            if (CoursCourantProtegePourUtilisateurConnecte()) {
                const uint32_t c = base.XiCours()->_Courant()->Numero();
                if (!std::binary_search(r.begin(), r.end(), c))
                    r.insert(std::upper_bound(r.begin(), r.end(), c), c);
            }
            return false;
        },
        nullptr, false, false, DomainePlein);
    return r;
}

std::vector<uint32_t> AdministresProtectionRessource(uint32_t ANumeroRessource, TypeGenreAdministre AGenre)
{
    TBaseXiOV& base = BaseOVCourante();
    std::vector<uint32_t> r;
    for (uint32_t n : base.XiProtectionRessource()->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        const TypeProtectionRessource p = base.XiProtectionRessource()->Get(n);
        if (p.Administre.Genre == AGenre)
            r.push_back(p.Administre.NumeroAdministre);
    }
    std::sort(r.begin(), r.end());
    r.erase(std::unique(r.begin(), r.end()), r.end());
    return r;
}

uint32_t NumeroProtectionRessource(uint32_t ANumeroRessource, const TypeAdministre& AAdministre)
{
    TBaseXiOV& base = BaseOVCourante();
    if (!base.XiRessource()->Existe(ANumeroRessource))
        return 0;
    return base.XiProtectionRessource()->NumeroArticleDeRessourceGenreEtNomAdministre(
        base.XiRessource()->GenreRessourceNumero(ANumeroRessource), ANumeroRessource, AAdministre);
}

bool ProtectionRessourceExiste(const TypeAdministre& AAdministre)
{
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t n = NumeroProtectionRessource(base.XiRessource()->_Courant()->Numero(), AAdministre);
    return n != 0 && base.XiProtectionRessource()->_Courant()->Acceder(n);
}

bool ProtectionRessourceDeGroupeExiste(uint32_t ANumeroGroupeFichier)
{
    const uint32_t copie = BaseOVCourante().XiCopieGroupeUtilisateur()->GetCopieGroupeUtilisateurDeNoOriginal(ANumeroGroupeFichier);
    return copie != 0 && ProtectionRessourceExiste(TypeAdministre{A::Grp, copie});
}

bool AccesAutoriseARessourceCourante(const TypeAdministre& AAdministre)
{
    TBaseXiOV& base = BaseOVCourante();
    TGardeCurseur garde{base.XiProtectionRessource()->_Courant()};
    const TypeRessource& r = base.XiRessource()->_Courant()->Contenu;
    if (r.Genre != TypeGenreRessource::Salle || r.Protection == TypeProtectionAcces::AccesLibre)
        return true;
    if (EstAdministrateurDuProfilCourant(base, AAdministre))
        return true;
    IPtr<IDroitsBaseUtilisateurs> droits = DonnerDroitsBaseUtilisateurs();
    const bool proprietaire = droits ? droits->AdministreEtCopieUtilisateurSontLesMemes(AAdministre, r.Proprietaire)
                                     : AAdministre.Genre == A::User && AAdministre.NumeroAdministre == r.Proprietaire;
    if (proprietaire || ProtectionRessourceExiste(AAdministre))
        return true;
    const uint32_t groupe = CopieGroupeDuProfilCourant(base, AAdministre);
    return groupe != 0 && ProtectionRessourceExiste(TypeAdministre{A::Grp, groupe});
}

bool RessourceCouranteProtegeePourUtilisateur(uint32_t ANumeroCopieUtilisateur)
{
    return !AccesAutoriseARessourceCourante(TypeAdministre{A::User, ANumeroCopieUtilisateur});
}

bool RessourceProtegeePourUtilisateur(uint32_t ANumeroRessource, uint32_t ANumeroCopieUtilisateur)
{
    TGestionCourant_* curseur = BaseOVCourante().XiRessource()->_Courant();
    TGardeCurseur garde{curseur};
    return curseur->Acceder(ANumeroRessource) && RessourceCouranteProtegeePourUtilisateur(ANumeroCopieUtilisateur);
}

bool RessourceCouranteProtegeePourUtilisateurConnecte()
{
    return RessourceCouranteProtegeePourUtilisateur(CopieConnecte(BaseOVCourante()));
}

bool RessourceProtegeePourUtilisateurConnecte(uint32_t ANumeroRessource)
{
    TBaseXiOV& base = BaseOVCourante();
    if (base.EnSimulation())
        return false;
    return RessourceProtegeePourUtilisateur(ANumeroRessource, CopieConnecte(base));
}

bool CoursCourantAUneRessourceProtegee(const TypeDomaine& ADomaineDeReference)
{
    if (ConnecteAdministrateurDuProfil())
        return false;
    TBaseXiOV& base = BaseOVCourante();
    const uint32_t cours = base.XiCours()->_Courant()->Numero();
    for (uint32_t r : base.RequetesCours()->ListeRessourcesDeCoursNumero(cours, ADomaineDeReference,
                                                                         TRequetesCours::TousLesGenres()))
        if (RessourceProtegeePourUtilisateurConnecte(r))
            return true;
    return false;
}

uint32_t NombreRessourcesProtegees(const std::vector<uint32_t>& ARessources)
{
    uint32_t n = 0;
    for (uint32_t r : ARessources)
        if (RessourceProtegeePourUtilisateurConnecte(r))
            ++n;
    return n;
}

} // namespace orv
