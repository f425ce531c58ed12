// Who may modify a protected course: its access rights (one record per user or user-group copy)
// and its protection with its owner. Rights are kept on parent and simple courses only; the
// protection and the owner are copied down to the children so that each child answers alone.

#include "services/cours/ImplServiceCours.h"
#include "services/cours/OperationCours.h"
#include "services/cours/OutilsCours.h"

#include "business/services/ResultatsServices.h"
#include "data/utilisateurs/GenreAutorisation.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ProtectionCours.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "services/base/DroitsParGenre.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"

namespace orv {

namespace {

// Administrators need no right and consulting users may not modify: only the users and groups
// that modify (fully or with restrictions) receive one. Without a users base everybody may.
bool AutorisationSansDroit(TypeGenreAutorisation AAutorisation)
{
    return AAutorisation == TypeGenreAutorisation::GA_Admin || AAutorisation == TypeGenreAutorisation::GA_Consult;
}

bool AdministreSansDroit(TBaseXiOV& ABase, TypeGenreAdministre AGenre, uint32_t ACopie)
{
    if (AGenre == TypeGenreAdministre::User) {
        TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
        const uint32_t utilisateur = ABase.XiCopieUtilisateur()->Get(ACopie).NoOriginal;
        // The supervisor's authorisation is the administration group's.
        return affectations && utilisateur != 0
            && AutorisationSansDroit(
                   affectations->AutorisationsDeLUtilisateurPourLeProfil(utilisateur, DonnerNumeroProfilServeurCourant()));
    }
    TXiGroupeUtilisateurs* groupes = DonnerTableGroupesUtilisateurs();
    const uint32_t groupe = ABase.XiCopieGroupeUtilisateur()->Get(ACopie).NoOriginal;
    return groupes && groupe != 0 && groupes->Existe(groupe) && AutorisationSansDroit(groupes->Get(groupe).Autorisations);
}

} // namespace

void TServiceCours::CreerProtection(uint32_t ANumeroCours, TypeGenreAdministre AGenreAdministre, uint32_t ANumeroAdministre)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDroitsAcces, ANumeroCours, Suivi(), [&] {
        VerifierModifiable(base.XiCours(), ANumeroCours);
        if (base.XiCours()->EstFils(ANumeroCours) || AdministreSansDroit(base, AGenreAdministre, ANumeroAdministre))
            Refuser<TResultatBaseAnnulationTraitementSansErreur>();
        TypeProtectionCours protection;
        protection.NumeroCours = ANumeroCours;
        protection.Administre = TypeAdministre{AGenreAdministre, ANumeroAdministre};
        base.XiProtectionCours()->CreerCS(protection);
    });
}

void TServiceCours::SupprimerProtection(uint32_t ANumeroProtectionCours)
{
    TXiProtectionCours* protections = BaseXiOV()->XiProtectionCours();
    const uint32_t cours = protections->Existe(ANumeroProtectionCours)
        ? protections->Get(ANumeroProtectionCours).NumeroCours : 0;
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDroitsAcces, cours, Suivi(), [&] {
        VerifierModifiable(protections, ANumeroProtectionCours);
        protections->DetruireCS(ANumeroProtectionCours);
    });
}

void TServiceCours::SupprimerLesProtections(uint32_t ANumeroCours)
{
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDroitsAcces, ANumeroCours, Suivi(), [&] {
        for (uint32_t protection : BaseXiOV()->XiProtectionCours()->NumerosArticlesDeCoursNumero(ANumeroCours))
            SupprimerProtection(protection);
    });
}

void TServiceCours::ModifierProtection(uint32_t ANumeroCours, TypeProtectionAcces AProtection, uint32_t ANumeroCopieUtilisateur)
{
    TBaseXiOV& base = *BaseXiOV();
    ExecuterOperationCours(*this, TypeOperationUtilisateur::TO_CoursDroitsAcces, ANumeroCours, Suivi(), [&] {
        VerifierModifiable(base.XiCours(), ANumeroCours);
        VerifierDroit(Droits(), &TypeDroitsFonctionnels::ModificationDeCours);
        std::vector<uint32_t> cours{ANumeroCours};
        if (base.XiCours()->EstPere(ANumeroCours)) {
            const std::vector<uint32_t> fils = base.RequetesCours()->ListeFils(ANumeroCours);
            cours.insert(cours.end(), fils.begin(), fils.end());
        }
        for (uint32_t n : cours) {
            TypeCours c = base.XiCours()->Get(n);
            c.Protection = AProtection;
            c.Proprietaire = ANumeroCopieUtilisateur;
            base.XiCours()->ModifierCS(n, c);
        }
    });
}

} // namespace orv
