/*
 * Turns the rows of the course list into cell texts, drawings and edits, with one column object
 * per kind of column. A descriptor table, built once and shared by these objects, holds each
 * column's text function, alignment or own drawing; to paint a cell, the row is fetched by its
 * rank in FTableAffichage and handed to that descriptor. An edit fetches its row the same way,
 * runs the column's command, then has the touched rows computed again. Much of the logic depends
 * on whether a row is a single course, a parent or a child, since that decides which line shows a
 * value and which line accepts a change.
 */
#include "screens/cours/liste/InfoColonneOVListeCours.h"

#include "business/services/EnveloppesCours.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "operations/cours/EtatsCoursMenus.h"
#include "operations/cours/NombreSeancesCours.h"
#include "operations/cours/CommandesCoursFiche.h"
#include "operations/cours/SelectionFicheCours.h"
#include "operations/cours/TravailleursCours.h"
#include "operations/fiche/ListesCoursFiche.h"
#include "platform/rtl/Format.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/lignes/AffichageListeCours.h"
#include "screens/cours/liste/MondeListeCours.h"
#include "timetable/base/BaseXiOV.h"

#include <QWidget>

#include <utility>

namespace orv {

using KC = TypeColonneCours;

namespace {

// The one answer of ConfirmationAvecCase that lets EditerRegroupement go on; any other drops the
// edit before anything is changed.
constexpr int32_t ReponseOuiColonneCours = 6;

bool EstPere(const TypeAffichageListeCours& L)
{
    return L.ParenteCours == TypeParenteCours::CoursPere;
}

bool EstFils(const TypeAffichageListeCours& L)
{
    return L.ParenteCours == TypeParenteCours::CoursFils;
}

// A value the children of a parent may share: shown on the parent when they all have it, on
// each child otherwise.
QString ValeurPartagee(const TypeAffichageListeCours& L, bool ATousPareils, const QString& ATexte)
{
    // Children of 1h and 2h: the parent's cell is blank and each child shows its own. Both of 1h:
    // the parent shows its text and the children are blank.
    if (EstPere(L))
        return ATousPareils ? ATexte : QString();
    if (EstFils(L))
        return ATousPareils ? QString() : ATexte;
    // A course that is neither parent nor child has nothing to share, so the flag is ignored.
    return ATexte;
}

} // namespace

// Gives the bare text of a cell, without colour or alignment, so it can be used apart from any
// drawing. A column with no case here, such as ColCoursCouleur, has an empty text.
QString TexteCelluleListeCours(const TypeAffichageListeCours& L, TypeColonneCours AColonne)
{
    switch (AColonne) {
    case KC::ColCoursRegroupement: return EstFils(L) ? QString() : L.Regroupement;
    case KC::ColCoursDuree: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLaMemeDuree, L.Duree);
    case KC::ColCoursDureePlaceeSurPeriode: return L.DureePlaceeSurPeriode;
    case KC::ColCoursDureeAnnuelle: return L.DureeAnnuelle;
    case KC::ColCoursPeriode: return L.Periode;
    case KC::ColCoursPeriodeAnnuelle: return L.PeriodeAnnuelle;
    case KC::ColCoursJourHeure: return L.JourHeure;
    case KC::ColCoursMobile:
        // Blank for a child, for a course that cannot be placed and for one that is not mobile;
        // among the rest, "C" marks the Superposable ones and "M" the others.
        if (EstFils(L) || L.Cours.Etat == TypeEtatCours::NonPlacable || !L.Cours.CoursMobile)
            return {};
        return L.Cours.Fractionnement == TypeGenreFractionnement::Superposable ? QStringLiteral("C")
                                                                               : QStringLiteral("M");
    case KC::ColCoursNbSeance: return QString::number(L.Cours.NombreSemaines);
    case KC::ColCoursTypologie: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLaMemeTypologie, L.NomTypologie);
    case KC::ColCoursFamille: return L.Rubriques;
    case KC::ColCoursMatiere: return L.NomMatiere;
    case KC::ColCoursProf: return L.Professeurs;
    case KC::ColCoursClasse: return L.Classes;
    case KC::ColCoursSalle: return L.Salles;
    case KC::ColCoursEff: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLeMemeEffectifSaisi, L.Effectif);
    // Follows the flag of the entered headcount, so the entered and the computed figures always
    // appear on the same lines of a block.
    case KC::ColCoursEffCalcule: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLeMemeEffectifSaisi, L.EffectifCalcule);
    case KC::ColCoursPond: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLaMemePonderation, L.Ponderation);
    case KC::ColCoursPondT2: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLaMemePonderationT2, L.PonderationT2);
    case KC::ColCoursProprietaire: return EstFils(L) ? QString() : L.NomProprietaire;
    case KC::ColCoursProfil: return EstFils(L) ? QString() : L.ProfilUtilisateur;
    case KC::ColCoursMemo: return ValeurPartagee(L, L.TousLesFreresOuFilsOntLeMemeMemo, L.Memo);
    case KC::ColCoursCreateur: return L.Createur;
    case KC::ColCoursDernierModifiant: return L.DernierModifiant;
    case KC::ColCoursDateModif: return L.DateModif;
    case KC::ColCoursDerniereModif: return L.DerniereModif;
    // The reverse of the grouping and the owner: here the parent stays blank and its children
    // carry the text.
    case KC::ColCoursCursus: return EstPere(L) ? QString() : L.Cursus;
    default: return {};
    }
}

bool RegroupementEnCouleur(const TypeAffichageListeCours& L, TypeColonneCours APremierTri)
{
    // Children are left out because their grouping text is blank, and an empty name because it
    // would give a coloured box with nothing in it.
    return !EstFils(L) && !L.Regroupement.isEmpty() && APremierTri == KC::ColCoursRegroupement;
}

TInfoColonneOVListeCours::TInfoColonneOVListeCours(const TParametresColonneListeCours& P)
    : TColonneDescripteursGenre(P.Genre, Descripteurs(), P.Table, P.Liste, P.Monde,
                                QString::fromLatin1(TColonnesCours::Noms[size_t(P.Genre)]), P.Largeur,
                                P.HintCelluleTitre, P.Infos),
      FEstSurSelection(P.EstSurSelection), FPanelBtnFamille(P.PanelBtnFamille)
{
    // A column working on the selection is editable whatever P.Editable says.
    Editable = P.EstSurSelection || P.Editable;
}

void TInfoColonneOVListeCours::ActualiserLignes(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement)
{
    // The table comes first: the row count given to the list on the next line is read from it, and
    // may have changed with the update.
    FTableAffichage.MettreAJourLignes(ANumerosCours, ARecalculerRegroupement, true, false);
    FListe.InitialiserNombreLignes(int32_t(FTableAffichage.NombreArticlesVisibles()), 2);
}

// ---- drawing

void TInfoColonneOVListeCours::DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        if (FGenre == KC::ColCoursCouleur) {
            DessinerIconePaletteEntete(canevas, cellule);
        } else {
            if (FGenre == KC::ColCoursFamille) {
                // The family whose sub-families the column shows names the column.
                TypeInfosColonne infos = FInfosColonne;
                // The change is made on a copy, so FInfosColonne keeps its own labels. Long and
                // short labels get the same name, whichever of the two the title drawing picks.
                infos.LibelleLong = NomFamilleAffichee();
                infos.LibelleCourt = infos.LibelleLong;
                DessinerTitreColonne(canevas, ARect, infos);
            } else {
                DessinerTitreColonne(canevas, ARect, FInfosColonne);
            }
            // The family button sits at the right of the family column's title, when it fits.
            if (FGenre == KC::ColCoursFamille && FPanelBtnFamille && ARow == 0) {
                // The button is a separate widget, not part of the painted title, so it is placed
                // again at each drawing of the title and thus follows the column when it moves or
                // changes width.
                const QSize taille = FPanelBtnFamille->size();
                if (ARect.width() >= taille.width()) {
                    // The cell's corner is in the list's coordinates while move expects those of
                    // the panel's parent. QWidget::mapTo requires that parent to be an ancestor of
                    // the list widget.
                    const QPoint coin = OzmStringList->mapTo(FPanelBtnFamille->parentWidget(),
                                                             QPoint(ARect.right() - taille.width(), ARect.top()));
                    FPanelBtnFamille->move(coin);
                    FPanelBtnFamille->show();
                } else {
                    FPanelBtnFamille->hide();
                }
            }
        }
    });
}

void TInfoColonneOVListeCours::DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState)
{
    DessinerDansCellule(ACol, ARow, ARect, AState, [&](TCanevas& canevas, TypeInfosCelluleListe& cellule) {
        DessinerCelluleSur(canevas, cellule);
    });
}

// Finds the course row behind a grid row. Ranks start at 1 after the fixed rows: with one fixed
// row, grid row 1 gives 1 - 1 + 1 = 1, and the title row 0 gives 0, which is refused. Callers must
// test the result before they read ALigne.
bool TInfoColonneOVListeCours::LigneDuRang(int32_t ARow, TypeAffichageListeCours& ALigne) const
{
    const int32_t rang = ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1;
    // The sign is tested before the cast, as a negative rank would become a huge unsigned one.
    return rang > 0 && FTableAffichage.GetElementDeRang(uint32_t(rang), true, ALigne);
}

int32_t TInfoColonneOVListeCours::CouleurEtat(const TypeAffichageListeCours& L) const
{
    // The states without a case of their own share the colour EtatAutre.
    switch (L.Cours.Etat) {
    case TypeEtatCours::EnEchec: return Couleurs.EtatEnEchec;
    case TypeEtatCours::APoser: return Couleurs.EtatAPoser;
    case TypeEtatCours::NonPlacable: return Couleurs.EtatNonPlacable;
    default: return Couleurs.EtatAutre;
    }
}

// Paints the background, sets the font for the row and returns the rectangle left for the text.
// Italics stay on after a parent's row, so the caller has to switch them off once its text is
// drawn.
QRect TInfoColonneOVListeCours::PreparerCelluleCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                    const TypeAffichageListeCours& L, uint32_t AFormat) const
{
    const bool selectionnee = (ACellule.State & EtatCelluleSelectionnee) != 0;
    // On a selected row the canvas keeps the colours it came with, so the highlight is not painted
    // over.
    if (!selectionnee) {
        ACanevas.CouleurPolice = CouleurEtat(L);
        ACanevas.CouleurPinceau = Couleurs.Fond;
    }
    ACanevas.RemplirRectangle(ACellule.Rect);
    QRect r = ACellule.Rect.adjusted(Couleurs.MargeGauche, Couleurs.MargeHaut, -Couleurs.MargeGauche, 0);
    if (EstPere(L))
        ACanevas.Police.setItalic(true);
    if (EstFils(L)) {
        // DT_LEFT is 0 and cannot be tested as a bit, hence the test that neither of the others is
        // set. Centred and right-aligned texts keep the full width, so they stay in line with
        // those of the other rows.
        if ((AFormat & (DT_CENTER | DT_RIGHT)) == 0)
            r.setLeft(r.left() + Couleurs.RetraitFils);
        // Comes after the state's colour and replaces it: an unselected child outside the
        // displayed period has this colour whatever its state.
        if (!L.EstDansDomaineAffichage && !selectionnee)
            ACanevas.CouleurPolice = Couleurs.HorsPeriode;
    }
    return r;
}

void TInfoColonneOVListeCours::DessinerTexteCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                                                 const TypeAffichageListeCours& L, const QString& ATexte,
                                                 uint32_t AFormat) const
{
    // The argument is evaluated before the call, so the background is filled and the font ready by
    // the time the text is drawn.
    ACanevas.DessinerTexte(PreparerCelluleCours(ACanevas, ACellule, L, AFormat), AFormat, ATexte);
    ACanevas.Police.setItalic(false);
}

void TInfoColonneOVListeCours::DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule)
{
    TypeAffichageListeCours L;
    // A grid row with no course behind it is left unpainted.
    if (!LigneDuRang(ACellule.Row, L))
        return;
    // A heading is drawn across the whole line by the first column.
    if (L.FNiveauCumul == NiveauEnteteRubrique) {
        ACanevas.CouleurPinceau = FListe.CouleurNonEditable();
        ACanevas.RemplirRectangle(ACellule.Rect);
        if (ACellule.Col == (OzmStringList ? OzmStringList->FixedCols() : 0)) {
            ACanevas.Police.setBold(true);
            QRect r = ACellule.Rect.adjusted(Couleurs.MargeGauche, Couleurs.MargeHaut, 0, 0);
            // The cell's rectangle ends with its column; the right edge is pushed out to the
            // list's width so that a long name can run on over the next columns.
            r.setRight(OzmStringList ? OzmStringList->width() : r.right());
            ACanevas.DessinerTexte(r, DT_LEFT, L.Rubriques);
            ACanevas.Police.setBold(false);
        }
        return;
    }
    // A column with its own drawing takes over the whole cell, background included; the others go
    // through DessinerTexteCours.
    if (FDescripteur->Dessin)
        FDescripteur->Dessin(*this, ACanevas, ACellule, L, *this);
    else
        DessinerTexteCours(ACanevas, ACellule, L, FDescripteur->TexteDe(L, *this), FDescripteur->Alignement);
}

namespace {

// The text of that column's cells, as TexteCelluleListeCours gives it.
template <TypeColonneCours AColonne>
QString TexteColonneCours(const TypeAffichageListeCours& L, const TInfoColonneOVListeCours&)
{
    return TexteCelluleListeCours(L, AColonne);
}

// Makes one Texte call per column at compile time. The table calls its text functions with the row
// and the column object, not the kind, so each kind needs its own instance of TexteColonneCours.
template <size_t... I>
void DonnerTextesColonnesCours(TTableDescripteursCours& ATable, std::index_sequence<I...>)
{
    (ATable.Texte(KC(I), DT_LEFT, &TexteColonneCours<KC(I)>), ...);
}

} // namespace

// Every column's text, left-aligned unless said below, drawn in the row's colours
// (DessinerTexteCours); the columns drawn as pictures or in their own colours paint themselves.
const TTableDescripteursCours& TInfoColonneOVListeCours::Descripteurs()
{
    using L = TypeAffichageListeCours;
    using X = TInfoColonneOVListeCours;
    // Built on the first call and kept for the life of the program. The drawings below capture
    // nothing and receive the column object as Col, which is what lets one table serve columns of
    // different lists.
    static const TTableDescripteursCours table = [] {
        TTableDescripteursCours t(size_t(TColonnesCours::Nombre),
                                  [](KC AColonne) { return QString::fromLatin1(TColonnesCours::Noms[size_t(AColonne)]); });
        DonnerTextesColonnesCours(t, std::make_index_sequence<size_t(TColonnesCours::Nombre)>{});
        // Has to follow the general pass above, which aligned everything to the left. The text
        // function is read back from the table, so only the alignment changes.
        for (const KC c : {KC::ColCoursDureePlaceeSurPeriode, KC::ColCoursDureeAnnuelle, KC::ColCoursJourHeure,
                           KC::ColCoursMobile, KC::ColCoursEff, KC::ColCoursEffCalcule, KC::ColCoursPond,
                           KC::ColCoursPondT2})
            t.Texte(c, DT_CENTER, t.Colonnes()[size_t(c)].Texte);
        t.Texte(KC::ColCoursNbSeance, DT_RIGHT, &TexteColonneCours<KC::ColCoursNbSeance>);
        t.Texte(KC::ColCoursDuree, DT_RIGHT, &TexteColonneCours<KC::ColCoursDuree>);
        // The grouping's name in white on its colour while the list is first sorted by grouping.
        t.Dessin(KC::ColCoursRegroupement, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                              const L& R, const X& Col) {
            // Depends on the current sort, so the same cell goes from plain text to a coloured box
            // when the user sorts by grouping first.
            if (!RegroupementEnCouleur(R, Col.FMonde.ColonneTri(1))) {
                Col.DessinerTexteCours(K, C, R, TexteCelluleListeCours(R, KC::ColCoursRegroupement), DT_LEFT);
                return;
            }
            const TCouleursListeCours& couleurs = Col.Couleurs;
            K.CouleurPinceau = couleurs.Fond;
            K.RemplirRectangle(C.Rect);
            // The box is pulled in on its four sides so that the background frames it: with an
            // inset of 2, a cell of 100 by 20 gives a box of 96 by 16.
            const QRect boite = C.Rect.adjusted(couleurs.RetraitRegroupement, couleurs.RetraitRegroupement,
                                                -couleurs.RetraitRegroupement, -couleurs.RetraitRegroupement);
            K.CouleurPinceau = int32_t(R.CouleurRegroupement);
            K.RemplirRectangle(boite);
            K.CouleurPolice = couleurs.TexteRegroupement;
            K.Police.setBold(true);
            K.DessinerTexte(boite, DT_CENTER, R.Regroupement);
            K.Police.setBold(false);
        });
        t.Dessin(KC::ColCoursDuree, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C, const L& R,
                                       const X& Col) {
            // The text goes first because it fills the whole cell and would cover the band. A
            // course outside any block stops after it and has no band.
            Col.DessinerTexteCours(K, C, R, TexteCelluleListeCours(R, KC::ColCoursDuree), DT_RIGHT);
            if (!EstPere(R) && !EstFils(R))
                return;
            // The band tells the block's compactability; the last child's stops short.
            const TCouleursListeCours& couleurs = Col.Couleurs;
            const TypeEnsembleCompactabilite c = R.Cours.Compactabilite;
            // NonEvaluable is tested first and wins: a block holding both NonEvaluable and
            // NonCompactable gets the colour of the former.
            K.CouleurPinceau = c.Contient(TypeGenreCompactabilite::NonEvaluable)     ? couleurs.NonEvaluable
                               : c.Contient(TypeGenreCompactabilite::NonCompactable) ? couleurs.NonCompactable
                                                                                     : couleurs.Compactable;
            QRect bande = C.Rect;
            bande.setWidth(4);
            TypeAffichageListeCours suivante;
            // A child is the last of its block when the next row does not exist or is not a child.
            // With the rows parent, child, child, single course, the second child's band is the
            // shortened one.
            if (EstFils(R) && (!Col.LigneDuRang(C.Row + 1, suivante) || !EstFils(suivante)))
                bande.setBottom(bande.bottom() - couleurs.RetraitDernierFils);
            K.RemplirRectangle(bande);
        });
        // The course type as everywhere else: its swatch, then its name.
        t.Dessin(KC::ColCoursTypologie, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                           const L& R, const X& Col) {
            const TypeNomEtCouleur type{TexteCelluleListeCours(R, KC::ColCoursTypologie), R.CouleurTypologie};
            DessinerNomEtCouleur(K, Col.PreparerCelluleCours(K, C, R, DT_LEFT), type, DT_LEFT, 0);
            // This drawing calls PreparerCelluleCours itself, without DessinerTexteCours, so it
            // must undo a parent's italics here.
            K.Police.setItalic(false);
        });
        t.Dessin(KC::ColCoursFractionnement, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                                const L& R, const X& Col) {
            // Children and courses that cannot be placed get an empty picture; EditerColonne
            // refuses an edit of this column on those same rows.
            if (EstFils(R) || R.Cours.Etat == TypeEtatCours::NonPlacable)
                Col.AfficherImage(K, C, !Col.Editable, QImage());
            else
                Col.AfficherImage(K, C, !Col.Editable,
                                  DonnerImageDepuisCache(R.Cours.Fractionnement != TypeGenreFractionnement::NonFractionnable
                                                             ? QStringLiteral("CoursVariable")
                                                             : QStringLiteral("CoursFixe")));
        });
        t.Dessin(KC::ColCoursCouleur, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                         const L& R, const X& Col) { Col.AfficherCouleur(K, C, int32_t(R.Couleur)); });
        t.Dessin(KC::ColCoursRespecterPause, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                                const L& R, const X& Col) {
            // The tick is withheld from children here, and from parents in the AppelOblig column
            // below. EditerColonne draws the same lines: the first cannot be changed on a child,
            // nor the second on a parent.
            Col.DessinerCocheVerte(K, C, !EstFils(R) && R.Cours.RespecterPauses);
        });
        t.Dessin(KC::ColCoursAppelOblig, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                            const L& R, const X& Col) {
            Col.DessinerCocheVerte(K, C, !EstPere(R) && R.Cours.AppelOblig);
        });
        t.Dessin(KC::ColCoursDemandeReservation, [](const TInfoColonneOVCommun&, TCanevas& K, TypeInfosCelluleListe& C,
                                                    const L& R, const X& Col) {
            Col.AfficherImage(K, C, !Col.Editable,
                              R.LieADemandeReservation ? DonnerImageDepuisCache(QStringLiteral("ReservationSalle"))
                                                       : QImage());
        });
        return t;
    }();
    return table;
}

// ---- editing

std::vector<uint32_t> TInfoColonneOVListeCours::SelectionSansFils() const
{
    return FTableAffichage.GetCoursSelectionnesSansCoursFils();
}

// The list given to the commands for the session count, type, weightings, site and AppelOblig, so
// that a selected parent stands for its children. The grouping and cursus edits work from
// SelectionSansFils.
std::vector<uint32_t> TInfoColonneOVListeCours::SelectionAvecFils() const
{
    return RemplacerCoursPeresParLeursFils(FMonde.Base(), SelectionSansFils());
}

// Tells whether the edit may go on. With AvecMessages off the refusal is the same, just silent.
bool TInfoColonneOVListeCours::VerifierNonProtege(const TypeAffichageListeCours& L)
{
    if (!L.EstProtege)
        return true;
    if (AvecMessages)
        FMonde.Alerte(Txt_(u"EcrCoursAccesProtege") + QLatin1Char(' ') + L.NomProprietaire + QLatin1Char(' ') +
                      Txt_(u"SupConstPeut_léditer_!4"));
    return false;
}

bool TInfoColonneOVListeCours::VerifierNonFils(const TypeAffichageListeCours& L)
{
    if (!EstFils(L))
        return true;
    if (AvecMessages)
        FMonde.Alerte(Txt_(u"EcrCoursPasEditerCoursFils"));
    return false;
}

// Unlike the two checks above, this one refuses without any message.
bool TInfoColonneOVListeCours::VerifierNonPere(const TypeAffichageListeCours& L)
{
    return !EstPere(L);
}

void TInfoColonneOVListeCours::AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                                         bool& AContinuerEdition)
{
    TypeInfosEdition edition;
    // The last argument tells whether the edited column is the first sort key, in which case a new
    // value may move the row.
    InitialiserParametresEdition(edition, ACol, ARow, AToucheFinale, AContinuerEdition,
                                 FMonde.ColonneTri(1) == FGenre);
    TypeAffichageListeCours L;
    // Headings and rows without a course number have nothing to edit, so they leave before the
    // edit mode is touched.
    if (!LigneDuRang(ARow, L) || L.FNiveauCumul == NiveauEnteteRubrique || L.Numero == 0)
        return;
    TXiCours& cours = *FMonde.Base().XiCours();
    if (!FEstSurSelection) {
        // The row is a copy held by the display, and its course may have been deleted since it was
        // filled.
        if (!cours.Existe(L.Numero)) {
            FMonde.Alerte(Txt_(u"SupConstArticleNExistePlus"));
            return;
        }
        // The line keeps its place while its value changes under it.
        FTableAffichage.SetModeEdition(true);
    }
    edition.ContinuerEdition = EditerColonne(L, ACol, ARow);
    RestituerParametresEdition(AToucheFinale, AContinuerEdition, edition);
    // The edit mode outlasts this call while the user goes on to the next line, and ends once no
    // further cell is to be edited.
    if (!AContinuerEdition)
        FTableAffichage.SetModeEdition(false);
    // The command may have removed the course itself; the whole display is then refreshed, as its
    // row has nothing behind it any more. Otherwise the selected rows suffice, with groupings
    // recomputed just for an edit of that column.
    if (!cours.Existe(L.Numero))
        FMonde.RafraichirAffichageCourant(true);
    else
        ActualiserLignes(FTableAffichage.GetCoursSelectionnes(), FGenre == KC::ColCoursRegroupement);
}

// Runs the command of this column on the row. The result says whether editing goes on to the next
// line: only the family and site columns can return true, the others edit one cell at a time.
bool TInfoColonneOVListeCours::EditerColonne(const TypeAffichageListeCours& L, int32_t ACol, int32_t ARow)
{
    TContexteOperationsCours ops = FMonde.Operations();
    // The same rank as in LigneDuRang: with one fixed row and 10 visible rows, grid row 10 has
    // rank 10 and is the last.
    const bool dernierLigne = uint32_t(ARow - (OzmStringList ? OzmStringList->FixedRows() : 0) + 1)
                              >= FTableAffichage.NombreArticlesVisibles();
    switch (FGenre) {
    case KC::ColCoursRegroupement:
        if (VerifierNonFils(L) && VerifierNonProtege(L))
            EditerRegroupement(L);
        return false;
    case KC::ColCoursDuree:
        (void)ModifierDureeCoursFiche(ops, &FListe, false);
        return false;
    case KC::ColCoursFractionnement:
    case KC::ColCoursMobile:
        // A child or a course that cannot be placed is passed over in silence; of the three tests,
        // only the protection one can show a message.
        if (!EstFils(L) && L.Cours.Etat != TypeEtatCours::NonPlacable && VerifierNonProtege(L))
            (void)ModifierProprietesPlacementUnCours(ops, L.Numero, false);
        return false;
    case KC::ColCoursEtat:
        if (VerifierNonPere(L) && VerifierNonProtege(L))
            (void)ModifierEtatUnCours(ops, L.Numero, false);
        return false;
    case KC::ColCoursJourHeure:
        FMonde.AfficherDetailPlaceCours(L.Numero);
        return false;
    case KC::ColCoursNbSeance: {
        if (!VerifierNonPere(L))
            return false;
        // The entry starts from the row's current count. A cancelled or negative entry changes
        // nothing, while an accepted one goes to the whole selection.
        int32_t valeur = int32_t(L.Cours.NombreSemaines);
        if (FMonde.SaisirNombreSeancesDansCellule(OzmStringList, ACol, ARow, valeur) && valeur >= 0)
            (void)ModifierNombreSeancesCours(ops, SelectionAvecFils(), valeur);
        return false;
    }
    case KC::ColCoursTypologie:
    case KC::ColCoursPond:
    case KC::ColCoursPondT2:
    case KC::ColCoursSite: {
        if (!VerifierNonProtege(L))
            return false;
        uint32_t valeur = 0;
        // Cancelling stops here, but an accepted 0 is passed on to the command as a value, unlike
        // in the subject column, where 0 means no choice.
        if (!FMonde.ChoisirValeurColonne(FGenre, QRect(), valeur))
            return false;
        const TypeDomaine semaines = ops.Parametres.DomaineTraitement();
        if (FGenre == KC::ColCoursTypologie)
            (void)ModifierTypologieCours(ops, SelectionAvecFils(), valeur, semaines);
        else if (FGenre == KC::ColCoursPond)
            (void)ModifierPonderationCours(ops, SelectionAvecFils(), valeur);
        else if (FGenre == KC::ColCoursPondT2)
            (void)ModifierPonderationT2Cours(ops, SelectionAvecFils(), valeur);
        else {
            (void)ModifierSiteCours(ops, SelectionAvecFils(), valeur, semaines);
            ops.Ecrans.AfficherFicheCours(false);
            return !dernierLigne;
        }
        return false;
    }
    case KC::ColCoursFamille:
        // The chooser applies the choice itself; the user goes on down the list.
        return VerifierNonPere(L) && FMonde.ChoisirFamillesCours() && !FTableAffichage.AffichageParCumul()
               && !dernierLigne;
    case KC::ColCoursMatiere: {
        // The subject is changed from the parent's row alone; on a child or a single course the
        // cell does nothing.
        if (!EstPere(L))
            return false;
        uint32_t matiere = 0;
        if (FMonde.ChoisirValeurColonne(FGenre, RectangleChoixMatiere(), matiere) && matiere != 0) {
            // A refusal is told with the service's reason; the sheet shows the course either way.
            if (const TStatut statut = ModifierMatiereCoursPereViaService(FMonde.Base(), L.Numero, matiere); !statut)
                FMonde.Alerte(statut.Message());
            SelectionnerCoursDansFicheCours(ops, SelectionSansFils(), true, false);
        }
        return false;
    }
    case KC::ColCoursProprietaire:
        if (VerifierNonFils(L))
            FMonde.EditerProtectionCours(L.Numero);
        return false;
    case KC::ColCoursEff: {
        if (!VerifierNonProtege(L))
            return false;
        int32_t valeur = int32_t(L.Cours.EffectifCours);
        // The new headcount goes to this course alone, even when several are selected; the whole
        // selection is then shown again in the sheet.
        if (FMonde.SaisirEffectifDansCellule(OzmStringList, ACol, ARow, valeur) && valeur >= 0) {
            (void)ModifierEffectifCours(ops, {L.Numero}, uint32_t(valeur));
            SelectionnerCoursDansFicheCours(ops, SelectionSansFils(), true, false);
        }
        return false;
    }
    case KC::ColCoursMemo:
        if (VerifierNonProtege(L))
            (void)AffecterMemoCoursFiche(ops, false);
        return false;
    case KC::ColCoursRespecterPause:
        if (VerifierNonFils(L))
            (void)ModifierRespecterPausesCours(ops, {L.Numero}, !L.Cours.RespecterPauses);
        return false;
    case KC::ColCoursStatusExportLumerel:
        if (VerifierNonFils(L) && VerifierNonProtege(L))
            FMonde.ModifierStatusExportLumerel(SelectionSansFils());
        return false;
    case KC::ColCoursAppelOblig:
        // The clicked row sets the value for the whole selection: with three courses selected and
        // an unticked one clicked, the three get true, including any that already had it.
        if (VerifierNonPere(L))
            (void)ModifierAppelObligatoireCours(ops, SelectionAvecFils(), !L.Cours.AppelOblig, true);
        return false;
    case KC::ColCoursCursus:
        if (VerifierNonPere(L))
            FMonde.ModifierCursus(SelectionSansFils());
        return false;
    default:
        return false;
    }
}

// The subject box: 200 by 500 pixels, its left edge at the list's middle, 50 pixels below its top.
QRect TInfoColonneOVListeCours::RectangleChoixMatiere() const
{
    // The box is placed in screen coordinates: for a list 800 wide whose corner is at (100, 200)
    // on the screen, it starts at (500, 250).
    const QPoint coin = FListe.mapToGlobal(QPoint(FListe.width() / 2, TailleChoixMatiere.Haut));
    return QRect(coin, QSize(TailleChoixMatiere.Largeur, TailleChoixMatiere.Hauteur));
}

QString TInfoColonneOVListeCours::NomFamilleAffichee() const
{
    TBaseXiOV& base = FMonde.Base();
    const uint32_t famille =
        base.XiFamille()->NumeroFamilleDuRangDansLeGenre(FMonde.RangFamilleCourante(), TypeGenreFamilles::GF_Cours);
    TypeFamille f;
    // The general label below serves when the current rank gives no family, when the family cannot
    // be read and when its name is empty.
    if (famille != 0 && base.XiFamille()->TryGet(famille, f) && !f.Nom.isEmpty())
        return f.Nom;
    return Txt_(u"SupConstFamille1");
}

void TInfoColonneOVListeCours::EditerRegroupement(const TypeAffichageListeCours& L)
{
    TContexteOperationsCours ops = FMonde.Operations();
    // Taken before the change and the sort, so the sheet is given at the end the courses that were
    // selected at the start.
    const std::vector<uint32_t> selection = SelectionSansFils();
    QString nom;
    if (!FMonde.SaisirNomGroupement(selection, nom))
        return;
    // An empty name is a valid entry meaning that the course leaves its grouping, hence a question
    // of its own.
    const QString question = nom.isEmpty() ? Txt_(u"EcrCoursConfirmerEnleverRegroupement")
                                           : Format(Txt_(u"EcrCoursConfirmerChangerRegroupement"), {nom});
    if (ops.Dialogues.ConfirmationAvecCase(question) != ReponseOuiColonneCours)
        return;
    const uint32_t regroupement = nom.isEmpty() ? 0 : ops.Ecrans.RegroupementDeNom(nom);
    // From here on 0 stands for no grouping. A name that yields 0 must therefore stop the edit, or
    // the course would lose its grouping instead of changing it.
    if (!nom.isEmpty() && regroupement == 0)
        return;
    if (ModifierRegroupementCours(ops, {L.Numero}, regroupement)) {
        // Bit 2 stands for the first sort key and bit 4 for the second; if the grouping is neither
        // of them, the order cannot have changed through these keys and no sort is run.
        uint8_t drapeaux = 0;
        if (FMonde.ColonneTri(1) == KC::ColCoursRegroupement)
            drapeaux |= 2;
        if (FMonde.ColonneTri(2) == KC::ColCoursRegroupement)
            drapeaux |= 4;
        if (drapeaux != 0)
            ops.Tri.TrierLesCours(drapeaux, true);
    }
    // Reached even when the change was refused, so the sheet shows the selection again in both
    // cases.
    SelectionnerCoursDansFicheCours(ops, selection, true, false);
}

} // namespace orv
