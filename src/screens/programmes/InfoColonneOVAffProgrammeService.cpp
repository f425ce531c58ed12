/*
 * Paints one column of a list of service and lesson rows and passes its edits on, with the
 * column's name string choosing title, text, colours and alignment throughout. Each paint turns
 * the grid row into a 1-based rank and reads that row again from the table held by reference, so
 * the table must outlive the column. Edits do not touch the table here: they go to the callback
 * given at construction. A new column name needs an entry in both TitreColonne and TexteCellule,
 * and in EstColonneSeance if it belongs under the common title.
 */
#include "screens/programmes/InfoColonneOVAffProgrammeService.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/programmes/SupAffProgrammeService.h"

namespace orv {

namespace {

// The lesson columns share the first title row.
bool EstColonneSeance(const QString& ANom)
{
    return ANom == QLatin1String("CoursEt") || ANom == QLatin1String("CoursPlace") || ANom == QLatin1String("CoursDuree")
           || ANom == QLatin1String("CoursContenu");
}

QString TitreColonne(const QString& ANom)
{
    if (ANom == QLatin1String("Professeur"))
        return Txt_(u"SupConstEnseignants1");
    if (ANom == QLatin1String("Matiere"))
        return Txt_(u"SupConstMatière2");
    if (ANom == QLatin1String("Diplome"))
        return Txt_(u"SupConstDiplomes2");
    if (ANom == QLatin1String("Salle"))
        return Txt_(u"SupConstSalles1");
    if (ANom == QLatin1String("CoursEt"))
        return Txt_(u"EcrAffCoursDeRessourceEt");
    if (ANom == QLatin1String("CoursPlace"))
        return Txt_(u"SupConstPlace1");
    if (ANom == QLatin1String("CoursDuree"))
        return Txt_(u"SupConstDurée");
    if (ANom == QLatin1String("CoursContenu"))
        return Txt_(u"SupConstContenu1");
    return {};
}

} // namespace

TInfoColonneOVAffProgrammeService::TInfoColonneOVAffProgrammeService(TXiAffichageProgrammeService& ATable,
                                                                     const QString& ANom, int32_t ALargeur,
                                                                     TEdition AEdition)
    : TInfoColonneOVClientGraphique(ANom, ALargeur), FTable(ATable), FEdition(std::move(AEdition))
{
    // Set for every column, including those painted in the non-editable colour: the callback
    // receives the column name and can decide what each one allows.
    Editable = true;
}

// Gives an empty string for CoursEt, which is drawn as a picture, and for an unknown name. Being
// static, it serves a hint without needing a column object.
QString TInfoColonneOVAffProgrammeService::TexteCellule(const QString& ANom, const TypeAffichageProgrammeService& L)
{
    if (ANom == QLatin1String("Professeur"))
        return L.NomProfesseur;
    if (ANom == QLatin1String("Matiere"))
        return L.NomMatiere;
    if (ANom == QLatin1String("Diplome"))
        return L.NomPublicAAffic;
    if (ANom == QLatin1String("Salle"))
        return L.NomSalle;
    if (ANom == QLatin1String("CoursPlace"))
        return L.NomPlace;
    if (ANom == QLatin1String("CoursDuree"))
        return L.NomDuree;
    if (ANom == QLatin1String("CoursContenu"))
        return L.NomContenu;
    return {};
}

void TInfoColonneOVAffProgrammeService::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                             TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        canevas.RemplirRectangle(ARect);
        if (EstColonneSeance(Nom)) {
            if (ARow == 0) {
                // One title over the four lesson columns, drawn by the first of them.
                if (Nom == QLatin1String("CoursEt")) {
                    // Relies on the four lesson columns being adjacent with CoursEt first, since
                    // the widths are summed from ACol rightwards. Each column counts one pixel
                    // more for its separator, and the last separator is taken off again: widths
                    // 20, 100, 40 and 200 give 364, so a title 363 wide. The ColCount bound stops
                    // the sum at the last column.
                    int32_t largeur = 0;
                    for (int32_t c = ACol; c < ACol + 4 && c < OzmStringList->ColCount(); ++c)
                        largeur += OzmStringList->ColWidths(c) + 1;
                    AfficherTitre(canevas, QRect(ARect.left(), ARect.top(), largeur - 1, ARect.height()),
                                  Txt_(u"EcrAffCoursDeRessourceCoursSeance"));
                }
            } else {
                AfficherTitre(canevas, ARect, TitreColonne(Nom));
            }
        } else if (ARow == 0) {
            // Across both title rows.
            const int32_t hauteur = OzmStringList->RowHeights(0) + OzmStringList->RowHeights(1) + 1;
            // The extra pixel is the line between the two rows: heights of 18 and 18 give a title
            // 37 high.
            AfficherTitre(canevas, QRect(ARect.left(), ARect.top(), ARect.width(), hauteur), TitreColonne(Nom));
        }
    });
}

void TInfoColonneOVAffProgrammeService::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
    // The title rows are taken off and ranks start at 1: with two fixed rows, grid row 2 is rank
    // 1. A rank past the displayed rows gives no line, and the cell is then left undrawn.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    const TypeAffichageProgrammeService* L = rang <= FTable.NombreLignesAffichees() ? FTable.Ligne(rang) : nullptr;
    if (!canevas || !L)
        return;
    TypeInfosCelluleListe cellule;
    InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
    const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
    const bool service = L->EstLigneService();
    // A selected cell keeps the brush that the initialisation left, so the selection stays
    // visible. CoursContenu also keeps it, on service and lesson rows alike.
    if (!selectionnee) {
        if (service && Nom != QLatin1String("CoursContenu"))
            canevas->CouleurPinceau = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 3, 4);
        else if (Nom != QLatin1String("CoursContenu"))
            canevas->CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
    }
    canevas->RemplirRectangle(cellule.Rect);
    if (Nom == QLatin1String("CoursEt")) {
        if (!service)
            DessinerImageEtatCours(L->Etat, cellule.Rect, *canevas);
    } else {
        const uint32_t format = (Nom == QLatin1String("CoursDuree") ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
        canevas->Police.setBold(service);
        AfficherChaine(*canevas, cellule, false, TexteCellule(Nom, *L), format);
        // The font belongs to the list's canvas, which other cells use too, so bold must not
        // outlast this cell.
        canevas->Police.setBold(false);
    }
    RestituerParametresCellule(ARect, cellule);
}

void TInfoColonneOVAffProgrammeService::AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&,
                                                                  bool& AContinuerEdition)
{
    // Editing never goes on to another row.
    AContinuerEdition = false;
    // An empty std::function would throw when called. The row passed on is the grid row, title
    // rows included, not the rank used for drawing.
    if (FEdition)
        FEdition(Nom, ARow);
}

} // namespace orv
