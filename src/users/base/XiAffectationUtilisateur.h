#pragma once
// The assignments of the users base: one user in one group for one server profile; a user has
// at most one group per profile (the profile-and-user index is unique). The role tests answer
// what a user is for a profile:
//
//   administrator  false for the guest, true for the supervisor, else his group is GA_Admin
//   modifier       true for the supervisor, else his group is not GA_Consult
//   known          false for a missing user or profile, true for a super user or the guest,
//                  else he has a group for the profile
//   assigned       false for a missing user, true for a super user, else some assignment names him
//
// The supervisor needs no assignment: his group is the administration group.

#include "data/utilisateurs/GenreAutorisation.h"
#include "data/xi/XiClientServeurType.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;
struct TypeGroupeUtilisateurs;

struct TypeAffectationUtilisateur
{
    uint32_t Ident = 0;
    uint32_t NumeroProfilServeur = 0;
    uint32_t NumeroGroupeUtilisateurs = 0;
    uint32_t NumeroUtilisateur = 0;
    bool Synchronise = true;

    static const TTypeInfo* TypeInfo();
};

extern template class TOperationsTypeesXi<TypeAffectationUtilisateur, TXiClientServeur_>;
extern template class TXiClientServeur<TypeAffectationUtilisateur>;
class TXiAffectationUtilisateur_Base : public TXiClientServeur<TypeAffectationUtilisateur>
{
public:
    ORV_TABLE_XI(TXiAffectationUtilisateur_Base, TXiClientServeur<TypeAffectationUtilisateur>)

    TIndexComparaison<TypeAffectationUtilisateur>* FIndexParProfilEtUtilisateur =
        CreerIndex(true, {QStringLiteral("NumeroProfilServeur"), QStringLiteral("NumeroUtilisateur")});
    TIndexComparaison<TypeAffectationUtilisateur>* FIndexParGroupe =
        CreerIndex(false, {QStringLiteral("NumeroGroupeUtilisateurs")});
    TIndexComparaison<TypeAffectationUtilisateur>* FIndexParUtilisateur =
        CreerIndex(false, {QStringLiteral("NumeroUtilisateur")});
};

class TXiAffectationUtilisateur : public TXiAffectationUtilisateur_Base
{
public:
    ORV_TABLE_XI(TXiAffectationUtilisateur, TXiAffectationUtilisateur_Base)

    TXiAffectationUtilisateur(TXiGroupeUtilisateurs* AGroupes, TXiUtilisateur* AUtilisateurs,
                              TXiProfilServeur* AProfils);

    void InitialiserReferencement() override;

    std::vector<uint32_t> NumerosArticlesDUtilisateurNumero(uint32_t AUtilisateur);
    std::vector<uint32_t> NumerosArticlesDeGroupeUtilisateurNumero(uint32_t AGroupe);
    std::vector<uint32_t> NumerosArticlesDeProfilServeurNumero(uint32_t AProfil);
    // The users of the group's assignments for that profile, in the group index's order.
    std::vector<uint32_t> NumerosUtilisateursDeGroupeEtDeProfilNumero(uint32_t AGroupe, uint32_t AProfil);

    // The assignment's number (0 when none), the record filled.
    uint32_t TrouverAffectationDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil,
                                                          TypeAffectationUtilisateur& AAffectation);
    // The administration group for the supervisor, else the group of his assignment (0: none).
    uint32_t NumeroGroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
    uint32_t GroupeDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil, TypeGroupeUtilisateurs& AGroupe);
    bool GroupeUtilisateurEstLibre(uint32_t AGroupe);

    // GA_Consult for a missing user or one without a group; the supervisor's is the
    // administration group's.
    TypeGenreAutorisation AutorisationsDeLUtilisateurPourLeProfil(uint32_t AUtilisateur, uint32_t AProfil);
    bool UtilisateurEstAdministrateurDAuMoinsUnServeur(uint32_t AUtilisateur);
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
    bool LUtilisateurEstModifiantDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
    bool LUtilisateurEstConnuDuProfilServeur(uint32_t AUtilisateur, uint32_t AProfil);
    bool LUtilisateurEstAffecte(uint32_t AUtilisateur);

private:
    // The kind of the user's own group for the profile; false without one (or a missing group).
    bool AutorisationsDuGroupe(uint32_t AUtilisateur, uint32_t AProfil, TypeGenreAutorisation& AGenre);

    TXiGroupeUtilisateurs* FGroupes;
    TXiUtilisateur* FUtilisateurs;
    TXiProfilServeur* FProfils;
};

} // namespace orv
