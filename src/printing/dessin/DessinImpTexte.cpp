// The texts of the drawing toolbox: placing, fitting, cutting into lines, turning.

#include "printing/dessin/DessinImp.h"

#include "printing/dessin/FontSauvegarde.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace orv {

namespace {

// Trimming as the cutting routines do it: every character below 33 at both ends.
QString RognerTexte(const QString& ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte.at(debut).unicode() < 33)
        ++debut;
    while (fin > debut && ATexte.at(fin - 1).unicode() < 33)
        --fin;
    return ATexte.mid(debut, fin - debut);
}

// The width of a text grows with its length: a beginning already too wide answers for the
// whole, so a long text is measured by growing beginnings and only measured whole when they fit.
constexpr qsizetype DebutMesureTexte = 64;

bool TexteTient(TCanevasImp& ACanvas, const QString& ATexte, int32_t ALargeurMax)
{
    for (qsizetype n = DebutMesureTexte; n < ATexte.size(); n *= 4) {
        const qsizetype fin = ATexte.at(n - 1).isHighSurrogate() ? n + 1 : n;
        if (ACanvas.TextWidth(ATexte.left(fin)) > ALargeurMax)
            return false;
    }
    return ACanvas.TextWidth(ATexte) <= ALargeurMax;
}

// The text cut to the width: the longest beginning that fits once followed by the marker (the
// marker alone when no character does), or the whole text when it fits. The width of a
// beginning grows with its length, so the longest one is found by halving.
QString TexteCoupe(TCanevasImp& ACanvas, const QString& ATexte, int32_t ALargeur, const QString& ATexteCoupure)
{
    if (ATexte.isEmpty() || ACanvas.TextWidth(ATexte) <= ALargeur)
        return ATexte;
    qsizetype bas = 0;                 // the marker alone: the answer when nothing fits
    qsizetype haut = ATexte.size() - 1; // at least one character goes
    while (bas < haut) {
        const qsizetype milieu = (bas + haut + 1) / 2;
        if (ACanvas.TextWidth(ATexte.left(milieu) + ATexteCoupure) <= ALargeur)
            bas = milieu;
        else
            haut = milieu - 1;
    }
    return ATexte.left(bas) + ATexteCoupure;
}

// The largest character height at which a text of this length fits a line of this height.
int32_t TaillePolicePourLigne(TCanevasImp& ACanvas, int32_t AHauteurDispo, int32_t ALongueurDispo,
                              const QString& ATexte)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    if (AHauteurDispo < ACanvas.Police.HauteurCaractere())
        ACanvas.Police.SetHauteurCaractere(AHauteurDispo);
    const int32_t largeur = ACanvas.TextWidth(ATexte);
    if (largeur <= ALongueurDispo)
        return ACanvas.Police.HauteurCaractere();
    const int32_t reduite = static_cast<int32_t>(
        std::floor(double(ALongueurDispo) / double(largeur) * double(ACanvas.Police.HauteurCaractere())));
    ACanvas.Police.SetHauteurCaractere(std::max(reduite, 1));
    if (ACanvas.TextWidth(ATexte) > ALongueurDispo)
        return std::max(ACanvas.Police.HauteurCaractere() - 1, 1);
    return ACanvas.Police.HauteurCaractere();
}

// Joins the piece carried to the next line in front of those carried before it.
QString JoindrePieces(const QString& AAvant, const QString& AApres)
{
    if (AAvant.isEmpty())
        return AApres;
    if (AApres.isEmpty())
        return AAvant;
    return AAvant + QLatin1Char(' ') + AApres;
}

// The position (from 1) of the last character of AChaine among the first ALongueur that is one
// of ASeparateur, 0 when none is.
qsizetype DernierSeparateur(const QString& AChaine, qsizetype ALongueur, const QString& ASeparateur)
{
    for (qsizetype i = ALongueur; i >= 1; --i)
        if (ASeparateur.contains(AChaine.at(i - 1)))
            return i;
    return 0;
}

// One step of the cutting: the head before the last separator and the piece after it, both
// trimmed (a separator that ends the text is passed over).
struct TCoupe
{
    QString Tete;
    QString Queue;
};

// The heads and tails of a text cut again and again at its last separator, until a head or a
// tail is empty.
std::vector<TCoupe> CoupesSuccessives(const QString& ATexte, const QString& ASeparateur)
{
    std::vector<TCoupe> coupes;
    QString courant = ATexte;
    for (;;) {
        qsizetype p = DernierSeparateur(courant, courant.size(), ASeparateur);
        if (p == courant.size() && courant.size() > 1)
            p = DernierSeparateur(courant, courant.size() - 1, ASeparateur);
        TCoupe c{RognerTexte(courant.left(p)), RognerTexte(courant.mid(p))};
        const bool fin = c.Queue.isEmpty() || c.Tete.isEmpty();
        courant = c.Tete;
        coupes.push_back(std::move(c));
        if (fin)
            return coupes;
    }
}

// Cuts a too-wide beginning at its spaces, or character by character, until it fits; the
// pieces taken off go in front of ATete.
void CouperDeForce(TCanevasImp& ACanvas, QString& AH, QString& AT, int32_t ALargeurMax)
{
    while (!AH.isEmpty() && !TexteTient(ACanvas, AH, ALargeurMax)) {
        const QString h = RognerTexte(AH);
        qsizetype q = h.lastIndexOf(QLatin1Char(' ')) + 1;
        if (q == 0 || q == h.size())
            q = h.size() - 1;
        AT = JoindrePieces(RognerTexte(h.mid(q)), AT);
        AH = RognerTexte(h.left(q));
    }
}

} // namespace

namespace TDessinImp {

void EcrireTexte(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                 TAlignment AAlignVert, bool ACouperSiDepasse, const QString& ATexteCoupure)
{
    const QString texte =
        ACouperSiDepasse ? TexteCoupe(ACanvas, ATexte, ARect.Right - ARect.Left, ATexteCoupure) : ATexte;
    const QSize taille = ACanvas.TextExtent(texte);
    const int32_t cx = taille.width();
    const int32_t cy = taille.height();
    const bool vertical = ACanvas.Police.Orientation == 900;
    int32_t y = ARect.Top;
    if (AAlignVert == taRightJustify)
        y = ARect.Bottom - cy;
    else if (AAlignVert == taCenter)
        y = vertical ? (ARect.Top + ARect.Bottom + cx) / 2 : (ARect.Top + ARect.Bottom - cy) / 2;
    int32_t x = ARect.Left;
    if (AAlignHoriz == taRightJustify)
        x = ARect.Right - cx;
    else if (AAlignHoriz == taCenter)
        x = vertical ? (ARect.Left + ARect.Right - cy) / 2 : (ARect.Left + ARect.Right - cx) / 2;
    TPinceauSauvegarde sauvegarde(ACanvas.Pinceau);
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    ACanvas.TextOut(x, y, texte);
}

int32_t CalculerTaillePolice(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte)
{
    if (ARect.EstVide())
        return 0;
    return TaillePolicePourLigne(ACanvas, ARect.Hauteur(), ARect.Largeur(), ATexte);
}

int32_t CalculerTaillePolice(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, bool AEstTexteVertical)
{
    if (!AEstTexteVertical)
        return CalculerTaillePolice(ACanvas, ARect, ATexte);
    if (ARect.EstVide())
        return 0;
    return TaillePolicePourLigne(ACanvas, ARect.Largeur(), ARect.Hauteur(), ATexte);
}

void EcrireTexteAjuste(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, int32_t ATailleMin,
                       TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                       const QString& ATexteCoupure)
{
    if (ATailleMin <= 0) {
        EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
        return;
    }
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.SetHauteurCaractere(std::max(CalculerTaillePolice(ACanvas, ARect, ATexte), ATailleMin));
    EcrireTexte(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void EcrireTexteVerticalAjuste(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, int32_t ATailleMin,
                               TAlignment AAlignHoriz, TAlignment AAlignVert, bool ACouperSiDepasse,
                               const QString& ATexteCoupure)
{
    if (ATailleMin <= 0) {
        EcrireTexteVertical(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
        return;
    }
    // The rectangle turned a quarter turn about its bottom-left corner.
    const TRect tourne{ARect.Left, ARect.Bottom - (ARect.Right - ARect.Left), ARect.Left + (ARect.Bottom - ARect.Top),
                       ARect.Bottom};
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.SetHauteurCaractere(std::max(CalculerTaillePolice(ACanvas, tourne, ATexte), ATailleMin));
    EcrireTexteVertical(ACanvas, ARect, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

void EcrireTextesDroiteEtGaucheAjustes(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexteDroite,
                                       const QString& ATexteGauche, int32_t ATailleMin, TAlignment AAlignVert)
{
    const int32_t largeur = ARect.Right - ARect.Left;
    if (largeur <= 0)
        return;
    const QString espace = QStringLiteral(" ");
    const double rapport =
        double(ACanvas.TextWidth(ATexteGauche) + ACanvas.TextWidth(ATexteDroite) + ACanvas.TextWidth(espace)) /
        double(largeur);
    if (rapport > 0.999) {
        const int32_t reduite = static_cast<int32_t>(std::floor(ACanvas.Police.HauteurCaractere() / rapport));
        ACanvas.Police.SetHauteurCaractere(std::max(reduite, std::abs(ATailleMin)));
    }
    const QString point = QStringLiteral(".");
    if (!ATexteGauche.isEmpty()) {
        TRect gauche = ARect;
        gauche.Right = ARect.Right - ACanvas.TextWidth(ATexteDroite) - ACanvas.TextWidth(espace);
        if (gauche.Right > gauche.Left)
            EcrireTexte(ACanvas, gauche, ATexteGauche, taLeftJustify, AAlignVert, true, point);
    }
    if (!ATexteDroite.isEmpty())
        EcrireTexte(ACanvas, ARect, ATexteDroite, taRightJustify, AAlignVert, true, point);
}

bool EcrireTexteMultiligne(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                           TAlignment AAlignVert, int32_t AMargeVertical, const QString& ASeparateur,
                           const QString& ATexteCoupure)
{
    const int32_t lh = ACanvas.Police.HauteurCaractere() + AMargeVertical;
    if (lh <= 0)
        return false;
    const int32_t n = (ARect.Bottom - ARect.Top) / lh;
    if (n <= 0 || RognerTexte(ATexte).isEmpty())
        return false;
    QStringList lignes;
    if (!DecomposerTexteAvecRetourChariot(ACanvas, ATexte, ARect.Right - ARect.Left, ASeparateur, &lignes)) {
        TRect r = ARect;
        if (AAlignVert == taLeftJustify)
            r.Bottom = std::min(r.Bottom, r.Top + lh);
        else if (AAlignVert == taRightJustify)
            r.Top = std::max(r.Top, r.Bottom - lh);
        EcrireTexte(ACanvas, r, ATexte, AAlignHoriz, taCenter, true, ATexteCoupure);
        return false;
    }
    if (lignes.size() > n)
        lignes[n - 1] = lignes[n - 1] + ASeparateur + lignes[n];
    const int32_t m = std::min<int32_t>(static_cast<int32_t>(lignes.size()), n);
    TRect r = ARect;
    if (AAlignVert == taCenter) {
        const int32_t demiHauteur = (ARect.Bottom - ARect.Top) / 2;
        r.Top = ARect.Top + demiHauteur - (lh * m) / 2;
        r.Bottom = ARect.Bottom - demiHauteur + (lh * m) / 2;
    }
    for (int32_t i = 0; i < m; ++i) {
        TRect bande = r;
        if (AAlignVert == taRightJustify) {
            bande.Top = std::max(r.Bottom - (m - i) * lh, r.Top);
            bande.Bottom = r.Bottom - (m - i - 1) * lh;
        } else {
            bande.Top = r.Top + i * lh;
            bande.Bottom = std::min(r.Top + (i + 1) * lh, r.Bottom);
        }
        EcrireTexte(ACanvas, bande, lignes[i], AAlignHoriz, taCenter, true, ATexteCoupure);
    }
    return true;
}

void EcrireTexteVertical(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, TAlignment AAlignHoriz,
                         TAlignment AAlignVert, bool ACouperTexte, const QString& ATexteCoupure)
{
    const QString texte = ACouperTexte ? TexteCoupe(ACanvas, ATexte, ARect.Bottom - ARect.Top, ATexteCoupure) : ATexte;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Orientation = 900;
    ACanvas.Police.Pas = TFontPitch::fpFixed;
    const QSize taille = ACanvas.TextExtent(texte);
    const int32_t w = taille.width();
    const int32_t h = taille.height();
    int32_t y = ARect.Top + w;
    if (AAlignVert == taRightJustify)
        y = ARect.Bottom;
    else if (AAlignVert == taCenter)
        y = (ARect.Top + ARect.Bottom) / 2 + w / 2;
    int32_t x = ARect.Left;
    if (AAlignHoriz == taRightJustify)
        x = ARect.Right - h;
    else if (AAlignHoriz == taCenter)
        x = (ARect.Left + ARect.Right) / 2 - h / 2;
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    ACanvas.TextOut(x, y, texte);
}

void EcrireTexteAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle,
                          TAlignment AAlignHoriz)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Orientation = static_cast<int32_t>(std::ceil(AAngle * 10));
    ACanvas.Police.Pas = TFontPitch::fpFixed;
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    const int32_t h = ACanvas.TextHeight(QStringLiteral("T")) / 2;
    int32_t x = ARect.Left + h;
    if (AAlignHoriz == taRightJustify)
        x = ARect.Right - (3 * h) / 2;
    else if (AAlignHoriz == taCenter)
        x = ARect.Left + (ARect.Right - ARect.Left - h) / 2;
    ACanvas.TextOut(x, ARect.Bottom - h, ATexte);
}

void EcrireTexteIncline(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle)
{
    TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police = CreerPoliceInclinee(ACanvas.Police, ArrondirImp(AAngle * 10));
    ACanvas.TextRect(ARect, ARect.Left, ARect.Bottom - ACanvas.Police.HauteurCaractere(), ATexte);
}

int32_t CalculerTaillePoliceAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte, double AAngle)
{
    if (ARect.EstVide())
        return 0;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    TPoliceCanevas& police = ACanvas.Police;
    const double angle = AAngle * std::numbers::pi / 180.0;
    for (;;) {
        police.SetHauteurCaractere(CalculerTaillePolice(ACanvas, ARect, ATexte));
        const QSize t = ACanvas.TextExtent(ATexte);
        const double cx = t.width();
        const double cy = t.height();
        const int32_t d = ArrondirImp(std::sin(std::atan2(cy, cx) + angle) * std::sqrt(cx * cx + cy * cy));
        if (d <= ARect.Hauteur() || police.Taille() <= 1 || police.HauteurCaractere() <= 1)
            break;
        const int32_t hauteurAvant = police.HauteurCaractere();
        police.SetTaille(police.Taille() - 1);
        // A point less always lowers the height; should the resolution be too low for that,
        // a pixel less does.
        if (police.HauteurCaractere() >= hauteurAvant)
            police.SetHauteurCaractere(hauteurAvant - 1);
    }
    return -police.HauteurCaractere();
}

int32_t CalculerTaillePoliceMultiLigne(TCanevasImp& ACanvas, int32_t ALargeur, const QStringList& AStrs)
{
    if (AStrs.isEmpty())
        return ACanvas.Police.HauteurCaractere();
    int32_t plusLarge = 0;
    qsizetype indice = 0;
    for (qsizetype i = 0; i < AStrs.size(); ++i) {
        const int32_t l = ACanvas.TextWidth(AStrs[i]);
        if (l > plusLarge) {
            plusLarge = l;
            indice = i;
        }
    }
    return CalculerTaillePolice(ACanvas, TRect{0, 0, ALargeur, ACanvas.Police.HauteurCaractere() + 1}, AStrs[indice]);
}

bool DecomposerTexte(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                     const QString& ASeparateur, QStringList* ATableauChaine)
{
    if (!ATableauChaine)
        return false;
    bool resultat = true;
    QString s = RognerTexte(AChaineADecouper);
    if (s.isEmpty()) {
        ATableauChaine->append(QString());
        return resultat;
    }
    QString reste;
    while (!s.isEmpty()) {
        if (TexteTient(ACanvas, s, ALargeurMax)) {
            ATableauChaine->append(s);
            break;
        }
        // The line is what is left once the last pieces are carried over one by one until the
        // head fits. The heads only shrink, so the first one that fits is found by halving.
        const std::vector<TCoupe> coupes = CoupesSuccessives(s, ASeparateur);
        qsizetype arret = static_cast<qsizetype>(coupes.size());
        for (qsizetype j = 0; j < static_cast<qsizetype>(coupes.size()); ++j)
            if (coupes[size_t(j)].Queue.isEmpty()) {
                arret = j;
                break;
            }
        qsizetype bas = 0;
        qsizetype haut = arret; // arret: no head before the stop fits
        while (bas < haut) {
            const qsizetype milieu = (bas + haut) / 2;
            if (TexteTient(ACanvas, coupes[size_t(milieu)].Tete, ALargeurMax))
                haut = milieu;
            else
                bas = milieu + 1;
        }
        const qsizetype k = bas;
        for (qsizetype j = 0; j < std::min(k, arret); ++j)
            reste = JoindrePieces(coupes[size_t(j)].Queue, reste);
        if (k >= arret) {
            // An empty tail ends the cutting; no head fitting to the end leaves the rest unsaid.
            if (arret < static_cast<qsizetype>(coupes.size()))
                resultat = false;
            break;
        }
        const TCoupe& coupe = coupes[size_t(k)];
        QString tete = coupe.Tete;
        QString queue = coupe.Queue;
        if (!TexteTient(ACanvas, queue, ALargeurMax)) {
            // The last piece alone is wider than a line: break it where it can be broken.
            tete = k == 0 ? s : coupes[size_t(k - 1)].Tete;
            queue.clear();
            CouperDeForce(ACanvas, tete, queue, ALargeurMax);
            resultat = false;
        }
        reste = JoindrePieces(queue, reste);
        s = tete;
        if (!s.isEmpty()) {
            ATableauChaine->append(s);
            s = reste;
            reste.clear();
            resultat = true;
        }
    }
    return resultat;
}

bool DecomposerTexteAvecRetourChariot(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                                      const QString& ASeparateur, QStringList* ATableauChaine)
{
    const QString texte = RognerTexte(AChaineADecouper);
    const QStringList paragraphes = texte.isEmpty() ? QStringList{QString()} : texte.split(QStringLiteral("\r\n"));
    bool resultat = true;
    for (const QString& paragraphe : paragraphes)
        resultat = DecomposerTexte(ACanvas, paragraphe, ALargeurMax, ASeparateur, ATableauChaine) && resultat;
    return resultat;
}

bool DecomposerTexteAvecRetourChariot(TCanevasImp& ACanvas, const QString& AChaineADecouper, int32_t ALargeurMax,
                                      const QString& ASeparateur, ListeString& ATableauChaine)
{
    ATableauChaine.Vider();
    QStringList lignes;
    const bool resultat = DecomposerTexteAvecRetourChariot(ACanvas, AChaineADecouper, ALargeurMax, ASeparateur, &lignes);
    for (const QString& ligne : lignes)
        ATableauChaine.Ajouter(ligne);
    return resultat;
}

} // namespace TDessinImp

} // namespace orv
