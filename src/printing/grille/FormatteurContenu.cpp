/*
 * Fits a course's text items into a rectangle whose corners may hold inserts, then draws them, or
 * draws a short reference mark when they cannot fit. The search starts from an initial split into
 * lines and the desired font size; Disposer shrinks the size until that split fits or fails, and
 * reports which dimension forced it. That report decides whether splitting or joining lines is
 * tried next, and the largest font size found wins. Sizes are pixel heights, and a solution of
 * size 0 means no fit. Measuring goes through a font cache, and drawing reuses the positions the
 * search computed.
 */
#include "printing/grille/FormatteurContenu.h"

#include "printing/grille/CachePolicesFormatteur.h"
#include "printing/grille/ImprimableGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/moteur/Imprimable.h"
#include "printing/options/OptionsImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include "platform/rtl/Possede.h"
#include "printing/dessin/FontSauvegarde.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// A size scaled down by the ratio, truncated; 0 when it falls below the minimum.
int32_t TailleReduite(int32_t ATaille, int64_t ANumerateur, int64_t ADenominateur, int32_t AMin)
{
    // No room left, for example when the gaps between lines already exceed the height, counts as a
    // failure rather than a size. With room, 20 scaled by 150/200 gives 15. When the numerator is
    // below the denominator the truncated result is at least 1 smaller, which is what ends the
    // retry loop in Disposer.
    if (ADenominateur <= 0 || ANumerateur <= 0)
        return 0;
    const auto t = static_cast<int32_t>(std::floor(double(ATaille) * double(ANumerateur) / double(ADenominateur)));
    return t < AMin || t <= 0 ? 0 : t;
}

// The lines of an arrangement: the index of each line's first item, and one past the last.
std::vector<size_t> DebutsLignes(const TFormatteurContenu::TypeDisposition& ADisposition)
{
    // The closing bound lets line l be read as [r[l], r[l + 1]): {1, 0, 1} gives {0, 2, 3}, two
    // lines. Item 0 opens a line whatever its flag.
    std::vector<size_t> r;
    for (size_t i = 0; i < ADisposition.size(); ++i)
        if (i == 0 || ADisposition[i])
            r.push_back(i);
    r.push_back(ADisposition.size());
    return r;
}

// Characters of items [ADebut, AFin): their lengths plus one per separating space.
int32_t CaracteresItems(const TypeInfosCours& AInfos, size_t ADebut, size_t AFin)
{
    // Texts of 4 and 3 characters count 8. Characters stand in for pixels when choosing breaks, so
    // that choice does not depend on the font size.
    int32_t n = 0;
    for (size_t i = ADebut; i < AFin; ++i)
        n += int32_t(AInfos[i].Texte.size()) + (i > ADebut ? 1 : 0);
    return n;
}

} // namespace

// The room the corner inserts leave: lines start below the top limits and end above the bottom
// ones; a line beside a corner is narrowed to that corner's horizontal limit.
struct TFormatteurContenu::TLimitesCoins
{
    // Vertical limits, in the same coordinates as FRect; a corner without an insert keeps the edge
    // of the rectangle.
    int32_t HautGauche = 0;
    int32_t HautDroite = 0;
    int32_t BasGauche = 0;
    int32_t BasDroite = 0;
    // Horizontal limits for a line that reaches into the height of that corner.
    int32_t XHautGauche = 0;
    int32_t XHautDroite = 0;
    int32_t XBasGauche = 0;
    int32_t XBasDroite = 0;
};

TFormatteurContenu::TFormatteurContenu(TCanevasImp& ACanvas, TImprimable& AImprimable,
                                       const TypeTaillesInsertsImp& AInserts, const TRect& ARect,
                                       TCachePolicesFormatteur* ACache)
    : FCanvas(ACanvas), FRect(AImprimable.RectReduitDesMarges(ARect, true, true)), FInserts(AInserts),
      FImprimable(AImprimable), FCache(ACache)
{
    // A cache given by the caller comes first, then the one the grid shares between its
    // formatters; a private one is created only when neither exists.
    if (!FCache) {
        if (auto* grille = dynamic_cast<TImprimableGrille*>(&AImprimable))
            FCache = &grille->CachePolicesFormatteur();
    }
    if (!FCache) {
        FCachePropre = FairePossede<TCachePolicesFormatteur>();
        FCache = FCachePropre.get();
    }
}

TFormatteurContenu::~TFormatteurContenu() = default;

int32_t TFormatteurContenu::TailleSouhaitee() const
{
    return FImprimable.OptionsExige().Police.TailleSouhaiteeEnPixels();
}

QSize TFormatteurContenu::Mesurer(const QString& ATexte, int32_t ATaille, TFontStyles AStyle)
{
    // Size and style are set on a copy, so measuring leaves the canvas font as it was.
    TPoliceCanevas police = FCanvas.Police;
    police.SetHauteurCaractere(ATaille);
    police.Style = AStyle;
    return FCache->Mesurer(police, FCanvas.PixelsParPouce(), ATexte);
}

void TFormatteurContenu::AppliquerContenu(const TypeInfosCours& AInfos)
{
    const TOptionsImprimable& o = FImprimable.OptionsExige();
    // The option minimum bounds the search: a text that would need a smaller font is replaced by
    // the mark below.
    const TypeSolutionFormatImp s = ChercherSolution(AInfos, o.Police.TailleMinEnPixels());
    if (s.TaillePolice > 0) {
        EcrireSolution(AInfos, s);
        return;
    }
    // Stays 0, which EcrireRenvoi writes as "...", when references are turned off or the printable
    // is not a grid.
    uint32_t n = 0;
    if (o.GestionRenvois != TypeGestionRenvoisImp::impRenvoisAucun) {
        if (auto* grille = dynamic_cast<TImprimableGrille*>(&FImprimable))
            n = grille->AjouterRenvoi(AInfos);
    }
    EcrireRenvoi(n);
}

void TFormatteurContenu::EcrireSolution(const TypeInfosCours& AInfos, const TypeSolutionFormatImp& ASolution)
{
    TFontSauvegarde police(FCanvas.Police);
    TPinceauSauvegarde pinceau(FCanvas.Pinceau);
    // A clear brush keeps TextOut from painting a background behind the text.
    FCanvas.Pinceau.Style = TBrushStyle::bsClear;
    FCanvas.Police.SetHauteurCaractere(ASolution.TaillePolice);
    // Size and styles must be the ones Disposer measured with, or the stored positions no longer
    // match the drawn widths. The second bound means a solution without positions draws nothing.
    for (size_t i = 0; i < AInfos.size() && i < ASolution.PosTextes.size(); ++i) {
        FCanvas.Police.Style = AInfos[i].Style;
        FCanvas.TextOut(ASolution.PosTextes[i].x(), ASolution.PosTextes[i].y(), AInfos[i].Texte);
    }
}

bool TFormatteurContenu::EcrireRenvoi(uint32_t ANumero)
{
    // Reference 12 is written "(12)".
    const QString texte = ANumero == 0 ? QStringLiteral("...") : QStringLiteral("(%1)").arg(ANumero);
    const TypeInfosCours infos{{texte, 0, TypePositionInfoCours::impPosDebutLigne}};
    // The mark has its own lower size bound instead of the option minimum. Being a single item, it
    // can be neither split nor joined, so only its font size can adapt.
    const TypeSolutionFormatImp s = ChercherSolution(infos, DonnerConvertisseurCourant().PicasEnPixelsY(1));
    if (s.TaillePolice <= 0)
        return false;
    EcrireSolution(infos, s);
    return true;
}

TFormatteurContenu::TypeDisposition TFormatteurContenu::DispositionInitiale(const TypeInfosCours& AInfos)
{
    // 1 opens a line and 0 continues the previous one. The first item keeps 1 whatever its
    // Position, and only impPosSuivantDuGenre continues a line.
    TypeDisposition d(AInfos.size(), 1);
    for (size_t i = 1; i < AInfos.size(); ++i)
        d[i] = AInfos[i].Position == TypePositionInfoCours::impPosSuivantDuGenre ? 0 : 1;
    return d;
}

TypeSolutionFormatImp TFormatteurContenu::ChercherSolution(const TypeInfosCours& AInfos, int32_t AMin)
{
    // ScinderLigne reads the bounds of a first line and Disposer works on line counts, so both
    // rely on there being at least one item.
    if (AInfos.empty())
        return {};
    const TypeDisposition disposition = DispositionInitiale(AInfos);
    const TResultatDisposition r = Disposer(AInfos, disposition, TailleSouhaitee(), AMin);
    TypeSolutionFormatImp s = r.Solution;
    TypeSolutionFormatImp s2;
    // The dimension that ran short picks the direction: too wide calls for more lines, too high
    // for fewer. A resolved layout looks for an alternative only if exactly one dimension forced
    // it, because when both did, either change would worsen one of them. A failure caused by the
    // inserts tries both directions.
    switch (r.Etat) {
    case edResolu:
        if (r.LargeurForcee != r.HauteurForcee)
            ChercherSolutionEnModifiantLignes(AInfos, disposition, s2, r.LargeurForcee, AMin);
        break;
    case edLargeur:
        ChercherSolutionEnModifiantLignes(AInfos, disposition, s, true, AMin);
        break;
    case edHauteur:
        ChercherSolutionEnModifiantLignes(AInfos, disposition, s, false, AMin);
        break;
    case edInserts:
        ChercherSolutionEnModifiantLignes(AInfos, disposition, s, false, AMin);
        ChercherSolutionEnModifiantLignes(AInfos, disposition, s2, true, AMin);
        break;
    }
    // On equal sizes s stays, so a resolved initial arrangement gives way only to a strictly
    // larger font.
    TypeSolutionFormatImp resultat = s2.TaillePolice > s.TaillePolice ? s2 : s;
    if (resultat.TaillePolice <= 0)
        resultat.PosTextes.clear();
    return resultat;
}

void TFormatteurContenu::ChercherSolutionEnModifiantLignes(const TypeInfosCours& AInfos,
                                                           const TypeDisposition& ADisposition,
                                                           TypeSolutionFormatImp& ASolution, bool APlusDeLignes,
                                                           int32_t AMin)
{
    // Whatever the caller held is dropped; if no arrangement fits, the solution stays empty.
    ASolution = {};
    TypeDisposition d = ADisposition;
    // Breaks accumulate in d, one added or removed per turn, and each arrangement starts again
    // from the desired size. The loop ends at the latest when no line can be split or joined.
    while (APlusDeLignes ? ScinderLigne(AInfos, d) : JoindreLignes(AInfos, d)) {
        const TResultatDisposition r = Disposer(AInfos, d, TailleSouhaitee(), AMin);
        if (r.Solution.TaillePolice <= 0) {
            // Joining further only widens lines and splitting further only adds height, so a
            // failure in that dimension ends the search. Other failures may still be cured by the
            // next step.
            if ((r.Etat == edLargeur && !APlusDeLignes) || (r.Etat == edHauteur && APlusDeLignes))
                return;
            continue;
        }
        // Strictly larger, so on a tie the arrangement closest to the initial one is kept.
        if (r.Solution.TaillePolice > ASolution.TaillePolice)
            ASolution = r.Solution;
        // Once the dimension this direction relieves no longer forces anything, further steps
        // would only cost room in the other one.
        if ((APlusDeLignes && !r.LargeurForcee) || (!APlusDeLignes && !r.HauteurForcee))
            return;
    }
}

bool TFormatteurContenu::ScinderLigne(const TypeInfosCours& AInfos, TypeDisposition& ADisposition)
{
    const std::vector<size_t> debuts = DebutsLignes(ADisposition);
    size_t meilleure = 0;
    int32_t plusLongue = -1;
    for (size_t l = 0; l + 1 < debuts.size(); ++l) {
        const int32_t n = CaracteresItems(AInfos, debuts[l], debuts[l + 1]);
        // The first of equally long lines is taken.
        if (n > plusLongue) {
            plusLongue = n;
            meilleure = l;
        }
    }
    const size_t debut = debuts[meilleure];
    const size_t fin = debuts[meilleure + 1];
    // A longest line made of one item cannot be narrowed, so splitting stops here even if shorter
    // lines hold several items.
    if (fin - debut < 2)
        return false;
    // The first item whose cumulative length reaches half the line.
    size_t k = debut;
    while (k < fin && 2 * CaracteresItems(AInfos, debut, k + 1) < plusLongue)
        ++k;
    k = std::min(k, fin - 1);
    size_t choix = 0;
    int32_t meilleurMax = -1;
    // The break goes either before or after the item that crosses the middle, whichever leaves the
    // shorter longest half. With lengths 5, 4 and 6 the line counts 17 and k is 1: breaking at 1
    // gives 5 and 11, breaking at 2 gives 10 and 6, so 2 is chosen.
    for (const size_t j : {k, k + 1}) {
        // A break at either end of the line would leave one half empty.
        if (j <= debut || j >= fin)
            continue;
        const int32_t avant = CaracteresItems(AInfos, debut, j);
        const int32_t apres = CaracteresItems(AInfos, j, fin);
        const int32_t m = std::max(avant, apres);
        if (meilleurMax < 0 || m < meilleurMax) {
            meilleurMax = m;
            choix = j;
        }
    }
    if (meilleurMax < 0)
        return false;
    ADisposition[choix] = 1;
    return true;
}

// Removes the break whose two neighbouring lines make the shortest joined line: for lines of 8, 3
// and 4 characters the joins count 12 and 8, so the last two are merged.
bool TFormatteurContenu::JoindreLignes(const TypeInfosCours& AInfos, TypeDisposition& ADisposition)
{
    const std::vector<size_t> debuts = DebutsLignes(ADisposition);
    int32_t meilleur = -1;
    size_t choix = 0;
    for (size_t l = 0; l + 2 < debuts.size(); ++l) {
        // An item marked impPosDebutLigne must keep opening its line, so this break is never
        // removed.
        if (AInfos[debuts[l + 1]].Position == TypePositionInfoCours::impPosDebutLigne)
            continue;
        const int32_t n = CaracteresItems(AInfos, debuts[l], debuts[l + 2]);
        if (meilleur < 0 || n < meilleur) {
            meilleur = n;
            choix = debuts[l + 1];
        }
    }
    if (meilleur < 0)
        return false;
    ADisposition[choix] = 0;
    return true;
}

// Tries one fixed arrangement at ATaille, checking width, then height, then the corner inserts. A
// check that fails lowers the size and restarts the pass, because every measure changes with the
// font; each restart strictly lowers the size, so the loop ends. The forced flags accumulate over
// all passes and survive a failure, since the callers read them to choose what to try next.
TFormatteurContenu::TResultatDisposition TFormatteurContenu::Disposer(const TypeInfosCours& AInfos,
                                                                       const TypeDisposition& ADisposition,
                                                                       int32_t ATaille, int32_t AMin)
{
    const TOptionsImprimable& o = FImprimable.OptionsExige();
    const int32_t mh = o.MargesTexte.HautEnPixels();
    const int32_t mb = o.MargesTexte.BasEnPixels();
    const int32_t mg = o.MargesTexte.GaucheEnPixels();
    const int32_t md = o.MargesTexte.DroiteEnPixels();
    const int32_t W = FRect.Largeur();
    const int32_t H = FRect.Hauteur();

    auto insert = [this](TypePositionInsert APosition) { return FInserts[size_t(APosition)]; };
    TLimitesCoins c;
    const QSize hg = insert(TypePositionInsert::impHautGauche);
    const QSize hd = insert(TypePositionInsert::impHautDroite);
    const QSize bg = insert(TypePositionInsert::impBasGauche);
    const QSize bd = insert(TypePositionInsert::impBasDroite);
    c.HautGauche = hg.height() > 0 ? FRect.Top + hg.height() + mh : FRect.Top;
    c.HautDroite = hd.height() > 0 ? FRect.Top + hd.height() + mh : FRect.Top;
    c.BasGauche = bg.height() > 0 ? FRect.Bottom - (bg.height() - mb) : FRect.Bottom;
    c.BasDroite = bd.height() > 0 ? FRect.Bottom - (bd.height() - mb) : FRect.Bottom;
    c.XHautGauche = hg.height() > 0 ? FRect.Left + hg.width() + mg : FRect.Left;
    c.XBasGauche = bg.height() > 0 ? FRect.Left + bg.width() + mg : FRect.Left;
    c.XHautDroite = hd.height() > 0 ? FRect.Right - (hd.width() - md) : FRect.Right;
    c.XBasDroite = bd.height() > 0 ? FRect.Right - (bd.width() - md) : FRect.Right;

    const auto* grille = dynamic_cast<const TImprimableGrille*>(&FImprimable);
    // True only when grille is not null, which the dereference under the height check relies on.
    const bool tassement = grille && grille->OptionsGrille().RenduGrille.AutoriserTassementGouttieres;

    TResultatDisposition r;
    int32_t taille = ATaille;
    const std::vector<size_t> debuts = DebutsLignes(ADisposition);
    const size_t n = debuts.size() - 1;
    // Offsets are per item, from the start of its line; widths and heights are per line.
    std::vector<int32_t> decalages(AInfos.size(), 0);
    std::vector<int32_t> largeurs(n, 0);
    std::vector<int32_t> hauteurs(n, 0);

    // Clears the solution, so its size no longer signals a fit, but leaves the forced flags in
    // place.
    auto echec = [&r](TypeEtatDisposition AEtat) {
        r.Etat = AEtat;
        r.Solution = {};
        return r;
    };

    for (;;) {
        r.Solution.TaillePolice = taille;
        // Step: measures at the current size.
        const int32_t espace = Mesurer(QStringLiteral(" "), taille, 0).width();
        int32_t hs = 0;
        int32_t wm = 0;
        for (size_t l = 0; l < n; ++l) {
            int32_t x = 0;
            int32_t h = 0;
            for (size_t i = debuts[l]; i < debuts[l + 1]; ++i) {
                const QSize t = Mesurer(AInfos[i].Texte, taille, AInfos[i].Style);
                // The space is measured in the plain style, so the gap is the same between bold
                // and regular items.
                if (i > debuts[l])
                    x += espace;
                decalages[i] = x;
                x += t.width();
                h = std::max(h, t.height());
            }
            largeurs[l] = x;
            hauteurs[l] = h;
            hs += h;
            wm = std::max(wm, x);
        }
        // Width.
        if (wm > W) {
            r.LargeurForcee = true;
            // Width is only roughly proportional to font size, hence the new measuring pass
            // instead of trusting the ratio.
            taille = TailleReduite(taille, W, wm, AMin);
            if (taille == 0)
                return echec(edLargeur);
            continue;
        }
        // Height, with the gaps packed when the grid allows it.
        int32_t g = mh + mb;
        const auto nm1 = int32_t(n) - 1;
        if (H < nm1 * g + hs) {
            r.HauteurForcee = true;
            // HauteurForcee is already set, so packed gaps count as a height constraint even when
            // the font keeps its size.
            const int32_t gTasse = tassement ? 2 * grille->OptionsGrille().RenduGrille.MargesHorairesDansCours() : 0;
            if (tassement && H >= nm1 * gTasse + hs) {
                g = gTasse;
            } else {
                // The gaps do not shrink with the font, so they are taken off first: with H 50,
                // three lines totalling 60 and gaps of 4, size 20 becomes 20 * 42 / 60 = 14.
                taille = TailleReduite(taille, H - nm1 * g, hs, AMin);
                if (taille == 0)
                    return echec(edHauteur);
                continue;
            }
        }
        // Vertical place between the corner limits.
        const int32_t total = hs + nm1 * g;
        const int32_t limiteHaut = std::max(c.HautGauche, c.HautDroite);
        const int32_t limiteBas = std::min(c.BasGauche, c.BasDroite);
        // Centres the text between the corner limits, then lets it spill over them if needed, but
        // not past the rectangle. With edges 0 and 100 and a top limit of 30, a total of 40 starts
        // at 45; a total of 90 gives 20, which would end at 110, so it moves up to 10 and its
        // first lines sit beside the insert.
        int32_t haut = (limiteHaut + limiteBas - total) / 2;
        if (haut < FRect.Top)
            haut = FRect.Top;
        else if (haut + total > FRect.Bottom)
            haut = FRect.Bottom - total;

        // Uses the widths and offsets of the current pass. All items of a line get the same y,
        // whatever their own heights.
        auto placerDans = [&](size_t l, int32_t AGauche, int32_t ADroite, int32_t AY) {
            int32_t debut = AGauche;
            if (FAlignementHorizontal == TypeAlignementHorizontal::tahDroite)
                debut = ADroite - largeurs[l];
            else if (FAlignementHorizontal == TypeAlignementHorizontal::tahCentre)
                debut = (AGauche + ADroite - largeurs[l]) / 2;
            for (size_t i = debuts[l]; i < debuts[l + 1]; ++i)
                r.Solution.PosTextes[i] = QPoint(debut + decalages[i], AY);
        };

        // Sized for every item on each pass, since placerDans writes by index; positions from an
        // abandoned pass are dropped.
        r.Solution.PosTextes.assign(AInfos.size(), QPoint());
        bool recommencer = false;
        bool secondPlacement = false;
        int32_t y = haut;
        for (size_t l = 0; l < n; ++l) {
            int32_t gauche = FRect.Left;
            int32_t droite = FRect.Right;
            // Only lines that overlap an insert vertically are narrowed; the others keep the full
            // width.
            if (y < c.HautGauche)
                gauche = c.XHautGauche;
            if (y + hauteurs[l] > c.BasGauche)
                gauche = c.XBasGauche;
            if (y < c.HautDroite)
                droite = c.XHautDroite;
            if (y + hauteurs[l] > c.BasDroite)
                droite = c.XBasDroite;
            if (droite - gauche < largeurs[l]) {
                r.LargeurForcee = true;
                r.Etat = edInserts;
                // Shrinking the font is tried first. Only when that would go below the minimum
                // does the second placement take over, at the current size.
                const int32_t t = TailleReduite(taille, droite - gauche, largeurs[l], AMin);
                if (t > 0) {
                    taille = t;
                    recommencer = true;
                } else {
                    secondPlacement = true;
                }
                break;
            }
            placerDans(l, gauche, droite, y);
            y += hauteurs[l] + g;
        }
        if (recommencer)
            continue;
        if (secondPlacement) {
            // Every line below both top limits and above both bottom limits, across the whole
            // width.
            const int32_t bas = std::min(limiteBas, FRect.Bottom);
            // Placement starts over from the first line, overwriting whatever the interrupted
            // attempt had set.
            y = haut;
            bool reduit = false;
            for (size_t l = 0; l < n; ++l) {
                y = std::max(y, limiteHaut);
                if (y + hauteurs[l] > bas) {
                    r.HauteurForcee = true;
                    // Scaled on the overflowing line alone: with 9 left for a height of 12, size
                    // 12 becomes 9. No room at all gives 0 and ends in failure.
                    taille = TailleReduite(taille, bas - y, hauteurs[l], AMin);
                    if (taille == 0)
                        return echec(edInserts);
                    // The break leaves only the inner loop; this flag restarts the outer pass,
                    // which tries the placement beside the inserts again at the smaller size.
                    reduit = true;
                    break;
                }
                placerDans(l, FRect.Left, FRect.Right, y);
                y += hauteurs[l] + g;
            }
            if (reduit)
                continue;
        }
        // Set explicitly because an earlier line or pass may have left edInserts in the state.
        r.Etat = edResolu;
        r.Solution.TaillePolice = taille;
        return r;
    }
}

} // namespace orv
