#pragma once
// TFicheProtection, the dialog "Droits d'accès": the protected box of the articles shown (grey
// when they differ; a click moves it on unchecked, checked, grey), the list of users and groups
// with their marks (a click toggles a line), and the owner box. The state and its rules are
// TEtatProtection's; the dialog lays them out and sends the validation to the modifications it
// is given.
// Threads: the user-interface thread only.

#include "screens/dialogues/FicheValidee.h"
#include "operations/protection/EtatProtection.h"
#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace orv {

class IModificationsProtection;
class ISourceProtection;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXSkinCheckBox;
class TListeLignesProtection;

class TFicheProtection : public TFicheValidee
{
public:
    explicit TFicheProtection(QWidget* AParent = nullptr);
    ~TFicheProtection() override;

    // Before FormShow: what the dialog reads and what it changes.
    void Preparer(ISourceProtection& ASource, IModificationsProtection* AModifications);
    TEtatProtection& Etat() { return *FEtat; }

    void FormShow();

    void ProtectionChange();
    void ListeUtilisateursSurSelection(uint32_t ALigne);
    void ComboBoxProprietaireChange();
    void BtnValiderClick();

    // For a borrower: receives the lines on validation.
    Possede<TXiPointeurAffichageUtilisateurOuGroupe>* LignesEmprunteur = nullptr;

    TSXSkinCheckBox* CheckProtege = nullptr;
    QWidget* PanelUtilisateurs = nullptr;
    TListeLignesProtection* ListeUtilisateurs = nullptr;
    QWidget* PanelProprietaire = nullptr;
    QLabel* LabelProprietaire = nullptr;
    TSXbsSkinComboBox* ComboBoxProprietaire = nullptr;
    TSXbsSkinButton* BtnValider = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;

protected:
    void AvantAffichage() override;

private:
    void AjusterHauteur();

    Possede<TEtatProtection> FEtat;
    IModificationsProtection* FModifications = nullptr;
    bool FEnPreparation = false;
};

// The two-column list of the dialog: the mark ("1", 30 pixels) and the name ("2", 238 pixels) of
// each line in list order; a click on a row selects its line.
class TListeLignesProtection : public QWidget
{
public:
    TListeLignesProtection(TEtatProtection& AEtat, QWidget* AParent);

    static constexpr int HauteurLigne = 18;
    static constexpr int LargeurMarque = 30;
    static constexpr int LargeurNom = 238;

    // The line of row ARangee (from 0), 0 beyond the rows.
    uint32_t LigneDeRangee(int ARangee) const;
    std::function<void(uint32_t ALigne)> SurSelection;
    bool Reactive = true;

protected:
    void paintEvent(QPaintEvent* AEvenement) override;
    void mousePressEvent(QMouseEvent* AEvenement) override;

private:
    TEtatProtection& FEtat;
};

} // namespace orv
