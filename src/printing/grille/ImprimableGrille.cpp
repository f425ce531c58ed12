// The printable grid's walk: the start of a job, the cut of each page into grid blocks, the page
// heading, and the printing of one grid into its block with its footer, the footnotes that fit
// under it and its information block.

#include "printing/grille/ImprimableGrille.h"

#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/grille/SourcesGrilles.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/blocs/RepartiteurBloc.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"

#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"

#include <algorithm>

namespace orv {

namespace {

const QString CleOptionsGrille = QStringLiteral("OptionsGrille");

// Footnote state of a grid after one drawing.
enum TypeEtatRenvoisGrille : uint8_t { erSousGrilleImprimes, erReessayer, erPasSousGrille };

// At most this many footnote lines under a grid, by grids a page.
int32_t LignesRenvoisMaxSousGrille(int32_t ANbGrillesMaxParPage)
{
    // From three grids a page on, no footnote goes under a grid. The footer's lines are taken off
    // this allowance by ImprimerGrille.
    switch (ANbGrillesMaxParPage) {
    case 1:
        return 3;
    case 2:
        return 2;
    default:
        return 0;
    }
}

} // namespace

TImprimableGrille::TImprimableGrille(TRapport& ARapport, Possede<TSourcesGrilles> ASourcesGrilles)
    : TImprimable(ARapport), FSourcesGrilles(std::move(ASourcesGrilles)), FRenvois(FairePossede<TRenvoisCoursImp>())
{
}

TImprimableGrille::~TImprimableGrille()
{
    // Done while all the members still exist.
    ViderSourcesEtRenvois();
    FRectsJours.clear();
}

TOptionsImprimableGrille& TImprimableGrille::OptionsGrille() const
{
    // The pointer form of the cast gives null for options of another kind, which is turned into
    // the exception below.
    auto* o = dynamic_cast<TOptionsImprimableGrille*>(&OptionsExige());
    if (!o)
        throw EInvalidCast(QStringLiteral("Transtypage de classe invalide"));
    return *o;
}

void TImprimableGrille::LireOptions(const TProprietes& AProprietes)
{
    // Without the key, the grid options keep their present values.
    if (AProprietes.ProprieteExiste(CleOptionsGrille))
        OptionsGrille().LireProps(*AProprietes.GetAvecException(CleOptionsGrille).EnProprietes());
    TImprimable::LireOptions(AProprietes);
}

int32_t TImprimableGrille::TailleReserveSousGrille(int32_t ANbLignes) const
{
    const TOptionsImprimable& o = OptionsExige();
    const int32_t h = ANbLignes * o.HauteurLigneCommentaireStd();
    // The margin comes once per group of lines, and not at all for zero lines: with lines of 50
    // and a margin of 20, two lines take 120 and none takes 0.
    return h > 0 ? h + o.MargeCommentaire.VerticalEnPixels() : h;
}

void TImprimableGrille::ViderSourcesEtRenvois()
{
    if (FSourcesGrilles)
        FSourcesGrilles->Vider();
    if (FRenvois)
        FRenvois->Vider();
}

void TImprimableGrille::PrendreColonnesSimples(TBlocImpression& ABloc, int32_t ANbColonnes)
{
    FColonnes.LargeurColonneGauche = 0;
    FColonnes.LargeurColonneDroite = 0;
    FColonnes.SetNbColonnesGrille(ANbColonnes, 0);
    // The block receives the address of FColonnes, not a copy. The label widths of the grid are
    // therefore overwritten, which is why ImprimerGrille comes here only once the grid of the pass
    // is drawn.
    ABloc.SetColonnes(&FColonnes);
}

// ---- the walk

void TImprimableGrille::InitialiserParcours()
{
    ViderSourcesEtRenvois();
}

void TImprimableGrille::DebuterImpression()
{
    FRectsJours.clear();
    TImprimable::DebuterImpression();
    const TOptionsImprimableGrille& o = OptionsGrille();
    // The count includes empty grids; it is the total for the progress, so the sources are filled
    // before InitProgression.
    const int32_t nbGrilles = FSourcesGrilles->RemplirSourcesGrilles(o);
    // A starting value, replaced by DonnerDecoupagePage at the first new page cut for grids.
    FNbGrillesSurPageCourante = Rapport().Options().NbRepetitionsPourMassicotage > 1 ? 1 : o.NbGrillesMaxParPage;
    FRenvois->Vider();
    Rapport().InitProgression(nbGrilles);
    FRenvoiTronqueIgnore = false;
    FRectsJours.clear();
    FCachePolices.Vider();
}

void TImprimableGrille::Avancer()
{
    FSourcesGrilles->Avancer();
}

bool TImprimableGrille::EstEpuise()
{
    return FSourcesGrilles->EstEpuise();
}

bool TImprimableGrille::ARenvoisEnAttente()
{
    // Number 0 stands for no grid, here as in the block history.
    return FRenvois->GetNumeroGrilleATraiter() != 0;
}

// ---- page cutting

int32_t TImprimableGrille::CompterGrillesPage()
{
    if (FSourcesGrilles->EstEpuise())
        return 0;
    const TOptionsImprimableGrille& o = OptionsGrille();
    // Counting moves the sources forward, so the place is kept and restored at the end; otherwise
    // the grids counted would never be printed.
    const int32_t depart = FSourcesGrilles->NumeroCourant();
    int32_t n = 0;
    for (;;) {
        // Ignored empty grids are passed over without taking a place. With a maximum of 4 and grid
        // 2 empty, grids 1, 3, 4 and 5 are counted; if grid 4 asks for an early page break, the
        // count stops at 2.
        if (!(o.IgnorerGrillesVides && FSourcesGrilles->GrilleCouranteEstVide(o)))
            ++n;
        FSourcesGrilles->Avancer();
        if (FSourcesGrilles->EstEpuise())
            break;
        // Tested after moving on: the request of the page's first grid is already met by the page
        // it starts.
        if (o.AutoriserSautPageAnticipe && FSourcesGrilles->CourantDemandeSautPageAnticipe())
            break;
        if (n >= o.NbGrillesMaxParPage)
            break;
    }
    FSourcesGrilles->AllerAuNumero(depart);
    return n;
}

void TImprimableGrille::DonnerDecoupagePage(bool AEstNouvellePage, bool APourRenvois,
                                            TypePositionnementBloc& APositionnement, QSize& ATailleBloc)
{
    // ImprimerBloc takes this step back when the block stays unused.
    FIndiceBlocSurPageCourante = AEstNouvellePage ? 0 : FIndiceBlocSurPageCourante + 1;
    const TOptionsImprimableGrille& o = OptionsGrille();
    if (APourRenvois) {
        if (o.EstRenvoisParBloc) {
            const auto& entrees = FHistoriqueBlocsRenvois.TabInfosRenvois;
            // Footnote blocks take the places recorded for the grid blocks of the page. Past the
            // last record the caller's positioning is left unchanged.
            if (FIndiceBlocSurPageCourante < FNbGrillesSurPageCourante &&
                FIndiceBlocSurPageCourante < int32_t(entrees.size()))
                APositionnement = entrees[size_t(FIndiceBlocSurPageCourante)].PositionnementBloc;
            ATailleBloc = FHistoriqueBlocsRenvois.TailleBloc;
        } else {
            TImprimable::DonnerDecoupagePage(AEstNouvellePage, APourRenvois, APositionnement, ATailleBloc);
        }
        return;
    }
    // The optimised count is made on a new page only, because later blocks find the sources
    // already advanced and would count the following grids.
    if (!o.OptimiserNbGrillesParPage)
        FNbGrillesSurPageCourante = o.NbGrillesMaxParPage;
    else if (AEstNouvellePage)
        FNbGrillesSurPageCourante = CompterGrillesPage();

    // The count is 0 when the sources are exhausted or hold only ignored empty grids: the block is
    // then skipped.
    APositionnement = FNbGrillesSurPageCourante != 0 ? impActionForcerUtilisationTotalBloc : impIgnorerBloc;
    // Needed only within a page, a new page having already made the break. The flag is added to
    // the positioning chosen above.
    if (!AEstNouvellePage && !o.AutoriserRepetitionGrilles && !FSourcesGrilles->EstEpuise() &&
        FSourcesGrilles->CourantDemandeSautPageAnticipe() && o.AutoriserSautPageAnticipe)
        APositionnement |= impActionSautPageForcer;

    const QSize repartition =
        Rapport().RepartiteurBloc().RepartirBlocs(FNbGrillesSurPageCourante, Rapport().Options().Orientation);
    ATailleBloc = Rapport().DecoupageRegulierDeLaPage(repartition.width(), repartition.height(), &o.GouttieresBlocs);

    if (o.EstRenvoisParBloc) {
        if (AEstNouvellePage)
            FHistoriqueBlocsRenvois = {};
        FHistoriqueBlocsRenvois.TailleBloc = ATailleBloc;
        // One record per grid block cut, which ImprimerBloc relies on when it removes the last
        // one. The number is 0 once the sources are exhausted.
        FHistoriqueBlocsRenvois.TabInfosRenvois.push_back(
            {APositionnement, FSourcesGrilles->EstEpuise() ? 0 : FSourcesGrilles->NumeroCourant()});
    }
}

// ---- page heading

void TImprimableGrille::DonnerLignesEnTete(QStringList& ALignes)
{
    ALignes.clear();
}

void TImprimableGrille::ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille)
{
    QStringList lignes;
    DonnerLignesEnTete(lignes);
    // Without heading lines, the origin and the size stay as received.
    if (lignes.isEmpty())
        return;
    const TOptionsImprimable& o = OptionsExige();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.SetNumLigneRef(0);
    ABloc.SetPosLigneRef(0);
    PrendreColonnesSimples(ABloc, 1);
    ABloc.SetHauteurCellule(o.HauteurLigneStd());
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.Nom = o.Police.Nom;
        canvas.Police.Hauteur = -o.Police.TailleSouhaiteeEnPixels();
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        for (int32_t i = 0; i < lignes.size(); ++i)
            TDessinImp::EcrireTexte(canvas, ABloc.GetCellule(i, 1), lignes[i], taLeftJustify, taCenter, true,
                                    QStringLiteral("."));
    }
    // Advances by the height of the text rows, so it must come before the row height is changed
    // for the margin.
    ABloc.AvancerLigneRef(int32_t(lignes.size()), true);
    // The margin is laid as a row of its own, at least 1 pixel high even when the option gives 0.
    ABloc.SetHauteurCellule(std::max(o.MargeCommentaire.VerticalEnPixels(), 1));
    ABloc.AvancerLigneRef(1, true);
    // The origin goes down by what the height loses, so the bottom of the area does not move: two
    // lines of 100 and a margin of 30 shift it by 230.
    AOrigine.ry() += ABloc.PosLigneRef();
    ATaille.rheight() -= ABloc.PosLigneRef();
}

// ---- one grid

int32_t TImprimableGrille::NbLignesPiedGrille(TBlocImpression&, TCoursDansGrille&, int32_t& ANbColonnes)
{
    ANbColonnes = 1;
    // Must agree with the rows ImprimerPiedGrille writes, since the reserve under the grid is
    // computed from it.
    return OptionsGrille().PiedGrilles.isEmpty() ? 0 : 1;
}

// Expects the reference line at the reserve and the simple columns in place. It uses the margin
// and one comment line, the height TailleReserveSousGrille gives for one line, or 1 pixel more
// when the margin is 0.
void TImprimableGrille::ImprimerPiedGrille(TBlocImpression& ABloc, TCoursDansGrille&)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.SetHauteurCellule(std::max(o.MargeCommentaire.VerticalEnPixels(), 1));
    ABloc.AvancerLigneRef(1, true);
    ABloc.SetHauteurCellule(o.HauteurLigneCommentaireStd());
    const TRect cellule = ABloc.GetCellule(ABloc.NumLigneRef(), 1);
    {
        TFontSauvegarde sauvegarde(canvas.Police);
        canvas.Police.Nom = o.PoliceCommentaire.Nom;
        canvas.Police.Hauteur = -o.PoliceCommentaire.TailleSouhaiteeEnPixels();
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = fsBold;
        TDessinImp::EcrireTexte(canvas, cellule, o.PiedGrilles, taRightJustify, taCenter, true, QStringLiteral("."));
    }
    if (Rapport().Options().DebugTrace)
        TracerRectDebug(canvas, cellule, clTracePiedGrille);
}

bool TImprimableGrille::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TOptionsImprimableGrille& o = OptionsGrille();
    if (Rapport().Options().DebugTrace)
        TracerRectDebug(*ABloc.Canvas(), ABloc.Rect(), clTraceBlocGrille);
    bool utilise = false;
    // Undoes the two effects of DonnerDecoupagePage for this block, the record and the index, so
    // the next block takes the same place.
    auto oublierBloc = [this]() {
        if (!FHistoriqueBlocsRenvois.TabInfosRenvois.empty())
            FHistoriqueBlocsRenvois.TabInfosRenvois.pop_back();
        --FIndiceBlocSurPageCourante;
    };
    try {
        const Possede<TCoursDansGrille> cours = FSourcesGrilles->CreerCoursDansGrilleCourante(o);
        cours->InitialiserCours(o, false);
        // An ignored empty grid draws nothing and leaves the block unused, which the result tells
        // the caller.
        if (!(o.IgnorerGrillesVides && cours->EstVide())) {
            ImprimerGrille(ABloc, *cours, utilise);
            FSourcesGrilles->AffecterNumeroPageDansGrilleCourante(Rapport().NumeroDernierePage());
        }
    } catch (...) {
        // Once drawing has begun the block carries marks and keeps its place, even when the
        // drawing fails.
        if (!utilise)
            oublierBloc();
        throw;
    }
    // Ignored empty grids count too, as they do in the total given at the start.
    Rapport().Progresser(1);
    if (!utilise)
        oublierBloc();
    return utilise;
}

void TImprimableGrille::ImprimerGrille(TBlocImpression& ABloc, TCoursDansGrille& ACours, bool& ABlocUtilise)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TCanevasImp& canvas = *ABloc.Canvas();
    ACours.PositionnerCoursDansGrille(o);
    // Set before anything is written, so that an exception from the title or the grid still finds
    // the block used.
    ABlocUtilise = true;
    // Puts the reference line past the title before the footer is asked for its lines. Each pass
    // below erases this title and writes it again.
    ImprimerTitreGrille(ABloc);
    int32_t colonnesPied = 1;
    const int32_t lignesPied = NbLignesPiedGrille(ABloc, ACours, colonnesPied);
    int32_t lignesRenvois = 0;
    if (o.GestionRenvois == TypeGestionRenvoisImp::impRenvoisSousBloc)
        lignesRenvois = LignesRenvoisMaxSousGrille(o.NbGrillesMaxParPage);
    // Footer and footnotes share the allowance: one grid a page with a one-line footer leaves 3 -
    // 1 = 2 footnote lines.
    lignesRenvois = std::max(lignesRenvois - lignesPied, 0);

    const uint32_t numero = uint32_t(FSourcesGrilles->NumeroCourant());
    TypeEtatRenvoisGrille etat = erReessayer;
    // The footnotes are known only once the courses are drawn, and room for them shrinks the grid,
    // which may create more. Pass 0 therefore reserves no line for them, pass 1 one line, and so
    // on. With 2 lines allowed and neither pass 1 nor pass 2 enough, pass 3 draws the grid at full
    // height again and leaves its footnotes for later.
    for (int32_t essai = 0; etat == erReessayer; ++essai) {
        ABloc.InitPositions();
        // Erases the drawing of the previous pass, whose grid had another height.
        TDessinImp::PeindreRect(canvas, ABloc.Rect(), clWhite, 10);
        ImprimerTitreGrille(ABloc);

        int32_t reserve = lignesPied > 0 ? TailleReserveSousGrille(lignesPied) : 0;
        if (lignesRenvois > 0)
            reserve += TailleReserveSousGrille(essai);
        int32_t hauteurInfos = 0;
        int32_t colonnesInfos = 1;
        if (o.NbGrillesMaxParPage == 1 && !o.AutoriserRepetitionGrilles) {
            TailleInfosSousBloc(ABloc, hauteurInfos, colonnesInfos);
            if (hauteurInfos > 0)
                reserve += hauteurInfos;
        }
        // Must precede the grid, which is laid out in the height left above the reserve.
        ABloc.SetReserve(reserve);

        FTailleDatesDansGrille = 0;
        DessinerFondGrille(ABloc, ACours.CoordsUtiles());
        if (o.DatesJourParJour && o.HorairesSurUneSemaine())
            DessinerCellulesDates(ABloc, ACours.CoordsUtiles());

        // The walk over the courses restarts at each pass, the previous one having reached its
        // end.
        ACours.InitialiserParcours();
        while (ACours.CoursSuivant()) {
            const TRect rect = RectCoursCourant(ABloc, ACours);
            canvas.Stylo.Epaisseur = 1;
            DessinerCours(ACours, canvas, rect);
        }
        DessinerSeparationsJours(ABloc, ACours.CoordsUtiles());

        if (lignesPied > 0) {
            ABloc.AvancerALaReserve();
            PrendreColonnesSimples(ABloc, colonnesPied);
            ImprimerPiedGrille(ABloc, ACours);
            // What remains is the room of the footnotes and of the information block.
            ABloc.SetReserve(ABloc.Reserve() - TailleReserveSousGrille(lignesPied));
        }

        if (!FRenvois->GetRenvoisGrille(numero) || lignesRenvois == 0) {
            etat = erPasSousGrille;
        } else if (essai == 0) {
            etat = erReessayer;
        } else if (ImprimerRenvoisSousGrille(ABloc, essai)) {
            etat = erSousGrilleImprimes;
        } else {
            etat = erReessayer;
            // The last allowed line was not enough: the next pass reserves nothing and ends in the
            // first branch above.
            if (essai == lignesRenvois)
                lignesRenvois = 0;
        }
        // Footnotes printed here must not be printed again later, and those of an abandoned pass
        // are made anew by the next one. They stay pending only when none goes under the grid.
        if (etat != erPasSousGrille)
            FRenvois->SupprimerRenvoisGrille(numero);

        // Waits for the final pass and comes after the footnotes, so it takes the bottom of the
        // reserve.
        if (etat != erReessayer && ABloc.Reserve() > 0 && hauteurInfos > 0) {
            ABloc.AvancerALaReserve();
            PrendreColonnesSimples(ABloc, colonnesInfos);
            ImprimerInfosSousBloc(ABloc);
        }
    }
    if (etat == erPasSousGrille)
        FRenvois->ReinitialiserNumerosRenvois();
}

} // namespace orv
