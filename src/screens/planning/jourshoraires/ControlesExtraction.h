#pragma once
// What the extraction dialogs (courses, resources) build alike: their controls kept by object
// name, the row of action buttons ("Extraire"/"Remplacer", "Ajouter", "Enlever", "Annuler"), the
// families tree with a check box per sub-family, and the week grid's places (one bit a place,
// days in columns, places of the day in rows), its wiring and the move of a drag over it.
//
//   struct TImpl : TControlesExtraction { ... Creer<TSXSkinCheckBox>("CBAvecParties", &Fiche); ... };
//
// Threads: the user-interface thread only.

#include "controls/anciens/TypesGrille.h"
#include "platform/rtl/Possede.h"
#include "screens/dialogues/ControleNomme.h"
#include "values/numerique/BitSet.h"

#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QDialog;
class QPainter;
class QRect;
class QTreeWidget;

namespace orv {

class TRectangleGlisse;
class TSXCustomGrille;
class TSXSkinObjetDomaine;
class TSXSkinCheckBox;
class TSXSkinRadioButton;
class TSXbsSkinButton;
struct TFamilleExtraction;

class TControlesExtraction
{
public:
    // A control made under AParent, named ANom, and kept under that name.
    template <class T>
    T* Creer(const char* ANom, QWidget* AParent)
    {
        auto* c = ControleNomme<T>(AParent, ANom); // owned by its parent
        FControles.insert(c->objectName(), c);
        return c;
    }
    QWidget* Ctrl(const char* ANom) const { return FControles.value(QString::fromLatin1(ANom)); }
    TSXSkinCheckBox& CB(const char* ANom) const;
    TSXSkinRadioButton& RB(const char* ANom) const;
    TSXbsSkinButton& Btn(const char* ANom) const;

    // The four action buttons added to ALayout; a click runs AClic with the button's tag (0
    // extract or replace, 1 add, 2 remove, -1 cancel). ATexte gives a key's text or its default.
    void AjouterBoutonsActions(QBoxLayout& ALayout, QWidget& AParent,
                               const std::function<QString(const char16_t*, const char*)>& ATexte,
                               const char* ADefautExtraire, const std::function<void(int)>& AClic);
    // The start of an action button's click: "Annuler" (ATag < 0) rejects ADialogue and answers
    // false; an action disables the three action buttons while it runs and answers true.
    bool CommencerAction(QDialog& ADialogue, int ATag);

    // The panel "PanelRadiosFamilles" of the two family rules ("rbAuMoinsUne", checked, and
    // "rbToutesLesRubriques"), side by side or one above the other, ALargeur wide each.
    QWidget* CreerRadiosFamilles(QWidget& AGroupe, const std::function<QString(const char16_t*, const char*)>& ATexte,
                                 bool ACoteACote, int ALargeur);
    // The weeks' editor "DomaineExtraction": one period, labelled ALibelle and a colon.
    TSXSkinObjetDomaine* CreerDomaineExtraction(QWidget& AParent, const QString& ALibelle);

private:
    QHash<QString, QWidget*> FControles;
};

// The tree filled with the families that have sub-families when ASansVides, every family
// otherwise; each sub-family checkable, unchecked, its number under ARole; the tree expanded.
void RemplirArbreFamillesExtraction(QTreeWidget& AArbre, const std::vector<TFamilleExtraction>& AFamilles, int ARole,
                                    bool ASansVides);

// The places of the week grid: APlacesParJour a day, the grid's columns the days.
struct TPlacesGrilleExtraction
{
    uint32_t PlacesParJour = 0;
    uint32_t NombreJours = 0;

    uint32_t PlaceDe(const TCoordonneeGrille& ACellule) const
    {
        return uint32_t(ACellule.Colonne) * PlacesParJour + uint32_t(ACellule.Ligne);
    }
    uint32_t NombrePlaces() const { return NombreJours * PlacesParJour; }
    // Whether the place is marked; a place beyond the grid or the marks is not.
    bool Marque(const TypeOccupation& AMarques, uint32_t APlace) const;
    // The place marked or cleared; nothing beyond the grid or the marks.
    void Poser(TypeOccupation& AMarques, uint32_t APlace, bool AInclure) const;
};

// What the week grid's cells and mouse run: the drawing of a cell, a left press on a cell, a move
// over one, and the release.
struct TSourisGrilleExtraction
{
    std::function<void(QPainter&, int AColonne, int ALigne, const QRect&)> Dessiner;
    std::function<void(const TCoordonneeGrille&)> Presser;
    std::function<void(const TCoordonneeGrille&)> Deplacer;
    std::function<void()> Relacher;
};
void BrancherGrilleExtraction(TSXCustomGrille& AGrille, const TSourisGrilleExtraction& ASouris);
// The same, run by the dialog's own DessinerCellule, GrilleMouseDown, GrilleMouseMove and
// GrilleMouseUp.
template <class TDialogue>
void BrancherGrilleExtraction(TSXCustomGrille& AGrille, TDialogue& ADialogue)
{
    BrancherGrilleExtraction(
        AGrille, TSourisGrilleExtraction{
                     [&ADialogue](QPainter& APeintre, int AColonne, int ALigne, const QRect& ARect) {
                         ADialogue.DessinerCellule(APeintre, AColonne, ALigne, ARect);
                     },
                     [&ADialogue](const TCoordonneeGrille& ACellule) { ADialogue.GrilleMouseDown(ACellule); },
                     [&ADialogue](const TCoordonneeGrille& ACellule) { ADialogue.GrilleMouseMove(ACellule); },
                     [&ADialogue] { ADialogue.GrilleMouseUp(); }});
}

// A drag over the grid moved to ACellule, brought inside AGrille: the rectangle it covered before
// the move when a drag is under way (AEnCours) and the cell is another one; none otherwise, and
// then nothing is to repaint.
std::optional<TRectangleGrille> DeplacerGlisse(bool AEnCours, TRectangleGlisse& ARectangle, const TSXCustomGrille& AGrille,
                                               const TCoordonneeGrille& ACellule);

} // namespace orv
