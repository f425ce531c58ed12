/*
 * Turns an owner's name into a user number, checking that the connected user may name that owner.
 * SetFrom stores the text first, then looks the name up, and only a known name reaches the rights
 * check.
 */
#include "exchange/ov/champs/ChampImportProprietaireOV.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/ov/champs/UtilisateursImportOV.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"

namespace orv {

TChampImportProprietaireOV::~TChampImportProprietaireOV() = default;

void TChampImportProprietaireOV::InitialiserValeur()
{
    TChampImportString::InitialiserValeur();
    FUser = 0;
}

void TChampImportProprietaireOV::RemplacerParConnecte(bool AAutoCorrection)
{
    // FUtilisateurs is used without a test: SetFrom calls this only after its own null check.
    if (!AAutoCorrection)
        throw EExceptionImportStatut(
            TypeSolutionErreurImportation::SEI_Modification,
            TxtFormat_(u"SupConstCet_utilisateur_est_inconnu,_il_sera_rem8", {FUtilisateurs->NomUtilisateurConnecte()}),
            Val());
    FUser = FUtilisateurs->NumeroUtilisateurConnecte();
}

void TChampImportProprietaireOV::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                         bool AAutoCorrection)
{
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    FUser = 0;
    if (FUtilisateurs == nullptr)
        return;
    FUser = FUtilisateurs->NumeroUtilisateurDeNom(Val());
    // An empty name is neither replaced nor checked for rights; FUser keeps what the lookup
    // returned.
    if (Val().isEmpty())
        return;
    if (FUser == 0) {
        RemplacerParConnecte(AAutoCorrection);
        return;
    }
    // An administrator may name another user; anyone else passes only when the name is his own.
    if (!FUtilisateurs->ConnecteAdministreLeProfilCourant() && FUser != FUtilisateurs->NumeroUtilisateurConnecte())
        throw EExceptionImportStatut(TypeSolutionErreurImportation::SEI_AIgnorer, Txt_(u"EslPrincipalVosDroitsInsuff"),
                                     Val());
}

} // namespace orv
