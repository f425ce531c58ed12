/*
 * Draws the weekly follow-up of teachers cell by cell for an older-style list report. Init stores
 * pointers to the rows and the page layouts. DefinirColonnes then turns the layout of the page
 * being created into weighted columns whose callback is AfficherCellule, and Lire sets the current
 * rank. The callback draws a heading or the row at that rank, so a row's cell depends on both
 * FColonnes and FRang. Pages and rows are tied by arithmetic: page p starts at row FLignesParPage
 * * (p - 1) + 1, which yields the title's teacher and the document name.
 */
#include "screens/impression/cfa/ImprimableSuiviHebdomadaire.h"

#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using CI = TypeColonneImpSuiviCFA;
using LS = TypeImpressionSuiviHebdo;
namespace O = options_suivi_cfa;

constexpr TColor KFondTitreSuivi = 0x00C0C0C0;
constexpr TColor KBlancSuivi = 0x00FFFFFF;
constexpr TColor KRougeSuivi = 0x000000FF;
constexpr TColor KNoirSuivi = 0x00000000;
constexpr uint32_t KGaucheSuivi = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreSuivi = DT_CENTER | DT_VCENTER;
constexpr uint32_t KDroiteSuivi = DT_RIGHT | DT_VCENTER;
constexpr int32_t KLignesFixesSuivi = 3;

// Weights are relative: DefinirColonnes divides them by the sum over the page's columns, so a
// column's width changes with the layout.
int32_t PoidsSuivi(CI AColonne)
{
    return AColonne == CI::Mois ? 60 : 160;
}

QString TitreSuivi(CI AColonne)
{
    switch (AColonne) {
    case CI::Semaine: return TxtOuDefaut(u"SupConstSem.2", QStringLiteral("Sem."));
    case CI::Apport: return TxtOuDefaut(u"SupConstApport1", QStringLiteral("Apport"));
    case CI::T1: return TxtOuDefaut(u"SupConstT12", QStringLiteral("T1"));
    case CI::T2Conv: return TxtOuDefaut(u"SupConstT2_conv.5", QStringLiteral("T2 conv."));
    case CI::T2Prog: return TxtOuDefaut(u"SupConstT2_prog.5", QStringLiteral("T2 prog."));
    case CI::T2Real: return TxtOuDefaut(u"SupConstT2_réal.6", QStringLiteral("T2 réal."));
    case CI::T2Ecart: return TxtOuDefaut(u"SupConstEcart_t24", QStringLiteral("Ecart T2"));
    case CI::T3: return TxtOuDefaut(u"SupConstT32", QStringLiteral("T3"));
    case CI::A1: return TxtOuDefaut(u"SupConstA12", QStringLiteral("A1"));
    case CI::Total1: return TxtOuDefaut(u"SupConstTotal12", QStringLiteral("Total 1"));
    case CI::HSS: return TxtOuDefaut(u"SupConstHs/s4", QStringLiteral("HS/s"));
    case CI::A2: return TxtOuDefaut(u"SupConstA22", QStringLiteral("A2"));
    case CI::Total2: return TxtOuDefaut(u"EcrQuotiteCFATotal2", QStringLiteral("Total 2"));
    // Both month columns share a title because AfficherTitre draws it once, from the Mois cell,
    // across the two.
    case CI::Mois:
    case CI::HeuresMois: return TxtOuDefaut(u"SupConstHc/m4", QStringLiteral("HC/M"));
    }
    return {};
}

// The row's text of a figure column and its red flag.
std::pair<QString, bool> ValeurSuivi(const LS& L, CI AColonne)
{
    // The red flags depend on the kind of line. T1 has one flag for weeks and another for cumul
    // lines, Total2 can be red on weeks alone, and the other flagged columns on cumul lines alone.
    const bool total = L.Marqueur == TypeMarqueurSuiviCFA::LigneTotal;
    switch (AColonne) {
    case CI::Semaine: return {L.StrSemaine, false};
    case CI::Apport: return {L.StrApport, total && L.BRedTotApport};
    case CI::T1: return {L.StrT1, total ? L.BRedTotT1 : L.BRedT1};
    case CI::T2Conv: return {L.StrT2Conv, false};
    case CI::T2Prog: return {L.StrT2Prog, false};
    case CI::T2Real: return {L.StrT2Real, total && L.BRedTotT2Real};
    case CI::T2Ecart: return {L.StrT2Ecart, false};
    case CI::T3: return {L.StrT3, total && L.BRedTotT3};
    case CI::A1: return {L.StrA1, false};
    case CI::Total1: return {L.StrTotal1, total && L.BRedTotTotal1};
    case CI::HSS: return {L.StrHSS, false};
    case CI::A2: return {L.StrA2, total && L.BRedTotA2};
    case CI::Total2: return {L.StrTotal2, !total && L.BRedTotal2};
    case CI::Mois: return {L.StrHCM_lib, false};
    case CI::HeuresMois: return {L.StrHCM_hrs, false};
    }
    return {};
}

} // namespace

// The settings add columns between T1 and T3 without reordering the rest. With the four T2 options
// and the monthly hours, the result is 9 + 4 + 2 = 15 columns.
std::vector<TypeColonneImpSuiviCFA> ColonnesSuiviHebdoCFA(const BitSet& AOptions, bool AAvecHCM)
{
    std::vector<CI> c{CI::Semaine, CI::Apport, CI::T1};
    if (AOptions.Contient(O::T2Theorique))
        c.push_back(CI::T2Conv);
    if (AOptions.Contient(O::T2Programme))
        c.push_back(CI::T2Prog);
    if (AOptions.Contient(O::T2Realise))
        c.push_back(CI::T2Real);
    if (AOptions.Contient(O::EcartT2))
        c.push_back(CI::T2Ecart);
    for (CI x : {CI::T3, CI::A1, CI::Total1, CI::HSS, CI::A2, CI::Total2})
        c.push_back(x);
    // These two must stay last and adjacent: the title and the cumul cell merge the last two
    // columns of the page by position, not by looking for Mois.
    if (AAvecHCM) {
        c.push_back(CI::Mois);
        c.push_back(CI::HeuresMois);
    }
    return c;
}

void TImprimableSuiviHebdomadaire::Init(const TTableImpressionSuiviHebdo& ATable, const TPagesSuiviHebdoCFA& APages,
                                        BitSet AOptions, int32_t ALignesParPage,
                                        std::function<QString(uint32_t)> ANomDocument)
{
    FTable = &ATable;
    FPages = &APages;
    FOptions = AOptions;
    // At least one row a page, since with 0 the first-row formula would give row 1 for every page.
    FLignesParPage = std::max(1, ALignesParPage);
    FNomDocument = std::move(ANomDocument);
}

// A page belongs to the teacher of its first row, so the table has to start a teacher at the top
// of a page. With 40 rows a page, page 3 is looked up at row 40 * 2 + 1 = 81. The result 0 stands
// for no teacher: no table, a page below 1, or a first row past the end.
uint32_t TImprimableSuiviHebdomadaire::ProfesseurDeLaPage(int32_t APage) const
{
    const int32_t rang = FLignesParPage * (APage - 1) + 1;
    return FTable && APage >= 1 && rang <= FTable->Nombre() ? FTable->Ligne(rang).NumeroRessource : 0;
}

bool TImprimableSuiviHebdomadaire::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    const uint32_t prof = ProfesseurDeLaPage(ANumeroPage);
    if (prof == 0)
        return false;
    // The name is filled in even when the page continues the previous document and the result is
    // false. Without a naming function the teacher's number serves as the name.
    ANomDocument = FNomDocument ? FNomDocument(prof) : QString::number(prof);
    // Page 1 is tested first, so the comparison with a previous page starts at page 2.
    return ANumeroPage == 1 || ProfesseurDeLaPage(ANumeroPage - 1) != prof;
}

void TImprimableSuiviHebdomadaire::DefinirColonnes()
{
    // Cleared before the page check, so a page without a layout keeps no columns from the one
    // before and AfficherCellule rejects its indexes.
    FColonnes.clear();
    const int32_t page = int32_t(NoPageEnCourDeCreation());
    if (!FPages || page < 1 || page > int32_t(FPages->size()))
        return;
    FColonnes = ColonnesSuiviHebdoCFA(FOptions, (*FPages)[size_t(page - 1)].AvecHCM);
    int32_t somme = 0;
    for (CI c : FColonnes)
        somme += PoidsSuivi(c);
    const long double bande = LargeurBande();
    for (size_t i = 0; i < FColonnes.size(); ++i)
        DefinirColonneIndice(
            PoidsSuivi(FColonnes[i]) * 10.0L * bande / somme, 0, KNoirSuivi,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            uint32_t(i));
}

bool TImprimableSuiviHebdomadaire::Lire(int32_t APosition)
{
    // The rank is kept even when it is out of range; AfficherCellule checks it again before
    // reading the row.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

void TImprimableSuiviHebdomadaire::AfficherTitre(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, CI AColonne)
{
    TRect rect = ARect;
    // none
    if (ALigne == 0 && AColonne == CI::Semaine) {
        // The teacher's title over the page's columns and the first two lines, unframed.
        const int32_t page = int32_t(NoPageEnCourDeCreation());
        const int32_t premiere = FLignesParPage * (page - 1) + 1;
        const QString nom = FTable && premiere <= FTable->Nombre() ? FTable->Ligne(premiere).StrNomPrenom : QString();
        // Columns are merged by numbers from 1, lines by numbers from 0. The other cells of the
        // first two lines draw nothing, which leaves the area to this title.
        FusionColonnes(rect, 1, int32_t(FColonnes.size()));
        FusionLignes(rect, 0, 1);
        AffecterFont(ACanvas, KNoirSuivi, fsBold);
        AffecterChaine(ACanvas, rect,
                       TxtOuDefaut(u"SupConstSuivi_par_semaine_de_lenseignant5",
                                   QStringLiteral("Suivi par semaine de l'enseignant"))
                           + QLatin1Char(' ') + nom,
                       KCentreSuivi, true, QStringLiteral("."));
        return;
    }
    if (ALigne != 2 || AColonne == CI::HeuresMois)
        return;
    // With 11 columns this merges numbers 10 and 11; the HeuresMois cell has already returned
    // above, so it does not draw over the shared title.
    if (AColonne == CI::Mois)
        FusionColonnes(rect, int32_t(FColonnes.size()) - 1, int32_t(FColonnes.size()));
    (void)ImprimerCellule(ACanvas, rect, TitreSuivi(AColonne), KCentreSuivi, 15, KFondTitreSuivi, fsBold, KNoirSuivi, true);
}

void TImprimableSuiviHebdomadaire::AfficherMois(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, CI AColonne,
                                                const LS& ARow)
{
    // Last row line of the page: with 40 rows, 3 + 40 - 1 = 42. The count comes from the report's
    // options, not from FLignesParPage, so Init must be given the same number.
    const int32_t derniereLigne = KLignesFixesSuivi + OptionsOldListe().NombreLignesParPage - 1;
    const LS& suivante = FTable->Ligne(FRang + 1);
    // The block is drawn once, from its lowest row: the month's last week, the last line of the
    // page, or the row before a cumul line, a blank or another teacher. Rows above it leave their
    // month cells untouched.
    const bool finDuMois = ARow.NbSemApres == 0 || ALigne >= derniereLigne
                           || suivante.Marqueur != TypeMarqueurSuiviCFA::LigneRessource
                           || suivante.NumeroRessource != ARow.NumeroRessource;
    if (!finDuMois)
        return;
    // Merged upward over the weeks of the month that stand on this page.
    TRect rect = ARect;
    FusionLignes(rect, std::max(KLignesFixesSuivi, ALigne - ARow.NbSemAvant), ALigne);
    AffecterFond(ACanvas, rect, KBlancSuivi, true);
    AffecterCadre(ACanvas, rect, 15, KNoirSuivi);
    if (AColonne == CI::Mois) {
        // A block cut before the month's last week stays framed but unnamed, while its hours cell
        // is still written.
        if (ARow.NbSemApres == 0) {
            AffecterFont(ACanvas, KNoirSuivi, fsItalic);
            AffecterChaineAvecAngle(ACanvas, rect, ARow.StrHCM_lib, 90, KCentreSuivi);
        }
        return;
    }
    AffecterFont(ACanvas, KNoirSuivi, 0);
    AffecterChaine(ACanvas, rect, ARow.StrHCM_hrs, KDroiteSuivi, true, QStringLiteral("."));
}

void TImprimableSuiviHebdomadaire::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                   const TRect& ARect, uint32_t AIndice)
{
    if (AIndice >= FColonnes.size())
        return;
    const CI colonne = FColonnes[AIndice];
    if (AMarque.Titre) {
        AfficherTitre(ALigne, ACanvas, ARect, colonne);
        return;
    }
    if (!FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const LS& ligne = FTable->Ligne(FRang);
    // A blank row leaves its cells without even a frame or background.
    if (ligne.Marqueur == TypeMarqueurSuiviCFA::Vide)
        return;
    const bool total = ligne.Marqueur == TypeMarqueurSuiviCFA::LigneTotal;
    if (colonne == CI::Mois || colonne == CI::HeuresMois) {
        if (!total) {
            AfficherMois(ALigne, ACanvas, ARect, colonne, ligne);
            return;
        }
        // A cumul line's two month cells read as one.
        if (colonne == CI::HeuresMois)
            return;
        TRect rect = ARect;
        FusionColonnes(rect, int32_t(FColonnes.size()) - 1, int32_t(FColonnes.size()));
        (void)ImprimerCellule(ACanvas, rect, ligne.StrHCM_lib, KDroiteSuivi, 15, KBlancSuivi, fsBold, KNoirSuivi, true);
        return;
    }
    const auto [texte, rouge] = ValeurSuivi(ligne, colonne);
    const bool semaine = colonne == CI::Semaine;
    // In the week column a cumul line holds a label, set left on silver, while a week is centred
    // on white. The figures are set right on both kinds of line.
    const uint32_t format = semaine ? (total ? KGaucheSuivi : KCentreSuivi) : KDroiteSuivi;
    const TColor fond = semaine && total ? KFondTitreSuivi : KBlancSuivi;
    (void)ImprimerCellule(ACanvas, ARect, texte, format, 15, fond, total ? fsBold : 0, rouge ? KRougeSuivi : KNoirSuivi,
                          true);
}

} // namespace orv
