/*
 * Shows one list of teachers in three guises, chosen by FOptions.Affichage. LireOptions copies the
 * settings of FMonde into FOptions, at construction and again whenever DefinirColonnes runs;
 * headings, cells, widths, title and mouse handling then read that copy, so they agree with the
 * columns last defined. Mouse events of the grid arrive through callbacks set in the constructor,
 * and lead either to a teacher's course details or to the base menu. A picture button laid over
 * the grid opens the same menu and has to be repositioned whenever the title cell beneath it
 * moves.
 */
#include "screens/cfa/EcrListeProfesseursCFA.h"

#include "controls/boutons/PanelBoutonImage.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/socle/CacheImages.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "domain/ressources/Ressource.h"
#include "rules/ressources/ControleCFA.h"
#include "screens/cfa/FicheParamRecapitulatifAnnuelCFA.h"
#include "screens/cfa/ListesProfesseursCFA.h"
#include "screens/cfa/MondeListesProfesseursCFA.h"
#include "screens/listes/ressources/AffichageListeProfesseur.h"

#include <QEvent>
#include <QMenu>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

using CP = TypeColonneProf;
using A = TypeAffichageProfesseursCFA;

namespace {

// The list's cell under the mouse with its shown column; none outside the shown columns.
std::optional<std::pair<TListCoord, CP>> CelluleSouris(TOzMStringList& AGrille, const std::vector<CP>& AColonnes,
                                                       int32_t AX, int32_t AY)
{
    const TListCoord cellule = AGrille.MouseCoord(AX, AY);
    // With 5 shown columns, X from 0 to 4 passes, while -1 and 5 give none. Y is not checked here:
    // the callers tell title rows from teacher rows themselves.
    if (cellule.X < 0 || size_t(cellule.X) >= AColonnes.size())
        return std::nullopt;
    return std::pair{cellule, AColonnes[size_t(cellule.X)]};
}

} // namespace

TFicheListeProfesseursCFA::TFicheListeProfesseursCFA(QWidget* AProprietaire, IMondeListesProfesseursCFA& AMonde)
    : TCadreListeProfesseursCFA(AProprietaire, AMonde, NomClasse, QStringLiteral("ListeProfesseursCFA"))
{
    // Read before the button and the callbacks exist, because placement and mouse handling both
    // depend on FOptions.Affichage.
    LireOptions();
    FPanelBtnPopup1 = CreerPanelBoutonImage(Liste(), QStringLiteral("PanelBtnPopup1"),
                                            DonnerImageDepuisCache(QStringLiteral("choixFamille")),
                                            [this] { BtnPopup1Click(); });
    Liste()->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        ListeMouseUp(ABouton, AX, AY);
    };
    Liste()->OnMouseMove = [this](TSXSkinListe*, Qt::KeyboardModifiers, int32_t AX, int32_t AY) { ListeMouseMove(AX, AY); };
    // The button follows its title cell when the list scrolls or its viewport changes size.
    Liste()->OnTopLeftChanged = [this](TSXSkinListe*) { PlacerBoutonBase(); };
    Liste()->Liste()->viewport()->installEventFilter(this);
}

bool TFicheListeProfesseursCFA::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::Resize && AObjet == Liste()->Liste()->viewport())
        PlacerBoutonBase();
    // The base class still receives the event, resize included; placing the button does not
    // consume it.
    return TCadreListeProfesseursCFA::eventFilter(AObjet, AEvenement);
}

void TFicheListeProfesseursCFA::PlacerBoutonBase()
{
    // Until the constructor has created the button there is nothing to place, so an earlier call
    // does nothing.
    if (!FPanelBtnPopup1)
        return;
    const std::vector<CP> colonnes = ColonnesAffichees();
    // The first shown base column carries the button. If two name columns precede it, its index is
    // 2 and the cell measured below is column 2 of title row 0.
    const auto base = std::find_if(colonnes.begin(), colonnes.end(), [](CP c) { return EstColonneBaseCFA(c); });
    if (FOptions.Affichage != A::RecapAnnuel || base == colonnes.end()) {
        FPanelBtnPopup1->hide();
        return;
    }
    TOzMStringList* grille = Liste()->Liste();
    const QRect cellule = grille->CellRect(int32_t(base - colonnes.begin()), 0);
    const QSize taille = FPanelBtnPopup1->size();
    // The cell must hold the inset plus the whole button. With a button 16 wide and an inset of 2,
    // a cell of 17 hides it and one of 18 shows it.
    if (cellule.isEmpty() || cellule.width() < taille.width() + Disposition.RetraitBoutonGroupe) {
        FPanelBtnPopup1->hide();
        return;
    }
    // The cell's rectangle is in viewport coordinates and is translated to those of Liste().
    // Vertically the button is centred: a cell 40 high and a button 16 high leave 12 above it.
    const QPoint coin = grille->viewport()->mapTo(
        Liste(), QPoint(cellule.left() + Disposition.RetraitBoutonGroupe,
                        cellule.top() + (cellule.height() - taille.height()) / 2));
    // This runs on every scroll and resize, so the button is moved or shown only when its state
    // really differs.
    if (FPanelBtnPopup1->pos() != coin)
        FPanelBtnPopup1->move(coin);
    if (!FPanelBtnPopup1->isVisible())
        FPanelBtnPopup1->show();
}

void TFicheListeProfesseursCFA::ListeMouseUp(Qt::MouseButton ABouton, int32_t AX, int32_t AY)
{
    // The order matters: TerminerSaisieDynamique is reached only for a left click outside the
    // weekly follow-up, so other clicks do not touch an entry in progress. When it returns true
    // the click is dropped, as in BtnPopup1Click.
    if (ABouton != Qt::LeftButton || FOptions.Affichage == A::SuiviHebdo || TerminerSaisieDynamique(false))
        return;
    TOzMStringList* grille = Liste()->Liste();
    const auto souris = CelluleSouris(*grille, ColonnesAffichees(), AX, AY);
    if (!souris)
        return;
    const auto [cellule, colonne] = *souris;
    // Rows from FixedRows on belong to teachers, those above are titles. A click on a teacher row
    // ends in this branch, whether or not its column has details.
    if (cellule.Y >= grille->FixedRows()) {
        const char16_t* sousFamille = SousFamilleDetailCFA(colonne);
        TypeAffichageListeProfesseur L;
        // Ligne is asked only when the column has a detail rubric, and it must succeed before
        // L.Numero is used. A negative rank is raised to 0 before the conversion to unsigned.
        if (sousFamille && Ligne(uint32_t(std::max(0, RangDeLigne(cellule.Y))), L))
            FMonde.DetailCours(L.Numero, QString::fromUtf16(sousFamille));
        return;
    }
    // Only row 0, which holds the group titles, opens the menu; a click on a lower title row does
    // nothing.
    if (FOptions.Affichage != A::RecapAnnuel || cellule.Y != 0 || !EstColonneBaseCFA(colonne))
        return;
    // The anchor is the top left of row 1 in the clicked column, so the menu opens below the group
    // title instead of covering it.
    MontrerMenuBase(grille->mapToGlobal(grille->BoxRect(cellule.X, 1, cellule.X, 1).topLeft()));
}

void TFicheListeProfesseursCFA::ListeMouseMove(int32_t AX, int32_t AY)
{
    // Beside the weekly follow-up the list leaves the cursor alone.
    if (FOptions.Affichage == A::SuiviHebdo)
        return;
    TOzMStringList* grille = Liste()->Liste();
    const auto souris = CelluleSouris(*grille, ColonnesAffichees(), AX, AY);
    if (!souris)
        return;
    const auto [cellule, colonne] = *souris;
    if (cellule.Y >= grille->FixedRows()) {
        const bool detail = SousFamilleDetailCFA(colonne) != nullptr;
        // The cursor is set in both cases, otherwise the double-click shape would remain after the
        // pointer moves on to a column without details.
        grille->viewport()->setCursor(detail ? CurseurPartage(CurseurDoubleClic) : QCursor(Qt::ArrowCursor));
    } else if (cellule.Y >= 0 && !grille->LaColonneAUnHint(cellule.X + 1)) {
        // Titles with a hint keep whatever cursor they have. LaColonneAUnHint is given X + 1, so
        // column 0 is asked about as 1.
        grille->viewport()->setCursor(QCursor(Qt::ArrowCursor));
    }
}

void TFicheListeProfesseursCFA::BtnPopup1Click()
{
    if (TerminerSaisieDynamique(false))
        return;
    MontrerMenuBase(FPanelBtnPopup1->mapToGlobal(QPoint(0, FPanelBtnPopup1->height())));
}

void TFicheListeProfesseursCFA::MontrerMenuBase(const QPoint& APoint)
{
    // The menu is a local object, so FMonde.MontrerMenu must have finished with it by the time it
    // returns.
    QMenu menu;
    RemplirMenuBaseAnnuelle(menu, FMonde);
    FMonde.MontrerMenu(menu, APoint);
}

// Returns how far the group title is shifted to the right, 0 meaning no shift. The width test
// matches the one in PlacerBoutonBase: change both together, or a title will be indented without a
// button or painted beneath one.
int32_t TFicheListeProfesseursCFA::GroupePeint(TypeColonneProf AGenre, const QRect& ACellule)
{
    // The base group of the recap carries the button at its left, vertically centred, and its
    // title starts further right.
    if (FOptions.Affichage != A::RecapAnnuel || !EstColonneBaseCFA(AGenre)
        || ACellule.width() < FPanelBtnPopup1->width() + Disposition.RetraitBoutonGroupe)
        return 0;
    return Disposition.RetraitBoutonGroupe + Disposition.RetraitTitreApresBouton;
}

QString TFicheListeProfesseursCFA::HintTitre(TypeColonneProf AGenre) const
{
    return HintTitreProfesseurCFA(AGenre, FOptions);
}

void TFicheListeProfesseursCFA::LireOptions()
{
    FOptions.Affichage = AffichageProfesseursCFADeCle(FMonde.IdentifiantAffichage());
    // Needs Affichage from the line above. Outside the recap Actualise stays false, whatever
    // ValeursActualisees would answer.
    FOptions.Actualise = FOptions.Affichage == A::RecapAnnuel && FMonde.ValeursActualisees();
    FOptions.DroitQuotites = FMonde.DroitQuotites();
    FOptions.Recapitulatif = FMonde.RecapitulatifAnnuel();
    FOptions.Consultation = FMonde.Consultation();
    FOptions.Seuils = FMonde.SeuilsStatut();
}

std::vector<TColonneProfesseurCFA> TFicheListeProfesseursCFA::DefinirColonnes()
{
    // Settings may have changed since the constructor, through the dialog for instance, so they
    // are read again before the columns are chosen.
    LireOptions();
    return ColonnesProfesseursCFA(FOptions);
}

TCelluleProfesseurCFA TFicheListeProfesseursCFA::Cellule(TypeColonneProf AGenre, uint32_t ARang)
{
    TypeAffichageListeProfesseur L;
    if (!Ligne(ARang, L))
        return {};
    const TypeRessource& P = L.Professeur;
    // Only the columns that show figures pay for the computation.
    const bool avecFigures = AGenre != CP::ColProfNom && AGenre != CP::ColProfPrenom && AGenre != CP::ColProfCivilite
                             && AGenre != CP::ColProfStatut;
    TFormatTextesCFA format;
    format.Actualise = FOptions.Actualise;
    // The status and civility names are looked up only for their own column; the other columns
    // receive empty strings.
    return CelluleProfesseurCFA(AGenre, P, avecFigures ? FiguresDeLigne(L) : TFiguresControleCFA{}, format, FOptions,
                                AGenre == CP::ColProfStatut ? FMonde.NomStatut(P.NumeroStatut) : QString(),
                                AGenre == CP::ColProfCivilite ? FMonde.NomCivilite(P.NumeroCivilite) : QString());
}

std::vector<TEnteteColonneCFA> TFicheListeProfesseursCFA::Entetes() const
{
    return EntetesProfesseursCFA(ColonnesAffichees(), FOptions.Affichage, FOptions.Actualise);
}

int32_t TFicheListeProfesseursCFA::LargeurInitiale(TypeColonneProf AGenre) const
{
    return AGenre == CP::ColProfNom || AGenre == CP::ColProfPrenom ? 92 : 42;
}

int32_t TFicheListeProfesseursCFA::LargeurColonne(TypeColonneProf AGenre, int32_t ANiveau) const
{
    return LargeurColonneProfesseurCFA(AGenre, FOptions.Affichage, ANiveau, Largeurs);
}

// Beside the weekly follow-up the names keep their width.
int32_t TFicheListeProfesseursCFA::SupplementNomPrenom(int32_t ALargeurTitre, int32_t ALargeurListe) const
{
    if (FOptions.Affichage == A::SuiviHebdo)
        return 0;
    // The whole extra width is offered to the names: the third argument, a deduction in the T3 gap
    // list, is 0 here.
    return SupplementNomPrenomCFA(ALargeurTitre, ALargeurListe, 0, Largeurs.SupplementMax);
}

const char16_t* TFicheListeProfesseursCFA::CleTitre() const
{
    // Any display other than the statutory base and the recap, so the weekly follow-up too, takes
    // the last key.
    return FOptions.Affichage == A::BaseStatutaire ? u"EcrListeProfesseurCFATitreBaseStatutaire"
           : FOptions.Affichage == A::RecapAnnuel  ? u"EcrListeProfesseurCFATitreRecapAnnuel"
                                                   : u"SupConstEnseignants1";
}

void TFicheListeProfesseursCFA::BtnParamClick()
{
    {
        // The dialog is gone before the rebuild starts, and the rebuild follows whatever the user
        // chose in it.
        TFicheParamRecapitulatifAnnuelCFA fiche(FMonde);
        FMonde.Executer(fiche);
    }
    InitialiserListe();
    ActualiserListe();
}

} // namespace orv
