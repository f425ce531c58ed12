#pragma once
// The family columns of the services display over its base's column catalogue: one entry
// per family (made hidden the first time), the sub-family columns of each family placed together
// at the entry's place and shown or hidden as the entry says, in the services list and the
// teachers' totals list; then the catalogue takes the list's order.
//
//   AppliquerColonnesFamillesProgramme(base, liste, totaux, genre, premierRang, familles);
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXi;
class TCatalogueColonnes;
class TSXSkinListe;
struct TFamilleColonnesServices;
enum class TypeEnumereListe : uint8_t;

// The families of a services list as its columns show them: each "family/sub-family" column
// joins its family, in the list's order; a family keeps the number its catalogue entry has.
std::vector<TFamilleColonnesServices> FamillesDeLaListe(const TSXSkinListe& AListe, TCatalogueColonnes& ACatalogue,
                                                       TypeEnumereListe AGenre);

// Over the catalogue of the connected user's settings of ABase; nothing when it has none.
void AppliquerColonnesFamillesProgramme(const TBaseXi& ABase, TSXSkinListe& AListe, TSXSkinListe* ATotaux,
                                        TypeEnumereListe AGenre, uint32_t APremierRang,
                                        const std::vector<TFamilleColonnesServices>& AFamilles);
// The same over a given catalogue.
void AppliquerColonnesFamilles(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TSXSkinListe* ATotaux,
                               TypeEnumereListe AGenre, uint32_t APremierRang,
                               const std::vector<TFamilleColonnesServices>& AFamilles);

} // namespace orv
