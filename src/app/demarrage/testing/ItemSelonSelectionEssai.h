#pragma once
// For the program tests: a menu item's enabled state after the menu-state pass, for each of
// several selections of one list shown as the current one; the list and its selection are put
// back to none afterwards. Answers one line per case whose state is not the one expected.
//
//   const auto ecarts = test::EcartsItemSelonSelection(*menus, TypeGenreListe::GL_Salle, u"CmdAffecterNbSalles", cas);

#include "display/menus/EcrMenus.h"
#include "users/parametres/InfosListes.h"

#include <QAction>

#include <cstdint>
#include <string>
#include <vector>

namespace orv::test {

struct TCasItemSelonSelection
{
    const char* Nom;
    std::vector<uint32_t> Selection;
    bool Actif;
};

inline std::vector<std::string> EcartsItemSelonSelection(TFicheMenus& AMenus, TypeGenreListe AGenre, const char16_t* AItem,
                                                         const std::vector<TCasItemSelonSelection>& ACas)
{
    std::vector<std::string> ecarts;
    DefinirGenreListeCourant(AGenre);
    auto& selection = InfosListes()[size_t(AGenre)].Selection;
    for (const TCasItemSelonSelection& c : ACas) {
        selection.Vider();
        for (const uint32_t r : c.Selection)
            if (r != 0)
                selection.Ajouter(r);
        AMenus.PasseEtatMenus();
        const QAction* item = AMenus.Item(AItem);
        if (!item)
            ecarts.push_back(std::string(c.Nom) + ": no item");
        else if (item->isEnabled() != c.Actif)
            ecarts.push_back(std::string(c.Nom) + (c.Actif ? ": greyed" : ": enabled"));
    }
    selection.Vider();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    return ecarts;
}

} // namespace orv::test
