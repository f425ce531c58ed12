/*
 * Draws one column of the assignment list and edits its dates in place. Drawing turns the grid row
 * into a table rank, fetches that row from FTableAffichage and branches on the column's Nom:
 * promotion cells are merged over consecutive rows, date cells are plain text. Editing takes the
 * same row-to-rank path into EditerDate, which reads the relation afresh from FMonde, asks for a
 * date, checks it and hands it to the service. The table is updated before FApresEdition runs, so
 * the callback finds the new rows.
 */
#include "screens/personnes/scolarite/InfoColonneOVListeAffectations.h"

#include "business/relations/AccesUtilisateur.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/RefusCumules.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"
#include "screens/personnes/scolarite/AffichageListeAffectations.h"
#include "screens/personnes/scolarite/MondeScolariteEleve.h"

namespace orv {

namespace {

// A name other than the two tested gets the leaving date's title, so a further column needs its
// own case here.
QString TitreColonneAffectation(const QString& ANom)
{
    if (ANom == QLatin1String(KColPromotionAffectation))
        return TxtOuDefaut(u"SupConstClasse", QStringLiteral("Classe"));
    if (ANom == QLatin1String(KColEntreeAffectation))
        return TxtOuDefaut(u"SupConstEntree", QStringLiteral("Entrée"));
    return TxtOuDefaut(u"SupConstSortie", QStringLiteral("Sortie"));
}

} // namespace

// The table, the list and the world are kept by reference and must outlive the column; the
// callback is copied.
TInfoColonneOVListeAffectations::TInfoColonneOVListeAffectations(const TParametresColonneAffectations& P)
    : TInfoColonneOVClientGraphique(P.Nom, P.Largeur, P.Hint), FTableAffichage(P.Table), FListe(P.Liste),
      FMonde(P.Monde), FApresEdition(P.ApresEdition)
{
    Editable = P.Editable;
}

// Table ranks start at 1. With one fixed row, grid row 1 gives 1 - 1 + 1 = 1 and the heading row 0
// gives 0, which the callers reject.
int32_t TInfoColonneOVListeAffectations::RangDeLigne(int32_t ARow) const
{
    return ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
}

void TInfoColonneOVListeAffectations::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    if (!canevas || ARow != 0)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    canevas->RemplirRectangle(ARect);
    AfficherTitre(*canevas, ARect, TitreColonneAffectation(Nom));
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeAffectations::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    const int32_t rang = RangDeLigne(ARow);
    TypeAffichageListeAffectations L;
    // The sign is tested before the cast, since a negative rank would turn into a huge unsigned
    // one.
    if (!canevas || rang < 1 || !FTableAffichage.GetElementDeLigne(uint32_t(rang), L))
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
    if (L.EstLigneTitreHorsPromotion) {
        // One cell across the row: the first column draws it over the whole width.
        if (Nom == QLatin1String(KColPromotionAffectation)) {
            QRect ligne = ARect;
            ligne.setWidth(FListe.LargeurTotale());
            canevas->CouleurPinceau = FListe.CouleurNonEditable();
            canevas->RemplirRectangle(ligne);
            // The canvas is shared with the cells drawn next, so the font is saved here and put
            // back after the bold text.
            QFont police = canevas->Police;
            canevas->Police.setBold(true);
            canevas->DessinerTexte(ligne.adjusted(2, MargeHautCellule, -2, 0), DT_CENTER | DT_SINGLELINE,
                                   QStringLiteral("- ") + L.Promotion + QStringLiteral(" -"));
            canevas->Police = police;
        }
    } else if (Nom == QLatin1String(KColPromotionAffectation)) {
        if (FTableAffichage.LaLignePrecedenteALaMemePromo(uint32_t(rang))) {
            // The cell above drew this one's part of the merged cell.
            canevas->CouleurPinceau = FListe.CouleurNonEditable();
        } else {
            // Counts the rows below that share this promotion. If ranks 2, 3 and 4 share one, the
            // loop started at rank 2 stops with suivantes at 2, and the merged cell is its own
            // height plus two default row heights.
            uint32_t suivantes = 0;
            while (FTableAffichage.LaLigneSuivanteALaMemePromo(uint32_t(rang) + suivantes))
                ++suivantes;
            cellule.Rect.setHeight(ARect.height() + int32_t(suivantes) * FListe.Liste()->DefaultRowHeight());
            // Only an unselected cell takes the non-editable colour; a selected one is filled with
            // the brush already set.
            if (!selectionnee)
                canevas->CouleurPinceau = FListe.CouleurNonEditable();
            canevas->RemplirRectangle(cellule.Rect);
            // A part's text starts 2 + 20 = 22 pixels from the left edge, a promotion's at 2.
            const int32_t retrait = TAffichageListeAffectations::EstPromotion(L) ? 0 : KRetraitPartieAffectation;
            canevas->DessinerTexte(cellule.Rect.adjusted(2 + retrait, MargeHautCellule, -2, 0),
                                   DT_SINGLELINE, L.Promotion);
        }
    } else {
        const bool entree = Nom == QLatin1String(KColEntreeAffectation);
        DessinerTexteCellule(*canevas, cellule, !Editable, DT_RIGHT, entree ? L.Entree : L.Sortie);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVListeAffectations::AppliquerProcedureEdition(int32_t ACol, int32_t ARow,
                                                                TypeToucheDeValidation& AToucheFinale,
                                                                bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition, false);
    const int32_t rang = RangDeLigne(ARow);
    // The promotion column and ranks below 1 skip the input but still reach the restitution below,
    // which pairs with the initialisation above.
    if (rang >= 1 && Nom != QLatin1String(KColPromotionAffectation))
        EditerDate(uint32_t(rang), Nom == QLatin1String(KColEntreeAffectation), ACol, ARow, edition.ToucheFinale);
    edition.ContinuerEdition = false;
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
}

// Past the heading-row test, each path ends with the table update and the callback, even a
// cancelled input or a vanished relation, so the list catches up with the base whatever the
// outcome.
void TInfoColonneOVListeAffectations::EditerDate(uint32_t ARang, bool AEntree, int32_t ACol, int32_t ARow,
                                                 TypeToucheDeValidation& ATouche)
{
    TypeAffichageListeAffectations L;
    if (!FTableAffichage.GetElementDeLigne(ARang, L) || L.EstLigneTitreHorsPromotion)
        return;
    const uint32_t relation = L.NumeroRelationRessourceEleve;
    TypeAppartenanceEleve lue;
    if (!FMonde.LireRelation(relation, lue)) {
        FMonde.Message(TxtOuDefaut(u"SupConstArticleNExistePlus", QStringLiteral("L'article n'existe plus.")),
                       QString());
    } else if (FMonde.Acces() != TypeAcces::Consultation && Editable) {
        const TDateTime ancienne = AEntree ? lue.DateEntree : lue.DateSortie;
        // An unset date (0) is proposed as today. Validating it untouched is still a change,
        // because the comparison below is with the stored 0 and not with the proposal.
        TDateTime date = ancienne == 0 ? FMonde.Aujourdhui() : ancienne;
        if (FMonde.SaisirDateCellule(OzmStringList, ACol, ARow, FMonde.DerniereDate(), ATouche, date)) {
            // The input is given only the upper bound, so the first day of the year is enforced
            // here. An emptied date (0) passes on purpose: it stands for the start or the end of
            // the year.
            if (date != 0 && (date < FMonde.PremiereDate() || date > FMonde.DerniereDate())) {
                FMonde.Bip();
                FMonde.Message(TexteDateHistorique(date) + QLatin1Char(' ')
                                              + TxtOuDefaut(u"SupAffEleveNEstPasDateValide",
                                                            QStringLiteral("n'est pas une date valide.")), QString());
                ATouche = TypeToucheDeValidation::tvAucune;
            } else if (date != ancienne) {
                // Reached only when the date differs from the stored one, so validating an
                // unchanged date does not call the service.
                const TStatut ok = AEntree ? FMonde.ModifierDateEntree(relation, date)
                                           : FMonde.ModifierDateSortie(relation, date);
                if (!ok) {
                    FMonde.Bip();
                    FMonde.Message(TexteAvecRaison(TxtOuDefaut(u"EcrSelectionPromoEtudiantsErreurAffectations",
                                                               QStringLiteral("Certains étudiants n'ont pas pu être affectés ou retirés.")),
                                                   RaisonDonnee(ok)),
                                   TxtOuDefaut(u"SupEditeModificationImpossible", QStringLiteral("Modification impossible")));
                    // As for a date out of bounds, the validating key is withdrawn so that the
                    // caller does not take the refused input as accepted.
                    ATouche = TypeToucheDeValidation::tvAucune;
                }
            }
        }
    }
    FTableAffichage.MettreAJourLignes({relation});
    if (FApresEdition)
        FApresEdition();
}

} // namespace orv
