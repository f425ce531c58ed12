#pragma once
// TFicheAffichageModule: the detail frame of the module display, beside the module list: the
// curriculum detail frame (TFicheAffichageDetail) over modules. It shows the subjects of the
// selected modules with their nature, credits and hours per course type
// (TAffichageDetailModule). The user adds subjects from the creation row, renames a choice
// label, changes credits and hours in place or for the selected lines (menu), changes the
// optional subjects of a label and removes subjects and labels; the module list's rows are then
// updated.
//
//   TFicheAffichageModule::Enregistrer(registre, [&]() -> IMondeDetailModule* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/FicheAffichageDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageDetailModule;
class TRegistreClassesCadres;
struct IMondeDetailModule;
struct TGenreColonneAffModule;
struct TypeAffichageDetailModule;

using TEntreeMenuDetailModule = TEntreeMenuDetail;

// The modules as a kind of the curriculum detail frame (its members in EcrAffModule.cpp).
using TGenreFicheAffModule =
    TGenreFicheAffDetail<IMondeDetailModule, TAffichageDetailModule, TypeAffichageDetailModule, TGenreColonneAffModule>;

extern template class TFicheAffichageDetail<TGenreFicheAffModule>;

class TFicheAffichageModule final : public TFicheAffichageDetail<TGenreFicheAffModule>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageModule";
    using TFicheAffichageDetail::TFicheAffichageDetail;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
};

} // namespace orv
