#pragma once
// TBoiteInfosResponsable: one candidate of the parent identification dialog: a radio button with
// the parent's civility, first names and name, the address lines and town below it and, in a
// right column when the parent has students, "Étudiants associés :" with the first two students
// and "- ..." when there are more. The box lays itself out in a given width; its height is 20
// pixels a row of its taller column, plus 4.
//
//   TBoiteInfosResponsable boite(scroll, monde, numero, 1);
//   boite.Disposer(largeur, y);
//
// Threads: the user-interface thread only.

#include "controls/mobilier/SXSkinPanel.h"

#include <cstdint>
#include <vector>

class QLabel;

namespace orv {

class TSXSkinRadioButton;
struct IMondeParents;

class TBoiteInfosResponsable : public TSXCustomSkinPanel
{
public:
    // AMonde is read here only; ANumeroBoite: the box's position, from 1.
    TBoiteInfosResponsable(QWidget* AParent, IMondeParents& AMonde, uint32_t AResponsable, int ANumeroBoite);

    // The tallest box: four rows on each side.
    static int HauteurMax() { return 84; }

    // Places the box at AY over the width ALargeur, with its rows; answers its height.
    int Disposer(int ALargeur, int AY);

    uint32_t Responsable() const { return FResponsable; }
    int NumeroBoite() const { return FNumeroBoite; }
    const std::vector<uint32_t>& ListeEleves() const { return FEleves; }

    TSXSkinRadioButton* RadioBouton = nullptr;
    QLabel* LabelAdresse1 = nullptr;
    QLabel* LabelAdresse2 = nullptr;
    QLabel* LabelVille = nullptr;
    QLabel* LabelTitreEleves = nullptr;
    QLabel* LabelEleve1 = nullptr;
    QLabel* LabelEleve2 = nullptr;
    QLabel* LabelEleve3 = nullptr;

private:
    uint32_t FResponsable = 0;
    int FNumeroBoite = 0;
    std::vector<uint32_t> FEleves;
};

} // namespace orv
