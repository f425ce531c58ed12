/*
 * Ties a timetable import to its base: handing the base in declares the fields that depend on it,
 * and a run's changes go through one transaction on that base. Each run starts by loading the
 * report sentences, under whose keys creations are then counted.
 */
#include "exchange/ov/base/ImportOV.h"

#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/ov/base/internal/TableRapportImportOV.h"
#include "platform/rtl/Exception.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

ORV_META_CLASSE_DEFINIE(TImportOV, TImportAvecRapport)

TImportOV::TImportOV() = default;

TImportOV::~TImportOV() = default;

void TImportOV::SetXiBase(TBaseXiOV* ABase)
{
    if (FChampsDeBaseDeclares && ABase == FXiBase)
        return;
    // Stored before the fields are declared, since DeclarerChampsDeBase reads the base through
    // XiBase().
    FXiBase = ABase;
    FChampsDeBaseDeclares = true;
    RedeclarerChampsVariables([this] { DeclarerChampsDeBase(); });
}

TBaseXiOV& TImportOV::Base() const
{
    if (FXiBase == nullptr)
        throw EInvalidOperation(QStringLiteral("Aucune base n'a été donnée à l'import."));
    return *FXiBase;
}

void TImportOV::DeclarerChamps() {}

void TImportOV::CommencerModifications()
{
    // A simulation opens no transaction on the base.
    if (!EnSimulation())
        FTransaction.Ouvrir(FXiBase);
}

void TImportOV::ValiderModifications()
{
    FTransaction.Valider();
}

void TImportOV::AnnulerModifications() noexcept
{
    FTransaction.Annuler();
}

void TImportOV::InitialiserImport(TCorrespondanceImport& ACorrespondance)
{
    // Must come first: it empties the report before the sentences are loaded.
    TImportAvecRapport::InitialiserImport(ACorrespondance);
    InitialiserTexteRapport(rapport_ov::TableMessagesRapport());
}

void TImportOV::CompterCreation(const QString& ACleRapport, bool ACree, bool AEstPrincipale)
{
    // An empty key is skipped, so a look-up's answer can be passed on unchecked.
    if (ACree && !ACleRapport.isEmpty())
        AjouterCreationEntite(ACleRapport, AEstPrincipale);
}

bool TImportOV::RefuserLigne(TypeCodeValidationImportExport ACode, const QString& AMessage, int32_t ANumeroLigne,
                             const TypeHandlerImportExport& AHandler)
{
    // Set before the handler is tested, so the code is kept even when nobody listens.
    SetCodeErreur(ACode);
    if (!AHandler)
        return false;
    if (AMessage.isEmpty()) {
        AHandler(ACode, this, nullptr, ANumeroLigne);
    } else {
        // Lives only until the handler returns; a handler that needs the reason later must copy
        // it.
        const EExceptionImportExport raison(AMessage);
        AHandler(ACode, this, &raison, ANumeroLigne);
    }
    return false;
}

} // namespace orv
