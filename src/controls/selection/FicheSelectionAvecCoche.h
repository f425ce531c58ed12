#pragma once
// A small modal form listing elements with check marks, with an optional "Uniquement les
// extraits" switch that keeps only the extracted elements. It holds no logic of its own: the
// caller's table answers through ISourceSelectionCoche, the caller defines the list's columns
// and their painting and gives three callbacks (re-initialise, react to a selection, validate).
//
//   TFicheSelectionAvecCoche fiche(source);
//   fiche.ListeSelection()->AjouterColonne(...);
//   if (fiche.Afficher(initialiser, surSelection, surValidation, true) == mrOk) ...

#include "controls/formes/SXSkinFormArrondie.h"

#include <cstdint>
#include <functional>

class QEventLoop;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinListe;

// What the form asks of the table of its elements. Ranks count from 1 in the table's order
// by sort rank, or by (extracted first, sort rank) when only the extracted elements are shown.
struct ISourceSelectionCoche
{
    virtual ~ISourceSelectionCoche() = default;
    // The rows to show: every element, or only the extracted ones.
    virtual int32_t NombreLignes(bool AUniquementExtraits) = 0;
    // Puts the table's current element at that rank; false when there is none.
    virtual bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) = 0;
    // The table's current element saved and restored around the list's own walks.
    virtual void SauverCourant() = 0;
    virtual void RestaurerCourant() = 0;
};

class TFicheSelectionAvecCoche : public TSXSkinFormArrondie
{
public:
    // Modal results.
    static constexpr int32_t ResultatOk = 1;
    static constexpr int32_t ResultatAnnule = 2;

    explicit TFicheSelectionAvecCoche(ISourceSelectionCoche& ASource, QWidget* AParent = nullptr,
                                      TSXbsSkinData* ASkinData = nullptr);
    ~TFicheSelectionAvecCoche() override;

    // Shows the form modally and answers its modal result. AFaireSurValidation answering false
    // keeps the form open.
    int32_t Afficher(std::function<void()> AInitialiserPointeursSelection, std::function<void()> AFaireSurSelection,
                     std::function<bool()> AFaireSurValidation, bool AAvecCBUniquementExtraits);

    TSXSkinListe* ListeSelection() const { return FListeSelection; }
    TSXSkinCheckBox* CheckBoxExtrait() const { return FCheckBoxExtrait; }
    TSXbsSkinButton* BoutonValider() const { return FBoutonValider; }
    TSXbsSkinButton* BoutonAnnuler() const { return FBoutonAnnuler; }
    QWidget* PanelEntete() const { return FPanelEntete; }
    QWidget* PanelBoutons() const { return FPanelBoutons; }
    bool UniquementExtraits() const;
    int32_t ResultatModal() const { return FResultat; }
    // The rows of elements shown (the list itself keeps one empty row when there is none).
    int32_t NombreLignes() const { return FNombreLignes; }

    // Clears the list's selection and counts its rows again.
    void RecompterLignes();
    // The header's click: the caller re-initialises its pointers.
    void CliquerEntete();
    void Terminer(int32_t AResultat);

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvent) override;

private:
    void Disposer();
    void RetaillerClient(int ALargeur, int AHauteur);
    bool AccederLigne(int32_t ARow);

    bool FPret = false;
    ISourceSelectionCoche& FSource;
    QWidget* FPanelEntete;
    TSXSkinCheckBox* FCheckBoxExtrait;
    TSXSkinListe* FListeSelection;
    QWidget* FPanelBoutons;
    TSXbsSkinButton* FBoutonAnnuler;
    TSXbsSkinButton* FBoutonValider;
    std::function<bool()> FFaireSurValidation;
    std::function<void()> FFaireSurSelection;
    std::function<void()> FInitialiserPointeursSelection;
    bool FAvecCBUniquementExtraits = false;
    int32_t FResultat = 0;
    int32_t FNombreLignes = 0;
    QEventLoop* FBoucle = nullptr;
};

} // namespace orv
