/*
 * Shows a list's columns against the width of a printed page and answers which of them print and
 * how wide. FEchelle ties the page width in millimetres to the pixel width of the printable zone:
 * layout sets the pixels, SetLargeurPageMM the millimetres, and the conversions go through both.
 * Each column carries a width in pixels and one in tenths of a millimetre; the zone is searched in
 * pixels, printed widths are given in tenths. Moving or resizing a column ends in
 * StructureChangee, which tells a callback if one is set, else the column manager. The banner, the
 * separation line and the out-of-zone label are placed together, and the width row paints itself
 * from their positions.
 */
#include "printing/panneauliste/SXSkinListeParametrable.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"
#include "printing/panneauliste/Messages.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const TDimensionsListeParametrable DimColonnes;

// The template the banner's arrows leave room for.
const QString GabaritBandeau = QStringLiteral("XXX Zone imprimée : 999 mm XXX");

TSXSkinPanel* PanneauColonnes(QWidget* AParent)
{
    auto* p = FairePossede<TSXSkinPanel>(AParent).release(); // owned by its parent widget
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBevelInner(TBevelCut::bvNone);
    return p;
}

// Works on a copy of the palette and changes WindowText alone, so the control keeps its other
// colours.
void ColorerTexte(QWidget& AControle, int32_t ACouleur)
{
    QPalette p = AControle.palette();
    p.setColor(QPalette::WindowText, QColorDeCouleur(ACouleur));
    AControle.setPalette(p);
}

} // namespace

const TDimensionsListeParametrable& TSXSkinListeParametrable::Dimensions()
{
    return DimColonnes;
}

// The grey colour set stands in until InitialiserSkin receives a skin, so painting has colours
// from the start. Construire must run before RelierListe: it creates the list whose events are
// connected, and it gives every widget pointer of the class its first value.
TSXSkinListeParametrable::TSXSkinListeParametrable(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), FJeuxCouleurs(JeuxCouleursGris())
{
    Construire();
    RelierListe();
}

TSXSkinListeParametrable::~TSXSkinListeParametrable()
{
    // The list goes with the base's children, after this panel's members: its handlers, which
    // reach them, are dropped first.
    FListe->OnColumnMoved = {};
    FListe->SurTailleColonneChangee = {};
    FListe->OnPreTopLeftChanged = {};
    FListe->SurTrierColonnes = {};
    FListe->SurAccederInfoFantome = {};
    FPanelZoneImprimee->OnPaint = {};
}

void TSXSkinListeParametrable::Construire()
{
    SetBevelOuter(TBevelCut::bvNone);
    SetBevelInner(TBevelCut::bvNone);

    FGroupBoxFond = FairePossede<TSXSkinGroupBox>(this).release(); // owned by this panel
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    FGroupBoxFond->setFont(police);
    FGroupBoxFond->SetBorderWidth(DimColonnes.BordureFond);
    FGroupBoxFond->SetCaption(QStringLiteral(" Organisation des colonnes "));

    FPanelHaut = PanneauColonnes(FGroupBoxFond);
    FPanelZoneImprimee = PanneauColonnes(FPanelHaut);
    QFont gras = FPanelZoneImprimee->font();
    gras.setBold(true);
    gras.setPointSize(10);
    FPanelZoneImprimee->setFont(gras);
    FPanelZoneImprimee->SetCaption(QStringLiteral("Zone imprimée : 00 mm"));
    // PeindreBandeau opens a QPainter on the banner, which Qt allows only while that widget is
    // being painted; hence the call from OnPaint and nowhere else.
    FPanelZoneImprimee->OnPaint = [this](TSXCustomSkinPanel&) { PeindreBandeau(); };
    FLabelHorsZone = new QLabel(FPanelHaut);

    FPanelBas = PanneauColonnes(FGroupBoxFond);
    FPanelInfoHaut = PanneauColonnes(FPanelBas);
    FPanelInfoBas = PanneauColonnes(FPanelBas);
    for (TSXSkinPanel* p : {FPanelInfoHaut, FPanelInfoBas})
        p->SetAlignment(TAlignementTexte::taLeftJustify);

    FPanelListe = PanneauColonnes(FGroupBoxFond);
    FListe = FairePossede<TSXSkinListe>(FPanelListe).release(); // owned by its holder
    TOzMStringList& l = *FListe->Liste();
    l.SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRangeSelect | goColSizing | goColMoving);
    l.SetOzMOptions(AvecModification | AvecDeplacement);
    FListe->SetScrollBars(TScrollStyle::ssHorizontal);
    FListe->SetFixedCols(0);
    FListe->SetNombreTris(FNombreTris);
    // One row more than the titles: the last one shows the widths. With 2 title lines there are 3
    // rows, 2 of them fixed, and the widths are in row 2.
    FListe->SetRowCount(FNombreLignesTitre + 1);
    FListe->SetFixedRows(FNombreLignesTitre);
    FListe->LibelleExtraction().SetVisible(false);
    FListe->LibelleSelection().SetVisible(false);
    FHauteurLigneListe = l.DefaultRowHeight();

    // The separation is a sibling of the list inside FPanelListe, so it has to be raised to stay
    // visible over the columns. The placing methods raise it again each time they move it.
    FPanelSeparation = PanneauColonnes(FPanelListe);
    FPanelSeparation->resize(DimColonnes.LargeurSeparation, FPanelSeparation->height());
    FPanelSeparation->raise();

    // These texts serve TexteZoneImprimee until Loaded replaces them with the resource strings.
    FTitreZoneImprimee = QStringLiteral("Zone imprimée :");
    FUniteZoneImprimee = QStringLiteral("mm");
}

void TSXSkinListeParametrable::RelierListe()
{
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t ADe, int32_t AVers) { ColonneDeplacee(ADe, AVers); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) { TailleColonneChangee(ANumero); };
    // Only the horizontal part of the scroll matters here: the banner has to follow the columns,
    // while a vertical move leaves it where it is.
    FListe->OnPreTopLeftChanged = [this](TSXSkinListe*, const TListCoord& AAncien, const TListCoord& ANouveau) {
        DefilementHorizontal(AAncien.X, ANouveau.X);
    };
    // The panel's own event wins; the manager sorts only when no handler is set, and with neither
    // the request is dropped.
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t ATris) {
        if (SurTrierColonnes)
            SurTrierColonnes(this, ATris);
        else if (FGestionnaireColonnes)
            FGestionnaireColonnes->TrierColonnes(ATris);
    };
    // The manager has no part in this one: without a handler the hint is an empty string.
    FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t ACol, int32_t ARow) {
        return SurAccederInfoFantome ? SurAccederInfoFantome(this, ACol, ARow) : QString();
    };
}

void TSXSkinListeParametrable::Loaded()
{
    TSXCustomSkinPanel::Loaded();
    FGroupBoxFond->SetCaption(QLatin1Char(' ') + LoadResString(SXSkinListeParametrable_RS_Titre) + QLatin1Char(' '));
    FTitreZoneImprimee = LoadResString(SXSkinListeParametrable_RS_ZoneImprimee);
    FUniteZoneImprimee = LoadResString(SXSkinListeParametrable_RS_MM);
    FPanelZoneImprimee->SetCaption(TexteZoneImprimee());
    FPanelInfoHaut->SetCaption(QStringLiteral("- ") + LoadResString(SXSkinListeParametrable_RS_InfoHaut));
    FPanelInfoBas->SetCaption(QStringLiteral("- ") + LoadResString(SXSkinListeParametrable_RS_InfoBas));
    // Fired last, so that a handler defining columns finds the captions and the unit already in
    // place.
    if (SurDefinirColonne)
        SurDefinirColonne(this);
}

// A null ASkinData keeps the colours held so far; the banner and the separation are then coloured
// with those again.
void TSXSkinListeParametrable::InitialiserSkin(TSXbsSkinData* ASkinData)
{
    if (ASkinData) {
        FJeuxCouleurs = ASkinData->SkinJeuxCouleurs();
        ColorerTexte(*this, FJeuxCouleurs.CouleurFoncee);
    }
    TSXCustomSkinPanel::InitialiserSkin(ASkinData);
    ColorerTexte(*FPanelZoneImprimee, FJeuxCouleurs.CouleurFoncee);
    FPanelSeparation->SetColor(QColorDeCouleur(FJeuxCouleurs.CouleurSombre));
    // The width row takes its colours from FJeuxCouleurs while drawing, so the list must be
    // repainted to show the new ones.
    FListe->Liste()->viewport()->update();
}

// Only stores the manager; no call is made on it here. Null is accepted, since each use tests the
// pointer first.
void TSXSkinListeParametrable::SetGestionnaireColonnes(IPtr<IGestionnaireColonnes> AGestionnaire)
{
    FGestionnaireColonnes = std::move(AGestionnaire);
}

TOzMStringList* TSXSkinListeParametrable::ListeInterieure() const
{
    return FListe->Liste();
}

// ---- Layout ----

void TSXSkinListeParametrable::resizeEvent(QResizeEvent* AEvenement)
{
    TSXCustomSkinPanel::resizeEvent(AEvenement);
    Disposer();
}

// Places everything from the outside in, because each step reads the geometry set before it: the
// group box, then the banner strip and the help strip, then the list in what remains between them.
// CalculerZoneImprimee comes last, as it needs the widths of the strip and the height of the list.
void TSXSkinListeParametrable::Disposer()
{
    FGroupBoxFond->setGeometry(rect());
    const QRect c = FGroupBoxFond->contentsRect();
    FLargeurListeEntierePixels = std::max(0, FGroupBoxFond->width() - 2 * DimColonnes.MargePanelFondDG);
    const int x = DimColonnes.MargePanelFondDG;
    const int l = FLargeurListeEntierePixels;
    FPanelHaut->setGeometry(x, c.top(), l, DimColonnes.HauteurBandeau);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1 before the strip's
    // height is taken off.
    FPanelBas->setGeometry(x, c.bottom() + 1 - DimColonnes.HauteurAide, l, DimColonnes.HauteurAide);
    FPanelInfoHaut->setGeometry(0, DimColonnes.MargeAide, l, DimColonnes.HauteurLigneAide);
    FPanelInfoBas->setGeometry(0, DimColonnes.MargeAide + DimColonnes.HauteurLigneAide, l, DimColonnes.HauteurLigneAide);
    const int haut = c.top() + DimColonnes.HauteurBandeau;
    // On a panel too low for both strips the list gets height 0 rather than a negative one.
    FPanelListe->setGeometry(x, haut, l, std::max(0, FPanelBas->y() - haut));
    FListe->setGeometry(0, 0, l, FPanelListe->height());
    CalculerZoneImprimee();
}

// Gives the scale its pixel side. For a panel 500 pixels wide, the margins of 5 leave 490; at the
// ratio 0.8 the banner takes 392 and LargeurListePIX becomes 393. The banner also returns to x =
// 0.
void TSXSkinListeParametrable::CalculerZoneImprimee()
{
    const int32_t bandeau = int32_t(std::trunc(FLargeurListeEntierePixels * FRapportPositionHorsZone));
    FPanelZoneImprimee->setGeometry(0, 0, bandeau, DimColonnes.HauteurZoneImprimee);
    FEchelle.LargeurListePIX = bandeau + 1;
    PlacerHorsZone(bandeau);
    ColorerTexte(*FPanelZoneImprimee, FJeuxCouleurs.CouleurFoncee);
    FPanelSeparation->SetColor(QColorDeCouleur(FJeuxCouleurs.CouleurSombre));
}

// ADroiteBandeau is the x just after the banner, in the coordinates of FPanelHaut. The same value
// serves inside FPanelListe because both panels start at the same x and the list at 0 within its
// holder; changing one margin alone would put the line out of step with the banner.
void TSXSkinListeParametrable::PlacerHorsZone(int32_t ADroiteBandeau)
{
    FLabelHorsZone->setGeometry(ADroiteBandeau, 0, std::max(0, FPanelHaut->width() - ADroiteBandeau),
                                DimColonnes.HauteurZoneImprimee);
    FPanelSeparation->setGeometry(ADroiteBandeau, 0, DimColonnes.LargeurSeparation, std::max(0, FListe->height() - 3));
    FPanelSeparation->raise();
    // The width row's background and hatching depend on where the separation stands, so any move
    // of it needs a repaint of the list.
    FListe->Liste()->viewport()->update();
}

// Takes the banner where it now is and brings the separation and the label up to its right end.
// After a scroll the banner's x may be negative, so the line may lie further left than the banner
// is wide.
void TSXSkinListeParametrable::SuivreBandeau()
{
    const int droite = FPanelZoneImprimee->x() + FPanelZoneImprimee->width();
    FPanelSeparation->setGeometry(droite, 0, DimColonnes.LargeurSeparation, std::max(0, FListe->height() - 3));
    FPanelSeparation->raise();
    const int apres = droite + DimColonnes.LargeurSeparation;
    FLabelHorsZone->setGeometry(apres, 0, std::max(0, FListe->width() - apres), DimColonnes.HauteurZoneImprimee);
    FListe->Liste()->viewport()->update();
}

void TSXSkinListeParametrable::PeindreBandeau()
{
    QPainter p(FPanelZoneImprimee);
    const int largeur = FPanelZoneImprimee->width();
    // The room for the text is measured on the fixed template, not on the caption, so the arrows
    // do not change length with the digits of the page width. With a banner of 392 and a template
    // of 220, ecart is 86: the left shaft runs from 4 to 90, the right one from 388 to 302. A
    // banner narrower than the template gives 0, which leaves only the arrow heads.
    const int ecart = std::max(0, (largeur - QFontMetrics(FPanelZoneImprimee->font()).horizontalAdvance(GabaritBandeau)) / 2);
    p.setPen(QPen(QColorDeCouleur(FJeuxCouleurs.CouleurFoncee), 2));
    p.drawLine(4, 7, ecart + 4, 7);
    p.drawLine(4, 7, 9, 12);
    p.drawLine(4, 7, 9, 2);
    p.drawLine(largeur - 4, 7, largeur - 4 - ecart, 7);
    p.drawLine(largeur - 4, 7, largeur - 9, 12);
    p.drawLine(largeur - 4, 7, largeur - 9, 2);
}

// ---- Settings ----

void TSXSkinListeParametrable::SetRapportPositionHorsZone(double AValeur)
{
    // Written as a negated range test so that NaN is refused too: every comparison with it is
    // false.
    if (!(AValeur > 0 && AValeur <= 1))
        return;
    FRapportPositionHorsZone = AValeur;
    // The fraction is cut off: 0.75 of a strip of 490 gives 367, and LargeurListePIX becomes 368.
    const int32_t bandeau = int32_t(std::trunc(AValeur * FPanelHaut->width()));
    FPanelZoneImprimee->setGeometry(0, 0, bandeau, DimColonnes.HauteurZoneImprimee);
    FEchelle.LargeurListePIX = bandeau + 1;
    PlacerHorsZone(bandeau);
    StructureChangee();
}

void TSXSkinListeParametrable::SetNombreTris(int32_t AValeur)
{
    FNombreTris = AValeur;
    FListe->SetNombreTris(AValeur);
}

void TSXSkinListeParametrable::SetNombreLignesTitre(int32_t AValeur)
{
    // A negative count is taken as 0, which leaves the width row alone in the list.
    FNombreLignesTitre = std::max(0, AValeur);
    FListe->SetRowCount(FNombreLignesTitre + 1);
    FListe->SetFixedRows(FNombreLignesTitre);
}

void TSXSkinListeParametrable::SetHauteurLigneListe(int32_t AValeur)
{
    FHauteurLigneListe = AValeur;
    FListe->SetDefaultRowHeight(AValeur);
}

int32_t TSXSkinListeParametrable::HauteurLigneSeparation() const
{
    return FPanelSeparation->height();
}

// The height lasts until the next PlacerHorsZone or SuivreBandeau, which derive it again from the
// height of the list.
void TSXSkinListeParametrable::SetHauteurLigneSeparation(int32_t AValeur)
{
    FPanelSeparation->resize(FPanelSeparation->width(), AValeur);
}

QString TSXSkinListeParametrable::TexteZoneImprimee() const
{
    return FTitreZoneImprimee + QLatin1Char(' ') + QString::number(FEchelle.PageMMArrondie()) + QLatin1Char(' ') +
           FUniteZoneImprimee;
}

void TSXSkinListeParametrable::SetLargeurPageMM(double AValeur)
{
    // A panel not shown yet has not been laid out: the printable zone is measured first, since
    // the manager defines its columns at this scale.
    if (testAttribute(Qt::WA_PendingResizeEvent))
        Disposer();
    // The old width is kept aside because FEchelle carries the new one from the next line on, and
    // the loop below needs both scales: the old to measure, the new to convert back.
    const double ancienne = FEchelle.LargeurPageMM;
    FEchelle.LargeurPageMM = AValeur;
    // Set before the early return, so the caption is renewed even when the width is unchanged.
    FPanelZoneImprimee->SetCaption(TexteZoneImprimee());
    if (AValeur == ancienne)
        return;
    // Without an old page there is no scale at which to measure the present pixels, so the stored
    // millimetres are used instead.
    if (ancienne <= 0) {
        DonnerLargeursSansPage();
        return;
    }
    // Every column keeps its width in millimetres: its pixels are measured at the old scale
    // (the +1 and -1 stand for the grid line after each column).
    const bool visible = FListe->isVisible();
    FListe->hide();
    TOzMStringList& l = *FListe->Liste();
    // Runs over column numbers, not display positions, so hidden columns are rescaled too and fit
    // the scale if shown later.
    for (int32_t n = 1; n <= NbColTotalListe(); ++n) {
        // With an old page of 200 mm over 400 pixels, a column of 39 pixels counts as 40 and
        // measures 200 * 40 / 400 = 20 mm. Those 20 mm are then converted at the new page width.
        const double mm = ancienne * (l.LargeurColonne(n) + 1) / FEchelle.LargeurListePIX;
        l.ModifierLargeurColonne(n, LargeurMMEnLargeurColonne(mm) - 1);
    }
    if (visible)
        FListe->show();
    StructureChangee();
    AjusterLargeurPanelZoneImprimee();
}

void TSXSkinListeParametrable::DonnerLargeursSansPage()
{
    // Columns laid out while no page was known (no printer) have no pixels; their millimetres
    // give them their width now. Columns given their own pixels keep them.
    TOzMStringList& l = *FListe->Liste();
    bool change = false;
    for (int32_t n = 1; n <= NbColTotalListe(); ++n)
        if (l.LargeurColonne(n) < 1 && l.LargeurMMColonne(n) > 0) {
            l.ModifierLargeurColonne(n, LargeurDiziemeMMEnLargeurColonne(l.LargeurMMColonne(n)) - 1);
            change = true;
        }
    // When no column took a width, nothing is announced and the banner stays as it is.
    if (!change)
        return;
    StructureChangee();
    AjusterLargeurPanelZoneImprimee();
}

// ---- Queries ----

TInfoColonne* TSXSkinListeParametrable::ColonneALaPosition(int32_t APosition) const
{
    const TOzMStringList& l = *FListe->Liste();
    return l.Colonne(l.NumeroColonneAffichee(APosition));
}

int32_t TSXSkinListeParametrable::NbColTotalListe() const
{
    return FListe->Liste()->TotalColCount();
}

// Counts the columns that are both displayed and authorised. Other methods use the count as the
// last display position, so it must agree with the list's own numbering of positions.
int32_t TSXSkinListeParametrable::NbColVisibleListe() const
{
    const TOzMStringList& l = *FListe->Liste();
    int32_t n = 0;
    for (int32_t c = 1; c <= NbColTotalListe(); ++c)
        if (l.ColonneAffichee(c) && l.ColonneAutorisee(c))
            ++n;
    return n;
}

int32_t TSXSkinListeParametrable::NbColVisibleImpression() const
{
    const int32_t visibles = NbColVisibleListe();
    int32_t somme = 0;
    int32_t n = 0;
    // The sum is tested before a column is added, so one that starts inside the zone and runs past
    // its end still counts. In a zone of 393 pixels, columns of 199, 149, 99 and 50 give sums of
    // 200, 350 and 450: the third is counted, the fourth is not.
    for (int32_t p = 1; p <= visibles && somme < FEchelle.LargeurListePIX; ++p) {
        ++n;
        somme += LargeurPixelsColonneAffichee(p) + 1;
    }
    return n;
}

void TSXSkinListeParametrable::NomColonneAffichee(int32_t APosition, QString& ANom) const
{
    const TInfoColonne* c = ColonneALaPosition(APosition);
    ANom = c ? c->Nom : QString();
}

int32_t TSXSkinListeParametrable::LargeurPixelsColonneAffichee(int32_t APosition) const
{
    const TInfoColonne* c = ColonneALaPosition(APosition);
    return c ? c->Largeur : 0;
}

int32_t TSXSkinListeParametrable::LargeurDiziemeMMColonneAffichee(int32_t APosition) const
{
    const TInfoColonne* c = ColonneALaPosition(APosition);
    return c ? c->LargeurMM : 0;
}

// Columns before the last printed one keep their full width; a position outside the printed ones
// gives 0. On a page of 190 mm, that is 1900 tenths, columns of 800, 700 and 600 print as 800, 700
// and 400, since 1500 are used before the third.
int32_t TSXSkinListeParametrable::LargeurImpressionColonne(int32_t APosition) const
{
    const int32_t n = NbColVisibleImpression();
    if (APosition < 1 || APosition > n)
        return 0;
    const int32_t largeur = LargeurDiziemeMMColonneAffichee(APosition);
    if (APosition < n)
        return largeur;
    const int32_t page = FEchelle.PageMMArrondie() * 10;
    int32_t avant = 0;
    for (int32_t p = 1; p < n; ++p)
        avant += LargeurDiziemeMMColonneAffichee(p);
    return avant + largeur > page ? page - avant : largeur;
}

// Returns 0 for a name the list does not know, for a hidden column and for one that starts beyond
// the printable zone. Real positions start at 1, so 0 cannot be mistaken for one.
int32_t TSXSkinListeParametrable::PositionColonneImprimee(const QString& ANom) const
{
    const TOzMStringList& l = *FListe->Liste();
    const int32_t numero = l.NumeroColonneParNom(ANom);
    if (numero < 1 || !l.ColonneAffichee(numero))
        return 0;
    const int32_t p = l.PositionAfficheeColonne(numero);
    return p >= 1 && p <= NbColVisibleImpression() ? p : 0;
}

bool TSXSkinListeParametrable::EstColonneImprimee(const QString& ANom) const
{
    return PositionColonneImprimee(ANom) > 0;
}

// ---- Reactions to the list ----

void TSXSkinListeParametrable::StructureChangee()
{
    if (ActualiserPointeurInfosColonne)
        ActualiserPointeurInfosColonne(this);
    else if (FGestionnaireColonnes)
        FGestionnaireColonnes->ActualiserStructureInfosColonnes();
}

// The change of structure is reported first, so whoever hears of the move or refreshes the
// selection does so after the column information has been brought up to date.
void TSXSkinListeParametrable::ColonneDeplacee(int32_t AAncienne, int32_t ANouvelle)
{
    StructureChangee();
    if (SurColonneDeplacee)
        SurColonneDeplacee(this, AAncienne, ANouvelle);
    else if (FGestionnaireColonnes)
        FGestionnaireColonnes->ActualiserSelectionColonnes();
}

void TSXSkinListeParametrable::TailleColonneChangee(int32_t ANumero)
{
    // Only a column without millimetres gets them from its pixels, in whole millimetres stored as
    // tenths: 25 becomes 250. A width already stored is left alone.
    if (TInfoColonne* c = FListe->Liste()->Colonne(ANumero); c && c->LargeurMM == 0)
        c->LargeurMM = ArrondiPair(LargeurColonneEnLargeurMM(c->Largeur)) * 10;
    StructureChangee();
    AjusterLargeurPanelZoneImprimee();
}

// Receives the old and new left columns counted from 0, and shifts the banner by the width of what
// scrolled past, so that its end stays at the same column.
void TSXSkinListeParametrable::DefilementHorizontal(int32_t AAncienne, int32_t ANouvelle)
{
    if (AAncienne == ANouvelle)
        return;
    if (ANouvelle == 0) {
        FPanelZoneImprimee->move(0, FPanelZoneImprimee->y());
    } else {
        // The columns that scroll in or out, between the two left columns.
        int32_t ecart = 0;
        // From left column 0 to 2, positions 1 and 2 leave the view: with 59 and 39 pixels plus
        // their grid lines the banner goes from x = 0 to -100. Going back to 1 covers position 2
        // only and returns it to -60.
        for (int32_t p = std::min(AAncienne, ANouvelle) + 1; p <= std::max(AAncienne, ANouvelle); ++p)
            ecart += LargeurPixelsColonneAffichee(p) + 1;
        const int gauche = FPanelZoneImprimee->x() + (ANouvelle > AAncienne ? -ecart : ecart);
        // The banner must not start to the right of the list's left edge, whatever the widths add
        // up to.
        FPanelZoneImprimee->move(std::min(0, gauche), FPanelZoneImprimee->y());
    }
    SuivreBandeau();
}

// Finds how many pixels the page takes up in the columns themselves, whose pixels and millimetres
// may not match the panel's scale exactly. Only the banner, the line and the label move; FEchelle
// keeps its values. With no visible column there is nothing to measure and they stay put.
void TSXSkinListeParametrable::AjusterLargeurPanelZoneImprimee()
{
    const int32_t visibles = NbColVisibleListe();
    if (visibles == 0)
        return;
    const int32_t page = FEchelle.PageMMArrondie() * 10;
    int32_t a = 0;
    int32_t c = 0;
    for (int32_t p = 1; p <= visibles && a < page; ++p) {
        a += LargeurDiziemeMMColonneAffichee(p);
        c += LargeurPixelsColonneAffichee(p) + 1;
    }
    // Scales the measured columns to the page, in either direction. For a page of 1900 tenths,
    // columns adding up to 2000 tenths over 400 pixels put the end at 380; a single one of 1000
    // tenths over 200 pixels gives 380 as well. With no millimetres at all the scale's own width
    // is used, which avoids a division by zero.
    const int32_t largeur = a > 0 ? ArrondiPair(double(page) / a * c) : FEchelle.LargeurListePIX;
    FPanelZoneImprimee->resize(largeur, FPanelZoneImprimee->height());
    // The banner's x is added because the list may be scrolled at this moment.
    PlacerHorsZone(FPanelZoneImprimee->x() + largeur);
}

// ---- The width row ----

int32_t TSXSkinListeParametrable::XSeparationDansListe() const
{
    QWidget* vue = FListe->Liste()->viewport();
    return vue->mapFrom(FPanelListe, FPanelSeparation->pos()).x();
}

// The label lies under FPanelHaut, which does not contain the list, so the point has to pass
// through global coordinates. The x returned is the first one after the label.
int32_t TSXSkinListeParametrable::XFinHorsZoneDansListe() const
{
    QWidget* vue = FListe->Liste()->viewport();
    const QPoint fin = FLabelHorsZone->pos() + QPoint(FLabelHorsZone->width(), 0);
    return vue->mapFromGlobal(FPanelHaut->mapToGlobal(fin)).x();
}

// Draws one cell of the width row: white inside the zone, pale outside it, and split at the
// separation when the line crosses the cell. The hatching is then drawn over the whole out-of-zone
// area, not just over this cell.
void TSXSkinListeParametrable::AfficherTailleColonneListe(TOzMStringList* ASender, int32_t ACol, int32_t ARow, QRect& ARect,
                                                          TListOzMDrawState)
{
    TCanevas* canevas = ASender ? ASender->Canevas() : nullptr;
    if (!canevas)
        return;
    QPainter& p = canevas->Peintre();
    const QColor pale = QColorDeCouleur(FJeuxCouleurs.CouleurLegere);
    const int32_t ligne = XSeparationDansListe();
    if (ARect.left() >= ligne) {
        p.fillRect(ARect, pale);
    } else if (ARect.right() >= ligne) {
        p.fillRect(QRect(ARect.topLeft(), QPoint(ligne - 1, ARect.bottom())), Qt::white);
        p.fillRect(QRect(QPoint(ligne, ARect.top()), ARect.bottomRight()), pale);
    } else {
        p.fillRect(ARect, Qt::white);
    }

    // The grid counts its columns from 0, display positions count from 1.
    const TInfoColonne* c = ColonneALaPosition(ACol + 1);
    QString texte = QString::number(ArrondiPair((c ? c->LargeurMM : 0) / 10.0));
    canevas->Police = p.font();
    canevas->Police.setBold(false);
    canevas->Police.setItalic(false);
    canevas->CouleurPolice = 0;
    const QFontMetrics fm(canevas->Police);
    // The unit is added only if it fits with two spaces to spare; a narrow column shows the bare
    // number.
    if (fm.horizontalAdvance(texte) + fm.horizontalAdvance(QStringLiteral("  ") + FUniteZoneImprimee) < ARect.width() + 1)
        texte += QLatin1Char(' ') + FUniteZoneImprimee;
    canevas->DessinerTexte(ARect.adjusted(2, 2, -2, 0), DT_LEFT | DT_SINGLELINE, texte);

    // The out-of-zone area hatched, over the titles too, down to this row's bottom.
    const int32_t fin = XFinHorsZoneDansListe();
    // The rows above are taken to be as high as this one. For row 1 with a height of 20, bas is 21
    // * 2 = 42, so the hatching covers y from 0 to 41.
    const int32_t bas = (ARect.height() + 1) * (ARow + 1);
    if (fin <= ligne)
        return;
    p.save();
    const QRect zone(QPoint(ligne, 0), QPoint(fin - 1, bas - 1));
    // This clip replaces the painter's current one so that the hatching can leave the cell; the
    // restore below gives the old clip and pen back to the list.
    p.setClipRect(zone);
    p.setPen(QPen(Qt::black, 1));
    // The lines rise to the right at 45 degrees. Starting one zone height before the left edge
    // brings in those that enter through that side; without them the upper left corner would stay
    // bare.
    for (int x = zone.left() - zone.height(); x <= zone.right(); x += DimColonnes.PasHachures)
        p.drawLine(x, zone.bottom(), x + zone.height(), zone.top());
    p.restore();
}

void TSXSkinListeParametrable::EditerTailleColonneListe(TOzMStringList* ASender, int32_t ACol, int32_t ARow,
                                                        TypeToucheDeValidation& AToucheFinale, bool& AContinuerEdition)
{
    TOzMStringList& l = ASender ? *ASender : *FListe->Liste();
    TInfoColonne* c = ColonneALaPosition(ACol + 1);
    if (!c)
        return;
    int32_t valeur = ArrondiPair(c->LargeurMM / 10.0);
    SaisirEntier(l.viewport(), l.CellRect(ACol, ARow), false, 1, 999, true, true, nullptr, AToucheFinale, valeur, false,
                 QString());
    // The value left by the editor stands, the old one when the input was abandoned.
    l.ModifierLargeurColonne(int32_t(c->Numero), LargeurMMEnLargeurColonne(valeur) - 1);
    c->LargeurMM = valeur * 10;
    AToucheFinale = TypeToucheDeValidation::tvRetour;
    AContinuerEdition = true;
    // The banner is adjusted last, since it is measured on the widths just written.
    StructureChangee();
    AjusterLargeurPanelZoneImprimee();
}

// The returned function holds a bare pointer to this panel, so it must not be called once the
// panel is gone. The same goes for ProcedureEditionTaille.
TInfoColonneCallbacks::TOzMDrawCellProc TSXSkinListeParametrable::ProcedureAffichageTaille()
{
    return [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
        AfficherTailleColonneListe(AListe, ACol, ARow, ARect, AEtat);
    };
}

TInfoColonneCallbacks::TOzMEditCellProc TSXSkinListeParametrable::ProcedureEditionTaille()
{
    return [this](TOzMStringList* AListe, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
        EditerTailleColonneListe(AListe, ACol, ARow, ATouche, AContinuer);
    };
}

// ---- Column groups ----

void TSXSkinListeParametrable::AjouterColonneDansGroupeColonnes(const QString& AColonne, uint32_t AIDSurColonne, int32_t ARow)
{
    FTenirDefinitionGroupeColonne = true;
    FListe->Liste()->AjouterColonneDansGroupeColonnes(AColonne, AIDSurColonne, ARow);
}

// The flag drops only if the list accepts the definition; otherwise it keeps its value. Adding a
// column to a group through this panel raises it again.
void TSXSkinListeParametrable::AffecterDetacherDefinitionGroupeColonnes(const QHash<QString, uint32_t>& AAssoc)
{
    if (FListe->Liste()->AffecterDefinitionGroupeColonnes(AAssoc))
        FTenirDefinitionGroupeColonne = false;
}

// Returns the group of a title cell and fills AInfosFusion with the cells it covers. It starts
// from the cell alone and widens it sideways for a group, or downwards for a column that has none.
// A column that is not printed has ColonneDebut 0.
uint32_t TSXSkinListeParametrable::CalculerTitreColonnes(const QString& AColonne, int32_t ARow, TInfosFusion& AInfosFusion) const
{
    const int32_t p = PositionColonneImprimee(AColonne);
    AInfosFusion = {uint32_t(p), uint32_t(p), uint32_t(ARow), uint32_t(ARow)};
    const TOzMStringList& l = *FListe->Liste();
    if (!l.DefinitionGroupeColonnes())
        return 0;
    const uint32_t g = l.GroupeColonne(ARow, AColonne);
    if (g != 0) {
        const auto groupe = [&](int32_t APosition) {
            const TInfoColonne* c = ColonneALaPosition(APosition);
            return c && l.GroupeColonne(ARow, c->Nom) == g;
        };
        // Only neighbours in an unbroken run are joined, and never beyond the printed columns.
        // With groups 5, 7, 7, 7 at positions 1 to 4 and three columns printed, the title at
        // position 2 covers 2 to 3.
        for (int32_t q = p - 1; q >= 1 && groupe(q); --q)
            --AInfosFusion.ColonneDebut;
        const int32_t imprimees = NbColVisibleImpression();
        for (int32_t q = p + 1; q <= imprimees && groupe(q); ++q)
            ++AInfosFusion.ColonneFin;
        return g;
    }
    // A column grouped on another title row keeps its single cell here, as a vertical merge would
    // run over the group's title.
    for (int32_t r = 0; r < FNombreLignesTitre; ++r)
        if (l.GroupeColonne(r, AColonne) != 0)
            return 0;
    // In no group on any title row, the column takes the full height of the titles: with 2 title
    // lines, rows 0 to 1. The max keeps ARow inside the merged cell even when it lies below the
    // titles.
    AInfosFusion.LigneDebut = 0;
    AInfosFusion.LigneFin = uint32_t(std::max(ARow, FNombreLignesTitre - 1));
    return 0;
}

} // namespace orv
