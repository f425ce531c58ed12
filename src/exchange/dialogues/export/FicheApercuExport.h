#pragma once
// TFicheApercuExport: the export file shown exactly as it will be written. The export runs into
// memory in the chosen format and encoding (a tab shown "»", dBase as fixed-width text) over the
// dialog's line limit, and the text is listed line by line; a button launches the real export
// when the dialog gave one (none in the automatic mode).
//
//   TFicheApercuExport apercu(monde, this);
//   apercu.Init(vueBase, vueCible, [this] { BtnExporterClick(); });
//   apercu.Executer();
//
// Threads: the user-interface thread only.

#include "controls/formes/SXSkinFormArrondie.h"

#include <QStringList>

#include <cstdint>
#include <functional>

namespace orv {

class IMondeExport;
class TSXbsSkinButton;
class TSXSkinListe;
class TViewExportBaseOV;
class TViewExportCibleOV;

class TFicheApercuExport : public TSXSkinFormArrondie
{
public:
    TFicheApercuExport(IMondeExport& AMonde, QWidget* AParent = nullptr);
    ~TFicheApercuExport() override;

    // Records the views (lent) and the export action (or none) and builds the preview.
    void Init(TViewExportBaseOV& AViewBase, TViewExportCibleOV& AViewCible, std::function<void()> AOnExporter);
    // Shows the form modally; mrOk after the export button.
    int32_t Executer();
    void Fermer();

    const QStringList& Lignes() const { return FListePreview; }

    TSXSkinListe* AffListe = nullptr;
    TSXbsSkinButton* BtnExporter = nullptr;
    TSXbsSkinButton* ButtonFermer = nullptr;

protected:
    void DisposerClient() override;

private:
    void Construire();

    IMondeExport& FMonde;
    QStringList FListePreview;
    TViewExportBaseOV* FViewBase = nullptr;
    TViewExportCibleOV* FViewCible = nullptr;
    std::function<void()> FOnExporter;
    int32_t FModalResult = 0;
};

} // namespace orv
