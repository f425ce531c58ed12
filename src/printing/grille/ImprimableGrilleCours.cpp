// The courses of the printable grid: each course's rectangle and drawing (background, time
// inserts, text fitted by the content formatter), the footnote numbers of the contents that do
// not fit, the footnotes printed under a grid or in a footnote block, and the footnotes given
// to the web publishing.

#include "printing/grille/ImprimableGrille.h"

#include "printing/grille/CoordsUtilesGrille.h"
#include "printing/grille/CouleursTraceGrille.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/FormatteurContenu.h"
#include "printing/grille/Messages.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/grille/RenvoisCoursGrille.h"
#include "printing/grille/RenvoisCoursImp.h"
#include "printing/grille/SourcesGrilles.h"

#include "printing/blocs/BlocImpression.h"
#include "printing/dessin/DessinImp.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/dessin/TraceDebug.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/CanevasImp.h"

#include "core/outils/EntitesSgml.h"
#include "runtime/application/Dialogues.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

const QString FinLigneHtml = QStringLiteral("\r\n");

// Rounds to the nearest pixel, halves away from zero: 50.5 gives 51.
int32_t ArrondiPart(long double AValeur)
{
    return int32_t(std::lround(double(AValeur)));
}

// A share of a slot: from its start fraction, its size fraction unless the share runs to the
// end.
void AppliquerPart(int32_t& ADebut, int32_t& AFin, long double ADebutPart, long double ATaillePart)
{
    // The extent is read before the start moves, because both fractions refer to the whole slot.
    const int32_t etendue = AFin - ADebut;
    ADebut += ArrondiPart(etendue * ADebutPart);
    // A share that reaches the end keeps the slot's own end, so rounding leaves no gap at the
    // border. In a slot from 100 to 201, the first half runs from 100 to 151 and the second from
    // 151 to 201.
    if (ADebutPart + ATaillePart != 1)
        AFin = ADebut + ArrondiPart(etendue * ATaillePart);
}

} // namespace

// Turns the current course's cell indexes into a rectangle, then narrows it to the course's share
// of its slot. The share is taken across the slot: between left and right when hours are rows,
// between top and bottom when hours are columns.
TRect TImprimableGrille::RectCoursCourant(TBlocImpression& ABloc, TCoursDansGrille& ACoursDansGrille)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    const TypeCelluleCours c = ACoursDansGrille.CalculerCellulesCoursCourant(o);
    TCoordsUtilesGrille& coords = ACoursDansGrille.CoordsUtiles();
    // A course with no duration still counts as one hour.
    const int32_t duree = std::max(c.Duree, 1);
    if (o.RenduGrille.HorairesEnLignes) {
        TRect r = DonnerRectCellulesCours(ABloc, coords, c.IndexHoraire, c.IndexHoraire + duree - 1, c.IndexTranche, 0);
        AppliquerPart(r.Left, r.Right, c.DebutSegmentTranche, c.TailleSegmentTranche);
        return r;
    }
    TRect r = DonnerRectCellulesCours(ABloc, coords, c.IndexHoraire, c.IndexHoraire + duree, c.IndexTranche, 0);
    // The date strip is taken off the top before the share is applied, so that courses sharing a
    // slot divide only the height below it. From 100 to 200 with a strip of 20, the second half
    // runs from 160 to 200.
    if (o.DatesJourParJour && o.HorairesSurUneSemaine())
        r.Top += FHauteurCelluleDate;
    AppliquerPart(r.Top, r.Bottom, c.DebutSegmentTranche, c.TailleSegmentTranche);
    return r;
}

// Paints one course from back to front: background, time inserts, the course's own insert, then
// the text. The inserts must come before the text, because the sizes gathered in inserts tell the
// formatter which room is already taken.
void TImprimableGrille::DessinerCours(TCoursDansGrille& ACoursDansGrille, TCanevasImp& ACanvas, const TRect& ARect)
{
    const TOptionsImprimableGrille& o = OptionsGrille();
    TFontSauvegarde sauvegarde(ACanvas.Police);
    TypeTaillesInsertsImp inserts{};
    ACoursDansGrille.PreparerFondCoursCourant(ACanvas, ARect, o);
    if (o.HorairesAffiches == TypeAffichageHorairesImp::impHorairesDansCours) {
        QString debut;
        QString fin;
        bool deporter = false;
        ACoursDansGrille.HabillageHorairesCoursCourant(debut, fin, deporter);
        // Read after the background is prepared, so that they include what that step set on the
        // font. The colour is put back after the inserts, for the course's text.
        const TColor couleur = ACanvas.Police.Couleur;
        const TFontStyles style = ACanvas.Police.Style;
        // Kept at 1 or more because it divides the course's size further down.
        const auto duree = int32_t(std::max<uint32_t>(ACoursDansGrille.DureeCoursCourant(), 1));
        if (!debut.isEmpty())
            ACoursDansGrille.EcrireInsert(ACanvas, ARect, debut, TypePositionInsert::impHautGauche,
                                          TypeFormeInsert::impRectangle, clWhite, clBlack, style, duree, o, inserts);
        if (!fin.isEmpty()) {
            if (!deporter) {
                ACoursDansGrille.EcrireInsert(ACanvas, ARect, fin, TypePositionInsert::impBasGauche,
                                              TypeFormeInsert::impRectangle, clWhite, clBlack, style, duree, o,
                                              inserts);
            } else {
                // The hour after the course, below it or at its right.
                TRect apres = ARect;
                if (o.RenduGrille.HorairesEnLignes) {
                    apres.Top = ARect.Bottom;
                    // One hour's worth of the course's own height: a course of 3 hours and 90
                    // pixels gives a cell of 30 just below it.
                    apres.Bottom = ARect.Bottom + ARect.Hauteur() / duree;
                } else {
                    apres.Left = ARect.Right;
                    apres.Right = ARect.Right + ARect.Largeur() / duree;
                }
                // This insert lies outside the course, so its size is kept apart; added to
                // inserts, it would take room from the text for nothing.
                TypeTaillesInsertsImp insertsApres{};
                ACoursDansGrille.EcrireInsert(ACanvas, apres, fin, TypePositionInsert::impHautGauche,
                                              TypeFormeInsert::impRectangle, clWhite, clBlack, style, 0, o,
                                              insertsApres);
            }
        }
        ACanvas.Police.Couleur = couleur;
    }
    ACoursDansGrille.EcrireInsertSpecifiqueCoursCourant(ACanvas, ARect, o, inserts);
    TFormatteurContenu formatteur(ACanvas, *this, inserts, ARect);
    formatteur.AppliquerContenu(ACoursDansGrille.GenererContenu(o));
}

// Files a footnote under the current grid and returns the number to print in the course. The
// grid's list is created at its first footnote, and the title is worked out only then. The
// printing and web methods below find the list again by the same grid number.
uint32_t TImprimableGrille::AjouterRenvoi(const TypeInfosCours& AInfos)
{
    const auto numero = uint32_t(FSourcesGrilles->NumeroCourant());
    TRenvoisCoursGrille* liste = FRenvois->GetRenvoisGrille(numero);
    if (!liste)
        liste = &FRenvois->CreerRenvoisGrille(
            numero, FSourcesGrilles->StrTitreGrilleCourante(OptionsGrille(), TypeLongueurLibelle::tiLibelleLong, false));
    return liste->AjouterRenvoi(AInfos);
}

// Prints the current grid's footnotes in the strip reserved under it, several to a line as long as
// they fit. The result is true when all of them were printed or there were none, and false when
// the lines ran out or no line was granted. The list itself is not removed here.
bool TImprimableGrille::ImprimerRenvoisSousGrille(TBlocImpression& ABloc, int32_t ANbLignes)
{
    // Leaves before the block is touched: no strip was granted, so there is no reserve to give
    // back either.
    if (ANbLignes <= 0)
        return false;
    const TOptionsImprimable& o = OptionsExige();
    TCanevasImp& canvas = *ABloc.Canvas();
    ABloc.AvancerALaReserve();
    PrendreColonnesSimples(ABloc, 1);
    // A row as high as the margin serves as the gap between the grid and its footnotes; the real
    // line height is set once it has been passed. The floor of 1 avoids an empty row.
    ABloc.SetHauteurCellule(std::max(o.MargeCommentaire.VerticalEnPixels(), 1));
    ABloc.AvancerLigneRef(1, true);
    ABloc.SetHauteurCellule(o.HauteurLigneCommentaireStd());
    const int32_t premiere = ABloc.NumLigneRef();
    if (Rapport().Options().DebugTrace)
        TracerRectDebug(canvas, ABloc.GetCellule(premiere, 1), clTraceRenvoisGrille);

    bool tous = true;
    TRenvoisCoursGrille* liste = FRenvois->GetRenvoisGrille(uint32_t(FSourcesGrilles->NumeroCourant()));
    if (liste) {
        // The gap between two footnotes is one space in the footnote font. The inner scope gives
        // the canvas font back before the printing starts.
        int32_t espace = 0;
        {
            TFontSauvegarde sauvegarde(canvas.Police);
            canvas.Police.Nom = o.PoliceCommentaire.Nom;
            canvas.Police.Hauteur = -o.PoliceCommentaire.TailleSouhaiteeEnPixels();
            espace = canvas.TextWidth(QStringLiteral(" "));
        }
        int32_t ligne = 0;
        int32_t x = 0;
        for (const uint32_t n : liste->EnumererRenvois()) {
            const int32_t largeur = liste->LargeurRenvoiCompact(n, canvas, o.PoliceCommentaire);
            const TRect cellule = ABloc.GetCellule(premiere + ligne, 1);
            // In a line of 200 with a gap of 5, a footnote of 40 at x = 150 ends at 190 and is
            // printed, moving x to 195. The next one of 40 would end at 235, so it opens a new
            // line and leaves x at 45.
            if (x + largeur < cellule.Largeur()) {
                liste->ImprimerCompact(n, canvas, o.PoliceCommentaire,
                                       TRect{cellule.Left + x, cellule.Top, cellule.Right, cellule.Bottom});
                x += largeur + espace;
                continue;
            }
            ++ligne;
            if (ligne >= ANbLignes) {
                tous = false;
                break;
            }
            liste->ImprimerCompact(n, canvas, o.PoliceCommentaire, ABloc.GetCellule(premiere + ligne, 1));
            x = largeur + espace;
        }
    }
    // Takes off what these lines had reserved, whether or not there was a footnote. ANbLignes must
    // be the count used for the reservation, or the reserve would drift from grid to grid.
    ABloc.SetReserve(ABloc.Reserve() - TailleReserveSousGrille(ANbLignes));
    return tous;
}

// Prints footnotes in a block of their own. It either works through all pending grids, or handles
// only the grid recorded for the current block of the page. When the block is full it notes the
// next footnote in the list and returns, and a later call resumes there. A list is removed once
// printed, so pending footnotes run out over successive blocks.
void TImprimableGrille::ImprimerRenvois(TBlocImpression& ABloc, bool APurgerTousLesRenvoisEnAttente)
{
    const TOptionsImprimable& o = OptionsExige();
    TCanevasImp& canvas = *ABloc.Canvas();
    TFontSauvegarde sauvegarde(canvas.Police);
    canvas.Police.Nom = o.Police.Nom;
    canvas.Police.Hauteur = -o.Police.TailleSouhaiteeEnPixels();
    FColonnes.LargeurColonneDroite = 0;
    // The left column is as wide as the longest footnote number, measured in the font set just
    // above, so the texts line up.
    FColonnes.LargeurColonneGauche = canvas.TextWidth(FRenvois->GetStringMaxNumerosCours());
    FColonnes.SetNbColonnesGrille(1, 0);
    ABloc.SetColonnes(&FColonnes);
    AjusterHauteurCelluleBloc(ABloc, 1);

    int32_t ligne = 0;
    const int32_t libres = ABloc.NbLignesLibres();
    int32_t premiereLigneRenvoi = 0;
    do {
        // Each turn either removes a list or returns, so the loop ends when this test finds
        // nothing left.
        if (!ARenvoisEnAttente())
            return;
        // Leaves an empty line between the footnotes of two grids.
        if (ligne > 0)
            ++ligne;
        uint32_t numero = 0;
        if (APurgerTousLesRenvoisEnAttente) {
            numero = FRenvois->GetNumeroGrilleATraiter();
        } else {
            const auto& entrees = FHistoriqueBlocsRenvois.TabInfosRenvois;
            if (FIndiceBlocSurPageCourante < 0 || FIndiceBlocSurPageCourante >= int32_t(entrees.size()))
                return;
            numero = uint32_t(entrees[size_t(FIndiceBlocSurPageCourante)].NumeroSourceGrille);
        }
        TRenvoisCoursGrille* liste = FRenvois->GetRenvoisGrille(numero);
        if (!liste)
            return;
        const TypeArrayNumerosRenvois numeros = liste->EnumererRenvois();
        // Counted from 1; a list not started yet may give 0, which is read as 1. A value above 1
        // means that an earlier block printed the beginning, and the title is asked for in its
        // continued form.
        const auto prochain = int32_t(std::max<uint32_t>(liste->NumeroProchainRenvoiAImprimer(), 1));
        if (prochain > int32_t(numeros.size())) {
            FRenvois->SupprimerRenvoisGrille(numero);
            // In a do loop, continue jumps to the closing condition: the next grid follows when
            // all are being printed, and the method ends otherwise.
            continue;
        }
        const int32_t t = liste->GetNombreLignesTitre(ABloc, prochain > 1);
        const int32_t e = liste->GetNombreLignesRenvoi(numeros[size_t(prochain - 1)], ABloc, o.Police, t + ligne + 1);
        if (libres < t + ligne + e + 1) {
            if (libres >= t + e + 1)
                return;
            // The footnote is too long even for an empty block. The user is asked once whether to
            // stop; any answer but yes is remembered, and printing goes on with what fits.
            if (!FRenvoiTronqueIgnore) {
                const QString question = LoadResString(ImprimableGrille_RS_RenvoisIllisibles) + QStringLiteral("\r\n") +
                                         LoadResString(ImprimableGrille_RS_InterrompreOperation);
                const int32_t reponse = DonnerDialoguesApplication().OzmMessage(
                    question, QString(), TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo);
                if (reponse == mrYes)
                    throw EExceptionImpressionInterruption(LoadResString(ImprimableGrille_RS_InterruptionRenvois));
                FRenvoiTronqueIgnore = true;
            }
            // Not even the title fits, so waiting for another block of this size would not help;
            // dropping the list keeps it from staying pending for ever.
            if (libres < t) {
                FRenvois->SupprimerRenvoisGrille(numero);
                return;
            }
        }
        liste->ImprimerTitreRenvoi(ABloc, ligne, prochain > 1);
        ++ligne;
        // Set once per block, at its first footnote, and used below to tell whether something has
        // already been printed here.
        if (premiereLigneRenvoi == 0)
            premiereLigneRenvoi = ligne;
        for (int32_t k = prochain; k <= int32_t(numeros.size()); ++k) {
            const uint32_t n = numeros[size_t(k - 1)];
            const int32_t g = liste->GetNombreLignesRenvoi(n, ABloc, o.Police, ligne);
            if (premiereLigneRenvoi < ligne && ligne + g >= libres) {
                liste->SetNumeroProchainRenvoiAImprimer(uint32_t(k));
                return;
            }
            liste->ImprimerNormal(n, ABloc, o.Police, ligne);
            ++ligne;
        }
        FRenvois->SupprimerRenvoisGrille(numero);
    } while (APurgerTousLesRenvoisEnAttente);
}

// Builds one table for the footnotes of a range of grids, with a nested table per grid. Only the
// first and last numbers of the vector are used, as the ends of the range, so it must be in
// ascending order. Grids without footnotes are skipped. The lists are removed as they are read, so
// a second call for the same grids gives an empty text.
void TImprimableGrille::GetRenvoisHTML(const std::vector<uint32_t>& ATabNumerosGrilles, bool AAvecTitre, QString& AHTML)
{
    AHTML.clear();
    if (ATabNumerosGrilles.empty())
        return;
    const TOptionsImprimable& o = OptionsExige();
    const QString table = QStringLiteral("<table style=\"font-family:%1;font-size:%2px\">")
                              .arg(o.Police.Nom)
                              .arg(o.Police.TailleSouhaitee);
    QString texte = FinLigneHtml + table;
    bool avecRenvois = false;
    for (uint32_t numero = ATabNumerosGrilles.front(); numero <= ATabNumerosGrilles.back(); ++numero) {
        TRenvoisCoursGrille* liste = FRenvois->GetRenvoisGrille(numero);
        if (!liste)
            continue;
        avecRenvois = true;
        if (AAvecTitre)
            texte += FinLigneHtml + QStringLiteral("<tr><td>") + FinLigneHtml +
                     QStringLiteral("<font style=\"font-weight:bold; \">") + FinLigneHtml +
                     EchapperCaracteresXML(liste->TitreGrille(), true) + FinLigneHtml + QStringLiteral("</font>") +
                     FinLigneHtml + QStringLiteral("</td></tr>");
        texte += FinLigneHtml + QStringLiteral("<tr><td>") + FinLigneHtml + table + FinLigneHtml;
        for (const uint32_t n : liste->EnumererRenvois())
            liste->GetRenvoiHTML(n, texte);
        texte += FinLigneHtml + QStringLiteral("</td></tr></table>");
        FRenvois->SupprimerRenvoisGrille(numero);
    }
    // AHTML was cleared on entry and is filled only if a list was found, so the caller gets an
    // empty text rather than an empty table.
    if (avecRenvois)
        AHTML = texte + FinLigneHtml + QStringLiteral("</table>");
}

// Walks the same kind of number range as GetRenvoisHTML, but hands over each grid's title and
// lines instead of building a page. It adds to APublication without clearing it, so several calls
// can fill one publication. It removes the lists too: whichever of the two methods runs first
// takes the footnotes.
void TImprimableGrille::GetRenvoisPublies(const std::vector<uint32_t>& ATabNumerosGrilles,
                                          TypePublicationRenvois& APublication)
{
    if (ATabNumerosGrilles.empty())
        return;
    for (uint32_t numero = ATabNumerosGrilles.front(); numero <= ATabNumerosGrilles.back(); ++numero) {
        TRenvoisCoursGrille* liste = FRenvois->GetRenvoisGrille(numero);
        if (!liste)
            continue;
        QStringList lignes;
        for (const uint32_t n : liste->EnumererRenvois())
            lignes.append(liste->GetLigneRenvoi(n));
        APublication.Ajouter(EchapperCaracteresXML(liste->TitreGrille(), true), lignes);
        FRenvois->SupprimerRenvoisGrille(numero);
    }
}

} // namespace orv
