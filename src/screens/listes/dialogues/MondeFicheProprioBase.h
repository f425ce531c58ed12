#pragma once
// The owner dialog's world over the program: the users file and its assignments to the current
// server profile, the connected user (the one the base handed in holds), the base's copies of users; the current list's
// selection and the screens' current module and cursus come from the functions it is handed
// (none: no list, no module, no cursus).
//
//   TMondeFicheProprioBase monde({.GenreListe = [&] { return liste.GenreListe(); },
//                                 .Selection = [&] { return liste.Selection(); }});
//   ChoisirProprietaire(controleListe, TypeRessourceProprio::Eleve, monde);
//
// Threads: the user-interface thread only.

#include "screens/listes/dialogues/FicheProprio.h"

#include <functional>

namespace orv {

class TBaseXiOV;

struct TSourcesMondeFicheProprio
{
    std::function<TypeGenreListe()> GenreListe;
    std::function<std::vector<uint32_t>()> Selection;
    std::function<uint32_t()> ModuleCourant;
    std::function<uint32_t()> CursusCourant;
};

class TMondeFicheProprioBase : public IMondeFicheProprio
{
public:
    // ABase outlives the world.
    TMondeFicheProprioBase(TBaseXiOV& ABase, TSourcesMondeFicheProprio ASources)
        : FBase(ABase), FSources(std::move(ASources))
    {
    }
    TBaseXiOV& BaseDesElements() override { return FBase; }

    // No users file: nobody.
    std::vector<TypeUtilisateurProprio> Utilisateurs() override;
    bool ConnecteAdministrateur() override;
    uint32_t IdentDeCopie(uint32_t ACopie) override;
    uint32_t CopieDeNom(const QString& ANom) override;
    TypeGenreListe GenreListe() override;
    std::vector<uint32_t> Selection() override;
    uint32_t ModuleCourant() override;
    uint32_t CursusCourant() override;

private:
    TBaseXiOV& FBase;
    TSourcesMondeFicheProprio FSources;
};

} // namespace orv
