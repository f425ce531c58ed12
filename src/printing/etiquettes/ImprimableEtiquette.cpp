/*
 * Lays out sheets of labels for the print engine and draws them, one block per label position,
 * empty positions included. DebuterImpression restarts the walk and counts the positions,
 * DonnerDecoupagePage places and sizes the block of the current one, ImprimerBloc fills it, and
 * Avancer moves the walk on. The source's current position is the shared state: placing and
 * drawing both derive column and row from it, so it must not move between the two. TailleBloc and
 * RectTexte both allow for the edge the printer cannot reach, so a change to that rule in one must
 * be matched in the other.
 */
#include "printing/etiquettes/ImprimableEtiquette.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/etiquettes/SourcesEtiquettes.h"
#include "printing/grille/FormatteurContenu.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsEtiquette.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// What the printer cannot reach beyond the sheet's margin on each side (0 left, 1 top, 2 right,
// 3 bottom), in pixels.
struct TDeficits
{
    int32_t Cote[4] = {0, 0, 0, 0};
};

} // namespace

TImprimableEtiquette::TImprimableEtiquette(TRapport& ARapport, Possede<TRenduEtiquette> ARendu,
                                           Possede<TSourcesEtiquettes> ASources)
    : TImprimable(ARapport), FSourcesEtiquettes(std::move(ASources))
{
    auto options = FairePossede<TOptionsImprimableEtiquette>(std::move(ARendu));
    // The label's own paddings are its only inner margins.
    options->MargesTexte = TMarges();
    for (int slot = 0; slot < 4; ++slot)
        options->MargesTexte.SetMarge(slot, 0);
    SetOptions(std::move(options));
}

TImprimableEtiquette::~TImprimableEtiquette() = default;

TOptionsImprimableEtiquette& TImprimableEtiquette::OptionsEtiquette() const
{
    // The cast is unchecked and relies on the constructor having installed options of this type;
    // replacing them with another type would break every caller.
    return static_cast<TOptionsImprimableEtiquette&>(OptionsExige());
}

const TMarges& TImprimableEtiquette::MargesNonImprimables() const
{
    // Static because a reference is returned: it has to outlive the call when the report has no
    // target.
    static const TMarges aucune;
    const TCibleRapport* cible = Rapport().CibleRapport();
    return cible ? cible->Options().MargesNonImprimable : aucune;
}

void TImprimableEtiquette::DebuterImpression()
{
    // The progress runs over the label positions, not per source as the engine's default.
    FSourcesEtiquettes->InitialiserParcours();
    // The total counts positions, not people: 10 people filled top to bottom on a 2 × 8 sheet give
    // 15, since person 8 sits at position 15. ImprimerBloc advances the progress by one per
    // position to match.
    Rapport().InitProgression(FSourcesEtiquettes->RemplirSourcesEtiquettes(OptionsEtiquette()));
}

bool TImprimableEtiquette::EstEpuise()
{
    return FSourcesEtiquettes->EstEpuise();
}

void TImprimableEtiquette::Avancer()
{
    FSourcesEtiquettes->Avancer();
}

QSize TImprimableEtiquette::TailleEtiquette() const
{
    const TRenduEtiquette& e = OptionsEtiquette().RenduEtiquette();
    const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
    // Rounded down: a sheet of labels that fits exactly stays on its page.
    const QSize ppp = c.PixelsPerInchPrinter();
    // The unit is a tenth of a millimetre, 254 to the inch. At 600 dpi a 70 mm label is 1653.5
    // pixels, cut to 1653: three take 4959 of an A4 width of 4961, where 1654 would take 4962.
    return QSize(int32_t(std::floor(e.Largeur10eMM / 254.0L * ppp.width())),
                 int32_t(std::floor(e.Hauteur10eMM / 254.0L * ppp.height())));
}

void TImprimableEtiquette::RetirerMargesNonImprimables(QSize& ATaille, int32_t AColonne, int32_t ALigne) const
{
    const TRenduPlanche& planche = OptionsEtiquette().RenduPlanche();
    const TMarges& ni = MargesNonImprimables();
    const auto deficit = [&](int ASlot) {
        // Only the part the sheet's margin does not already cover is lost: 100 unreachable pixels
        // cost 100 with no margin, 40 with a margin of 60, and nothing from 100 up.
        return std::max(0, ni.GetMargeEnPixels(ASlot) - planche.Marges.GetMargeEnPixels(ASlot));
    };
    // The four tests are independent, so a label alone in its row loses both its left and right
    // shares.
    if (AColonne == 1)
        ATaille.rwidth() -= deficit(0);
    if (AColonne == planche.EtiquettesParLigne())
        ATaille.rwidth() -= deficit(2);
    if (ALigne == 1)
        ATaille.rheight() -= deficit(1);
    if (ALigne == planche.EtiquettesParColonne())
        ATaille.rheight() -= deficit(3);
}

QSize TImprimableEtiquette::TailleBloc(int32_t AColonne, int32_t ALigne) const
{
    const TOptionsImprimableEtiquette& o = OptionsEtiquette();
    const int32_t nx = std::max(1, o.RenduPlanche().EtiquettesParLigne());
    const int32_t ny = std::max(1, o.RenduPlanche().EtiquettesParColonne());
    QSize taille = TailleEtiquette();
    RetirerMargesNonImprimables(taille, AColonne, ALigne);
    // The last column (row) loses what the sheet's labels and gutters would pass the page by:
    // labels overflowing within the tolerance, or pixels lost to rounding.
    if (AColonne == nx) {
        int32_t total = o.GouttieresBlocs.HorizontalEnPixels() * (nx - 1);
        for (int32_t x = 1; x <= nx; ++x) {
            QSize t = TailleEtiquette();
            // The sum uses the widths after the edge shortening, otherwise the last column would
            // be charged a second time for what the edges already gave up.
            RetirerMargesNonImprimables(t, x, ALigne);
            total += t.width();
        }
        // If the columns add up to 4784 pixels on a page of 4761, the last one gives up 23. A
        // sheet narrower than the page is never stretched.
        taille.rwidth() -= std::max(0, total - Rapport().TaillePage().width());
    }
    if (ALigne == ny) {
        int32_t total = o.GouttieresBlocs.VerticalEnPixels() * (ny - 1);
        for (int32_t y = 1; y <= ny; ++y) {
            QSize t = TailleEtiquette();
            RetirerMargesNonImprimables(t, AColonne, y);
            total += t.height();
        }
        taille.rheight() -= std::max(0, total - Rapport().TaillePage().height());
    }
    // Keeps the block at least one pixel each way, whatever the shortenings took.
    return QSize(std::max(1, taille.width()), std::max(1, taille.height()));
}

void TImprimableEtiquette::DonnerDecoupagePage(bool APageVierge, bool, TypePositionnementBloc& APositionnement,
                                               QSize& ATailleBloc)
{
    // Positions run row by row even when people are filled top to bottom; PersonneEtiquette alone
    // applies that order. An exhausted walk stands at 0, hence the floor of 1.
    const TPlaceEtiquette place = PlaceEtiquette(std::max(1, FSourcesEtiquettes->NumeroCourant()), OptionsEtiquette());
    // Every label keeps its whole block: the next row starts under the labels, not under their text.
    APositionnement = impActionForcerUtilisationTotalBloc;
    // The first label of a sheet breaks the page only if something is already on it. On a 2 × 8
    // sheet, position 17 is column 1, row 1 again and so opens the second sheet.
    if (place.Colonne == 1 && place.Ligne == 1)
        APositionnement |= APageVierge ? impActionForcerAGauche : impActionSautPageForcer;
    else if (place.Colonne == 1)
        APositionnement |= impActionForcerAGauche;
    ATailleBloc = TailleBloc(place.Colonne, place.Ligne);
}

TRect TImprimableEtiquette::RectTexte(const TRect& ABloc, int32_t AColonne, int32_t ALigne) const
{
    const TOptionsImprimableEtiquette& o = OptionsEtiquette();
    const TRenduPlanche& planche = o.RenduPlanche();
    const TMarges& padding = o.RenduEtiquette().Padding;
    const TMarges& ni = MargesNonImprimables();
    // The indent on one side: the padding, less what the block already lost on the sheet's edge.
    const auto retrait = [&](int ASlot, bool ABord) {
        const int32_t p = padding.GetMargeEnPixels(ASlot);
        const int32_t m = ni.GetMargeEnPixels(ASlot);
        const int32_t marge = planche.Marges.GetMargeEnPixels(ASlot);
        if (marge >= m)
            return p;
        // On the edge the block already starts m pixels into the paper, so with no margin, a
        // padding of 125 and m of 100 the indent is 25 and the text still begins 125 from the
        // paper's edge. Inside the sheet nothing was lost, and the padding is raised to m if
        // smaller.
        return ABord ? std::max(0, marge + p - m) : std::max(p, m);
    };
    TRect r = ABloc;
    r.Left += retrait(0, AColonne == 1);
    r.Top += retrait(1, ALigne == 1);
    r.Right -= retrait(2, AColonne == planche.EtiquettesParLigne());
    r.Bottom -= retrait(3, ALigne == planche.EtiquettesParColonne());
    // Paddings wider than the block collapse the rectangle to zero width instead of turning it
    // inside out.
    if (r.Right < r.Left)
        r.Right = r.Left;
    if (r.Bottom < r.Top)
        r.Bottom = r.Top;
    return r;
}

bool TImprimableEtiquette::ImprimerBloc(TBlocImpression& ABloc, bool)
{
    const TOptionsImprimableEtiquette& o = OptionsEtiquette();
    const int32_t position = FSourcesEtiquettes->NumeroCourant();
    const TPlaceEtiquette place = PlaceEtiquette(std::max(1, position), o);
    // Without a canvas nothing is drawn, but the position still counts in the progress.
    if (TCanevasImp* canvas = ABloc.Canvas()) {
        const TPoliceCanevas sauvegarde = canvas->Police;
        canvas->Police.Nom = o.Police.Nom;
        canvas->Police.SetHauteurCaractere(o.Police.TailleSouhaiteeEnPixels());
        canvas->Police.Style = TFontStyles(0);
        canvas->Police.Couleur = clBlack;
        // A position with nobody behind it yields no lines: with 10 people top to bottom on 2 × 8,
        // position 6 maps to person 11 and stays blank.
        const TypeInfosCours lignes = FSourcesEtiquettes->GenererContenu(PersonneEtiquette(position, o), o);
        if (!lignes.empty()) {
            TFormatteurContenu formatteur(*canvas, *this, TypeTaillesInsertsImp{}, RectTexte(ABloc.Rect(), place.Colonne, place.Ligne));
            formatteur.SetAlignementHorizontal(TypeAlignementHorizontal::tahGauche);
            formatteur.AppliquerContenu(lignes);
        }
        // Restored on the blank path too, so the label's font does not carry over to whatever uses
        // the canvas next.
        canvas->Police = sauvegarde;
    }
    Rapport().Progresser(1);
    // An empty label keeps its place on the sheet.
    return true;
}

} // namespace orv
