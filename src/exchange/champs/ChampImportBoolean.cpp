/*
 * Reads a yes or no by comparing the trimmed source text with a list of accepted texts, each
 * paired with its boolean. The constructor fills the list and a derived class may replace it
 * through SetValeursAcceptees. SetFrom stores the value of the matching pair, and otherwise falls
 * back on the default or raises an error.
 */
#include "exchange/champs/ChampImportBoolean.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/Messages.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"
#include "platform/rtl/Locale.h"

namespace orv {

// The order here is both the search order and the order shown in the error message.
TChampImportBoolean::TChampImportBoolean(const QString& ANom, bool AEstObligatoire)
    : TChampImport(ANom, AEstObligatoire),
      FListeValeurs({{QStringLiteral("1"), true},
                     {QStringLiteral("0"), false},
                     {LoadResString(ImportExportChampsStd_RS_OUILong), true},
                     {LoadResString(ImportExportChampsStd_RS_NONLong), false},
                     {LoadResString(ImportExportChampsStd_RS_OUICourt), true},
                     {LoadResString(ImportExportChampsStd_RS_NONCourt), false},
                     {LoadResString(ImportExportChampsStd_RS_VRAILong), true},
                     {LoadResString(ImportExportChampsStd_RS_FAUXLong), false},
                     {LoadResString(ImportExportChampsStd_RS_VRAICourt), true},
                     {LoadResString(ImportExportChampsStd_RS_FAUXCourt), false}})
{
}

TChampImportBoolean::~TChampImportBoolean() = default;

void TChampImportBoolean::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportBoolean::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    if (!detail::EstFormatTexte(AFormat))
        return;
    const QString texte = RognerTexte(AVal.toString());
    // The first match wins, so when two entries differ only by case the earlier one decides.
    for (const auto& [accepte, valeur] : FListeValeurs)
        if (AnsiSameText(accepte, texte)) {
            FVal = valeur;
            return;
        }
    // An empty text gets no special treatment: unless the list contains one, it ends here like an
    // unknown word.
    if (!AAutoCorrection) {
        QStringList textes;
        for (const auto& v : FListeValeurs)
            textes.append(v.first);
        throw EExceptionImportExportEnumere(detail::TexteValeursAcceptees(textes));
    }
    FVal = FValDefaut;
}

} // namespace orv
