/*
 * Builds the parents list on the general resource list screen: the kind's static functions answer
 * what is particular to parents, and the screen class makes the rows and columns, reloads and
 * deletes. The table is made in the constructor, before PoserColonnes, whose columns take a
 * reference to it. AppliquerColonnes keeps the sort in step between the world's settings, the list
 * control and the table. Reloading and deleting both end in row updates inherited from the general
 * screen.
 */
#include "screens/listes/parents/EcrListeParents.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"
#include "runtime/application/Dialogues.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/parents/InfoColonneOVListeParents.h"
#include "screens/listes/parents/MondeListeParents.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "screens/listes/personnes/VisibiliteParents.h"
#include "screens/planning/traitements/ListeParents.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"
#include "users/parametres/InfosListes.h"

// After the kind's headers: the screen's members, instantiated below for the parents.
#include "screens/listes/fiche/FicheListeRessourceCorps.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace orv {

// The header declares this instantiation extern, so the general screen's code for parents is
// generated here once. It needs the member bodies and the complete types of the kind, hence its
// place after the includes.
template class TFicheListeRessource<TGenreListeParent>;

using CP = TypeColonneParents;

namespace {

// The columns in their order of creation, with their default width and title hint.
struct TypeColonneParentsCreee
{
    CP Genre;
    int32_t Largeur;
    const char* Hint;
};

// A null hint becomes an empty one in PoserColonnes, except for the e-mail column, whose hint is
// read from the dictionary there. Reordering the entries changes the order in which the columns
// are added.
constexpr TypeColonneParentsCreee ColonnesCreees[] = {
    {CP::ColParentsCivilite, 42, nullptr},
    {CP::ColParentsNom, 94, nullptr},
    {CP::ColParentsPrenom, 94, nullptr},
    {CP::ColParentsProfession, 94, nullptr},
    {CP::ColParentsSituation, 94, "Situation Professionnelle"},
    {CP::ColParentsAdresse, 136, nullptr},
    {CP::ColParentsCodePostal, 94, "Code Postal"},
    {CP::ColParentsVille, 94, nullptr},
    {CP::ColParentsPays, 94, nullptr},
    {CP::ColParentsTelFixe, 94, "Téléphone Fixe"},
    {CP::ColParentsTelPortIndicatif, 42, "Indicatif Téléphone Portable"},
    {CP::ColParentsTelPort, 94, "Téléphone portable"},
    {CP::ColParentsTelBureau, 94, "Téléphone de Bureau"},
    {CP::ColParentsEmail, 94, nullptr},
};

// Without a catalogue every column from 1 up to Nombre - 1 is visible; with one, those it says are
// visible. Value 0 is never included.
TEnsembleColonnesLignes ColonnesParentsVisibles(TCatalogueColonnes* ACatalogue)
{
    TEnsembleColonnesLignes r;
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (!ACatalogue
            || ACatalogue->ChercherInfosColonneVisible(TypeEnumereListe::ListeAffichageParents, NomColonneParents(CP(c))))
            r.Inclure(c);
    return r;
}

} // namespace

// ---- the kind

QString TGenreListeParent::NomColonne(TCol AColonne)
{
    return NomColonneParents(AColonne);
}

void TGenreListeParent::CreerTable(Possede<TTable>& ATable, Possede<TContexte>&, TMonde& AMonde,
                                   const TEnsembleColonnesLignes& AVisibles)
{
    // The sort columns are read from the world at this moment; later changes reach the table
    // through AppliquerColonnes.
    ATable = FairePossede<TTable>(AMonde.ContexteTable(), AMonde.ColonneTri(1), AMonde.ColonneTri(2), AVisibles);
}

void TGenreListeParent::Initialiser(TTable& ATable, TMonde&, bool, double)
{
    ATable.Initialiser(false);
}

bool TGenreListeParent::NumeroValide(TMonde& AMonde, uint32_t AParent)
{
    return AMonde.Base().XiResponsable()->Existe(AParent);
}

bool TGenreListeParent::Existe(TMonde& AMonde, const TLigne& ALigne)
{
    return NumeroValide(AMonde, ALigne.Numero);
}

QString TGenreListeParent::Hint(TTable& ATable, const QString& ANomCol, uint32_t ARang, int32_t&, bool&)
{
    return ATable.GetHint(ANomCol, ARang);
}

QString TGenreListeParent::NomFantome(TMonde&, const TLigne& ALigne)
{
    // The parent's own name comes first; the row's name serves only when that one is empty.
    return ALigne.Parent.Nom.isEmpty() ? ALigne.Nom : ALigne.Parent.Nom;
}

QString TGenreListeParent::TexteSelection(const TTable& ATable)
{
    return QString::number(ATable.NombreParentsSelectionnees());
}

QString TGenreListeParent::TexteExtraction(const TTable&, TMonde& AMonde)
{
    // Both numbers are counted afresh from the context instead of from the table's rows, since the
    // table holds only extracted parents. With seven visible parents of whom three are extracted,
    // the text is "3 / 7".
    const TContexteListesPersonnes& contexte = AMonde.ContexteTable();
    const size_t extraits = NumerosParentsSelonExtraction(contexte, TypeExtractionParents::Extraits).size();
    const size_t visibles = NumerosParentsSelonExtraction(contexte, TypeExtractionParents::Tous).size();
    return QStringLiteral("%1 / %2").arg(extraits).arg(visibles);
}

void TGenreListeParent::AppliquerColonnes(TSXSkinListe& AListe, TMonde& AMonde, TTable* ATable, bool AUniquementLeTri,
                                          const TDisposition&)
{
    TCatalogueColonnes* catalogue = AMonde.Catalogue();
    QString tri1 = NomColonneParents(AMonde.ColonneTri(1));
    const QString nom = NomColonneParents(CP::ColParentsNom);
    // Applying the catalogue returns the first sort column to use, with the name column passed as
    // the fallback. When only the sort is wanted, the branch below checks the current column
    // without touching the layout.
    if (catalogue && !AUniquementLeTri) {
        TListeSkinneeCatalogue controle(AListe);
        tri1 = AppliquerCatalogueColonnes(*catalogue, controle, TypeEnumereListe::ListeAffichageParents,
                                          TypeGenreResolution(AMonde.ClasseResolution()), tri1, nom);
    } else if (AListe.NumeroColonneParNom(tri1) < 1 || !TListeSkinneeCatalogue(AListe).ColonneAfficheeParNom(tri1)) {
        tri1 = nom;
    }
    const CP colonne1 = ColonneListeRessourceDeNom<TGenreListeParent>(tri1);
    // The setting is written only when the column really changed, here and for the second level.
    if (colonne1 != AMonde.ColonneTri(1))
        AMonde.DefinirColonneTri(1, colonne1);
    // The second sort column falls back on a shown one when the user hid it.
    std::vector<uint32_t> affichees;
    const TOzMStringList* grille = AListe.Liste();
    // Displayed positions count from 1 and are read in the order on screen, so that order reaches
    // ChoisirTriParents. Columns whose name is not a parents column are left out.
    for (int32_t p = 1; p <= grille->ColCount(); ++p)
        if (CP c{}; ColonneParentsDeNom(grille->NomColonneAffichee(p), c))
            affichees.push_back(uint32_t(c));
    const TTriListeParents tri = ChoisirTriParents(affichees, {uint32_t(colonne1), uint32_t(AMonde.ColonneTri(2))});
    // Only the low seven bits give the column: 0x83 would give 3. Comparing the raw value with a
    // column would fail as soon as the eighth bit is set.
    const CP colonne2 = CP(tri.Champ2 & 0x7Fu);
    if (colonne2 != AMonde.ColonneTri(2))
        AMonde.DefinirColonneTri(2, colonne2);
    AListe.DefinirColonneTri(1, NomColonneParents(colonne1));
    AListe.DefinirColonneTri(2, NomColonneParents(colonne2));
    // Without a table, the settings and the list control are already up to date at this point;
    // only the table's share is skipped.
    if (!ATable)
        return;
    // The visible columns are computed again because the catalogue may have changed since the
    // table was made.
    ATable->SetColParentsVisibles(ColonnesParentsVisibles(catalogue));
    if (ATable->ColTri1() != colonne1)
        ATable->SetColTri1(colonne1);
    if (ATable->ColTri2() != colonne2)
        ATable->SetColTri2(colonne2);
}

TypeColonneParents TGenreListeParent::ColonneTriDeNom(const QString& ANom, int32_t ANiveau, bool)
{
    CP colonne = CP::ColParentsBidon;
    // A name can be recognised and still give the placeholder column, so both cases are replaced.
    // Any level other than 1 falls back on the first name.
    if (!ColonneParentsDeNom(ANom, colonne) || colonne == CP::ColParentsBidon)
        colonne = ANiveau == 1 ? CP::ColParentsNom : CP::ColParentsPrenom;
    return colonne;
}

// ---- the screen

// The rows are made with the screen, with the selection the list's entry holds; the columns
// when it is placed.
TFicheListeParents::TFicheListeParents(QWidget* AProprietaire, IMondeListeParents& AMonde)
    : TFicheListeRessource(AProprietaire, AMonde)
{
    TGenreListeParent::CreerTable(FTableAffichage, FContexteTable, AMonde, ColonnesParentsVisibles(AMonde.Catalogue()));
    FTableAffichage->Initialiser(false);
    // The published selection is put back once the rows exist, so a list that is closed and opened
    // again finds its selected parents.
    FTableAffichage->SetSelectionSelonParents(fiche_liste_ressource::Entree<TGenreListeParent>().Selection.CopierVersTableau());
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(false);
}

void TFicheListeParents::PoserColonnes(bool, bool)
{
    for (const TypeColonneParentsCreee& c : ColonnesCreees) {
        QString hint = c.Hint ? QString::fromUtf8(c.Hint) : QString();
        if (c.Genre == CP::ColParentsEmail)
            hint = Txt_(u"SupConstAdresse_mail2");
        AjouterColonneFaite(FairePossede<TInfoColonneOVListeParents>(*FTableAffichage, *FListe, Monde(), c.Genre, c.Largeur, hint));
    }
    FListe->DefinirLibelleTri(1, Txt_(u"EcrCoursTri1"));
    FListe->DefinirLibelleTri(2, Txt_(u"EcrCoursTri2"));
}

void TFicheListeParents::ActualiserListe()
{
    Possede<IFichePatience> patience = Monde().CreerFichePatience(Txt_(u"SupTriEnCours"));
    // The world may supply no waiting box; the reload then runs without one.
    if (patience)
        patience->Afficher();
    try {
        ReconstruireLignes();
    } catch (...) {
        if (patience)
            patience->Masquer();
        // The failure goes on to the caller once the box is hidden.
        throw;
    }
    if (patience)
        patience->Masquer();
}

// The deletion asks, then the rows of the selected parents are read again whatever the answer
// or the service said: deleted parents leave, the others stay as they are.
void TFicheListeParents::SupprimerSelectionConfirmee()
{
    // The numbers are copied before the service runs, so the same parents are refreshed afterwards
    // even if the published selection changes meanwhile.
    const std::vector<uint32_t> parents = fiche_liste_ressource::VersVecteur(fiche_liste_ressource::Entree<TGenreListeParent>().Selection);
    // With nothing selected the world is not called, so no question is asked.
    if (parents.empty())
        return;
    try {
        Monde().SupprimerParents(parents);
    } catch (...) {
        // On an exception the rows are read again as well, because some parents may already be
        // gone, and then the exception goes on.
        MettreAJourLignesDe(parents, true);
        throw;
    }
    MettreAJourLignesDe(parents, true);
}

QString TFicheListeParents::TitreListe(bool)
{
    return QStringLiteral("Liste des parents");
}

} // namespace orv
