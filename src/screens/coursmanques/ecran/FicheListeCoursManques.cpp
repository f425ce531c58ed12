/*
 * Builds the missed-courses screen and ties its period band, its list and its table of rows
 * together. Rafraichir is the centre: it turns the two day boxes into positions, has FTable
 * rebuilt for them at the list's current level, and gives the list the new row count. The columns
 * are recreated at construction and after new levels are chosen. Their widths pass between the
 * list and the saved layout through FListeColonnes, matched by column name and not by number. The
 * levels must be stored and the list's level set before Rafraichir runs, since it reads both.
 */
#include "screens/coursmanques/ecran/FicheListeCoursManques.h"

#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/AscenseurVListe.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/colonnes/ColonnesListe.h"
#include "screens/coursmanques/calcul/AffichageListeCoursManques.h"
#include "screens/coursmanques/ecran/FicheParametresCoursManques.h"
#include "screens/coursmanques/ecran/InfoColonneOVListeCoursManques.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesCours.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

using C = TypeColonneCoursManques;

// The layout of the screen, in pixels.
struct TDispositionCoursManques
{
    int32_t Marge = 6;
    int32_t HauteurTitre = 22;
    int32_t LargeurCombo = 200;
    int32_t HauteurCombo = 20;
    int32_t HauteurLigne = 19;
    int32_t TaillePolice = 11;
};

const TDispositionCoursManques& Disposition()
{
    static const TDispositionCoursManques d;
    return d;
}

// The width a column has until the saved layout supplies one for its name.
int32_t LargeurParDefaut(C AGenre)
{
    switch (AGenre) {
    case C::ColCoursManquesEtudiant: return 180;
    case C::ColCoursManquesEnseignant: return 180;
    case C::ColCoursManquesDate: return 210;
    case C::ColCoursManquesHCours:
    case C::ColCoursManquesHOblig: return 46;
    default: return 120;
    }
}

QString HintTitre(C AGenre)
{
    switch (AGenre) {
    case C::ColCoursManquesHCours:
        return TxtOuDefaut(u"EcrCoursManquesHintTous", QStringLiteral("Heures de cours manquées pour l'ensemble des cours"));
    case C::ColCoursManquesHOblig:
        return TxtOuDefaut(u"EcrCoursManquesHintOblig",
                           QStringLiteral("Heures de cours manquées uniquement pour les cours où la présence est obligatoire"));
    default: return {};
    }
}

// The whole part of a date value is its day and the fraction its time, so 35000.75 gives 35000.
TDateTime JourSeul(TDateTime ADate)
{
    return TDateTime(std::floor(ADate.Valeur()));
}

} // namespace

// The steps build on each other: the panel before its band, the list and its level before the
// columns, the boxes and columns before the first Rafraichir.
TFicheListeCoursManques::TFicheListeCoursManques(QWidget* AProprietaire, TMondeCoursManques& AMonde)
    : TImplFrameAffichageFixe(AProprietaire), FMonde(AMonde),
      FTable(FairePossede<TAffichageListeCoursManques>(
          TContexteCoursManques{AMonde.Base, AMonde.Parametres, AMonde.EleveVisible})),
      FListeColonnes(FairePossede<TColonnes>())
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelCoursManques = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the screen
    FPanelCoursManques->setObjectName(QStringLiteral("PanelCoursManques"));
    FPanelCoursManques->SetTypeTitre(EnumTypeTitre::TT_Principal);
    // Its height is the screen's layout, not that of the band's own (empty) caption.
    FPanelCoursManques->SetVertAutoSize(false);
    FBandeau = CreerBandeauPeriode(*FPanelCoursManques, TxtOuDefaut(u"EcrCoursManquesTitre", QStringLiteral("Liste des cours manqués par les étudiants")),
                                   TxtOuDefaut(u"EcrCoursManquesDu", QStringLiteral("du")),
                                   TxtOuDefaut(u"EcrCoursManquesAu", QStringLiteral("au")));
    // White bold Arial over the band's colour, the band showing through.
    EcrireBandeauEnBlanc(FBandeau, Disposition().TaillePolice);

    FListe = FairePossede<TSXSkinListe>(this).release(); // owned by the screen
    FListe->setObjectName(QStringLiteral("ListeCoursManques"));
    FListe->SetDefaultRowHeight(Disposition().HauteurLigne);
    FListe->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListe->SetAvecBouton(TBoutonListe::Cle, true);
    FListe->SetBoutonActive(TBoutonListe::Cle, true);

    // Every row shown to begin with.
    const size_t niveaux = ColonnesCumulDepuisReglage(FMonde.Cumuls ? FMonde.Cumuls() : std::vector<uint8_t>{}).size();
    // One level more than the cumulation levels, for the detail rows: the four default levels give
    // 5.
    FListe->SetNombreNiveaux(int(niveaux) + 1);
    FListe->SetNiveauCourant(int(niveaux) + 1);

    FBandeau.Debut->OnChange = [this] { Rafraichir(); };
    FBandeau.Fin->OnChange = [this] { Rafraichir(); };
    FListe->OnBoutonCleClick = [this](TSXSkinListe*) { BoutonCleClick(); };
    FListe->OnBoutonNiveauClick = [this](TSXSkinListe*) { BoutonNiveauClick(); };
    // The list's request to modify a cell serves here as the click that folds or unfolds a row; no
    // cell value is edited.
    FListe->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& ACellule) {
        CliquerLigne(ACellule.Y);
        return true;
    };
    FListe->SurParseur = [this](TSXSkinListe*, const QString& AChaine) { return Parseur(AChaine); };
    // The hint's column and row are first converted to grid coordinates: Hint takes a column
    // counted from 0 and a row that counts the title rows.
    FListe->SurAccederHint = [this](TSXSkinListe*, int32_t ACol, int32_t ARow, QString& ANomCol, int32_t&) {
        ANomCol.clear();
        return Hint(TSXSkinListe::ColonneGrilleDuHint(ACol), FListe->LigneGrilleDuHint(ARow));
    };
    // Disposer has to follow a width change because the list is only as wide as its columns
    // together, up to the width of the screen.
    FListe->OnColWidthsChanged = [this](TSXSkinListe*) {
        CopierLargeurs();
        Disposer();
    };

    InitialiserCombosDates();
    InitialiserColonnes();
    Rafraichir();
    // Subscribed last, because a change of the display weeks runs SurChangementDomaine, which
    // needs the boxes, the list and the table in place.
    FAbonnementPeriode.emplace(FMonde.DefinirSurChangementPeriode, [this] { SurChangementDomaine(); });
}

TFicheListeCoursManques::~TFicheListeCoursManques()
{
    // The world calls the screen no more before its columns are saved.
    FAbonnementPeriode.reset();
    // The list is a child widget that goes with the base class, after this body, so its widths can
    // still be read here.
    SauverColonnes();
}

// Answered by the table and not by the stored setting.
TColonnesCumulCoursManques TFicheListeCoursManques::GetColonnesCumul()
{
    return FTable->ColonnesCumul();
}

int32_t TFicheListeCoursManques::GetNiveauCumul()
{
    return FTable->NiveauCumul();
}

// Empty display weeks leave both boxes empty, the case Rafraichir tests for. When the weeks move,
// the chosen weekdays are kept: with weeks 3 to 4 replaced by 5 to 6, a start on Tuesday of week 3
// becomes Tuesday of week 5.
void TFicheListeCoursManques::InitialiserCombosDates()
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
    InitialiserCombosPeriode(*FBandeau.Debut, *FBandeau.Fin, grille, semaines, FMonde.DerniereDateDebut,
                             FMonde.DerniereDateFin);
}

// Recreates the columns: the levels in their stored order, then the date and the hours. It drops
// the current widths, so a caller that wants them kept runs SauverColonnes first.
void TFicheListeCoursManques::InitialiserColonnes()
{
    FListe->SupprimerColonnes(false);
    FListe->SetFixedRows(1);
    FListe->SetFixedCols(0);
    std::vector<C> genres = ColonnesCumulDepuisReglage(FMonde.Cumuls ? FMonde.Cumuls() : std::vector<uint8_t>{});
    genres.push_back(C::ColCoursManquesDate);
    genres.push_back(C::ColCoursManquesHCours);
    // Tested only when the columns are rebuilt: the column does not come or go on a mere
    // Rafraichir.
    if (FMonde.Base.RequetesCours()->AuMoinsUnCoursAvecAppelOblig())
        genres.push_back(C::ColCoursManquesHOblig);
    for (C genre : genres)
        FListe->AjouterColonne(
            FairePossede<TInfoColonneOVListeCoursManques>(*FTable, genre, LargeurParDefaut(genre), HintTitre(genre)));
    // The saved widths over the defaults, by column name.
    FListeColonnes->SupprimerColonnes();
    // FListeColonnes is refilled with the same names and the default widths, and the saved layout
    // is then read over it; without a layout the defaults stand.
    for (size_t i = 0; i < genres.size(); ++i)
        FListeColonnes->AjouterColonne(NomColonneCoursManques(genres[i]), TInfoColonneOVListeCoursManques::Titre(genres[i]),
                                       QString(), uint32_t(i), true, false, uint32_t(LargeurParDefaut(genres[i])));
    if (TProprietes* disposition = FMonde.Disposition ? FMonde.Disposition() : nullptr)
        FListeColonnes->SetTProprietesPourSauvegarde(*disposition);
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c)) {
        const int32_t numero = FListe->NumeroColonneParNom(c->NomIdent);
        // List columns are numbered from 1, and a lower number means the list has no column of
        // that name. A width of 0 leaves the default in place.
        if (numero >= 1 && c->Largeur > 0)
            FListe->ModifierLargeurColonne(numero, int32_t(c->Largeur));
    }
    Disposer();
}

// Looks up each kind by name, keeps those the list has and sorts them by column number. Hint
// relies on that order to turn a column index counted from 0 into a kind.
std::vector<TypeColonneCoursManques> TFicheListeCoursManques::GenresColonnes() const
{
    std::vector<C> r;
    for (C genre : {C::ColCoursManquesEtudiant, C::ColCoursManquesMatiere, C::ColCoursManquesType,
                    C::ColCoursManquesEnseignant, C::ColCoursManquesPromotion, C::ColCoursManquesDate,
                    C::ColCoursManquesHCours, C::ColCoursManquesHOblig}) {
        const int32_t n = FListe->NumeroColonneParNom(NomColonneCoursManques(genre));
        if (n >= 1)
            r.push_back(genre);
    }
    std::sort(r.begin(), r.end(), [this](C A, C B) {
        return FListe->NumeroColonneParNom(NomColonneCoursManques(A)) < FListe->NumeroColonneParNom(NomColonneCoursManques(B));
    });
    return r;
}

void TFicheListeCoursManques::CopierLargeurs()
{
    TColonne* c = nullptr;
    for (bool ok = FListeColonnes->GetPremiereColonne(c); ok; ok = FListeColonnes->GetColonneSuivante(c)) {
        const int32_t numero = FListe->NumeroColonneParNom(c->NomIdent);
        // The width is raised to 0 before the cast because a negative one would wrap: -1 would
        // become 4294967295.
        if (numero >= 1)
            c->Largeur = uint32_t(std::max(0, FListe->LargeurColonne(numero)));
    }
}

void TFicheListeCoursManques::SauverColonnes()
{
    CopierLargeurs();
    if (TProprietes* disposition = FMonde.Disposition ? FMonde.Disposition() : nullptr)
        FListeColonnes->GetTProprietesPourSauvegarde(*disposition);
}

// Rebuilds the rows from the boxes, the stored levels and the list's current level. Groups folded
// or unfolded by hand return to the state of that level.
void TFicheListeCoursManques::Rafraichir()
{
    // With an empty box there is no day to convert to a position, so the table is emptied instead.
    if (FBandeau.Debut->count() > 0 && FBandeau.Fin->count() > 0) {
        const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
        // The base's factory supplies a position that carries the time grid's parameters, which
        // the two conversions below need; the end starts as a copy of it.
        TypeSemaineEtPlace debut = FMonde.Base.FactoryTypeSemaineEtPlace()->GetSemaineEtPlace();
        TypeSemaineEtPlace fin = debut;
        DonnerDebutPeriodeComboDate(*FBandeau.Debut, debut.Parametres, semaines, debut);
        DonnerFinPeriodeComboDate(*FBandeau.Fin, fin.Parametres, semaines, fin);
        // The days are kept in the world for the next filling of the boxes. The end day too is
        // taken from the start of its place, since an end at midnight would round down to the
        // following day.
        FMonde.DerniereDateDebut = JourSeul(debut.EnDateHeure(TypePositionPlage::H_Debut));
        FMonde.DerniereDateFin = JourSeul(fin.EnDateHeure(TypePositionPlage::H_Debut));
        // Only the places of the two positions are passed; the weeks come from the display domain.
        FTable->Initialiser(semaines, debut.Place, fin.Place,
                            ColonnesCumulDepuisReglage(FMonde.Cumuls ? FMonde.Cumuls() : std::vector<uint8_t>{}),
                            FListe->NiveauCourant());
    } else {
        FTable->Clear();
    }
    // The list draws from the table, so its row count must be renewed after every change in the
    // number of visible rows.
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesVisibles()), 2);
}

// The boxes come first, since Rafraichir converts their selection against the new weeks.
void TFicheListeCoursManques::SurChangementDomaine()
{
    InitialiserCombosDates();
    Rafraichir();
}

void TFicheListeCoursManques::BoutonCleClick()
{
    // Saved before the dialog opens, because InitialiserColonnes later reads the widths back from
    // the layout. They are therefore saved even when the choice is cancelled.
    SauverColonnes();
    // A working copy: a chooser may clear it and return false, and the stored levels stay as they
    // were.
    TColonnesCumulCoursManques niveaux =
        ColonnesCumulDepuisReglage(FMonde.Cumuls ? FMonde.Cumuls() : std::vector<uint8_t>{});
    const bool valide = FMonde.ChoisirCumuls ? FMonde.ChoisirCumuls(niveaux) : ExecuterParametresCoursManques(niveaux, this);
    if (!valide)
        return;
    // The dialog keeps one to four levels; a stored value outside that is read as the default.
    niveaux = ColonnesCumulDepuisReglage(ReglageDepuisColonnesCumul(niveaux));
    // Stored before the rebuild, since InitialiserColonnes and Rafraichir each read the levels
    // again through Cumuls.
    if (FMonde.DefinirCumuls)
        FMonde.DefinirCumuls(ReglageDepuisColonnesCumul(niveaux));
    // Emptied first, so that no row grouped by the old levels stays under the new columns.
    FTable->Clear();
    // Set before Rafraichir, which passes the current level to the table: three levels give 4, so
    // every row shows.
    FListe->SetNombreNiveaux(int(niveaux.size()) + 1);
    FListe->SetNiveauCourant(int(niveaux.size()) + 1);
    InitialiserColonnes();
    Rafraichir();
}

// The list already holds the new level here. With two students at level 1 there are 2 rows, 3 once
// one is unfolded, and 2 again after a new click on level 1.
void TFicheListeCoursManques::BoutonNiveauClick()
{
    Rafraichir();
}

void TFicheListeCoursManques::CliquerLigne(int32_t ARow)
{
    // Ranks start at 1 below the title rows: with one title row, grid row 1 gives 1 - 1 + 1 = 1,
    // and row 0 gives 0, which is ignored.
    const int32_t rang = ARow - FListe->FixedRows() + 1;
    if (rang < 1)
        return;
    FTable->PloyerOuDeployerArticleDeRang(uint32_t(rang));
    FListe->InitialiserNombreLignes(int32_t(FTable->NombreArticlesVisibles()), 2);
}

int32_t TFicheListeCoursManques::Parseur(const QString& AChaine) const
{
    return FTable->GetRangPourParseur(AChaine);
}

QString TFicheListeCoursManques::Hint(int32_t ACol, int32_t ARow)
{
    const std::vector<C> genres = GenresColonnes();
    if (ACol < 0 || size_t(ACol) >= genres.size())
        return {};
    const QString nom = NomColonneCoursManques(genres[size_t(ACol)]);
    const QString hint = FTable->GetHint(nom, uint32_t(ARow - FListe->FixedRows() + 1));
    // Only a text the column cuts.
    const int32_t largeur = FListe->LargeurColonne(FListe->NumeroColonneParNom(nom));
    // Measured in the list's own font; a text exactly as wide as the column still fits and gives
    // no hint.
    if (hint.isEmpty() || QFontMetrics(FListe->font()).horizontalAdvance(hint) <= largeur)
        return {};
    return hint;
}

void TFicheListeCoursManques::Disposer()
{
    // For a screen of 1200 by 500 the panel is 1188 wide, the list starts at 6 + 22 + 5 = 33, is
    // 500 - 33 - 1 = 466 high and at most 1193 wide. The lower bound of 0 prevents negative sizes
    // while the screen is smaller than its margins.
    const TDispositionCoursManques& d = Disposition();
    FPanelCoursManques->setGeometry(d.Marge, d.Marge, std::max(0, width() - 2 * d.Marge), d.HauteurTitre);
    DisposerBandeauPeriode(FBandeau, 11, 5, d.LargeurCombo, d.HauteurCombo);
    const int32_t haut = d.Marge + d.HauteurTitre + 5;
    const int32_t largeur = std::min(FListe->LargeurTotale(), std::max(0, width() - 7));
    FListe->setGeometry(3, haut, largeur, std::max(0, height() - haut - 1));
}

} // namespace orv
