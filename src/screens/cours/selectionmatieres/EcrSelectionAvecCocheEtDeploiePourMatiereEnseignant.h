#pragma once
// The dialog that shows the subjects of the base as a check list under headings that fold and
// unfold, sorted by code, by name or by the sub-families of a family of subjects. The teacher
// list opens it to edit the subjects taught by the selected teachers: a subject shows a green
// check when all of them teach it, a grey one when some do.
//
// The opener owns the rows (TXiSelecPourMatiere), defines the list's columns and draws them,
// handles the clicks and applies the result; the dialog orders and counts the rows, offers the
// sorts and the extraction box, and keeps itself sized:
//
//   TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant fiche(*table, contexte, fenetrePrincipale);
//   fiche.ListeSelection()->AjouterColonne(...);          // "1" (30) and "2" (200)
//   fiche.Afficher(nullptr, surClic, surValidation, true);
//
// While the list draws a row, the row is current (LigneCourante) and the subject table of the
// base is positioned on its subject.
//
// Threads: the user-interface thread only.
//
// Cursus routines, the cursus of the selected courses and the subject check list:
// `screens/cours/selectionmatieres` holds the check list of subjects under folding headings that
// the teacher list opens. Decisions:
//
// - **Collaborators handed in.** The routines read the base and the user's settings through a
//   `TContexteCursus` (base, `IParametresUtilisateurClient`, the cursus visibility filter); the
//   program makes it over the open base for one command (`SurContexteCursusProgramme`,
//   `app/mondes/cours`, used by the course menu's command and by the course list's cursus column).
//   The cursus service is `DonnerServiceCursus` of `data/acces`, reused. The duplication's screens
//   (selection, alert, the list's update) are functions of `TEcransDuplicationCursus`.
//
// - **A duplication fails only when its result says so**: an error result or an array result that
//   counts failed cursus shows the alert; a result reporting successes or an information does not.
//   The cursus created are extracted and shown in every case.
//
// - **The cursus dialog keeps its own states.** The box's change sets stay empty: a click toggles
//   the line's `EtatCoche` (a heading folds instead) and the box shows the rows' states; validation
//   sends the cursus whose lines changed, checked ones added and the others removed (a cursus under
//   two headings may be both), in one `ModifierCursusTableau`. Ticking a filter box rebuilds the
//   rows, and the states set before are lost (kept as the dialog always did). Heading lines are
//   found by value through a hash, so the display index's filter never reads another index while the
//   table places a line; the display index is off during a fill.
//
// - **The subject rows belong to the opener** (`CreerSelectionPourMatiere` answers an owned table)
//   rather than to a program-wide table; only the sort chosen last is kept for the run
//   (`TContexteSelectionPourMatiere::Tri`, an int of the host that opens the dialog). Headings are the first character in US-ASCII:
//   canonical decomposition without its combining marks, æ, œ and ß by their first letter, "?" for
//   anything else outside US-ASCII.
//
// - **A refused validation keeps the subject dialog open**: the validate button carries no modal
//   result; the dialog closes only when the opener's validation accepts.
//
// - **The cursus list's columns**: `ColonnesCursusVisibles` reads each value's name in the column
//   catalogue (list kind 4). Not built yet: `AppliquerCatalogueColonnesCursus`, which only the
//   cursus list screen calls, and the teacher list that opens the subject dialog (a test opener
//   stands in); both come with those screens.
//
// - **Build cost**: the public headers include no Qt Widgets but the dialog's own base; the frame's
//   header is in `internal/`, included by its source and its tests.

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>
#include <functional>

class QEventLoop;
class QLabel;

namespace orv {

class TBaseXiOV;
class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXPopupMenu;
class TSXSkinCheckBox;
class TSXSkinListe;
class TXiSelecPourMatiere;
struct TypeSelecPourMatiere;

// What the dialog asks outside its rows.
struct TContexteSelectionPourMatiere
{
    TBaseXiOV* Base = nullptr;
    // A subject kept by the extraction box: among the user's extracted subjects and let
    // through by the visibility filter.
    std::function<bool(uint32_t)> MatiereExtraiteEtVisible;
    // The extraction box's state, remembered for the next opening.
    std::function<void(bool)> MemoriserCaseExtrait;
    // The sort the list opens on (0 by code, -1 by name, a family's number), where the dialog
    // writes the user's choice: the host's, kept for its next openings (none: by name, the
    // choice forgotten with the dialog).
    int32_t* Tri = nullptr;
};

// The sizes of the dialog that are not computed.
struct TDimensionsSelectionPourMatiere
{
    int HauteurPanelTri = 20;
    int HauteurPanelBoutons = 32;
    int HauteurCase = 17;
    int HautCase = 4;
    int LargeurMinimaleListe = 200;
    int LignesMinimales = 5;
    int MargeFixe = 8;
    int MargeBasFenetrePrincipale = 10;
    int HauteurMinimaleSousLeHaut = 150;
    int TailleImageMenu = 16;
};

class TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant : public TSXSkinFormArrondie
{
public:
    static constexpr int32_t ResultatOk = 1;
    static constexpr int32_t ResultatAnnule = 2;

    TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant(TXiSelecPourMatiere& ATable,
                                                          TContexteSelectionPourMatiere AContexte,
                                                          QWidget* AFenetrePrincipale = nullptr,
                                                          TSXbsSkinData* ASkinData = nullptr);
    ~TFicheSelectionAvecCocheEtDeploiePourMatiereEnseignant() override;

    static const TDimensionsSelectionPourMatiere& Dimensions();

    // Runs the dialog modally; answers ResultatOk or ResultatAnnule. AFaireSurValidation
    // answering false keeps it open. AInitialiserPointeursSelection is kept, never called.
    int32_t Afficher(std::function<bool()> AInitialiserPointeursSelection, std::function<void()> AFaireSurSelection,
                     std::function<bool()> AFaireSurValidation, bool AAvecCBUniquementExtraits);
    // The list counts the rows extracted and shown again and repaints.
    void ActualiserNombreDeLigne();

    // The row the list is on (drawing or clicked); 0 when none.
    uint32_t LigneCourante() const { return FLigneCourante; }
    TypeSelecPourMatiere ContenuCourant() const;

    // The sort menu's choice (0 code, -1 name, a family): every subject folds.
    void ChoisirTri(int32_t ATri);
    // The extraction box clicked.
    void CheckBoxExtraitClick();
    void BoutonValiderClick();
    void Terminer(int32_t AResultat);
    // Fills the sort menu as it opens (its items carry their sort in their data).
    void RemplirMenuTri();

    TSXSkinListe* ListeSelection() const { return FListeSelection; }
    TSXSkinCheckBox* CheckBoxExtrait() const { return FCheckBoxExtrait; }
    TSXbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TSXbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }
    TSXPopupMenu* PopUpTri() const { return FPopUpTri; }
    QLabel* LabelTri() const { return FLabelTri; }
    int32_t HauteurMinimale() const { return FHauteurMinimale; }
    int32_t ResultatModal() const { return FResultat; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    bool AccederLigne(int32_t ARow);
    void SurSelection();
    QString NomDuTri(int32_t ATri) const;
    // The sort shown and chosen: the host's, else the dialog's own.
    int32_t& Tri() { return FContexte.Tri != nullptr ? *FContexte.Tri : FTriPropre; }
    // The heights and widths of the sizing rules.
    int32_t PartieFixe() const;
    int32_t HauteurLigne() const;
    void Dimensionner();
    void Disposer();

    TXiSelecPourMatiere& FTable;
    TContexteSelectionPourMatiere FContexte;
    // The sort when the host keeps none (by name at the start).
    int32_t FTriPropre = 0;
    QWidget* FFenetrePrincipale;
    bool FPret = false;
    QWidget* FPanelCase;
    TSXSkinCheckBox* FCheckBoxExtrait;
    QWidget* FPanelTri;
    TSXFlatBoutonImage* FImageMenu;
    QLabel* FLabelMenu;
    QLabel* FLabelTri;
    TSXSkinListe* FListeSelection;
    QWidget* FPanelBoutons;
    TSXbsSkinButton* FBoutonAnnuler;
    TSXbsSkinButton* FBoutonValider;
    TSXPopupMenu* FPopUpTri;
    std::function<bool()> FFaireSurValidation;
    std::function<void()> FFaireSurSelection;
    std::function<bool()> FInitialiserPointeursSelection;
    bool FAutoriserTaillerLargeur = false;
    bool FAvecCBUniquementExtraits = false;
    int32_t FHauteurMinimale = 0;
    uint32_t FLigneCourante = 0;
    uint32_t FLigneSauvee = 0;
    uint32_t FMatiereSauvee = 0;
    int32_t FResultat = 0;
    QEventLoop* FBoucle = nullptr;
};

} // namespace orv
