#pragma once
// The program's world of the SQL import dialog: the import dialog's world, with the format
// remembered in the session's settings under the dialog's own name ("Format Import SQL"), and a
// database user's password asked in the skinned password box.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/MondeImportProgramme.h"
#include "exchange/dialogues/sql/MondeImportSQL.h"

namespace orv {

class TBaseXiOV;

class TMondeImportSQLProgramme : public THoteEcranProgramme<IMondeImportSQL>
{
public:
    // Both outlive the world.
    TMondeImportSQLProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme<IMondeImportSQL>(ABase, AParametres), FImport(ABase, AParametres)
    {
    }

    TContexteTypesOV Contexte() const override { return FImport.Contexte(); }
    QString IdOnglet() const override { return FImport.IdOnglet(); }
    QString IdAffichage() const override { return FImport.IdAffichage(); }
    bool ChoisirFichierSource(QString& AChemin, const QString& AFiltre, const QString& AExtension,
                              const QString& ATitre) override
    {
        return FImport.ChoisirFichierSource(AChemin, AFiltre, AExtension, ATitre);
    }
    void PreparerImport(TImport& AImport) override { FImport.PreparerImport(AImport); }
    void AvecProgression(const std::function<void(IProgression*)>& ATravail) override { FImport.AvecProgression(ATravail); }
    bool ChoisirFichierFormat(QString& AChemin, const QString& AFiltre, bool AEnregistrer) override
    {
        return FImport.ChoisirFichierFormat(AChemin, AFiltre, AEnregistrer);
    }
    QString FormatMemorise() const override { return FImport.FormatMemorise(); }
    void MemoriserFormat(const QString& AChemin) override { FImport.MemoriserFormat(AChemin); }
    QString DossierBase() const override { return FImport.DossierBase(); }
    bool ConfirmerMessages() const override { return FImport.ConfirmerMessages(); }
    bool RestaurerPlacement(QWidget& AFenetre) override { return FImport.RestaurerPlacement(AFenetre); }
    void SauverPlacement(const QWidget& AFenetre) override { FImport.SauverPlacement(AFenetre); }
    QString FormatMemoriseSous(const QString& ACle) const override;
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override;
    bool DemanderMotDePasse(const QString& AUtilisateur, QString& AMotDePasse) override;

private:
    TMondeImportProgramme FImport;
};

// ABase's SQL import ("Import SQL"); false without the user's settings.
bool OuvrirImportSQLProgramme(TBaseXiOV& ABase);

} // namespace orv
