#pragma once
// The pop-up pick list: a small skinned rounded form that opens beside the control that asked
// for it and lets the user pick one item, several, or tick items on and off, sort them by a
// criterion, type the first letters of an item to reach it, edit an item in place, create one
// or delete the selected ones. A content (TContenuSelec) says what the items are; without one
// the box works on plain item numbers and a derived box gives the texts.
//
// A run waits in a nested event loop until a result is set:
//
//   auto* boite = new TSXSelec(nullptr, rectBouton, skin, QStringLiteral("Choix"));
//   const int32_t choix = boite->ExecuterSaisieSimple(10, 0, -1, {}); // frees the box
//
// With check marks the box keeps two change sets against the content's initial states: the
// items the user checked (SelectionPlus) and those he unchecked (SelectionMoins).
//
// Picking from lists:
// The selection box (`TSXSelec`, `controls/selection`) is a rounded skinned form that waits in its
// own `QEventLoop` until a result is set; a box run with `cSelecAutodetruire` is deleted at the end
// of the entry point that ran it (`ExecuterSaisie`, `ExecuterSaisieSimple`,
// `ExecuterSaisieMultiple`), with its content, so callers make it with `new` and never touch it
// after the call. It opens 5 pixels right of and below the rectangle of the control that asked for
// it, within `QScreen::availableGeometry()` of the screen holding that rectangle. Its check marks,
// and those of the check-list form, are drawn by the program (`ImagesCoche.h`).
//
// The transfer control and the stacked lists live in `controls/selection`, not in
// `controls/listes`: they stand on the skinned panel of `controls/mobilier` and the skinned list of
// `controls/listeskinnee`, both listed after `controls/listes`. A stacked list (`TSXMListe`) keeps
// its rows shown at most and its hosted controls itself: the skinned list makes its inner list in
// its own constructor, where a derived list's factory would not be called.
//
// The check-list form (`TFicheSelectionAvecCoche`) asks its rows of a narrow interface,
// `ISourceSelectionCoche`; its table of elements (`TXiSelec`, an in-memory table of `data/xi`) is
// in `data/selectioncoche`, since `data/` is above the controls. The caller owns the table for one
// use of the form (`CreerXiSelec` hands it over) instead of a table kept by the library.

#include "controls/formes/SXSkinFormArrondie.h"
#include "controls/selection/ContenuSelec.h"
#include "platform/rtl/Possede.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <QSize>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class QEventLoop;
class QLabel;

namespace orv {

class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXPopupMenu;
class TSXSkinListe;

// Modal results of a run.
inline constexpr int32_t SelecResultatOk = 1;
inline constexpr int32_t SelecResultatAnnule = 2;
inline constexpr int32_t SelecResultatRienAChoisir = 3;

// The fixed sizes of the box.
struct TDimensionsSelec
{
    int LargeurMin = 160;
    int HauteurMin = 50;
    int HauteurPanelTri = 17;
    int HauteurBoutons = 26;
    int LargeurBouton = 75;
    int Marge = 3;
    int HauteurLigne = 18;
    int LargeurColonneDefaut = 150;
    int NbLignesMaxDefaut = 25;
    int LargeurColonneMin = 10;
    // Gap between the box and the control it opens beside.
    int EcartProtege = 5;
};

class TSXSelec : public TSXSkinFormArrondie
{
public:
    // ARectProtege: the screen rectangle the box opens beside (usually the asking control);
    // an empty rectangle leaves the box centred.
    TSXSelec(QWidget* AOwner, const QRect& ARectProtege, TSXbsSkinData* ASkinData, const QString& ATitre = {});
    ~TSXSelec() override;

    static const TDimensionsSelec& Dimensions();

    // ---- Runs ----
    // Runs the box on a content; answers SelecResultatOk, SelecResultatAnnule,
    // SelecResultatRienAChoisir, or 0 at once for a box that is neither modal nor waited for
    // (cSelecAutodetruire without cSelecModale). A self-freeing box is gone when this returns
    // (with its content); otherwise the caller keeps both.
    int32_t ExecuterSaisie(TContenuSelec* AContenu, TOptionsSelec AOptions);
    // A single choice among ANbChoix items, ADefaut preselected (none when negative); answers
    // the chosen item or AAnnulation. Always modal and self-freeing.
    int32_t ExecuterSaisieSimple(int32_t ANbChoix, int32_t ADefaut, int32_t AAnnulation, TOptionsSelec AOptions);
    // Several items; the chosen ones in increasing order (empty when cancelled). Always modal and
    // self-freeing; AResultat receives the modal result.
    TTableauEntiers ExecuterSaisieMultiple(int32_t ANbChoix, const TTableauEntiers& APreselection, TOptionsSelec AOptions,
                                          int32_t* AResultat = nullptr);

    // Recomputes the items with the content; nothing left ends the run with
    // SelecResultatRienAChoisir.
    void MettreAJour(bool AConserverSelection);
    void MettreAJourLigne(int32_t ARow);
    // Frees the old content when asked, takes the new one and starts again from its states.
    void RedefinirSaisie(TContenuSelec* AContenu, TOptionsSelec AOptions, bool ADetruireContenu);

    // ---- Layout settings, before a run ----
    void SetNbLignesMax(int32_t ANb) { FNbLignesMax = ANb; }
    int32_t NbLignesMax() const { return FNbLignesMax; }
    // One title line per factor: its height as a multiple of the row height (0: the default).
    void SetTaillesLignesTitre(const std::vector<double>& AFacteurs) { FConfigLignesColonnes = AFacteurs; }
    // Per data column: a positive share of the available width or a negative fixed width.
    void SetLargeursColonnes(const TTableauEntiers& ALargeurs);
    const TTableauEntiers& LargeursColonnes() const { return FLargeursColonnes; }
    // Column group identifier -> the data columns (from 0) it spans under one title.
    void SetGroupesColonnes(const QMap<uint32_t, std::set<int32_t>>& AGroupes) { FGroupesColonnes = AGroupes; }
    void SetColonnesEdition(const TTableauEntiers& AColonnes) { FColonnesEdition = AColonnes; }
    // Shares AVal (the box's width unless ALargeurUtile: the columns' width) among the
    // proportional columns; false, widths unchanged, when one would fall under 10 pixels.
    bool SetLargeur(int32_t AVal, bool ALargeurUtile);
    void SetLibellesTris(const QStringList& ALibelles, int32_t ACourant);
    void ConfigurerParseurDefaut(bool AAvecTri, int32_t ANbLignesAIgnorer, int32_t AColonne);
    // A control of the caller's beside the list: Qt::AlignTop, AlignBottom, AlignLeft or
    // AlignRight (0: none); the box takes it as its child.
    void AjouterControleParallele(QWidget* AControle, Qt::Alignment AAlign);
    // Forgets the control beside the list (it is not freed) and its room.
    void RetirerControleParallele();
    QWidget* ControleParallele() const { return FControleParallele; }

    // ---- State ----
    TOptionsSelec Options() const { return FOptions; }
    TContenuSelec* Contenu() const { return FContenu; }
    int32_t NbChoix() const { return FNbChoix; }
    TTableauEntiers SelectionPlus() const { return {FSelectionPlus.begin(), FSelectionPlus.end()}; }
    TTableauEntiers SelectionMoins() const { return {FSelectionMoins.begin(), FSelectionMoins.end()}; }
    TTableauEntiers GetSelectionAbsolue() const;
    void SetSelectionAbsolue(const TTableauEntiers& ASelection);
    // The state shown for an item.
    TypeEtatCoche EtatCoche(int32_t ARow) const;
    TypeEtatCoche EtatCocheGenerale() const { return FEtatCocheGenerale; }
    // Toggles an item's check mark as a click on it does.
    void BasculerItem(int32_t ARow);
    // Item rows the last layout made room for (title and creation rows apart).
    int32_t NombreLignesAffichees() const { return FLignesAffichees; }
    int32_t NombreLignesTitre() const { return int32_t(FConfigLignesColonnes.size()); }
    int32_t GetRowIndiceOfNewRow() const;
    bool IsLigneNouveau(int32_t ARow) const;
    QSize GetTailleTexte(const QString& ATexte) const;
    void DessinerCoche(TCanevas& ACanevas, const QRect& ARect, TypeEtatCoche AEtat) const;
    const QImage& CocheVerte() const { return FCocheVerte; }
    const QImage& CocheGrise() const { return FCocheGrise; }

    // ---- Controls ----
    TSXSkinListe* ListeChoix() const { return FListeChoix; }
    QWidget* PanelPrincipal() const { return FPanelPrincipal; }
    QWidget* PanelTri() const { return FPanelTri; }
    QWidget* PanelBoutons() const { return FPanelBoutons; }
    TSXbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TSXbsSkinButton* BoutonFermer() const { return FBoutonFermer; }
    TSXbsSkinButton* BoutonNouveau() const { return FBoutonNouveau; }
    TSXFlatBoutonImage* BoutonPopupTri() const { return FBoutonPopupTri; }
    TSXPopupMenu* PopupTri() const { return FPopupTri; }
    QString LibelleTri() const;

    // Lays the box out (AHauteur 0: its computed height) and places it beside its rectangle.
    void Dimensionner(int32_t AHauteur = 0);
    // Validation and cancel, as the buttons do.
    void Valider();
    void Annuler();
    // Ends the run with that result.
    void Terminer(int32_t AResultat);
    int32_t ResultatModal() const { return FResultat; }

    // ---- Pure rules, shared with the tests ----
    // Item rows shown for that many items under that maximum (0: all).
    static int32_t LignesAAfficher(int32_t ANbChoix, int32_t ANbLignesMax);
    // Where a box of that size goes beside the protected rectangle on a screen of that area.
    static QPoint PlacerPresDe(const QRect& ARectProtege, const QSize& ATaille, const QRect& AEcran);
    // The proportional widths (positive) given AVal pixels beside the fixed ones; false when one
    // would fall under the minimum.
    static bool RepartirLargeurs(TTableauEntiers& ALargeurs, int32_t ADisponible);

protected:
    // Texts and painting of the cells; a box without content supplies its items here.
    virtual QString GetTexte(int32_t ACol, int32_t ARow, bool ASelectionne, QFont& AFont, int32_t& ABrush, QRect& ARect,
                             uint32_t& AFormat, int32_t ANoGroupeColonnes);
    virtual bool DessinerCellule(int32_t ACol, int32_t ARow, bool ASelectionne, TCanevas& ACanevas, const QRect& ARect);
    virtual int32_t Parseur(const QString& AChaine);
    virtual QString GetHint(int32_t ACol, int32_t ARow);
    virtual QString GetInfosFantome(int32_t ACol, int32_t ARow);
    // The default typing search: the item whose text the typed string reaches, -1 for none.
    int32_t ParseurParDefaut(const QString& AChaine);

    bool event(QEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;
    void keyPressEvent(QKeyEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;

private:
    int32_t Executer(TContenuSelec* AContenu, TOptionsSelec AOptions);
    void PreparerListe();
    void ReconstruireColonnes();
    void PlacerPanneaux();
    void SetClientSize(int ALargeur, int AHauteur);
    int32_t LargeurColonnesNecessaire() const;
    TypeEtatCoche EtatInitial(int32_t ARow) const;
    void DecocherIncompatibles(int32_t ARow);
    void MettreAJourEtat();
    void PrendreChangements(const TTableauEntiers& APlus, const TTableauEntiers& AMoins);
    void PeindreCellule(int32_t ACol, int32_t ARow, QRect& ARect, bool AFixe, bool ASelectionneListe);
    void SourisSurListe(const QPoint& APoint, bool ADouble, Qt::KeyboardModifiers AModificateurs);
    void SelectionListeChangee();
    void Editer(int32_t ARow, int32_t ACol, TypeModeEdition AMode);
    bool EditerCellule(int32_t ARow, int32_t ACol, TypeModeEdition AMode);
    void Crayon();
    void Supprimer();
    void Nouveau();
    void ChoisirTri(int32_t APosition);
    int32_t ColonneDonnee(int32_t AColListe) const;
    int32_t ItemDeLigne(int32_t ALigneListe) const;

    // Set at the end of the constructor: events reach the filter while the controls are made.
    bool FPret = false;
    // Controls.
    QWidget* FPanelPrincipal;
    QWidget* FPanelTri;
    TSXFlatBoutonImage* FBoutonPopupTri;
    QLabel* FLabelPar;
    QLabel* FLabelTri;
    TSXSkinListe* FListeChoix;
    QWidget* FPanelBoutons;
    TSXbsSkinButton* FBoutonNouveau;
    TSXbsSkinButton* FBoutonFermer;
    TSXbsSkinButton* FBoutonValider;
    TSXPopupMenu* FPopupTri;
    QWidget* FControleParallele = nullptr;

    // State.
    std::set<int32_t> FSelectionPlus, FSelectionMoins;
    int32_t FNbChoix = 0;
    int32_t FRowCocheGenerale = -1;
    TypeEtatCoche FEtatCocheGenerale = TypeEtatCoche::cEtatCoche;
    std::vector<double> FConfigLignesColonnes;
    int32_t FNbLignesMax;
    TTableauEntiers FLargeursColonnes;
    QMap<uint32_t, std::set<int32_t>> FGroupesColonnes;
    QImage FCocheGrise, FCocheVerte;
    TOptionsSelec FOptions;
    QRect FRectProtege;
    QSize FTaillePlus{0, 0};
    int32_t FHauteurMin = 0;
    TTableauEntiers FColonnesEdition;
    int64_t FGuetteurDoubleClic = 0;
    bool FDoubleClicPeutValider = false;
    bool FDoubleClicSansCochePeutValider = true;
    bool FKeyDownEnCours = false;
    TContenuSelec* FContenu = nullptr;
    int32_t FLastSelectedCol = 0, FLastSelectedRow = 0;
    bool FParseurParDefautAvecTri = true;
    int32_t FParseurIgnorePremieresLignes = 0;
    int32_t FParseurSurColonne = 0;
    int32_t FLignesAffichees = 0;
    int32_t FResultat = 0;
    bool FEnDisposition = false;
    bool FAEteActive = false;
    bool FEnEdition = false;
    QEventLoop* FBoucle = nullptr;
};

// A box for a self-freeing run (cSelecAutodetruire, ExecuterSaisieSimple,
// ExecuterSaisieMultiple): it owns itself from here and is gone when its run ends.
template <class TBoite, class... A>
TBoite* CreerBoiteAutodetruite(A&&... AArguments)
{
    return FairePossede<TBoite>(std::forward<A>(AArguments)...).release();
}

} // namespace orv
