#include "users/base/OperationsGroupesUtilisateurs.h"

#include "data/acces/ServicesOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

TBaseXiUtilisateursOV* Base(TBaseXiUtilisateursOV* ABase)
{
    return ABase ? ABase : DonnerBaseUtilisateurs();
}

// Runs the call; false when there is no users base or the call raised.
template <class F>
bool Appeler(TBaseXiUtilisateursOV* ABase, F AAppel)
{
    TBaseXiUtilisateursOV* base = Base(ABase);
    if (!base)
        return false;
    try {
        AAppel(base);
        return true;
    } catch (...) {
        return false;
    }
}

IPtr<IServiceGroupeUtilisateurs> ServiceGroupes(TBaseXiUtilisateursOV* ABase)
{
    return DonnerServiceGroupeUtilisateurs(ABase->ListeProxies());
}

} // namespace

bool CreerGroupeUtilisateurs(const QString& ANom, TypeGenreAutorisation AAutorisations,
                             const std::vector<uint8_t>& ADroits, uint32_t& ANumero, TBaseXiUtilisateursOV* ABase)
{
    return Appeler(ABase, [&](TBaseXiUtilisateursOV* b) { ServiceGroupes(b)->Creer(ANom, AAutorisations, ADroits, ANumero); });
}

bool ModifierNomGroupeUtilisateurs(uint32_t AGroupe, const QString& ANom, TBaseXiUtilisateursOV* ABase)
{
    return Appeler(ABase, [&](TBaseXiUtilisateursOV* b) { ServiceGroupes(b)->ModifierNom(AGroupe, ANom); });
}

bool ModifierAutorisationsGroupeUtilisateurs(uint32_t AGroupe, TypeGenreAutorisation AAutorisations,
                                             TBaseXiUtilisateursOV* ABase)
{
    TBaseXiUtilisateursOV* base = Base(ABase);
    TypeGroupeUtilisateurs g;
    if (!base || !base->FXiGroupeUtilisateurs->TryGet(AGroupe, g) || g.Autorisations == AAutorisations ||
        g.Autorisations == TypeGenreAutorisation::GA_Admin)
        return false;
    return Appeler(base, [&](TBaseXiUtilisateursOV* b) { ServiceGroupes(b)->ModifierAutorisations(AGroupe, AAutorisations); });
}

bool ModifierDroitsGroupeUtilisateurs(uint32_t AGroupe, const std::vector<uint8_t>& ADroits, TBaseXiUtilisateursOV* ABase)
{
    TBaseXiUtilisateursOV* base = Base(ABase);
    TypeGroupeUtilisateurs g;
    if (!base || !base->FXiGroupeUtilisateurs->TryGet(AGroupe, g) || g.Autorisations == TypeGenreAutorisation::GA_Admin ||
        g.Droits.size() != ADroits.size() || g.Droits == ADroits)
        return false;
    return Appeler(base, [&](TBaseXiUtilisateursOV* b) { ServiceGroupes(b)->ModifierDroits(AGroupe, ADroits); });
}

bool ModifierDroitsFonctionnelsGroupe(uint32_t AGroupe, const TypeDroitsFonctionnels& ADroits, TBaseXiUtilisateursOV* ABase)
{
    return ModifierDroitsGroupeUtilisateurs(
        AGroupe, EnsembleDroitsEnTableau(ConvertirDroitsFonctionnelsEnEnsembleDroits(ADroits)), ABase);
}

bool ModifierDeconnexionAutomatiqueGroupeUtilisateurs(uint32_t AGroupe, bool ADeconnexionAuto, uint32_t ADelai,
                                                      TBaseXiUtilisateursOV* ABase)
{
    return Appeler(ABase, [&](TBaseXiUtilisateursOV* b) {
        ServiceGroupes(b)->ModifierOptionsDeconnexionAutomatique(AGroupe, ADeconnexionAuto, ADelai);
    });
}

bool SupprimerGroupeUtilisateurs(uint32_t AGroupe, bool AAvecUtilisateurs, TBaseXiUtilisateursOV* ABase)
{
    return Appeler(ABase, [&](TBaseXiUtilisateursOV* b) {
        std::vector<uint32_t> utilisateurs;
        if (AAvecUtilisateurs)
            for (uint32_t n : b->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
                const uint32_t u = b->FXiAffectationUtilisateur->Get(n).NumeroUtilisateur;
                if (b->FXiUtilisateur->EstSupprimable(u))
                    utilisateurs.push_back(u);
            }
        ServiceGroupes(b)->Supprimer(AGroupe);
        for (uint32_t u : utilisateurs)
            DonnerServiceUtilisateur(b->ListeProxies())->Supprimer(u);
    });
}

} // namespace orv
