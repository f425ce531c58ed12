/*
 * Looks up published resources by ident and turns weeks or months into the period label of a page.
 * Everything is read from the base at each call, and missing tables or parameters give empty
 * answers rather than errors.
 */
#include "app/mondes/impression/RessourcesPublicationProgramme.h"

#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"

namespace orv {

namespace {

// A teacher by name then first name, joined by " - "; the other kinds by their name.
QString NomAffiche(const TypeRessource& ARessource)
{
    // A teacher without a first name gets the name alone, with no dangling dash.
    if (ARessource.Genre == TypeGenreRessource::Professeur && !ARessource.Prenom.isEmpty())
        return ARessource.Nom + QStringLiteral(" - ") + ARessource.Prenom;
    return ARessource.Nom;
}

} // namespace

// Idents are unique over the whole resources table: the folder scanned does not narrow the
// look-up (the classes' folder holds TD and options as well).
std::optional<TypeRessourcePubliee> TRessourcesPublicationProgramme::RessourceParIdent(TypeGenreRessource,
                                                                                     uint32_t AIdent) const
{
    const TXiRessource* table = FBase.XiRessource();
    // Number 0 means not found. A missing table gives 0 as well, so the test below stops before it
    // would use the null pointer.
    const uint32_t numero = table ? table->IdentEnNumero(AIdent) : 0;
    TypeRessource ressource;
    if (numero == 0 || !table->TryGet(numero, ressource))
        return std::nullopt;
    // The name is joined first and encoded afterwards, so the separator goes through the encoding
    // too.
    return TypeRessourcePubliee{numero, EncoderNomHTML(NomAffiche(ressource)), ressource.DomaineModifie};
}

TypeDomaine TRessourcesPublicationProgramme::SemainesAnnee() const
{
    return DomainePlein;
}

TypeDomaine TRessourcesPublicationProgramme::SemainesDesMois(const TypeDomaineMensuel& AMois) const
{
    const TParametresTemps* temps = FBase.ParametresTemps();
    // Months become weeks counted from the base's first date, hence no weeks without time
    // parameters.
    return temps ? TypeDomaine::DepuisMois(AMois, temps->PremiereDate()) : TypeDomaine{};
}

QString TRessourcesPublicationProgramme::LibellePeriode(const TypeDomaine& ASemaines,
                                                        const TypeDomaineMensuel& AMois) const
{
    const TParametresTemps* temps = FBase.ParametresTemps();
    if (!temps)
        return {};
    if (!ASemaines.EstVide()) {
        // TypeJourOV counts days from 1, while the label routine is given them from 0: a week
        // worked from day 1 to day 5 passes 0 and 4.
        const int32_t premier = int32_t(temps->JoursOuvres().RecupererLePremierJourOuvre()) - 1;
        const int32_t dernier = int32_t(temps->JoursOuvres().RecupererLeDernierJourOuvre()) - 1;
        return TMethodesDomaineOV::ToStrDateOV(ASemaines, premier, dernier, temps->PremiereDate(),
                                               QStringLiteral("duau d mmmm yyyy"));
    }
    // Months serve only when no week is given, and the last one alone is named: months 1 to 3 give
    // the label of month 3.
    const uint32_t dernierMois = AMois.DernierMois();
    if (dernierMois == 0)
        return {};
    uint16_t annee = 0;
    uint16_t mois = 0;
    // Turns the month's rank in the base's year into a calendar month and year; the zeros set
    // above fail the range test if nothing is found.
    TMethodesCalendrier::AnalyserMois(uint8_t(dernierMois), temps->PremiereDate(), annee, mois);
    if (mois < 1 || mois > 12)
        return {};
    // The names are indexed from 0, so month 9 of 2024 reads entry 8 and is followed by 2024.
    return FormatSettingsFrancais().LongMonthNames[mois - 1u] + QLatin1Char(' ') + QString::number(annee);
}

} // namespace orv
