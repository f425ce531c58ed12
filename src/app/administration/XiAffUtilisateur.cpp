/*
 * Rebuilds the rows by taking the login ranks first and the users in ident order next, then
 * sorting by rank. The cursor and its saved positions are ranks from 1, with 0 for none, so a
 * rebuild discards them.
 */
#include "app/administration/XiAffUtilisateur.h"

#include "users/base/XiUtilisateur.h"

#include <QHash>

#include <algorithm>

namespace orv {

void TXiAffUtilisateur::Reconstruire(TXiUtilisateur& AUtilisateurs)
{
    Vider();
    // Ranks from one walk of the login index, rather than one search per user.
    const std::vector<uint32_t> parLogin = AUtilisateurs.FIndexParLogin->ListeArticles();
    QHash<uint32_t, uint32_t> rangs;
    rangs.reserve(int(parLogin.size()));
    for (size_t i = 0; i < parLogin.size(); ++i)
        rangs.insert(parLogin[i], uint32_t(i + 1));

    const std::vector<uint32_t> parIdent = AUtilisateurs.ListeArticlesParIdent();
    FArticles.reserve(parIdent.size());
    for (uint32_t numero : parIdent) {
        TypeUtilisateur u;
        if (!AUtilisateurs.TryGet(numero, u))
            continue;
        if (numero == AUtilisateurs.FNumeroInvite || u.GenreUtilisateur == TypeGenreUtilisateur::GU_Invite)
            continue;
        FArticles.push_back({u.Ident, rangs.value(numero, 0)});
    }
    // Stable, so users sharing rank 0 come first and stay in ident order.
    std::stable_sort(FArticles.begin(), FArticles.end(),
                     [](const TypeAffUtilisateur& A, const TypeAffUtilisateur& B) { return A.Rang < B.Rang; });
}

void TXiAffUtilisateur::Vider()
{
    FArticles.clear();
    FCourant = 0;
    FPile.clear();
}

const TypeAffUtilisateur* TXiAffUtilisateur::Acceder(int32_t ARang)
{
    FCourant = ARang >= 1 && ARang <= NombreArticles() ? ARang : 0;
    return Courant();
}

const TypeAffUtilisateur* TXiAffUtilisateur::Courant() const
{
    // Bounds are checked at each read, since a restored rank is not.
    return FCourant >= 1 && FCourant <= NombreArticles() ? &FArticles[size_t(FCourant - 1)] : nullptr;
}

void TXiAffUtilisateur::Sauver()
{
    FPile.push_back(FCourant);
}

void TXiAffUtilisateur::Restaurer()
{
    if (FPile.empty())
        return;
    FCourant = FPile.back();
    FPile.pop_back();
}

} // namespace orv
