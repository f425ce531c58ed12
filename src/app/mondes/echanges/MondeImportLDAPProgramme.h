#pragma once
// The program's world of the directory import dialogs: the import dialog's world, with the
// waiting window while the directory answers, the skinned multiple selection of the object
// classes and the formats remembered in the session's settings under the dialog's own name. It
// also answers the users list's imports (IImportsUtilisateurs), registered at start-up in the
// extension dictionary (EnregistrerImportsUtilisateursProgramme) and withdrawn at shut-down.
//
// Threads: the user-interface thread only.

#include "app/mondes/echanges/MondeImportProgramme.h"
#include "exchange/dialogues/ldap/MondeImportLDAP.h"

namespace orv {

class TBaseXiOV;

class TMondeImportLDAPProgramme : public THoteEcranProgramme<IMondeImportLDAP>
{
public:
    // Both outlive the world.
    TMondeImportLDAPProgramme(TBaseXiOV& ABase, TParametresUtilisateur& AParametres)
        : THoteEcranProgramme<IMondeImportLDAP>(ABase, AParametres), FImport(ABase, AParametres)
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

    void ExecuterAvecPatience(const QString& ATexte, const std::function<void()>& AAction) override;
    QStringList ChoisirClasses(const QString& ATitre, const QStringList& AClasses, const QStringList& APreselection) override;
    QString FormatMemoriseSous(const QString& ACle) const override;
    void MemoriserFormatSous(const QString& ACle, const QString& AChemin) override;

private:
    TMondeImportProgramme FImport;
};

// ABase's directory import ("Import LDAP"); false without the user's settings.
bool OuvrirImportLDAPProgramme(TBaseXiOV& ABase);

// The directory import of the program's users into the registered users base (the users list's
// "Import LDAP") over ABase, AActualiser run after an import; false without the user's settings.
bool OuvrirImportLDAPUtilisateursProgramme(TBaseXiOV& ABase, std::function<void()> AActualiser);

} // namespace orv
