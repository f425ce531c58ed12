/*
 * Prints a list as bands of equal lines whose cells are drawn by procedures attached to the
 * columns. The single source list holds just a line count and a cursor; the data itself is fetched
 * through Lire before each line is drawn. ImprimerBloc works out how many lines fit, has
 * DefinirColonnes declare the columns, draws the fixed lines and then data lines, and leaves the
 * cursor where the next band resumes. FBloc, the block being printed, is what the merging and
 * rectangle methods rely on, so they throw until ImprimerBloc has set it. The cell helpers share
 * the canvas's font, brush and pen, and some of them leave these changed for the caller.
 */
#include "printing/listesimprimables/ImprimableOldListe.h"

#include "controls/socle/Canevas.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/listesimprimables/Messages.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ArrondiImpression.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The colours black-and-white printing keeps: the greys (silver, grey, light grey).
constexpr TColor KArgent = 0x00C0C0C0;
constexpr TColor KGris = 0x00808080;
constexpr TColor KGrisClair = 0x00D9D9D9;
// The system colour of button faces, which screens give to fonts of title cells.
constexpr TColor KFaceBouton = 0x8000000F;

// The layout trace of a band: the block, its fixed lines, its data lines.
constexpr TColor KTraceBande = 0x00008080;
constexpr TColor KTraceLigneFixe = 0x0000FFFF;
constexpr TColor KTraceLigneDonnee = 0x000000FF;

// Black counts as a grey here, so AffecterFond keeps a black background in black-and-white
// printing instead of turning it white.
bool EstGris(TColor AColor)
{
    return AColor == clBlack || AColor == KArgent || AColor == KGris || AColor == KGrisClair;
}

// The sides of a frame by their bit, each drawn from corner to corner.
struct TCoteCadre
{
    // The Depart and Arrivee flags pick the corners: right or left for the abscissa, bottom or top
    // for the ordinate. Bit 4 thus runs from (Right, Top) to (Right, Bottom), and a mask of 10 (8
    // + 2) draws the top and bottom sides.
    uint8_t Bit;
    bool DepartDroite, DepartBas, ArriveeDroite, ArriveeBas;
};
constexpr TCoteCadre KCotesCadre[] = {
    {8, false, false, true, false}, // top
    {4, true, false, true, true},   // right
    {2, true, true, false, true},   // bottom
    {1, false, true, false, false}, // left
};

int32_t Abscisse(const TRect& ARect, bool ADroite)
{
    return ADroite ? ARect.Right : ARect.Left;
}

int32_t Ordonnee(const TRect& ARect, bool ABas)
{
    return ABas ? ARect.Bottom : ARect.Top;
}

// DT_LEFT is zero and cannot be tested as a bit, so left is what remains when neither other flag
// is set; centre wins if both are.
TAlignment AlignementHorizontal(uint32_t AFormat)
{
    if (AFormat & DT_CENTER)
        return taCenter;
    if (AFormat & DT_RIGHT)
        return taRightJustify;
    return taLeftJustify;
}

// The horizontal alignment type serves for the vertical one too: taLeftJustify stands for the top
// and taRightJustify for the bottom.
TAlignment AlignementVertical(uint32_t AFormat)
{
    if (AFormat & DT_VCENTER)
        return taCenter;
    if (AFormat & DT_BOTTOM)
        return taRightJustify;
    return taLeftJustify;
}

} // namespace

// ---- options

TOptionsImprimableOldListe::TOptionsImprimableOldListe()
{
    AvecTitre = true;
    Titre.clear();
}

int32_t TOptionsImprimableOldListe::HauteurLigneListe() const
{
    return ArrondirImp(static_cast<long double>(HauteurLigneStd()) * GonflageHauteurLigne);
}

// ---- columns

int32_t TColonnesImprimableOldListe::DixiemesMMEnPixels(long double ALargeur) const
{
    const int32_t largeur = TColonnesImprimableListe::DixiemesMMEnPixels(ALargeur);
    const int32_t utilisee = LargeurDesColonnes();
    // A column that would overrun the visible width gets just what is left: with 1000 visible and
    // 900 used, a column of 150 becomes 100, and one declared after that gets 0. The order of
    // declaration therefore decides which columns shrink.
    if (utilisee + largeur > LargeurVisible())
        return LargeurVisible() - utilisee;
    return largeur;
}

// The casts to TColonneOldListe in AjouterColonne and GetOldColonne hold only for columns of this
// type.
Possede<TColonneImprimable> TColonnesImprimableOldListe::CreerColonne() const
{
    return FairePossede<TColonneOldListe>();
}

// A column carries one kind of drawing procedure: each overload sets its own and nulls the other,
// since ImprimerBloc tries the plain one first and would never reach the indexed one. The column
// takes the number after the current count, so columns are added in the order of the calls.
TColonneOldListe& TColonnesImprimableOldListe::AjouterColonne(TOzMDrawCellProc AProcedure, long double ALargeurMM)
{
    auto& colonne = static_cast<TColonneOldListe&>(AjouterColonneMM(GetNbColonnes() + 1, ALargeurMM, 0));
    colonne.ProcedureAfficheContenu = std::move(AProcedure);
    colonne.ProcedureAfficheContenuSelonIndice = nullptr;
    colonne.IndiceProcedure = 0;
    return colonne;
}

// The index is kept with the column and handed back to the procedure at each cell, which lets one
// procedure serve several columns.
TColonneOldListe& TColonnesImprimableOldListe::AjouterColonne(TOzMDrawCellProcIndice AProcedure,
                                                              uint32_t AIndiceProcedure, long double ALargeurMM)
{
    auto& colonne = static_cast<TColonneOldListe&>(AjouterColonneMM(GetNbColonnes() + 1, ALargeurMM, 0));
    colonne.ProcedureAfficheContenu = nullptr;
    colonne.ProcedureAfficheContenuSelonIndice = std::move(AProcedure);
    colonne.IndiceProcedure = AIndiceProcedure;
    return colonne;
}

TColonneOldListe& TColonnesImprimableOldListe::GetOldColonne(int32_t ANum) const
{
    return static_cast<TColonneOldListe&>(GetColonneParNum(ANum));
}

// ---- list

TOldListe::TOldListe() : TListe(FairePossede<TColonnesImprimableOldListe>()) {}

bool TOldListe::EstEpuiseVertical() const
{
    // The cursor counts the lines already printed. With 3 lines, 0 to 2 leave something to print
    // and 3 is exhausted; an empty list is exhausted from the start.
    return IndiceParcoursVertical + 1 > NombreLignesAbsolu;
}

void TOldListe::Vider()
{
    IndiceParcoursVertical = 0;
    NombreLignesAbsolu = 0;
}

// Rewinds the cursor as well, so a new count starts again from the first line.
void TOldListe::Init(int32_t ANombreLignesAbsolu)
{
    NombreLignesAbsolu = ANombreLignesAbsolu;
    IndiceParcoursVertical = 0;
}

TColonnesImprimableOldListe& TOldListe::GetColonnes() const
{
    return static_cast<TColonnesImprimableOldListe&>(Colonnes());
}

// ---- printable

TImprimableOldListe::TImprimableOldListe(TRapport& ARapport)
    : TImprimableListe(ARapport, FairePossede<TOptionsImprimableOldListe>())
{
}

// The cast holds because the constructor creates the options with this very type.
TOptionsImprimableOldListe& TImprimableOldListe::OptionsOldListe() const
{
    return static_cast<TOptionsImprimableOldListe&>(OptionsExige());
}

// Makes the list on first use, so callers need no prior setup. Methods that must not create one,
// such as SupprimerColonnes, test NombreListes first.
TOldListe& TImprimableOldListe::ListeOld()
{
    if (Sources().NombreListes() == 0)
        Sources().AjouterListe(FairePossede<TOldListe>(), false);
    return static_cast<TOldListe&>(Sources().GetListe(0));
}

const TBlocImpression& TImprimableOldListe::BlocExige() const
{
    if (!FBloc)
        throw EInvalidOperation(QStringLiteral("Aucune bande de liste n'est en cours d'impression."));
    return *FBloc;
}

// The order matters: the sources are emptied and their traversal restarted before ListeOld fetches
// or makes the list that receives the count.
void TImprimableOldListe::InitSourcesListes(int32_t ANombreLignes)
{
    Sources().Vider();
    Sources().InitialiserParcours();
    ListeOld().Init(ANombreLignes);
}

void TImprimableOldListe::CalculNombreLigneParBande()
{
    TOptionsImprimableOldListe& o = OptionsOldListe();
    // At least one pixel, so that the division below cannot be by zero.
    const int32_t hauteurLigne = std::max(1, o.HauteurLigneListe());
    // The block of the band when one is printed: the page heading has already taken its share.
    const int32_t hauteur = FBloc ? FBloc->Rect().Bottom - FBloc->Rect().Top : Rapport().TaillePage().height();
    const int32_t lignes = hauteur / hauteurLigne;
    // A band must hold at least one data line besides the fixed ones, or printing would never move
    // forward. A height of 1000 with lines of 60 gives 16 lines; with 2 fixed, 14 remain for data,
    // whereas 16 fixed lines would throw.
    if (lignes <= o.NombreLignesFixes)
        throw EExceptionImpressionAnnoncee(LoadResString(ImpressionListe_RS_EspaceInsuffisant));
    o.SetNombreLigneBande(lignes - o.NombreLignesFixes);
}

void TImprimableOldListe::DefinirColonneImp(long double ALargeur, uint8_t AEncadre, TColor ACouleur,
                                            TOzMDrawCellProc AProcedure)
{
    (void)AEncadre;
    (void)ACouleur;
    // The frame and the colour do not reach the column: what a cell shows comes from its procedure
    // alone.
    ListeOld().GetColonnes().AjouterColonne(std::move(AProcedure), ALargeur);
}

void TImprimableOldListe::DefinirColonneIndice(long double ALargeur, uint8_t AEncadre, TColor ACouleur,
                                               TOzMDrawCellProcIndice AProcedure, uint32_t AIndice)
{
    (void)AEncadre;
    (void)ACouleur;
    ListeOld().GetColonnes().AjouterColonne(std::move(AProcedure), AIndice, ALargeur);
}

void TImprimableOldListe::SupprimerColonnes()
{
    if (Sources().NombreListes() > 0)
        ListeOld().Colonnes().SupprimerColonnes();
}

// Removes before declaring, because DefinirColonnes adds to the existing columns and would
// otherwise double them. Without a list it does nothing, rather than have one created.
void TImprimableOldListe::RedefinirColonnes()
{
    if (Sources().NombreListes() == 0)
        return;
    SupprimerColonnes();
    DefinirColonnes();
}

// Columns live only from their declaration to the end of the band, so after ImprimerBloc returns
// the count is 0 until they are declared again.
uint32_t TImprimableOldListe::RecupereNombreColonnes()
{
    return uint32_t(ListeOld().Colonnes().GetNbColonnes());
}

// Column numbers count from 1 here while GetCellule counts from 0: merging 2 to 4 spans cells 1 to
// 3. Only the left and right sides change, so the result can be combined with FusionLignes.
void TImprimableOldListe::FusionColonnes(TRect& ARect, int32_t ColDeb, int32_t ColFin) const
{
    const TBlocImpression& bloc = BlocExige();
    ARect.Left = bloc.GetCellule(bloc.NumLigneRef(), ColDeb - 1).Left;
    ARect.Right = bloc.GetCellule(bloc.NumLigneRef(), ColFin - 1).Right;
}

// Lines count from 0, unlike the columns of FusionColonnes, and fixed lines are included: with 2
// fixed lines, the first data line is 2. Only the top and bottom change.
void TImprimableOldListe::FusionLignes(TRect& ARect, int32_t LigneDeb, int32_t LigneFin) const
{
    const TBlocImpression& bloc = BlocExige();
    ARect.Top = bloc.GetLignes(LigneDeb, 1).Top;
    ARect.Bottom = bloc.GetLignes(LigneFin, 1).Bottom;
}

TRect TImprimableOldListe::GetRectangleBloc() const
{
    return BlocExige().Rect();
}

TRect TImprimableOldListe::GetRectangleContenu() const
{
    TRect r = GetRectangleBloc();
    // Skips the fixed lines: two of 60 pixels lower the top by 120.
    r.Top += OptionsOldListe().NombreLignesFixes * OptionsOldListe().HauteurLigneListe();
    return r;
}

uint32_t TImprimableOldListe::NoPageEnCourDeCreation() const
{
    return uint32_t(Rapport().NumeroDernierePage());
}

// In millimetres: the paper size is in tenths, so a width of 2100 with side margins of 10 gives
// 210 - 10 - 10 = 190.
long double TImprimableOldListe::LargeurBande() const
{
    const TMarges& marges = Rapport().Options().MargesPage;
    return Rapport().TaillePapier().width() / 10.0L - marges.GetMargeEnMillimetres(0) -
           marges.GetMargeEnMillimetres(2);
}

long double TImprimableOldListe::HauteurBande() const
{
    const TMarges& marges = Rapport().Options().MargesPage;
    return Rapport().TaillePapier().height() / 10.0L - marges.GetMargeEnMillimetres(1) -
           marges.GetMargeEnMillimetres(3);
}

// ---- cell drawing

bool TImprimableOldListe::ImprimerCellule(TCanevasImp& ACanvas, const TRect& ARect, const QString& AChaine,
                                          uint32_t AFormat, uint8_t ACadre, TColor ACouleurFond,
                                          TFontStyles AFontStyle, TColor ACouleurFont, bool AReduireChaine) const
{
    // The background comes first because its fill would cover the text, and the frame last so that
    // neither the fill nor the text hides its lines.
    AffecterFond(ACanvas, ARect, ACouleurFond, true);
    AffecterFont(ACanvas, ACouleurFont, AFontStyle);
    AffecterChaine(ACanvas, ARect, AChaine, AFormat, AReduireChaine, QStringLiteral("."));
    AffecterCadre(ACanvas, ARect, ACadre, clBlack);
    return false;
}

void TImprimableOldListe::AffecterFond(TCanevasImp& ACanvas, const TRect& ARect, TColor AColor,
                                       bool AGestionCouleur) const
{
    TColor couleur = AColor;
    // In black and white, a colour that is not a grey becomes white, so coloured backgrounds
    // vanish instead of printing as dark areas. Passing false for AGestionCouleur keeps the colour
    // as given.
    if (AGestionCouleur && EstNoirEtBlanc() && !EstGris(couleur))
        couleur = clWhite;
    ACanvas.Pinceau.Couleur = couleur;
    ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
    // White is set on the brush but not painted: ImprimerBloc has already whitened the whole band,
    // and a white cell leaves what lies beneath it visible.
    if (couleur != clWhite)
        ACanvas.FillRect(ARect);
}

void TImprimableOldListe::AffecterFont(TCanevasImp& ACanvas, TColor AColor, TFontStyles AStyle) const
{
    TColor couleur = AColor;
    // Coloured text turns black to stay readable, the opposite of backgrounds, which turn white.
    // Greys and the button-face colour pass unchanged.
    if (EstNoirEtBlanc() && !EstGris(couleur) && couleur != KFaceBouton)
        couleur = clBlack;
    ACanvas.Police.Couleur = couleur;
    ACanvas.Police.Style = AStyle;
}

// The pen keeps AColorPen afterwards, which matters to AffecterRayure since it draws in the pen's
// current colour.
void TImprimableOldListe::AffecterCadre(TCanevasImp& ACanvas, const TRect& ARect, uint8_t ATrait, TColor AColorPen)
{
    ACanvas.Stylo.Couleur = AColorPen;
    for (const TCoteCadre& cote : KCotesCadre) {
        if (!(ATrait & cote.Bit))
            continue;
        ACanvas.MoveTo(Abscisse(ARect, cote.DepartDroite), Ordonnee(ARect, cote.DepartBas));
        ACanvas.LineTo(Abscisse(ARect, cote.ArriveeDroite), Ordonnee(ARect, cote.ArriveeBas));
    }
}

void TImprimableOldListe::AffecterChaine(TCanevasImp& ACanvas, const TRect& ARect, const QString& AText,
                                         uint32_t Format, bool AReduire, const QString& AStr)
{
    QString texte = AText;
    // Shortening uses the same margin as the drawing below, the width of an "i" on each side, so a
    // shortened text fits the inner rectangle.
    if (AReduire)
        ReduireChaine(texte, ACanvas, ARect, AStr);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    // A clear brush keeps the text from painting over the cell's background; the guard above
    // restores the brush on every return.
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    const int32_t marge = ACanvas.TextWidth(QStringLiteral("i"));
    TRect r = ARect;
    r.Left += marge;
    r.Right -= marge;
    if (r.Right <= r.Left || texte.isEmpty())
        return;
    // Wrapped text takes its alignments from the flags. Otherwise DT_SINGLELINE is added, because
    // DrawText formats centre or bottom-align vertically only on a single line.
    if (Format & DT_WORDBREAK)
        TDessinImp::EcrireTexteMultiligne(ACanvas, r, texte, AlignementHorizontal(Format), AlignementVertical(Format),
                                          0, QStringLiteral(" "), QString());
    else
        ACanvas.DessinerTexteFormate(r, texte, Format | DT_SINGLELINE);
}

void TImprimableOldListe::AffecterChaineAvecAngle(TCanevasImp& ACanvas, const TRect& ARect, const QString& AText,
                                                  double AAngle, uint32_t AFormat)
{
    TFontSauvegarde police(ACanvas.Police);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    // Half the text height, measured before the font is turned.
    const int32_t h = ACanvas.TextHeight(QStringLiteral("T")) / 2;
    // Orientation is in tenths of a degree, rounded up: 45 degrees gives 450.
    ACanvas.Police.Orientation = int32_t(std::ceil(AAngle * 10));
    ACanvas.Pinceau.Style = TBrushStyle::bsClear;
    int32_t x;
    // Formats 0 and 2 place the text near the left and right sides, and other values start it at
    // the middle. With a rectangle from 100 to 200 and h at 10, x is 110, 185 or 150.
    if (AFormat == 0)
        x = ARect.Left + h;
    else if (AFormat == 2)
        x = ARect.Right - 3 * h / 2;
    else
        x = (ARect.Left + ARect.Right) / 2;
    ACanvas.TextOut(x, ARect.Bottom - h, AText);
}

// Moves the top of ARect below the text so that successive calls stack their lines. The step is at
// least one text height, so passing 0 moves down by exactly one line; a negative height leaves the
// rectangle as it was.
void TImprimableOldListe::EcrireChaineDansBloc(TCanevasImp& ACanvas, TRect& ARect, const QString& Text,
                                               uint32_t Format, int32_t AHauteur)
{
    AffecterChaine(ACanvas, ARect, Text, Format, false, QString());
    if (AHauteur >= 0)
        ARect.Top += std::max(AHauteur, ACanvas.TextHeight(QStringLiteral("T")));
}

// Cuts characters from the end until the text and its suffix fit together, and returns whether the
// text changed. A width of 0 means that of the rectangle. With 100 pixels and an "i" of 3, 94 are
// available.
bool TImprimableOldListe::ReduireChaine(QString& Chaine, TCanevasImp& ACanvas, const TRect& ARect,
                                        const QString& StrAAjouterSiDepassement, int32_t ALargeur)
{
    const int32_t disponible =
        (ALargeur == 0 ? ARect.Right - ARect.Left : ALargeur) - 2 * ACanvas.TextWidth(QStringLiteral("i"));
    // No room at all: the text is emptied, without even the suffix.
    if (disponible <= 0) {
        const bool reduite = !Chaine.isEmpty();
        Chaine.clear();
        return reduite;
    }
    if (ACanvas.TextWidth(Chaine) <= disponible)
        return false;
    QString base = Chaine;
    // The suffix is measured along with the text, so it is counted in the width. If no character
    // fits, the suffix alone remains.
    while (!base.isEmpty() && ACanvas.TextWidth(base + StrAAjouterSiDepassement) > disponible)
        base.chop(1);
    Chaine = base + StrAAjouterSiDepassement;
    return true;
}

// Shrinks the font one size at a time down to the minimum, then cuts the text if that was not
// enough and AReduire allows it. The smaller font stays on the canvas for the drawing that
// follows. The result tells of a cut, not of a smaller font.
bool TImprimableOldListe::DiminuerTailleChaine(TCanevasImp& ACanvas, QString& Chaine, const TRect& ARect,
                                               int32_t ATailleMinimale, bool AReduire,
                                               const QString& StrAAjouterSiDepassement)
{
    const int32_t disponible = ARect.Right - ARect.Left - 2 * ACanvas.TextWidth(QStringLiteral("i"));
    while (ACanvas.TextWidth(Chaine) > disponible && ACanvas.Police.Taille() > ATailleMinimale)
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
    if (AReduire && ACanvas.TextWidth(Chaine) > disponible)
        return ReduireChaine(Chaine, ACanvas, ARect, StrAAjouterSiDepassement);
    return false;
}

// Same shrinking against a given width, with no cutting: at the minimum size the text may still be
// too wide.
bool TImprimableOldListe::DiminuerTailleChaine(TCanevasImp& ACanvas, const QString& Chaine, int32_t ALargeur,
                                               int32_t ATailleMinimale)
{
    const int32_t disponible = ALargeur - 2 * ACanvas.TextWidth(QStringLiteral("i"));
    while (ACanvas.TextWidth(Chaine) > disponible && ACanvas.Police.Taille() > ATailleMinimale)
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
    return false;
}

// Here the result does tell whether the font was made smaller. The new size stays on the canvas.
bool TImprimableOldListe::DiminuerHauteurChaine(TCanevasImp& ACanvas, const QString& AChaine, int32_t AHauteur,
                                                int32_t ATailleMinimale)
{
    bool diminuee = false;
    while (ACanvas.TextHeight(AChaine) > AHauteur && ACanvas.Police.Taille() > ATailleMinimale) {
        ACanvas.Police.SetTaille(ACanvas.Police.Taille() - 1);
        diminuee = true;
    }
    return diminuee;
}

void TImprimableOldListe::AffecterParallelogrammeAuCanvas(TCanevasImp& ACanvas, const TRect& ARect,
                                                          double ACoeffHauteur, double AAngle, TColor AColor)
{
    const int32_t hauteur = int32_t(std::lround((ARect.Bottom - ARect.Top) * ACoeffHauteur));
    const double tangente = std::tan(AAngle * M_PI / 180.0);
    // The sideways shift of the upper edge. For a height of 100, a coefficient of 0.5 and an angle
    // of 45 degrees, the height drawn is 50 and the shift 50 to the right; an angle between 90 and
    // 180 leans left. A zero tangent would divide by zero and gives no shift.
    const int32_t decalage = tangente == 0 ? 0 : int32_t(std::lround(hauteur / tangente));
    QPolygon points;
    // The lower edge stays on the bottom of ARect, while the upper one may go past its sides.
    points << QPoint(ARect.Left, ARect.Bottom) << QPoint(ARect.Left + decalage, ARect.Bottom - hauteur)
           << QPoint(ARect.Right + decalage, ARect.Bottom - hauteur) << QPoint(ARect.Right, ARect.Bottom);
    TPinceauSauvegarde pinceau(ACanvas.Pinceau);
    TStyloSauvegarde stylo(ACanvas.Stylo);
    ACanvas.Pinceau.Couleur = AColor;
    ACanvas.Pinceau.Style = TBrushStyle::bsSolid;
    ACanvas.Stylo.Couleur = AColor;
    ACanvas.Polygon(points);
}

TRect TImprimableOldListe::CreationCarreImage(const TRect& ARect, double ARapport)
{
    return TDessinImp::ReductionCarre(ARect, ARapport);
}

TRect TImprimableOldListe::CreationRectangleLimiteImage(TCanevasImp& ACanvas, const TRect& ARect,
                                                        const QImage* AImage)
{
    return TDessinImp::GetRectangleLimiteImage(ACanvas, ARect, AImage);
}

void TImprimableOldListe::AffecterRayure(TCanevasImp& ACanvas, const TRect& ARect, int32_t Pas, int32_t Taille)
{
    // Step and thickness are raised to at least 1, so a zero or negative value never reaches the
    // hatching.
    TDessinImp::TracerHachureRect(ACanvas, ARect, std::max(1, Pas), ACanvas.Stylo.Couleur, std::max(1, Taille),
                                  ARect.Left);
}

// ---- band printing

void TImprimableOldListe::DebuterImpression()
{
    TImprimableListe::DebuterImpression();
    // The count must be set by the time the base call returns; with no line to print, the printing
    // stops here by exception, before any band is started.
    if (ListeOld().NombreLignesAbsolu <= 0)
        throw EExceptionImpressionAucuneDonnee();
    PropagerPolice();
    FBloc = nullptr;
}

void TImprimableOldListe::InitialiserParcours()
{
    // Forgetting the block makes CalculNombreLigneParBande fall back on the page height until a
    // band is printed.
    FBloc = nullptr;
    TImprimableListe::InitialiserParcours();
}

void TImprimableOldListe::Avancer()
{
    // Moves on only once every line is printed; an unfinished list stays current and its next band
    // resumes at the cursor.
    if (const TListe* liste = GetListeCourante(); liste && liste->EstEpuiseVertical())
        Sources().AvancerListe();
}

bool TImprimableOldListe::ImprimerBloc(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde police(canvas.Police);
    TPinceauSauvegarde pinceau(canvas.Pinceau);
    TOldListe& liste = ListeOld();
    // The columns are declared again for every band, and removed after it whatever happens.
    struct TRetraitColonnes
    {
        TOldListe& Liste;
        // Running in a destructor, the removal also happens when a cell procedure or Lire throws.
        ~TRetraitColonnes() { Liste.Colonnes().SupprimerColonnes(); }
    } retrait{liste};

    // Set before the line count, which is taken from this block's height, and before
    // DefinirColonnes, which may merge cells through it.
    FBloc = &ABloc;
    CalculNombreLigneParBande();
    ABloc.InitPositions();
    // Lines are a list line high already while the screen declares its columns, so that it can
    // merge lines there too.
    ABloc.SetHauteurCellule(OptionsOldListe().HauteurLigneListe());
    ABloc.SetColonnes(&liste.Colonnes());
    // Columns declared outside a band, by RedefinirColonnes for instance, would otherwise be drawn
    // twice.
    liste.Colonnes().SupprimerColonnes();
    DefinirColonnes();
    ABloc.PeindreRect(ABloc.Rect(), clWhite);

    const TOptionsImprimableOldListe& o = OptionsOldListe();
    const bool reponse = o.NombreLignesParPage + o.NombreLignesFixes > 1;
    // The height is read again after DefinirColonnes, so a change it makes to the options applies
    // to the lines drawn.
    ABloc.SetHauteurCellule(o.HauteurLigneListe());
    // Lire receives line numbers counted from 1. The first data line is read before the fixed
    // lines are drawn, so their procedures already find it loaded.
    Lire(liste.IndiceParcoursVertical + 1);
    // Index of the last line of the band, fixed ones included: 14 data lines and 2 fixed give 15.
    const int32_t derniere = o.NombreLignesParPage + o.NombreLignesFixes - 1;
    const TColonnesImprimableOldListe& colonnes = liste.GetColonnes();
    for (int32_t n = 0;; ++n) {
        TMarque marque;
        marque.Titre = n < o.NombreLignesFixes;
        marque.ContenuDansXi = !marque.Titre;
        for (int32_t c = 0; c < colonnes.GetNbColonnes(); ++c) {
            // Each cell starts from the default font, so what one procedure sets does not carry
            // over to the next cell. The brush and pen are not reset here.
            AffecterPoliceParDefaut(ABloc);
            const TColonneOldListe& colonne = colonnes.GetOldColonne(c);
            const TRect cellule = ABloc.GetCellule(n, c);
            if (colonne.ProcedureAfficheContenu)
                colonne.ProcedureAfficheContenu(*this, n, marque, canvas, cellule);
            else if (colonne.ProcedureAfficheContenuSelonIndice)
                colonne.ProcedureAfficheContenuSelonIndice(*this, n, marque, canvas, cellule, colonne.IndiceProcedure);
        }
        if (Rapport().Options().DebugTrace)
            TracerRectDebug(canvas, ABloc.GetLignes(n, 1), marque.Titre ? KTraceLigneFixe : KTraceLigneDonnee);
        // Only data lines move the cursor. After the last one, Lire is called with the count plus
        // one before the loop ends.
        if (!marque.Titre) {
            liste.AvancerVertical();
            Lire(liste.IndiceParcoursVertical + 1);
        }
        // Stops at the end of the list or of the band. With 20 lines, 2 fixed and 14 per band, the
        // first band ends at n = 15 with the cursor at 14; the next draws the 6 others and ends at
        // n = 7.
        if (liste.EstEpuiseVertical() || n >= derniere)
            break;
    }
    if (Rapport().Options().DebugTrace)
        TracerRectDebug(canvas, ABloc.Rect(), KTraceBande);
    Rapport().Progresser(1);
    return reponse;
}

} // namespace orv
