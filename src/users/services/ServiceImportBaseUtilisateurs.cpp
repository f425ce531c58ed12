/*
 * Merges a users base read from a stream into the open one. The stream first fills a temporary
 * base; then profiles, groups and users are matched in turn, each step filling a table from the
 * other base's numbers to this one's. Assignments come last because they need all three tables.
 * From the groups on, each element is tried separately, and its failure is collected for the
 * answer while the others go on.
 */
#include "users/services/ServiceImportBaseUtilisateurs.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Stream.h"
#include "data/acces/ServicesOV.h"
#include "data/base/InstanciateurBase.h"
#include "data/base/OutilsErreurs.h"
#include "platform/rtl/Possede.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiProfilServeur.h"
#include "users/base/XiUtilisateur.h"
#include "users/services/ChangementsBaseUtilisateurs.h"
#include "users/services/Messages.h"

#include <map>

namespace orv {

namespace {

namespace msgi = servicesutilisateurs;

// The single-workstation profile of a base: the one the table keeps, else the one named
// "MonoProfil", else the only one (0: none).
uint32_t ProfilMono(TXiProfilServeur* AProfils)
{
    if (AProfils->NumeroMonoProfil() != 0)
        return AProfils->NumeroMonoProfil();
    const std::vector<uint32_t> numeros = AProfils->NumerosArticles();
    for (uint32_t n : numeros)
        if (AProfils->Get(n).Nom == QStringLiteral("MonoProfil"))
            return n;
    // With profiles 3 "Nord" and 7 "Sud" and no kept number, the answer is 0, since neither can be
    // preferred; with 3 alone it is 3.
    return numeros.size() == 1 ? numeros.front() : 0;
}

// A failure of one element, kept as a child of the answer.
class TEchecsImport
{
public:
    // Catches whatever AOperation raises, so that one bad element does not stop the loop around
    // it. A plain return inside AOperation skips the element without recording a failure.
    template <class F>
    void Essayer(const QString& AElement, F AOperation)
    {
        try {
            AOperation();
        } catch (...) {
            // The parent error is made at the first failure only; a null FReponse therefore means
            // that everything tried succeeded.
            if (!FReponse)
                FReponse = base::NouvelleErreur(msgi::MsgImportIncomplet());
            FReponse->Add(base::NouvelleErreur(AElement + QStringLiteral(" : ")
                                               + base::MessageDeException(std::current_exception())).get());
        }
    }
    IPtr<IResultat> Reponse() const { return IPtr<IResultat>(FReponse.get()); }

private:
    IPtr<IErreur> FReponse;
};

} // namespace

TServiceImportBaseUtilisateurs::TServiceImportBaseUtilisateurs(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXiUtilisateursOV* ABase,
                                                               const IPtr<IInstanciateurBase>& AInstanciateur,
                                                               TChangementsBaseUtilisateurs* AChangements)
    : TServiceBaseUtilisateurs(AListeProxies, ABase, AChangements), FInstanciateur(AInstanciateur)
{
}

IPtr<IResultat> TServiceImportBaseUtilisateurs::RecupererDonnees(TStream* AFlux, bool ACreer, bool AMettreAJour,
                                                                 uint32_t& ANbGroupesCrees, uint32_t& ANbGroupesModifies,
                                                                 uint32_t& ANbUtilisateursCrees,
                                                                 uint32_t& ANbUtilisateursModifies)
{
    // Reset first, so that the early returns below leave zeros and not the caller's old values.
    ANbGroupesCrees = ANbGroupesModifies = ANbUtilisateursCrees = ANbUtilisateursModifies = 0;

    // 1. The other base, read whole: a reading that fails merges nothing.
    Possede<TBaseXi> autreXi;
    Possede<INetBase> autreNet;
    FInstanciateur->Instancier(0, autreXi, autreNet);
    auto* autre = dynamic_cast<TBaseXiUtilisateursOV*>(autreXi.get());
    auto* net = dynamic_cast<TNetBase*>(autreNet.get());
    if (!autre || !net || !AFlux)
        return IPtr<IResultat>(base::NouvelleErreur(msgi::MsgImportIllisible()).get());
    try {
        // The stream is read from its start, wherever the caller left it.
        AFlux->SetPosition(0);
        TBinaryFormatterWithSize formatter(TEncodage::UTF8(), true, AFlux, false);
        // A reading can fail by an answered error or by an exception; both paths return before the
        // open base is touched.
        if (IPtr<IErreur> e = net->LireBaseDepuisStream(&formatter, nullptr))
            return IPtr<IResultat>(e.get());
    } catch (...) {
        return IPtr<IResultat>(base::ErreurDeException(std::current_exception()).get());
    }

    TEchecsImport echecs;
    // Keys are numbers of the other base, values are numbers here. An element without an entry was
    // not matched or not merged, and its assignments are left out in step 6.
    std::map<uint32_t, uint32_t> profils, groupes, utilisateurs;
    TXiGroupeUtilisateurs* G = FBaseXiUTI->FXiGroupeUtilisateurs;
    TXiUtilisateur* U = FBaseXiUTI->FXiUtilisateur;
    TXiAffectationUtilisateur* A = FBaseXiUTI->FXiAffectationUtilisateur;

    // 3. Profiles: the single-workstation one only.
    if (const uint32_t ici = ProfilMono(FBaseXiUTI->FXiProfilServeur); ici != 0)
        if (const uint32_t la = ProfilMono(autre->FXiProfilServeur); la != 0)
            profils[la] = ici;

    // 4. Groups, by name.
    const auto membreConnu = [&](uint32_t AGroupe) {
        // Looks at the group's assignments for any profile, including those that step 6 will not
        // merge.
        for (uint32_t a : autre->FXiAffectationUtilisateur->NumerosArticlesDeGroupeUtilisateurNumero(AGroupe)) {
            const uint32_t u = autre->FXiAffectationUtilisateur->Get(a).NumeroUtilisateur;
            if (U->NumeroDeLogin(autre->FXiUtilisateur->Get(u).LoginUtilisateur) != 0)
                return true;
        }
        return false;
    };
    for (uint32_t n : autre->FXiGroupeUtilisateurs->NumerosArticles()) {
        TypeGroupeUtilisateurs g = autre->FXiGroupeUtilisateurs->Get(n);
        // Inside this block, return ends the work on this group only; the loop goes on.
        echecs.Essayer(QStringLiteral("Groupe « %1 »").arg(g.Nom), [&] {
            const uint32_t ici = G->NumeroDeNom(g.Nom);
            if (ici == 0) {
                if (!ACreer && !membreConnu(n))
                    return;
                uint32_t cree = 0;
                DonnerServiceGroupeUtilisateurs(FListeProxies)->Creer(g.Nom, g.Autorisations, g.Droits, cree);
                ++ANbGroupesCrees;
                // Recorded before the second write: should that one fail, the group exists all the
                // same and can still receive its assignments.
                groupes[n] = cree;
                // Creer sets only the name, the kind and the rights. The whole record is then
                // written to bring the other fields, such as the automatic disconnection, under
                // the Ident given here and not the other base's.
                g.Ident = G->Get(cree).Ident;
                G->ModifierCS(cree, g);
            } else if (AMettreAJour) {
                // Recorded before the administration group is set apart: its record stays as it
                // is, yet its assignments can still be merged.
                groupes[n] = ici;
                if (G->EstSuperGroupe(ici))
                    return;
                g.Ident = G->Get(ici).Ident;
                G->ModifierCS(ici, g);
                FChangements->GroupesUtilisateurs.Notifier(TypeChangementArticle::Modification, g.Ident, G);
                ++ANbGroupesModifies;
            }
        });
    }

    // 5. Users, by login; the supervisor is never overwritten.
    for (uint32_t n : autre->FXiUtilisateur->NumerosArticles()) {
        TypeUtilisateur u = autre->FXiUtilisateur->Get(n);
        echecs.Essayer(QStringLiteral("Utilisateur « %1 »").arg(u.NomUtilisateur), [&] {
            const uint32_t ici = U->NumeroDeLogin(u.LoginUtilisateur);
            if (ici != 0) {
                // Returning before the table is filled also keeps out the supervisor's
                // assignments, unlike those of the administration group.
                if (!AMettreAJour || ici == U->FNumeroSuperUtilisateur || TXiUtilisateur::EstSuperUtilisateur(U->Get(ici)))
                    return;
                utilisateurs[n] = ici;
                const TypeUtilisateur actuel = U->Get(ici);
                u.Ident = actuel.Ident;
                // The kind stays this base's: the special kinds are unique and carry rights,
                // which only the creation checks.
                u.GenreUtilisateur = actuel.GenreUtilisateur;
                U->ModifierCS(ici, u);
                FChangements->Utilisateurs.Notifier(TypeChangementArticle::Modification, u.Ident, U);
                ++ANbUtilisateursModifies;
            } else if (ACreer) {
                uint32_t cree = 0;
                // Going through the service applies its creation checks; a refusal leaves the user
                // out of the table and becomes a child of the answer.
                DonnerServiceUtilisateur(FListeProxies)->Creer(u.NomUtilisateur, u.LoginUtilisateur, u.GenreUtilisateur, cree);
                ++ANbUtilisateursCrees;
                utilisateurs[n] = cree;
                // The new article keeps its own Ident, while the write below brings the fields
                // that Creer did not receive.
                u.Ident = U->Get(cree).Ident;
                U->ModifierCS(cree, u);
                FChangements->Utilisateurs.Notifier(TypeChangementArticle::Modification, u.Ident, U);
            }
        });
    }

    // 6. Assignments of translated profile, group and user.
    const auto traduit = [](const std::map<uint32_t, uint32_t>& ATable, uint32_t ANumero) {
        // Zero stands for "no translation", as no element here is numbered zero in these tables.
        const auto i = ATable.find(ANumero);
        return i == ATable.end() ? 0u : i->second;
    };
    for (uint32_t n : autre->FXiAffectationUtilisateur->NumerosArticles()) {
        const TypeAffectationUtilisateur a = autre->FXiAffectationUtilisateur->Get(n);
        const uint32_t profil = traduit(profils, a.NumeroProfilServeur);
        const uint32_t groupe = traduit(groupes, a.NumeroGroupeUtilisateurs);
        const uint32_t utilisateur = traduit(utilisateurs, a.NumeroUtilisateur);
        // With profils {2→1}, groupes {5→3} and no entry for user 9, the assignment (2, 5, 9)
        // gives 1, 3 and 0 and is passed over without counting as a failure.
        if (!profil || !groupe || !utilisateur)
            continue;
        echecs.Essayer(QStringLiteral("Affectation de « %1 »").arg(U->Get(utilisateur).NomUtilisateur), [&] {
            TypeAffectationUtilisateur existante;
            // A user has one assignment per profile, so an existing one is moved, not doubled;
            // when its group is already right, nothing is written or announced.
            if (const uint32_t ici = A->TrouverAffectationDeLUtilisateurPourLeProfil(utilisateur, profil, existante); ici != 0) {
                if (AMettreAJour && existante.NumeroGroupeUtilisateurs != groupe)
                    DonnerServiceAffectationUtilisateur(FListeProxies)->ModifierGroupe(ici, groupe);
            } else if (ACreer) {
                uint32_t cree = 0;
                DonnerServiceAffectationUtilisateur(FListeProxies)->Creer(profil, utilisateur, groupe, cree);
            }
        });
    }
    // Null when no element failed.
    return echecs.Reponse();
}

} // namespace orv
