#pragma once
// The change lists of the users base: one list of handlers per table, told of every change the
// users-base services apply (kind, ident of the article, table), in the order they were added.
// Start-up and the screens add their handlers to the program's lists; the services are handed
// the lists they fire (the program's by default), so a test gives its own.
//
//   ChangementsBaseUtilisateurs().Utilisateurs.Ajouter([](TypeChangementArticle k, uint32_t ident, TXiUtilisateur*) {});

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

enum class TypeChangementArticle : uint8_t
{
    Creation = 0,
    Modification = 1,
    Suppression = 2,
};

template <class Table>
class TListeChangements
{
public:
    using TGestionnaire = std::function<void(TypeChangementArticle, uint32_t, Table*)>;

    void Ajouter(TGestionnaire AGestionnaire) { FGestionnaires.push_back(std::move(AGestionnaire)); }
    void Vider() { FGestionnaires.clear(); }
    // Calls every handler in list order; one that raises stops the others and goes up.
    void Notifier(TypeChangementArticle AGenre, uint32_t AIdent, Table* ATable) const
    {
        const std::vector<TGestionnaire> copie = FGestionnaires; // a handler may add another
        for (const TGestionnaire& g : copie)
            g(AGenre, AIdent, ATable);
    }

private:
    std::vector<TGestionnaire> FGestionnaires;
};

struct TChangementsBaseUtilisateurs
{
    TListeChangements<TXiUtilisateur> Utilisateurs;
    TListeChangements<TXiGroupeUtilisateurs> GroupesUtilisateurs;
    TListeChangements<TXiProfilServeur> ProfilsServeurs;
    TListeChangements<TXiAffectationUtilisateur> AffectationsUtilisateurs;

    void Vider()
    {
        Utilisateurs.Vider();
        GroupesUtilisateurs.Vider();
        ProfilsServeurs.Vider();
        AffectationsUtilisateurs.Vider();
    }
};

// The program's lists.
TChangementsBaseUtilisateurs& ChangementsBaseUtilisateurs();

} // namespace orv
