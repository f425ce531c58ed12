/*
 * Keeps the columns, sorts, buttons and hints of the read-only student lists in step with the
 * world object, and carries what the user does on a list back to it. The functions hold no state
 * of their own: list, world and row table arrive as arguments, and what they share is a constant
 * column table cut into three consecutive slices. Settings flow from the world's catalogue and
 * sort columns to the list and then to the row table; clicks and drags flow the other way. Where
 * the row table is passed as a pointer, null is accepted and the work on it is left out.
 */
#include "screens/listes/eleves/ColonnesElevesLectureSeule.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/AffichageLignes.h"
#include "presentation/cellules/ListeSkinneeCatalogue.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "screens/listes/fiche/ComboFamilles.h"
#include "screens/listes/eleves/InfoColonneOVListeEtudiant.h"
#include "screens/listes/eleves/MondeElevesDePromotions.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <QComboBox>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using CE = TypeColonneEleve;

// In the lists' order: the identity, the assignment, the columns after them.
constexpr TColonneEleveLectureSeule Colonnes[] = {
    {CE::ColEleveCivilite, 42, u"EcrListeEleveHintCivilite"},
    {CE::ColEleveNom, 90, u"EcrListeEleveHintNomEleve"},
    {CE::ColElevePrenom, 90, u"EcrListeEleveHintPrenomEleve"},
    {CE::ColEleveNaissance, 90, u"EcrListeEleveDateDeNaissance"},
    {CE::ColEleveSexe, 90, u"EcrListeEleveSexeFM"},
    {CE::ColEleveIdentifiant, 140, u"SupConstHintListeIdentifiant"},
    {CE::ColEleveClasse, 90, u"EcrListeEleveClasse2"},
    {CE::ColEleveTD, 90, u"EcrListeEleveTD"},
    {CE::ColEleveOption, 90, u"EcrListeEleveOption"},
    {CE::ColEleveGroupes, 90, u"EcrListeEleveGroupe"},
    {CE::ColEleveMajeur, 90, u"EcrListeEleveIndiqueMajeur"},
    {CE::ColEleveNoNation, 90, u"EcrListeEleveHintNumNationalEleve"},
    {CE::ColEleveFamille, 92, nullptr},
    {CE::ColEleveEmail, 150, u"EcrListeEleveEMail"},
    {CE::ColEleveNbJoursPresent, 42, u"SupConstNombre_de_jours_de_présence6"},
    {CE::ColEleveProprietaire, 50, u"EcrListeEtudiantHintProprietaire"},
    {CE::ColEleveProfil, 250, u"EcrListeEleveHintProfilUtilisation"},
    {CE::ColEleveVisible, 42, u"EcrListeEleveHintColEleveVisible"},
    {CE::ColElevePubliable, 42, u"EcrProfesseurHintColProfPublie"},
    {CE::ColEleveSMS, 42, u"EcrProfesseurHintColProfSMS"},
};
// These two counts cut the table by position, so they must follow it: a column added among the
// first six or the next four needs its count raised, otherwise the last column of that slice
// slides into the next one.
constexpr size_t NombreIdentite = 6;
constexpr size_t NombreAffectation = 4;

} // namespace

std::span<const TColonneEleveLectureSeule> ColonnesIdentiteEleves()
{
    // The span points into the constant table, which lives as long as the program, so callers may
    // keep it without copying.
    return std::span(Colonnes).first(NombreIdentite);
}

std::span<const TColonneEleveLectureSeule> ColonnesAffectationEleves()
{
    // Entries 6 to 9 of the table, from ColEleveClasse to ColEleveGroupes.
    return std::span(Colonnes).subspan(NombreIdentite, NombreAffectation);
}

std::span<const TColonneEleveLectureSeule> ColonnesSuiteEleves()
{
    // Takes the rest from entry 10 on, so a column appended at the end of the table lands here
    // without any count to change.
    return std::span(Colonnes).subspan(NombreIdentite + NombreAffectation);
}

QString HintColonneEleve(const TColonneEleveLectureSeule& AColonne)
{
    if (!AColonne.CleHint)
        return {};
    QString hint = Txt_(AColonne.CleHint);
    // ColEleveIdentifiantCAS is not in the table above; the test serves callers that pass a column
    // description of their own.
    if (AColonne.Colonne == CE::ColEleveIdentifiant || AColonne.Colonne == CE::ColEleveIdentifiantCAS)
        hint.replace(QStringLiteral("%s"), Txt_(u"SupConstEtudiant"));
    return hint;
}

void MettreAJourColonnesElevesLectureSeule(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde,
                                           bool AUniquementLeTri, const TDispositionListeEtudiants& ADisposition,
                                           TAffichageListeEtudiant* ATable)
{
    MettreAJourColonnesEleves(AListe, AMonde.Catalogue(), AMonde.ClasseResolution(), AMonde.ColonneTri(1),
                              AMonde.ColonneTri(2), AUniquementLeTri, ADisposition);
    // Nothing is edited here, whatever the catalogue says.
    TOzMStringList* grille = AListe.Liste();
    // Displayed positions run from 1 to ColCount() and are turned into the grid's own column
    // number before the lookup. A column of another type fails the cast and is left as it is. This
    // runs after the update above, so it has the last word on Editable, even when only the sort
    // was asked for.
    for (int32_t c = 1; c <= grille->ColCount(); ++c)
        if (auto* colonne = dynamic_cast<TInfoColonneOVListeEtudiant*>(grille->Colonne(grille->NumeroColonneAffichee(c))))
            colonne->Editable = false;
    if (!ATable)
        return;
    // The table gets the same two sort columns as the list; giving them to one alone would let the
    // displayed sort and the order of the rows disagree.
    ATable->SetColsTri(AMonde.ColonneTri(1), AMonde.ColonneTri(2));
    TEnsembleColonnesLignes visibles;
    // The set is rebuilt from the catalogue at each call, so a column hidden since the last one
    // drops out.
    for (TypeColonneEleve c : ColonnesElevesVisibles(AMonde.Catalogue()))
        visibles.Inclure(c);
    ATable->SetColElevesVisibles(visibles);
}

void RemplirComboFamillesEleves(QComboBox& ACombo, std::vector<uint32_t>& AIdents, IMondeElevesDePromotions& AMonde)
{
    // The lambda holds AMonde by reference, so the world must outlive any call made through it.
    RemplirComboFamilles(ACombo, AIdents, AMonde.FamillesDEleves(), AMonde.IdentFamillePourCumul(),
                         [&AMonde](uint32_t AIdent) { AMonde.DefinirIdentFamillePourCumul(AIdent); });
}

void PoserTrisEtCleEleves(TSXSkinListe& AListe, int32_t AHauteurLigne)
{
    AListe.SetDefaultRowHeight(AHauteurLigne);
    // ReporterTriEleves walks exactly levels 1 and 2; a third level here would need its own bit
    // and slot there.
    AListe.SetNombreTris(2);
    AListe.DefinirLibelleTri(1, Txt_(u"SupConstTri1"));
    AListe.DefinirLibelleTri(2, Txt_(u"SupConstTri2"));
    AListe.SetAvecBouton(TBoutonListe::Cle, true);
    AListe.SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));
}

TSXFlatBoutonImage* AjouterBoutonCumulEleves(TSXSkinListe& AListe, std::function<void()> AClic)
{
    TSXFlatBoutonImage* bouton = AListe.AjouterUnBouton(Qt::Vertical, 0);
    bouton->setObjectName(QStringLiteral("BtnCumul"));
    bouton->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    // A group index together with AllowAllUp makes this a two-state button that a second click can
    // release.
    bouton->SetGroupIndex(1);
    bouton->SetAllowAllUp(true);
    bouton->OnClick = std::move(AClic);
    return bouton;
}

QString HintCelluleEleve(TSXSkinListe& AListe, TAffichageListeEtudiant* ATable, int32_t AColonne, int32_t ALigne,
                         QString& ANomCol)
{
    if (!ATable)
        return QString();
    // ANomCol is read as well as written: when the position holds no student column, the caller's
    // name stays and serves for the lookups below.
    if (const TInfoColonneOVListeEtudiant* colonne = ColonneEleveAffichee(AListe, AListe.ColonneGrilleDuHint(AColonne)))
        ANomCol = colonne->Nom;
    const int32_t numero = AListe.NumeroColonneParNom(ANomCol);
    // A negative row becomes 0 before the unsigned cast, since -1 would turn into 4294967295. The
    // table receives a way to measure text in the list's font and the column's width, so it needs
    // no access to the list itself.
    return ATable->GetHint(
        ANomCol, uint32_t(std::max(0, ALigne)),
        [&AListe](const QString& ATexte) { return int32_t(AListe.fontMetrics().horizontalAdvance(ATexte)); },
        AListe.LargeurColonne(numero));
}

TInfoColonneOVListeEtudiant* ColonneEleveAffichee(TSXSkinListe& AListe, int32_t ACol)
{
    TOzMStringList* grille = AListe.Liste();
    // ACol counts from 0 and NumeroColonneAffichee from 1, hence the + 1. A column of another type
    // also gives null, so callers must test the result.
    return dynamic_cast<TInfoColonneOVListeEtudiant*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

void ReporterTriEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, uint8_t ATrisChanges,
                       TAffichageListeEtudiant* ATable)
{
    // A level that did not change keeps ColEleveBidon, and ATrisChanges goes along to
    // DonnerTrisEleves to tell which entry counts. With ATrisChanges = 4, level 1 is skipped (4 &
    // 2 is 0) and colonnes[1] alone is filled; with 6 both are.
    TypeColonneEleve colonnes[2] = {TypeColonneEleve::ColEleveBidon, TypeColonneEleve::ColEleveBidon};
    for (int32_t niveau = 1; niveau <= 2; ++niveau) {
        if ((ATrisChanges & (niveau == 1 ? 2 : 4)) == 0)
            continue;
        colonnes[niveau - 1] = ColonneTriEleveDeNom(AListe.NomColonneTri(niveau), niveau);
        AMonde.DefinirColonneTri(niveau, colonnes[niveau - 1]);
    }
    if (ATable)
        DonnerTrisEleves(*ATable, ATrisChanges, colonnes[0], colonnes[1]);
}

void ReporterLargeurColonneEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, int32_t ANumero)
{
    // A negative resolution class is raised to 0 before it is cast to the enum.
    if (TCatalogueColonnes* catalogue = AMonde.Catalogue())
        ReporterLargeurColonne(*catalogue, AListe, TypeEnumereListe::ListeAffichageEleve, ANumero,
                               TypeGenreResolution(std::max<int32_t>(0, int32_t(AMonde.ClasseResolution()))));
}

void ReporterOrdreColonnesEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde)
{
    if (TCatalogueColonnes* catalogue = AMonde.Catalogue()) {
        // The adapter wraps the list for the length of this call only.
        TListeSkinneeCatalogue controle(AListe);
        catalogue->ReporterOrdreColonnes(controle, TypeEnumereListe::ListeAffichageEleve);
    }
}

bool ChoisirFamilleSurTitreEleves(TSXSkinListe& AListe, IMondeElevesDePromotions& AMonde, int32_t AX, int32_t AY)
{
    TOzMStringList* grille = AListe.Liste();
    const TListCoord cellule = grille->MouseCoord(AX, AY);
    // Row 0 holds the titles; a negative X means that the point is on no column.
    if (cellule.Y != 0 || cellule.X < 0)
        return false;
    const TInfoColonneOVListeEtudiant* colonne = ColonneEleveAffichee(AListe, cellule.X);
    if (!colonne || colonne->Genre() != TypeColonneEleve::ColEleveFamille)
        return false;
    const QRect titre = grille->CellRect(cellule.X, 0);
    grille->ShowOzMHint = false;
    // The point is in viewport coordinates until mapToGlobal. QRect's bottom is its last row
    // inside, so for a title 20 pixels high at the top it is 19, and adding 1 gives 20, the first
    // row under the title. Hints are off while the choice is open and on once it returns.
    AMonde.ChoisirFamille(grille->viewport()->mapToGlobal(titre.bottomLeft() + QPoint(0, 1)));
    grille->ShowOzMHint = true;
    // True tells that the title was hit, not that another family was chosen.
    return true;
}

bool PloyerOuDeployerRubriqueEleves(TSXSkinListe& AListe, TAffichageListeEtudiant& ATable, int32_t AX, int32_t AY)
{
    const TListCoord cellule = AListe.Liste()->MouseCoord(AX, AY);
    // Turns a grid row into a rank from 1: with one fixed row, Y = 1 gives 1, while the title (Y =
    // 0) gives 0 and is refused below.
    const int32_t rang = cellule.Y - AListe.Liste()->FixedRows() + 1;
    TypeAffichageListeEtudiant L;
    // The order matters: the rank is checked before its unsigned cast, and L is read only once
    // GetElementDeRang has succeeded.
    if (rang < 1 || !ATable.GetElementDeRang(uint32_t(rang), false, L) || L.FNiveauCumul != NiveauEnteteRubrique)
        return false;
    ATable.PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
    // Folding changes how many rows are visible, so the count is taken after it and given to the
    // list.
    AListe.InitialiserNombreLignes(int32_t(ATable.NombreArticlesVisibles()), 2);
    return true;
}

} // namespace orv
