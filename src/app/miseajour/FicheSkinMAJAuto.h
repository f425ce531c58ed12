#pragma once
// The update dialog: what version is offered and since when, a link to the update's page, the
// choice to be told at start-up, and two buttons. On this system nothing is downloaded or run:
// the download button opens the update's page (http or https only) in the browser, and the
// dialog says so through its page link.
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QString>

#include <functional>

class QLabel;

namespace orv {

class TSXSkinCheckBox;
class TSXbsSkinButton;

enum class TypeEtapeMAJFTP : uint8_t
{
    EMF_Recherche,
    EMF_ShowMAJSurRechercheLancementApp,
    EMF_ShowMAJSurRechercheManuelle,
    EMF_ShowAucuneMAJ,
};

class TFicheSkinMAJAuto : public TSXSkinFormArrondie
{
public:
    explicit TFicheSkinMAJAuto(QWidget* AParent = nullptr);

    void SetVersionProduit(const QString& AVersionCommerciale, int32_t ASousVersion, int32_t ASousRelease,
                           int32_t ARelease);
    void SetVersionProduitPasDeMaj(const QString& ATexte, int32_t ASousVersion, int32_t ASousRelease, int32_t ARelease);
    void SetDateMAJ(const QString& ADate);
    void SetUrlDetailMAJ(const QString& AUrl);
    QString UrlDetailMAJ() const { return FUrlDetailMaj; }
    void SetShowEtapeMajFTP(TypeEtapeMAJFTP AEtape);
    TypeEtapeMAJFTP EtapeMajFTP() const { return FShowEtapeMajFTP; }
    bool GetAlerteMajChecked() const;
    // Opens the update's page when it is a web address; true when it was opened.
    bool OuvrirPageDetail();

    // Called when the user changes the start-up choice.
    std::function<void(bool)> OnAlerteMajChange;

    QLabel* LabelVersionDisponible() const { return FLabelVersionDisponible; }
    QLabel* LabelDateMaj() const { return FLabelDateMaj; }
    QLabel* LienHypertexte() const { return FLienHypertexte; }
    TSXSkinCheckBox* CBAlerteMaj() const { return FCBAlerteMaj; }
    TSXbsSkinButton* BtnTelecharger() const { return FBtnTelecharger; }
    TSXbsSkinButton* BtnAnnuler() const { return FBtnAnnuler; }

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

private:
    TypeEtapeMAJFTP FShowEtapeMajFTP = TypeEtapeMAJFTP::EMF_Recherche;
    QString FUrlDetailMaj;
    // Null until the constructor makes them: the event filter already sees the events of the
    // layout and labels made before them.
    QLabel* FLabelVersionDisponible = nullptr;
    QLabel* FLabelDateMaj = nullptr;
    QLabel* FLienHypertexte = nullptr;
    QLabel* FLabelIndicationMenuAssistance = nullptr;
    TSXSkinCheckBox* FCBAlerteMaj = nullptr;
    TSXbsSkinButton* FBtnTelecharger = nullptr;
    TSXbsSkinButton* FBtnAnnuler = nullptr;
};

} // namespace orv
