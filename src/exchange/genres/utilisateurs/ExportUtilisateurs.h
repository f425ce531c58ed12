#pragma once
// TExportUtilisateurs: the users of the users file, one line each in the order of their names:
// LDAP identifier, name, login (in clear) and e-mail address. The password is never exported.
//
//   Possede<TExportUtilisateurs> exp = Creer<TExportUtilisateurs>();
//   exp->SetBaseUtilisateurs(base);            // none: the registered users base
//   exp->SetNombreTuple(-1);
//   exp->LancerExport(cible, correspondance, handler, progression);

#include "exchange/moteur/Export.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiUtilisateursOV;
class TChampExportString;

class TExportUtilisateurs : public TExport
{
public:
    ORV_META_CLASSE_DECLAREE(TExportUtilisateurs, TExport)
    TExportUtilisateurs();
    ~TExportUtilisateurs() override;

    // The users base read (lent); none: the program's registered one.
    void SetBaseUtilisateurs(TBaseXiUtilisateursOV* ABase) { FBase = ABase; }

    void InitialiserExport(TCibleExport& ACible) override;
    bool ProchainTupleExport(TCibleExport& ACible, TCorrespondanceExport& ACorrespondance) override;

protected:
    void DeclarerChamps() override;

private:
    TBaseXiUtilisateursOV* FBase = nullptr;
    TBaseXiUtilisateursOV* FBaseLue = nullptr;
    // The users' numbers in the order of their names, taken when the run starts.
    std::vector<uint32_t> FUtilisateurs;
    uint32_t FNbreUsers = 0;
    TChampExportString* FIdentLDAP = nullptr;
    TChampExportString* FNom = nullptr;
    TChampExportString* FLogin = nullptr;
    TChampExportString* FEmail = nullptr;
};

} // namespace orv
