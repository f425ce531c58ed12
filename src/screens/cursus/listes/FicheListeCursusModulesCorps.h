/*
 * Carries a selection between a list widget, a row table and the kind's shared entry of
 * InfosListes, and rebuilds rows and columns from the settings of the world. The constructor
 * builds the widgets and wires their events; InitialiserListe must then make the table, and until
 * it has run most handlers do nothing or answer a default. User clicks go from the list to the
 * table and then to the shared entry, while refreshes go from the entry or the table back to the
 * list. Methods that change the visible rows give the list its new row count before they put the
 * selection back.
 */
#pragma once
// The members of TFicheListeCursusModules<TGenre>, included by the one source file of each kind
// (EcrListeCursus.cpp, EcrListeModule.cpp) after the kind's own headers, which instantiates the
// screen there:
//
//   template class TFicheListeCursusModules<TGenreListeCursus>;
//
// Threads: the user-interface thread only.

#include "business/familles/SelectionFamille.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/CacheImages.h"
#include "data/lignes/SelectionSansEntetes.h"
#include "display/cadres/BoutonCumul.h"
#include "display/principal/BoutonOeil.h"
#include "display/composition/CompositionListe.h"
#include "display/composition/SXCompositionAffichage.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/listes/FicheListeCursusModules.h"
#include "screens/cursus/listes/InfoColonneOVListeCursusModules.h"
#include "users/parametres/InfosListes.h"

#include <QLabel>

#include <algorithm>
#include <utility>

namespace orv {

namespace cursusmodules {

inline constexpr int32_t HauteurLigne = 19;
inline constexpr int32_t HauteurTitre = 24;
inline constexpr int32_t EcartTitre = 6;
// Width given to each column when it is made; InitialiserColonnes ends with MettreAJourColonnes,
// which has the world apply its own column settings afterwards.
inline constexpr int32_t LargeurColonneInitiale = 50;
inline constexpr int32_t TailleBoutonFamille = 18;

// Turns the vectors the row table works with into the set type that InfosListes and the display
// interface exchange.
inline TEMPLATE_ENSEMBLE<uint32_t> Ensemble(const std::vector<uint32_t>& AListe)
{
    TEMPLATE_ENSEMBLE<uint32_t> r;
    r.AffecterValeurs(AListe);
    return r;
}

// Gives a reference into the shared array, not a copy: what PublierSelection writes through it is
// at once what the rest of the program reads for this list genre.
template <class TGenre>
TypeInfosListe& Entree()
{
    return InfosListes()[size_t(TGenre::Genre)];
}

// The column of that name among the kind's columns, the kind's placeholder for none.
template <class TGenre>
typename TGenre::TCol ColonneDeNom(const QString& ANom)
{
    // The comparison is exact, case included. Only the columns the kind declares are searched, so
    // the name of another list's column ends on the placeholder.
    for (const auto& c : TGenre::Colonnes())
        if (ANom == QLatin1String(TGenre::NomColonne(c.Genre)))
            return c.Genre;
    return TGenre::ColBidon;
}

} // namespace cursusmodules

template <class TGenre>
TFicheListeCursusModules<TGenre>::TFicheListeCursusModules(QWidget* AProprietaire, TMonde& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    using namespace cursusmodules;
    // Set at construction and put back to GL_Aucune by the destructor; RetaillerAffichage compares
    // against it before applying a composition.
    DefinirGenreListeCourant(TGenre::Genre);
    const QString suffixe = QString::fromLatin1(TGenre::Faits().SuffixeObjets);

    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre") + suffixe);
    FTitre = new QLabel(Txt_(TGenre::Faits().CleTitre), FPanelTitre);
    FTitre->setObjectName(QStringLiteral("Titre") + suffixe);
    // The release hands the box over to its Qt parent, the title panel, which deletes it; the
    // member is a plain pointer that must not be deleted here.
    FCBOrdonnerRubriques = FairePossede<TSXbsSkinComboBox>(FPanelTitre).release();
    FCBOrdonnerRubriques->setObjectName(QStringLiteral("CBOrdonnerRubriques"));
    FCBOrdonnerRubriques->OnChange = [this] { CBOrdonnerRubriquesChange(); };
    // Stays hidden until AfficherInfos shows it, which happens only while the list is grouped.
    FCBOrdonnerRubriques->hide();

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("Liste") + suffixe);
    TOzMStringList* grille = FListe->Liste();
    // Starting options only: InitialiserColonnes removes creation and deletion at each set-up and
    // puts back what the session allows.
    grille->SetOzMOptions(AvecMultiSelec | AvecModification | AvecCreation | AvecSuppression);
    grille->SetFixedCols(0);
    grille->ShowOzMHint = true;
    grille->LibelleCreationCourt = Txt_(u"SupConstNouveau1");
    grille->LibelleCreationLong = Txt_(TGenre::Faits().CleCreation);
    FListe->SetDefaultRowHeight(HauteurLigne);
    FListe->SetNombreTris(1);
    // The key button, made before its hint, opens the list customisation dialog on this list.
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetHintBouton(TBoutonListe::Cle, Txt_(u"SupConstPersonnaliserLesColonnesDeLaListe"));

    // One panel serves the whole list. It is a child of the list, so it goes with it, and it is
    // handed to each column through the column's parameters.
    FPanelBtnFamille = new QWidget(FListe);
    FPanelBtnFamille->setObjectName(QStringLiteral("PanelBtnFamille"));
    FPanelBtnFamille->resize(TailleBoutonFamille, TailleBoutonFamille);
    FBtnFamille = FairePossede<TSXFlatBoutonImage>(FPanelBtnFamille).release(); // owned by its panel
    FBtnFamille->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("choixFamille"))));
    FBtnFamille->setObjectName(QStringLiteral("BtnFamille"));
    FBtnFamille->resize(TailleBoutonFamille, TailleBoutonFamille);
    FBtnFamille->OnClick = [this] { BtnFamilleClick(); };
    FPanelBtnFamille->hide();

    FMonde.CreerBoutonOeilListe(FBoutonOeil, *FListe, 0);
    // Read from the settings once. From here on the member is the screen's own state, and
    // BoutonCumulClick changes the member and the setting together.
    FSurAffichageCumulRubriques = FMonde.AffichageParCumul();
    FBtnCumul = FListe->AjouterUnBouton(Qt::Vertical, 0);
    FBtnCumul->SetGraphic(BandeDeSixCellules(DonnerImageDepuisCache(QStringLiteral("CumulerListe"))));
    FBtnCumul->setObjectName(QStringLiteral("BtnCumul"));
    FBtnCumul->SetGroupIndex(1);
    FBtnCumul->SetAllowAllUp(true);
    FBtnCumul->OnClick = [this] { BoutonCumulClick(); };

    FListe->SurSelection = [this](TSXSkinListe*) { ListeSurSelection(); };
    FListe->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSurRequeteSelection(C.Y); };
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return ListeSurRequeteModification(C.X, C.Y);
    };
    FListe->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return ListeSurRequeteCreation(); };
    // Headings are rows of the table too, hence the test on the level: only the row of a record
    // may be deleted. Without a table the answer is no.
    FListe->SurRequeteSuppression = [this](TSXSkinListe*, const TListCoord& C) {
        typename TGenre::TLigne L;
        return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(C.Y))), false, L)
               && L.FNiveauCumul != NiveauEnteteRubrique;
    };
    FListe->SurTrierColonnes = [this](TSXSkinListe*, uint8_t) { ListeSurTrierColonnes(); };
    FListe->SurTerminerEdition = [this](TOzMStringList*) {
        // An input that went on line after line ends here: the frozen order goes.
        if (FTableAffichage)
            FTableAffichage->SetModeEdition(false);
        MettreAJourSelection(true);
    };
    FListe->SurTerminerCreation = [this](TOzMStringList*) {
        MettreAJourSelection(true);
        return true;
    };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        if (ABouton == Qt::LeftButton) {
            const TListCoord cellule = FListe->Liste()->MouseCoord(AX, AY);
            ListeMouseUp(cellule.X, cellule.Y, false);
        }
    };
    // GetHint writes FHintToujours for the hint being asked, and SurAutoriserHint reads it
    // afterwards. It is cleared first so that the answer for a previous cell does not carry over
    // when there is no table.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t, int32_t ALigne, QString& ANomCol, int32_t&) {
        FHintToujours = false;
        return FTableAffichage ? FTableAffichage->GetHint(ANomCol, uint32_t(std::max(0, ALigne)), FHintToujours)
                               : QString();
    };
    // The hint of an owner who left the users base shows even when the name fits.
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t, const QString&) { return FHintToujours; };
    // A rank of -1 answers a typed search made before the table exists.
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) {
        return FTableAffichage ? FTableAffichage->GetRangPourParseur(AChaine) : -1;
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    // The input in progress is ended before the dialog opens, and a true answer from
    // TerminerSaisie gives the dialog up. The columns are applied again afterwards because the
    // dialog may have changed which ones are shown.
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) {
        if (TerminerSaisie())
            return;
        FMonde.PersonnaliserColonnes(*FListe);
        MettreAJourColonnes();
    };
    // The family button's panel belongs to the list and not to a cell, so it would stay where it
    // was while the cells move under it. Moving a column hides it for the same reason.
    FListe->OnTopLeftChanged = [this](TSXSkinListe*) { FPanelBtnFamille->hide(); };
    FListe->OnColumnMoved = [this](TSXSkinListe*, int32_t, int32_t) {
        FPanelBtnFamille->hide();
        FMonde.ColonnesDeplacees(*FListe);
    };
    FListe->SurTailleColonneChangee = [this](TSXSkinListe*, int32_t ANumero) {
        FMonde.LargeurColonneChangee(*FListe, ANumero);
    };
}

// The order matters. The columns were built with references to the row table, so the list that
// owns them is deleted in the body, while the table still exists. The members go after the body in
// reverse order of declaration: the table first, then the context it was built on. Liste() answers
// null from the exchange on.
template <class TGenre>
TFicheListeCursusModules<TGenre>::~TFicheListeCursusModules()
{
    // The eye takes its button out of the list: it goes first.
    FBoutonOeil.reset();
    DefinirGenreListeCourant(TypeGenreListe::GL_Aucune);
    // The columns reach the table: they go with the list first.
    Possede<TSXSkinListe> liste(std::exchange(FListe, nullptr));
    liste.reset();
}

// The screen stays while one of its handlers runs (a box processes pending events, in which the
// display may drop its last reference to it).
template <class TGenre>
IPtr<IAffichageListeOV> TFicheListeCursusModules<TGenre>::GardeVie()
{
    // An object nobody counts yet must not be guarded: the guard would raise the count from 0 to
    // 1, and its end would bring it back to 0, the point at which a counted object is released.
    if (CompteurReferences() == 0)
        return {};
    return IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(this));
}

// Callers read true as "give the action up": the key, grouping and family buttons then return
// without acting. The sort handler only wants the input ended and ignores the answer.
template <class TGenre>
bool TFicheListeCursusModules<TGenre>::TerminerSaisie()
{
    return TerminerSaisieDynamique(false);
}

// Converts a grid row into a table rank, which starts at 1. With two fixed rows (title and
// creation), grid row 2 gives 2 - 2 + 1 = 1; in consultation, with one fixed row, grid row 1 gives
// 1. Fixed rows give 0 or less, so callers clamp at 0 before the cast to unsigned, which would
// turn -1 into 4294967295.
template <class TGenre>
int32_t TFicheListeCursusModules<TGenre>::RangDeLigne(int32_t ARow) const
{
    return ARow - FListe->Liste()->FixedRows() + 1;
}

// Places count from 0 here and from 1 in the grid, hence the + 1. The cast also gives null for a
// column that is not of this kind's class, so callers test the result before asking its genre.
template <class TGenre>
typename TGenre::TColonne* TFicheListeCursusModules<TGenre>::ColonneAffichee(int32_t ACol) const
{
    TOzMStringList* grille = FListe->Liste();
    return dynamic_cast<typename TGenre::TColonne*>(grille->Colonne(grille->NumeroColonneAffichee(ACol + 1)));
}

template <class TGenre>
bool TFicheListeCursusModules<TGenre>::EstRubrique(int32_t ARow) const
{
    typename TGenre::TLigne L;
    return FTableAffichage && FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
           && L.FNiveauCumul == NiveauEnteteRubrique;
}

// ---- building

template <class TGenre>
void TFicheListeCursusModules<TGenre>::InitialiserListe()
{
    // While this is set, ListeSurSelection and ListeSurTrierColonnes ignore the list's events, so
    // rebuilding the columns cannot overwrite the published selection or the user's sort column.
    FSurRafraichissement = true;
    // The table and its context are made at the first set-up only; later set-ups keep them, with
    // their rows, and rebuild just the columns. The world fills the context before
    // CompleterContexte runs, and the table comes last because it is built on the completed
    // context.
    if (!FTableAffichage) {
        FContexteTable = FairePossede<typename TGenre::TContexte>(FMonde.Cursus());
        FMonde.RenseignerContexteTable(*FContexteTable);
        TGenre::CompleterContexte(*FContexteTable);
        FTableAffichage = FairePossede<TTable>(FMonde.ColonneTri(), FMonde.ColonnesVisibles(), *FContexteTable);
    }
    EvaluerBoutonCumul();
    InitialiserColonnes();
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
}

// Needs the table, to which the column gets a reference, so InitialiserListe makes it beforehand.
// The column is added whether or not the catalogue knows its titles.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::AjouterColonne(const TColonneCursusModules<TCol>& AColonne, bool AConsultation)
{
    TypeInfosColonne infos;
    infos.Liste = TGenre::EnumereListe;
    infos.NomColonne = QString::fromLatin1(TGenre::NomColonne(AColonne.Genre));
    // The catalogue's titles of the column, in the current language.
    (void)TitresColonneParNom(infos.NomColonne, infos);
    // For example, in consultation a HorsConsultation column comes out as not editable while a
    // Toujours column stays editable; outside consultation both are editable, and a Jamais column
    // never is.
    const bool editable = AColonne.Edition == TEditionColonneCursusModules::Toujours
                          || (AColonne.Edition == TEditionColonneCursusModules::HorsConsultation && !AConsultation);
    FListe->AjouterColonne(FairePossede<typename TGenre::TColonne>(TParametresColonneListeCursusModules<TGenre>{
        *FTableAffichage, *FListe, FMonde, FPanelBtnFamille, AColonne.Genre, infos,
        cursusmodules::LargeurColonneInitiale, AColonne.CleHint ? Txt_(AColonne.CleHint) : QString(), editable,
        [this](const std::vector<uint32_t>& ANumeros) { MontrerElements(ANumeros); }}));
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::InitialiserColonnes()
{
    // The session access decides, at each set-up, the creation row and the deletion.
    const bool consultation = FMonde.Acces() == TypeAcces::Consultation;
    const bool suppression = !consultation && FMonde.DroitSuppressionCursus();
    TOzMStringList* grille = FListe->Liste();
    // Both options are cleared first because this runs at every set-up: a list that allowed
    // creation earlier must lose it when the session is now in consultation.
    TOzMOptions options = grille->OzMOptions() & ~(AvecCreation | AvecSuppression);
    if (!consultation)
        options |= AvecCreation;
    if (suppression)
        options |= AvecSuppression;
    grille->SetOzMOptions(options);
    // The title row, plus the creation row when records may be made. RangDeLigne reads this
    // number, so it must be right before any grid row is converted to a rank.
    FListe->SetFixedRows(consultation ? 1 : 2);
    if (suppression)
        FListe->SurSuppression = [this](TSXSkinListe*) { ListeSurSuppression(); };
    else
        FListe->SurSuppression = nullptr;
    if (consultation)
        FListe->SurAccederInfoFantome = nullptr;
    else
        FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            typename TGenre::TLigne L;
            if (!FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L) || L.Numero == 0)
                return {};
            const QString nom = TGenre::NomSelonParametres(FMonde, L.Numero);
            return nom.isEmpty() ? TGenre::Element(L).Libelle : nom;
        };

    // The returned object is held in a local until the method ends, so it is released only after
    // the columns have been added again and the world's settings applied.
    IPtr<IRestaurationVisibilite> masque = FListe->SupprimerColonnes(true);
    for (const TColonneCursusModules<TCol>& colonne : TGenre::Colonnes())
        AjouterColonne(colonne, consultation);
    // A new record is made from its name: the creation row's input starts on the name's column,
    // which trades its place with the first (the other cells take no input on that row, and
    // the first would end the input before the name is asked).
    const int32_t libelle = grille->NumeroColonneParNom(QString::fromLatin1(TGenre::NomColonne(TGenre::ColLibelle)));
    // Starts at 2 since a name already in first place needs no exchange, and does not run when the
    // column was not found. With the order 1, 2, 3 and the name being column 3, position 3
    // receives column 1 and position 1 receives column 3, which gives 3, 2, 1.
    for (int32_t position = 2; libelle >= 1 && position <= grille->TotalColCount(); ++position)
        if (grille->OrdreCreation(position) == libelle) {
            grille->DefinirOrdreCreation(grille->OrdreCreation(1), position);
            grille->DefinirOrdreCreation(libelle, 1);
            break;
        }
    FListe->DefinirColonneTri(1, QString::fromLatin1(TGenre::NomColonne(FMonde.ColonneTri())));
    MettreAJourColonnes();
}

// The list gets its columns first, then the table learns which ones are visible. The display may
// call this before the first set-up, when there is no table yet.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::MettreAJourColonnes()
{
    FMonde.AppliquerColonnes(*FListe);
    if (FTableAffichage)
        FTableAffichage->SetColonnesVisibles(FMonde.ColonnesVisibles());
    FPanelBtnFamille->hide();
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::EvaluerBoutonCumul()
{
    PoserBoutonCumul(*FBtnCumul, !FMonde.Familles().empty(), FSurAffichageCumulRubriques, FMonde);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::RemplirComboRubriques()
{
    // Entries are added in the order of Familles(), and CBOrdonnerRubriquesChange relies on that
    // order to turn an index back into a family.
    const auto familles = FMonde.Familles();
    // Blocked so that clearing and filling the box do not run its change handler, which calls
    // ActualiserElements, which would fill the box again.
    FCBOrdonnerRubriques->blockSignals(true);
    FCBOrdonnerRubriques->clear();
    const uint32_t ident = FMonde.IdentFamillePourCumul();
    int32_t choisi = -1;
    for (size_t i = 0; i < familles.size(); ++i) {
        if (familles[i].Ident == ident)
            choisi = int32_t(i);
        FCBOrdonnerRubriques->addItem(familles[i].Nom);
    }
    // The saved family may be gone. With families 3 and 5 and a saved ident of 7, the first entry
    // is chosen and 3 is stored as the new setting. With no family at all the index stays at -1
    // and the setting is left alone.
    if (choisi < 0 && !familles.empty()) {
        choisi = 0;
        FMonde.DefinirIdentFamillePourCumul(familles.front().Ident);
    }
    FCBOrdonnerRubriques->setCurrentIndex(choisi);
    FCBOrdonnerRubriques->blockSignals(false);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ActualiserElements(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    // Keeps the screen alive to the end of the method, even if the display lets go of it
    // meanwhile.
    const IPtr<IAffichageListeOV> garde = GardeVie();
    FSurRafraichissement = true;
    EvaluerBoutonCumul();
    // Must come before Initialiser: filling the box may replace a grouping family that no longer
    // exists, and the ident is read again from the world on the next line.
    RemplirComboRubriques();
    FTableAffichage->Initialiser(FMonde.IdentFamillePourCumul(), FMonde.RangFamilleCourante(),
                                 FSurAffichageCumulRubriques, false);
    FListe->DeselectionnerLignes();
    TypeInfosListe& entree = cursusmodules::Entree<TGenre>();
    // The rows have just been rebuilt, so the selection is taken back from the shared entry and
    // not from the list. SelectionParFamille may still be null, as it is PublierSelection that
    // creates it when it is missing.
    FTableAffichage->SetSelectionSelonRelationFamille(entree.SelectionParFamille.get(),
                                                      entree.Selection.CopierVersTableau(), true);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    FSurRafraichissement = false;
    MettreAJourSelection(AGererSelection);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::MettreAJourLignes()
{
    MettreAJourLignesDe(cursusmodules::Entree<TGenre>().Selection.CopierVersTableau(), true);
}

// Refreshes the given rows and leaves the choice of the selected records to the table, unlike
// MontrerElements, which makes the given records the selection.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::MettreAJourLignesDe(const std::vector<uint32_t>& ANumeros,
                                                           bool AActualiserSelection)
{
    if (!FTableAffichage)
        return;
    FTableAffichage->MettreAJourLignes(ANumeros);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(AActualiserSelection);
}

// Handed to the columns as a callback. It does not test the table, because columns are only made
// once InitialiserListe has created it.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::MontrerElements(const std::vector<uint32_t>& ANumeros)
{
    FTableAffichage->MettreAJourLignes(ANumeros);
    FTableAffichage->SetSelectionSelonNumeros(ANumeros);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    MettreAJourSelection(true);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    using namespace cursusmodules;
    // A kind whose world keeps the catalogue's widths by size class (it answers them): while its
    // list is the current list, the composition's size class gives its font, row height and
    // widths, and the frame is no wider than its columns.
    if constexpr (requires { FMonde.LargeurCatalogueColonne(QString(), uint8_t(0)); }) {
        // The composition works on ARect itself, so it has to run before the geometry below is set
        // from it. For a kind whose world has no LargeurCatalogueColonne, this whole block is left
        // out at compile time.
        if (AInfo && GenreListeCourante() == TGenre::Genre)
            AppliquerCompositionListe(
                *FListe,
                [this](const QString& ANom, uint8_t AGenreTaille) {
                    return FMonde.LargeurCatalogueColonne(ANom, AGenreTaille);
                },
                *AInfo, ARect);
    }
    setGeometry(ARect);
    // Children are placed in the frame's own coordinates, so they start at 0 and not at ARect's
    // corner. In a frame of 400 by 300, the title and the box take 200 each in a band 24 high, and
    // the list starts at 24 + 6 = 30 with a height of 270. A frame lower than 30 gives the list a
    // height of 0, never a negative one.
    FPanelTitre->setGeometry(0, 0, ARect.width(), HauteurTitre);
    FTitre->setGeometry(0, 0, ARect.width() / 2, HauteurTitre);
    FCBOrdonnerRubriques->setGeometry(ARect.width() / 2, 0, ARect.width() / 2, HauteurTitre);
    FListe->setGeometry(0, HauteurTitre + EcartTitre, ARect.width(),
                        std::max(0, ARect.height() - HauteurTitre - EcartTitre));
}

template <class TGenre>
TEMPLATE_ENSEMBLE<uint32_t> TFicheListeCursusModules<TGenre>::GetSelection()
{
    if (!FTableAffichage)
        return {};
    // The selected rows are refreshed first and the selected numbers read a second time, so the
    // answer is the selection as it stands after the refresh.
    FTableAffichage->MettreAJourLignes(FTableAffichage->GetNumerosSelectionnes());
    return cursusmodules::Ensemble(FTableAffichage->GetNumerosSelectionnes());
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (!FTableAffichage)
        return;
    const std::vector<uint32_t> numeros = ASelection.CopierVersTableau();
    FTableAffichage->MettreAJourLignes(numeros);
    FTableAffichage->SetSelectionSelonNumeros(numeros);
    FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 2);
    // Not published: the shared entry is left as it is and the current display is not refreshed,
    // so a caller that wants either must do it itself.
    MettreAJourSelection(false);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ToutSelectionner()
{
    if (!FTableAffichage)
        return;
    // Ranks run from 1 to the count included. Headings are selected here as well;
    // ListeSurSelection then takes the selection over without them and publishes it once, not row
    // by row.
    for (uint32_t r = 1; r <= FTableAffichage->NombreArticlesVisibles(); ++r)
        FListe->AjouterSelection(r);
    ListeSurSelection();
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::CreerDefautPopupListe()
{
    FListe->AjouterMenuGeneral(TGenre::GroupesMenuGeneral());
}

template <class TGenre>
std::vector<uint32_t> TFicheListeCursusModules<TGenre>::GetSelectionTriee()
{
    std::vector<uint32_t> r;
    if (!FTableAffichage)
        return r;
    // Gives one number for each selected rank, in the order the table lists its ranks; repeated
    // numbers are not removed.
    for (uint32_t rang : FTableAffichage->GetSelection())
        r.push_back(FTableAffichage->NumeroDuRang(rang));
    return r;
}

// ---- selection

template <class TGenre>
void TFicheListeCursusModules<TGenre>::MettreAJourSelection(bool AGererSelection)
{
    if (!FTableAffichage)
        return;
    FListe->DeselectionnerLignes();
    for (uint32_t rang : FTableAffichage->GetSelection())
        FListe->AjouterSelection(rang);
    FListe->Liste()->update();
    if (AGererSelection)
        PublierSelection();
}

// Both callers have already checked that the table exists. The entry is filled completely before
// the current display is refreshed, so that a display reading it finds the new selection, its
// split by family and its first element in agreement.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::PublierSelection()
{
    TypeInfosListe& entree = cursusmodules::Entree<TGenre>();
    entree.Selection = cursusmodules::Ensemble(FTableAffichage->GetNumerosSelectionnes());
    // Made at the first publication and then reused; later calls only fill the same object again.
    if (!entree.SelectionParFamille)
        entree.SelectionParFamille = CreerSelectionFamille();
    FTableAffichage->RenseignerSelectionFamille(*entree.SelectionParFamille);
    entree.NoElementSelectionne = FTableAffichage->NumeroPremierSelectionne();
    AfficherInfos();
    FMonde.RafraichirAffichageCourant(false);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ListeSurSelection()
{
    if (FSurRafraichissement || !FTableAffichage)
        return;
    PrendreSelectionSansEntetes<typename TGenre::TLigne>(*FListe, *FTableAffichage);
    PublierSelection();
}

template <class TGenre>
bool TFicheListeCursusModules<TGenre>::ListeSurRequeteSelection(int32_t ARow)
{
    typename TGenre::TLigne L;
    // A place that holds no row of the table is not refused here; only headings and vanished
    // records are.
    if (!FTableAffichage || !FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L))
        return true;
    if (L.FNiveauCumul == NiveauEnteteRubrique)
        return false;
    // Another user may have deleted the record since the rows were read. The user is told, the
    // display is refreshed and the selection is refused. Number 0 stands for no record and is not
    // looked up.
    if (L.Numero != 0 && !TGenre::Existe(FMonde, L.Numero)) {
        FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
        FMonde.RafraichirAffichageCourant(true);
        return false;
    }
    return true;
}

template <class TGenre>
bool TFicheListeCursusModules<TGenre>::ListeSurRequeteModification(int32_t ACol, int32_t ARow)
{
    const auto* colonne = ColonneAffichee(ACol);
    const bool oeil = colonne && colonne->Genre() == TGenre::ColVisible;
    const bool rubrique = EstRubrique(ARow);
    // A heading refuses every column. On a record, a session in consultation or without the
    // modification right may change only the eye: the name column answers false and the eye column
    // true. In other cases the row accepts, and the column's own editing flag still applies.
    if (rubrique || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitModificationCursus())
        return oeil && !rubrique;
    return true;
}

// The creation row is shown in any session that is not in consultation, even without the creation
// right, so the right has to be asked here.
template <class TGenre>
bool TFicheListeCursusModules<TGenre>::ListeSurRequeteCreation()
{
    return FMonde.Acces() != TypeAcces::Consultation && FMonde.DroitCreationCursus();
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ListeSurSuppression()
{
    // Everything is checked again because SupprimerSelection calls this directly, without going
    // through the list's delete key or the options set by InitialiserColonnes.
    if (!FTableAffichage || FMonde.Acces() == TypeAcces::Consultation || !FMonde.DroitSuppressionCursus()
        || !FMonde.DetailExiste())
        return;
    const IPtr<IAffichageListeOV> garde = GardeVie();
    const std::vector<uint32_t> numeros = FTableAffichage->GetNumerosSelectionnes();
    if (numeros.empty())
        return;
    // The numbers were copied beforehand because the deletion may change the table's selection.
    // They are passed on so that the table brings those rows up to date and the remaining
    // selection is published. The display is refreshed whatever the answer was.
    if (FMonde.Supprimer(numeros))
        MettreAJourLignesDe(numeros, true);
    FMonde.RafraichirAffichageCourant(true);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ListeSurTrierColonnes()
{
    (void)TerminerSaisie();
    if (FSurRafraichissement || !FTableAffichage)
        return;
    // A name that matches no column of the kind gives the placeholder, and that is then what the
    // table and the user's setting receive.
    const TCol colonne = cursusmodules::ColonneDeNom<TGenre>(FListe->NomColonneTri(1));
    FTableAffichage->SetColTri(colonne);
    FMonde.DefinirColonneTri(colonne);
    MettreAJourSelection(true);
}

// ---- mouse and buttons

template <class TGenre>
void TFicheListeCursusModules<TGenre>::ListeMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic)
{
    const std::vector<uint32_t> selection = cursusmodules::Entree<TGenre>().Selection.CopierVersTableau();
    // The published records are checked before the click is acted on. One missing record is enough
    // to bring the selected rows up to date and drop the click; the message appears only when a
    // single record was selected.
    for (uint32_t n : selection)
        if (!TGenre::Existe(FMonde, n)) {
            if (selection.size() == 1)
                FMonde.Message(Txt_(u"SupConstArticleNExistePlus"), QString());
            MettreAJourLignesDe(selection, false);
            return;
        }
    // The family column's title: the family pop-up under it, the cells' hints off meanwhile.
    TOzMStringList* grille = FListe->Liste();
    const auto* colonne = ACol >= 0 ? ColonneAffichee(ACol) : nullptr;
    if (ARow == 0 && colonne && colonne->Genre() == TGenre::ColFamille) {
        // The previous value is put back afterwards, not simply true, so hints that were already
        // off stay off.
        const bool hints = grille->ShowOzMHint;
        grille->ShowOzMHint = false;
        const QRect titre = grille->CellRect(ACol, 0);
        FMonde.ChoisirFamilleDansPopUp(grille->mapToGlobal(titre.bottomLeft()), FMonde.Acces() == TypeAcces::Modification);
        grille->ShowOzMHint = hints;
        ActualiserElements(true);
        return;
    }
    if (ADoubleClic || !FTableAffichage)
        return;
    typename TGenre::TLigne L;
    if (FTableAffichage->GetElementDeRang(uint32_t(std::max(0, RangDeLigne(ARow))), false, L)
        && L.FNiveauCumul == NiveauEnteteRubrique) {
        FTableAffichage->PloyerOuDeployerLaRubriqueNumero(L.FNumeroRubrique, !L.FRubriqueDeployee);
        // Folding changes the ranks below the heading, so the row count and the selection are both
        // given to the list again. Folding a heading at rank 1 over five rows brings the row at
        // rank 7 to rank 2.
        FListe->InitialiserNombreLignes(int32_t(FTableAffichage->NombreArticlesVisibles()), 1);
        MettreAJourSelection(true);
    }
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::BoutonCumulClick()
{
    // The click may already have changed the look of the button; when the action is given up, it
    // is set back to the state the list is still in.
    if (TerminerSaisie()) {
        FBtnCumul->SetDown(FSurAffichageCumulRubriques);
        return;
    }
    FSurAffichageCumulRubriques = !FSurAffichageCumulRubriques;
    FMonde.DefinirAffichageParCumul(FSurAffichageCumulRubriques);
    MontrerBoutonCumul(*FBtnCumul, FSurAffichageCumulRubriques);
    ActualiserElements(true);
    // Grouping or ungrouping gives the selected record another rank, so the list is scrolled to
    // bring it back into view.
    FListe->Liste()->AfficherLigneSelectionnee();
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::CBOrdonnerRubriquesChange()
{
    const int32_t i = FCBOrdonnerRubriques->currentIndex();
    const auto familles = FMonde.Familles();
    // The families are read afresh, so an index kept from an earlier filling may now be past the
    // end; it is ignored, as is -1 for an empty box.
    if (i < 0 || size_t(i) >= familles.size())
        return;
    FMonde.DefinirIdentFamillePourCumul(familles[size_t(i)].Ident);
    ActualiserElements(true);
}

template <class TGenre>
void TFicheListeCursusModules<TGenre>::BtnFamilleClick()
{
    if (TerminerSaisie())
        return;
    // The pop-up opens at the lower left corner of the button, in screen coordinates. Its flag is
    // true only for the access Modification, and the rows are rebuilt afterwards whatever the user
    // chose.
    FMonde.ChoisirFamilleDansPopUp(FBtnFamille->mapToGlobal(QPoint(0, FBtnFamille->height())),
                                   FMonde.Acces() == TypeAcces::Modification);
    ActualiserElements(true);
}

// Run at each publication and whenever the list asks for its information. The context passed below
// is not null here, since it is always made just before the table.
template <class TGenre>
void TFicheListeCursusModules<TGenre>::AfficherInfos()
{
    if (!FTableAffichage)
        return;
    FListe->LibelleSelection().SetCaption(QString::number(FTableAffichage->NombreSelectionnes()));
    FListe->LibelleExtraction().SetCaption(TGenre::TexteExtraction(FMonde, FContexteTable.get()));
    const TFaitsListeCursusModules& faits = TGenre::Faits();
    FTitre->setText(Txt_(FSurAffichageCumulRubriques ? faits.CleTitreParCumul : faits.CleTitre));
    FCBOrdonnerRubriques->setVisible(FSurAffichageCumulRubriques);
}

} // namespace orv
