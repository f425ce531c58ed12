#pragma once
// TImportUtilisateurs: the users of the users file created or updated from the lines of a source
// (a text file, a directory). A line names its user by name ("Nom"), then by login ("Login"); a
// user found by neither is created as a standard user, not a potential administrator. The LDAP
// identifier ("IDLDAP"), the password ("Pwd") and the e-mail address ("Mail") are written when
// given and different; a user is never renamed, his login never changed, none deleted, and no
// group or server profile assigned. A preview changes nothing.
//
//   Possede<TImportUtilisateurs> imp = Creer<TImportUtilisateurs>();
//   imp->SetBaseUtilisateurs(base);              // none: the registered users base
//   imp->LancerImport(source, correspondance, handler);
//
// The changes go through the users service of that base's service list; a line the service
// refuses is refused with the service's reason (code CodeImportUtilisateurRefuse) and the other
// lines stay applied. The whole run is one transaction of the users base, so its file is written
// once at the end instead of after each change, and a run that fails leaves it as it was.

#include "exchange/ov/base/TransactionImport.h"
#include "exchange/rapport/ImportAvecRapport.h"

#include <cstdint>

namespace orv {

class TBaseXiUtilisateursOV;
class TChampImportString;

inline constexpr TypeCodeValidationImportExport CodeImportUtilisateurRefuse = 185;

class TImportUtilisateurs : public TImportAvecRapport
{
public:
    ORV_META_CLASSE_DECLAREE(TImportUtilisateurs, TImportAvecRapport)
    TImportUtilisateurs();
    ~TImportUtilisateurs() override;

    // The users base changed (lent); none: the program's registered one.
    void SetBaseUtilisateurs(TBaseXiUtilisateursOV* ABase) { FBase = ABase; }

    void InitialiserImport(TCorrespondanceImport& ACorrespondance) override;
    bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport& ACorrespondance,
                      const TypeHandlerImportExport& AHandlerErreur) override;
    // Nothing: every line was applied when validated.
    void ValiderEtTransfererImport(TCorrespondanceImport& ACorrespondance,
                                   const TypeHandlerImportExport& AHandlerErreur) override;

protected:
    void DeclarerChamps() override;
    // The run's changes in one transaction of the users base; none in a preview.
    void CommencerModifications() override;
    void ValiderModifications() override;
    void AnnulerModifications() noexcept override;

private:
    TBaseXiUtilisateursOV* BaseImportee() const;
    // The value of the field when the correspondence feeds it and it is filled; empty otherwise.
    QString Valeur(const TChampImportString* AChamp, const TCorrespondanceImport& ACorrespondance) const;
    bool Refuser(const QString& ANom, const QString& ARaison, int32_t ANumeroLigne, const TypeHandlerImportExport& AHandler);

    TBaseXiUtilisateursOV* FBase = nullptr;
    TChampImportString* FIdentLDAP = nullptr;
    TChampImportString* FNom = nullptr;
    TChampImportString* FLogin = nullptr;
    TChampImportString* FPwd = nullptr;
    TChampImportString* FEmail = nullptr;
    TTransactionImport FTransaction;
};

} // namespace orv
