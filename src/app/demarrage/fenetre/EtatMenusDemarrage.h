#pragma once
// The program's menu-state pass: over the menu form, the main window and the open base's
// course sheet, installed as the menu form's idle pass in place of the start-up's interim
// one, with the week-set widget and its TimerException.
//
//   FEtatMenus = FairePossede<TEtatMenusDemarrage>(*FFicheMenus, [this] { return FicheCours(); });
//
// Threads: the user-interface thread.

#include "platform/rtl/Possede.h"

#include <functional>
#include <memory>

namespace orv {

class TFicheMenus;
class TObjetDomaineMenus;
class TPasseEtatMenus;
class TypeFicheCours;

class TEtatMenusDemarrage
{
public:
    // ACoursDeRessourceActif: whether the courses-of-a-resource display is entered (empty: never).
    TEtatMenusDemarrage(TFicheMenus& AMenus, std::function<TypeFicheCours*()> AFicheCours,
                        std::function<bool()> ACoursDeRessourceActif = {});
    ~TEtatMenusDemarrage();

    TObjetDomaineMenus& ObjetDomaine() const { return *FObjetDomaine; }

private:
    TFicheMenus& FMenus;
    std::function<TypeFicheCours*()> FFicheCours;
    std::function<bool()> FCoursDeRessourceActif;
    Possede<TObjetDomaineMenus> FObjetDomaine;
    Possede<TPasseEtatMenus> FPasse;
};

} // namespace orv
