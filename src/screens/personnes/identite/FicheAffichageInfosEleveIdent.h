#pragma once
// TFicheAffichageInfosEleveIdent: the identity tab of the student record. One student selected:
// civility and names, sex, birth date and place, nationality, whether of age, national number,
// address, telephones and e-mail, with the consents to SMS and to the letters about absences; a
// double click on the data or the pencil opens the editing dialog. Several students: a group of
// shared settings (sex, birth place, nationality, the two consents) applied to all at once, each
// showing the common value, nothing (combos) or grey (boxes) when they differ.
//
//   auto vue = FairePossede<TFicheAffichageInfosEleveIdent>(parent, monde);
//   vue->ActualiserAffichageInfosEleveIdent(false);
//
// In consultation (session access Consultation) the single panel and the group are disabled.
// Threads: the user-interface thread only.

#include "display/cadres/ImplFrameAffichageClientGraphique.h"

#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinPanelAdresseVisualisation;
class TSXSkinPanelEMail;
class TSXSkinPanelTelephonesVisualisation;
struct IMondeIdentiteEleve;

class TFicheAffichageInfosEleveIdent : public TImplFrameAffichageClientGraphique
{
public:
    // AMonde outlives the frame.
    TFicheAffichageInfosEleveIdent(QWidget* AProprietaire, IMondeIdentiteEleve& AMonde);
    ~TFicheAffichageInfosEleveIdent() override;

    // The refresh the record screen calls.
    void ActualiserAffichageInfosEleveIdent(bool AActualiserListeSecondaire);

    // ---- what the controls' events run (public so that tests reach them)
    void ImgBtnAccepteSMSClick();
    void ImgDestinataireAbsenceClick();
    void CBBoxMultiSexeChange();
    void CBBoxMultiLieuNaissanceChange();
    void CBBoxMultiNationaliteChange();
    void BtnMultiLieuNaissanceClick();
    void BtnMultiNationaliteClick();
    void CheckBoxMultiAbsenceClick();
    void CheckBoxMultiSMSClick();
    void EditerIdentite();

    uint32_t EleveAffiche() const { return FEleveSelectionne; }

    QWidget* PanelInfosEleveIdent = nullptr;
    QLabel* PuceTitreIdentite = nullptr;
    TSXFlatBoutonImage* ImgBtnCrayonIdentite = nullptr;
    QWidget* PanelGroupBoxIdentite = nullptr;
    QLabel* LabelNom = nullptr;
    TSXFlatBoutonImage* imgSexe = nullptr;
    TSXFlatBoutonImage* ImgBtnAccepteSMS = nullptr;
    TSXFlatBoutonImage* ImgDestinataireAbsence = nullptr;
    QLabel* LabelNe = nullptr;
    QLabel* LabelDateNaissance = nullptr;
    QLabel* LabelMajeur = nullptr;
    QLabel* LabelLieuNaissance = nullptr;
    QLabel* LabelNationalite = nullptr;
    QLabel* PanelNumNat = nullptr;
    TSXSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
    TSXSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
    TSXSkinPanelEMail* PanelEmail = nullptr;
    QWidget* GroupBoxIdentiteMultiSel = nullptr;
    TSXbsSkinComboBox* CBBoxMultiSexe = nullptr;
    TSXbsSkinComboBox* CBBoxMultiLieuNaissance = nullptr;
    TSXFlatBoutonImage* BtnMultiLieuNaissance = nullptr;
    TSXbsSkinComboBox* CBBoxMultiNationalite = nullptr;
    TSXFlatBoutonImage* BtnMultiNationalite = nullptr;
    TSXSkinCheckBox* CheckBoxMultiSMS = nullptr;
    TSXSkinCheckBox* CheckBoxMultiAbsence = nullptr;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override {}
    void Sortir() override {}
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void ActualiserPanneau();
    void Effacer();
    void Reafficher();
    void RemplirMultiSelection();
    void Disposer();
    void CouperNom();
    bool Modifiable();
    bool IgnorerChangement();

    IMondeIdentiteEleve& FMonde;
    uint32_t FEleveSelectionne = 0;
    std::vector<uint32_t> FSelection;
    QString FNomComplet;
    bool OnActualise = false;
};

} // namespace orv
