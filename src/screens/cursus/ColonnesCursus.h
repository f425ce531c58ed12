#pragma once
// The columns of the cursus list (list kind 4 of the column catalogue): the names of the values
// are the column names in the catalogue. The cursus dialogs sort by three of them; the cursus
// list screen takes its widths, order and states from the catalogue.

#include <cstdint>

namespace orv {

enum class TypeColonneCursus : uint8_t {
    ColCursusBidon,
    ColCursusCode,
    ColCursusLibelle,
    ColCursusFamille,
    ColCursusDuree,
    ColCursusPromotions,
    ColCursusProprietaire,
    ColCursusProfil,
    ColCursusVisible
};

class TCatalogueColonnes;
class TSXSkinListe;
enum class TypeGenreResolution : uint8_t;

// The catalogue name of a column of the cursus list: the value's name ("ColCursusCode").
const char* NomColonneCursus(TypeColonneCursus AColonne);

// The columns of the cursus list whose catalogue entry (list kind 4, by the value's name) is
// shown: bit n stands for the value n.
uint16_t ColonnesCursusVisibles(const TCatalogueColonnes& ACatalogue);

// Brings the cursus list's columns in line with the catalogue, the list hidden meanwhile. Unless
// only the creation order is asked for, every entry of the cursus list after the placeholder, in
// rank order, gives the list's column of its name its width for the screen-size class, its rank
// and its allowed, shown and editable states, and is written back allowed; an entry whose column
// the list lacks is written back not allowed. Then the creation row asks for the label only.
void AppliquerCatalogueColonnesCursus(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe,
                                      TypeGenreResolution AClasse, bool AOrdreCreationSeulement);

} // namespace orv
