#pragma once
// TInfoColonneSemaines: a column of the week-column displays (the occupancy list and the
// occupancy by subject): its title in the second title row, its cells' texts asked of the screen
// by column name and data row (0 for a totals list), right- or left-aligned, "F" centred, red
// when the screen says so; a totals list's cells in white on the skin's dark colour. The screen
// may also say how a cell is set out (bold, an unavailable week's red bar, a name's indent,
// italics, deploy button and partition square).
//
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/occupation/ecran/MiseEnFormeSemaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>

namespace orv {

class TInfoColonneSemaines : public TInfoColonneOVClientGraphique
{
public:
    using TMiseEnForme = std::function<TypeMiseEnFormeSemaine(const QString& AColonne, uint32_t ARang)>;

    // The text of the cell of that column and row (rank from 1, 0 in a totals list); ARouge tells
    // a value to show in red.
    using TTexte = std::function<QString(const QString& AColonne, uint32_t ARang, bool& ARouge)>;

    TInfoColonneSemaines(TTexte ATexte, const QString& ANom, const QString& ATitre, int32_t ALargeur, bool ATotaux,
                         uint32_t AFormat);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

    // The title the column's second header row shows.
    const QString& Titre() const { return FTitre; }
    void DefinirTitre(const QString& ATitre) { FTitre = ATitre; }
    void DefinirMiseEnForme(TMiseEnForme AMiseEnForme) { FMiseEnForme = std::move(AMiseEnForme); }
    // Draws a data cell's content itself, once the cell is filled; false leaves it to the text.
    using TDessin = std::function<bool(TCanevas& ACanevas, const QRect& ACellule, uint32_t ARang)>;
    void DefinirDessin(TDessin ADessin) { FDessin = std::move(ADessin); }
    TDispositionMarquesSemaine Marques;

private:
    void DessinerCelluleDonnee(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QString& ATexte, bool ARouge,
                               uint32_t ARang);

    TTexte FTexte;
    TMiseEnForme FMiseEnForme;
    TDessin FDessin;
    QString FTitre;
    bool FTotaux;
    uint32_t FFormat;
};

} // namespace orv
