/*
 * Writes one line per user of a users base, in name order. InitialiserExport picks the base and
 * takes the list of user numbers once; each call of ProchainTupleExport then loads the next user
 * and fills the four fields that DeclarerChamps created. DeclarerChamps must therefore have run
 * before the first line is asked for.
 */
#include "exchange/genres/utilisateurs/ExportUtilisateurs.h"

#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/utilisateurs/Messages.h"
#include "runtime/application/Progression.h"
#include "users/base/AccesBaseUtilisateurs.h"
#include "users/base/BaseXiUtilisateursOV.h"
#include "users/base/XiUtilisateur.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportUtilisateurs, TExport)

TExportUtilisateurs::TExportUtilisateurs() = default;

TExportUtilisateurs::~TExportUtilisateurs() = default;

void TExportUtilisateurs::DeclarerChamps()
{
    FIdentLDAP = AjouterChampType(
        Creer<TChampExportString>(QStringLiteral("IDLDAP"), LoadResString(GenresUtilisateurs_RS_ColIDLDAP), false));
    FNom = AjouterChampType(Creer<TChampExportString>(QStringLiteral("Nom"), LoadResString(GenresUtilisateurs_RS_ColNom), false));
    FLogin = AjouterChampType(
        Creer<TChampExportString>(QStringLiteral("Login"), LoadResString(GenresUtilisateurs_RS_ColLogin), false));
    FEmail = AjouterChampType(
        Creer<TChampExportString>(QStringLiteral("Mail"), LoadResString(GenresUtilisateurs_RS_ColMail), false));
}

void TExportUtilisateurs::InitialiserExport(TCibleExport&)
{
    FCptData = 0;
    FBaseLue = FBase ? FBase : DonnerBaseUtilisateurs();
    FUtilisateurs.clear();
    // Without a base or a user table the list stays empty, so FNbreUsers is 0 and
    // ProchainTupleExport stops before it touches FBaseLue.
    if (FBaseLue && FBaseLue->FXiUtilisateur)
        FUtilisateurs = FBaseLue->FXiUtilisateur->FIndexParNom->NumerosArticles();
    FNbreUsers = static_cast<uint32_t>(FUtilisateurs.size());
    if (FProgression) {
        FProgression->SetValeurMax(FNbreUsers);
        FProgression->SetValeur(0);
    }
}

bool TExportUtilisateurs::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    // Counts from 1 while the list is indexed from 0: with 3 users, calls 1 to 3 read entries 0 to
    // 2 and call 4 ends the run.
    ++FCptData;
    if (FCptData < 1 || static_cast<uint32_t>(FCptData) > FNbreUsers)
        return false;
    TypeUtilisateur u;
    if (!FBaseLue->FXiUtilisateur->TryGet(FUtilisateurs[static_cast<size_t>(FCptData - 1)], u))
        return false;
    FIdentLDAP->SetVal(u.IdentifiantLDAP);
    FNom->SetVal(u.NomUtilisateur);
    FLogin->SetVal(u.LoginUtilisateur.EnChaine());
    FEmail->SetVal(u.Email);
    return true;
}

} // namespace orv
