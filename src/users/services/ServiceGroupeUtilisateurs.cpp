/*
 * Keeps the groups table and announces its changes. The single-field changes share one path,
 * Modifier, while Creer and Supprimer do their own writing and notice. Supprimer reaches the
 * assignments through their own service, found in the shared service list, so their checks and
 * notices apply there too.
 */
#include "users/services/ServiceGroupeUtilisateurs.h"

#include "platform/rtl/Exception.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"

namespace orv {

// Reads a copy of the group, lets AChangement alter it, writes it whole and then notifies. An
// exception from the reading, the change or the write leaves before the notice. The change must
// leave Ident alone, since the notice names the group by it.
template <class F>
void TServiceGroupeUtilisateurs::Modifier(uint32_t ANumero, F AChangement)
{
    TXiGroupeUtilisateurs* t = FBaseXiUTI->FXiGroupeUtilisateurs;
    TypeGroupeUtilisateurs g = t->Get(ANumero);
    AChangement(g);
    t->ModifierCS(ANumero, g);
    FChangements->GroupesUtilisateurs.Notifier(TypeChangementArticle::Modification, g.Ident, t);
}

void TServiceGroupeUtilisateurs::Creer(const QString& ANom, TypeGenreAutorisation AAutorisations,
                                       const std::vector<uint8_t>& ADroits, uint32_t& ANumero)
{
    TXiGroupeUtilisateurs* t = FBaseXiUTI->FXiGroupeUtilisateurs;
    // The whole table is searched only for a GA_Admin creation; other kinds may repeat.
    if (AAutorisations == TypeGenreAutorisation::GA_Admin)
        for (uint32_t n : t->NumerosArticles())
            if (t->Get(n).Autorisations == TypeGenreAutorisation::GA_Admin)
                throw Exception(servicesutilisateurs::MsgGroupeAdminExistant());
    TypeGroupeUtilisateurs g;
    g.Autorisations = AAutorisations;
    g.Nom = ANom;
    g.Droits = ADroits;
    ANumero = t->CreerCS(g);
    TypeGroupeUtilisateurs cree;
    if (t->TryGet(ANumero, cree))
        FChangements->GroupesUtilisateurs.Notifier(TypeChangementArticle::Creation, cree.Ident, t);
}

void TServiceGroupeUtilisateurs::ModifierNom(uint32_t ANumeroGroupe, const QString& ANom)
{
    VerifierModifiable(FBaseXiUTI->FXiGroupeUtilisateurs, ANumeroGroupe);
    Modifier(ANumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Nom = ANom; });
}

void TServiceGroupeUtilisateurs::ModifierAutorisations(uint32_t ANumeroGroupe, TypeGenreAutorisation AAutorisations)
{
    Modifier(ANumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Autorisations = AAutorisations; });
}

void TServiceGroupeUtilisateurs::ModifierDroits(uint32_t ANumeroGroupe, const std::vector<uint8_t>& ADroits)
{
    Modifier(ANumeroGroupe, [&](TypeGroupeUtilisateurs& G) { G.Droits = ADroits; });
}

void TServiceGroupeUtilisateurs::ModifierOptionsDeconnexionAutomatique(uint32_t ANumeroGroupe, bool ADeconnexionAuto,
                                                                       uint32_t ADelai)
{
    // Both options go into one write, so listeners get a single notice and never see the flag
    // without its delay.
    Modifier(ANumeroGroupe, [&](TypeGroupeUtilisateurs& G) {
        G.DeconnexionAuto = ADeconnexionAuto;
        G.DelaiDeconnexion = ADelai;
    });
}

void TServiceGroupeUtilisateurs::Supprimer(uint32_t ANumeroGroupe)
{
    TXiGroupeUtilisateurs* t = FBaseXiUTI->FXiGroupeUtilisateurs;
    VerifierSupprimable(t, ANumeroGroupe);
    // If the deletion of one assignment is refused, the exception leaves this block and the
    // rollback restores those deleted before it.
    DansTransaction([&] {
        const TypeGroupeUtilisateurs g = t->Get(ANumeroGroupe);
        // Assignments go first, so that none is left pointing to a deleted group.
        for (uint32_t a : FBaseXiUTI->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(ANumeroGroupe))
            DonnerServiceAffectationUtilisateur(FListeProxies)->Supprimer(a);
        t->DetruireCS(ANumeroGroupe);
        FChangements->GroupesUtilisateurs.Notifier(TypeChangementArticle::Suppression, g.Ident, t);
    });
}

} // namespace orv
