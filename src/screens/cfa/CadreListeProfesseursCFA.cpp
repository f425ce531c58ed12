/*
 * Runs a teacher list from its widgets and row table to its edits, with the subclass supplying
 * columns, widths and cell contents. The constructor makes the widgets and the table;
 * InitialiserListe must follow to build the columns, and each layout then sets their widths.
 * Callbacks turn a grid row into a rank from 1, and the table turns that rank into a teacher.
 * Creations, deletions and sorts go through FMonde first, then ActualiserListe reloads the table
 * and puts back the selection kept in the shared entry of SelectionsDesListes.
 */
#include "screens/cfa/CadreListeProfesseursCFA.h"

#include "business/parcours/Parcours.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listes/TypesListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/principal/BoutonOeil.h"
#include "platform/rtl/Possede.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "rules/ressources/ControleCFA.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cfa/InfoColonneOVProfesseursCFA.h"
#include "screens/cfa/ListesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/cfa/SaisieCelluleCFA.h"
#include "screens/listes/edition/SaisieCelluleListe.h"
#include "screens/listes/professeurs/InfoColonneOVListeProfesseur.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"
#include "screens/listes/ressources/ContexteListesRessources.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <optional>
#include <utility>

namespace orv {

using CP = TypeColonneProf;

namespace {

TypeInfosListe& EntreeProfesseurs()
{
    // A reference, not a copy: what ListeSurSelection writes through it is seen by whatever else
    // reads the entry of this list kind.
    return SelectionsDesListes()[size_t(TypeGenreListe::GL_Professeur)];
}

} // namespace

// The columns are left to InitialiserListe because DefinirColonnes and the width methods are pure
// virtual, and a base constructor cannot reach the subclass's versions.
TCadreListeProfesseursCFA::TCadreListeProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde,
                                                     const char* ANomClasse, const QString& ANomListe)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(ANomClasse));
    FPanelTitre = new QWidget(this); // owned by the screen
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FTitre = new QLabel(FPanelTitre); // owned by the panel
    FBtnParam = FairePossede<TSXFlatBoutonImage>(FPanelTitre).release(); // owned by the panel
    FBtnParam->setObjectName(QStringLiteral("BtnParam"));
    // A click first ends the in-place edit; when TerminerSaisieDynamique returns true the click is
    // dropped and the settings do not open.
    FBtnParam->OnClick = [this] {
        if (!TerminerSaisieDynamique(false))
            BtnParamClick();
    };

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(ANomListe);
    TOzMStringList* grille = FListe->Liste();
    grille->SetOzMOptions(AvecMultiSelec | AvecCreation | AvecSuppression | AvecModification);
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(u"EcrListeProfesseurCliquez");
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    // A starting height, 16 by default, which holds until RetaillerAffichage receives the
    // composition's line height.
    FListe->SetDefaultRowHeight(Disposition.HauteurLigne);
    FListe->SetNombreTris(1);
    FListe->LibelleExtraction().Automatique = false;
    DefinirGenreListeCourant(TypeGenreListe::GL_Professeur);

    FListe->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeSurTrierColonnes(); };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) { ListeSurTailleColonneChangee(ANumero); };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return !FMonde.Consultation(); };
    FListe->SurTerminerCreation = [this](TOzMStringList*) { return ListeSurTerminerCreation(); };

    // Made before the table, which is built on it. It is also declared before FTable in the class,
    // so it is destroyed after the table.
    FContexteTable = FairePossede<TContexteListesRessources>(FMonde.ContexteTable());
    TEnsembleColonnesLignes visibles;
    for (CP c : ColonnesProfesseurVisibles(FMonde.Catalogue()))
        visibles.Inclure(c);
    FTable = FairePossede<TAffichageListeProfesseur>(FMonde.ColonneTri(), visibles, *FContexteTable);
    FTable->Initialiser(0, 0, false, false, 0);
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesVisibles()), 2);
    FBoutonOeil = FMonde.CreerBoutonOeil(*FListe);
}

TCadreListeProfesseursCFA::~TCadreListeProfesseursCFA()
{
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The button was made over *FListe, so it goes while the list still exists.
    FBoutonOeil.reset();
    // The columns reach the screen: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    // Left to QWidget's own cleanup of children, the list would die after this class's members,
    // while its callbacks still capture this and read FTable, FColonnes and the typed texts.
    liste.reset();
}

int32_t TCadreListeProfesseursCFA::RangDeLigne(int32_t ARow) const
{
    // With three fixed rows, grid row 3 gives 3 - 3 + 1 = 1, the first teacher, and row 2, the
    // creation row, gives 0.
    return ARow - FListe->Liste()->FixedRows() + 1;
}

bool TCadreListeProfesseursCFA::Ligne(uint32_t ARang, TypeAffichageListeProfesseur& ALigne) const
{
    // Rank 0 means no row and Numero 0 no teacher; ALigne is to be read only when this returns
    // true. Callers raise a negative rank to 0 before the conversion, since -1 as a uint32_t would
    // become 4294967295 and pass the lower bound.
    return FTable && ARang >= 1 && FTable->GetElementDeRang(ARang, false, ALigne) && ALigne.Numero != 0;
}

TFiguresControleCFA TCadreListeProfesseursCFA::FiguresDeLigne(const TypeAffichageListeProfesseur& ALigne) const
{
    return FMonde.FiguresProfesseur(ALigne.Numero);
}

// ---- columns

void TCadreListeProfesseursCFA::InitialiserListe()
{
    ConstruireColonnes();
    SetSelection(EntreeProfesseurs().Selection);
}

void TCadreListeProfesseursCFA::ConstruireColonnes()
{
    // Hidden while rebuilt, then as it was (a list of a frame not shown yet is not hidden).
    const bool masquee = FListe->isHidden();
    FListe->hide();
    // masque is not read again but must stay a named local: a discarded result would be destroyed
    // at this statement instead of at the end of the rebuild.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    TOzMStringList* grille = FListe->Liste();
    const bool consultation = FMonde.Consultation();
    // Both branches set options and handlers in full because the same list is rebuilt in place:
    // after a switch to or from consultation, the earlier ones would otherwise remain.
    if (consultation) {
        grille->SetOzMOptions(grille->OzMOptions() & ~(AvecSuppression | AvecCreation));
        FListe->SurSuppression = nullptr;
        FListe->SurAccederInfoFantome = nullptr;
    } else {
        grille->SetOzMOptions(grille->OzMOptions() | AvecSuppression | AvecCreation);
        FListe->SurSuppression = [this](TSXSkinListe*) { ListeSurSuppression(); };
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) {
            TypeAffichageListeProfesseur L;
            return Ligne(uint32_t(std::max(0, RangDeLigne(ARow))), L) ? L.Professeur.Nom : QString();
        };
    }
    // Replaced before the columns are added: the order here gives their definition numbers, from
    // 1, and TitreColonne and EditerCellule look their column up in it.
    FColonnes = DefinirColonnes();
    TRappelsColonneCFA rappels;
    rappels.Cellule = [this](CP AGenre, uint32_t ARang) { return Cellule(AGenre, ARang); };
    rappels.Entete = [this](int32_t APosition) {
        // Asked for again at each call, so the titles follow the current state of the columns; a
        // position outside the vector gets an empty heading.
        const std::vector<TEnteteColonneCFA> e = Entetes();
        return APosition >= 0 && size_t(APosition) < e.size() ? e[size_t(APosition)] : TEnteteColonneCFA{};
    };
    rappels.Titre = [this](CP AGenre) { return TitreColonne(AGenre); };
    rappels.TexteCreation = [this](CP AGenre) {
        return AGenre == CP::ColProfNom ? FNomCree : AGenre == CP::ColProfPrenom ? FPrenomCree : QString();
    };
    rappels.GroupePeint = [this](CP AGenre, const QRect& ACellule) { return GroupePeint(AGenre, ACellule); };
    rappels.Editer = [this](CP AGenre, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer) {
        const Possede<ISaisieCelluleListe> saisie = FMonde.Saisie(FListe->Liste(), ACol, ARow);
        if (!saisie) {
            AContinuer = false;
            return;
        }
        TOzMStringList* liste = FListe->Liste();
        // With creation allowed, the last fixed row is the creation row: row 2 when three are
        // fixed. In consultation that same test fails, and a title row goes to EditerCellule with
        // rank 0, which ends the edit.
        if ((liste->OzMOptions() & AvecCreation) && ARow == liste->FixedRows() - 1)
            EditerCreation(AGenre, *saisie, AContinuer);
        else
            EditerCellule(AGenre, uint32_t(std::max(0, RangDeLigne(ARow))), *saisie, ATouche, AContinuer);
    };
    for (const TColonneProfesseurCFA& c : FColonnes)
        FListe->AjouterColonne(FairePossede<TInfoColonneOVProfesseursCFA>(
            c.Genre, LargeurInitiale(c.Genre), c.Edition != TypeEditionCFA::Aucune, HintTitre(c.Genre), rappels));
    // The group titles, the column titles, then the creation row (none in consultation).
    const int32_t fixes = consultation ? 2 : 3;
    // Raised before the fixed rows are set, so that at least one ordinary row lies below them: 4
    // rows for 3 fixed. The count that matches the table comes from InitialiserNombreLignes
    // further down.
    FListe->SetRowCount(std::max(FListe->RowCount(), fixes + 1));
    FListe->SetFixedRows(fixes);
    // On the creation row the user types the name, then the first name (definition numbers).
    int32_t position = 1;
    for (CP genre : {CP::ColProfNom, CP::ColProfPrenom}) {
        const auto c = std::find_if(FColonnes.begin(), FColonnes.end(),
                                    [genre](const TColonneProfesseurCFA& d) { return d.Genre == genre; });
        if (c != FColonnes.end())
            grille->DefinirOrdreCreation(int32_t(c - FColonnes.begin()) + 1, position++);
    }
    // position is now one past the last typed column: 3 when both name columns are defined, 1 when
    // neither is. Number 0 belongs to no definition, as those start at 1.
    grille->DefinirOrdreCreation(0, position);
    FBtnParam->setVisible(AvecBoutonParametres());
    FBtnParam->setToolTip(Txt_(u"EcrListeProfesseurCFATitre"));
    MettreAJourColonnes();
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesVisibles()), 2);
    // Follows MettreAJourColonnes because the extra width of the name columns is computed from the
    // list's total width, once the columns to show are settled.
    AppliquerLargeurs();
    FListe->setHidden(masquee);
}

void TCadreListeProfesseursCFA::MettreAJourColonnes()
{
    TListeSkinneeCatalogue controle(*FListe);
    const CP tri = MettreAJourColonnesProfesseurs(FMonde.Catalogue(), controle,
                                                  TypeGenreResolution(FMonde.ClasseResolution()),
                                                  FMonde.AdministrateurProfil(), FMonde.ColonneTri(), false);
    // The catalogue pass can return another sort column than the one it was given. It is stored in
    // FMonde here and in FTable at the end, so that both hold the same one.
    if (tri != FMonde.ColonneTri())
        FMonde.DefinirColonneTri(tri);
    // The catalogue's ranks are those of the general teacher list: these lists keep their own
    // order, which their title groups follow. A column without an edit (consultation) stays
    // read-only whatever the catalogue says.
    TOzMStringList* grille = FListe->Liste();
    for (int32_t n = 1; n <= grille->ColCount(); ++n)
        if (auto* c = dynamic_cast<TInfoColonneOVProfesseursCFA*>(grille->Colonne(n))) {
            grille->DeplacerColonne(n, n);
            c->Editable = c->Editable && c->Modifiable();
        }
    if (FTable && FTable->ColTri() != tri)
        FTable->SetColTri(tri);
}

std::vector<TypeColonneProf> TCadreListeProfesseursCFA::ColonnesAffichees() const
{
    std::vector<CP> r;
    TOzMStringList* grille = FListe->Liste();
    const TListeSkinneeCatalogue controle(*FListe);
    for (int32_t p = 1; p <= grille->ColCount(); ++p) {
        // p is a display position and Colonne wants a definition number: if the second definition
        // is shown first, p = 1 looks up column 2. The result therefore comes out in display
        // order, without the hidden columns.
        const auto* c = dynamic_cast<TInfoColonneOVProfesseursCFA*>(grille->Colonne(grille->NumeroColonneAffichee(p)));
        if (c && controle.ColonneAfficheeParNom(c->Nom))
            r.push_back(c->Genre());
    }
    return r;
}

QString TCadreListeProfesseursCFA::TitreColonne(TypeColonneProf AGenre) const
{
    for (const TColonneProfesseurCFA& c : FColonnes)
        if (c.Genre == AGenre)
            return Txt_(c.CleTitre);
    return {};
}

// ---- edits

void TCadreListeProfesseursCFA::EditerCellule(TypeColonneProf AGenre, uint32_t ARang, ISaisieCelluleListe& ASaisie,
                                              TypeToucheDeValidation& ATouche, bool& AContinuer)
{
    const auto colonne = std::find_if(FColonnes.begin(), FColonnes.end(),
                                      [AGenre](const TColonneProfesseurCFA& c) { return c.Genre == AGenre; });
    TypeAffichageListeProfesseur L;
    if (colonne == FColonnes.end() || !Ligne(ARang, L)) {
        AContinuer = false;
        return;
    }
    // With 12 visible teachers only rank 12 is the last; it has no following row for the edit to
    // continue on.
    const bool derniere = ARang >= FTable->NombreArticlesVisibles();
    const TResultatSaisieCFA r = SaisirCelluleCFA(FMonde, AGenre, colonne->Edition, L.Numero, L.Professeur, ASaisie);
    // An accepted change is reported as the Return key, whatever ended the input; without a change
    // ATouche keeps the caller's value.
    if (r.Modifie)
        ATouche = TypeToucheDeValidation::tvRetour;
    if (!r.Continuer)
        AContinuer = false;
    // The row reads its teacher again: a refused change shows the stored value.
    FTable->MettreAJourLignes({L.NumeroRelationRessources});
    // A sort can move rows while the edit is still going down them, so it waits: with 12 teachers,
    // a change at rank 5 that continues only refreshes its row, while one at rank 12 sorts at
    // once. A column that does not affect the current sort never triggers it.
    if (r.Modifie && (!AContinuer || derniere) && ChangeLeTriCFA(AGenre, FMonde.ColonneTri())) {
        FMonde.Trier();
        ActualiserListe();
    }
    FListe->Liste()->update();
}

// ---- creation

void TCadreListeProfesseursCFA::EditerCreation(TypeColonneProf AGenre, ISaisieCelluleListe& ASaisie, bool& AContinuer)
{
    // Other columns take no text on the creation row. AContinuer is left as received, so passing
    // over them does not end the input.
    if (AGenre != CP::ColProfNom && AGenre != CP::ColProfPrenom)
        return;
    // Bound to the member itself, so the input writes where the TexteCreation callback reads what
    // the creation row shows.
    QString& texte = AGenre == CP::ColProfNom ? FNomCree : FPrenomCree;
    if (!SaisirTexteCreationCFA(AGenre, ASaisie, texte))
        AContinuer = false;
    FListe->Liste()->update();
}

bool TCadreListeProfesseursCFA::ListeSurTerminerCreation()
{
    // Only the name is required; an empty first name is passed on as it is.
    if (FMonde.Consultation() || FNomCree.isEmpty())
        return false;
    // The number returned on success is not kept: the reload below restores the previous selection
    // and does not select the new teacher.
    if (const TStatutOu<uint32_t> cree = FMonde.CreerProfesseur(FNomCree, FPrenomCree); !cree) {
        // The typed texts stay for another try.
        FMonde.Bip();
        FMonde.Message(cree.Message(), QString());
        return false;
    }
    FNomCree.clear();
    FPrenomCree.clear();
    FMonde.Trier();
    ActualiserListe();
    FMonde.RafraichirAffichageCourant(false);
    return true;
}

// ---- rows and selection

void TCadreListeProfesseursCFA::ActualiserListe()
{
    if (!FTable)
        return;
    // A copy, because ListeSurSelection rewrites the shared entry: a reference would follow any
    // change made while the rows are deselected and reloaded.
    const TEMPLATE_ENSEMBLE<uint32_t> selection = EntreeProfesseurs().Selection;
    FTable->Initialiser(0, 0, false, false, 0);
    FListe->DeselectionnerLignes();
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesVisibles()), 2);
    SelectionnerListeProfesseursCourante(*FListe, *FTable, selection);
}

TEMPLATE_ENSEMBLE<uint32_t> TCadreListeProfesseursCFA::GetSelection()
{
    return FTable ? SelectionListeProfesseursCourante(*FListe, *FTable) : TEMPLATE_ENSEMBLE<uint32_t>();
}

void TCadreListeProfesseursCFA::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (FTable)
        SelectionnerListeProfesseursCourante(*FListe, *FTable, ASelection);
}

void TCadreListeProfesseursCFA::ToutSelectionner()
{
    FListe->DeselectionnerLignes();
    // Selection ranks leave out the fixed rows: 15 rows with 3 fixed give ranks 1 to 12.
    const int32_t n = FListe->RowCount() - FListe->FixedRows();
    for (int32_t l = 1; l <= n; ++l)
        FListe->AjouterSelection(uint32_t(l));
    // Run after the loop, so that the shared entry receives the complete selection.
    ListeSurSelection();
    FListe->Liste()->update();
}

void TCadreListeProfesseursCFA::CreerDefautPopupListe()
{
    FListe->AjouterMenuGeneral({3, 9});
}

void TCadreListeProfesseursCFA::ListeSurSelection()
{
    TypeInfosListe& entree = EntreeProfesseurs();
    entree.Selection = GetSelection();
    TypeAffichageListeProfesseur L;
    // Follows the first selected row only. The count is tested first so that no first row is asked
    // of an empty selection, and a row without a teacher gives 0 as well.
    entree.NoElementSelectionne =
        FListe->NombreLignesSelectionnees() > 0 && Ligne(FListe->LigneSelectionnee(1), L) ? L.Numero : 0;
    FMonde.RafraichirAffichageCourant(false);
}

void TCadreListeProfesseursCFA::ListeSurSuppression()
{
    // Tested here although consultation also removes the list's handler, because
    // SupprimerSelection calls this method directly.
    if (FMonde.Consultation())
        return;
    const std::vector<uint32_t> relations = GetSelection().CopierVersTableau();
    if (relations.empty())
        return;
    FMonde.SupprimerProfesseurs(relations);
    ActualiserListe();
    FMonde.RafraichirAffichageCourant(false);
}

void TCadreListeProfesseursCFA::ListeSurTrierColonnes()
{
    (void)TerminerSaisieDynamique(false);
    CP colonne = CP::ColProfNom;
    // The name column is set again on failure, since colonne is an output argument that the lookup
    // may have changed.
    if (!ColonneProfDeNom(FListe->NomColonneTri(1), colonne))
        colonne = CP::ColProfNom;
    FMonde.DefinirColonneTri(colonne);
    FTable->SetColTri(colonne);
    FMonde.Trier();
    ActualiserListe();
}

void TCadreListeProfesseursCFA::ListeSurTailleColonneChangee(int32_t ANumero)
{
    // Comes before the catalogue test: what a subclass places over its title cells must follow the
    // new width even when there is no catalogue to store it in.
    ColonnesPlacees();
    TCatalogueColonnes* catalogue = FMonde.Catalogue();
    if (!catalogue)
        return;
    ReporterLargeurColonne(*catalogue, *FListe, TypeEnumereListe::ListeAffichageProf, ANumero,
                           TypeGenreResolution(std::max<int32_t>(0, int32_t(FMonde.ClasseResolution()))));
}

int32_t TCadreListeProfesseursCFA::GroupePeint(TypeColonneProf, const QRect&)
{
    return 0;
}

void TCadreListeProfesseursCFA::AfficherInfos()
{
    FTitre->setText(Txt_(CleTitre()));
    // Visible rows against the teachers counted in the base: 12 shown out of 40 reads "12 / 40".
    // Without a table the first figure is 0.
    FListe->LibelleExtraction().SetCaption(
        QStringLiteral("%1 / %2")
            .arg(FTable ? FTable->NombreArticlesVisibles() : 0)
            .arg(NombreRessourcesDeGenre(*FMonde.ContexteTable().Base, TypeGenreRessource::Professeur, 1)));
}

// ---- layout

void TCadreListeProfesseursCFA::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), Disposition.HauteurTitre);
    FTitre->setGeometry(4, 0, ARect.width() / 2, Disposition.HauteurTitre);
    // Set 4 pixels from the right edge and centred in height: with the default sizes and a width
    // of 600, x is 600 - 16 - 4 = 580 and y is (22 - 16) / 2 = 3.
    FBtnParam->setGeometry(ARect.width() - Disposition.TailleBouton - 4, (Disposition.HauteurTitre - Disposition.TailleBouton) / 2,
                           Disposition.TailleBouton, Disposition.TailleBouton);
    // Without AInfo, or with a class of 0, the level of the previous layout stays; it is 4 before
    // the first one.
    if (AInfo && AInfo->IndiceLargeur > 0)
        FNiveauLargeur = int32_t(AInfo->IndiceLargeur);
    if (AInfo)
        FListe->SetDefaultRowHeight(AInfo->HauteurLigne);
    // By default the list starts at 22 + 6 = 28; a frame only 20 high gives it a height of 0
    // rather than -8.
    const int32_t haut = Disposition.HauteurTitre + Disposition.EcartTitre;
    FListe->setGeometry(0, haut, ARect.width(), std::max(0, ARect.height() - haut));
    AppliquerLargeurs();
}

// The widths of the engine's level; then the name and first name share what the title has
// beyond the columns.
void TCadreListeProfesseursCFA::AppliquerLargeurs()
{
    TOzMStringList* grille = FListe->Liste();
    for (int32_t n = 1; n <= grille->ColCount(); ++n)
        if (const auto* c = dynamic_cast<TInfoColonneOVProfesseursCFA*>(grille->Colonne(n)))
            FListe->ModifierLargeurColonne(n, LargeurColonne(c->Genre(), FNiveauLargeur));
    // Measured after the loop has put every column back to its level width, so the supplement
    // starts afresh and does not build up from one layout to the next.
    const int32_t plus = SupplementNomPrenom(FPanelTitre->width(), FListe->LargeurTotale());
    if (plus > 0)
        for (CP c : {CP::ColProfNom, CP::ColProfPrenom}) {
            // Each of the two columns gains the whole of plus, not half: 30 widens the pair by 60,
            // which SupplementNomPrenom has to allow for. A column the list lacks is skipped.
            const int32_t n = FListe->NumeroColonneParNom(NomColonneProf(c));
            if (n > 0)
                FListe->ModifierLargeurColonne(n, FListe->LargeurColonne(n) + plus);
        }
    ColonnesPlacees();
}

} // namespace orv
