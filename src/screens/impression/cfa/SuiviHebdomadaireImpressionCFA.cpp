/*
 * Lays the weekly follow-up out as rows padded to whole pages, and gives one layout per page. For
 * each teacher it prepares the follow-up model, then reads from it the week rows and the cumul
 * rows, and ends with blank rows up to the page boundary. The model is the one the display uses,
 * so a guard prepares it again for the display on the way out. Because no page mixes two teachers,
 * the final loop finds a page's layout from its first row.
 */
#include "screens/impression/cfa/SuiviHebdomadaireImpressionCFA.h"

#include "screens/cfa/SuiviHebdomadaireCFA.h"

#include <algorithm>
#include <map>

namespace orv {

namespace {

using CS = TypeColonneSuiviCFA;
using LS = TypeImpressionSuiviHebdo;
namespace O = options_suivi_cfa;

// The figure columns and the row fields they fill, with the red flag of a cumul line.
struct TChampSuiviCFA
{
    CS Colonne;
    QString LS::*Texte;
    // Null where a cumul line carries no red flag for the column. Week rows do not use it: their
    // two flags, for T1 and Total2, are set separately.
    bool LS::*RougeTotal;
};
constexpr TChampSuiviCFA KChampsSuiviCFA[] = {
    {CS::Quotite, &LS::StrApport, &LS::BRedTotApport}, {CS::T1, &LS::StrT1, &LS::BRedTotT1},
    {CS::T2Theorique, &LS::StrT2Conv, nullptr},         {CS::T2, &LS::StrT2Prog, nullptr},
    {CS::T2Realise, &LS::StrT2Real, &LS::BRedTotT2Real}, {CS::EcartT2, &LS::StrT2Ecart, nullptr},
    {CS::T3, &LS::StrT3, &LS::BRedTotT3},               {CS::A1, &LS::StrA1, nullptr},
    {CS::Total1, &LS::StrTotal1, &LS::BRedTotTotal1},    {CS::HSS, &LS::StrHSS, nullptr},
    {CS::A2, &LS::StrA2, &LS::BRedTotA2},               {CS::Total2, &LS::StrTotal2, nullptr},
};

LS& NouvelleLigne(TTableImpressionSuiviHebdo& ATable, TypeMarqueurSuiviCFA AMarqueur, uint32_t AProfesseur)
{
    LS& l = ATable.Fenetre();
    // Read before the reset, since the window still holds the previous row's number; the other way
    // round every row would be numbered 1. Blank rows are numbered too.
    const uint32_t precedente = l.NumeroLigne;
    l = LS{};
    l.NumeroLigne = precedente + 1;
    l.Marqueur = AMarqueur;
    l.NumeroRessource = AProfesseur;
    return l;
}

} // namespace

void RemplirTableSuiviHebdomadaire(TTableImpressionSuiviHebdo& ATable, TPagesSuiviHebdoCFA& APages,
                                   TSuiviHebdomadaireCFA& ASuivi, const TDemandeSuiviHebdoCFA& ADemande)
{
    // Only the pages are emptied. Rows are appended, so the page arithmetic also counts any row
    // already in the table.
    APages.clear();
    // At least 1, because the padding takes a remainder by L.
    const int32_t L = std::max(1, ADemande.LignesParPage);
    IMondeSuiviHebdomadaireCFA& monde = ASuivi.Monde();
    // The weeks of the lines: those of the selected lines, or the whole year.
    std::vector<uint32_t> semaines;
    if (ADemande.SelectionSeule) {
        // Weeks keep the order of the ranks given, and a rank whose line has no week from 1 to 52
        // is dropped.
        for (uint32_t rang : ADemande.RangsSelectionnes)
            if (const uint32_t s = ASuivi.SemaineDeLigne(rang); s >= 1 && s <= 52)
                semaines.push_back(s);
    } else {
        for (uint32_t s = 1; s <= 52; ++s)
            semaines.push_back(s);
    }
    ASuivi.InitialiserLignesTotauxSuivi(ADemande.RangsSelectionnes);
    std::map<uint32_t, TPageSuiviHebdoCFA> dispositions;
    // The display's own selection prepared again whatever happens.
    struct TRetour
    {
        TSuiviHebdomadaireCFA& Suivi;
        // Runs on a normal return and on an exception alike, in the same order as the loop:
        // preparation, then totals.
        ~TRetour()
        {
            Suivi.PreparerAffichageSuivi(false);
            Suivi.CalculerTotauxPremierEnseignant();
        }
    } retour{ASuivi};
    for (const uint32_t prof : ADemande.Professeurs) {
        // CelluleSemaine and CelluleTotal take no teacher, so they must be read after this
        // preparation and before the next one.
        ASuivi.PreparerAffichageSuivi(true, prof);
        ASuivi.CalculerTotauxPremierEnseignant();
        const TProfesseurSuiviCFA fiche = monde.Professeur(prof);
        TPageSuiviHebdoCFA page;
        page.Professeur = prof;
        // The month offsets below count all the weeks of a month, which a selection may not
        // contain, hence no HCM there.
        page.AvecHCM = fiche.QuotiteMensuelle > 0 && !ADemande.SelectionSeule;
        // From 9 to 15 columns: two T2 options with HCM give 9 + 2 + 2 = 13.
        page.NombreColonnes = 9 + (ASuivi.AvecOption(O::T2Theorique) ? 1 : 0) + (ASuivi.AvecOption(O::T2Programme) ? 1 : 0)
                              + (ASuivi.AvecOption(O::T2Realise) ? 1 : 0) + (ASuivi.AvecOption(O::EcartT2) ? 1 : 0)
                              + (page.AvecHCM ? 2 : 0);
        dispositions[prof] = page;
        for (const uint32_t s : semaines) {
            LS& l = NouvelleLigne(ATable, TypeMarqueurSuiviCFA::LigneRessource, prof);
            l.StrNomPrenom = fiche.Nom;
            l.StrSemaine = s == 1 && !ADemande.TextePremiereSemaine.isEmpty() ? ADemande.TextePremiereSemaine
                                                                              : monde.NumeroSemaine(s);
            for (const TChampSuiviCFA& champ : KChampsSuiviCFA)
                l.*(champ.Texte) = ASuivi.CelluleSemaine(champ.Colonne, s).Texte;
            l.BRedT1 = ASuivi.CelluleSemaine(CS::T1, s).Rouge;
            l.BRedTotal2 = ASuivi.CelluleSemaine(CS::Total2, s).Rouge;
            if (page.AvecHCM) {
                const TMoisSuiviCFA mois = monde.MoisDeSemaine(s);
                // Position of the week within its month: in a month of weeks 5 to 8, week 6 has 1
                // before and 2 after. The casts keep the subtraction signed.
                l.NbSemAvant = int32_t(s) - int32_t(mois.PremiereSemaine);
                l.NbSemApres = int32_t(mois.DerniereSemaine) - int32_t(s);
                l.StrHCM_lib = ADemande.NomCourtMois ? ADemande.NomCourtMois(mois.MoisCalendaire) : QString();
                l.StrHCM_hrs = ASuivi.TexteHCMMois(mois.Rang);
            }
            ATable.Creer();
        }
        // The cumul lines of the display, each over the display's domain of its kind.
        for (int32_t rang = 1; rang <= ASuivi.NbInfosCumul(); ++rang) {
            const TypeCumulSuiviCFA genre = ASuivi.InfoCumul(rang);
            // A print of selected weeks keeps only the cumul of the selection.
            if (ADemande.SelectionSeule && genre != TypeCumulSuiviCFA::Selection)
                continue;
            LS& l = NouvelleLigne(ATable, TypeMarqueurSuiviCFA::LigneTotal, prof);
            l.StrNomPrenom = fiche.Nom;
            l.StrSemaine = ASuivi.CelluleTotal(CS::Semaine, rang).Texte;
            for (const TChampSuiviCFA& champ : KChampsSuiviCFA) {
                const TCelluleSuiviCFA c = ASuivi.CelluleTotal(champ.Colonne, rang);
                l.*(champ.Texte) = c.Texte;
                if (champ.RougeTotal)
                    l.*(champ.RougeTotal) = c.Rouge;
            }
            if (page.AvecHCM)
                l.StrHCM_lib = ASuivi.CelluleTotal(CS::HCM, rang).Texte;
            ATable.Creer();
        }
        // The next teacher on a fresh page.
        while (ATable.Nombre() % L != 0) {
            (void)NouvelleLigne(ATable, TypeMarqueurSuiviCFA::Vide, prof);
            // With 40 lines a page, 52 weeks and 3 cumuls make 55 rows, so 25 blank ones follow to
            // reach 80.
            ATable.Creer();
        }
    }
    // Page starts are rows 1, L + 1, 2L + 1 and so on; an empty table gives no page.
    for (int32_t premiere = 1; premiere <= ATable.Nombre(); premiere += L)
        APages.push_back(dispositions[ATable.Ligne(premiere).NumeroRessource]);
}

} // namespace orv
