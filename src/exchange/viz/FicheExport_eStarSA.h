#pragma once
// TFicheExport_eStarSA: the export of the placed courses to the vIZ planning application, one
// tab-separated file per displayed week into a chosen folder, for the selected, extracted or all
// classes, the durations kept or counted in sequences of a chosen length. Without any class, or
// without a displayed week, the dialog shows why instead and cannot export. Its settings are
// read from "FormatOVExportCoursVIZ.xml" when it shows and written back when it goes.
//
//   AfficherExport_eStarSA(monde);        // made through the skin manager, shown modally, freed
//
// A week's failure is told and ends the export; the files of the weeks before remain.
//
// Threads: the user-interface thread only.

#include "printing/dialogues/SXSkinFormImpression.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

struct IMondeExportVIZ;
class TExportSauvegaredeFormat_eStarSA;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXbsSkinEdit;
class TSXFlatBoutonImage;
class TSXSkinGroupBox;
class TSXSkinPanel;
class TSXSkinRadioButton;
class TViewExportBase_eStarSA;
class TViewExportCibleOV;
enum class TypeChoixDonneesImp : uint8_t;

// The sequence lengths offered, in minutes, in the list's order.
const std::vector<int32_t>& DureesSequenceVIZ();

class TFicheExport_eStarSA : public TSXSkinFormImpression
{
public:
    // The world outlives the dialog.
    explicit TFicheExport_eStarSA(IMondeExportVIZ& AMonde, QWidget* AProprietaire = nullptr);
    ~TFicheExport_eStarSA() override;

    // The texts, the settings and the controls; done once, at the first showing.
    void Preparer();
    // A class in the base and a displayed week.
    bool ExportPossible() const;
    // "Exporter...": every displayed week in ascending order, then the dialog closes; false when
    // a week failed (told, the dialog stays).
    bool Exporter();
    // The week's file into the chosen folder, for the classes of the chosen kind.
    QString ExporterSemaine(uint32_t ASemaine);
    // The folder dialog; a chosen folder goes into the edit.
    void Parcourir();

    const QString& Repertoire() const { return FRepertoire; }
    TypeChoixDonneesImp ChoixPromos() const { return FChoixPromos; }
    const std::vector<uint32_t>& ListeClasses() const { return FListeClasses; }
    const TypeDomaine& DomaineAExporter() const { return FDomaineAExporter; }
    TViewExportCibleOV& ViewCible() const { return *FViewCible; }
    TViewExportBase_eStarSA& ViewBase() const { return *FViewBase; }

    TSXSkinPanel* PanelTop = nullptr;
    QLabel* LabelCheminPrincipal = nullptr;
    TSXbsSkinEdit* EditCheminExport = nullptr;
    TSXFlatBoutonImage* ParcourirChemin = nullptr;
    TSXSkinRadioButton* RBConserver = nullptr;
    TSXSkinRadioButton* RBConvertir = nullptr;
    TSXbsSkinComboBox* CBDureeSequence = nullptr;
    TSXSkinGroupBox* GBSelectionPromotion = nullptr;
    TSXSkinRadioButton* RBSelectionnees = nullptr;
    TSXSkinRadioButton* RBExtraites = nullptr;
    TSXSkinRadioButton* RBToutes = nullptr;
    TSXSkinPanel* PanelErreur = nullptr;
    QLabel* LabelErreur = nullptr;
    TSXSkinPanel* PanelBoutons = nullptr;
    TSXbsSkinButton* BtnExporter = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;

protected:
    void showEvent(QShowEvent* AEvenement) override;

private:
    void Construire();
    void InitialiserChoixPromos();
    void ChoixDureeChange();
    void ConserverOuConvertirClick();
    TSXSkinRadioButton* RadioDeChoix(TypeChoixDonneesImp AChoix) const;
    void SauverReglages();

    IMondeExportVIZ& FMonde;
    Possede<TViewExportBase_eStarSA> FViewBase;
    Possede<TViewExportCibleOV> FViewCible;
    std::unique_ptr<TExportSauvegaredeFormat_eStarSA> FSauvegardeProps;
    QString FRepertoire;
    std::vector<uint32_t> FListeClasses;
    TypeDomaine FDomaineAExporter;
    TypeChoixDonneesImp FChoixPromos;
    bool FPrepare = false;
};

// The dialog over the world, made through the skin manager, shown modally and freed.
void AfficherExport_eStarSA(IMondeExportVIZ& AMonde, QWidget* AProprietaire = nullptr);

} // namespace orv
