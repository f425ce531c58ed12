/*
 * Paints one column of the missed-courses list, head lines and detail rows going through the same
 * code. Each cell fetches its row by rank from the shared table at paint time, so no row is kept
 * here. Its colours come from comparing two indexes among the cumulated levels, that of the row's
 * level and that of the column. Its content comes from Texte, which also decides whether a subject
 * label is drawn at all.
 */
#include "screens/coursmanques/ecran/InfoColonneOVListeCoursManques.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/cellules/CouleurRepetee.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"


namespace orv {

namespace {

using C = TypeColonneCoursManques;

} // namespace

// Keeps a reference to ATable and reads it at each paint, so the table must outlive the column.
TInfoColonneOVListeCoursManques::TInfoColonneOVListeCoursManques(TAffichageListeCoursManques& ATable, C AGenre,
                                                                 int32_t ALargeur, const QString& AHintCelluleTitre)
    : TInfoColonneOVClientGraphique(NomColonneCoursManques(AGenre), ALargeur, AHintCelluleTitre), FTable(ATable),
      FGenre(AGenre)
{
    Editable = false;
}

QString TInfoColonneOVListeCoursManques::Titre(C AGenre)
{
    switch (AGenre) {
    case C::ColCoursManquesDate: return TxtOuDefaut(u"EcrCoursManquesColDate", QStringLiteral("Date et heure"));
    case C::ColCoursManquesHCours: return TxtOuDefaut(u"EcrCoursManquesColTous", QStringLiteral("Tous"));
    case C::ColCoursManquesHOblig: return TxtOuDefaut(u"EcrCoursManquesColOblig", QStringLiteral("Oblig."));
    // The other kinds take their sort caption; only the three titles above have a key of their
    // own.
    default: return DonnerTexteTriCoursManques(AGenre);
    }
}

QString TInfoColonneOVListeCoursManques::Texte(const TypeAffichageListeCoursManques& L, C AGenre)
{
    switch (AGenre) {
    case C::ColCoursManquesEtudiant: return L.Etudiant;
    case C::ColCoursManquesMatiere:
        // A row whose level compares at or below the student one gets no subject name, even when
        // its record holds one. DessinerCellule relies on the same test to leave that cell blank.
        return L.NiveauCumul <= C::ColCoursManquesEtudiant ? QString() : L.NomEtCouleurMatiere.Nom;
    case C::ColCoursManquesType: return L.NomEtCouleurTypologie.Nom;
    case C::ColCoursManquesEnseignant: return L.Enseignant;
    case C::ColCoursManquesPromotion: return L.Promotion;
    case C::ColCoursManquesDate: return L.StrDate;
    case C::ColCoursManquesHCours: return L.StrHCours;
    case C::ColCoursManquesHOblig: return L.StrHOblig;
    case C::ColCoursManquesBidon: break;
    }
    return {};
}

void TInfoColonneOVListeCoursManques::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        TypeInfosColonne infos;
        infos.NomColonne = NomColonneCoursManques(FGenre);
        infos.LibelleCourt = infos.LibelleLong = Titre(FGenre);
        DessinerTitreColonne(canevas, ARect, infos);
    });
}

void TInfoColonneOVListeCoursManques::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeCoursManques>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Vide,
        [&](int32_t ARang, TypeAffichageListeCoursManques& L) {
            return FTable.GetElementDeRang(uint32_t(ARang), true, L);
        },
        [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageListeCoursManques& L) {
            const int32_t niveaux = int32_t(FTable.ColonnesCumul().size());
            const int32_t i = FTable.IndexOfColonneCumul(L.NiveauCumul);
            const int32_t position = FTable.IndexOfColonneCumul(FGenre);
            // An index equal to the number of levels marks a detail row, so only those take the
            // selection colours; a selected head line keeps the colour of its level.
            const bool selectionnee = (cellule.State & EtatCelluleSelectionnee) != 0 && i == niveaux;
            if (!selectionnee) {
                // With student then teacher as levels, a teacher head has i = 1: its student
                // column (position 0) keeps the non-editable colour with the repeated-key text,
                // its teacher column (position 1) takes level 2 of 3. A student head has i = 0 and
                // takes level 1 of 3 right across.
                int32_t fond = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
                if (i == 0)
                    fond = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, niveaux + 1);
                else if (position >= i || position == niveaux)
                    fond = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, i + 1, niveaux + 1);
                canevas.CouleurPinceau = fond;
                canevas.CouleurPolice = position < i ? CouleurRepetee(fond) : CouleurTexteSurFond(fond);
            }
            canevas.Police.setBold(true);
            switch (FGenre) {
            case C::ColCoursManquesMatiere:
                canevas.RemplirRectangle(cellule.Rect);
                if (!Texte(L, FGenre).isEmpty())
                    DessinerNomEtCouleurCelluleListe(canevas, cellule.Rect, L.ParamsAffMatiere, L.NomEtCouleurMatiere);
                break;
            case C::ColCoursManquesType:
                // Without a type name there is no swatch or label to draw, yet the background
                // still has to be painted.
                if (L.NomEtCouleurTypologie.Nom.isEmpty())
                    canevas.RemplirRectangle(cellule.Rect);
                else
                    DessinerNomEtCouleur(canevas, cellule.Rect, L.NomEtCouleurTypologie, DT_LEFT, 0);
                break;
            default: DessinerTexteCellule(canevas, cellule, false, DT_LEFT, Texte(L, FGenre)); break;
            }
        });
}

} // namespace orv
