/*
 * Paints and edits one column of the students' absence list, each grid row being matched to a line
 * of the display table by its rank. Painting fetches the line, then draws either a heading band or
 * the text chosen by the column's kind. An edit fetches the line again, folds the heading or
 * changes the absence, runs the listeners, then clears the selection and refreshes the rows and
 * their count. The table, the list and the service object are shared with the other columns by
 * reference, so an edit here shows in them too.
 */
#include "screens/absences/InfoColonneOVListeAbsenceEleve.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/MessageOzm.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "screens/absences/MondeListeAbsenceEleve.h"
#include "screens/listes/etudiants/AffichageListeAbsenceEleve.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>

namespace orv {

using CA = TypeColonneAbsenceEleve;

// The table, the list and FMonde are kept as references and the panels as plain pointers, so they
// must all outlive the column.
TInfoColonneOVListeAbsenceEleve::TInfoColonneOVListeAbsenceEleve(const TParametresColonneAbsenceEleve& P)
    : TInfoColonneOVListeAbsence(TColonneAbsenceEleveHelper::NomColonne(P.Genre), P.Largeur, P.HintCelluleTitre),
      FGenre(P.Genre), FTableAffichage(P.Table), FListeAbsences(P.Liste), FMonde(P.Monde),
      FPanelBtnLettre(P.PanelBtnLettre), FPanelBtnSMS(P.PanelBtnSMS)
{
    DefaultHint = P.HintCelluleTitre;
    Editable = P.Editable;
}

bool TInfoColonneOVListeAbsenceEleve::Media(TypeMediaMessage& AMedia) const
{
    // The two template kinds are what switches on the send zone, the title's panel and the
    // pointer's shape in the base class. For another kind AMedia is left untouched.
    if (FGenre == CA::ColAbsenceEleveCourrier)
        AMedia = TypeMediaMessage::MM_Lettre;
    else if (FGenre == CA::ColAbsenceEleveSms)
        AMedia = TypeMediaMessage::MM_SMS;
    else
        return false;
    return true;
}

int32_t TInfoColonneOVListeAbsenceEleve::Rang(int32_t ARow) const
{
    // Ranks start at 1 below the fixed rows: with one fixed row, row 1 has rank 1 and row 0 has
    // rank 0. Callers must therefore reject ranks under 1.
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

// ---- painting

void TInfoColonneOVListeAbsenceEleve::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect,
                                                      TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeAbsenceEleve>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Laissee,
        [&](int32_t ARang, TypeAffichageListeAbsenceEleve& L) {
            // The test comes before the cast, since a negative rank would turn into a huge
            // unsigned one.
            return ARang >= 1 && FTableAffichage.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& c, TypeInfosCelluleListe& cellule, const TypeAffichageListeAbsenceEleve& L) {
            if (L.FNiveauCumul == NiveauEnteteRubrique) {
                // Every column paints the same band, so that the heading reads as one line.
                const TOzMStringList* grille = FListeAbsences.Liste();
                // The band runs from the first column that is not fixed to the last one, whichever
                // cell is being painted. The max keeps it at least as wide as this cell when the
                // last column ends further left.
                const QRect premiere = grille->CellRect(grille->FixedCols(), ARow);
                const QRect derniere = grille->CellRect(grille->ColCount() - 1, ARow);
                cellule.Rect = QRect(QPoint(premiere.left(), ARect.top()),
                                     QPoint(std::max(derniere.right(), ARect.right()), ARect.bottom()));
                c.Police.setBold(true);
                const TJeuxCouleurs& jeu = FListeAbsences.JeuxCouleurs();
                // The fill colour and the bold font must be set before the text is drawn; an empty
                // colour set falls back on the list's colour for read-only cells.
                c.CouleurPinceau = jeu.EstVide() ? FListeAbsences.CouleurNonEditable() : jeu.CouleurLight;
                DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Rubriques);
                return;
            }
            // The boolean passed with each text marks it read-only. It is fixed for the plain
            // texts and the justification; only the template cells follow Editable.
            switch (FGenre) {
            case CA::ColAbsenceEleveEtudiant: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.Etudiant); break;
            case CA::ColAbsenceElevePromotion: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.Promotion); break;
            case CA::ColAbsenceEleveDateEtHeure: DessinerTexteCellule(c, cellule, true, DT_LEFT, L.DateEtHeure); break;
            case CA::ColAbsenceEleveHCours: DessinerTexteCellule(c, cellule, true, DT_RIGHT, L.StrHCours); break;
            case CA::ColAbsenceEleveHOblig: DessinerTexteCellule(c, cellule, true, DT_RIGHT, L.StrHOblig); break;
            case CA::ColAbsenceEleveCourrier:
                AfficherModelesMessage(c, cellule, TypeMediaMessage::MM_Lettre, L.AbsenceEleve.CompteurLettresEnvoyees,
                                       L.ChaineLettres, !Editable);
                break;
            case CA::ColAbsenceEleveSms:
                AfficherModelesMessage(c, cellule, TypeMediaMessage::MM_SMS, L.AbsenceEleve.CompteurSMSEnvoyes, L.ChaineSMS,
                                       !Editable);
                break;
            case CA::ColAbsenceEleveJustif: DessinerTexteCellule(c, cellule, false, DT_LEFT, L.Justif); break;
            // A kind with no text still fills its cell, so that nothing painted earlier shows
            // through.
            default: c.RemplirRectangle(cellule.Rect); break;
            }
        });
}

void TInfoColonneOVListeAbsenceEleve::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas)
        return;
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageAbsenceEleve;
    // The helper receives nothing but infos, so the list and the column name must be set before
    // the call. Its result is ignored and the title is painted either way.
    infos.NomColonne = Nom;
    (void)TColonneAbsenceEleveHelper::InitialiserLibellesColonnes(infos);
    DessinerTitreAvecEnvoi(*canevas, ARect, ACol, ARow, infos, FPanelBtnLettre, FPanelBtnSMS, FListeAbsences,
                           Dimensions().HautPanelTitre);
}

// ---- editing

void TInfoColonneOVListeAbsenceEleve::RecalculerSelection()
{
    // The selection is read here while it still stands; AppliquerProcedureEdition clears it only
    // after EditerLigne has returned.
    FTableAffichage.MettreAJourLignes(FTableAffichage.GetAbsenceElevesSelectionnees());
}

void TInfoColonneOVListeAbsenceEleve::EditerLigne(int32_t ACol, int32_t ARow, const TypeAffichageListeAbsenceEleve& L)
{
    TypeMediaMessage media{};
    if (Media(media)) {
        // Without the right, or with the pointer in the send zone, nothing is changed and no
        // message is shown, but the caller still runs its closing steps.
        if (!FMonde.Droit(TypeDroitAbsences::ModelesMessages)
            || CurseurDansZoneEnvoi(ACol, ARow, Dimensions().ZoneEnvoi))
            return;
        // Only the edited absence is passed on, not the whole selection, and rows are read again
        // only when the choice reports a change.
        if (FMonde.ChoisirModeles({L.Numero}, media))
            RecalculerSelection();
        return;
    }
    if (FGenre != CA::ColAbsenceEleveJustif)
        return;
    // The new value is the opposite of the one in L, the line read just before the edit: an
    // absence with Reglee false is asked to become true.
    const TStatut statut = FMonde.ModifierReglement(L.Numero, !L.AbsenceEleve.Reglee);
    if (!statut) {
        QApplication::beep();
        OzmMessage(true, statut.Message(), QString(), TOzMMsgDlgType::MDTAlerte, MDBOK);
    }
    RecalculerSelection();
}

void TInfoColonneOVListeAbsenceEleve::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation&,
                                                                bool& AContinuerEdition)
{
    // Set before the first return, so that every path tells the grid not to go on editing.
    AContinuerEdition = false;
    const int32_t rang = Rang(ARow);
    // L is a local copy, so its number and heading state can still be used after the table has
    // been changed.
    TypeAffichageListeAbsenceEleve L;
    if (rang < 1 || !FTableAffichage.GetElementDeRang(uint32_t(rang), false, L))
        return;
    const bool entete = L.FNiveauCumul == NiveauEnteteRubrique;
    if (entete) {
        // The heading folds or unfolds; the list keeps its top row.
        const int32_t haut = FListeAbsences.Liste()->TopRow();
        FTableAffichage.PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        FListeAbsences.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 1);
        FListeAbsences.Liste()->SetTopRow(haut);
    } else {
        // Edition mode covers the change, the listeners and the deselection, and ends only after
        // them.
        FTableAffichage.SetModeEdition(true);
        EditerLigne(ACol, ARow, L);
    }
    // The loop runs on a copy, so a listener may add to or remove from OnEdition without
    // invalidating it. Empty functions are skipped because calling one throws.
    const auto gestionnaires = OnEdition;
    for (const auto& g : gestionnaires)
        if (g)
            g();
    FListeAbsences.DeselectionnerLignes();
    FTableAffichage.SetModeEdition(false);
    // A heading has no absence of its own to read again. An absence is found by its number, which
    // holds even if its rank has moved.
    if (!entete)
        FTableAffichage.MettreAJourLignes({L.Numero});
    // The count is taken again because the edit or a listener may have changed which lines are
    // visible.
    FListeAbsences.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 1);
}

} // namespace orv
