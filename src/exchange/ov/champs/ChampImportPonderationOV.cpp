/*
 * Reads a weighting, trying a fraction first when the format is text and holds a "/". Whatever is
 * not a valid fraction goes to the real-number field, which applies its own rules and errors.
 */
#include "exchange/ov/champs/ChampImportPonderationOV.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "platform/rtl/FloatText.h"

#include <optional>

namespace orv {

namespace {

// The quotient of "n/d" with two integers and d not 0; nothing otherwise.
std::optional<double> Fraction(const QString& ATexte)
{
    // The caller must have checked that there is a "/": with -1, left and mid would both take the
    // whole text and "5" would give 5 / 5 = 1. In "1/2/3" the denominator is "2/3", which is no
    // integer, so nothing is returned.
    const qsizetype barre = ATexte.indexOf(QLatin1Char('/'));
    bool numerateurLu = false;
    bool denominateurLu = false;
    const qlonglong numerateur = ATexte.left(barre).trimmed().toLongLong(&numerateurLu);
    const qlonglong denominateur =
        ATexte.mid(barre + 1).trimmed().left(LongueurMaxPartieDiplome).toLongLong(&denominateurLu);
    if (!numerateurLu || !denominateurLu || denominateur == 0)
        return std::nullopt;
    return double(numerateur) / double(denominateur);
}

} // namespace

TChampImportPonderationOV::~TChampImportPonderationOV() = default;

void TChampImportPonderationOV::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                        bool AAutoCorrection)
{
    const QString texte = AVal.toString();
    if (AFormat.TypeFormat() != TypeFormatImportExport::ieFormatString || !texte.contains(QLatin1Char('/'))) {
        TChampImportDouble::SetFrom(AVal, AFormat, AAutoCorrection);
        return;
    }
    const std::optional<double> valeur = Fraction(texte);
    if (!valeur) {
        TChampImportDouble::SetFrom(AVal, AFormat, AAutoCorrection);
        return;
    }
    SetVal(*valeur);
    // A maximum of 0 or less means no limit. With a maximum of 1, "3/2" gives 1.5 and is refused
    // or replaced by the default.
    if (ValMax() > 0 && *valeur > ValMax()) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(texte, QString(), FloatToStr(ValMax(), AFormat.ReglagesFormat()));
        SetVal(ValDefaut());
    }
}

} // namespace orv
