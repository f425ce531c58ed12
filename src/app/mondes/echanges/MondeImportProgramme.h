#pragma once
// The program's world of the import dialog: the open base and the display the user is on, the
// skinned file choosers, message and waiting boxes, the format remembered in the session's
// settings ("Format Import"), the folder of the open base's file, the dialog's placement under
// its class name; the screens' host for the boxes and the refresh of the current display after
// an import.
// It is made over the open base while the dialog shows and keeps nothing after.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/ExtractionImportProgramme.h"
#include "app/mondes/echanges/MondeExportProgramme.h"
#include "app/mondes/hote/HoteEcranProgramme.h"
#include "exchange/dialogues/import/MondeImport.h"
#include "exchange/ov/champs/UtilisateursImportOV.h"

namespace orv {

class TMondeImportProgramme : public THoteEcranProgramme<IMondeImport>
{
public:
    // Both outlive the world.
    TMondeImportProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme<IMondeImport>(ABase, AParametres), FExport(ABase), FParametres(AParametres),
          FExtraction(AParametres), FUtilisateurs(ABase)
    {
    }

    TContexteTypesOV Contexte() const override;
    QString IdOnglet() const override;
    QString IdAffichage() const override;
    bool ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString& ATitre) override;
    // The course kind is given the weeks the user displays; the reference data's kinds the
    // user's extraction and defaults, the owners' users.
    void PreparerImport(TImport& AImport) override;
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override;
    bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) override;
    QString FormatMemorise() const override;
    void MemoriserFormat(const QString& AChemin) override;
    QString DossierBase() const override;
    bool ConfirmerMessages() const override;
    bool RestaurerPlacement(QWidget& AFenetre) override;
    void SauverPlacement(const QWidget& AFenetre) override;
    // The format remembered in the session's settings under ACle (a dialog's own name).
    static QString FormatMemoriseSous(const QString& ACle);
    static void MemoriserFormatSous(const QString& ACle, const QString& AChemin);

private:
    // The boxes, choosers and settings the export dialog's world already gives.
    TMondeExportProgramme FExport;
    TParametresUtilisateur& FParametres;
    TExtractionImportProgramme FExtraction;
    TUtilisateursImportBaseOV FUtilisateurs;
};

} // namespace orv
