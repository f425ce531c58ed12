#pragma once
// The multi-column list of the selection pop-up, as the pop-up drives it. The list holds no row
// data: it knows how many data rows it has and asks its owner for the text of each cell. It
// keeps a selection of rows (numbered from 0), offers type-ahead search through its owner's
// parser, and tells its owner of clicks, key presses and requests to modify a row:
//
//   Possede<IListeSelection> l = CreerListeSelection(fenetre);
//   l->SetNombreColonnes(2);
//   l->SetSurTexteCellule([](int32_t col, int32_t ligne) { return noms[ligne]; });
//   l->InitialiserNombreLignes(noms.size(), 1);
//
// The list is the multi-column list of the list screens (controls/listes); a screen or a test may
// install another factory (DefinirFabriqueListeSelection). A list is a child widget of its parent
// and belongs to whoever holds it: freed first, it leaves its parent.
//
// Selection pop-up:
// `TSrvFicheSelection` (`data/selection`) is a `Qt::Tool` window, stay-on-top, with its own
// `QEventLoop`: `Afficher` returns the modal result once one is set, when the window loses the
// focus (cancel), or when the application ends (the application object told to end, or Qt ending
// every loop: cancel). It is sized within `QScreen::availableGeometry()` of the screen that holds
// the clicked place: at most two thirds of its height, at least 200 pixels, with the caption and
// frame heights of the style. A validation callback that refuses the choice keeps the window open.
// Its list is reached through `IListeSelection`; the list controls install their multi-column list
// with `DefinirFabriqueListeSelection`.
//
// What the dialog's rows ask of the connected user and of the teaching teams (the
// `TCrochetsSourceSelection` hooks of `TSourceSelectionBase`: subjects visible under the data
// filter and extracted, resources hidden by the user's visibility, a public's teaching team) is
// answered on the program's side by `RemplirCrochetsSelectionProgramme`
// (`app/mondes/fiche/CrochetsSelectionProgramme`), which looks up the open base, the user's
// settings and the visibility at each question (the subjects' visibility is the table of the
// "VisibiliteMatieres" section of the open base's settings). Start-up (`TChoixRubriquesDemarrage`)
// fills both sources the program makes, the dialog's own (handed to it by `DefinirSource`) and the
// course sheet's columns (`TFicheEditeeCours::CrochetsSource`), so that a filter answers the same
// whichever road opened the dialog. Without a base every subject passes and no team is known.
// Widget tests run on the offscreen screen of `cmake/ecran_essai.json` (1280x1024 at 96 dpi), which
// `orv_library(... GUI)` gives their tests.

#include "platform/rtl/Possede.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class QChar;
class QRect;
class QWidget;

namespace orv {

class TCanevas;

class IListeSelection
{
public:
    // A double click on a data row asks whether it may be modified; true accepts.
    using TSurRequeteModification = std::function<bool()>;
    using TNotification = std::function<void()>;
    // The type-ahead text typed so far -> the data row it names (from 1), negative for none.
    using TSurParseur = std::function<int32_t(const QString& AChaine)>;
    // A typed character, before the list handles it; set it to 0 to swallow it.
    using TSurTouche = std::function<void(QChar& ACaractere)>;
    using TSurTexteCellule = std::function<QString(int32_t AColonne, int32_t ALigne)>;
    // Draws a data cell on the list's canvas; false leaves the cell to its text.
    using TSurDessinCellule = std::function<bool(TCanevas& ACanevas, int32_t AColonne, int32_t ALigne,
                                                 const QRect& ARect, bool ASelectionnee)>;
    // The left button released over a data cell (column and row from 0).
    using TSurRelacheSouris = std::function<void(int32_t AColonne, int32_t ALigne)>;
    // A key pressed (Qt key code), before the list moves its selection.
    using TSurToucheEnfoncee = std::function<void(int32_t ATouche)>;

    virtual ~IListeSelection() = default;

    virtual QWidget* Controle() = 0;

    // Geometry: columns, the default height of a row (a grid line of 1 pixel follows each row).
    virtual void SetNombreColonnes(int32_t ANombre) = 0;
    virtual int32_t NombreColonnes() const = 0;
    virtual void SetLargeurColonne(int32_t AColonne, int32_t ALargeur) = 0;
    virtual int32_t LargeurColonne(int32_t AColonne) const = 0;
    virtual void SetHauteurLigneParDefaut(int32_t AHauteur) = 0;
    virtual int32_t HauteurLigneParDefaut() const = 0;
    // Whether typing edits a row (a double click then asks SurRequeteModification).
    virtual void SetAvecModification(bool AValeur) = 0;
    // The number of data rows; display mode 2 brings the selected row into view.
    virtual void InitialiserNombreLignes(int32_t ANombreLignes, int32_t AModeAffichage) = 0;
    virtual int32_t NombreLignes() const = 0;
    // Whether the vertical scroll bar is shown (the rows do not fit in the list's height).
    virtual bool BarreVerticaleVisible() const = 0;

    // Selection, rows from 0.
    virtual void ViderSelection() = 0;
    virtual void SelectionnerLigne(int32_t ALigne) = 0;
    virtual QList<int32_t> LignesSelectionnees() const = 0;

    // The text a data cell shows (column and row from 0): the owner's, empty out of range.
    virtual QString TexteCellule(int32_t AColonne, int32_t ALigne) const = 0;

    // The owner's callbacks; an empty function removes one.
    virtual void SetSurTexteCellule(TSurTexteCellule AProc) = 0;
    virtual void SetSurRequeteModification(TSurRequeteModification AProc) = 0;
    virtual void SetSurModification(TNotification AProc) = 0;
    virtual void SetSurParseur(TSurParseur AProc) = 0;
    virtual void SetSurSelection(TNotification AProc) = 0;
    virtual void SetOnClick(TNotification AProc) = 0;
    virtual void SetOnKeyPress(TSurTouche AProc) = 0;
    // Lists that cannot paint, report mouse releases or keys ignore these. With a key handler,
    // a row reached by the arrow keys is the handler's business: it no longer counts as clicked.
    virtual void SetSurDessinCellule(TSurDessinCellule) {}
    virtual void SetSurRelacheSouris(TSurRelacheSouris) {}
    virtual void SetSurToucheEnfoncee(TSurToucheEnfoncee) {}
};

using TFabriqueListeSelection = std::function<Possede<IListeSelection>(QWidget* AParent)>;

// A new list, child of AParent, from the installed factory or the multi-column list.
Possede<IListeSelection> CreerListeSelection(QWidget* AParent);
// Installs the factory of the lists (an empty one puts the multi-column list back).
void DefinirFabriqueListeSelection(TFabriqueListeSelection AFabrique);
// The multi-column list, whatever factory is installed.
Possede<IListeSelection> CreerListeSelectionOzM(QWidget* AParent);

} // namespace orv
