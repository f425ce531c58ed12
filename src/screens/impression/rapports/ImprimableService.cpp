/*
 * Prints the service table for four kinds of report: teacher, diploma, subject and room. Init
 * computes a scale that fits the columns to the paper, DefinirColonnes declares the columns of the
 * page being created, and each cell comes back through Cellule, which sends it to the period
 * banner, a column title or the content. The first two kinds repeat fixed columns beside bands of
 * moving ones spread over several pages across; the others show one set of widened columns.
 * FDeclarees links the steps: the index received by a cell is valid only for the columns last
 * declared.
 */
#include "screens/impression/rapports/ImprimableService.h"

#include "controls/socle/Canevas.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using CSP = TypeColonneSP;

constexpr TColor KArgentService = 0x00C0C0C0;
constexpr TColor KGrisService = 0x00808080;
constexpr TColor KRougeService = 0x000000FF;
// Bit masks of the sides to frame: 5 is left and right, 7 adds 2 for the bottom, 15 adds 8 for the
// top.
constexpr uint8_t KTousCotesService = 15;
constexpr uint8_t KGaucheDroiteService = 5;
constexpr uint8_t KGaucheDroiteBasService = 7;
constexpr uint32_t KGaucheService = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t KDroiteService = DT_RIGHT | DT_VCENTER | DT_SINGLELINE;
constexpr uint32_t KCentreService = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
// Nominal width of a moving column, in the unit of the columns' Largeur and before scaling by
// FFacteur.
constexpr int32_t KLargeurMobileService = 120;
// Index given to filler columns; Cellule recognises it and draws nothing.
constexpr uint32_t KIndiceVideService = 0xFFFFFFFF;

using RS = TypeRapportService;

// Relies on the order of the enumeration: a value inserted between Famille and DureeEnseignee
// would become a fixed column.
bool EstFixeService(CSP ANumero, bool AFeries)
{
    return (ANumero >= CSP::Famille && ANumero <= CSP::DureeEnseignee) || (AFeries && ANumero == CSP::DureeSurFeries);
}

bool AvecBandesService(RS ARapport)
{
    return ARapport == RS::Enseignant || ARapport == RS::Diplome;
}

// Keeps the order of the printed columns, on which the places counted by Titre and Contenu depend.
std::vector<const TColonneServiceImp*> FixesService(const TColonnesServiceImp& AImpression, bool AFeries, RS ARapport)
{
    std::vector<const TColonneServiceImp*> r;
    for (const TColonneServiceImp* c : ColonnesImprimees(AImpression))
        if (c->NumeroFamille == 0 && EstFixeService(ColonneSPDeNom(c->Nom, ARapport), AFeries))
            r.push_back(c);
    return r;
}

// A column of the subject and room reports: printed or not, and widened by the share of the key
// columns not shown.
struct TColonneLargeService
{
    bool Imprimee = false;
    bool Elargie = false;
};

// Anything that is not the subject report follows the room rules below. A column not named in its
// switch is neither printed nor widened.
TColonneLargeService ColonneLargeService(CSP ANumero, RS ARapport, bool AFeries, bool AAfficherMatiere)
{
    if (ARapport == RS::Matiere) {
        switch (ANumero) {
        case CSP::Famille:
        case CSP::Professeur:
        case CSP::Diplome:
        case CSP::Type: return {true, true};
        case CSP::Matiere: return {AAfficherMatiere, true};
        case CSP::DureeEnseignee:
        case CSP::DureeNonPlaces:
        case CSP::DureePonderee:
        case CSP::DureeTotale: return {true, false};
        case CSP::DureeSurFeries: return {AFeries, false};
        default: return {};
        }
    }
    switch (ANumero) {
    case CSP::Famille:
    case CSP::Salle:
    case CSP::Matiere:
    case CSP::Professeur:
    case CSP::Diplome: return {true, true};
    case CSP::Type:
    case CSP::DureeEnseignee:
    case CSP::DureeNonPlaces:
    case CSP::DureeTotale: return {true, false};
    default: return {};
    }
}

// The widening share of the subject and room reports: their key columns (four for subjects, five
// for rooms) over those shown; 0 when none is shown.
long double PartElargieService(const TColonnesServiceImp& AImpression, RS ARapport)
{
    const std::vector<CSP> cles = ARapport == RS::Matiere
                                      ? std::vector<CSP>{CSP::Famille, CSP::Matiere, CSP::Professeur, CSP::Diplome}
                                      : std::vector<CSP>{CSP::Famille, CSP::Salle, CSP::Matiere, CSP::Professeur, CSP::Diplome};
    int32_t montrees = 0;
    for (const TColonneServiceImp* c : ColonnesImprimees(AImpression))
        if (c->NumeroFamille == 0 && std::find(cles.begin(), cles.end(), ColonneSPDeNom(c->Nom, ARapport)) != cles.end())
            ++montrees;
    // Rooms with four of their five key columns shown give 5 / 4 = 1.25, so a key column of 200
    // counts for 250. The cast comes before the division, which would otherwise be done in
    // integers and give 1.
    return montrees == 0 ? 0 : static_cast<long double>(cles.size()) / montrees;
}

// Text columns are left-justified by Contenu, the others, durations and contributions,
// right-justified. The range test depends on the enumeration's order.
bool EstTexteService(CSP ANumero)
{
    return (ANumero >= CSP::Famille && ANumero <= CSP::Type) || ANumero == CSP::Salle;
}

QString TexteService(const TypeImpressionService& ALigne, CSP ANumero)
{
    switch (ANumero) {
    case CSP::Famille: return ALigne.Famille;
    case CSP::Professeur: return ALigne.Enseignant;
    case CSP::Matiere: return ALigne.Matiere;
    case CSP::Diplome: return ALigne.Diplome;
    case CSP::Type: return ALigne.Typologie;
    case CSP::DureeEnseignee: return ALigne.DureeEnseignee;
    case CSP::DureeSurFeries: return ALigne.DureeCoursSurFeries;
    case CSP::DureeNonPlaces: return ALigne.DureeCoursNonPlaces;
    case CSP::DureePonderee: return ALigne.DureePonderee;
    case CSP::DureeTotale: return ALigne.DureeTotale;
    case CSP::Apport: return ALigne.Apport;
    case CSP::EcartApport: return ALigne.EcartApport;
    case CSP::Salle: return ALigne.Salle;
    case CSP::Composante:
    case CSP::Bidon: break;
    }
    return QString();
}

} // namespace

// Scale between nominal widths and the paper. Fixed columns totalling 800 and four moving ones of
// 120 make 1280; on a band of 1920 the factor is 1.5 and a moving column prints at 180.
// ColonnesDePage must select and widen columns by the same rules, or the table no longer fits the
// band.
long double FacteurColonnesService(const TColonnesServiceImp& AImpression, const TColonnesMobilesService& AMobiles,
                                   const ILectureServices& ALecture, long double ABandeDixiemes, TypeRapportService ARapport)
{
    const bool feries = ALecture.JoursFeriesComptes();
    long double somme = 0;
    if (AvecBandesService(ARapport)) {
        for (const TColonneServiceImp* c : FixesService(AImpression, feries, ARapport))
            somme += c->Largeur;
        // With several pages across, a full band is counted even if the last page holds fewer
        // columns, so that all pages share one scale.
        somme += AMobiles.NombrePagesHzt >= 2 ? KLargeurMobileService * AMobiles.TailleBande
                                              : KLargeurMobileService * static_cast<long double>(AMobiles.Colonnes.size());
    } else {
        // Starting from 1 leaves the columns slightly short of the band: widths of 999 on a band
        // of 2000 give a factor of 2 and take up 1998.
        somme = 1;
        const long double part = PartElargieService(AImpression, ARapport);
        for (const TColonneServiceImp* c : ColonnesImprimees(AImpression)) {
            // A family column is mapped to Bidon, which is never printed in these reports.
            const TColonneLargeService l = ColonneLargeService(c->NumeroFamille != 0 ? CSP::Bidon : ColonneSPDeNom(c->Nom, ARapport),
                                                               ARapport, feries, ALecture.AfficherMatierePourServices());
            if (l.Imprimee)
                somme += (l.Elargie ? part : 1) * c->Largeur;
        }
    }
    // With no width to share out, the factor falls back to 1 instead of dividing by zero.
    return somme <= 0 ? 1 : ABandeDixiemes / somme;
}

TImprimableService::TImprimableService(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

void TImprimableService::Init(const TDonneesImpressionService& ADonnees)
{
    FDonnees = ADonnees;
    // The factor is computed only when columns, moving columns and reading are all present;
    // otherwise it keeps its previous value. The band width is multiplied by ten to be in tenths
    // like the parameter.
    if (FDonnees.Colonnes && FDonnees.Mobiles && FDonnees.Lecture)
        FFacteur = FacteurColonnesService(*FDonnees.Colonnes, *FDonnees.Mobiles, *FDonnees.Lecture, LargeurBande() * 10,
                                          FDonnees.Rapport);
}

// The row at the rank set by Lire, or a shared empty row when there is no table, so that callers
// always get a valid reference in that case.
const TypeImpressionService& TImprimableService::Courante() const
{
    static const TypeImpressionService vide{TypeMarqueurService::Vide};
    return FDonnees.Table ? FDonnees.Table->Ligne(FRang) : vide;
}

// Positions count from 1. The rank moves even when the answer is false, so Courante should be read
// only after a true result.
bool TImprimableService::Lire(int32_t APosition)
{
    FRang = APosition;
    return FDonnees.Table && APosition >= 1 && APosition <= FDonnees.Table->Nombre();
}

// Lists the columns of one page from left to right. The Mobile field tells their kind: -1 for a
// column outside the bands, -2 for a filler, and 0 or more for an index into Mobiles->Colonnes.
// With any of the three inputs absent, the page has no column.
std::vector<TImprimableService::TColonneDeclaree> TImprimableService::ColonnesDePage(int32_t APage) const
{
    std::vector<TColonneDeclaree> r;
    if (!FDonnees.Colonnes || !FDonnees.Mobiles || !FDonnees.Lecture)
        return r;
    const bool feries = FDonnees.Lecture->JoursFeriesComptes();
    const RS rapport = FDonnees.Rapport;
    if (!AvecBandesService(rapport)) {
        // Every column shown, the key columns widened by the share of those not shown.
        const long double part = PartElargieService(*FDonnees.Colonnes, rapport);
        for (const TColonneServiceImp* c : ColonnesImprimees(*FDonnees.Colonnes)) {
            const CSP n = c->NumeroFamille != 0 ? CSP::Bidon : ColonneSPDeNom(c->Nom, rapport);
            const TColonneLargeService l = ColonneLargeService(n, rapport, feries, FDonnees.Lecture->AfficherMatierePourServices());
            if (l.Imprimee)
                r.push_back({n, -1, c->Rang, (l.Elargie ? part : 1) * c->Largeur * FFacteur});
        }
        return r;
    }
    for (const TColonneServiceImp* c : FixesService(*FDonnees.Colonnes, feries, rapport))
        r.push_back({ColonneSPDeNom(c->Nom, rapport), -1, c->Rang, c->Largeur * FFacteur});
    const TColonnesMobilesService& m = *FDonnees.Mobiles;
    const int32_t h = std::max(m.NombrePagesHzt, 1);
    const int32_t page = std::max(APage, 1);
    // Turns the page number into a position across, from 1 to h. With h = 3, page 5 gives 5 - (7 /
    // 3 - 1) * 3 = 2, page 3 gives 3 and page 4 starts again at 1.
    const int32_t e = page - ((page + h - 1) / h - 1) * h;
    const int32_t nombre = m.NombreSurPage(e);
    for (int32_t j = 1; j <= nombre; ++j) {
        const TypeImpColMobile* mobile = m.Colonne(e, j);
        if (!mobile)
            continue;
        // The pointer from Colonne points into m.Colonnes, so the subtraction yields its index
        // there, which Titre and Contenu use to find the column again.
        const auto index = int32_t(mobile - m.Colonnes.data());
        const CSP numero = mobile->NoFamille != 0 ? CSP::Bidon : ColonneSPDeNom(mobile->NomColonne, rapport);
        // A family column is named "family/subfamily", and only the part before the slash is a
        // name in the printed list. If that column is not found, the rank is 0.
        const TColonneServiceImp* colonne =
            ColonneService(*FDonnees.Colonnes, mobile->NoFamille != 0 ? mobile->NomColonne.section(QLatin1Char('/'), 0, 0)
                                                                      : mobile->NomColonne);
        r.push_back({numero, index, colonne ? colonne->Rang : 0, KLargeurMobileService * FFacteur});
    }
    // Fillers complete a short last band, so its columns keep the width they have on the other
    // pages.
    if (h >= 2)
        for (int32_t j = nombre; j < m.TailleBande; ++j)
            r.push_back({CSP::Bidon, -2, 0, KLargeurMobileService * FFacteur});
    return r;
}

// Depends on the page being created, since the moving columns change from page to page.
void TImprimableService::DefinirColonnes()
{
    FDeclarees = ColonnesDePage(int32_t(NoPageEnCourDeCreation()));
    FNombreFixes = 0;
    // In the subject and room reports no column is moving, so this counts them all. Contenu uses
    // it as the limit for merged cells.
    for (const TColonneDeclaree& d : FDeclarees)
        if (d.Mobile == -1)
            ++FNombreFixes;
    for (size_t i = 0; i < FDeclarees.size(); ++i) {
        const bool vide = FDeclarees[i].Mobile == -2;
        // The callback carries only an index, and Cellule looks the column up in FDeclarees when
        // drawing.
        DefinirColonneIndice(
            FDeclarees[i].Largeur, 0, clBlack,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndice) { Cellule(ALigne, AMarque, ACanvas, ARect, AIndice); },
            vide ? KIndiceVideService : uint32_t(i));
    }
}

void TImprimableService::Cellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                                           uint32_t AIndice)
{
    if (AIndice == KIndiceVideService || AIndice >= FDeclarees.size())
        return;
    if (!AMarque.Titre) {
        Contenu(ALigne, ACanvas, ARect, AIndice);
        return;
    }
    if (ALigne == 0) {
        if (AIndice == 0)
            Bandeau(ACanvas, ARect);
        return;
    }
    Titre(ALigne, ACanvas, ARect, AIndice);
}

void TImprimableService::Bandeau(TCanevasImp& ACanvas, const TRect& ARect)
{
    TRect r = ARect;
    FusionColonnes(r, 1, int32_t(FDeclarees.size()));
    const int32_t h = r.Bottom - r.Top;
    // Moves the banner up and makes it a little taller. A cell from 100 to 120 has h = 20: the top
    // goes to 90, then the bottom loses 30 / 2 - 10 = 5 and ends at 115.
    r.Top -= h / 2;
    r.Bottom -= (r.Bottom - r.Top) / 2 - h / 2;
    const QString texte = TxtOuDefaut(u"SupConstDu1", QStringLiteral("Du")) + QLatin1Char(' ') +
                          FDonnees.Lecture->DateDebut() + QLatin1Char(' ') + TxtOuDefaut(u"SupConstAu", QStringLiteral("au")) +
                          QLatin1Char(' ') + FDonnees.Lecture->DateFin();
    (void)ImprimerCellule(ACanvas, r, texte, KCentreService, 0, clWhite, fsBold, clBlack, true);
}

void TImprimableService::Titre(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice)
{
    const TColonneDeclaree& d = FDeclarees[AIndice];
    // Places count from 1 for FusionColonnes while FDeclarees counts from 0, so FDeclarees[place]
    // is the next column, not this one.
    const int32_t place = int32_t(AIndice) + 1;
    const bool feries = FDonnees.Lecture->JoursFeriesComptes();
    const auto dessiner = [&](TRect ARectangle, const QString& ATexte) {
        (void)ImprimerCellule(ACanvas, ARectangle, ATexte, KCentreService, KTousCotesService, KArgentService, fsBold, clBlack, true);
    };
    const auto deuxLignes = [&](const QString& ATexte) {
        if (ALigne != 1)
            return;
        TRect r = ARect;
        FusionLignes(r, 1, 2);
        dessiner(r, ATexte);
    };
    // The long title when it fits the cell less two "i", the short one otherwise.
    const auto titreAjuste = [&](const QString& ACourt, const QString& ALong) {
        const int32_t marge = 2 * ACanvas.TextWidth(QStringLiteral("i"));
        AffecterFont(ACanvas, clBlack, fsBold);
        return ACanvas.TextWidth(ALong) <= ARect.Right - ARect.Left - marge ? ALong : ACourt;
    };
    if (d.Mobile >= 0) {
        const TypeImpColMobile& m = FDonnees.Mobiles->Colonnes[size_t(d.Mobile)];
        if (m.NoFamille == 0) {
            const TColonneServiceImp* c = ColonneService(*FDonnees.Colonnes, m.NomColonne);
            if (d.Numero == CSP::Apport || d.Numero == CSP::EcartApport) {
                if (ALigne == 1) {
                    TRect r = ARect;
                    const CSP autre = d.Numero == CSP::Apport ? CSP::EcartApport : CSP::Apport;
                    const int32_t voisin = d.Numero == CSP::Apport ? place + 1 : place - 1;
                    // With Apport at place 6 and EcartApport at 7, place 6 draws the common title
                    // over 6 and 7, and place 7 finds its neighbour before it and leaves. Apart,
                    // or on different pages, each draws its own title.
                    const bool adjacents = voisin >= 1 && voisin <= int32_t(FDeclarees.size()) &&
                                           FDeclarees[size_t(voisin - 1)].Numero == autre;
                    // Adjacent: one title over both, drawn by the first.
                    if (adjacents && voisin < place)
                        return;
                    if (adjacents)
                        FusionColonnes(r, place, voisin);
                    dessiner(r, TxtOuDefaut(u"SupConstApport1", QStringLiteral("Apport")));
                } else {
                    dessiner(ARect, d.Numero == CSP::Apport ? TxtOuDefaut(u"SupConstDurée", QStringLiteral("Durée"))
                                                          : TxtOuDefaut(u"SupConstEcart1", QStringLiteral("Écart")));
                }
                return;
            }
            if (d.Numero == CSP::DureePonderee) {
                const bool noms = FDonnees.Lecture->LibellesPonderation();
                deuxLignes(titreAjuste(noms ? TxtOuDefaut(u"EcrAffServicesPond", QStringLiteral("Pond."))
                                            : TxtOuDefaut(u"EcrAffServicesEcartP", QStringLiteral("Éc. p.")),
                                       noms ? TxtOuDefaut(u"EcrAffServicesPonderation", QStringLiteral("Pondération"))
                                            : TxtOuDefaut(u"EcrAffServicesEcartPond", QStringLiteral("Écart pondéré"))));
                return;
            }
            // A moving column no longer in the list is titled by its raw name.
            deuxLignes(c ? titreAjuste(c->TitreCourt, c->TitreLong) : m.NomColonne);
            return;
        }
        if (ALigne == 1) {
            // The family's title over its columns of the band, drawn once by the last of them.
            if (place < int32_t(FDeclarees.size()) && FDeclarees[size_t(place)].Mobile >= 0 &&
                FDonnees.Mobiles->Colonnes[size_t(FDeclarees[size_t(place)].Mobile)].NbColFamPrec > 0)
                return;
            TRect r = ARect;
            // NbColFamPrec counts the family's columns before this one in the band. For places 5,
            // 6 and 7 it is 0, 1 and 2, so the last column merges from 7 - 2 = 5 to 7.
            FusionColonnes(r, place - m.NbColFamPrec, place);
            dessiner(r, m.NomColonne.section(QLatin1Char('/'), 0, 0));
        } else {
            // Takes everything after the first slash: "A/B/C" gives "B/C".
            dessiner(ARect, m.NomColonne.section(QLatin1Char('/'), 1));
        }
        return;
    }
    const TColonneServiceImp* c = ColonneService(*FDonnees.Colonnes, NomColonneSP(d.Numero, FDonnees.Rapport));
    if (!c)
        return;
    // The column of rank 1 bears the name of the current family, or its own long title when there
    // is none, without checking the width.
    if (d.Rang == 1) {
        const QString famille = FDonnees.Lecture->NomFamilleCourante();
        deuxLignes(famille.isEmpty() ? c->TitreLong : famille);
        return;
    }
    if (feries && d.Numero == CSP::DureeEnseignee && FDonnees.Rapport != RS::Salle) {
        if (ALigne == 1) {
            TRect r = ARect;
            if (place < int32_t(FDeclarees.size()) && FDeclarees[size_t(place)].Numero == CSP::DureeSurFeries)
                FusionColonnes(r, place, place + 1);
            dessiner(r, TxtOuDefaut(u"SupConstPlacés2", QStringLiteral("Placés")));
        } else if (FDonnees.Rapport == RS::Matiere) {
            dessiner(ARect, titreAjuste(c->TitreCourt, c->TitreLong));
        } else {
            dessiner(ARect, titreAjuste(TxtOuDefaut(u"SupColonSurOuvresC", QStringLiteral("Ouvrés")),
                                        TxtOuDefaut(u"SupColonSurOuvresL", QStringLiteral("Sur jours ouvrés"))));
        }
        return;
    }
    if (feries && d.Numero == CSP::DureeSurFeries) {
        if (ALigne == 2)
            dessiner(ARect, titreAjuste(c->TitreCourt, c->TitreLong));
        return;
    }
    deuxLignes(titreAjuste(c->TitreCourt, c->TitreLong));
}

// Draws one cell of the current row according to its level v: 0 to 2 for group headings, 3 for
// grouped lines, above that for detail, and NiveauTotauxService for the totals. Group columns are
// merged, left open or drawn again over several lines, so the order of the tests matters: moving
// columns first, then ordinary cells, headings, and lastly the group cells of level 3.
void TImprimableService::Contenu(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect, uint32_t AIndice)
{
    const TypeImpressionService& l = Courante();
    if (l.Marqueur == TypeMarqueurService::Vide)
        return;
    const TColonneDeclaree& d = FDeclarees[AIndice];
    const uint32_t v = l.NiveauAffichage;
    const uint8_t basOuvert = l.BLigneBasDePage ? KGaucheDroiteBasService : KGaucheDroiteService;
    // Background by level and column rank. Levels 0 and totals are dark throughout; level 1 is
    // tinted from rank 2 and level 2 from rank 3, leaving white the columns of the groups above.
    const auto fond = [&](uint32_t ARang) -> TColor {
        const uint32_t p = ARang > 0 ? ARang - 1 : 0;
        const TJeuxCouleurs& j = FDonnees.Couleurs;
        switch (v) {
        case 0: return TColor(j.CouleurFoncee);
        case 1: return p >= 1 ? TColor(j.CouleurMoyen2) : clWhite;
        case 2: return p >= 2 ? TColor(j.CouleurClaire) : clWhite;
        case NiveauTotauxService: return TColor(j.CouleurSombre);
        default: return clWhite;
        }
    };
    // White on the dark levels. On levels 1 to 3, columns up to the level's own rank are grey and
    // the rest black: at level 2, ranks 1 and 2 are grey and rank 3 is black.
    const auto couleurTexte = [&](uint32_t ARang) -> TColor {
        if (v == 0 || v == NiveauTotauxService)
            return clWhite;
        if (v <= 3)
            return ARang <= v ? KGrisService : clBlack;
        return clBlack;
    };
    const TFontStyles graisse = v <= 2 || v == NiveauTotauxService ? TFontStyles(fsBold) : TFontStyles(0);
    const auto dessiner = [&](TRect ARectangle, const QString& ATexte, uint8_t ACotes, uint32_t AFormat, uint32_t ARang) {
        // Only fully framed cells take the background; cells open at the top stay white so that a
        // group reads as one block.
        const TColor f = ACotes == KTousCotesService ? fond(ARang) : clWhite;
        (void)ImprimerCellule(ACanvas, ARectangle, ATexte, AFormat, ACotes, f, graisse, couleurTexte(ARang), true);
    };

    if (d.Mobile >= 0) {
        const TypeImpColMobile& m = FDonnees.Mobiles->Colonnes[size_t(d.Mobile)];
        if (m.NoFamille != 0) {
            // The family column is gone from the print list: nothing to draw.
            if (!ColonneService(*FDonnees.Colonnes, m.NomColonne.section(QLatin1Char('/'), 0, 0)))
                return;
            // The subfamily texts are stored for all bands in a row. On page 2 across, with bands
            // of 6, column 3 reads index (2 - 1) * 6 + 3 - 1 = 8. An index outside the list gives
            // an empty framed cell.
            const int32_t indice = (m.NoPageHzt - 1) * FDonnees.Mobiles->TailleBande + m.NoCol - 1;
            dessiner(ARect, indice >= 0 && indice < l.TabStrSsFamille.size() ? l.TabStrSsFamille[indice] : QString(),
                     KTousCotesService, KDroiteService, d.Rang);
            return;
        }
    }
    const CSP n = d.Numero;
    if (n == CSP::Bidon)
        return;
    const QString texte = TexteService(l, n);
    const uint32_t format = EstTexteService(n) ? KGaucheService : KDroiteService;
    const RS rapport = FDonnees.Rapport;
    const int32_t place = int32_t(AIndice) + 1;
    // The places the group cells take: the family, the main resource and the grouping key
    // columns, widened over the places after them on the rubric, resource and level-2 lines.
    const bool avecMatiere = rapport != RS::Matiere || FDonnees.Lecture->AfficherMatierePourServices();
    const int32_t groupe = rapport == RS::Salle ? 6 : avecMatiere ? 4 : 3;
    // The group columns of a level-3 line: the family, the main resource and the level-2 key
    // column (rooms: the room and the subject; subjects without their subject column: both
    // key columns), the others drawn as ordinary cells.
    const CSP principale = RoleRessourcePrincipale(rapport);
    const CSP niveau2 = FDonnees.Lecture->CleDeNiveau(2);
    bool groupe3 = n == CSP::Famille;
    if (rapport == RS::Salle)
        groupe3 = groupe3 || n == CSP::Salle || n == CSP::Matiere;
    else if (!avecMatiere)
        groupe3 = groupe3 || n == CSP::Professeur || n == CSP::Diplome;
    else
        groupe3 = groupe3 || n == principale || (n == niveau2 && n != CSP::Famille);
    // Merges from this cell on, but never past the fixed columns: a group of 4 places with 3 fixed
    // columns stops at 3 and does not cover the first moving one.
    const auto elargi = [&](int32_t ADe, int32_t AA) {
        TRect r = ARect;
        FusionColonnes(r, ADe, std::min<int32_t>(AA, FNombreFixes));
        return r;
    };
    // Ordinary cells: all those after the group's places, and all those of the detail levels. The
    // totals level is kept out by name because its group places are drawn like those of level 0.
    if (place > groupe || (v > 3 && v != NiveauTotauxService)) {
        if (n == CSP::DureePonderee && v == 3 && rapport == RS::Enseignant && FDonnees.Lecture->LibellesPonderation()) {
            (void)ImprimerCellule(ACanvas, ARect, texte, format, KTousCotesService, fond(d.Rang), 0, KRougeService, true);
            return;
        }
        dessiner(ARect, texte, KTousCotesService, format, d.Rang);
        return;
    }
    if (v <= 2 || v == NiveauTotauxService) {
        // The open cells of the groups above the line, the line's own label over the rest of the
        // group's places, nothing after it.
        const int32_t niveau = v == NiveauTotauxService ? 0 : int32_t(v);
        // At level 1 with a group of 4, place 1 is an open cell, place 2 draws its label over
        // places 2 to 4, and places 3 and 4 draw nothing, since they would cover that label.
        if (place <= niveau)
            dessiner(ARect, texte, basOuvert, format, d.Rang);
        else if (place == niveau + 1)
            dessiner(elargi(place, groupe), texte, KTousCotesService, format, d.Rang);
        return;
    }
    // Only level 3 lines within the group's places get this far.
    if (!groupe3) {
        dessiner(ARect, texte, KTousCotesService, format, d.Rang);
        return;
    }
    // The label is written only on the group's first line of a page; the lines below leave it
    // blank.
    const bool etiquette = l.B_Niv3SurPremiereLigneDUnePage;
    if (n == CSP::Famille && !etiquette && l.NbSsLignesNiv3 > 1) {
        // The open cell drawn again over the group's lines of this page.
        TRect r = ARect;
        const int32_t premiere = std::max<int32_t>(ALigne + (l.B_Niv3SuiteSurPageSuivante ? 1 : 0) - l.NbSsLignesNiv3 + 1,
                                                   int32_t(OptionsOldListe().NombreLignesFixes));
        FusionLignes(r, premiere, ALigne);
        // Only the frame is set, without text or fill, so the label written on the group's first
        // line remains.
        AffecterCadre(ACanvas, r, basOuvert, clBlack);
        return;
    }
    dessiner(ARect, etiquette ? texte : QString(), basOuvert, format, d.Rang);
}

} // namespace orv
