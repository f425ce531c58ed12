/*
 * Builds the blocks, tab groups and move templates of the course grid, and paints in each cell how
 * well it suits the course being moved. During a paint event the base class calls back for each
 * cell; the cell becomes a place and a set of weeks, those weeks are sorted by the diagnosis, and
 * the result becomes two coloured halves and up to two numbers. The region being painted and a
 * one-entry week count are kept between these calls to avoid repeated work.
 */
#include "screens/planning/grille/SXGrilleCours.h"

#include "screens/planning/grille/SXBlocCours.h"
#include "screens/planning/grille/SXGroupeOngletsCours.h"

#include "controls/grillemodele/InfoBloc.h"
#include "controls/grillemodele/InfoCommuneGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/RangeurBlocs.h"
#include "controls/grillevue/MultiGrille.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/cours/ContexteGrilleCours.h"
#include "grid/cours/DiagnosticGrilleCours.h"
#include "grid/cours/InfoCoursOzm.h"
#include "platform/rtl/Possede.h"
#include "solver/diagnostic/Diagnostics.h"
#include "solver/valeurs/ValPlaces.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace orv {

namespace {

// A placed course counts the weeks of AS it really occupies. An unplaced one counts the weeks it
// could use, capped by the number it needs: 10 possible weeks for a course of 4 give 4.
int32_t SemainesACours(const TypeCours& ACours, const TypeDomaine& AS)
{
    if (ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose)
        return int32_t((AS & ACours.DomaineCours).NombreSemaines());
    return int32_t(std::min((AS & ACours.DomainePotentiel).NombreSemaines(), ACours.NombreSemaines));
}

// The weeks of A that are not in B: {1, 2, 3} without {2} gives {1, 3}.
TypeDomaine SansSemainesMarge(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() & ~B.Masquee());
}

TypeDomaine UnionSemainesMarge(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.Masquee() | B.Masquee());
}

} // namespace

// Adds up the weeks of the course's children, or of the course itself when it has none; a child
// whose record is not found adds nothing. The cache holds one result keyed by course and weeks
// only, so a change to the course's data is not seen until the entry is reset or the key changes.
int32_t NombreSemainesATraiter(const TBaseXiOV& AXiB, uint32_t ANumeroCours, const TypeDomaine& AS,
                               TypeCacheSemainesATraiter& cache)
{
    if (cache.Valide && cache.Cours == ANumeroCours && cache.Domaine == AS)
        return cache.Valeur;
    int32_t total = 0;
    std::vector<uint32_t> fils = AXiB.RequetesCours()->ListeFils(ANumeroCours);
    if (fils.empty())
        fils.push_back(ANumeroCours);
    for (uint32_t n : fils) {
        TypeCours c;
        if (AXiB.XiCours()->TryGet(n, c))
            total += SemainesACours(c, AS);
    }
    cache = {true, ANumeroCours, AS, total};
    return total;
}

TSXGrilleCours::TSXGrilleCours(QWidget* AParent, bool ATranchesVerticales, Possede<TRangeurBlocs> ARangeur,
                               Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                               Possede<TInfoGrille> AInfoGrille)
    : TSXGrilleStd(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions), AMultiGrille,
                   std::move(AInfoGrille))
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    setFont(police);
}

TSXGrille* TSXGrilleCours::CreerGrilleSemblable(QWidget* AParent, bool ATranchesVerticales,
                                                Possede<TRangeurBlocs> ARangeur,
                                                Possede<TOptionsGrille> AOptions, TSXMultiGrille* AMultiGrille,
                                                Possede<TInfoGrille> AInfoGrille) const
{
    // Owned by AParent, as every Qt child.
    auto* g = FairePossede<TSXGrilleCours>(AParent, ATranchesVerticales, std::move(ARangeur), std::move(AOptions),
                                           AMultiGrille, std::move(AInfoGrille))
                  .release();
    // The new grid shares this grid's source, so both draw their blocks from the same data.
    g->SetSourceBlocs(FSource);
    return g;
}

Possede<TSXBloc> TSXGrilleCours::CreerBloc(TInfoBloc* AInfoBloc, TSXGroupeOnglets* AGroupe)
{
    // -1 in the set marks every slice as a booking request; otherwise only the listed slices get a
    // booking block. A block without course information fails the cast and becomes an ordinary
    // course block.
    if (const auto* ozm = dynamic_cast<const TInfoCoursOzm*>(AInfoBloc->InfoCours))
        if (ozm->FTrancheDemandeReservation.Contient(AInfoBloc->Tranche) || ozm->FTrancheDemandeReservation.Contient(-1))
            return FairePossede<TSXBlocReservation>(this, AInfoBloc, AGroupe);
    return FairePossede<TSXBlocCours>(this, AInfoBloc, AGroupe);
}

Possede<TSXGroupeOnglets> TSXGrilleCours::CreerGroupeOnglets(int32_t ANumeroGroupe)
{
    return FairePossede<TSXGroupeOngletsCours>(this, ANumeroGroupe);
}

Possede<TSXGabaritDeplacement> TSXGrilleCours::CreerGabaritDeplacement(int32_t ATranche,
                                                                             TypeCouleurGrille ACouleurActif,
                                                                             TypeCouleurGrille ACouleurPassif)
{
    return FairePossede<TSXGabaritDeplacementCours>(this, ACouleurPassif, ACouleurActif, ATranche);
}

IContexteGrilleCours* TSXGrilleCours::ContexteCours() const
{
    return dynamic_cast<IContexteGrilleCours*>(&InfoGrille());
}

void TSXGrilleCours::SetSourceBlocs(std::shared_ptr<ISourceBlocsCours> ASource)
{
    FSource = std::move(ASource);
    update();
}

void PlaceEtSemainesDeCellule(const IContexteGrilleCours& AContexte, const TypeCelluleMaster& ACellule, uint32_t& APlace,
                              TypeDomaine& ASemaines)
{
    TypePosition position;
    position.Plage = ACellule.Plage;
    position.HoraireDebut = ACellule.Horaire;
    // One unit long, so the answer concerns this cell alone and not the full length of the moved
    // course.
    position.Duree = 1;
    position.Tranches.Ajouter(ACellule.Tranche);
    AContexte.PositionEnPlaceEtDomaine(position, APlace, ASemaines);
}

// Returns the default value, which the painter takes as nothing to draw, whenever no course is
// being moved, the diagnosis is not available or the cell has no valid place. Otherwise it
// compares h, the weeks to place, with the weeks this place offers.
TypeEvaluationCelluleDiagnostic TSXGrilleCours::EvaluerCelluleDiagnostic(const TypeCelluleMaster& ACellule) const
{
    TypeEvaluationCelluleDiagnostic e;
    const IContexteGrilleCours* ctx = ContexteCours();
    const auto* diag = dynamic_cast<const TDiagnosticGrilleCours*>(InfoGrille().InfoCommune()->Diagnostic());
    const TInfoCours* deplace = InfoGrille().InfoCoursEnDeplacement();
    if (ctx == nullptr || diag == nullptr || deplace == nullptr || ctx->XiB() == nullptr)
        return e;
    const TDiagnostics* diagnostics = diag->GetDiagnostics();
    const TValPlaces* valeurs = diag->GetValPlaces();
    if (diagnostics == nullptr || valeurs == nullptr)
        return e;
    uint32_t P = 0;
    TypeDomaine W;
    PlaceEtSemainesDeCellule(*ctx, ACellule, P, W);
    const TBaseXiOV& b = *ctx->XiB();
    // Checked before P is used to query the diagnosis.
    if (P >= b.ParametresTemps()->PlacesParSemaine())
        return e;
    TypeCours cours;
    if (!b.XiCours()->TryGet(deplace->NumeroRef, cours))
        return e;
    // S is the set of weeks in play: possible for the course, selected in the grid and covered by
    // the cell.
    const TypeDomaine S = cours.DomainePotentiel & ctx->GetDomaineSelection() & W;
    const int32_t h = NombreSemainesATraiter(b, deplace->NumeroRef, S, FCacheSemaines);
    if (h == 0)
        return e;
    // B gathers the blocked and holiday weeks. It is taken out of every set below, so a week both
    // blocked and tolerated counts as blocked.
    const TypeDomaine B = UnionSemainesMarge(diagnostics->DomaineBloquantCours(P, TypeGenreDomaine::DDomainePotentiel),
                                        diagnostics->DomaineFerieCours(P, TypeGenreDomaine::DDomainePotentiel));
    const TypeDomaine T = SansSemainesMarge(diagnostics->DomaineTolereCours(P, TypeGenreDomaine::DDomainePotentiel), B);
    // X holds the free weeks for which this place is not among the best. G, below, is then what
    // remains of S: best weeks, neither blocked nor tolerated. With S = 1 to 10, B = {1, 2}, T =
    // {3} and best weeks {4, 5}, A is 3 to 10, X is 6 to 10 and G is {4, 5}.
    const TypeDomaine X = SansSemainesMarge(SansSemainesMarge(SansSemainesMarge(S, valeurs->MeilleurDomaine(P)), B), T);
    const TypeDomaine A = SansSemainesMarge(S, B);
    const TypeDomaine G = SansSemainesMarge(SansSemainesMarge(A, T), X);
    const int32_t nG = int32_t(G.NombreSemaines()), nA = int32_t(A.NombreSemaines());
    // Enough best weeks for the whole need: both halves take the "possible" colour and no number
    // is shown.
    if (nG >= h) {
        e.RemplissageGauche = 1;
        e.RemplissageDroite = 1;
    } else if (nA < h) {
        // Too few weeks even with the less good ones: no fill, only the two counts. With h = 4, nA
        // = 3 and nG = 1 they are 1 and 2.
        e.MeilleuresSemaines = nG;
        e.AutresSemaines = nA - nG;
    } else {
        // Enough weeks, but not all of them good. In the example above with h = 4, week 3 is
        // tolerated, so the right half gets 2, the left gets 1, and the counts are 2 best weeks
        // and min(8 - 2, 4 - 2) = 2 others.
        e.RemplissageDroite = (A & T).EstVide() ? 3 : 2;
        // When all the usable weeks are tolerated ones, both halves get 2 and no count is given.
        if (SansSemainesMarge(A, T).EstVide())
            e.RemplissageGauche = 2;
        else {
            e.RemplissageGauche = 1;
            e.MeilleuresSemaines = nG;
            if (nG > 0)
                e.AutresSemaines = std::min(nA - nG, h - nG);
        }
    }
    return e;
}

void TSXGrilleCours::paintEvent(QPaintEvent* AEvenement)
{
    // The cell callbacks do not receive the event, so its region is kept here for them. It is
    // emptied afterwards because an empty region means "skip no cell" to PeindreMargeDiagnostic.
    FRegionPeinte = AEvenement->region();
    TSXGrilleStd::paintEvent(AEvenement);
    FRegionPeinte = QRegion();
}

void TSXGrilleCours::PeindreDiagnosticCellule(QPainter& APainter, const TypeRectPixels& AoRect, QPoint,
                                              const TypeCelluleMaster& ACellule)
{
    PeindreMargeDiagnostic(APainter, AoRect, ACellule);
}

void TSXGrilleCours::PeindreMargeDiagnostic(QPainter& APainter, const TypeRectPixels& AoRect,
                                            const TypeCelluleMaster& ACellule)
{
    // An empty rectangle paints nothing, but it does reset the cached week count, so the next cell
    // evaluated computes it afresh.
    if (AoRect.Largeur() <= 0 || AoRect.Hauteur() <= 0) {
        FCacheSemaines = {};
        return;
    }
    // A drag step invalidates only the cells the template left and reached.
    if (!FRegionPeinte.isEmpty() && !FRegionPeinte.intersects(oEcran(AoRect)))
        return;
    const TypeEvaluationCelluleDiagnostic e = EvaluerCelluleDiagnostic(ACellule);
    if (e == TypeEvaluationCelluleDiagnostic{})
        return;
    TypeOptionsGrillePaint p;
    Options().Paint(p);
    const TypeOptionsGrilleDiagnostic& d = Options().Diagnostic;
    APainter.save();
    const int32_t largeur = AoRect.Largeur(), hauteur = AoRect.Hauteur();
    // For a cell 80 wide and a trim of 25, dxM is 20 and the coloured area M runs from 20 to 60;
    // top and bottom each lose 20 percent.
    const int32_t dxM = largeur * p.ROGNER_MARGE_DIAGNOSTIC / 100, dyM = hauteur * 20 / 100;
    const TypeRectPixels M{AoRect.Left + dxM, AoRect.Top + dyM, AoRect.Right - dxM, AoRect.Bottom - dyM};
    // N only bounds the numbers: at 15 percent of 80 it runs from 12 to 68, leaving a band on each
    // side for one count.
    const int32_t dxN = largeur * Options().Taille.ROGNER_MEILLEURE_PLACE / 100;
    const TypeRectPixels N{AoRect.Left + dxN, AoRect.Top, AoRect.Right - dxN, AoRect.Bottom};
    const auto couleur = [&](int32_t AGenre) {
        // Codes are 1 possible, 2 pedagogical, anything else excluded. 0 means no fill and is
        // filtered out before the call.
        return AGenre == 1 ? d.COULEUR_EVAL_POSSIBLE : AGenre == 2 ? d.COULEUR_EVAL_PEDAGOGIQUE : d.COULEUR_EVAL_EXCLUE;
    };
    // Both halves use this same edge, so rounding leaves neither a gap nor an overlap between
    // them.
    const int32_t milieu = (M.Left + M.Right) / 2;
    if (e.RemplissageGauche != 0)
        oFillRect(APainter, {M.Left, M.Top, milieu, M.Bottom}, couleur(e.RemplissageGauche));
    if (e.RemplissageDroite != 0)
        oFillRect(APainter, {milieu, M.Top, M.Right, M.Bottom}, couleur(e.RemplissageDroite));
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(std::max(1, p.TAILLE_POLICE_BLOC));
    APainter.setFont(police);
    APainter.setBrush(Qt::NoBrush);
    // The best weeks are written to the left of N and the others to the right, each in the colour
    // of its kind; a count of 0 is not written.
    if (e.MeilleuresSemaines > 0) {
        APainter.setPen(Couleur(d.COULEUR_EVAL_POSSIBLE));
        oTextRect(APainter, {AoRect.Left + 1, AoRect.Top, N.Left, AoRect.Bottom}, QString::number(e.MeilleuresSemaines),
                  true, 0, Qt::AlignVCenter, Qt::AlignHCenter);
    }
    if (e.AutresSemaines > 0) {
        APainter.setPen(Couleur(d.COULEUR_EVAL_PEDAGOGIQUE));
        oTextRect(APainter, {N.Right, AoRect.Top, AoRect.Right, AoRect.Bottom}, QString::number(e.AutresSemaines), true,
                  0, Qt::AlignVCenter, Qt::AlignHCenter);
    }
    APainter.restore();
}

} // namespace orv
