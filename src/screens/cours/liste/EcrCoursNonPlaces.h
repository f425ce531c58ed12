#pragma once
// TFicheCoursNonPlaces: the modal window that lists courses of a resource not placed (or that
// could take a cell of its grid) with the course list's columns under their own catalogue kind
// (ListeAffichageCoursNonPlaces), sorted on the user's two keys of that window, grouped by
// course family when the user's totals are on. Choosing one course and validating (OK, or the
// end of a cell edit) hands it back to the opener, which loads it into the course sheet
// (AfficherFicheCoursNonPlaces).
//
//   TFicheCoursNonPlaces fiche(monde);
//   fiche.Preparer(professeur, cours);
//   if (monde.Executer(fiche)) charger(fiche.NumeroCoursSelectionne());
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"
#include "platform/rtl/Possede.h"
#include "presentation/colonnes/ColonnesCours.h"

#include <cstdint>
#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QKeyEvent;
class QResizeEvent;
class QShowEvent;
class QSize;

namespace orv {

class TAffichageListeCours;
class TSXbsSkinButton;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeCoursNonPlaces;
struct TContexteAffichageListeCours;

// The smallest client area of the window, in pixels.
inline constexpr int32_t KClientMinimalCoursNonPlaces = 50;
// What the window's width leaves of the main window's client width when its columns are wider.
inline constexpr int32_t KMargeLargeurCoursNonPlaces = 40;
// The size of the close and validate buttons, which have no size of their own in a layout.
inline constexpr int32_t KLargeurBoutonCoursNonPlaces = 75;
inline constexpr int32_t KHauteurBoutonCoursNonPlaces = 25;

class TFicheCoursNonPlaces : public TSXSkinFormArrondie
{
public:
    explicit TFicheCoursNonPlaces(IMondeCoursNonPlaces& AMonde, QWidget* AParent = nullptr);
    ~TFicheCoursNonPlaces() override;

    // The resource whose courses are listed and the courses to list; the rows are made when the
    // window is shown.
    void Preparer(uint32_t ANumeroRessource, const std::vector<uint32_t>& ACours);
    // The modal loop, until OK or Fermer; true for OK.
    bool Executer();
    bool Valide() const { return FValide; }
    // The first selected course (0: none).
    uint32_t NumeroCoursSelectionne() const { return FNumeroRessourceSelec; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }

    TSXSkinListe* ListeDetail() const { return FListeDetail; }
    TAffichageListeCours* TableAffichage() const { return FTableAffichage.get(); }
    TSXbsSkinButton* BoutonOk() const { return FBtnOk; }
    TSXbsSkinButton* BoutonFermer() const { return FBtnFermer; }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    QWidget* PanelChoixRubrique() const { return FPanelChoixRubrique; }
    QComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }

    // ---- what the window's events run (public so that tests reach them)
    void ListeDetailSurSelection();
    bool ListeDetailSurRequeteSelection(int32_t ARow);
    void ListeDetailSurTerminerEdition();
    void ListeDetailSurTrierColonnes(uint8_t ATrisChanges);
    // A left button released over a line (ADoubleClic: the release ends a double click).
    void ListeDetailMouseUp(int32_t ARow, bool ADoubleClic);
    void ListeDetailColumnMoved();
    void ListeDetailSurTailleColonneChangee(int32_t ANumero);
    void SButtonEditerColonnesCoursClick();
    void BtnFamilleClick();
    void CBOrdonnerRubriquesChange(int32_t AIndex);
    void BoutonCumulClick();
    // Ends the modal loop: OK or cancel.
    void Terminer(bool AValide);

protected:
    void showEvent(QShowEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;
    // Escape cancels, as the close button does.
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    void SXSkinFormArrondieShow();
    void SXSkinFormArrondieResize();
    QSize ClientMinimal() const;
    void InitialiserColonnes();
    void AjouterColonne(TypeColonneCours AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void AppliquerCatalogue();
    void DonnerColonnesVisibles();
    void AjusterLargeur(bool ALimiteFenetrePrincipale);
    void ChargerLignes();
    void RemarquerSelection();
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    bool ExisteFamilleCours() const;
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;

    IMondeCoursNonPlaces& FMonde;
    uint32_t FNumeroRessource = 0;
    uint32_t FNumeroRessourceSelec = 0;
    std::vector<uint32_t> FNumeroCoursNonPlace;
    Possede<TContexteAffichageListeCours> FContexteTable;
    Possede<TAffichageListeCours> FTableAffichage;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageCumulRubriques = false;
    std::vector<uint32_t> FTabFamilles;
    bool FValide = false;
    bool FDoubleClicEnCours = false;

    TSXSkinListe* FListeDetail = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    QWidget* FPanelChoixRubrique = nullptr;
    QLabel* FLabelOrdonnesPar = nullptr;
    QComboBox* FCBOrdonnerRubriques = nullptr;
    QWidget* FPanelBoutons = nullptr;
    TSXbsSkinButton* FBtnFermer = nullptr;
    TSXbsSkinButton* FBtnOk = nullptr;
};

} // namespace orv
