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
    // The heights and widths of the sizing rules.
    int32_t PartieFixe() const;
    int32_t HauteurLigne() const;
    void Dimensionner();
    void Disposer();

    TXiSelecPourMatiere& FTable;
    TContexteSelectionPourMatiere FContexte;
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
