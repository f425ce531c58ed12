/*
 * Reads a set of weeks from text and refuses a text that yields none. The field stores only the
 * text: GetDomaine parses it again at each call with the current week settings.
 * SetParametresSemaines must therefore come before SetFrom, whose check already relies on them.
 */
#include "exchange/ov/champs/ChampImportDomaineOV.h"

#include "exchange/champs/ExceptionsImportStatut.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/Messages.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

bool SansSemaine(const QString& ATexte)
{
    // Tells a set left empty on purpose from a text that could not be read; both give an empty
    // domain.
    const QString texte = ATexte.trimmed();
    return texte.isEmpty() || texte == QStringLiteral("[]");
}

} // namespace

TChampImportDomaineOV::~TChampImportDomaineOV() = default;

void TChampImportDomaineOV::SetParametresSemaines(const TDateTime& APremiereDate, bool ASemainesCalendaires)
{
    FPremiereDate = APremiereDate;
    FSemainesCalendaires = ASemainesCalendaires;
}

void TChampImportDomaineOV::SetFrom(const QVariant& AVal, const TOptionsFormatImportExport& AFormat,
                                    bool AAutoCorrection)
{
    QString texte = AVal.toString();
    // Done before the text is stored, so Val() and the error message show commas: with ";" the
    // text "1;3..5" is kept as "1,3..5".
    if (AFormat.TypeFormat() == TypeFormatImportExport::ieFormatString)
        texte.replace(AFormat.SeparateurListe(), QLatin1Char(','));
    TChampImportString::SetFrom(texte, AFormat, AAutoCorrection);
    if (GetDomaine().EstVide() && !SansSemaine(Val()))
        throw EExceptionImportStatut(TypeSolutionErreurImportation::SEI_PasDeSolution,
                                     SupImportExportChampsOV_RS_ErreurImportFormatDomaine, {Val()}, Val());
}

TypeDomaine TChampImportDomaineOV::GetDomaine() const
{
    const TypeDomaine domaine = TMethodesDomaine::CreerDepuisStrDomaine(Val(), FSemainesCalendaires, FPremiereDate);
    // A text that already has "[" is not wrapped again; "1,3..5" is retried as "[1,3..5]" if it
    // gave no week.
    if (!domaine.EstVide() || SansSemaine(Val()) || Val().contains(QLatin1Char('[')))
        return domaine;
    return TMethodesDomaine::CreerDepuisStrDomaine(QLatin1Char('[') + Val().trimmed() + QLatin1Char(']'),
                                                   FSemainesCalendaires, FPremiereDate);
}

} // namespace orv
