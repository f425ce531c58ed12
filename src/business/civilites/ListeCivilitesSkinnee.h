#pragma once
// The civility screen's list as the civility edits see it: a skinned list whose name column is
// edited in place. The screen tells which civility a grid row shows; the list itself knows
// nothing of civilities.
//
//   TListeCivilitesSkinnee liste(*skinListe, colonneNom, [&](int32_t ARow) { return numeros[ARow - 1]; });
//   EditerNomCivilite(base, liste, row, accepte, deplace);

#include "business/civilites/EnveloppesCivilites.h"

#include <cstdint>
#include <functional>

namespace orv {

class TSXSkinListe;

class TListeCivilitesSkinnee : public IListeCivilites
{
public:
    // AColonne: the grid column of the names; ANumeroDeLigne: the civility a grid row shows.
    TListeCivilitesSkinnee(TSXSkinListe& AListe, int32_t AColonne, std::function<uint32_t(int32_t)> ANumeroDeLigne);

    // The inner list is running its creation row.
    bool EnCreation() override;
    // The civility of the inner list's current row (0 when the screen gave no mapping).
    uint32_t NumeroLigneCourante() override;
    // The list's in-place text editor over the name cell of ALigne (a grid row), text selected,
    // ended by the standard keys; an empty input is allowed (it changes nothing).
    bool SaisirTexteDansCellule(int32_t ALigne, QString& ATexte, int ALongueurMax) override;

private:
    TSXSkinListe& FListe;
    int32_t FColonne;
    std::function<uint32_t(int32_t)> FNumeroDeLigne;
};

} // namespace orv
