#pragma once
// TFrameChoixDestinataires: whom a mailing from a list addresses: the rows selected, extracted
// or all of the list (each choice with its count, enabled when it has recipients, or recipients
// with an address when only e-mails are sent), or, for classes, groups and rooms shown beside a
// selection, the students (or teachers) selected there; for those, the breakdown of the chosen
// filter in groups, promotions, TD and options. The e-mail window, the mail merge and the SMS
// dialog share it; TFrameChoixDestinatairesEtiquette is its title for the label printing.
//
//   frame.SetMode(TFrameChoixDestinataires::TMode::eModeSalle);
//   frame.Init(donnees, [this] { Actualiser(); }, true);
//   donnees->GetListeAPubliposter(frame.GetFiltrePublipostageSelectionne());
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFrame.h"
#include "mail/donnees/DonneesPublipostage.h"

#include <functional>

class QLabel;
class QWidget;

namespace orv {

class TSXCustomCBRB;
class TSXSkinGroupBox;
class TSXSkinRadioButton;

class TFrameChoixDestinataires : public TSXSkinFrame
{
public:
    enum class TMode : uint8_t {
        eModeAucun,
        eModeProfesseur,
        eModeEleve,
        eModeRegroupement,
        eModeDiplome,
        eModeDiplomeIntervenant,
        eModeSalle,
        eModeSalleIntervenant,
        eModeDemandeReservation,
        eModeDemandeResaChoisie,
        eModeAbsenceEleve,
        eModeFicheCours,
        eModeParent,
    };

    explicit TFrameChoixDestinataires(QWidget* AParent = nullptr);

    // The mode of a mailing from a list of that kind, shown in the tab AOnglet by the display
    // AAffichage: the teaching people of the classes or rooms from their "INTERVENANT" display.
    static TMode ModeDeListe(TypeGenreListe AGenre, QStringView AOnglet, QStringView AAffichage);

    TMode Mode() const { return FMode; }
    void SetMode(TMode AMode) { FMode = AMode; }
    // After SetMode; the data (not owned) outlive the frame's use; AProcActualiserFiche runs after
    // every change of choice.
    void Init(const TDonneesPublipostage* ADonneesPublipostage, std::function<void()> AProcActualiserFiche,
              bool AQueEnvoiEmails);
    TypeFiltresPublipostage GetFiltrePublipostageSelectionne() const { return FChoixFiltre; }
    int GetHeightReduction() const { return FHauteurReductionFrame; }

    TSXSkinGroupBox* GroupBoxDestinataire = nullptr;
    TSXSkinRadioButton* RadioButtonSelectionEtudiants = nullptr;
    TSXSkinRadioButton* RadioButtonRessource = nullptr;
    QWidget* PanelSElExtTous = nullptr;
    QLabel* LabelDescriptif = nullptr;
    TSXSkinRadioButton* RadioButtonSelection = nullptr;
    TSXSkinRadioButton* RadioButtonExtraction = nullptr;
    TSXSkinRadioButton* RadioButtonTout = nullptr;

protected:
    virtual void ActualiserTitre();
    // The title of the group box for the mode, framed by one space each side by the caller.
    QString TitreDuMode(bool AEtiquettes) const;
    bool AvecSelectionAffichage() const;

    const TDonneesPublipostage* FDonnees = nullptr;
    TMode FMode = TMode::eModeAucun;

private:
    bool EstModeRessources() const;
    bool EstModeIntervenants() const;
    void ActiverFiltres(bool AActiver);
    void ClickFiltre(TSXCustomCBRB& ABouton);
    void ClickSelectionEtudiants();
    void ClickRessource();
    QString TexteRepartition(int AFiltre) const;
    void Actualiser();

    TypeFiltresPublipostage FChoixFiltre = TypeFiltresPublipostage::eListeSelection;
    bool FQueEnvoiEmails = false;
    std::function<void()> FProcActualiserFiche;
    int FHauteurReductionFrame = 0;
};

// The same choice for the label printing: its titles speak of labels.
class TFrameChoixDestinatairesEtiquette : public TFrameChoixDestinataires
{
public:
    using TFrameChoixDestinataires::TFrameChoixDestinataires;

protected:
    void ActualiserTitre() override;
};

} // namespace orv
