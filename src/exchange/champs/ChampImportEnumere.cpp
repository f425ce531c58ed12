/*
 * Restricts a text field to a list of accepted values that may each own an object. The base class
 * reads the text into FVal, then Chercher looks it up in the list. The same lookup later tells
 * whether the field has a value and which object goes with it, so nothing but FVal records the
 * choice.
 */
#include "exchange/champs/ChampImportEnumere.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "platform/rtl/Locale.h"

namespace orv {

TChampImportEnumere::TChampImportEnumere(const QString& ANom, bool AEstObligatoire, int32_t ALgMax, int32_t ALgMin)
    : TChampImportString(ANom, AEstObligatoire, ALgMax, ALgMin)
{
}

TChampImportEnumere::~TChampImportEnumere() = default;

void TChampImportEnumere::SetListeValeurs(std::vector<TValeurEnumereeImport> AValeurs)
{
    // Replacing the list frees the objects of the former one, so pointers obtained from
    // ValeurObjet must not be kept across this call.
    FListeValeurs = std::move(AValeurs);
}

void TChampImportEnumere::SetListeValeurs(const QStringList& AValeurs)
{
    std::vector<TValeurEnumereeImport> valeurs;
    for (const QString& v : AValeurs)
        valeurs.push_back({v, nullptr});
    SetListeValeurs(std::move(valeurs));
}

// Gives the first match, or null. The pointer aims into FListeValeurs and lasts until the list is
// replaced.
const TValeurEnumereeImport* TChampImportEnumere::Chercher(const QString& ATexte) const
{
    for (const TValeurEnumereeImport& v : FListeValeurs)
        if (AnsiSameText(v.Texte, ATexte))
            return &v;
    return nullptr;
}

bool TChampImportEnumere::ValeurEstRenseignee() const { return Chercher(FVal) != nullptr; }

TObject* TChampImportEnumere::ValeurObjet() const
{
    const TValeurEnumereeImport* v = Chercher(FVal);
    return v != nullptr ? v->Objet.get() : nullptr;
}

void TChampImportEnumere::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    TChampImportString::SetFrom(AVal, AFormat, AAutoCorrection);
    // FVal keeps the text as the base class stored it; it is not rewritten with the case used in
    // the list.
    if (Chercher(FVal) != nullptr)
        return;
    if (!AAutoCorrection) {
        QStringList textes;
        for (const TValeurEnumereeImport& v : FListeValeurs)
            textes.append(v.Texte);
        throw EExceptionImportExportEnumere(detail::TexteValeursAcceptees(textes));
    }
    // The default is not looked up: if it is outside the list, the field counts as not given.
    FVal = ValDefaut();
}

} // namespace orv
