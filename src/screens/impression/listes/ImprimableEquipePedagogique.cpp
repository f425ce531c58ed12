/*
 * Prints a teaching-team table in two stages: Init measures the column widths and keeps the
 * options, then the base class calls back for documents, columns, rows and cells. Lire records the
 * current row, and AfficherCellule chooses the drawing from that row's marker, or goes to the
 * fixed lines when the mark is a title. Init has to come before DefinirColonnes, which reads the
 * widths and the duration option. Text that spans the band is drawn from the first column's cell
 * alone.
 */
#include "screens/impression/listes/ImprimableEquipePedagogique.h"

#include "controls/socle/Canevas.h"
#include "printing/dessin/FontSauvegarde.h"
#include "printing/listes/FormateurColonne.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/impression/listes/RegletteEquipe.h"

#include <algorithm>

namespace orv {

namespace {

using MEq = TypeMarqueurEquipe;

constexpr TColor KArgentEquipe = 0x00C0C0C0;
constexpr TColor KBlancEquipe = 0x00FFFFFF;
constexpr uint8_t KCadreCompletEquipe = 15;
constexpr uint32_t KGaucheEquipe = DT_LEFT | DT_VCENTER;
constexpr uint32_t KCentreEquipe = DT_CENTER | DT_VCENTER;
constexpr uint32_t KDroiteEquipe = DT_RIGHT | DT_VCENTER;
// Centred at the top of the line.
constexpr uint32_t KCentreHautEquipe = DT_CENTER;
// Each column a fifth wider than its widest text.
constexpr long double KGonflageColonneEquipe = 1.2L;
constexpr int32_t KTailleSemainesEquipe = 6;
// These values index the formatter's columns, FLargeurs and the cells alike, so they must keep the
// order of the texts array in Init.
enum : uint32_t { KColNom = 0, KColMatiere = 1, KColDuree = 2 };

} // namespace

TImprimableEquipePedagogique::TImprimableEquipePedagogique(TRapport& ARapport) : TImprimableOldListe(ARapport) {}

void TImprimableEquipePedagogique::Init(const TTableImpressionEquipe& ATable, int32_t ALignesParPage,
                                        TFormateurColonne& AFormateur, const TOptionsDessinEquipe& AOptions)
{
    FTable = &ATable;
    FLignesParPage = std::max(1, ALignesParPage);
    FOptions = AOptions;
    // Measured once: the widths would come out the same for every band.
    const long double marges = 2 * AFormateur.GetMargeHorizontaleEnMM();
    // Every row is measured, table headers included. The resource names are not, since they are
    // written over the whole band and need no column width.
    for (int32_t rang = 1; rang <= ATable.Nombre(); ++rang) {
        const TypeImpressionEquipe& l = ATable.Ligne(rang);
        const QString textes[] = {l.StrEnsNom, l.StrEnsMatiere, l.StrEnsDuree};
        for (int32_t c = 0; c < 3 && c < AFormateur.NombreColonnes(); ++c) {
            // Margins are added before the enlargement: a 20 mm text with 2 mm on each side gives
            // (20 + 4) * 1.2 = 28.8 mm.
            const long double largeur = (AFormateur.LargeurChaineEnMM(textes[c], 0) + marges) * KGonflageColonneEquipe;
            // Widths only grow, so the width the formatter came with acts as a minimum.
            if (largeur > AFormateur.LargeurColonne(c))
                AFormateur.SetLargeurColonne(c, largeur);
        }
    }
    // Zeroed before the reduction to the page, so that a hidden duration takes no room from the
    // name and the subject.
    if (!FOptions.AvecDuree && AFormateur.NombreColonnes() > int32_t(KColDuree))
        AFormateur.SetLargeurColonne(KColDuree, 0);
    (void)AFormateur.ReduireColonnesEnProportionnelSurPage();
    // Emptied first because Init may serve several runs; otherwise the widths of an earlier run
    // would stay at the front and be the ones read.
    FLargeurs.clear();
    for (int32_t c = 0; c < AFormateur.NombreColonnes(); ++c)
        FLargeurs.push_back(AFormateur.LargeurColonne(c));
}

void TImprimableEquipePedagogique::Liberer()
{
    // Without a table, Lire refuses every position and no row cell is drawn. The widths and
    // options stay until the next Init.
    FTable = nullptr;
    FRang = 0;
}

bool TImprimableEquipePedagogique::NouveauDocument(int32_t ANumeroPage, QString& ANomDocument)
{
    // Cleared before the early exits, so a page that opens nothing leaves no stale name with the
    // caller.
    ANomDocument.clear();
    if (!FTable)
        return false;
    std::optional<uint32_t> ressource;
    const bool nouveau = TPaginationLignesVides::NouveauDocument(
        ANumeroPage, [this](int32_t APage) { return RessourceDeLaPageEquipe(*FTable, APage, FLignesParPage); },
        &ressource);
    // No document is opened for a page without a resource or when no naming function is set,
    // whatever the pagination answered.
    if (!ressource || !NommerDocument)
        return false;
    // The name is filled in even when the page continues the current document; the returned value
    // alone tells whether a new one starts.
    ANomDocument = NommerDocument(*ressource);
    return nouveau;
}

void TImprimableEquipePedagogique::DefinirColonnes()
{
    // The cell callback captures this, so the printable must still exist whenever a column is
    // drawn. A measured width of 28.8 mm is passed as 288.
    const auto colonne = [this](uint32_t AIndice) {
        // Tenths of a millimetre.
        DefinirColonneIndice(
            FLargeurs[AIndice] * 10, 0, 255,
            [this](TImprimableOldListe&, int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas, const TRect& ARect,
                   uint32_t AIndiceCellule) { AfficherCellule(ALigne, AMarque, ACanvas, ARect, AIndiceCellule); },
            AIndice);
    };
    // Guards the indexing of FLargeurs: before Init, or with fewer than three measured columns, no
    // column is defined.
    if (FLargeurs.size() < 3)
        return;
    colonne(KColNom);
    colonne(KColMatiere);
    // Without the option the column is left out altogether, though FLargeurs still holds its zero
    // width.
    if (FOptions.AvecDuree)
        colonne(KColDuree);
}

bool TImprimableEquipePedagogique::Lire(int32_t APosition)
{
    // Kept even when the answer is false, which is why AfficherCellule checks the range again
    // before reading the table.
    FRang = APosition;
    return FTable && APosition >= 1 && APosition <= FTable->Nombre();
}

TRect TImprimableEquipePedagogique::LigneEntiere(const TRect& ARect) const
{
    const TRect bloc = GetRectangleBloc();
    // Horizontal limits come from the block and vertical ones from the cell, so the text spans the
    // band whichever columns are defined.
    return TRect{bloc.Left, ARect.Top, bloc.Right, ARect.Bottom};
}

void TImprimableEquipePedagogique::AfficherCellule(int32_t ALigne, TMarque AMarque, TCanevasImp& ACanvas,
                                                   const TRect& ARect, uint32_t AIndice)
{
    if (AMarque.Titre) {
        // Fixed lines cover the whole band, so one column draws them; the others would print the
        // same text over it again.
        if (AIndice == KColNom)
            ImprimerLigneFixe(ALigne, ACanvas, ARect);
        return;
    }
    if (!FTable || FRang < 1 || FRang > FTable->Nombre())
        return;
    const TypeImpressionEquipe& ligne = FTable->Ligne(FRang);
    switch (ligne.Marqueur) {
    case MEq::LigneRessource:
        if (AIndice == KColNom)
            ImprimerNoms(ACanvas, ARect, ligne);
        break;
    case MEq::LigneTabEntete: {
        const QString& titre = AIndice == KColNom ? ligne.StrEnsNom
                               : AIndice == KColMatiere ? ligne.StrEnsMatiere
                                                        : ligne.StrEnsDuree;
        (void)ImprimerCellule(ACanvas, ARect, titre, KCentreEquipe, KCadreCompletEquipe, KArgentEquipe, fsBold, clBlack,
                              true);
        break;
    }
    case MEq::LigneTabRessource:
        // A team row not marked for framing prints nothing at all, text included.
        if (ligne.BCadre)
            ImprimerLigneEquipe(ACanvas, ARect, ligne, AIndice);
        break;
    case MEq::Vide: break;
    }
}

void TImprimableEquipePedagogique::ImprimerLigneFixe(int32_t ALigne, TCanevasImp& ACanvas, const TRect& ARect) const
{
    TFontSauvegarde police(ACanvas.Police);
    const TRect ligne = LigneEntiere(ARect);
    if (ALigne == 0) {
        AffecterFont(ACanvas, clBlack, fsBold);
        if (FOptions.SurToutLAnnee)
            AffecterChaine(ACanvas, ligne, FOptions.TexteAnneeComplete, KCentreHautEquipe, true, QStringLiteral("."));
        else
            AffecterChaine(ACanvas, ligne,
                           QString::number(FOptions.Periode.NombreSemaines()) + QLatin1Char(' ') + FOptions.TexteSemaines,
                           KGaucheEquipe, true, QStringLiteral("."));
        return;
    }
    if (FOptions.SurToutLAnnee)
        return;
    const TRegletteEquipe reglette(FOptions.PremiereDate, FOptions.SemainesCalendaires, FOptions.Periode, EstNoirEtBlanc());
    if (ALigne == 1) {
        AffecterFont(ACanvas, clBlack, 0);
        ACanvas.Police.SetTaille(KTailleSemainesEquipe);
        reglette.ImprimerSemaines(ACanvas, ligne);
    } else if (ALigne == 2) {
        reglette.ImprimerMois(ACanvas, ligne);
    }
}

void TImprimableEquipePedagogique::ImprimerNoms(TCanevasImp& ACanvas, const TRect& ARect,
                                                const TypeImpressionEquipe& ARow) const
{
    // Plain unless components are shown, and plain as well for any kind other than class, TD or
    // option.
    TFontStyles style = 0;
    if (FOptions.AvecComposantes && ARow.InfosGenre == TypeGenreRessource::Classe)
        style = fsBold;
    else if (FOptions.AvecComposantes
             && (ARow.InfosGenre == TypeGenreRessource::TD || ARow.InfosGenre == TypeGenreRessource::Option))
        style = fsItalic;
    (void)ImprimerCellule(ACanvas, LigneEntiere(ARect), ARow.StrRessource, KGaucheEquipe, 0, KBlancEquipe, style, clBlack,
                          true);
}

void TImprimableEquipePedagogique::ImprimerLigneEquipe(TCanevasImp& ACanvas, const TRect& ARect,
                                                       const TypeImpressionEquipe& ARow, uint32_t AIndice)
{
    // Levels 1 and 2 take the option colours; any other level is white.
    const TColor fond = ARow.Niveau == 1 ? FOptions.CouleurNiveau1 : ARow.Niveau == 2 ? FOptions.CouleurNiveau2 : KBlancEquipe;
    switch (AIndice) {
    case KColNom: {
        // Works on a copy because the merge changes the rectangle. FusionColonnes is given columns
        // 1 and 2, counted from 1, which are KColNom and KColMatiere.
        TRect rect = ARect;
        // A teacher's line: his name over the subject column.
        if (ARow.Niveau == 1)
            FusionColonnes(rect, 1, 2);
        (void)ImprimerCellule(ACanvas, rect, ARow.StrEnsNom, KGaucheEquipe, KCadreCompletEquipe, fond,
                              ARow.Niveau == 1 ? fsBold : 0, clBlack, true);
        break;
    }
    case KColMatiere:
        // At level 1 this cell already lies under the merged name, and drawing it would cover part
        // of that name.
        if (ARow.Niveau != 1)
            (void)ImprimerCellule(ACanvas, ARect, ARow.StrEnsMatiere, KGaucheEquipe, KCadreCompletEquipe, fond,
                                  ARow.Niveau == 2 ? fsBold : 0, clBlack, true);
        break;
    // Durations are bold except at level 3. A level 2 row thus has a plain name, with subject and
    // duration in bold.
    default:
        (void)ImprimerCellule(ACanvas, ARect, ARow.StrEnsDuree, KDroiteEquipe, KCadreCompletEquipe, fond,
                              ARow.Niveau == 3 ? 0 : fsBold, clBlack, true);
        break;
    }
}

} // namespace orv
