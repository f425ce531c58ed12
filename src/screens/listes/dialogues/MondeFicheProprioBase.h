#pragma once
// The owner dialog's world over the program, in front of the host of the screen that opens it
// (every host service, the base first, is asked of that host): the users file and its assignments
// to the current server profile, the connected user (the one the host's base holds), the base's
// copies of users; the current list's selection and the screens' current module and cursus come
// from the functions it is handed (none: no list, no module, no cursus).
//
//   TMondeFicheProprioBase monde(hote, {.GenreListe = [&] { return liste.GenreListe(); },
//                                       .Selection = [&] { return liste.Selection(); }});
//   ChoisirProprietaire(controleListe, TypeRessourceProprio::Eleve, monde);
//
// Threads: the user-interface thread only.

#include "screens/hote/HoteEcranRelais.h"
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

class TMondeFicheProprioBase final : public THoteEcranRelais<IMondeFicheProprio>
{
public:
    // AHote outlives the world.
    TMondeFicheProprioBase(IHoteEcran& AHote, TSourcesMondeFicheProprio ASources)
        : THoteEcranRelais(AHote), FSources(std::move(ASources))
    {
    }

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
    TSourcesMondeFicheProprio FSources;
};

} // namespace orv
