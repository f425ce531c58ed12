// The personalised list of a course template after the access-rights dialog: group lines, user
// lines under a ticked group, the owner, and users ticked or unticked alone, each asked of the
// list as it stands at that moment.

#include "screens/parametres/modeles/AccesPersonnaliseModele.h"

#include "operations/protection/TablePointeursAffichage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace orv {
namespace {

using Op = TypeGenreOperation;
using G = TypeGenreAdministre;
using Entree = std::pair<G, uint32_t>;

// Group 1 (copy 100) with users of copies 11 and 12; group 2 (copy 200) with the user of copy 21.
struct TListeAccesEssai
{
    // Declared first because members are initialised in order and the line numbers below come from
    // filling it.
    TXiPointeurAffichageUtilisateurOuGroupe Lignes;
    uint32_t Groupe1 = AjouterLigneGroupe({1, 100}, Lignes);
    uint32_t U11 = AjouterLigneUtilisateur({11, 1, 1}, Lignes);
    uint32_t U12 = AjouterLigneUtilisateur({12, 2, 1}, Lignes);
    uint32_t Groupe2 = AjouterLigneGroupe({2, 200}, Lignes);
    uint32_t U21 = AjouterLigneUtilisateur({21, 3, 2}, Lignes);
};

TEST(AccesPersonnaliseModele, ChaqueLigneDemandeCeQueLaListeNaPasEncore)
{
    struct Cas
    {
        const char* Nom;
        // Pointers to members let a case name its lines before a list exists; each is resolved on
        // the fresh list of its own run.
        std::vector<std::pair<uint32_t TListeAccesEssai::*, Op>> Operations;
        std::set<Entree> Avant;
        uint32_t Proprietaire;
        std::vector<std::pair<bool, Entree>> Attendus;
    };
    // In the first case, group 1 is ticked and user 11 is already present: the group line asks to
    // add 100, then user 11 is removed as covered. User 12 is absent, so nothing is asked for him,
    // and group 2 resets the carried operation. An owner of 0 matches no user line here. In the
    // owner case, 11 is unticked and absent, yet is added.
    const Cas cas[] = {
        {"un groupe coché couvre ses utilisateurs",
         {{&TListeAccesEssai::Groupe1, Op::GOAjouter}},
         {{G::User, 11}},
         0,
         {{true, {G::Grp, 100}}, {false, {G::User, 11}}}},
        {"un utilisateur coché seul", {{&TListeAccesEssai::U12, Op::GOAjouter}}, {}, 0, {{true, {G::User, 12}}}},
        {"déjà là: rien", {{&TListeAccesEssai::U12, Op::GOAjouter}}, {{G::User, 12}}, 0, {}},
        {"un groupe décoché",
         {{&TListeAccesEssai::Groupe2, Op::GOSupprimer}},
         {{G::Grp, 200}},
         0,
         {{false, {G::Grp, 200}}}},
        {"un utilisateur décoché", {{&TListeAccesEssai::U21, Op::GOSupprimer}}, {{G::User, 21}}, 0,
         {{false, {G::User, 21}}}},
        {"le propriétaire reste", {{&TListeAccesEssai::U11, Op::GOSupprimer}}, {}, 11, {{true, {G::User, 11}}}},
        {"rien de demandé", {}, {{G::User, 12}, {G::Grp, 200}}, 0, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TListeAccesEssai liste;
        for (const auto& [ligne, operation] : c.Operations)
            DefinirOperationLigne(liste.Lignes.Ligne(liste.*ligne), operation);
        // Both callbacks share this set, so a question about a later line sees the changes already
        // made for earlier ones.
        std::set<Entree> administres = c.Avant;
        std::vector<std::pair<bool, Entree>> demandes;
        AppliquerAccesPersonnalise(
            liste.Lignes, c.Proprietaire,
            [&](const TypeAdministre& A) { return administres.count({A.Genre, A.NumeroAdministre}) != 0; },
            [&](bool AAjouter, const TypeAdministre& A) {
                // Every call is recorded, even one that would leave the set as it was, so a
                // needless request shows up as a failure.
                demandes.push_back({AAjouter, {A.Genre, A.NumeroAdministre}});
                if (AAjouter)
                    administres.insert({A.Genre, A.NumeroAdministre});
                else
                    administres.erase({A.Genre, A.NumeroAdministre});
            });
        // Comparing vectors checks the order of the requests as well: the group's addition has to
        // precede its user's removal.
        EXPECT_EQ(demandes, c.Attendus);
    }
}

} // namespace
} // namespace orv
