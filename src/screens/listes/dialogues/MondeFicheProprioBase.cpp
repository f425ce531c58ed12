/*
 * Answers the owner dialog's questions from three places: the users file with its assignments to
 * the current server profile, the base of the host that opened the dialog, and the functions
 * handed over at construction. Users have two numbers here, their rank in the users file and their
 * Ident. Assignments and copies refer to the first, while the dialog and the connected user carry
 * the second, so several methods translate between them. Nothing is cached, and a missing table
 * gives an empty, false or zero answer.
 */
#include "screens/listes/dialogues/MondeFicheProprioBase.h"

#include "data/utilisateurs/IGestionUtilisateurConnecte.h"
#include "domain/enums/Enumerations.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "timetable/base/BaseXiOV.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/XiAffectationUtilisateur.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

namespace {

// The users-file number of the user the base holds as connected, 0 when nobody is connected.
uint32_t NumeroUtilisateurConnecte(TBaseXiOV& ABase, TXiUtilisateur& AUtilisateurs)
{
    IGestionUtilisateurConnecte* connecte = ABase.InfosUtilisateurConnecte();
    const uint32_t ident = connecte ? connecte->GetIdent() : 0;
    if (ident == 0)
        return 0;
    // The base knows the connected user by Ident only, so the file is searched for the article
    // that carries it. An Ident the file doesn't hold gives 0, as if nobody were connected.
    for (const uint32_t n : AUtilisateurs.ListeArticlesParIdent()) {
        TypeUtilisateur u;
        if (AUtilisateurs.TryGet(n, u) && u.Ident == ident)
            return n;
    }
    return 0;
}

} // namespace

std::vector<TypeUtilisateurProprio> TMondeFicheProprioBase::Utilisateurs()
{
    std::vector<TypeUtilisateurProprio> liste;
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    if (!utilisateurs)
        return liste;
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    const uint32_t profil = DonnerNumeroProfilServeurCourant();
    for (const uint32_t n : utilisateurs->ListeArticlesParIdent()) {
        TypeUtilisateur u;
        if (!utilisateurs->TryGet(n, u))
            continue;
        // The guest is recognised by file number, not by Ident. Without the assignments table
        // users are still listed, but none as able to modify.
        liste.push_back({u.Ident, u.NomUtilisateur, n == utilisateurs->FNumeroInvite,
                         affectations && affectations->LUtilisateurEstModifiantDuProfilServeur(n, profil)});
    }
    return liste;
}

bool TMondeFicheProprioBase::ConnecteAdministrateur()
{
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TXiAffectationUtilisateur* affectations = DonnerTableAffectationsUtilisateurs();
    if (!utilisateurs || !affectations)
        return false;
    const uint32_t connecte = NumeroUtilisateurConnecte(Base(), *utilisateurs);
    return connecte != 0 &&
           affectations->LUtilisateurEstAdministrateurDuProfilServeur(connecte, DonnerNumeroProfilServeurCourant());
}

uint32_t TMondeFicheProprioBase::IdentDeCopie(uint32_t ACopie)
{
    TXiCopieUtilisateur* copies = Base().XiCopieUtilisateur();
    TXiUtilisateur* utilisateurs = DonnerTableUtilisateurs();
    TypeCopieUtilisateur copie;
    TypeUtilisateur u;
    // The order matters: NoOriginal is read only after TryGet has filled the copy, and 0 means
    // that the copy names no user.
    if (!copies || !utilisateurs || !copies->TryGet(ACopie, copie) || copie.NoOriginal == 0 ||
        !utilisateurs->TryGet(copie.NoOriginal, u))
        return 0;
    return u.Ident;
}

uint32_t TMondeFicheProprioBase::CopieDeNom(const QString& ANom)
{
    TXiCopieUtilisateur* copies = Base().XiCopieUtilisateur();
    return copies ? copies->GetCopieUtilisateurDeNom(ANom) : 0;
}

TypeGenreListe TMondeFicheProprioBase::GenreListe()
{
    // Calling an empty std::function throws, so each source is tested before it is called.
    return FSources.GenreListe ? FSources.GenreListe() : TypeGenreListe::GL_Aucune;
}

std::vector<uint32_t> TMondeFicheProprioBase::Selection()
{
    return FSources.Selection ? FSources.Selection() : std::vector<uint32_t>();
}

uint32_t TMondeFicheProprioBase::ModuleCourant()
{
    return FSources.ModuleCourant ? FSources.ModuleCourant() : 0;
}

uint32_t TMondeFicheProprioBase::CursusCourant()
{
    return FSources.CursusCourant ? FSources.CursusCourant() : 0;
}

} // namespace orv
