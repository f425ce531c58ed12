/*
 * Turns a list of calendars into numbered print rows in a single pass. A small builder numbers
 * each row as it is appended and derives the page boundaries from the row count alone, so blank
 * rows are real rows that push what follows onto the next page. By period, a calendar's rows are
 * counted before its first one is added, since any page break has to come ahead of it.
 */
#include "printing/calendriers/LignesImpressionCalendriers.h"

#include <algorithm>

namespace orv {

namespace {

constexpr TColor KLigneArgent = 0x00C0C0C0;
constexpr TColor KLigneBlanche = 0x00FFFFFF;

bool AvecSemaines(const TypeDomaineHebdomadaire& ADomaine)
{
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            return true;
    return false;
}

class TConstructeur
{
public:
    TConstructeur(const TOptionsLignesCalendriers& AOptions) : FOptions(AOptions) {}

    std::vector<TypeImpression> Lignes;

    // The reference holds only until the next call, which may reallocate Lignes: fill a row in
    // before adding another.
    TypeImpression& Ajouter(uint32_t ACalendrier)
    {
        TypeImpression ligne;
        ligne.NumeroLigne = uint32_t(Lignes.size()) + 1;
        ligne.NumeroCalendrier = ACalendrier;
        Lignes.push_back(ligne);
        return Lignes.back();
    }
    // From 1 to a whole page, never 0: at 40 rows a page, 38 rows give 2 and 40 rows give 40. The
    // floor of 1 keeps the modulo off zero.
    int32_t ResteDeLaPage() const
    {
        const int32_t parPage = std::max(1, FOptions.LignesParPage);
        return parPage - int32_t(Lignes.size()) % parPage;
    }
    void FinirLaPage()
    {
        // On a page boundary ResteDeLaPage gives a whole page, so without this exit a blank page
        // would be added.
        if (int32_t(Lignes.size()) % std::max(1, FOptions.LignesParPage) == 0)
            return;
        for (int32_t reste = ResteDeLaPage(); reste > 0; --reste)
            Ajouter(0);
    }

private:
    const TOptionsLignesCalendriers& FOptions;
};

} // namespace

TypeDomaineHebdomadaire SemainesDeLAnnee(const TypeDomaineHebdomadaire& ADomaine)
{
    TypeDomaineHebdomadaire d;
    for (uint32_t s = 1; s <= 52; ++s)
        if (ADomaine.Contient(s))
            d.Inclure(s);
    return d;
}

std::vector<TypeImpression> LignesImpressionCalendriers(const std::vector<TCalendrierAImprimer>& ACalendriers,
                                                        const TOptionsLignesCalendriers& AOptions,
                                                        const QString& APeriodeParDefaut)
{
    TConstructeur c(AOptions);
    int32_t decalage = 0;
    int32_t rang = 0;
    for (const TCalendrierAImprimer& calendrier : ACalendriers) {
        ++rang;
        int32_t periodes = 0;
        for (const auto& s : calendrier.Semaines)
            periodes += AOptions.AvecPeriodeVide || AvecSemaines(s) ? 1 : 0;
        bool alterne = false;
        if (AOptions.ParPeriode) {
            if (periodes == 0) {
                decalage = 1;
                continue;
            }
            // The extra row is the calendar's own line. With 38 of 40 rows used, three periods
            // make a block of 4, more than the 2 left, so two blank rows go in first.
            const int32_t bloc = periodes + 1;
            if (bloc <= AOptions.LignesParPage && bloc > c.ResteDeLaPage())
                c.FinirLaPage();
            alterne = (rang + decalage) % 2 == 0;
        }
        TypeImpression& ligne = c.Ajouter(calendrier.Numero);
        ligne.GenreLigne = TypeGenreLigne::tiDomaineCalendrier;
        ligne.NomPeriodeCalendrier = calendrier.Libelle;
        for (const auto& s : calendrier.Semaines)
            for (uint32_t semaine = 1; semaine <= 52; ++semaine)
                if (s.Contient(semaine))
                    ligne.DomainePeriodeCalendrier.Inclure(semaine);
        ligne.CouleurAlternance = AOptions.NoirEtBlanc ? KLigneArgent : alterne ? 0x0099FF99 : 0x0033CCFF;
        if (AOptions.ParPeriode) {
            // p is the position among the five, whatever was skipped: with only periods 1 and 3
            // filled, the default labels end in 1 and 3.
            for (int32_t p = 1; p <= 5; ++p) {
                const auto& semaines = calendrier.Semaines[size_t(p - 1)];
                if (!AOptions.AvecPeriodeVide && !AvecSemaines(semaines))
                    continue;
                TypeImpression& periode = c.Ajouter(calendrier.Numero);
                periode.GenreLigne = TypeGenreLigne::tiDomainePeriode;
                const QString& libelle = calendrier.Libelles[size_t(p - 1)];
                periode.NomPeriodeCalendrier =
                    libelle.isEmpty() ? APeriodeParDefaut + QLatin1Char(' ') + QString::number(p) : libelle;
                periode.DomainePeriodeCalendrier = SemainesDeLAnnee(semaines);
                periode.CouleurAlternance = AOptions.NoirEtBlanc ? KLigneBlanche : alterne ? 0x00E3FDE3 : 0x00CCFFFF;
            }
        }
        if (AOptions.AvecUnCalendrierParPage || !AOptions.ParPeriode)
            c.FinirLaPage();
    }
    // A plain return would copy the rows, since a member of a local is not moved implicitly.
    return std::move(c.Lignes);
}

} // namespace orv
