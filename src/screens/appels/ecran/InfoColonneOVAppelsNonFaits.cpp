/*
 * Draws one column of the list of calls not made, heading and cells. A column holds its kind and a
 * reference to the table; for a cell, the row is fetched by its rank, then the kind decides
 * between a text, a coloured name and a plain fill. The table's grouping is read at each drawing,
 * so changing it moves the group's text between the teacher and day columns without any change to
 * the column objects.
 */
#include "screens/appels/ecran/InfoColonneOVAppelsNonFaits.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"


namespace orv {

// The table is kept by reference and must outlive the column.
TInfoColonneOVAppelsNonFaits::TInfoColonneOVAppelsNonFaits(TypeColonneAppelsNonFaits AGenre,
                                                           TAffichageAppelsNonFaits& ATable, int32_t ALargeur)
    : TInfoColonneOVClientGraphique(NomColonneAppelsNonFaits(AGenre), ALargeur), FGenre(AGenre), FTable(ATable)
{
    Editable = false;
}

QString TInfoColonneOVAppelsNonFaits::Titre(TypeColonneAppelsNonFaits AGenre)
{
    using C = TypeColonneAppelsNonFaits;
    switch (AGenre) {
    case C::ColAppelsNonFaitsEnseignant: return TxtOuDefaut(u"EcrAppelsNonFaitsColEnseignant", QStringLiteral("Enseignant"));
    case C::ColAppelsNonFaitsJour: return TxtOuDefaut(u"EcrAppelsNonFaitsColJour", QStringLiteral("Jour"));
    case C::ColAppelsNonFaitsPromotion: return TxtOuDefaut(u"EcrAppelsNonFaitsColPromotion", QStringLiteral("Promotion"));
    case C::ColAppelsNonFaitsMatiere: return TxtOuDefaut(u"EcrAppelsNonFaitsColMatiere", QStringLiteral("Matière"));
    case C::ColAppelsNonFaitsType: return TxtOuDefaut(u"EcrAppelsNonFaitsColType", QStringLiteral("Type"));
    case C::ColAppelsNonFaitsSalle: return TxtOuDefaut(u"EcrAppelsNonFaitsColSalle", QStringLiteral("Salle"));
    // This kind has no heading: it leaves the switch and gets the empty string, as would a value
    // that is not listed.
    case C::ColAppelsNonFaitsBidon: break;
    }
    return {};
}

void TInfoColonneOVAppelsNonFaits::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                        TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        TypeInfosColonne infos;
        // The heading goes by the same name as the one the constructor gave to the base.
        infos.NomColonne = NomColonneAppelsNonFaits(FGenre);
        infos.LibelleCourt = infos.LibelleLong = Titre(FGenre);
        DessinerTitreColonne(canevas, ARect, infos);
    });
}

void TInfoColonneOVAppelsNonFaits::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageAppelsNonFaits>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Vide,
        [&](int32_t ARang, TypeAffichageAppelsNonFaits& L) {
            return FTable.GetElementDeRang(ARang, L);
        },
        [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageAppelsNonFaits& L) {
            const bool selectionnee = (cellule.State & EtatCelluleSelectionnee) != 0;
            // A selected cell keeps the brush it came with, or the row's colour would hide the
            // selection. The brush is set before the switch because the fills below use it.
            if (!selectionnee)
                canevas.CouleurPinceau = L.EstLigneCumul ? TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, 2)
                                                          : TSXSkinListe::GetCouleurNonEditable(OzmStringList);
            const bool parEnseignant = FTable.ColonCumul() == TypeColonCumulAppelsNonFaits::ccEnseignant;
            using C = TypeColonneAppelsNonFaits;
            const auto texte = [&](const QString& ATexte) {
                DessinerTexteCellule(canevas, cellule, false, DT_LEFT, ATexte);
            };
            switch (FGenre) {
            case C::ColAppelsNonFaitsEnseignant:
                // Grouped by teacher, a group line shows StrCumul here and DateEtHeureStr in the
                // day column. Under another grouping it is the reverse: StrCumul moves to the day
                // column and this one shows Enseignant. Occurrence rows show their own values in
                // both cases.
                texte(L.EstLigneCumul && parEnseignant ? L.StrCumul : L.Enseignant);
                break;
            case C::ColAppelsNonFaitsJour:
                texte(L.EstLigneCumul && !parEnseignant ? L.StrCumul : L.DateEtHeureStr);
                break;
            case C::ColAppelsNonFaitsPromotion:
                texte(L.Promotion);
                break;
            case C::ColAppelsNonFaitsSalle:
                texte(L.Salle);
                break;
            case C::ColAppelsNonFaitsMatiere:
                // Filled first, because a row without a subject name draws nothing more and would
                // otherwise leave the old pixels in place.
                canevas.RemplirRectangle(cellule.Rect);
                if (!L.NomEtCouleurMatiere.Nom.isEmpty())
                    DessinerNomEtCouleurCelluleListe(canevas, cellule.Rect, L.ParamsAffMatiere, L.NomEtCouleurMatiere);
                break;
            case C::ColAppelsNonFaitsType:
                // A group line shows no type, but its cell still needs the group's colour.
                if (L.EstLigneCumul)
                    canevas.RemplirRectangle(cellule.Rect);
                else
                    DessinerNomEtCouleur(canevas, cellule.Rect, L.NomEtCouleurTypologie, DT_LEFT, 0);
                break;
            case C::ColAppelsNonFaitsBidon:
                // No data to show; the fill keeps the row's colour from having a gap.
                canevas.RemplirRectangle(cellule.Rect);
                break;
            }
        });
}

} // namespace orv
