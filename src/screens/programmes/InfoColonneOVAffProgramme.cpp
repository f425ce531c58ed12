/*
 * Draws and edits the cells of one column of the programme list. A single class serves the
 * different columns: each instance compares its Nom with the constants below to choose what to
 * paint or which input to open. Both paths first turn the grid row into a table row with
 * LigneDeRangee. An edit starts in AppliquerProcedureEdition, goes through EditerLibelle for names
 * and CreerProgrammes for new ones, writes to the base, then has the screen refreshed. Pointers to
 * table rows are not to be used after that refresh. In selection mode nothing is edited.
 */
#include "screens/programmes/InfoColonneOVAffProgramme.h"

#include "business/programmes/Programmes.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/programmes/MondeProgrammes.h"
#include "screens/programmes/SupAffProgramme.h"

#include <algorithm>

namespace orv {

namespace {

// Compared with Nom exactly. A column whose name is not among these gets an empty title and no
// cell text.
const QString ColDeployer = QStringLiteral("Deployer");
const QString ColLibelle = QStringLiteral("Libelle");
const QString ColDescription = QStringLiteral("Description");
const QString ColNbSeance = QStringLiteral("NbSeance");
const QString ColOrdreSeance = QStringLiteral("OrdreSeance");
const QString ColPJ = QStringLiteral("PJ");

// An input ended by a key (not by a click elsewhere, nor cancelled).
bool FinieParUneTouche(TypeToucheDeValidation ATouche)
{
    return ATouche != TypeToucheDeValidation::tvAucune;
}

QString TrimDroite(const QString& ATexte)
{
    // Drops spaces and control characters, that is codes below 33, from the end only: "AB"
    // followed by a space and a tab becomes "AB", while leading spaces stay. A text made only of
    // such characters becomes empty.
    qsizetype n = ATexte.size();
    while (n > 0 && ATexte.at(n - 1).unicode() < 33)
        --n;
    return ATexte.left(n);
}

} // namespace

TInfoColonneOVAffProgramme::TInfoColonneOVAffProgramme(const TParametresColonneAffProgramme& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, P.HintCelluleTitre), FTable(P.Table), FListe(P.Liste),
      FMonde(P.Monde), FEstSurSelection(P.EstSurSelection)
{
    // On for each column, even in consultation, because attachments are opened through the editing
    // call. AppliquerProcedureEdition decides which cells really take input.
    Editable = true;
}

bool TInfoColonneOVAffProgramme::EstLigneCreation(int32_t ARow) const
{
    // The creation row is the last fixed row, below the title: with 2 fixed rows it is grid row 1.
    // A list with a single fixed row has none, even with the creation option set.
    return OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) != 0 && OzmStringList->FixedRows() > 1
           && ARow == OzmStringList->FixedRows() - 1;
}

const TypeAffichageProgramme* TInfoColonneOVAffProgramme::LigneDeRangee(int32_t ARow) const
{
    // With 2 fixed rows, grid row 2 is rank 1. Past the last displayed line the result is nullptr,
    // which EditerLibelle relies on when it looks at the row after the last one.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    return rang <= FTable.NombreLignesAffichees() ? FTable.Ligne(rang) : nullptr;
}

// ---- drawing

void TInfoColonneOVAffProgramme::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        if (Nom == ColPJ) {
            // The paperclip title goes on the top row only; the other fixed rows of this column
            // are just filled.
            if (ARow == 0)
                DessinerTitreAvecTrombone(canevas, cellule, Txt_(u"EcrAffProgrammePJColonne"));
            else
                canevas.RemplirRectangle(ARect);
        } else if (Nom == ColDeployer) {
            // The name column's title spans this one.
            canevas.RemplirRectangle(ARect);
        } else {
            QString titre;
            QRect rect = ARect;
            if (Nom == ColLibelle) {
                titre = Txt_(u"SupConstLibelle");
                // The max keeps the index valid when this is the first column. Otherwise the
                // title's left edge moves back over the previous column: from 11, with a width of
                // 10, it moves to 0.
                const int32_t precedente = OzmStringList->ColWidths(std::max(0, ACol - 1));
                if (ACol > 0)
                    rect.setLeft(rect.left() - precedente - 1);
            } else if (Nom == ColDescription)
                titre = Txt_(u"EcrAffProgrammeDescriptionColonne");
            else if (Nom == ColNbSeance)
                titre = Txt_(u"EcrAffProgrammeNbSeance");
            else if (Nom == ColOrdreSeance)
                titre = Txt_(u"SupConstNumero");
            canevas.RemplirRectangle(rect);
            AfficherTitre(canevas, rect, titre);
        }
    });
}

void TInfoColonneOVAffProgramme::DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || Nom != ColLibelle)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    // FNomSaisi still holds the typed name after a refused creation, so the user sees it again in
    // the row. It is emptied once the creation succeeds.
    AfficherChaine(*canevas, cellule, false, FNomSaisi, DT_LEFT);
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVAffProgramme::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const TypeAffichageProgramme* L = LigneDeRangee(ARow);
    if (!canevas || !L)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool programme = L->EstLigneProgramme();
    const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
    // A programme row stands out from its contents.
    if (programme || Nom == ColDeployer)
        cellule.Rect.setRight(cellule.Rect.right() + 1);
    // Set before the branches below, which fill with this brush. An unselected programme row takes
    // the level colour, a selected row keeps the brush already on the canvas, and other rows are
    // white.
    canevas->CouleurPinceau = programme && !selectionnee ? TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, 2)
                                                         : (selectionnee ? canevas->CouleurPinceau : 0x00FFFFFF);
    if (Nom == ColDeployer) {
        // The dialog reads the row's own flag, which its clicks toggle locally. The main screen
        // reads the state stored in the base, so unfolding in the dialog leaves that screen as it
        // was.
        const bool deploye = FEstSurSelection ? L->EstDeploye : ProgrammeEstDeploye(FMonde.Base(), L->NumeroProgramme);
        DessinerBoutonDeploiementLigne(*canevas, cellule, programme, nullptr, deploye);
    } else if (Nom == ColLibelle) {
        QString texte = L->EstLigneContenu() ? L->NomContenu : L->NomProgramme;
        // The selection dialog has no Description column, so the services are appended to the name
        // there. On the main screen the Description column shows them.
        if (FEstSurSelection && programme) {
            const QString services = TexteServicesDuProgramme(FMonde.Base(), L->NumeroProgramme, false, FMonde.Noms());
            if (!services.isEmpty())
                texte += QLatin1Char(' ') + services;
        }
        canevas->RemplirRectangle(cellule.Rect);
        AfficherChaine(*canevas, cellule, false, texte, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    } else if (Nom == ColDescription) {
        canevas->RemplirRectangle(cellule.Rect);
        // The column has two uses: services on one coloured line for a programme, and the
        // content's own description, wrapped over several lines, for other rows.
        if (programme)
            AfficherChaineEnCouleur(*canevas, cellule, false, CouleurTexteServicesProgramme, true,
                                    TexteServicesDuProgramme(FMonde.Base(), L->NumeroProgramme, false, FMonde.Noms()),
                                    DT_LEFT | DT_VCENTER | DT_SINGLELINE);
        else
            AfficherChaine(*canevas, cellule, false, L->DescrContenu, DT_LEFT | DT_WORDBREAK);
    } else if (Nom == ColNbSeance) {
        canevas->RemplirRectangle(cellule.Rect);
        // A programme row shows a summary worked out from the base, a content row its own session
        // count, and the no-programme row stays blank.
        const QString texte = programme              ? TexteContenusEtSeances(FMonde.Base(), L->NumeroProgramme)
                              : L->EstLigneContenu() ? QString::number(L->NbSeance)
                                                     : QString();
        AfficherChaine(*canevas, cellule, false, texte, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    } else if (Nom == ColOrdreSeance) {
        if (L->EstLigneContenu())
            DessinerTexteCellule(*canevas, cellule, true, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                                 LibelleSeancesContenu(FMonde.Base(), L->NumeroContenu));
        else {
            canevas->RemplirRectangle(cellule.Rect);
            AfficherChaine(*canevas, cellule, false, QString(), DT_LEFT);
        }
    } else if (Nom == ColPJ) {
        canevas->RemplirRectangle(cellule.Rect);
        AfficherChaine(*canevas, cellule, false,
                       L->EstLigneContenu() ? NomsDocumentsJointsDuContenu(FMonde.Base(), L->NumeroContenu) : QString(),
                       DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    }
    // Pairs with InitialiserParametresCellule. The branches above do not return early, so this
    // call is reached whichever column was drawn.
    RestituerParametresCellule(ARect, cellule);
}

// ---- editing

void TInfoColonneOVAffProgramme::Refuser()
{
    // Shared by a refused creation and a refused rename.
    FMonde.Bip();
    FMonde.Message(Txt_(u"SupConstCe_nom_est_déjà_dans_la_liste.10"), QString());
}

void TInfoColonneOVAffProgramme::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                           bool& AContinuerEdition)
{
    // The decisions are made on this working copy. AToucheFinale and AContinuerEdition get them
    // through RestituerParametresEdition, so an exit that must report its outcome calls it first.
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    const bool creation = EstLigneCreation(ARow);
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    const TypeAffichageProgramme* L = creation ? nullptr : LigneDeRangee(ARow);

    // Names can be edited on the creation row, programme rows and content rows. The no-programme
    // row and the selection dialog are left out.
    if (Nom == ColLibelle && !FEstSurSelection && (creation || (L && !L->EstLigneSansProgramme()))) {
        // In consultation the editing state is left as it came.
        if (consultation)
            return;
        edition.ContinuerEdition = EditerLibelle(L, ACol, ARow, edition.ToucheFinale);
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    // From here on editing does not run on to the next row; only names chain.
    edition.ContinuerEdition = false;
    // The remaining columns belong to contents, so a programme row, the no-programme row and the
    // creation row end here.
    if (creation || !L || !L->EstLigneContenu() || FEstSurSelection) {
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    // Copied out of the row because the calls below may open a window or refresh the display,
    // after which L may no longer be valid.
    const uint32_t contenu = L->NumeroContenu;
    const uint32_t ressource = L->NumeroRessource;
    // Tested before the consultation check, so attachments can also be opened in consultation. The
    // editing state is handed back before the documents are opened.
    if (Nom == ColPJ) {
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        FMonde.OuvrirDocumentsJoints(ressource, contenu);
        return;
    }
    if (consultation || (Nom != ColDescription && Nom != ColNbSeance)) {
        RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
        return;
    }
    if (Nom == ColDescription) {
        QString texte = L->DescrContenu;
        // A cancelled input writes nothing and refreshes nothing.
        if (FMonde.SaisirTexteMultiligne(OzmStringList, ACol, ARow, LongueurMaxDescriptionContenu, edition.ToucheFinale,
                                         texte)) {
            // The key becomes tvRetour only when the base accepted the change. The refresh runs in
            // both cases, so after a refusal the cell shows the stored text again.
            if (ModifierDescriptionContenuProgramme(FMonde.Base(), contenu, texte.trimmed()))
                edition.ToucheFinale = TypeToucheDeValidation::tvRetour;
            FMonde.RafraichirAffichageCourant(false);
        }
    } else {
        int32_t nombre = L->NbSeance;
        // The input starts from the current count and is given the smallest and largest values
        // allowed.
        if (FMonde.SaisirEntier(OzmStringList, ACol, ARow, NbSeanceMinContenu, NbSeanceMaxContenu, edition.ToucheFinale,
                                nombre)) {
            if (ModifierNbSeanceContenuProgramme(FMonde.Base(), contenu, nombre))
                edition.ToucheFinale = TypeToucheDeValidation::tvRetour;
            FMonde.RafraichirAffichageCourant(false);
        }
    }
    edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

// Takes a name for the row L, or for a new programme when L is null. The result tells the caller
// whether editing goes on to the next row; ATouche carries how the input ended.
bool TInfoColonneOVAffProgramme::EditerLibelle(const TypeAffichageProgramme* L, int32_t ACol, int32_t ARow,
                                               TypeToucheDeValidation& ATouche)
{
    const bool modifiable = OzmStringList && (OzmStringList->OzMOptions() & AvecModification) != 0;
    // Before anything changes: the programme row stops after its name, a content row goes on
    // when the next row is a content too.
    const TypeAffichageProgramme* suivante = L ? LigneDeRangee(ARow + 1) : nullptr;
    // Example: with three contents under a programme, the first two lead on to the next row, while
    // the third stops because a programme or nothing follows it.
    const bool suivanteEstContenu = L && L->EstLigneContenu() && suivante && suivante->EstLigneContenu();
    QString texte = !L ? QString() : L->EstLigneContenu() ? L->NomContenu : L->NomProgramme;
    const bool valide = FMonde.SaisirTexte(OzmStringList, ACol, ARow, LongueurMaxNomProgramme, true, ATouche, texte);
    // Nothing is written for an input that was not accepted. Editing can still move on if the list
    // allows changes and a key ended the input.
    if (!valide)
        return modifiable && FinieParUneTouche(ATouche);
    if (!L) {
        // Only the end is trimmed for a new name, while a rename below trims both ends. A blank
        // name leaves the creation row without a beep or a message.
        texte = TrimDroite(texte);
        if (texte.isEmpty())
            return false;
        // Stored before the attempt, so that DessinerCelluleCreation can still show the name if
        // the creation is refused.
        FNomSaisi = texte;
        if (!CreerProgrammes(texte)) {
            ATouche = TypeToucheDeValidation::tvAucune;
            return false;
        }
        FNomSaisi.clear();
        FMonde.RafraichirAffichageCourant(false);
        ATouche = TypeToucheDeValidation::tvRetour;
        return false;
    }
    texte = texte.trimmed();
    if (texte.isEmpty()) {
        FMonde.Bip();
        return false;
    }
    // Last use of L: the refresh below may rebuild the rows it points into.
    const TStatut fait = L->EstLigneContenu() ? ModifierNomContenuProgramme(FMonde.Base(), L->NumeroContenu, texte)
                                              : ModifierNomProgramme(FMonde.Base(), L->NumeroProgramme, texte);
    // Must be worked out before ATouche is overwritten. After a success it becomes tvRetour, and
    // an input ended by a click elsewhere would then look as if a key had ended it.
    const bool continuer = fait && FinieParUneTouche(ATouche) && suivanteEstContenu;
    if (fait)
        ATouche = TypeToucheDeValidation::tvRetour;
    else {
        Refuser();
        ATouche = TypeToucheDeValidation::tvAucune;
    }
    // Also runs after a refusal, so the cell goes back to the name held in the base.
    FMonde.RafraichirAffichageCourant(false);
    return continuer;
}

bool TInfoColonneOVAffProgramme::CreerProgrammes(const QString& ANom)
{
    // Creates one programme of the same name per selected teacher and asks for the number of
    // contents each time: three teachers mean up to three questions. With none selected nothing is
    // created and the result is true.
    for (const uint32_t ressource : FMonde.ProfesseursSelectionnes()) {
        const TStatutOu<uint32_t> cree = CreerProgramme(FMonde.Base(), ressource, ANom);
        if (!cree) {
            // Once a creation fails no other is tried; the row tells its own "already in the list".
            Refuser();
            return false;
        }
        const uint32_t programme = cree.Valeur();
        // The value proposed in the input. Entering 0 or cancelling keeps the programme, without
        // contents and with its folding state untouched.
        int32_t nombre = NombreContenusCreesParDefaut;
        if (FMonde.SaisirNombre(Txt_(u"EcrAffProgrammeTitreCreationNbContenu"), Txt_(u"EcrAffProgrammeLibelleCreationNbContenu"),
                                nombre, 0, NombreMaxContenusCrees)
            && nombre > 0) {
            // The user's own display: a refusal leaves the new programme folded.
            if (!ProgrammeEstDeploye(FMonde.Base(), programme))
                (void)ModifierDeploiementProgramme(FMonde.Base(), programme, true);
            // The programme is made; contents refused are told, the programme stays without them.
            if (const TStatutOu<std::vector<uint32_t>> contenus =
                    CreerXNouveauxContenusProgramme(FMonde.Base(), programme, nombre, Txt_(u"SupConstNouveau1"));
                !contenus)
                FMonde.Message(MessageOuSansRaison(contenus.Statut()), QString());
        }
    }
    return true;
}

} // namespace orv
