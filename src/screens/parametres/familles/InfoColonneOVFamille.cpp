/*
 * Draws and edits the cells of one column, choosing the behaviour by comparing Nom with fixed
 * column names. A grid row becomes a rank in FTableAffichage through RangDeLigne, and the row
 * found there feeds both the drawing and the edit. AppliquerProcedureEdition is the entry point
 * for edits: it sends the change through FMonde, then refreshes the row in the table and the row
 * count of FListe. The table, the list and the monde are held by reference and must outlive the
 * column.
 */
#include "screens/parametres/familles/InfoColonneOVFamille.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/parametres/familles/FrameDecoSelecGenreFamille.h"
#include "screens/parametres/familles/MondeFamilles.h"
#include "users/visibilite/AffichageListeFamille.h"

#include <QWidget>

namespace orv {

namespace {

// Compared exactly with the Nom given at construction; a column with another name draws no cell
// content and an empty title, and its edits change no family.
const QString KNom = QStringLiteral("Nom");
const QString KGenre = QStringLiteral("Genre");
const QString KPubliable = QStringLiteral("Publiable");
const QString KOeil = QStringLiteral("Oeil");
const QString KProprietaire = QStringLiteral("Proprietaire");
const QString KProfil = QStringLiteral("Profil");

} // namespace

TInfoColonneOVFamille::TInfoColonneOVFamille(const TParametresColonneFamille& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, P.HintCelluleTitre), FTableAffichage(P.Table), FListe(P.Liste),
      FMonde(P.Monde), FGenreFamille(P.GenreFamille)
{
    Editable = P.Editable;
}

// With creation on and two fixed rows, row 1 is the creation row; with a single fixed row there is
// none.
bool TInfoColonneOVFamille::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, when the list creates.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1 &&
           ARow == OzmStringList->FixedRows() - 1;
}

// Ranks start at 1: with two fixed rows, row 2 gives 2 - 2 + 1 = 1 and row 3 gives 2. A fixed row
// gives 0 or less.
int32_t TInfoColonneOVFamille::RangDeLigne(int32_t ARow) const
{
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// ---- drawing

void TInfoColonneOVFamille::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const std::optional<TypeAffichageListeFamille> ligne = FTableAffichage.GetElementDeRang(RangDeLigne(ARow));
    // Leaving before InitialiserParametresCellule keeps that call paired with
    // RestituerParametresCellule.
    if (!canevas || !ligne)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    if (Nom == KNom)
        DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, ligne->Nom);
    else if (Nom == KGenre)
        DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, ligne->Genre);
    else if (Nom == KProprietaire)
        DessinerTexteCellule(*canevas, cellule, false, DT_LEFT, ligne->Proprietaire);
    else if (Nom == KProfil)
        DessinerTexteCellule(*canevas, cellule, !Editable, DT_LEFT, ligne->Profil);
    else if (Nom == KPubliable)
        DessinerCellulePubliable(*canevas, cellule, ligne->Publiable);
    else if (Nom == KOeil)
        DessinerIconeOeil(*canevas, cellule, ligne->EstVisible);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVFamille::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        if (Nom == KOeil) {
            DessinerIconeOeilEntete(canevas, cellule);
        } else {
            canevas.RemplirRectangle(ARect);
            QString titre;
            if (Nom == KNom)
                titre = Txt_(u"EcrFamilFamilles");
            else if (Nom == KGenre)
                titre = Txt_(u"EcrParametresFamillesGenresFamille");
            else if (Nom == KPubliable)
                titre = Txt_(u"SupColonPubliableCourt");
            else if (Nom == KProprietaire)
                titre = Txt_(u"SupConstPropriétaire2");
            else if (Nom == KProfil)
                titre = Txt_(u"SupColonProfilCourt");
            AfficherTitre(canevas, ARect, titre);
        }
    });
}

void TInfoColonneOVFamille::DessinerCelluleCreation(int32_t, int32_t, QRect&, TListOzMDrawState)
{
    // Left empty: the list writes its creation label in the name column.
}

// ---- editing

void TInfoColonneOVFamille::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                      bool& AContinuerEdition)
{
    // Each exit below goes through RestituerParametresEdition, which hands the final key and the
    // continue flag back to the caller; a new early return must do the same.
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    edition.ContinuerEdition = false;
    const bool consultation = FMonde.Consultation();
    // Handled before the table is read, since this row has no family yet: its rank works out to 0.
    if (EstLigneCreation(ARow)) {
        if (Nom == KNom && !consultation)
            edition.ContinuerEdition = EditerNom(0, QString(), true, ACol, ARow, edition.ToucheFinale);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    // A copy, so the number and the old values stay usable while the edit refreshes the table.
    const std::optional<TypeAffichageListeFamille> ligne = FTableAffichage.GetElementDeRang(RangDeLigne(ARow));
    if (!ligne) {
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    if (!FMonde.FamilleExiste(ligne->NumeroFamille)) {
        // Nothing is tried on a family another user deleted: the display shows the base again.
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    // The eye stands outside the consultation test, so visibility can be toggled even when the
    // other columns refuse edits.
    if (Nom == KOeil)
        BasculerVisibilite(*ligne);
    else if (!consultation) {
        if (Nom == KNom)
            (void)EditerNom(ligne->NumeroFamille, ligne->Nom, false, ACol, ARow, edition.ToucheFinale);
        else if (Nom == KGenre)
            EditerGenres(ligne->NumeroFamille, ACol, ARow);
        else if (Nom == KPubliable)
            BasculerPublication(*ligne);
        else if (Nom == KProprietaire)
            EditerProprietaire(ligne->NumeroFamille);
    }
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    // Reached after a refused edit as well as an accepted one, so the row is refreshed in both
    // cases.
    FTableAffichage.MettreAJourLignes({ligne->NumeroFamille});
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

bool TInfoColonneOVFamille::EditerNom(uint32_t AFamille, const QString& ANom, bool ACreation, int32_t ACol,
                                      int32_t ARow, TypeToucheDeValidation& ATouche)
{
    if (!ACreation && !FMonde.FamilleModifiable(AFamille)) {
        FMonde.Message(Txt_(u"EcrFamilleNonEditable"), QString());
        return false;
    }
    QString texte = ACreation ? QString() : ANom;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomFamille, ATouche, texte);
    // Trimmed before both tests: blanks alone count as empty, and typing "Sport " over "Sport" is
    // no change, so RenommerFamille is not called.
    texte = texte.trimmed();
    if (!valide || texte.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    // Success by default, so an unchanged name is accepted without a call.
    TStatut statut = TStatut::Succes();
    uint32_t famille = AFamille;
    if (ACreation)
        statut = FMonde.CreerFamille(FGenreFamille, texte, famille);
    else if (texte != ANom)
        statut = FMonde.RenommerFamille(AFamille, texte);
    if (!statut) {
        FMonde.Bip();
        FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
        return false;
    }
    // The order matters: the table needs the new row before its rank can be searched, and the row
    // count must include it before it is selected. If the table does not show the family, no rank
    // matches and no row is added to the selection of FListe.
    if (ACreation) {
        // The new family's row is shown and selected.
        FTableAffichage.MettreAJourLignes({famille});
        FTableAffichage.SetSelectionSelonFamilles({famille});
        FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
        FListe.DeselectionnerLignes();
        for (int32_t r = 1; r <= int32_t(FTableAffichage.NombreArticlesVisibles()); ++r)
            if (FTableAffichage.NumeroDuRang(r) == famille)
                (void)FListe.AjouterSelection(uint32_t(r));
    }
    return true;
}

void TInfoColonneOVFamille::EditerGenres(uint32_t AFamille, int32_t ACol, int32_t ARow)
{
    // ChoisirGenresFamille takes screen coordinates, while CellRect gives viewport ones, hence the
    // conversion. Without a list the rectangle stays null and the box still opens.
    QRect cellule;
    if (OzmStringList) {
        const QRect r = OzmStringList->CellRect(ACol, ARow);
        cellule = QRect(OzmStringList->viewport()->mapToGlobal(r.topLeft()), r.size());
    }
    ChoisirGenresFamille(FMonde, AFamille, cellule);
}

void TInfoColonneOVFamille::BasculerPublication(const TypeAffichageListeFamille& ALigne)
{
    // The new value is the opposite of the one in the displayed row, not of a fresh reading.
    const TStatut statut = FMonde.ModifierPublication(ALigne.NumeroFamille, !ALigne.Publiable);
    if (!statut)
        FMonde.Message(statut.Message(), QString());
}

void TInfoColonneOVFamille::EditerProprietaire(uint32_t AFamille)
{
    (void)FMonde.ModifierProprietaires(&FListe, {AFamille});
}

void TInfoColonneOVFamille::BasculerVisibilite(const TypeAffichageListeFamille& ALigne)
{
    FMonde.DefinirVisibilite({ALigne.NumeroFamille}, !ALigne.EstVisible);
}

} // namespace orv
