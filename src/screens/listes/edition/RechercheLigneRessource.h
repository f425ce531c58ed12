#pragma once
// The typed-name search of the apprenticeship teacher lists and of the room occupancy list (the
// list control's parser event): the row of the first resource of the kind whose name is not
// before the typed text, in the order of names (case and accents compared as French does), then
// codes. A part (TD or option) is searched among the parts of the current resource's class.
//
//   const uint32_t ligne = ChercherLigneRessource(base, liste, QStringLiteral("Mar"), TypeGenreRessource::Professeur);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

class IListeCouranteRessources;
enum class TypeGenreRessource : uint8_t;

// The row (from 1) of the resource in the list; when no resource of the kind comes at or after
// the text, or its row is not shown, the number of resources of the kind (a row past the end).
uint32_t ChercherLigneRessource(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, const QString& ATexte, TypeGenreRessource AGenre);
// Among the parts of that kind of AClasse (its extracted class–part relations): the part with the
// smallest name not before the text (at equal names the smallest code, then the earliest); with
// none, the part last in name-then-code order; its row in the list, or the number of resources
// of the kind when the class has no such part.
uint32_t ChercherLignePartie(TBaseXiOV& ABase, const IListeCouranteRessources& AListe, const QString& ATexte, TypeGenreRessource AGenre,
                             uint32_t AClasse);

} // namespace orv
