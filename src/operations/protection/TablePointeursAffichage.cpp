/*
 * Keeps the lines in a vector that grows only at its end, so a line's number is its position plus
 * one and stays valid as lines are added. The two orders are lists of such numbers, worked out
 * again at each call by one shared sort with a different comparison; the lines themselves never
 * move. The two free functions turn a user or a group into a line and append it.
 */
#include "operations/protection/TablePointeursAffichage.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace orv {

uint32_t TXiPointeurAffichageUtilisateurOuGroupe::Ajouter(const TypeLigneProtection& ALigne)
{
    FLignes.push_back(ALigne);
    return Nombre();
}

namespace {

std::vector<uint32_t> NumerosTries(const std::vector<TypeLigneProtection>& ALignes,
                                   bool (*AAvant)(const TypeLigneProtection&, const TypeLigneProtection&))
{
    std::vector<uint32_t> ordre(ALignes.size());
    // Numbering starts at 1, hence the minus one in the comparison. Lines with the keys (5,2),
    // (5,1) and (3,4) give 3, 2, 1.
    std::iota(ordre.begin(), ordre.end(), 1u);
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](uint32_t a, uint32_t b) { return AAvant(ALignes[a - 1], ALignes[b - 1]); });
    return ordre;
}

bool AvantDansLaListe(const TypeLigneProtection& A, const TypeLigneProtection& B)
{
    // A group precedes its users only while its rank is below theirs: AjouterLigneGroupe leaves
    // the rank at its default, and RemplirProtectionsModeleCours ranks users from 1.
    return std::tie(A.NumeroGroupePourIndex, A.RangUtilisateur) < std::tie(B.NumeroGroupePourIndex, B.RangUtilisateur);
}

bool AvantParAdministre(const TypeLigneProtection& A, const TypeLigneProtection& B)
{
    return std::make_tuple(A.Administre.Genre, A.Administre.NumeroAdministre, A.RangUtilisateur)
           < std::make_tuple(B.Administre.Genre, B.Administre.NumeroAdministre, B.RangUtilisateur);
}

} // namespace

std::vector<uint32_t> TXiPointeurAffichageUtilisateurOuGroupe::OrdreListe() const
{
    return NumerosTries(FLignes, AvantDansLaListe);
}

std::vector<uint32_t> TXiPointeurAffichageUtilisateurOuGroupe::OrdreParAdministre() const
{
    return NumerosTries(FLignes, AvantParAdministre);
}

uint32_t TXiPointeurAffichageUtilisateurOuGroupe::ChercherAdministre(const TypeAdministre& AAdministre) const
{
    // Scans in creation order, so the first line wins if a party was added twice.
    for (uint32_t n = 1; n <= Nombre(); ++n) {
        const TypeAdministre& a = FLignes[n - 1].Administre;
        if (a.Genre == AAdministre.Genre && a.NumeroAdministre == AAdministre.NumeroAdministre)
            return n;
    }
    return 0;
}

Possede<TXiPointeurAffichageUtilisateurOuGroupe> TXiPointeurAffichageUtilisateurOuGroupe::DupliquerTable() const
{
    auto copie = FairePossede<TXiPointeurAffichageUtilisateurOuGroupe>();
    // The vector is copied, so lines added to one table later do not appear in the other.
    copie->FLignes = FLignes;
    return copie;
}

uint32_t AjouterLigneUtilisateur(const TypeUtilisateurLigne& AUtilisateur, TXiPointeurAffichageUtilisateurOuGroupe& ATable)
{
    TypeLigneProtection ligne;
    ligne.Administre = {TypeGenreAdministre::User, AUtilisateur.Copie};
    ligne.RangUtilisateur = AUtilisateur.Rang;
    ligne.NumeroGroupePourIndex = AUtilisateur.Groupe;
    return ATable.Ajouter(ligne);
}

uint32_t AjouterLigneGroupe(const TypeGroupeLigne& AGroupe, TXiPointeurAffichageUtilisateurOuGroupe& ATable)
{
    TypeLigneProtection ligne;
    ligne.Administre = {TypeGenreAdministre::Grp, AGroupe.Copie};
    ligne.NumeroGroupePourIndex = AGroupe.Groupe;
    return ATable.Ajouter(ligne);
}

} // namespace orv
