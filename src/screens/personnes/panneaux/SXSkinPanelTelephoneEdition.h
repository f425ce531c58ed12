#pragma once
// The edit form of a telephone row: the title, the masked prefix and number fields and the
// consent check box. Leaving a field for another control takes its value (Modifie once it
// differed) and tells the host; the focus going to another window or a popup, as it does when
// the window holding the row is destroyed, takes nothing and tells nobody (the host may be half
// destroyed by then). Enter moves on through the row, then asks the host to go to the next row.

#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"

#include <functional>

namespace orv {

class TSXbsSkinMaskEdit;
class TSXLabel;
class TSXSkinCheckBox;

class TSXSkinPanelTelephoneEdition : public TSXSkinPanelTelephone
{
public:
    using TEvenementLigne = std::function<void(TSXSkinPanelTelephoneEdition&)>;

    explicit TSXSkinPanelTelephoneEdition(QWidget* AParent = nullptr);
    ~TSXSkinPanelTelephoneEdition() override;

    bool AvecEditIndicatif() const { return AvecIndicatif(); }
    void SetAvecEditIndicatif(bool AValeur) { SetAvecIndicatif(AValeur); }
    bool AvecCB() const { return AvecInfoSMS(); }
    void SetAvecCB(bool AValeur) { SetAvecInfoSMS(AValeur); }
    const QString& TexteCB() const { return FCBTexte; }
    void SetTexteCB(const QString& AValeur);
    bool CBChecked() const { return FCBChecked; }
    // Shown without notification.
    void SetCBChecked(bool AValeur);
    bool Modifie() const { return FAuMoinsUnChangement; }

    int NbCaracteresIndicatif() const override { return FNbCaracteresIndicatif; }
    void SetNbCaracteresIndicatif(int AValeur) override;

    TEvenementLigne SurChangementNumero;
    TEvenementLigne SurChangementIndicatif;
    TEvenementLigne SurChangementCBChecked;
    TEvenementLigne SurPasserAuSuivant;

    // Focuses the number field when visible, else the check box, else the prefix field.
    void EntrerEnEdition();
    // A disabled box is unchecked without notification.
    void EnableCheckBoxSMS(bool AEnabled);
    // Takes the number field's value as leaving it does.
    void ValiderNumero();
    void ValiderIndicatif();

    TSXLabel* LabelTelephone() const { return FLabelTelephone; }
    TSXbsSkinMaskEdit* EditNumero() const { return FEditNumero; }
    TSXbsSkinMaskEdit* EditIndicatif() const { return FEditIndicatif; }
    TSXSkinCheckBox* CheckBox() const { return FCheckBox; }

protected:
    void Disposer() override;
    void AppliquerMasqueNumero() override;
    void AppliquerMasqueIndicatif() override;
    void AfficherNumero() override;
    void AfficherIndicatif() override;
    void ActualiserInfoSMS() override;
    void ActualiserPlaceIndicatif() override;
    void ActualiserImageTitre() override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void EntreeIndicatif();
    void EntreeNumero();
    void ClicCheckBox();
    void Declencher(const TEvenementLigne& AEvenement);

    TSXLabel* FLabelTelephone = nullptr;
    TSXbsSkinMaskEdit* FEditNumero = nullptr;
    TSXbsSkinMaskEdit* FEditIndicatif = nullptr;
    TSXSkinCheckBox* FCheckBox = nullptr;
    QString FCBTexte;
    bool FCBChecked = false;
    bool FAuMoinsUnChangement = false;
    int FLargeurIndicatif = 0;
    int FNbCaracteresIndicatif = 4;
};

} // namespace orv
