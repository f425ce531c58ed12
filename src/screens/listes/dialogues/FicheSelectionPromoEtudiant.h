#pragma once
// The dialog "Promotions, TD et Options au jj/mm/aaaa": for the selected students and a date the
// user chooses within the school year, every promotion with its TD and options and whether all,
// some or none of the students belong to it; the user ticks or unticks a promotion for the whole
// year, or marks an entry or a leaving at the date (a mixed row asks which), and "Valider" sends
// every mark in one call of the student service. Changing the date drops the marks; changing
// the sort or the extracted-only box keeps them. In consultation nothing can be marked.
//
//   bool confirme = false;
//   OuvrirSelectionPromoEtudiant(monde, eleves, confirme);
//
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/InfoColonneOVCommun.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class IMondeSelectionPromoEtudiant;
class TAffichageListePromosEtudiant;
class TSXSkinCheckBox;
class TSXSkinListe;
class TSXbsSkinButton;
class TSXbsSkinDateEdit;
enum class TypeEtatChangementAffectation : uint8_t;

// The sort menu's choices besides the families (whose numbers are their tags).
inline constexpr int32_t KTriPromosAffectation = 0;
inline constexpr int32_t KTriPromosNom = -1;
inline constexpr int32_t KTriPromosEffectif = -2;

// The text of the change column: "entrée le" and the date, "sortie le" and the day before.
QString TexteChangementPromo(TypeEtatChangementAffectation AEtat, TDateTime ADate);

class TInfoColonneOVListePromosEtudiant : public TInfoColonneOVCommun
{
public:
    // AEditer: what editing a cell of a row does (the dialog's).
    TInfoColonneOVListePromosEtudiant(TAffichageListePromosEtudiant& ATable, const QString& ANom, int32_t ALargeur,
                                      const QString& AHint, bool AEditable, QWidget* APanelDateEdit);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuer) override;

    std::function<void(uint32_t ARang, const QString& AColonne)> Editer;

private:
    TAffichageListePromosEtudiant& FTable;
    QWidget* FPanelDateEdit;
};

class TFicheSelectionPromoEtudiant : public TFicheValidee
{
public:
    TFicheSelectionPromoEtudiant(IMondeSelectionPromoEtudiant& AMonde, std::vector<uint32_t> AEleves,
                                 QWidget* AParent = nullptr);
    ~TFicheSelectionPromoEtudiant() override;


    // ---- what the controls run (public so that tests reach them)
    // A cell of the shown row at that rank (from 1) edited: a heading or a promotion folds or
    // unfolds, "ColCocheVerte" ticks, any other column marks an entry or a leaving.
    void EditerCellule(uint32_t ARang, const QString& AColonne);
    void DateEditChangementChange();
    void CBUniquementExtraitsClick();
    void ChoixTri(int32_t ATag);
    void BtnValiderClick();
    // The sort menu's items: (caption, tag); a separator has the tag -10.
    std::vector<std::pair<QString, int32_t>> ItemsMenuTri() const;

    TDateTime DateChoisie() const { return FDateChoisie; }
    TAffichageListePromosEtudiant& Table() const { return *FTable; }
    TSXSkinListe* ListePromosEtudiant() const { return FListe; }
    TSXbsSkinDateEdit* DateEditChangement() const { return FDateEdit; }
    TSXSkinCheckBox* CBUniquementExtraits() const { return FCBUniquementExtraits; }
    TSXbsSkinButton* BtnValider() const { return FBtnValider; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }
    QLabel* LabelTri() const { return FLabelTri; }

protected:
    // A press on the sort bar or its words opens the sort menu.
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void CreerColonnes();
    void Initialiser(bool AConserverSelection);
    void ActualiserNombreLignes(bool ADefiler);
    void ActualiserTitre();
    void OuvrirMenuTri();

    IMondeSelectionPromoEtudiant& FMonde;
    std::vector<uint32_t> FEleves;
    Possede<TAffichageListePromosEtudiant> FTable;
    TSXSkinCheckBox* FCBUniquementExtraits;
    QWidget* FPanelTri;
    QLabel* FLabelMenu;
    QLabel* FLabelTri;
    TSXSkinListe* FListe;
    QWidget* FPanelDateEdit;
    TSXbsSkinDateEdit* FDateEdit;
    TSXbsSkinButton* FBtnAnnuler;
    TSXbsSkinButton* FBtnValider;
    QString FColTri;
    uint32_t FNoFamilleTri = 0;
    TDateTime FDateChoisie;
};

// With students selected, shows the dialog over them; AConfirme: it ended by "Valider". Nothing
// without students.
void OuvrirSelectionPromoEtudiant(IMondeSelectionPromoEtudiant& AMonde, const std::vector<uint32_t>& AEleves,
                                  bool& AConfirme);

} // namespace orv
