/*
 * Draws one column of the per-subject absence table, both its two-row heading and its cells. Each
 * instance holds its column kind in FGenre, and every choice of title, text or drawing follows
 * from it. For a heading, DessinerCelluleTitre takes the words from TitreEntete; for a cell,
 * DessinerCellule fetches the row from FTable by rank and takes the hours from Texte. The hours
 * arrive already formatted, so nothing is calculated here.
 */
#include "screens/coursmanques/releve/InfoColonneOVAbsenceEleveMatiere.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/colonnes/InfosColonne.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/coursmanques/calcul/AffichageListeAbsenceEleveMatiere.h"


namespace orv {

namespace {

using CM = TypeColonneAbsenceEleveMatiere;

} // namespace

TInfoColonneOVAbsenceEleveMatiere::TInfoColonneOVAbsenceEleveMatiere(TAffichageListeAbsenceEleveMatiere& ATable, CM AGenre,
                                                                     int32_t ALargeur, const QString& AHintCelluleTitre)
    : TInfoColonneOVClientGraphique(NomColonneAbsenceEleveMatiere(AGenre), ALargeur, AHintCelluleTitre), FTable(ATable),
      FGenre(AGenre)
{
    // The cells show totals and take no input; DessinerCellule paints them in the list's
    // non-editable colour to match.
    Editable = false;
}

// The subject column gives the same title for both heading rows. The others work in pairs: row 0
// names the group and is filled only for the compulsory column, the second of its pair. For the
// selected absences, row 0 gives an empty text then "Abs. selec", and row 1 gives "Tous" then
// "Oblig.".
QString TInfoColonneOVAbsenceEleveMatiere::TitreEntete(CM AGenre, int32_t ARow)
{
    if (AGenre == CM::ColAbsenceEleveMatiereMatiere)
        return TxtOuDefaut(u"EcrReleveAbsencesColMatiere", QStringLiteral("Matière"));
    if (ARow == 0) {
        switch (AGenre) {
        case CM::ColAbsenceEleveMatiereAbsenceMatiereOblig:
            return TxtOuDefaut(u"EcrReleveAbsencesAbsSelec", QStringLiteral("Abs. selec"));
        case CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode:
            return TxtOuDefaut(u"EcrReleveAbsencesAbsTotal", QStringLiteral("Abs. total"));
        case CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode:
            return TxtOuDefaut(u"EcrReleveAbsencesCoursPrevus", QStringLiteral("Cours prévus"));
        // The "Tous" columns end here: their empty title leaves room for the group title that the
        // next column draws over them.
        default: return {};
        }
    }
    switch (AGenre) {
    case CM::ColAbsenceEleveMatiereAbsenceCours:
    case CM::ColAbsenceEleveMatiereAbsenceCoursPeriode:
    case CM::ColAbsenceEleveMatiereCoursPrevuPeriode: return TxtOuDefaut(u"EcrReleveAbsencesTous", QStringLiteral("Tous"));
    case CM::ColAbsenceEleveMatiereAbsenceMatiereOblig:
    case CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode:
    case CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode:
        return TxtOuDefaut(u"EcrReleveAbsencesOblig", QStringLiteral("Oblig."));
    default: return {};
    }
}

// The subject column has no text here and gets an empty string, because DessinerCellule draws it
// from its name and colour.
QString TInfoColonneOVAbsenceEleveMatiere::Texte(const TypeAffichageListeAbsenceEleveMatiere& L, CM AGenre)
{
    switch (AGenre) {
    case CM::ColAbsenceEleveMatiereAbsenceCours: return L.StrHCours;
    case CM::ColAbsenceEleveMatiereAbsenceMatiereOblig: return L.StrHOblig;
    case CM::ColAbsenceEleveMatiereAbsenceCoursPeriode: return L.StrHCoursPeriode;
    case CM::ColAbsenceEleveMatiereAbsenceMatiereObligPeriode: return L.StrHObligPeriode;
    case CM::ColAbsenceEleveMatiereCoursPrevuPeriode: return L.StrHPrevuePeriode;
    case CM::ColAbsenceEleveMatiereCoursObligPrevuPeriode: return L.StrHPrevueObligPeriode;
    default: return {};
    }
}

void TInfoColonneOVAbsenceEleveMatiere::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                             TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        TypeInfosColonne infos;
        infos.NomColonne = NomColonneAbsenceEleveMatiere(FGenre);
        // Short and long labels are the same, so the title does not depend on which one the
        // drawing picks.
        infos.LibelleCourt = infos.LibelleLong = TitreEntete(FGenre, ARow);
        // A copy, so that widening it leaves the caller's rectangle alone. For a pair in columns 1
        // and 2, column 2 draws its row 0 title from the left edge of column 1 to its own right
        // edge. The two columns of a pair must therefore stay side by side, "Tous" first.
        QRect zone = ARect;
        // A group title is drawn by the second column of its pair across the one before it, which
        // is painted first.
        if (ARow == 0 && !infos.LibelleLong.isEmpty() && FGenre != CM::ColAbsenceEleveMatiereMatiere && ACol > 0)
            zone.setLeft(OzmStringList->BoxRect(ACol - 1, 0, ACol - 1, 0).left());
        DessinerTitreColonne(canevas, zone, infos, FGenre == CM::ColAbsenceEleveMatiereMatiere);
    });
}

void TInfoColonneOVAbsenceEleveMatiere::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeAbsenceEleveMatiere>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Vide,
        [&](int32_t ARang, TypeAffichageListeAbsenceEleveMatiere& L) {
            // The result tells the drawing helper whether the table has a row at this rank.
            return FTable.GetElementDeRang(uint32_t(ARang), L);
        },
        [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageListeAbsenceEleveMatiere& L) {
            // A selected cell keeps the brush it came with, so that the selection stays visible.
            if ((cellule.State & EtatCelluleSelectionnee) == 0)
                canevas.CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
            if (FGenre == CM::ColAbsenceEleveMatiereMatiere) {
                // The background is filled with the brush chosen above before the name and colour
                // are drawn over it; the other order would cover them.
                canevas.RemplirRectangle(cellule.Rect);
                DessinerNomEtCouleurCelluleListe(canevas, cellule.Rect, FTable.ParamsAffMatiere(), L.NomEtCouleurMatiere);
            } else {
                // Aligned right so that hours and minutes line up from row to row.
                DessinerTexteCellule(canevas, cellule, false, DT_RIGHT, Texte(L, FGenre));
            }
        });
}

} // namespace orv
