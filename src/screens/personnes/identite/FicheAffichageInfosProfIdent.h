#pragma once
// TFicheAffichageInfosProfIdent: the identity of the teachers selected in the teachers list
// (display "IDENTITE" of the teachers tab). One teacher: civility and names, birth date, address,
// telephones and e-mail, with the consents to receive SMS and (client application) e-mails from
// students; a double click on the data or the pencil opens the editing dialog. Several teachers:
// one shared SMS box, checked when all accept, grey when some do, applied to all at once.
//
//   TFicheAffichageInfosProfIdent::Enregistrer(registre, [&]() -> IMondeIdentiteProfesseur* { return monde; });
//
// In consultation (session access Consultation) or without the right to change teachers the
// panel is disabled: no double click opens the dialog and the switches do not answer.
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "screens/cadres/CadreLargeurParClasse.h"

#include <QString>

#include <cstdint>

class QLabel;
class QWidget;

namespace orv {

class TSXFlatBoutonImage;
class TSXSkinCheckBox;
class TSXSkinPanelAdresseVisualisation;
class TSXSkinPanelEMail;
class TSXSkinPanelTelephonesVisualisation;
class TSXSkinPanelTitre;
struct IMondeIdentiteProfesseur;

class TFicheAffichageInfosProfIdent : public TCadreLargeurParClasse, public TEcranSurMonde<TFicheAffichageInfosProfIdent, IMondeIdentiteProfesseur>
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageInfosProfIdent";

    // AMonde outlives the frame.
    TFicheAffichageInfosProfIdent(QWidget* AProprietaire, IMondeIdentiteProfesseur& AMonde);
    ~TFicheAffichageInfosProfIdent() override;

    // ---- what the controls' events run (public so that tests reach them)
    void ImgBtnAccepteSMSClick();
    void ImgBtnAccepterMailClick();
    void CheckBoxMultiSMSClick();
    void EditerIdentite();

    uint32_t ProfesseurAffiche() const { return FNumeroProfSelectionne; }

    TSXSkinPanelTitre* PanelTitreProf = nullptr;
    QWidget* PanelInfosProf = nullptr;
    QLabel* LabelMessageAucuneSelection = nullptr;
    QWidget* PanelProf = nullptr;
    QLabel* IdentitePuceTitreIdentite = nullptr;
    TSXFlatBoutonImage* BtnCrayon = nullptr;
    QWidget* PanelGroupBoxIdentite = nullptr;
    QLabel* LabelCivilite = nullptr;
    TSXFlatBoutonImage* ImgBtnAccepteSMS = nullptr;
    TSXFlatBoutonImage* ImgBtnAccepterMail = nullptr;
    QLabel* LabelNe = nullptr;
    QLabel* LabelDate = nullptr;
    TSXSkinPanelAdresseVisualisation* PanelAdresse = nullptr;
    TSXSkinPanelTelephonesVisualisation* PanelTelephone = nullptr;
    TSXSkinPanelEMail* PanelEmail = nullptr;
    QWidget* PanelGroupBoxIdentiteMultiSel = nullptr;
    TSXSkinCheckBox* CheckBoxMultiSMS = nullptr;

protected:
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    void Effacer();
    void Reafficher();
    void RemplirMultiSelection(const std::vector<uint32_t>& AProfesseurs);
    void Disposer() override;
    void CouperNom();
    bool Modifiable();

    IMondeIdentiteProfesseur& FMonde;
    uint32_t FNumeroProfSelectionne = 0;
    QString FNomComplet;
    bool OnActualise = false;
};

} // namespace orv
