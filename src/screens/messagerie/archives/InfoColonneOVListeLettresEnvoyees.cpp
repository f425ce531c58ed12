/*
 * Draws one column of the sent-letter archive and turns a click on a cell into a fold or unfold.
 * Drawing and clicking both convert a list row into a 1-based rank of the shared table; drawing
 * then reads that row's record, derives its colours and font from its level and state, and asks
 * the table for the text. A click changes the table first and then gives the list its new row
 * count, so the two stay in step. The table and the list are held by reference and must outlive
 * the column.
 */
#include "screens/messagerie/archives/InfoColonneOVListeLettresEnvoyees.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "presentation/cellules/CelluleDeLigne.h"
#include "presentation/cellules/CouleurRepetee.h"
#include "screens/messagerie/archives/AffichageListeLettresEnvoyees.h"

namespace orv {

namespace {

using Col = TypeColonneArchiveCourrier;

constexpr int32_t NombreNiveauxCumul = 3;

} // namespace

// The name serves as a key as well as a label: the constructor hands it to the base class, and
// title lookup by column name uses the same string. The switch has no default, so a compiler can
// warn about an enumerator left out; a value outside the enumeration falls through to the empty
// name.
const char* NomColonneArchiveCourrier(TypeColonneArchiveCourrier AColonne)
{
    switch (AColonne) {
    case Col::ColArcCourrierBidon: return "ColArcCourrierBidon";
    case Col::ColArcCourrierClasse: return "ColArcCourrierClasse";
    case Col::ColArcCourrierDestinataire: return "ColArcCourrierDestinataire";
    case Col::ColArcCourrierCible: return "ColArcCourrierCible";
    case Col::ColArcCourrierDate: return "ColArcCourrierDate";
    case Col::ColArcCourrierModele: return "ColArcCourrierModele";
    case Col::ColArcCourrierCategorie: return "ColArcCourrierCategorie";
    case Col::ColArcCourrierCumul: return "ColArcCourrierCumul";
    }
    return "";
}

// The set of missing files is a copy taken at construction. A file that appears or disappears
// later does not change the drawing until the column is built again with a new set.
TInfoColonneOVListeLettresEnvoyees::TInfoColonneOVListeLettresEnvoyees(TAffichageListeLettresEnvoyees& ATable,
                                                                       const TypeInfosColonne& AInfos, int32_t ALargeur,
                                                                       TypeColonneArchiveCourrier AGenre, bool ASansCumul,
                                                                       std::set<uint32_t> AFichiersAbsents, TSXSkinListe& AListe)
    : TInfoColonneOVClientGraphique(QString::fromLatin1(NomColonneArchiveCourrier(AGenre)), ALargeur, QString()),
      FTable(ATable), FInfosColonne(AInfos), FGenre(AGenre), FSansCumul(ASansCumul),
      FFichiersAbsents(std::move(AFichiersAbsents)), FListe(AListe)
{
    // Edit requests are how a click reaches the column.
    Editable = true;
}

bool TInfoColonneOVListeLettresEnvoyees::LigneDuRang(int32_t ARow, TypeAffichageListeLettresEnvoyees& ALigne)
{
    // Title rows come first and ranks start at 1: with one fixed row, row 1 gives 1 - 1 + 1 = rank
    // 1, and title row 0 gives 0.
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    // The sign is tested before the cast, since a negative rank would turn into a huge unsigned
    // one.
    return rang > 0 && FTable.GetElementDeRang(uint32_t(rang), true, ALigne);
}

bool TInfoColonneOVListeLettresEnvoyees::ArchiveAbsente(const TypeAffichageListeLettresEnvoyees& ALigne) const
{
    // Registration is tested first: an unregistered letter counts as missing whatever the set of
    // files holds.
    return !ALigne.EstReferenceDansLaBase || FFichiersAbsents.count(ALigne.LettreEnvoyee.NumeroFichierExterne) != 0;
}

void TInfoColonneOVListeLettresEnvoyees::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect,
                                                              TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe&) {
        DessinerTitreColonne(canevas, ARect, FInfosColonne);
    });
}

void TInfoColonneOVListeLettresEnvoyees::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerCelluleDeLigne<TypeAffichageListeLettresEnvoyees>(
        *this, ACol, ARow, ARect, AState, TCelluleSansLigne::Vide,
        [&](int32_t, TypeAffichageListeLettresEnvoyees& L) {
            return LigneDuRang(ARow, L);
        },
        [&](TCanevas& canevas, TypeInfosCelluleListe& cellule, const TypeAffichageListeLettresEnvoyees& L) {
            const bool selectionnee = (cellule.State & EtatCelluleSelectionnee) != 0;
            // A selected cell keeps the colours it arrives with, so the grey, the red and the
            // italic below apply to unselected cells alone; bold, alignment and text apply to
            // both.
            if (!selectionnee) {
                int32_t fond = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
                // A student row takes the class colour in its first non-fixed column and the level
                // 2 colour in the others. Letter rows keep the non-editable colour.
                if (L.Niveau == NiveauCumulClasse || (L.Niveau == NiveauCumulEleve && ACol == OzmStringList->FixedCols()))
                    fond = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 1, NombreNiveauxCumul);
                else if (L.Niveau == NiveauCumulEleve)
                    fond = TSXSkinListe::GetCouleurSelonNiveau(OzmStringList, 2, NombreNiveauxCumul);
                canevas.CouleurPinceau = fond;
                // The tests run from weakest to strongest, each overwriting the last: a repeated
                // recipient on a letter row is first greyed, then turns red if its archive is
                // missing.
                int32_t police = CouleurNoire;
                // Under a class or student row, its texts repeated on the rows below are greyed.
                if (!FSansCumul && !FTable.EstSelectionne(L.Numero)
                    && ((FGenre == Col::ColArcCourrierClasse && L.Niveau >= NiveauCumulEleve)
                        || (FGenre == Col::ColArcCourrierDestinataire && L.Niveau == NiveauCumulLettre)))
                    police = CouleurRepetee(fond);
                if (FGenre == Col::ColArcCourrierDestinataire && !L.EstLigneCumul && ArchiveAbsente(L))
                    police = CouleurArchiveAbsente;
                // Cumulative rows and rows with letter number 0 have no template to lose, so they
                // are left out.
                if (FGenre == Col::ColArcCourrierModele && !L.EstLigneCumul && L.Numero != 0 && !L.LettreTypeExiste) {
                    police = CouleurArchiveAbsente;
                    canevas.Police.setItalic(true);
                }
                canevas.CouleurPolice = police;
            }
            canevas.Police.setBold(L.EstLigneCumul);
            const bool centre = FGenre == Col::ColArcCourrierDate || FGenre == Col::ColArcCourrierCumul;
            DessinerTexteCellule(canevas, cellule, false, centre ? DT_CENTER : DT_LEFT, FTable.TexteColonne(L, FGenre));
            // Bold and italic are cleared whichever branch set them, so neither carries over to
            // what is drawn next on this canvas.
            canevas.Police.setBold(false);
            canevas.Police.setItalic(false);
        });
}

void TInfoColonneOVListeLettresEnvoyees::AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&,
                                                                   bool& AContinuerEdition)
{
    // Set before the rank test, so a click that maps to no row ends the edit too.
    AContinuerEdition = false;
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    if (rang <= 0)
        return;
    FTable.PloyerOuDeployerArticleDeRang(uint32_t(rang));
    // The count must be read after the fold, or the list would keep the old number of rows.
    FListe.InitialiserNombreLignes(int32_t(FTable.NombreArticlesVisibles()), 2);
}

} // namespace orv
