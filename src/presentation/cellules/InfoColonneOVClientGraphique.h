#pragma once
// The drawing routines that several list columns share (courses, students, subjects, rooms,
// classes, teachers, programmes, families, cursus, modules): title cells with a paper clip or
// with the current family and its selection control, cells with a picture (publishable mark,
// sex of a student), a coefficient kept in hundredths, and the two painters of the course-list
// cells that show parent and child courses. Each works on the canvas of the list the column
// belongs to and on the cell being drawn; the column definitions of the list screens derive
// from this base and give their own cell colour.
//
// Pictures come from the shared picture cache: "Trombone", "Publiable", "SexeVenus",
// "SexeMars". A picture is centred at Rect.Left + (cell width − picture width) / 2 and
// Rect.Top + (cell height − picture height) / 2, halves rounded toward zero.

#include "presentation/cellules/InfoColonneOVCommun.h"
#include "domain/enums/Enumerations.h"

#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orv {

class TBaseXiOV;
class TCanevas;
class TSXbsSkinData;
struct TypeInfosColonne;

// Band colours of parent and child course lines by their display flags, and the secondary text
// colour.
inline constexpr int32_t CouleurBandeFlag2 = 0x005913EA;
inline constexpr int32_t CouleurBandeFlag1 = 0x001094F7;
inline constexpr int32_t CouleurBandeParDefaut = 0x00E8B753;
inline constexpr int32_t CouleurTexteSecondaire = 0x00808080;
// Bit 2 of the display flags wins over bit 1.
int32_t CouleurBandeParente(uint32_t AFlagsAffichage);

class TInfoColonneOVClientGraphique : public TInfoColonneOVCommun
{
public:
    using TInfoColonneOVCommun::TInfoColonneOVCommun;

    // The header title of a catalogued column, bold, word-wrapped and centred (embossed while
    // the list is disabled): the long title when its width fits the rectangle, else the short
    // one. With ATitreSurToutEntete (the presence display) the title spans every header row.
    void DessinerTitreColonne(TCanevas& ACanevas, const QRect& ARect, const TypeInfosColonne& AInfos,
                              bool ATitreSurToutEntete = false) const;
    // Header row 1 gets the weeks-of-presence strip (drawn by ADessinerBandeau over the cell);
    // every other header row the title as above, within its own row.
    void DessinerTitreColonneAvecPresence(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                          const TypeInfosColonne& AInfos,
                                          const std::function<void(const QRect&)>& ADessinerBandeau) const;
    // Header row 0 only: the colour palette centred over what is there; the eye and the green
    // tick on the filled cell.
    void DessinerIconePaletteEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const;
    void DessinerIconeOeilEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const;
    void DessinerCocheVerteEntete(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule) const;
    // The cell of the "Visible" columns: the eye, barred when the resource is hidden.
    void DessinerIconeOeil(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool AVisible) const;
    // The button that unfolds a row's details, in a cell narrowed to the button's area: filled,
    // the skin's open or closed picture centred, then the left edge moved past it and 2 pixels.
    void DessinerBoutonDeploiementLigne(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool AAvecBouton,
                                        const TSXbsSkinData* ASkinData, bool ADeploye) const;

    // The column's own cell colour (white unless the column says otherwise).
    virtual int32_t CouleurCellule() const;

    // Rows 0 and 1 only: the title centred and word-wrapped, the paper clip vertically centred
    // with its right edge 5 pixels left of the (single-line) text.
    void DessinerTitreAvecTrombone(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QString& ATitre);
    // Fills the cell; the publishable mark centred when publishable.
    void DessinerCellulePubliable(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool APubliable) const;
    // A cell not selected that cannot be edited takes the skinned list's non-editable colour; then the
    // cell is filled and the female or male sign centred.
    void DessinerCelluleSexe(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ANonEditable, bool AFeminin) const;
    // Above 0 the value / 100 in the user's number format with the flags; 0 is "-" right-aligned;
    // margins 3 horizontally and 2 at the top.
    void DessinerCelluleCoefficient(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, uint32_t AValeur,
                                    uint32_t AFlags) const;
    // Row 0 only: the title spans the fixed rows (the creation row left out when the list creates
    // rows); the family-selection
    // control moves onto it (shown only when the title is at least as wide), and the name of the
    // user's current family of that kind in ABase goes right of the control.
    void DessinerTitreFamille(TBaseXiOV& ABase, TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                              const QWidget& AEntete, QWidget& ASelectionFamille, TypeGenreFamilles AGenre);
    void DessinerTitreFamilleListeCourante(TBaseXiOV& ABase, TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                           const QWidget& AEntete, QWidget& ASelectionFamille);
    // The column that shows a course's place in a parent/child block: the band of parent and
    // child lines (the last child's stopping 7 pixels short of the bottom), the child's text in
    // grey unless ACouleurPropre, the parent's in italic; ATexteFlag says which of the two
    // shows its text (the parent with it, a child without it).
    void DessinerCelluleParenteCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QString& ATexte,
                                     TypeParenteCours AParenteSuivante, TypeEtatCours AEtat,
                                     uint32_t AFlagsAffichage, bool ATexteFlag, bool ACouleurPropre,
                                     TypeParenteCours AParente);
    // The other course-list columns: the state's colour, the column's colour (ARemplir), the
    // child indent of 10 pixels for left-aligned text, a grey text (AGris), or a box of
    // ACouleurBoite 5 pixels in from the sides and 2 from top and bottom (ABoite). The cell's
    // Rect takes the rectangle used.
    void DessinerCelluleCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, bool ARemplir, int32_t ACouleurBoite,
                              bool ABoite, bool AGris, bool ATexteFlag, TypeEtatCours AEtat, TypeParenteCours AParente,
                              bool ACouleurPropre, uint32_t AFlags, const QString& ATexte);

private:
    void DessinerImageCentree(TCanevas& ACanevas, const TypeInfosCelluleListe& ACellule, const QString& ANom) const;
};

} // namespace orv
