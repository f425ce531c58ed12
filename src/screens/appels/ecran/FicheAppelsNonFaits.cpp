/*
 * Shows the calls not made for a period chosen in two day boxes, as a list grouped by teacher or
 * by day. The boxes give the period, FTable works out the lines from it, and FListe is only told
 * how many lines are visible, so a change to the table has to be followed by a new row count and
 * new labels. Recalculer does this for the period, while folding skips the recalculation and
 * changes only what is visible. The chosen dates are written back to the shared FMonde, from which
 * the next refill of the boxes starts.
 */
#include "screens/appels/ecran/FicheAppelsNonFaits.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/InfosLibelle.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/appels/ecran/InfoColonneOVAppelsNonFaits.h"
#include "screens/appels/tables/AffichageAppelsNonFaits.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <array>
#include <cmath>

namespace orv {

namespace {

using C = TypeColonneAppelsNonFaits;

constexpr int32_t HauteurTitreAppels = 26;
constexpr int32_t MargeAppels = 6;
constexpr int32_t LargeurComboAppels = 200;
constexpr int32_t HauteurComboAppels = 20;
constexpr int32_t HauteurLigneAppels = 19;

// Column widths by the main window's width class (1 to 7).
constexpr std::array<int32_t, 7> LargeursTextes{165, 175, 190, 190, 190, 190, 190};
constexpr std::array<int32_t, 7> LargeursMatiere{145, 155, 170, 170, 170, 170, 170};
constexpr int32_t LargeurType = 60;

int32_t LargeurColonneAppels(C AColonne, uint8_t AGenreTaille)
{
    // The value indexes the width tables directly; the cap at 6, their last entry, keeps a larger
    // class from reading past the end.
    const size_t i = std::min<size_t>(AGenreTaille, 6);
    switch (AColonne) {
    case C::ColAppelsNonFaitsMatiere: return LargeursMatiere[i];
    case C::ColAppelsNonFaitsType: return LargeurType;
    default: return LargeursTextes[i];
    }
}

// The whole part of the value is the day and the fraction is the time, so flooring 100.75 gives
// 100, the same day at midnight.
TDateTime JourSeul(TDateTime ADate)
{
    return TDateTime(std::floor(ADate.Valeur()));
}

} // namespace

// AMonde is kept by reference and must outlive the screen. The constructor builds the columns but
// no rows: these come with the first ActualiserCadre or change of display weeks.
TFicheAppelsNonFaits::TFicheAppelsNonFaits(QWidget* AProprietaire, TMondeAppelsNonFaits& AMonde)
    : TImplFrameAffichageFixe(AProprietaire), FMonde(AMonde),
      FTable(FairePossede<TAffichageAppelsNonFaits>(TContexteAppelsNonFaits{AMonde.Base, AMonde.Parametres}))
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = new QWidget(this);
    FPanelTitre->setObjectName(QStringLiteral("PanelTitreAppelsNonFaits"));
    FBandeau = CreerBandeauPeriode(*FPanelTitre, TxtOuDefaut(u"EcrAppelsNonFaitsTitre", QStringLiteral("Appels non faits")),
                                   TxtOuDefaut(u"EcrAppelsNonFaitsDu", QStringLiteral("Du")),
                                   TxtOuDefaut(u"EcrAppelsNonFaitsAu", QStringLiteral("Au")));

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("ListeAppelsNonFaits"));
    FListe->SetDefaultRowHeight(HauteurLigneAppels);
    FListe->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListe->SetAvecBouton(TBoutonListe::Deploiement, true);
    FListe->SetBoutonActive(TBoutonListe::Deploiement, true);

    // The button that swaps the grouping sits over the title row, on the line between the two
    // leading columns.
    FBtnInverser = FairePossede<TSXbsSkinButton>(this).release(); // owned by the screen
    FBtnInverser->setObjectName(QStringLiteral("BtnInverser"));
    FBtnInverser->SetCaption(QStringLiteral("<->"));
    FBtnInverser->setToolTip(TxtOuDefaut(u"EcrAppelsNonFaitsPermuter", QStringLiteral("Permuter les colonnes")));
    FBtnInverser->hide();

    // A choice in a box runs Recalculer and not RemplirEtRecalculer, which would fill again the
    // very box being used.
    FBandeau.Debut->OnChange = [this] { Recalculer(); };
    FBandeau.Fin->OnChange = [this] { Recalculer(); };
    FBtnInverser->OnClick = [this] { InverserRegroupement(); };
    FListe->OnBoutonDeploiementClick = [this](TSXSkinListe* AListe) { DeployerTous(AListe->EstDeployee()); };
    // The list's edit request serves as the click on a row: no cell is edited, the row's group is
    // folded or unfolded instead.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& ACellule) {
        CliquerLigne(ACellule.Y);
        return true;
    };
    FListe->SurAfficherInfos = [this](TSXSkinListe*) { AfficherInfos(); };
    // The list's width and the swap button's place both depend on the column widths, so a resized
    // column needs a new layout.
    FListe->OnColWidthsChanged = [this](TSXSkinListe*) { Disposer(); };
    InitialiserColonnes();
    // A change of the user's display weeks changes the boxes' weeks: they are refilled.
    FAbonnementPeriode.emplace(FMonde.DefinirSurChangementPeriode, [this] { RemplirEtRecalculer(); });
}

// Defined here because the header only forward-declares the table's type. FAbonnementPeriode is
// declared after FTable and so is destroyed first: the handler is withdrawn while the table still
// exists.
TFicheAppelsNonFaits::~TFicheAppelsNonFaits() = default;

// Rebuilds the columns from the table's current grouping, so a new grouping must be set on FTable
// before this is called.
void TFicheAppelsNonFaits::InitialiserColonnes()
{
    FListe->SupprimerColonnes(false);
    FListe->SetFixedRows(1);
    FListe->SetFixedCols(0);
    const uint8_t taille = InfoRetaillageCourante().GenreTailleColonne;
    const bool parEnseignant = FTable->ColonCumul() == TypeColonCumulAppelsNonFaits::ccEnseignant;
    // Only the two leading columns trade places: by teacher the order starts Enseignant, Jour, by
    // day Jour, Enseignant, and the other four stay as they are.
    const C premiere = parEnseignant ? C::ColAppelsNonFaitsEnseignant : C::ColAppelsNonFaitsJour;
    const C seconde = parEnseignant ? C::ColAppelsNonFaitsJour : C::ColAppelsNonFaitsEnseignant;
    for (C colonne : {premiere, seconde, C::ColAppelsNonFaitsPromotion, C::ColAppelsNonFaitsMatiere,
                      C::ColAppelsNonFaitsType, C::ColAppelsNonFaitsSalle})
        FListe->AjouterColonne(
            FairePossede<TInfoColonneOVAppelsNonFaits>(colonne, *FTable, LargeurColonneAppels(colonne, taille)));
    FBtnInverser->show();
    Disposer();
}

TypeSemaineEtPlace TFicheAppelsNonFaits::GetSemaineEtPlaceDebut()
{
    // The place starts from the base's factory because its Parametres are needed to read the box,
    // which then fills in the same object.
    TypeSemaineEtPlace p = FMonde.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace();
    DonnerDebutPeriodeComboDate(*FBandeau.Debut, p.Parametres, FMonde.Parametres.DomaineAffichage(), p);
    return p;
}

TypeSemaineEtPlace TFicheAppelsNonFaits::GetSemaineEtPlaceFin()
{
    TypeSemaineEtPlace p = FMonde.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace();
    DonnerFinPeriodeComboDate(*FBandeau.Fin, p.Parametres, FMonde.Parametres.DomaineAffichage(), p);
    return p;
}

TypeColonCumulAppelsNonFaits TFicheAppelsNonFaits::GetColonneCumul()
{
    return FTable->ColonCumul();
}

// The flag makes no difference here: a refresh refills the boxes and recalculates the rows.
void TFicheAppelsNonFaits::ActualiserCadre(bool)
{
    RemplirEtRecalculer();
}

void TFicheAppelsNonFaits::RemplirEtRecalculer()
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
    // Neither box keeps the end from lying before the start: both show days of their own week.
    InitialiserCombosPeriode(*FBandeau.Debut, *FBandeau.Fin, grille, semaines, FMonde.DerniereDateDebut,
                             FMonde.DerniereDateFin);
    Recalculer();
}

void TFicheAppelsNonFaits::Recalculer()
{
    // Without display weeks the boxes are empty and give no period. The table is emptied and the
    // stored dates are left alone, so they can still be used once weeks are displayed again.
    if (FBandeau.Debut->count() == 0 || FBandeau.Fin->count() == 0) {
        FTable->Vider();
    } else {
        const TypeSemaineEtPlace debut = GetSemaineEtPlaceDebut();
        const TypeSemaineEtPlace fin = GetSemaineEtPlaceFin();
        FMonde.DerniereDateDebut = JourSeul(debut.EnDateHeure(TypePositionPlage::H_Debut));
        // The end is also taken at the start of its slot, since only its day is kept; the table
        // below still receives the exact end place.
        FMonde.DerniereDateFin = JourSeul(fin.EnDateHeure(TypePositionPlage::H_Debut));
        FTable->Initialiser(FMonde.Parametres.DomaineAffichage(), debut.Place, fin.Place);
    }
    // Visible lines include the group lines: three calls under two unfolded groups make 5 rows.
    FListe->InitialiserNombreLignes(FTable->NombreArticlesVisibles(), 2);
    AfficherInfos();
}

void TFicheAppelsNonFaits::InverserRegroupement()
{
    FListe->hide();
    // Selected rows are known by position, and after the swap the same positions hold other lines.
    FListe->DeselectionnerLignes();
    FTable->SetColonCumul(FTable->ColonCumul() == TypeColonCumulAppelsNonFaits::ccEnseignant
                              ? TypeColonCumulAppelsNonFaits::ccJour
                              : TypeColonCumulAppelsNonFaits::ccEnseignant);
    InitialiserColonnes();
    FListe->SetBoutonActive(TBoutonListe::Deploiement, true);
    Recalculer();
    FListe->show();
}

void TFicheAppelsNonFaits::DeployerTous(bool ADeploye)
{
    FListe->DeselectionnerLignes();
    // Only the visibility of lines changes, so the period is not read again: with three calls in
    // two groups the list goes between 5 rows and 2.
    FTable->ChangerDeployementTous(ADeploye);
    FListe->InitialiserNombreLignes(FTable->NombreArticlesVisibles(), 2);
    AfficherInfos();
}

void TFicheAppelsNonFaits::CliquerLigne(int32_t ARow)
{
    // Ranks start at 1 below the title rows: with one fixed row, list row 1 is rank 1 and row 3 is
    // rank 3.
    FTable->PloyerOuDeployerArticleDeRang(ARow - FListe->FixedRows() + 1);
    FListe->InitialiserNombreLignes(FTable->NombreArticlesVisibles(), 2);
    AfficherInfos();
}

QString TFicheAppelsNonFaits::TexteSelection() const
{
    int32_t n = 0;
    for (int32_t i = 0; i < FListe->NombreLignesSelectionnees(); ++i) {
        const TypeAffichageAppelsNonFaits* ligne = FTable->Ligne(int32_t(FListe->LigneSelectionnee(i)));
        // Group lines may be selected but are not calls: a group line selected with its two
        // courses counts 2.
        if (ligne && !ligne->EstLigneCumul)
            ++n;
    }
    return QString::number(n);
}

QString TFicheAppelsNonFaits::TexteExtraction() const
{
    // Counts the calls in the table, not the visible rows, so folding a group leaves the number
    // unchanged.
    return QString::number(FTable->NombreAppelsNonFaits());
}

void TFicheAppelsNonFaits::AfficherInfos()
{
    FListe->LibelleSelection().SetCaption(TexteSelection());
    FListe->LibelleExtraction().SetCaption(TexteExtraction());
}

void TFicheAppelsNonFaits::Disposer()
{
    FPanelTitre->setGeometry(MargeAppels, MargeAppels, std::max(0, width() - 2 * MargeAppels), HauteurTitreAppels);
    DisposerBandeauPeriode(FBandeau, 4, 20, LargeurComboAppels, HauteurComboAppels);

    const int32_t haut = MargeAppels + HauteurTitreAppels + MargeAppels;
    // The list is as wide as its columns, up to the screen's width less the left margin of 6 and
    // one pixel on the right: 993 at most for a width of 1000.
    const int32_t largeur = std::min(FListe->LargeurTotale(), std::max(0, width() - 7));
    FListe->setGeometry(MargeAppels, haut, largeur, std::max(0, height() - haut - 1));
    if (FListe->ColCount() >= 2) {
        // Centres the square button on the edge between the first two columns: with a first column
        // of 190 the edge is at 196, and the 21-pixel button starts at 186.
        const int32_t ligne = MargeAppels + FListe->LargeurColonne(1);
        const int32_t cote = HauteurLigneAppels + 2;
        FBtnInverser->setGeometry(ligne - cote / 2, haut + 1, cote, cote);
        // The button and the list are siblings, so it must be raised to stay visible above the
        // title row.
        FBtnInverser->raise();
    }
}

} // namespace orv
