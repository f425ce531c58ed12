#pragma once
// TFicheSelection: the program's one pop-up dialog for picking items from a list. Every use goes
// the same way: re-initialise it for a kind of items (it builds the rows of resources, subjects,
// course types and message categories itself), set the caption and the list's columns, then
// show it next to the control that asked; after mrOk read the chosen rows.
//
//   TFicheSelection& f = selection;   // the dialog its owner handed in
//   f.ReInitialiserSelection(TypeGenreSelection::SelectionSalles, false, false, true, 1, true, false);
//   f.SetCaption(Txt_(u"SupConstSalles1"));
//   if (f.Afficher(rectControle, f.NombreLignesAffichees(), false, false, false, {}, {}) == mrOk)
//       use(f.LignesChoisies());
//
// The dialog runs its own event loop while shown: it returns when "Valider" or "Annuler" is
// pressed, on a double click, or when another window becomes active (cancelled; a waiting box
// or the drag ghost do not count). Leaving it with Ctrl held lets the next Actualiser show it
// again. The rows, the per-kind options and the open rubrics are those of the state handed to
// its constructor. The program makes one dialog over one state at start-up and hands it to the
// pickers, worlds and commands that open it; a test makes its own.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Possede.h"
#include "rules/selection/TypesSelection.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QChar;
class QMenu;
class QPushButton;
class QRect;
class QWidget;

namespace orv {

class IEditeursSelection;
class TBaseXiOV;
class TCanevas;
class IEntreeFicheSelection;
class IListeSelection;
class ISourceSelection;
struct TContexteSelection;
struct TEtatSelection;
struct TReglagesFicheSelection;

class TFicheSelection
{
public:
    using TFaireSurValidation = std::function<bool()>;
    using TFaireSurParseur = std::function<int32_t(const QString& AChaine)>;
    using TNotification = std::function<void()>;

    // The rows, options and open rubrics are AEtat's (it outlives the dialog). The rows are read
    // over the base ABase answers at each build (the program's open base), unless a source is
    // handed in (DefinirSource); a build over none raises EExceptionAucuneBaseOuverte.
    explicit TFicheSelection(TEtatSelection& AEtat, std::function<TBaseXiOV*()> ABase = {});
    ~TFicheSelection();
    TFicheSelection(const TFicheSelection&) = delete;
    TFicheSelection& operator=(const TFicheSelection&) = delete;

    // What the builds read: the base (none: the base handed to the constructor) and the sheet
    // being edited (none: no working sheet; the program sets its course sheets' entry, which the
    // creation form replaces by its own while it shows). Not owned.
    void DefinirSource(ISourceSelection* ASource);
    void DefinirEntreeFiche(IEntreeFicheSelection* AFiche);
    IEntreeFicheSelection* EntreeFiche() const;
    // The main window the dialog is kept inside (none: the application's main form, else the
    // screen).
    void DefinirFenetrePrincipale(QWidget* AFenetre);
    // The user's occupation and hour-volume choices (none: kept by the dialog) and the editors
    // "Nouveau" opens (none: it says nothing can be created from here). Not owned.
    void DefinirReglages(const TReglagesFicheSelection& AReglages);
    void DefinirEditeurs(IEditeursSelection* AEditeurs);

    // Prepares the dialog for a kind and builds its rows; shows nothing.
    void ReInitialiserSelection(TypeGenreSelection AGenre, bool AAvecAucun, bool AAvecNouveau, bool APourFiche,
                                uint32_t ANbLignesFixes, bool ADepuisLaFiche, bool AAvecPartition);
    // Shows ANombre lines next to ARect (screen coordinates) and waits: the modal result. With
    // nothing to show (no line, not editable) a message says so and the answer is mrNone.
    int32_t Afficher(const QRect& ARect, int32_t ANombre, bool AEditable, bool AEnSelection, bool ASansValidation,
                     TFaireSurValidation AValidation, TFaireSurParseur AParseur);
    // A name the user typed before asking for the dialog (in a line of a course sheet's list):
    // the next showing selects the line its type-ahead search reaches, as if typed in the list,
    // and forgets it. Empty: nothing is searched.
    void DefinirRechercheInitiale(const QString& ATexte);
    // The caller changed what the list shows: hidden, emptied of its selection, recounted and
    // shown again when it was visible or left with Ctrl held.
    void Actualiser(int32_t ANombre, int32_t AModeAffichage);
    // Opens the rubric of the single title row of the last build (nothing with two or more).
    void OuvrePremierCumul();
    void CalculTailleFenetre(bool AHauteurIndefini);

    // Reactions, also reached by the tests: a click in the list (Ctrl held or not), another
    // window becoming active (none: another application), the two buttons.
    void ListeSelectionClick(bool ACtrl);
    void FormDeactivate(QWidget* AActive, bool ACtrl);
    void BoutonValiderClick();
    void BoutonAnnulerClick();
    // The sort strip clicked: the sort menu at the list's top-left corner ("PopUpTri").
    void AfficherMenuTri();
    // The left button released over a cell (column, data line from 0; -1 the title row): the
    // teachers' occupation menu from column 1 of any line, the hour-volume menu of classes, TDs
    // and options from column 2 of the title row ("PopupOccupation").
    void ListeSelectionMouseUp(int32_t AColonne, int32_t ALigne);
    // The title's small button: the occupation menu for teachers, the hour-volume menu otherwise.
    void AfficherPopupOnClick();
    // Up and Down (Qt key codes) before the list moves; Enter sends the focus to "Valider".
    void ListeSelectionKeyDown(int32_t ATouche);
    void ListeSelectionKeyPress(QChar& ACaractere);
    void PanelNouveauClick();
    // The families panel is shown (rooms for a course sheet, the base having room families).
    bool FamillesVisible() const;
    QMenu* MenuTri() const;
    QMenu* MenuOccupation() const;

    int32_t NombreLignesAffichees() const;
    // The rows of the selected lines, in line order.
    std::vector<TypeSelection> LignesChoisies() const;
    void SetCaption(const QString& ACaption);
    // Several lines may be selected (Ctrl and Shift clicks); lines stay editable.
    void DefinirMultiSelection(bool AMultiple);
    // The caller's drawing of the list's cells (none: their texts); the columns a caller sets
    // after a re-initialisation keep it through the rebuilds the filters, sorts and "Nouveau"
    // make, and the next re-initialisation forgets it.
    using TDessinCellule = std::function<bool(TCanevas& ACanevas, int32_t AColonne, int32_t ALigne, const QRect& ARect,
                                              bool ASelectionnee)>;
    void DefinirDessinCellules(TDessinCellule ADessin);
    // Typing in the list no longer jumps to a row, for this opening and the rebuilds its filters
    // and sorts make; the next re-initialisation gives the kind's own search back.
    void SupprimerRechercheSaisie();
    QString Caption() const;

    IListeSelection* ListeSelection() const;
    QWidget* Fenetre() const;
    QPushButton* BoutonValider() const;
    QPushButton* BoutonAnnuler() const;
    // A filter control by its name ("CheckBoxExtrait", "BtnTotalementLibre"...), none when unknown.
    QWidget* Filtre(const QString& ANom) const;
    int32_t ModalResult() const;
    void SetModalResult(int32_t AValeur);
    int32_t HauteurMinimale() const;
    TContexteSelection& Contexte();
    // The state handed to the constructor: the rows of the last build, the options, the rubrics.
    TEtatSelection& Etat() const;
    // The dialog whose window AFenetre is (none: another window): how a test of the running
    // program finds the dialog showing among the top-level windows.
    static TFicheSelection* DeFenetre(QWidget* AFenetre);

    TypeGenreSelection FGenreSelection = TypeGenreSelection::SelectionSimple;
    TypeGenreEdition GenreEdition = TypeGenreEdition::SansEdition;
    bool FSansValidation = false;
    bool FAvecPartition = false;
    bool FAffectationAutorisee = false;
    // The connected user only consults: clicks and arrow keys do nothing unless assignment is
    // allowed by the caller.
    bool EnConsultation = false;
    bool SelectionAvecAucun = false;
    bool SelectionAvecNouveau = false;
    bool SelectionPourFicheCours = false;
    bool SelectionDepuisFicheCours = false;
    uint32_t NombreLignesFixes = 0;
    std::vector<uint32_t> FArrayNumeroArticle;
    TNotification FSurSelection;
    TFaireSurValidation FaireSurValidation;
    TFaireSurParseur FaireSurParseur;

    class TFenetre;

private:
    // A filter changed: rebuilt for the same use, partitions no longer choosable, the open
    // rubrics kept (or forgotten), the selection mode kept.
    void ReconstruireApresFiltre(bool AHauteurRecalculee, bool AOublierRubriques);
    // Rebuilds the rows for the current use, keeping what the caller set after the
    // re-initialisation (multi-selection, drawing, no type-ahead search).
    void ReInitialiserPourLaMemeUtilisation(bool AAvecPartition);
    void ChangerTri(int32_t ATag);
    void ChangerMode(bool AAnnuel);
    void AfficherMenuMode(bool AOccupation);
    void LibellerMenuTri();
    // The list's texts: the selection table's rows (title rows by rubric or family).
    void InstallerTextesLignes();
    void RemplirArbreFamilles();

    class TPrive;
    Possede<TPrive> F;
};

} // namespace orv
