#pragma once
// TFicheAffichageCursus: the detail frame of the cursus display, beside the cursus list: the
// curriculum detail frame (TFicheAffichageDetail) over cursus. It shows every subject the
// selected cursus teach, attached to a cursus or brought by a module, with its module, nature,
// credits and hours per course type (TAffichageDetailCursus). The user renames a cursus-level
// choice label, changes credits and hours in place or for the selected lines (menu), adds modules
// or subjects from the creation row, changes the optional subjects of a label and removes
// subjects, labels or modules from the cursus; the cursus list's rows are then updated.
//
//   TFicheAffichageCursus::Enregistrer(registre, [&]() -> IMondeDetailCursus* { return monde.get(); });
//
// Threads: the user-interface thread only.

#include "screens/cursus/detail/FicheAffichageDetail.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TAffichageDetailCursus;
class TRegistreClassesCadres;
struct IMondeDetailCursus;
struct TGenreColonneAffCursus;
struct TypeAffichageDetailCursus;

using TEntreeMenuDetailCursus = TEntreeMenuDetail;

// The cursus as a kind of the curriculum detail frame (its members in EcrAffCursus.cpp).
using TGenreFicheAffCursus =
    TGenreFicheAffDetail<IMondeDetailCursus, TAffichageDetailCursus, TypeAffichageDetailCursus, TGenreColonneAffCursus>;

extern template class TFicheAffichageDetail<TGenreFicheAffCursus>;

class TFicheAffichageCursus final : public TFicheAffichageDetail<TGenreFicheAffCursus>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageCursus";
    using TFicheAffichageDetail::TFicheAffichageDetail;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
};

} // namespace orv
