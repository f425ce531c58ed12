/*
 * Runs the print or preview of a resource list and paints the period heading above it. A run
 * creates the row constructor through PrepareImpression, settles the fixed lines, opens the print
 * pointer, builds the rows and hands their number to the report; a mailing goes through the
 * dialogue instead and lets the report drive. During the print, Lire moves the constructor to a
 * row and NouveauDocument compares the resources of neighbouring pages. The heading rulers share
 * one unit, their width divided by 53, so months, dates and weeks stay aligned.
 */
#include "screens/impression/coursderessource/ImprimableCoursDeRessource.h"

#include "controls/socle/Canevas.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/FormatSettings.h"
#include "printing/calendriers/DessinCalendrier.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/moteur/Rapport.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "values/temps/MethodesCalendrier.h"
#include "values/temps/MethodesDomaine.h"

#include <QPointF>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace orv {

namespace {

// The rulers' highlighted weeks.
constexpr TColor KFondRegle = 0x00CCFFFF;

double Degres(double ARadians)
{
    return ARadians * 180.0 / std::numbers::pi;
}

int32_t MulDiv(int64_t A, int64_t B, int64_t C)
{
    return C == 0 ? 0 : int32_t(A * B / C);
}

QString JourDuMois(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return QStringLiteral("%1").arg(j, 2, 10, QLatin1Char('0'));
}

int AnneeDe(TDateTime ADate)
{
    int a = 0, m = 0, j = 0;
    DecodeDate(ADate, a, m, j);
    return a;
}

// The text turned by AAngle degrees with the middle of its cell on ACentre: the canvas turns a
// text about its cell's top-left corner.
void EcrireTexteIncline(TCanevasImp& ACanvas, QPointF ACentre, const QString& ATexte, double AAngle)
{
    TFontSauvegarde police(ACanvas.Police);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    // The orientation is in tenths of a degree, rounded up: 63.43 degrees gives 635.
    ACanvas.Police.Orientation = int32_t(std::ceil(AAngle * 10.0));
    const double a = AAngle * std::numbers::pi / 180.0;
    const double l = ACanvas.TextWidth(ATexte) / 2.0;
    const double t = ACanvas.TextHeight(ATexte) / 2.0;
    // Half the width and half the height are rotated, then taken off the centre to find the corner
    // the canvas turns about. With y growing downwards, 90 degrees puts that corner t to the left
    // of the centre and l below it.
    const double x = ACentre.x() - l * std::cos(a) - t * std::sin(a);
    const double y = ACentre.y() + l * std::sin(a) - t * std::cos(a);
    ACanvas.TextOut(int32_t(std::lround(x)), int32_t(std::lround(y)), ATexte);
}

bool DansDomaine(const TypeDomaine& ADomaine, uint32_t ASemaine)
{
    // Bit n stands for week n and bit 0 is unused. The range test comes first so that a week out
    // of range is refused before it becomes a shift count.
    return ASemaine >= 1 && ASemaine <= TypeDomaine::NombreSemainesAnnee && ((ADomaine.FValeur >> ASemaine) & 1u) != 0;
}

void Ligne(TCanevasImp& ACanvas, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
    ACanvas.MoveTo(X1, Y1);
    ACanvas.LineTo(X2, Y2);
}

} // namespace

TImprimableCoursDeRessource::TImprimableCoursDeRessource(TRapport& ARapport, TypeGenreListe AGenreListe,
                                                         TOptionsEmailOV* AOptionsEmail, const TAnneeCalendrier& AAnnee)
    : TImprimableOldListe(ARapport), FOptionsEmail(AOptionsEmail), FGenreListe(AGenreListe), FAnnee(AAnnee)
{
}

TImprimableCoursDeRessource::~TImprimableCoursDeRessource()
{
    LibereImpression();
}

void TImprimableCoursDeRessource::LibereImpression()
{
    FConstructeur.reset();
}

TRapportOldListeOV& TImprimableCoursDeRessource::RapportOldListe() const
{
    auto* rapport = dynamic_cast<TRapportOldListeOV*>(&Rapport());
    if (!rapport)
        throw std::logic_error("the courses-of-a-resource print runs on an older-style list report");
    return *rapport;
}

bool TImprimableCoursDeRessource::Lire(int32_t APosition)
{
    // Positions start at 1; zero or less leaves the constructor on its current row. The result is
    // false in every case, so it does not tell whether a row was reached.
    if (FConstructeur && APosition > 0)
        FConstructeur->AccederLigne(uint32_t(APosition));
    return false;
}

void TImprimableCoursDeRessource::Configurer(TypeCibleEmail ACible)
{
    // CalculerLignesFixes sets the line count afresh and ConfigurerSelonCible may add to it, so
    // the reverse order would lose the added lines.
    CalculerLignesFixes();
    ConfigurerSelonCible(ACible);
}

void TImprimableCoursDeRessource::ConstruireImpression(TypeCibleEmail ACible)
{
    FCibleCourante = ACible == TypeCibleEmail::impCiblePourImpression ? TypeCibleRapport::impCibleImprimante
                                                                       : TypeCibleRapport::impCibleMail;
    // When no resources were set, this empty list is passed instead. A negative line count is
    // raised to 0 below, as the unsigned conversion would turn it into a huge number.
    static const std::vector<uint32_t> aucune;
    if (FConstructeur)
        FConstructeur->ConstruireImpression(ACible, FRessourcesAImprimer ? *FRessourcesAImprimer : aucune,
                                            uint32_t(std::max(0, OptionsOldListe().NombreLignesParPage)));
}

bool TImprimableCoursDeRessource::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    if (!FConstructeur || ANumeroPage < 1)
        return false;
    const TypeRessourceImp ressource = FConstructeur->RessourcePageNumero(uint32_t(ANumeroPage));
    if (ressource.Numero == 0)
        return false;
    // The name is filled in before the answer is known, so a page that continues a document gets
    // it too. With resources 12, 12 and 15 on pages 1 to 3, the answers are true, false and true.
    if (NommerDocument)
        ANomDocument = NommerDocument(ressource);
    if (ANumeroPage == 1)
        return true;
    return !(FConstructeur->RessourcePageNumero(uint32_t(ANumeroPage - 1)) == ressource);
}

bool TImprimableCoursDeRessource::LancerImpression(uint32_t ANumeroBouton)
{
    TRapportOldListeOV& rapport = RapportOldListe();
    if (rapport.GetTypeCibleRapport() == TypeCibleRapport::impCibleMail && ANumeroBouton != 1) {
        // The mail target builds its own rows, once the user has confirmed the mailing.
        if (!DialogueEmail || !DialogueEmail())
            return false;
        return rapport.Lancer();
    }
    // PrepareImpression has to leave a constructor in FConstructeur, which is dereferenced below
    // without a test. Configurer comes before the band query and the row building so that both
    // find the fixed line count already set.
    PrepareImpression();
    Configurer(TypeCibleEmail::impCiblePourImpression);
    rapport.RecupereInfosBande();
    FConstructeur->OuvrirPointeurImpression();
    // Closes the pointer on every way out, exceptions included. It holds a reference, so the
    // constructor must not be replaced or released before this method returns.
    struct TFermeture
    {
        TConstructeurImpression& Constructeur;
        ~TFermeture() { Constructeur.FermerPointeurImpression(); }
    } fermeture{*FConstructeur};
    ConstruireImpression(TypeCibleEmail::impCiblePourImpression);
    return rapport.LancementImpression(ANumeroBouton == 1, int32_t(FConstructeur->NombreLignesImpression()));
}

// ---- period heading

void TImprimableCoursDeRessource::DessinerPeriode(TCanevasImp& ACanvas, const TRect& ARect)
{
    TFontSauvegarde police(ACanvas.Police);
    TStyloSauvegarde stylo(ACanvas.Stylo);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    AffecterFont(ACanvas, clBlack, fsBold);
    ACanvas.Stylo.Couleur = clBlack;
    ACanvas.Stylo.Style = TPenStyle::psSolid;
    const TOptionsImpCoursDeRessource& o = Options();
    const int32_t W = ARect.Largeur();
    const int32_t H = ARect.Hauteur();
    if (W <= 0 || H <= 0)
        return;
    if (TMethodesDomaine::EstContinu(o.Domaine)) {
        QStringList morceaux;
        if (o.AvecDate)
            morceaux << TxtOuDefaut(u"SupConstDu1", QStringLiteral("Du"))
                     << FormatDateTime(QStringLiteral("dddddd"), o.FDateDebut, FormatSettingsFrancais())
                     << TxtOuDefaut(u"SupConstAu", QStringLiteral("au"))
                     << FormatDateTime(QStringLiteral("dddddd"), o.FDateFin, FormatSettingsFrancais());
        // Without dates the list is empty and the week part begins with a space, which trimmed()
        // removes below.
        QString texte = morceaux.join(QLatin1Char(' '));
        if (o.AvecNumeroSemaine)
            texte += QStringLiteral(" (") +
                     TMethodesDomaine::ToStrSemaineDomaine(o.Domaine, FAnnee.PremiereDate, FAnnee.SemainesCalendaires) +
                     QStringLiteral(")");
        ImprimerCellule(ACanvas, ARect, texte.trimmed(), DT_CENTER | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        return;
    }
    // Rulers from the row below the heading's, each with its caption on the left.
    const int32_t libelle = int32_t(std::lround(W * 0.11));
    // Captions take 11 percent of the width: W = 1000 gives them 110 and leaves 890 to the rulers,
    // a unit of 16. Both lambdas read this top by reference, so they follow it down as each ruler
    // advances it.
    int32_t haut = ARect.Bottom;
    const auto regle = [&](int32_t AHauteur) { return TRect{ARect.Left + libelle, haut, ARect.Right, haut + AHauteur}; };
    const auto cellule = [&](int32_t AHauteur) { return TRect{ARect.Left, haut, ARect.Left + libelle, haut + AHauteur}; };
    // Kept because fitting a caption or a ruler can shrink the font; the size is put back before
    // the next one so that the shrinking does not carry over.
    const int32_t taille = ACanvas.Police.Taille();
    {
        const QString annees = QStringLiteral("%1 - %2")
                                   .arg(AnneeDe(FAnnee.PremiereDate))
                                   .arg(AnneeDe(TDateTime(FAnnee.PremiereDate.Valeur() + 363.0)));
        ImprimerCellule(ACanvas, cellule(2 * H), annees, DT_LEFT | DT_WORDBREAK, 0, clWhite, fsBold, clBlack, false);
        AffecterFont(ACanvas, clBlack, 0);
        DessinerMois(ACanvas, regle(H));
        ACanvas.Police.SetTaille(taille);
        haut += H;
    }
    if (o.AvecDate) {
        const TRect r = regle(2 * H);
        const double u = r.Largeur() / 53;
        if (u > 0) {
            const QString texte = TxtOuDefaut(u"SupConstdu-au", QStringLiteral("du-au"));
            AffecterFont(ACanvas, clBlack, 0);
            // The caption has to fit across the slanted strip, whose thickness is the unit times
            // the cosine of its lean. With u = 20 and 2H = 40 the lean is 26.6 degrees and the
            // thickness 18, and the text is turned by 63.4 degrees.
            DiminuerHauteurChaine(ACanvas, texte, int32_t(std::lround(u * std::cos(std::atan(u / (2.0 * H))))), 3);
            AffecterChaineAvecAngle(ACanvas, cellule(2 * H), texte, Degres(std::atan(2.0 * H / u)), 2);
        }
        ACanvas.Police.SetTaille(taille);
        DessinerDates(ACanvas, r, KFondRegle);
        ACanvas.Police.SetTaille(taille);
        haut += 2 * H;
    }
    if (o.AvecNumeroSemaine) {
        const TRect c = cellule(H);
        const QString texte = FAnnee.SemainesCalendaires
                                  ? TxtOuDefaut(u"EcrImpCalendrierNoCalendaire", QStringLiteral("N° calendaire"))
                                  : TxtOuDefaut(u"EcrImpCalendrierNoSemaine", QStringLiteral("N° semaine"));
        AffecterFont(ACanvas, clBlack, fsBold);
        DiminuerTailleChaine(ACanvas, QStringLiteral("XX") + texte, c.Largeur(), 1);
        ImprimerCellule(ACanvas, c, texte, DT_RIGHT | DT_VCENTER, 0, clWhite, fsBold, clBlack, true);
        ACanvas.Police.SetTaille(taille);
        DessinerSemaines(ACanvas, regle(H), KFondRegle);
        ACanvas.Police.SetTaille(taille);
    }
}

void TImprimableCoursDeRessource::DessinerMois(TCanevasImp& ACanvas, const TRect& ARect)
{
    const int32_t u = ARect.Largeur() / 53;
    // The date cells lean right by one unit, so with dates shown the months shift by the same
    // amount to meet the top edges of those cells.
    const int32_t gauche = ARect.Left + (Options().AvecDate ? u : 0);
    const double d0 = std::floor(FAnnee.PremiereDate.Valeur());
    const double fin = d0 + 363.0;
    // Thousandths of a canvas unit per day, which keeps the fraction in whole numbers: u = 20
    // gives 1040 * 1000 / 363 = 2865, and day 31 then falls at 88.
    const int32_t k = MulDiv(52 * u, 1000, 363);
    int annee = 0, mois = 0, jour = 0;
    DecodeDate(FAnnee.PremiereDate, annee, mois, jour);
    double debutMois = EncodeDate(annee, mois, 1).Valeur();
    // The first month may begin before the year does; its negative offset is clamped to the left
    // edge.
    int32_t precedente = std::max(gauche, gauche + MulDiv(k, int64_t(debutMois - d0), 1000));
    while (debutMois < fin) {
        DecodeDate(TDateTime(debutMois), annee, mois, jour);
        const int32_t longueur = DaysInAMonth(annee, mois);
        // A 30-day month running 16 days past the end is dropped, while one running 15 days past
        // is kept and held within the right edge.
        const double suivant = debutMois + longueur;
        // A month mostly after the year's end ends the ruler.
        if (suivant - fin > longueur / 2.0)
            break;
        const int32_t droite = std::min(ARect.Right, std::max(gauche, gauche + MulDiv(k, int64_t(suivant - d0), 1000)));
        const TRect r{precedente, ARect.Top, droite, ARect.Bottom};
        if (r.Largeur() > 0) {
            QString nom = NomMoisCalendrier(mois, true);
            if (ACanvas.TextWidth(nom) > r.Largeur())
                nom = NomMoisCalendrier(mois, false);
            AffecterChaine(ACanvas, r, nom, DT_CENTER | DT_VCENTER, true, QStringLiteral("."));
            Ligne(ACanvas, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
            Ligne(ACanvas, r.Left, r.Bottom - 1, r.Left, r.Top + r.Hauteur() / 2);
            Ligne(ACanvas, r.Right, r.Bottom - 1, r.Right, r.Top + r.Hauteur() / 2);
        }
        // The next month starts where this one stopped even when nothing was drawn, so months
        // neither overlap nor leave a gap.
        precedente = droite;
        debutMois = suivant;
    }
}

void TImprimableCoursDeRessource::DessinerDates(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond)
{
    const int32_t u = ARect.Largeur() / 53;
    const double h = ARect.Hauteur();
    if (u <= 0 || h <= 0)
        return;
    TypeEnsembleJoursOV ouvres;
    // A weekday counts as worked from the year's first week alone. The first and last such days
    // then bound the range in each week, so Monday to Friday gives labels such as 02-06.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (FAnnee.Ouvre(TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(j, FAnnee.PremiereDate)))
            ouvres.Inclure(j);
    const TypeJourOV premier = TJourOV::ChercherLePremierJour(ouvres);
    const TypeJourOV dernier = TJourOV::ChercherLeDernierJour(ouvres);
    const double angleTexte = Degres(std::atan(h / u));
    const double angleCellule = Degres(std::atan(u / h));
    const double sinus = std::sin(std::atan(h / u));
    const QString modele = QStringLiteral("00-00");
    AffecterFont(ACanvas, clBlack, 0);
    // Slanted text needs its length times the sine within the height, and its own height within
    // the strip's thickness. With u = 20 and h = 40 the sine is 0.894, so the text may be 44 long
    // and 17 high. Size 3 ends the search even if the text still does not fit.
    while (ACanvas.Police.Taille() > 3 &&
           (ACanvas.TextWidth(modele) * sinus > h || ACanvas.TextHeight(modele) > u * sinus))
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
    ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
    const TypeDomaine& domaine = Options().Domaine;
    for (int32_t n = 1; n <= 52; ++n) {
        const TRect c{ARect.Left + (n - 1) * u, ARect.Top, ARect.Left + n * u, ARect.Bottom};
        if (DansDomaine(domaine, uint32_t(n))) {
            TDessinImp::EncadrerParallelogramme(ACanvas, c, angleCellule, 1.0, EstNoirEtBlanc() ? clWhite : AFond);
            const TDateTime debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(premier, uint32_t(n), FAnnee.PremiereDate);
            const TDateTime fin = TJourOV::DateDuJourOVDeLaMemeSemaineQueDate(dernier, debut);
            // The parallelogram's base runs from c.Left to c.Left + u and its top lies one unit
            // further right, so its middle is at c.Left + u.
            EcrireTexteIncline(ACanvas, QPointF(c.Left + u, c.Top + h / 2.0),
                               JourDuMois(debut) + QStringLiteral("-") + JourDuMois(fin), angleTexte);
        }
        Ligne(ACanvas, c.Left, c.Bottom - 1, c.Right, c.Bottom - 1);
    }
    Ligne(ACanvas, ARect.Left, ARect.Bottom - 1, ARect.Left + u, ARect.Top);
    Ligne(ACanvas, ARect.Left + 52 * u, ARect.Bottom - 1, ARect.Left + 53 * u, ARect.Top);
}

void TImprimableCoursDeRessource::DessinerSemaines(TCanevasImp& ACanvas, const TRect& ARect, TColor AFond)
{
    const int32_t u = ARect.Largeur() / 53;
    if (u <= 0)
        return;
    AffecterFont(ACanvas, clBlack, fsBold);
    // The size is fitted once on a two-digit number, so it is not chosen week by week.
    DiminuerTailleChaine(ACanvas, QStringLiteral("52"), u, 1);
    const TypeDomaine& domaine = Options().Domaine;
    const bool annee = domaine.Masquee() == TypeDomaine::Masque;
    for (int32_t n = 1; n <= 52; ++n) {
        const TRect c{ARect.Left + (n - 1) * u, ARect.Top, ARect.Left + n * u, ARect.Bottom};
        if (DansDomaine(domaine, uint32_t(n)))
            ImprimerCellule(ACanvas, c,
                            TMethodesCalendrier::NumeroSemaineEnChaine(uint32_t(n), FAnnee.PremiereDate,
                                                                       FAnnee.SemainesCalendaires),
                            DT_CENTER | DT_VCENTER, 4 | 1, AFond, fsBold, clBlack, true);
        // Bits 8, 4, 2 and 1 are the top, right, bottom and left sides. A full year boxes each
        // week; otherwise the cells form one strip closed at weeks 1 and 52, with the chosen weeks
        // already given their own sides above.
        uint8_t cadre = 8 | 2;
        if (annee)
            cadre = 15;
        else if (n == 1)
            cadre |= 1;
        else if (n == 52)
            cadre |= 4;
        AffecterCadre(ACanvas, c, cadre, clBlack);
    }
}

} // namespace orv
