#pragma once
// TMondeImportSousNomProgramme<TInterface>: the program's world of an import dialog that
// remembers its formats in the session's settings under the dialog's own name (the directory
// and SQL imports): the import dialog's world (TMondeImportProgramme) answers every common
// question, and the formats are read and written under the key the dialog names.
// TMondeImportLDAPProgramme and TMondeImportSQLProgramme add what their dialog asks of its own.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/MondeImportProgramme.h"

namespace orv {

template <class TInterface>
class TMondeImportSousNomProgramme : public THoteEcranProgramme<TInterface>
{
public:
    // Both outlive the world.
    TMondeImportSousNomProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme<TInterface>(ABase, AParametres), FImport(ABase, AParametres)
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
    QString FormatMemoriseSous(const QString& ACle) const override { return TMondeImportProgramme::FormatMemoriseSous(ACle); }
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override
    {
        TMondeImportProgramme::MemoriserFormatSous(ACle, AChemin);
    }

protected:
    TMondeImportProgramme FImport;
};

} // namespace orv
