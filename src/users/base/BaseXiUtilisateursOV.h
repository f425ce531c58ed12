#pragma once
// The users base of the program: its four tables (users, user groups, server profiles and the
// assignments that put a user into a group for a profile), made in that order, the assignments
// given the three others. It answers the questions the users-file management and the connected
// user ask (TBaseXiUtilisateurs) and merges another users base into itself:
//
//   base->Desynchroniser();          // every article marked unsynchronised
//   base->FusionnerAvec(autre);      // same ident: modified; otherwise created with its ident
//   ... the initial articles are looked up again ...
//   base->Synchroniser();            // what the other base no longer holds is deleted
//
// Assignments cross by ident: a number of the other base becomes the ident of its article there,
// then the number of the article of that ident here.

#include "data/utilisateurs/BaseUtilisateurs.h"

#include <cstdint>

namespace orv {

class TXiAffectationUtilisateur;
class TXiGroupeUtilisateurs;
class TXiProfilServeur;
class TXiUtilisateur;

enum class TypeModeBaseUtilisateur : uint8_t
{
    modeMono, // the single-workstation edition: the only mode this program creates
    modeSrv,
    modeCli,
};

class TBaseXiUtilisateursOV : public TBaseXiUtilisateurs
{
public:
    explicit TBaseXiUtilisateursOV(uint32_t ARangBase, TypeModeBaseUtilisateur AMode = TypeModeBaseUtilisateur::modeMono)
        : TBaseXiUtilisateurs(ARangBase), FMode(AMode)
    {
    }

    TypeModeBaseUtilisateur Mode() const { return FMode; }
    // The users base's own service list (its database object sets it).
    void DefinirListeProxies(TListeProxiesServicesInvocables* AListe) { SetListeProxies(AListe); }

    void Desynchroniser() override;
    void FusionnerAvec(TBaseXiUtilisateurs* AAutre) override;
    // Deletes the unsynchronised articles, assignments first so that no deletion is refused
    // for a reference still held.
    void Synchroniser() override;

    bool ContientUtilisateurs() const override;
    uint32_t IdentDeLogin(const TypeLoginCrypte& ALogin) const override;
    uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) const override;
    uint32_t NumeroDIdent(uint32_t AIdent) const override;
    bool LoginDIdent(uint32_t AIdent, TypeLoginCrypte& ALogin) const override;
    bool GenreUtilisateur(uint32_t ANumero, TypeGenreUtilisateur& AGenre) const override;
    bool MotDePasseStocke(uint32_t ANumero, TypeMotDePasseCrypte& AMotDePasse) const override;
    bool AdministreProfil(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const override;
    // The authorisation kind's number (TypeGenreAutorisation).
    int32_t NiveauAutorisation(uint32_t ANumeroUtilisateur, uint32_t ANoProfil) const override;

    TXiUtilisateur* FXiUtilisateur = nullptr;
    TXiGroupeUtilisateurs* FXiGroupeUtilisateurs = nullptr;
    TXiProfilServeur* FXiProfilServeur = nullptr;
    TXiAffectationUtilisateur* FXiAffectationUtilisateur = nullptr;

protected:
    void InstancierTables() override;

private:
    TypeModeBaseUtilisateur FMode;
};

} // namespace orv
