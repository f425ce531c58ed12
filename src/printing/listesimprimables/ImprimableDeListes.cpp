/*
 * Prints lists block by block, leaving the content to virtual steps that derived classes override.
 * For each block ImprimerBloc rebuilds the columns of the current list, checks that the least
 * useful amount fits, then runs column titles, lines, footer and reserve in that order. Before
 * that, DonnerDecoupagePage decides how much of the page the block gets, and ImprimerEnTetePage
 * takes the headers and title off the page area. FSourcesListes ties lists to page numbers, from
 * which NouveauDocument finds where a document begins. The remaining methods are text, icon and
 * address helpers for the derived classes.
 */
#include "printing/listesimprimables/ImprimableDeListes.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/grille/CoursImp.h"
#include "printing/grille/FormatteurContenu.h"
#include "printing/listesimprimables/Messages.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <algorithm>

namespace orv {

namespace {

const QString KCoupure = QStringLiteral(".");

constexpr TColor KTraceBloc = 0x00FF00FF;
constexpr TColor KTraceEntete = 0x00008000;
constexpr TColor KTraceTitre = 0x00FF0000;
constexpr TColor KTraceMarge = 0x000080FF;

} // namespace

TImprimableListe::TImprimableListe(TRapport& ARapport, Possede<TOptionsImprimableListe> AOptions)
    : TImprimable(ARapport)
{
    // A default set replaces a null one, so options of the list type are there from construction
    // on.
    SetOptions(AOptions ? std::move(AOptions) : FairePossede<TOptionsImprimableListe>());
}

TImprimableListe::~TImprimableListe() = default;

TOptionsImprimableListe& TImprimableListe::OptionsListe() const
{
    // The cast is unchecked: it holds as long as whatever is given to SetOptions is a
    // TOptionsImprimableListe or derives from it.
    return static_cast<TOptionsImprimableListe&>(OptionsExige());
}

bool TImprimableListe::EstNoirEtBlanc() const
{
    const TCibleRapport* cible = Rapport().CibleRapport();
    // Black and white is an option of the printer target alone; for other targets the answer is
    // false and images keep their colours.
    if (!cible || Rapport().GetTypeCibleRapport() != TypeCibleRapport::impCibleImprimante)
        return false;
    const auto* options = dynamic_cast<const TOptionsCibleImprimante*>(&cible->Options());
    return options && options->NoirEtBlanc;
}

bool TImprimableListe::UnDocParRessource() const
{
    const TCibleRapport* cible = Rapport().CibleRapport();
    return cible && cible->Options().UnDocumentParRessource;
}

bool TImprimableListe::Tient(const TBlocImpression& ABloc, int32_t AHauteur)
{
    // Touching the limit still fits. In a block from 100 to 1000 with the reference line at 200
    // and a reserve of 50, a height of 650 ends at 950 and fits, while 651 does not.
    return ABloc.Rect().Top + ABloc.PosLigneRef() + AHauteur <= ABloc.Rect().Bottom - ABloc.Reserve();
}

bool TImprimableListe::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    const bool trace = Rapport().Options().DebugTrace;
    TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise()) {
        if (trace)
            TTraceDebug::TraceZone(*ABloc.Canvas(), ABloc.Rect(), KTraceBloc, QStringLiteral("debug bloc ignoré"));
        return false;
    }
    TFontSauvegarde sauvegarde(ABloc.Canvas()->Police);
    ABloc.InitPositions();
    ABloc.PeindreRect(ABloc.Rect(), clWhite);
    PoliceLigne(ABloc);
    // The block has to take the column set before the columns are defined: that is when the set
    // gets its visible width, against which added columns are clamped.
    ABloc.SetColonnes(&liste->Colonnes());
    DefinirColonnesListe(ABloc);
    bool reponse = false;
    try {
        // Set before the fit test, since Tient takes the reserve off the bottom of the block.
        ABloc.SetReserve(HauteurReserve(ABloc, AEstNouvellePage));
        // Titles, one line and the footer must fit together, so that titles are not left at the
        // bottom of a page with no line under them. Each height method therefore has to announce
        // what its printing counterpart uses.
        const int32_t minimum =
            HauteurTitresColonnes(ABloc, AEstNouvellePage) + HauteurLigne(ABloc) + HauteurPiedDeListe(ABloc, AEstNouvellePage);
        if (!Tient(ABloc, minimum)) {
            // An empty page cannot hold more: the settings must change.
            if (AEstNouvellePage)
                throw EExceptionImpressionImpossibleEspace(LoadResString(ImpressionListe_RS_ReduisezPoliceMarges));
            // No title or line has been printed and the list has not been moved on here, so the
            // same element is still to be printed.
            return true;
        }
        ImprimerTitresColonnes(ABloc, AEstNouvellePage);
        reponse = ImprimerLignes(ABloc, AEstNouvellePage);
        ImprimerPiedDeListe(ABloc, AEstNouvellePage);
        if (trace) {
            const int32_t y = ABloc.PremierPixelYLibre();
            TTraceDebug::TraceTrait(*ABloc.Canvas(), ABloc.Rect().Left, y, ABloc.Rect().Right, y, KTraceBloc,
                                    QStringLiteral("Fin de liste"), true);
        }
        if (ABloc.Reserve() > 0) {
            // The reference position counts from the top of the block. For a block from 100 to
            // 1000 with a reserve of 50 it becomes 850, so the reserve starts at 950 however few
            // lines were printed.
            ABloc.SetPosLigneRef(ABloc.Rect().Bottom - ABloc.Rect().Top - ABloc.Reserve());
            if (trace)
                TTraceDebug::TraceZone(*ABloc.Canvas(),
                                       TRect{ABloc.Rect().Left, ABloc.PremierPixelYLibre(), ABloc.Rect().Right,
                                             ABloc.Rect().Bottom},
                                       KTraceBloc, QStringLiteral("Reserve"));
            ImprimerReserve(ABloc);
        }
        // NouveauDocument later searches these same sources by page number.
        if (reponse)
            FSourcesListes.AjouterNumeroPageDansListeCourante(Rapport().NumeroDernierePage());
        Rapport().Progresser(1);
    } catch (const EExceptionImpressionErreur&) {
        // The element cannot be printed: skip it, or leave a list that has nothing more.
        if (liste->EstEpuise())
            liste->IgnorerListe = true;
        else
            liste->Avancer();
    }
    // After a caught error this is still false, unless the error came after ImprimerLignes had
    // given its answer.
    return reponse;
}

// The base asks for no minimum height, but leaves the block at its starting position with the
// current list's columns freshly defined. With no current list the block's columns are not
// changed.
int32_t TImprimableListe::HauteurMinimaleBloc(TBlocImpression& ABloc)
{
    ABloc.InitPositions();
    if (TListe* liste = GetListeCourante()) {
        ABloc.SetColonnes(&liste->Colonnes());
        DefinirColonnesListe(ABloc);
    }
    return 0;
}

void TImprimableListe::DonnerDecoupagePage(bool APageVierge, bool ARenvois, TypePositionnementBloc& APositionnement,
                                           QSize& ATailleBloc)
{
    (void)ARenvois;
    const TListe* liste = GetListeCourante();
    // A division of one by one makes the whole page area, less the gutters, a single block.
    ATailleBloc = Rapport().DecoupageRegulierDeLaPage(1, 1, &OptionsExige().GouttieresBlocs);
    if (!liste || liste->EstEpuise()) {
        APositionnement = impIgnorerBloc;
        return;
    }
    APositionnement = liste->PositionnementBloc;
    // A blank page already satisfies a forced page break; keeping the flag would ask for another
    // one.
    if (APageVierge)
        APositionnement &= TypePositionnementBloc(~impActionSautPageForcer);
    if (!APageVierge && !(APositionnement & impActionForcerUtilisationTotalBloc)) {
        // The block continues the page under what is already printed.
        const int32_t utilise = OptionsExige().GouttieresBlocs.VerticalEnPixels() +
                                (Rapport().PosLigneLibreY() - Rapport().OriginePage().y());
        if (utilise > 0 && utilise < ATailleBloc.height())
            ATailleBloc.rheight() -= utilise;
        else
            APositionnement = impActionForcerUtilisationTotalBloc;
    }
}

void TImprimableListe::DebuterImpression()
{
    FSourcesListes.InitialiserParcours();
}

// The lists held so far are dropped before the base class runs its own step, so lists to print
// have to be added after that point.
void TImprimableListe::InitialiserParcours()
{
    FSourcesListes.Vider();
    TImprimable::InitialiserParcours();
}

// Prints the header lines, their margin, the page title and its margin from the top of the block,
// then hands back the smaller area left for the lists.
void TImprimableListe::ImprimerEnTetePage(TBlocImpression& ABloc, QPoint& AOrigine, QSize& ATaille)
{
    const TOptionsImprimableListe& o = OptionsListe();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    ABloc.InitPositions();
    bool imprime = false;
    if (!Entetes.isEmpty()) {
        ABloc.SetHauteurCellule(o.HauteurLigneStd());
        canvas.Police.Nom = o.Police.Nom;
        // Negative by the Windows font convention: the size is that of the characters, without the
        // internal leading of the cell.
        canvas.Police.Hauteur = -o.Police.TailleSouhaiteeEnPixels();
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        for (int32_t i = 0; i < Entetes.size(); ++i)
            TDessinImp::EcrireTexte(canvas, ABloc.GetLignes(ABloc.NumLigneRef() + i, 1), Entetes[i], taLeftJustify, taCenter, true,
                        KCoupure);
        if (Rapport().Options().DebugTrace)
            TTraceDebug::TraceZone(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), int32_t(Entetes.size())),
                                   KTraceEntete, QStringLiteral("Debug Entete"));
        ABloc.AvancerLigneRef(int32_t(Entetes.size()), true);
        // A margin is printed as one empty line: the cell height is set to the margin, then the
        // reference line moves on by one. The height is kept to at least 1 even when the margin is
        // 0.
        ABloc.SetHauteurCellule(std::max(1, o.MargeCommentaire.VerticalEnPixels()));
        ABloc.AvancerLigneRef(1, true);
        imprime = true;
    }
    if (ImprimerTitrePage(ABloc))
        imprime = true;
    // With neither header nor title no margin is added.
    if (imprime) {
        ABloc.SetHauteurCellule(o.RenduTitre.MargeTitre.VerticalEnPixels());
        if (Rapport().Options().DebugTrace)
            TTraceDebug::TraceZone(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1), KTraceMarge,
                                   QStringLiteral("Debug marge sous le titre - entete"));
        ABloc.AvancerLigneRef(1, true);
    }
    // Origin and height change by the same amount, so the bottom edge stays in place: with 180
    // used, the page starts 180 lower and is 180 shorter.
    AOrigine.ry() += ABloc.PosLigneRef();
    ATaille.rheight() -= ABloc.PosLigneRef();
}

bool TImprimableListe::ImprimerTitrePage(TBlocImpression& ABloc)
{
    const TOptionsImprimableListe& o = OptionsListe();
    if (!o.AvecTitre)
        return false;
    TCanevasImp& canvas = *ABloc.Canvas();
    const TPoliceImpression& police = o.RenduTitre.Police;
    // Must come before GetLignes, which gives the title its rectangle from the current cell
    // height.
    HauteurCelluleTitre(ABloc);
    {
        // The inner scope limits the title font to the title, so that ApresTitrePage starts with
        // the font that was set before it.
        TFontSauvegarde sauvegarde(canvas.Police);
        AffecterPoliceTitre(canvas);
        canvas.Police.Pas = TFontPitch::fpDefault;
        TDessinImp::EcrireTexteAjuste(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1), o.Titre,
                                      police.TailleMinEnPixels(), o.RenduTitre.Alignement, taCenter, true, KCoupure);
    }
    if (Rapport().Options().DebugTrace)
        TTraceDebug::TraceZone(canvas, ABloc.GetLignes(ABloc.NumLigneRef(), 1), KTraceTitre,
                               QStringLiteral("Debug titre page"));
    ABloc.AvancerLigneRef(1, true);
    ApresTitrePage(ABloc);
    return true;
}

// Called with the reference line already under the title. What an override prints here counts as
// part of the page heading if it moves the reference line past it, since ImprimerEnTetePage takes
// its height from that line.
void TImprimableListe::ApresTitrePage(TBlocImpression& ABloc)
{
    (void)ABloc;
}

// The name is filled in for any page that has a list, even when the answer is false because the
// page continues the document of the page before. A page without a list gives an empty name and
// false.
bool TImprimableListe::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    ANomDocument.clear();
    const TListe* liste = FSourcesListes.PremiereListePageNumero(ANumeroPage);
    if (!liste)
        return false;
    ANomDocument = liste->GetNomDocument();
    const TListe* precedente = FSourcesListes.PremiereListePageNumero(ANumeroPage - 1);
    // With no list on the preceding page there is nothing to continue, so the page begins a
    // document.
    return !(precedente && liste->ListeDeDocumentIdentique(*precedente));
}

void TImprimableListe::PropagerPolice()
{
    TOptionsImprimableListe& o = OptionsListe();
    o.RenduTitre.Police.Nom = o.Police.Nom;
    // The title stays three sizes above the text: 8 gives 11.
    o.RenduTitre.Police.TailleSouhaitee = o.Police.TailleSouhaitee + 3;
    o.PoliceCommentaire.Nom = o.Police.Nom;
    o.PoliceCommentaire.TailleSouhaitee = o.Police.TailleSouhaitee;
    TOptionsRapport& rapport = Rapport().Options();
    // The page header takes the font name only and keeps its own size, unlike the footer below.
    rapport.PoliceEntete.Nom = o.Police.Nom;
    rapport.PolicePied.Nom = o.Police.Nom;
    rapport.PolicePied.TailleSouhaitee = o.Police.TailleSouhaitee;
    TCibleRapport* cible = Rapport().CibleRapport();
    // The text margins need a device to be measured on. Without a target they keep their values,
    // so the fonts are propagated but the margins are not.
    if (!cible)
        return;
    // The font's height on the target's device, as a length: the margins follow the device.
    const Possede<TConvertisseurUnitesImp> convertisseur = cible->CreerConvertisseur();
    const int32_t pixels = convertisseur->PicasEnPixelsY(o.Police.TailleSouhaitee);
    const long double centimetres = convertisseur->PixelsEnMillimetresY(pixels) / 100;
    // Margins are a share of the font height: with a vertical factor of 0.2, a font 0.3 cm high
    // gets 0.06 cm above and 0.06 cm below.
    o.MargesTexte.SetHaut(centimetres * o.GonflageMargeTexteVertical);
    o.MargesTexte.SetBas(centimetres * o.GonflageMargeTexteVertical);
    o.MargesTexte.SetGauche(centimetres * o.GonflageMargeTexteHorizontal);
    o.MargesTexte.SetDroite(centimetres * o.GonflageMargeTexteHorizontal);
}

bool TImprimableListe::EcrireCelluleTitre(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                          TColor ACouleurFond, bool AAvecCadre) const
{
    // The background fills the whole cell, the text stays inside the margins, and the frame comes
    // last so that the fill does not cover it.
    TDessinImp::PeindreRect(ACanvas, ARect, ACouleurFond);
    const bool reponse = TDessinImp::EcrireTexteMultiligne(ACanvas, RectReduitDesMarges(ARect, true, true), ATexte, taCenter,
                                               taCenter, 0, QStringLiteral(" "), KCoupure);
    if (AAvecCadre)
        TDessinImp::EncadrerRect(ACanvas, ARect, impTraitCadre);
    return reponse;
}

void TImprimableListe::DessinerImageSurCanvas(TCanevasImp& ACanvas, const TRect& ARect, const QImage* AImage,
                                              TColor AColorFondImage) const
{
    TDessinImp::DessinerImageSurCanvas(ACanvas, ARect, AImage, EstNoirEtBlanc(), AColorFondImage);
}

void TImprimableListe::EcrireTexteAvecIconeAvant(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                                 const QImage* AImage, TAlignment AAlignHoriz, TAlignment AAlignVert,
                                                 bool ACouperSiDepasse, const QString& ATexteCoupure) const
{
    // The icon's place is a square as wide as the cell is high: a cell 40 high keeps 40 for it and
    // the text starts 40 further right. That holds with a null image too, so texts line up down a
    // column. A cell no wider than it is high gets no text.
    const int32_t cote = ARect.Bottom - ARect.Top;
    TRect icone{ARect.Left, ARect.Top, std::min(ARect.Right, ARect.Left + cote), ARect.Bottom};
    ReduireRect(icone, 0.875L);
    DessinerImageSurCanvas(ACanvas, icone, AImage, clNone);
    const TRect reste{ARect.Left + cote, ARect.Top, ARect.Right, ARect.Bottom};
    if (reste.Right > reste.Left)
        EcrireTexteAvecMarges(ACanvas, reste, ATexte, AAlignHoriz, AAlignVert, ACouperSiDepasse, ATexteCoupure);
}

int32_t TImprimableListe::NombreLignesTexteMultiligne(TBlocImpression& ABloc, const QString& ATexte,
                                                      int32_t APositionGauchePixels, int32_t APositionDroitePixels,
                                                      const QString& ASeparateur) const
{
    const TRect r = ABloc.GetLignes(ABloc.NumLigneRef(), 1);
    // Same width as in EcrireTexteMultiLigne, the part of the line between the two positions, so
    // that the count made here matches what is written there.
    const int32_t largeur = std::min(r.Right, APositionDroitePixels) - std::max(r.Left, APositionGauchePixels);
    QStringList lignes;
    if (!TDessinImp::DecomposerTexteAvecRetourChariot(*ABloc.Canvas(), ATexte, largeur, ASeparateur, &lignes))
        return 1;
    // An empty decomposition still counts as one line, so a caller reserving height gets at least
    // one.
    return std::max<int32_t>(1, int32_t(lignes.size()));
}

bool TImprimableListe::EcrireTexteMultiLigne(TBlocImpression& ABloc, const QString& ATexte, TAlignment AAlignHoriz,
                                             TAlignment AAlignVert, int32_t APositionGauchePixels,
                                             int32_t APositionDroitePixels, int32_t& ANombreLignes,
                                             const QString& ASeparateur) const
{
    TCanevasImp& canvas = *ABloc.Canvas();
    // The rectangle of the line AIndice below the reference line, narrowed to the requested
    // positions; it never goes wider than the block's own line.
    const auto ligne = [&](int32_t AIndice) {
        TRect r = ABloc.GetLignes(ABloc.NumLigneRef() + AIndice, 1);
        r.Left = std::max(r.Left, APositionGauchePixels);
        r.Right = std::min(r.Right, APositionDroitePixels);
        return r;
    };
    const TRect premiere = ligne(0);
    QStringList lignes;
    if (!TDessinImp::DecomposerTexteAvecRetourChariot(canvas, ATexte, premiere.Right - premiere.Left, ASeparateur, &lignes)) {
        // Text that cannot be broken up is written on one line and may be cut, which the false
        // result reports.
        ANombreLignes = 1;
        TDessinImp::EcrireTexte(canvas, premiere, ATexte, AAlignHoriz, AAlignVert, true, KCoupure);
        return false;
    }
    // Set before writing, so the caller gets the number of lines the text needs even when the loop
    // stops at the bottom of the block and returns false with the first lines already written.
    ANombreLignes = int32_t(lignes.size());
    for (int32_t i = 0; i < ANombreLignes; ++i) {
        const TRect r = ligne(i);
        if (r.Bottom > ABloc.Rect().Bottom)
            return false;
        TDessinImp::EcrireTexte(canvas, r, lignes[i], AAlignHoriz, AAlignVert, false, QString());
    }
    return true;
}

bool TImprimableListe::EcrireTexteAjusteMultiLigne(TCanevasImp& ACanvas, const TRect& ARect, const QString& ATexte,
                                                   int32_t ATailleMin) const
{
    if (ATexte.trimmed().isEmpty())
        return false;
    // The loop below shrinks the canvas font itself, so it is saved first.
    TFontSauvegarde sauvegarde(ACanvas.Police);
    const int32_t largeur = ARect.Right - ARect.Left;
    const int32_t hauteur = ARect.Bottom - ARect.Top;
    while (ACanvas.Police.HauteurCaractere() > ATailleMin) {
        QStringList lignes;
        TDessinImp::DecomposerTexteAvecRetourChariot(ACanvas, ATexte, largeur, QStringLiteral(" "), &lignes);
        // Smaller characters may also need fewer lines, so the text is broken up again at each
        // size. Three lines of 20 need 60 in a height of 50; if they stay three, the loop stops at
        // 16, which needs 48. At ATailleMin the text is written whether it fits or not.
        if (int32_t(lignes.size()) * ACanvas.Police.HauteurCaractere() <= hauteur)
            break;
        ACanvas.Police.SetHauteurCaractere(ACanvas.Police.HauteurCaractere() - 1);
    }
    return TDessinImp::EcrireTexteMultiligne(ACanvas, ARect, ATexte, taLeftJustify, taLeftJustify, 0, QStringLiteral(" "),
                                 KCoupure);
}

bool TImprimableListe::EcrireTexteMultiLigneSurColonnes(TBlocImpression& ABloc, const QString& ATexte,
                                                        TAlignment AAlignHoriz, TAlignment AAlignVert,
                                                        int32_t ANumCol1, int32_t ANumCol2,
                                                        int32_t& APositionRefFinale, bool AAvecDoubleInterLigne,
                                                        const QString& ASeparateur) const
{
    const TOptionsImprimable& o = OptionsExige();
    const int32_t bas = o.MargesTexte.BasEnPixels();
    // With a double line spacing the bottom margin is part of each line, otherwise it is added
    // once after the last. For margins of 2 and 3 and characters of 20, three lines take 3 * 25 =
    // 75 in the first case and 3 * 22 + 3 = 69 in the second.
    const int32_t hauteur = o.MargesTexte.HautEnPixels() + ABloc.Canvas()->Police.HauteurCaractere() +
                            (AAvecDoubleInterLigne ? bas : 0);
    ABloc.SetHauteurCellule(hauteur);
    APositionRefFinale = ABloc.PosLigneRef();
    const int32_t gauche = ABloc.GetCellule(ABloc.NumLigneRef(), ANumCol1).Left;
    const int32_t droite = ABloc.GetCellule(ABloc.NumLigneRef(), ANumCol2).Right;
    int32_t lignes = 0;
    const bool reponse =
        EcrireTexteMultiLigne(ABloc, ATexte, AAlignHoriz, AAlignVert, gauche, droite, lignes, ASeparateur);
    // The reference line itself is not moved: the caller gets the position under the text and
    // decides when to go there. The block also keeps the cell height set above.
    APositionRefFinale = ABloc.PosLigneRef() + lignes * hauteur + (AAvecDoubleInterLigne ? 0 : bas);
    return reponse;
}

int32_t TImprimableListe::EcrireTexteAjusteSurPlusieursLignes(TCanevasImp& ACanvas, const TRect& ARect,
                                                              const QString& ATexte, bool OterMargeHoriz,
                                                              bool OterMargeVert, bool ATest) const
{
    if (ATexte.isEmpty())
        return 1;
    const TRect r = RectReduitDesMarges(ARect, OterMargeHoriz, OterMargeVert);
    const int32_t largeur = r.Right - r.Left;
    const int32_t hauteur = r.Bottom - r.Top;
    TFontSauvegarde sauvegarde(ACanvas.Police);
    // The number of lines the height holds in the starting font, taken before the loop shrinks it.
    // The result is capped to it, so a text that ends up on more, smaller lines does not claim
    // more rows than the rectangle has.
    const int32_t maximum = std::max(1, ArrondirImp(static_cast<long double>(hauteur) /
                                                    std::max(1, ACanvas.Police.HauteurCaractere())));
    int32_t lignes = 1;
    while (true) {
        QStringList decoupe;
        TDessinImp::DecomposerTexteAvecRetourChariot(ACanvas, ATexte, largeur, QStringLiteral(" "), &decoupe);
        lignes = std::max<int32_t>(1, int32_t(decoupe.size()));
        // The size is tested before it is lowered, so text that does not fit at 6 is tried once
        // more at 5 and then kept.
        if (lignes * ACanvas.Police.HauteurCaractere() <= hauteur || ACanvas.Police.Taille() < 6)
            break;
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
    }
    // A test goes through the same shrinking and returns the same count, but draws nothing.
    if (!ATest)
        TDessinImp::EcrireTexteMultiligne(ACanvas, r, ATexte, taLeftJustify, taLeftJustify, 0, QStringLiteral(" "),
                                          KCoupure);
    return std::clamp(lignes, 1, maximum);
}

// A window 10 cm wide and 4.5 cm high, from 9 to 19 cm across and 3.5 to 8 cm down. It is
// converted on each call because the pixels depend on the current converter.
TRect TImprimableListe::RectangleAdresseFormatEnveloppe()
{
    const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
    return TRect{c.CentimetresEnPixelsX(9), c.CentimetresEnPixelsY(3.5L), c.CentimetresEnPixelsX(19),
                 c.CentimetresEnPixelsY(8)};
}

void TImprimableListe::ImprimerAdresseFormatEnveloppe(TBlocImpression& ABloc, const TypeInfosCours& AInfosAdresse,
                                                      bool AAvecCadre)
{
    const TRect fenetre = RectangleAdresseFormatEnveloppe();
    const TRect& bloc = ABloc.Rect();
    // Only the part of the window inside the block is used. If they do not overlap, the edges
    // cross and the tests below skip both text and frame.
    const TRect adresse{std::max(bloc.Left, fenetre.Left), std::max(bloc.Top, fenetre.Top),
                        std::min(bloc.Right, fenetre.Right), std::min(bloc.Bottom, fenetre.Bottom)};
    const TConvertisseurUnitesImp& c = DonnerConvertisseurCourant();
    // One centimetre is left free on each side, so a full window leaves 8 by 2.5 cm for the
    // address.
    const TRect texte{adresse.Left + c.CentimetresEnPixelsX(1), adresse.Top + c.CentimetresEnPixelsY(1),
                      adresse.Right - c.CentimetresEnPixelsX(1), adresse.Bottom - c.CentimetresEnPixelsY(1)};
    if (texte.Right > texte.Left && texte.Bottom > texte.Top) {
        TFormatteurContenu formatteur(*ABloc.Canvas(), *this, TypeTaillesInsertsImp{}, texte);
        formatteur.SetAlignementHorizontal(TypeAlignementHorizontal::tahGauche);
        formatteur.AppliquerContenu(AInfosAdresse);
    }
    if (Rapport().Options().DebugTrace)
        TTraceDebug::TraceZone(*ABloc.Canvas(), texte, KTraceMarge, QStringLiteral("cadre enveloppe interne (texte)"));
    if (AAvecCadre && adresse.Right > adresse.Left && adresse.Bottom > adresse.Top)
        TDessinImp::EncadrerRect(*ABloc.Canvas(), adresse, impTraitCadre);
}

// The base leaves the list without columns. An override adds its own, starting from the emptied
// set that ColonnesCourantesVidees returns.
void TImprimableListe::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    (void)ColonnesCourantesVidees();
}

TColonnesImprimableListe* TImprimableListe::ColonnesCourantesVidees() const
{
    TListe* liste = GetListeCourante();
    if (!liste)
        return nullptr;
    // Columns are defined again for each block, and in HauteurMinimaleBloc as well; without
    // emptying the set first they would pile up under the same identifiers.
    liste->Colonnes().SupprimerColonnes();
    return &liste->Colonnes();
}

bool TImprimableListe::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    // The base prints no line, and with this answer ImprimerBloc records no page number for the
    // list.
    return false;
}

void TImprimableListe::PoliceLigne(TBlocImpression& ABloc) const
{
    AffecterPoliceParDefaut(ABloc);
    AjusterHauteurCelluleBloc(ABloc, 1);
}

void TImprimableListe::HauteurCelluleTitre(TBlocImpression& ABloc) const
{
    const TOptionsImprimableListe& o = OptionsListe();
    // Room for one line of title at the wanted size plus the text margins above and below.
    ABloc.SetHauteurCellule(o.RenduTitre.Police.TailleSouhaiteeEnPixels() + o.MargesTexte.HautEnPixels() +
                            o.MargesTexte.BasEnPixels());
}

void TImprimableListe::AffecterPoliceTitre(TCanevasImp& ACanvas) const
{
    const TOptionsImprimableListe& o = OptionsListe();
    ACanvas.Police.Nom = o.RenduTitre.Police.Nom;
    ACanvas.Police.Hauteur = -o.RenduTitre.Police.TailleSouhaiteeEnPixels();
    ACanvas.Police.Couleur = clBlack;
    ACanvas.Police.Style = o.RenduTitre.StylePolice;
}

// Bold is set after PoliceLigne, which chooses the line font again. It stays on the canvas, so
// lines printed after the column titles need PoliceLigne once more.
TCanevasImp& TImprimableListe::PoliceEnTetes(TBlocImpression& ABloc) const
{
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Style = fsBold;
    return canvas;
}

int32_t TImprimableListe::HauteurLigne(TBlocImpression& ABloc)
{
    (void)ABloc;
    const TListe* liste = GetListeCourante();
    // Used by ImprimerBloc as the height of the next line to print. A list with lines of another
    // height has to override this, or the fit test is made with the wrong minimum.
    return liste && !liste->EstEpuise() ? OptionsExige().HauteurLigneStd() : 0;
}

void TImprimableListe::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
}

// An override has to agree with ImprimerTitresColonnes, including on whether titles are repeated
// on a new page, because this height is tested before anything is printed.
int32_t TImprimableListe::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    return 0;
}

void TImprimableListe::ImprimerPiedDeListe(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
}

// The footer is printed right after the lines, so ImprimerLignes has to leave this height free.
int32_t TImprimableListe::HauteurPiedDeListe(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    return 0;
}

// Height kept free at the bottom of the block; ImprimerReserve is called only when it is above 0.
int32_t TImprimableListe::HauteurReserve(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)ABloc;
    (void)AEstNouvellePage;
    return 0;
}

// Called with the reference line at the top of the reserved strip, after the lines and the footer.
void TImprimableListe::ImprimerReserve(TBlocImpression& ABloc)
{
    (void)ABloc;
}

} // namespace orv
