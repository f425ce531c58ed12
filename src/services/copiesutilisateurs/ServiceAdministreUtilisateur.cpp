/*
 * Brings the two kinds of copies in line with their originals, groups before users, because a user
 * copy stores the number of its group copy. Each pass walks the originals, finds, updates or
 * creates the copy of each and notes its number in a set, then walks the copies left out of that
 * set to clear links to originals that no longer exist. An existing copy is written only when a
 * field differs, and none is destroyed. Synchroniser asks its source for the users base and the
 * server profile, then runs both passes in one transaction when the base has transactions.
 */
#include "services/copiesutilisateurs/ServiceAdministreUtilisateur.h"

#include "core/objet/TypeVersion.h"
#include "data/stockagexi/TransactionBase.h"
#include "domain/referentiel/CopieGroupeUtilisateur.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiGroupeUtilisateurs.h"
#include "users/base/XiUtilisateur.h"

#include <unordered_set>

namespace orv {

namespace {

// The group copies against the users base's groups.
void SynchroniserGroupes(TBaseXiUtilisateursOV& AUtilisateurs, TXiCopieGroupeUtilisateur& ACopies)
{
    TXiGroupeUtilisateurs& groupes = *AUtilisateurs.FXiGroupeUtilisateurs;
    // Numbers of the copies matched or created by the first loop. The second loop skips them, so
    // it handles only copies that no current group claimed.
    std::unordered_set<uint32_t> vues;
    for (uint32_t g : groupes.IndexParIdent()->NumerosArticles()) {
        const QString nom = groupes.Get(g).Nom;
        // The number wins over the name: group 5 renamed from "Profs" to "Professeurs" keeps its
        // copy, which just takes the new name.
        if (uint32_t c = ACopies.GetCopieGroupeUtilisateurDeNoOriginal(g)) {
            vues.insert(c);
            TypeCopieGroupeUtilisateur copie = ACopies.Get(c);
            if (copie.Nom != nom) {
                copie.Nom = nom;
                ACopies.ModifierCS(c, copie);
            }
        } else if (uint32_t homonyme = ACopies.GetCopieGroupeUtilisateurDeNom(nom)) {
            // The homonym keeps its own article number and only changes original, so user copies
            // whose NoCopieGroupe points to it stay in the right group.
            vues.insert(homonyme);
            TypeCopieGroupeUtilisateur copie = ACopies.Get(homonyme);
            if (copie.NoOriginal != g) {
                copie.NoOriginal = g;
                ACopies.ModifierCS(homonyme, copie);
            }
        } else {
            TypeCopieGroupeUtilisateur copie;
            ACopies.InitialiserArticle(copie);
            copie.NoOriginal = g;
            copie.Nom = nom;
            vues.insert(ACopies.CreerCS(copie));
        }
    }
    for (uint32_t c : ACopies.NumerosArticles()) {
        if (vues.count(c))
            continue;
        TypeCopieGroupeUtilisateur copie = ACopies.Get(c);
        // An original of 0 means the copy is already detached, so it isn't written again. A copy
        // left out of the set whose original still exists is not touched.
        if (copie.NoOriginal != 0 && !groupes.Existe(copie.NoOriginal)) {
            copie.NoOriginal = 0;
            ACopies.ModifierCS(c, copie);
        }
    }
}

// The user copies against the users base's users; the group copies are already in line.
void SynchroniserUtilisateurs(TBaseXiUtilisateursOV& AUtilisateurs, uint32_t AProfil, bool ABaseAncienne,
                              TXiCopieUtilisateur& ACopies, TXiCopieGroupeUtilisateur& ACopiesGroupes)
{
    TXiUtilisateur& utilisateurs = *AUtilisateurs.FXiUtilisateur;
    std::unordered_set<uint32_t> vues;
    for (uint32_t u : utilisateurs.IndexParIdent()->NumerosArticles()) {
        const TypeUtilisateur utilisateur = utilisateurs.Get(u);
        // 0 stands for no group copy. It remains 0 for a super user, even one assigned to a group,
        // and for a user without a group in this profile.
        uint32_t copieGroupe = 0;
        if (!TXiUtilisateur::EstSuperUtilisateur(utilisateur)) {
            const uint32_t groupe =
                AUtilisateurs.FXiAffectationUtilisateur->NumeroGroupeDeLUtilisateurPourLeProfil(u, AProfil);
            // Relies on SynchroniserGroupes having run first: group 7 is turned into the number of
            // its copy, say 3, and 3 is what the user copy stores.
            copieGroupe = groupe ? ACopiesGroupes.GetCopieGroupeUtilisateurDeNoOriginal(groupe) : 0;
        }
        if (uint32_t c = ACopies.GetCopieUtilisateurDeNoOriginal(u)) {
            vues.insert(c);
            TypeCopieUtilisateur copie = ACopies.Get(c);
            if (copie.Nom != utilisateur.NomUtilisateur || copie.NoCopieGroupe != copieGroupe) {
                copie.Nom = utilisateur.NomUtilisateur;
                copie.NoCopieGroupe = copieGroupe;
                ACopies.ModifierCS(c, copie);
            }
            continue;
        }
        // A user without a name gets no new copy and is not searched by name. One already matched
        // by number was handled above and takes the empty name.
        if (utilisateur.NomUtilisateur.isEmpty())
            continue;
        // Bases older than 8.0 named their copies after the login.
        const QString cle = ABaseAncienne ? utilisateur.LoginUtilisateur.EnChaine() : utilisateur.NomUtilisateur;
        // Whichever key found the copy, it leaves with the user's name and number, so the next
        // synchronisation finds it by number and no longer needs the key.
        if (uint32_t c = ACopies.GetCopieUtilisateurDeNom(cle)) {
            vues.insert(c);
            TypeCopieUtilisateur copie = ACopies.Get(c);
            if (copie.Nom != utilisateur.NomUtilisateur || copie.NoOriginal != u || copie.NoCopieGroupe != copieGroupe) {
                copie.Nom = utilisateur.NomUtilisateur;
                copie.NoOriginal = u;
                copie.NoCopieGroupe = copieGroupe;
                ACopies.ModifierCS(c, copie);
            }
            continue;
        }
        TypeCopieUtilisateur copie;
        ACopies.InitialiserArticle(copie);
        copie.Nom = utilisateur.NomUtilisateur;
        copie.NoOriginal = u;
        copie.NoCopieGroupe = copieGroupe;
        vues.insert(ACopies.CreerCS(copie));
    }
    for (uint32_t c : ACopies.NumerosArticles()) {
        if (vues.count(c))
            continue;
        TypeCopieUtilisateur copie = ACopies.Get(c);
        bool change = false;
        if (copie.NoOriginal != 0 && !utilisateurs.Existe(copie.NoOriginal)) {
            copie.NoOriginal = 0;
            change = true;
        }
        // Checked apart from the original, as either link can be broken alone. A detached copy
        // keeps its group as long as that group copy exists.
        if (copie.NoCopieGroupe != 0 && !ACopiesGroupes.Existe(copie.NoCopieGroupe)) {
            copie.NoCopieGroupe = 0;
            change = true;
        }
        if (change)
            ACopies.ModifierCS(c, copie);
    }
}

} // namespace

TServiceAdministreUtilisateur::TServiceAdministreUtilisateur(TListeProxiesServicesInvocables* AListeProxies,
                                                             TNetBase* ANetBase, TBaseXi* ABaseXi,
                                                             IPtr<ISourceDroitsUtilisateur> ADroits,
                                                             TSourceUtilisateurs ASource)
    : TServiceOV(AListeProxies, ANetBase, ABaseXi, std::move(ADroits)),
      FSource(std::move(ASource))
{
}

void TServiceAdministreUtilisateur::Synchroniser(TypeVersion& AVersionLue)
{
    // The source is asked at each call, so the users base in use at that moment counts. Without a
    // users base or a timetable base the call returns quietly and changes nothing.
    TBaseXiUtilisateursOV* utilisateurs = FSource.Base ? FSource.Base() : nullptr;
    if (!utilisateurs || !FBaseXiOV)
        return;
    const bool ancienne = AVersionLue.EstInferieureANumeros(8, 0, 0, 0, 4);
    // Group assignments are looked up for this profile; 0 is passed when the source can't name
    // one.
    const uint32_t profil = FSource.NumeroProfilServeur ? FSource.NumeroProfilServeur() : 0;
    // Every copy created or changed is one change of the base: one commit, one flush of its file
    // at each opening, not one per copy. A base without transactions commits each change itself.
    const IPtr<ITransactionBase> transaction = FBaseXiOV->BaseTrans() ? CreerTransaction(false) : nullptr;
    try {
        SynchroniserGroupes(*utilisateurs, *FBaseXiOV->XiCopieGroupeUtilisateur());
        SynchroniserUtilisateurs(*utilisateurs, profil, ancienne, *FBaseXiOV->XiCopieUtilisateur(),
                                 *FBaseXiOV->XiCopieGroupeUtilisateur());
    } catch (...) {
        // Without a transaction there is nothing to roll back, and the changes made before the
        // failure stay. The exception goes on to the caller in both cases.
        if (transaction)
            transaction->Rollback();
        throw;
    }
    if (transaction)
        transaction->Commit();
}

} // namespace orv
