/*
 * Reads a duration from text and fits it to optional bounds and an optional time step. SetFrom
 * deals in turn with an empty text, the special texts, the conversion by ConvertirDuree, the
 * bounds and the step, and each stage works on the result of the one before. Durations are held as
 * fractions of a day, with infinity standing for no value, no bound or no step.
 */
#include "exchange/champs/ChampImportDuree.h"

#include "core/objet/ObjetInterfacable.h"
#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/champs/internal/ReglesChamps.h"
#include "exchange/moteur/TexteImportExport.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/IntText.h"
#include "values/conteneurs/AssociationStringDouble.h"
#include "values/temps/CustomTime.h"

#include <cmath>
#include <cstdint>

namespace orv {

namespace {

// The count is in 64 bits, so that a large number of hours times 60 does not overflow.
TypeDuree EnMinutes(int64_t AMinutes)
{
    TypeDuree d;
    d.DefinirEnUnites(TypeDuree::MinutesParJour, AMinutes);
    return d;
}

// Accepts the ASCII digits only, where QChar::isDigit would let other scripts' digits through.
bool EstChiffre(QChar ACaractere) { return ACaractere >= QLatin1Char('0') && ACaractere <= QLatin1Char('9'); }

} // namespace

TChampImportDuree::TChampImportDuree(const QString& ANom, bool AEstObligatoire)
    : TChampImport(ANom, AEstObligatoire), FValeursSpeciale(Creer<TAssociationStringDouble>(-1.0, false))
{
}

TChampImportDuree::~TChampImportDuree() = default;

void TChampImportDuree::InitialiserValeur()
{
    TChampImport::InitialiserValeur();
    FVal = FValDefaut;
}

void TChampImportDuree::AjouterValeurSpeciale(const QString& AValeur, const TypeDuree& ADuree)
{
    FValeursSpeciale->SetValeur(AValeur, ADuree.FValeur);
}

void TChampImportDuree::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat, bool AAutoCorrection)
{
    const QString texte = RognerTexte(detail::TexteValeur(AVal, AFormat));
    if (texte.isEmpty()) {
        detail::VerifierValeurVide(*this, AAutoCorrection);
        FVal = FValDefaut;
        return;
    }
    // A special text is looked up before any parsing, so it need not look like a duration, and its
    // value skips the bounds and the step.
    if (FValeursSpeciale->CleEstPresente(texte)) {
        FVal = FValeursSpeciale->GetValeur(texte);
        return;
    }
    const TFormatSettings& reglages = AFormat.ReglagesFormat();
    // When auto-correction makes this return the default, that default still goes through the
    // bounds and the step below, unlike the one taken for an empty text.
    FVal = ConvertirDuree(texte, AAutoCorrection, reglages);
    const bool avecMin = !FValMin.EstInfini();
    const bool avecMax = !FValMax.EstInfini();
    if ((avecMin && FVal < FValMin) || (avecMax && FVal > FValMax)) {
        if (!AAutoCorrection)
            throw EExceptionImportExportHorsBornes(texte,
                                                   avecMin ? detail::TexteDureeHeuresMinutes(FValMin, reglages) : QString(),
                                                   avecMax ? detail::TexteDureeHeuresMinutes(FValMax, reglages) : QString());
        // Here correction moves to the bound that was crossed, not to the default: with a minimum
        // of 1h00, 0h45 becomes 1h00.
        FVal = avecMin && FVal < FValMin ? FValMin : FValMax;
    }
    // With a step of 15 minutes, 1h10 is 4.67 steps, rounded to 5, so it becomes 1h15 or raises an
    // error.
    if (!FDureePasHoraire.EstInfini()) {
        // The nearest multiple, halves to the even one.
        const TypeDuree multiple = std::nearbyint(FVal / FDureePasHoraire) * FDureePasHoraire;
        if (!(FVal == multiple)) {
            if (!AAutoCorrection)
                throw EExceptionImportExportDureeMultiplePasHoraire(
                    texte, detail::TexteDureeHeuresMinutes(FDureePasHoraire, reglages));
            FVal = multiple;
        }
    }
}

TypeDuree TChampImportDuree::ConvertirDuree(const QString& ATexte, bool AAutoCorrection,
                                            const TFormatSettings& AReglages) const
{
    QString texte = ATexte;
    double signe = 1.0;
    // The sign is set aside first because the hours cannot always carry it: in "-0h30" they are 0,
    // and the minus would be lost.
    if (!texte.isEmpty() && (texte[0] == QLatin1Char('+') || texte[0] == QLatin1Char('-'))) {
        if (texte[0] == QLatin1Char('-'))
            signe = -1.0;
        texte.remove(0, 1);
    }
    enum class TypeSeparateur { Aucun, Heure, Decimal };
    TypeSeparateur separateur = TypeSeparateur::Aucun;
    qsizetype position = -1;
    bool valide = true;
    for (qsizetype i = 0; i < texte.size() && valide; ++i) {
        const QChar c = texte[i];
        if (EstChiffre(c))
            continue;
        // One separator is allowed at most, so "1:15:30" is refused at its second colon.
        if (position >= 0) {
            valide = false;
        } else if (c == TCustomTime::CaractereHeure() || c == AReglages.TimeSeparator) {
            separateur = TypeSeparateur::Heure;
            position = i;
        } else if (c == TCustomTime::SeparateurCentiemes() || c == AReglages.DecimalSeparator) {
            separateur = TypeSeparateur::Decimal;
            position = i;
        } else {
            valide = false;
        }
    }
    TypeDuree duree;
    if (valide) {
        if (separateur == TypeSeparateur::Aucun) {
            duree = EnMinutes(int64_t(StrToInt(texte)) * 60);
        } else {
            const QString avant = texte.left(position);
            const QString apres = texte.mid(position + 1);
            // Both sides are converted before the kind of separator is considered, so an empty
            // side raises in the decimal form too.
            const int32_t heures = StrToInt(avant);
            const int32_t minutes = StrToInt(apres);
            if (separateur == TypeSeparateur::Decimal) {
                // The text is rebuilt with the configured separator, since the one found may be
                // the time formatting's own. "1,25" gives 1.25 / 24 of a day, which is 75 minutes.
                duree = TypeDuree(StrToFloat(avant + AReglages.DecimalSeparator + apres, AReglages) / 24.0);
            } else if (minutes < 60) {
                duree = EnMinutes(int64_t(heures) * 60 + minutes);
            } else {
                valide = false;
            }
        }
    }
    if (!valide) {
        if (!AAutoCorrection)
            throw EExceptionImportExportDureeIncorrecte(texte);
        return FValDefaut;
    }
    return TypeDuree(duree.FValeur * signe);
}

} // namespace orv
