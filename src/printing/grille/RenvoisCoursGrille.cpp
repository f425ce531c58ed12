/*
 * Stores the distinct course texts of one grid under their numbers, then measures, draws or
 * exports them. AjouterRenvoi fills FRenvois; on a canvas, ParcourirRenvoi walks the pieces of one
 * footnote and hands each to a handler that adds up widths, draws on one line or draws over the
 * lines of a block. The handlers share their position through the members ending in Parcours,
 * which the calling method sets before the walk, so one object runs one walk at a time. Line
 * counts come from the drawing code itself, run with FTestRenvoi set. The two publication methods
 * read FRenvois directly and need no canvas.
 */
#include "printing/grille/RenvoisCoursGrille.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/grille/Messages.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/options/PoliceImpression.h"
#include "printing/plateforme/CanevasImp.h"

#include <QHash>
#include <QStringList>

namespace orv {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString MarqueCoupureRenvoi = QStringLiteral(".");

// Equal lists give equal hashes, and the order of the pieces counts because h is multiplied before
// each one is mixed in. Different lists may collide, so a match still has to be compared piece by
// piece.
size_t EmpreinteInfos(const TypeInfosCours& AInfos)
{
    // The count seeds the hash: a one-piece list enters the loop with 1, so its first product is
    // 1000003, and an empty list stays at 0.
    size_t h = AInfos.size();
    for (const TypeInfoCours& info : AInfos)
        h = h * 1000003u ^ size_t(qHash(info.Texte)) ^ (size_t(info.Style) << 8) ^ size_t(info.Position);
    return h;
}

// " - " before the first item of a kind, ", " before the next ones.
QString SeparateurRenvoi(TypePositionInfoCours APosition)
{
    // The number, line start and footnote end positions fall to the default and get an empty text,
    // which callers take as no separator.
    switch (APosition) {
    case TypePositionInfoCours::impPosPremierDuGenre: return QStringLiteral(" - ");
    case TypePositionInfoCours::impPosSuivantDuGenre: return QStringLiteral(", ");
    default: return {};
    }
}

// Clips the canvas to a rectangle and puts the clip it found back when it leaves.
class TClipSauvegarde
{
public:
    // The clip found is read in the initialisers, before the body replaces it.
    TClipSauvegarde(TCanevasImp& ACanvas, const TRect& AClip)
        : FCanvas(ACanvas), FAvecClip(ACanvas.AvecClip()), FClip(ACanvas.Clip())
    {
        ACanvas.DefinirClip(AClip);
    }
    ~TClipSauvegarde()
    {
        // A canvas that had no clip must end without one, so FClip is used only when FAvecClip
        // says it was in force.
        if (FAvecClip)
            FCanvas.DefinirClip(FClip);
        else
            FCanvas.SupprimerClip();
    }
    TClipSauvegarde(const TClipSauvegarde&) = delete;
    TClipSauvegarde& operator=(const TClipSauvegarde&) = delete;

private:
    TCanevasImp& FCanvas;
    bool FAvecClip;
    TRect FClip;
};

// Measuring mode for the life of the guard, also when the measure raises.
class TModeMesure
{
public:
    // The destructor sets false rather than the value found, so two guards on one flag must not be
    // nested: the inner one would end the measuring of the outer.
    explicit TModeMesure(bool& AMode) : FMode(AMode) { FMode = true; }
    ~TModeMesure() { FMode = false; }
    TModeMesure(const TModeMesure&) = delete;
    TModeMesure& operator=(const TModeMesure&) = delete;

private:
    bool& FMode;
};

} // namespace

TRenvoisCoursGrille::TRenvoisCoursGrille(const QString& ATitreGrille, TRenvoisCoursImp& ACompteurRenvois)
    : FCompteurRenvois(ACompteurRenvois), FTitreGrille(ATitreGrille)
{
}

TRenvoisCoursGrille::~TRenvoisCoursGrille() = default;

uint32_t TRenvoisCoursGrille::AjouterRenvoi(const TypeInfosCours& AInfos)
{
    const size_t empreinte = EmpreinteInfos(AInfos);
    // 0 stands for not found, which works because the shared counter starts at 1.
    uint32_t trouve = 0;
    // Several footnotes can share a hash, so MemesInfosQue decides; the lowest matching number
    // wins, whatever order the multimap gives.
    const auto [debut, fin] = FRenvoisParEmpreinte.equal_range(empreinte);
    for (auto it = debut; it != fin; ++it) {
        const auto renvoi = FRenvois.find(it->second);
        if (renvoi != FRenvois.end() && renvoi->second.MemesInfosQue(AInfos) && (trouve == 0 || it->second < trouve))
            trouve = it->second;
    }
    if (trouve != 0)
        return trouve;
    // The counter is shared by the grids: if others took 1 to 3, the first footnote here is 4.
    const uint32_t numero = FCompteurRenvois.ReserverNumeroRenvoi();
    FRenvois.insert_or_assign(numero, TInfosCours(AInfos));
    FRenvoisParEmpreinte.emplace(empreinte, numero);
    // Set by the first addition only; the store turns its counter back to this number when the
    // grid is dropped.
    if (FNumeroPremierRenvoi == 0)
        FNumeroPremierRenvoi = numero;
    return numero;
}

TypeArrayNumerosRenvois TRenvoisCoursGrille::EnumererRenvois() const
{
    TypeArrayNumerosRenvois r;
    r.reserve(FRenvois.size());
    for (const auto& [numero, infos] : FRenvois)
        r.push_back(numero);
    return r;
}

TypeInfosCours* TRenvoisCoursGrille::GetInfosRenvois(uint32_t ANumeroRenvoi)
{
    // The pointer leads to the stored list itself, so writes through it change the footnote.
    const auto it = FRenvois.find(ANumeroRenvoi);
    return it == FRenvois.end() ? nullptr : &it->second.Infos;
}

uint32_t TRenvoisCoursGrille::GetNumeroRenvoiMax() const
{
    // Worked out from the count, which holds while the grid's numbers follow each other without a
    // gap: 3 footnotes from number 4 give 3 + 4 - 1 = 6. Other grids must therefore not reserve
    // numbers between two additions to this one.
    const uint32_t somme = uint32_t(FRenvois.size()) + FNumeroPremierRenvoi;
    return FRenvois.empty() ? 0 : (somme > 0 ? somme - 1 : 0);
}

// ---- the walk of a footnote's pieces

void TRenvoisCoursGrille::ParcourirRenvoi(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas,
                                          const TPoliceImpression& APolice, const TTraitementPiece& ATraitement)
{
    TypeInfosCours* infos = GetInfosRenvois(ANumeroRenvoi);
    // A footnote without pieces prints nothing at all, not even its number.
    if (!infos || infos->empty())
        return;
    // The handlers change the style and the lines below change the whole font; this guard puts the
    // caller's font back.
    const TFontSauvegarde sauvegarde(ACanvas.Police);
    ACanvas.Police.Nom = APolice.Nom;
    ACanvas.Police.SetHauteurCaractere(APolice.TailleSouhaiteeEnPixels(0));
    ACanvas.Police.Couleur = clBlack;
    // The number is sent as a piece with a position of its own, so that the normal layout can
    // place it in column 0.
    ATraitement(ACanvas, {QStringLiteral("(%1) ").arg(ANumeroRenvoi), 0, TypePositionInfoCours::impPosNumeroCours});
    // Marked as starting a line, the first piece gets no separator and the normal layout moves it
    // to the text column. The mark is written into the stored footnote.
    infos->front().Position = TypePositionInfoCours::impPosDebutLigne;
    for (const TypeInfoCours& info : *infos)
        ATraitement(ACanvas, info);
    // The end position has neither separator nor column, so " ; " follows the last piece directly.
    ATraitement(ACanvas, {QStringLiteral(" ; "), 0, TypePositionInfoCours::impPosFinRenvoi});
}

void TRenvoisCoursGrille::MesurerInfo(TCanevasImp& ACanvas, const TypeInfoCours& AInfo)
{
    const TFontStyles style = ACanvas.Police.Style;
    const QString separateur = SeparateurRenvoi(AInfo.Position);
    if (!separateur.isEmpty()) {
        // Width depends on the style, so the separator is measured plain, as ImprimerInfoCompact
        // draws it. The two methods must stay in step for the measured width to match the drawn
        // one.
        ACanvas.Police.Style = 0;
        FCumulParcours += ACanvas.TextWidth(separateur);
    }
    ACanvas.Police.Style = AInfo.Style;
    FCumulParcours += ACanvas.TextWidth(AInfo.Texte);
    ACanvas.Police.Style = style;
}

void TRenvoisCoursGrille::ImprimerInfoCompact(TCanevasImp& ACanvas, const TypeInfoCours& AInfo)
{
    const TFontStyles style = ACanvas.Police.Style;
    const auto ecrire = [&](const QString& ATexte, TFontStyles AStyle) {
        ACanvas.Police.Style = AStyle;
        if (!FTestRenvoi)
            TDessinImp::EcrireTexte(ACanvas, FRectParcours, ATexte, taLeftJustify, taCenter, false, QString());
        // The cursor moves by the width in the style just set, in measuring mode too, so the next
        // piece starts where this one ends.
        FRectParcours.Left += ACanvas.TextWidth(ATexte);
    };
    const QString separateur = SeparateurRenvoi(AInfo.Position);
    if (!separateur.isEmpty())
        ecrire(separateur, 0);
    ecrire(AInfo.Texte, AInfo.Style);
    ACanvas.Police.Style = style;
}

// Writes one piece at the cursor and moves the cursor by its width, going to the next line first
// when the piece would pass the block's right edge.
void TRenvoisCoursGrille::EcrireMorceauNormal(TCanevasImp& ACanvas, const QString& ATexte, TFontStyles AStyle,
                                              TypePositionInfoCours APosition)
{
    ACanvas.Police.Style = AStyle;
    const int32_t largeur = ACanvas.TextWidth(ATexte);
    // A piece ending exactly on the edge fits: with Right at 1400 and Left at 1300, a width of 100
    // stays on the line and 101 does not.
    bool couper = FRectParcours.Left + largeur > FBlocParcours->Rect().Right;
    // Only a piece that starts a line is cut; any other goes on at the start of the next line.
    if (couper && APosition != TypePositionInfoCours::impPosDebutLigne) {
        ++FLigneParcours;
        // The piece goes on in the text column, not under the number, and is written whole even if
        // it is wider than that column.
        FRectParcours = FBlocParcours->GetCellule(FLigneParcours, 1);
        couper = false;
    }
    if (!FTestRenvoi)
        TDessinImp::EcrireTexte(ACanvas, FRectParcours, ATexte, taLeftJustify, taCenter, couper, MarqueCoupureRenvoi);
    FRectParcours.Left += largeur;
}

void TRenvoisCoursGrille::ImprimerInfoNormal(TCanevasImp& ACanvas, const TypeInfoCours& AInfo)
{
    const TFontStyles style = ACanvas.Police.Style;
    switch (AInfo.Position) {
    case TypePositionInfoCours::impPosNumeroCours:
        FRectParcours = FBlocParcours->GetCellule(FLigneParcours, 0);
        break;
    case TypePositionInfoCours::impPosDebutLigne:
        FRectParcours = FBlocParcours->GetCellule(FLigneParcours, 1);
        break;
    default: {
        // The separator is written as a piece of its own, so a line can break between it and the
        // text that follows.
        const QString separateur = SeparateurRenvoi(AInfo.Position);
        if (!separateur.isEmpty())
            EcrireMorceauNormal(ACanvas, separateur, 0, AInfo.Position);
        break;
    }
    }
    EcrireMorceauNormal(ACanvas, AInfo.Texte, AInfo.Style, AInfo.Position);
    ACanvas.Police.Style = style;
}

// ---- compact and normal layouts

int32_t TRenvoisCoursGrille::LargeurRenvoiCompact(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas,
                                                  const TPoliceImpression& APolice)
{
    // The walk only adds to the sum, so it starts from 0 here; an unknown or empty footnote
    // answers 0.
    FCumulParcours = 0;
    ParcourirRenvoi(ANumeroRenvoi, ACanvas, APolice,
                    [this](TCanevasImp& ACanevas, const TypeInfoCours& AInfo) { MesurerInfo(ACanevas, AInfo); });
    return FCumulParcours;
}

void TRenvoisCoursGrille::ImprimerCompact(uint32_t ANumeroRenvoi, TCanevasImp& ACanvas,
                                          const TPoliceImpression& APolice, const TRect& ARect)
{
    FRectParcours = ARect;
    ParcourirRenvoi(ANumeroRenvoi, ACanvas, APolice, [this](TCanevasImp& ACanevas, const TypeInfoCours& AInfo) {
        ImprimerInfoCompact(ACanevas, AInfo);
    });
}

void TRenvoisCoursGrille::ImprimerNormalInterne(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc,
                                                const TPoliceImpression& APolice, int32_t& ALigneBloc)
{
    // The handler finds the block and line in these members. The block belongs to the caller, so
    // the pointer has a meaning only during the walk.
    FBlocParcours = &ABloc;
    FLigneParcours = ALigneBloc;
    ParcourirRenvoi(ANumeroRenvoi, *ABloc.Canvas(), APolice,
                    [this](TCanevasImp& ACanevas, const TypeInfoCours& AInfo) { ImprimerInfoNormal(ACanevas, AInfo); });
    // This is the last line used, not the one after: what is printed below has to start one line
    // further.
    ALigneBloc = FLigneParcours;
}

void TRenvoisCoursGrille::ImprimerNormal(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc,
                                         const TPoliceImpression& APolice, int32_t& ALigneBloc)
{
    if (FTestRenvoi) {
        ImprimerNormalInterne(ANumeroRenvoi, ABloc, APolice, ALigneBloc);
        return;
    }
    // The guard lives until the method returns, so the clip covers the whole footnote.
    const TClipSauvegarde clip(*ABloc.Canvas(), ABloc.Rect());
    ImprimerNormalInterne(ANumeroRenvoi, ABloc, APolice, ALigneBloc);
}

int32_t TRenvoisCoursGrille::GetNombreLignesRenvoi(uint32_t ANumeroRenvoi, const TBlocImpression& ABloc,
                                                   const TPoliceImpression& APolice, int32_t ALigneBloc)
{
    const TModeMesure mesure(FTestRenvoi);
    int32_t ligne = ALigneBloc;
    // Puts FLigneParcours back to the start line on leaving, also when the measure raises.
    struct TRetourLigne
    {
        int32_t& Ligne;
        int32_t Depart;
        ~TRetourLigne() { Ligne = Depart; }
    } retour{FLigneParcours, ALigneBloc};
    ImprimerNormalInterne(ANumeroRenvoi, ABloc, APolice, ligne);
    return ligne - ALigneBloc + 1;
}

// ---- the title over a grid's footnotes

void TRenvoisCoursGrille::ImprimerTitreRenvoi(const TBlocImpression& ABloc, int32_t& ALigne,
                                              bool AConcatenerLibelleSuite)
{
    TCanevasImp& canevas = *ABloc.Canvas();
    const TFontSauvegarde sauvegarde(canevas.Police);
    canevas.Police.Couleur = clBlack;
    canevas.Police.Style = fsBold;
    QString texte = FTitreGrille;
    if (AConcatenerLibelleSuite)
        texte += QStringLiteral(" (") + LoadResString(RenvoisCours_RS_Suite) + QLatin1Char(')');
    QStringList lignes;
    const bool decoupe = TDessinImp::DecomposerTexte(canevas, texte, ABloc.Rect().Largeur(), QStringLiteral(" "), &lignes);
    for (const QString& ligne : lignes) {
        if (!FTestRenvoi)
            TDessinImp::EcrireTexte(canevas, ABloc.GetLignes(ALigne, 2), ligne, taLeftJustify, taCenter, !decoupe,
                                    MarqueCoupureRenvoi);
        ++ALigne;
    }
}

int32_t TRenvoisCoursGrille::GetNombreLignesTitre(const TBlocImpression& ABloc, bool AAvecLibelleSuite)
{
    const TModeMesure mesure(FTestRenvoi);
    // Starting from 0, the line after the title is also the number of lines.
    int32_t ligne = 0;
    ImprimerTitreRenvoi(ABloc, ligne, AAvecLibelleSuite);
    return ligne;
}

// ---- publication

void TRenvoisCoursGrille::GetRenvoiHTML(uint32_t ANumeroRenvoi, QString& AHTML) const
{
    // An unknown or empty footnote adds no row and leaves AHTML as it was.
    const auto it = FRenvois.find(ANumeroRenvoi);
    if (it == FRenvois.end() || it->second.Infos.empty())
        return;
    QString t;
    for (const TypeInfoCours& info : it->second.Infos) {
        // Nothing precedes the first text, whatever its position says. Separators stay outside the
        // font tag, hence unstyled.
        if (!t.isEmpty()) {
            const QString separateur = SeparateurRenvoi(info.Position);
            if (!separateur.isEmpty())
                t += CRLF + separateur;
        }
        QString css;
        if (info.Style & fsBold)
            css += QStringLiteral("font-weight:bold; ");
        if (info.Style & fsItalic)
            css += QStringLiteral("font-style:italic; ");
        if (info.Style & fsUnderline)
            css += QStringLiteral("text-decoration:underline; ");
        // Escaped before the tags are put around it, so that the markup itself is left alone.
        const QString texte = info.Texte.toHtmlEscaped();
        if (css.isEmpty())
            t += texte;
        else
            t += CRLF + QStringLiteral("<font style=\"") + css + QStringLiteral("\">") + CRLF + texte + CRLF +
                 QStringLiteral("</font>");
    }
    if (!t.isEmpty())
        t += QStringLiteral(" ; ");
    AHTML += CRLF + QStringLiteral("<tr><td width=\"20px\" valign=\"top\">") + QStringLiteral("(%1)").arg(ANumeroRenvoi) +
             QStringLiteral("</td>") + CRLF + QStringLiteral("<td>") + CRLF + t + CRLF + QStringLiteral("</td></tr>");
}

QString TRenvoisCoursGrille::GetLigneRenvoi(uint32_t ANumeroRenvoi) const
{
    const auto it = FRenvois.find(ANumeroRenvoi);
    if (it == FRenvois.end())
        return {};
    QString t;
    for (const TypeInfoCours& info : it->second.Infos) {
        if (!t.isEmpty())
            t += SeparateurRenvoi(info.Position);
        QString ouverture;
        if (info.Style & fsBold)
            ouverture += QStringLiteral("<b>");
        if (info.Style & fsItalic)
            ouverture += QStringLiteral("<i>");
        if (info.Style & fsUnderline)
            ouverture += QStringLiteral("<u>");
        QString fermeture = ouverture;
        fermeture.replace(QLatin1Char('<'), QStringLiteral("</"));
        t += ouverture + info.Texte.toHtmlEscaped() + fermeture;
    }
    // Unlike the table row, this form holds no added line break and ends with ";" without spaces.
    if (!t.isEmpty())
        t += QLatin1Char(';');
    return t;
}

} // namespace orv
