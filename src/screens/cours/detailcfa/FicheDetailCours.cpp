/*
 * Shows, in a modal dialog, the courses found for a sub-family over a set of weeks, optionally
 * narrowed to some resources. The opener hands the request to Definir, and showing the form runs
 * Preparer, which sets the title, rebuilds the columns and fills a fresh line table. For each row
 * the list calls the form's row handler, which moves two cursors together, the line table's and
 * the base's course cursor; the column objects then read whatever is current. As the second cursor
 * belongs to the base and not to the dialog, its position is saved before painting and put back
 * afterwards.
 */
#include "screens/cours/detailcfa/internal/FicheDetailCours.h"

#include "business/calendriers/Calendriers.h"
#include "business/parcours/GardeCurseur.h"
#include "business/textes/RequetesCoursTextes.h"
#include "business/textes/TextesCours.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/ScrollStyle.h"
#include "domain/cours/Cours.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/ponderations/Ponderations.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detailcfa/EcrDetailCours.h"
#include "screens/cours/detailcfa/RemplissageDetailCours.h"
#include "screens/cours/detailcfa/XiDetailCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuCours.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "values/temps/CustomTime.h"

#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

namespace orv {

namespace {

// The form's size at design: the list above the close button.
constexpr int LargeurClientDetailCours = 381;
constexpr int HauteurClientDetailCours = 351;
constexpr int HauteurListeDetailCours = 308;
// The strip under the list is 351 - 308 = 43 high. A button 25 high kept 6 above the bottom starts
// at 320, which leaves 12 free below the list, so these heights have to change together.
constexpr int MargeBoutonDetailCours = 6;
constexpr int LargeurBoutonDetailCours = 75;
constexpr int HauteurBoutonDetailCours = 25;
// Modal result of the close button (cancel).
constexpr int ResultatFermerDetailCours = 2;
// The margin of the course type's cell.
constexpr int MargeTypologieDetailCours = 2;

struct TypeDefinitionColonneDetailCours
{
    TypeColonneDetailCours Colonne;
    // Name the list knows the column by. "0" stands twice in the table below, for the average and
    // for the total; this works because DefinirColonnesDetailCours adds one or the other, so a
    // lookup by name finds a single column.
    const char* Nom;
    const char16_t* Titre; // translation key; nullptr: the palette
};

// Display order.
constexpr TypeDefinitionColonneDetailCours DefinitionsColonnesDetailCours[] = {
    {TypeColonneDetailCours::Duree, "1", u"SupConstDurée2"},
    {TypeColonneDetailCours::DureeMoyenne, "0", u"EcrDetailCoursTitreDureeNonPlaceeCours"},
    {TypeColonneDetailCours::Cumul, "0", u"EcrDetailCoursTitreCumulDureeCours"},
    {TypeColonneDetailCours::Ponderation, "14", u"SupConstPond.2"},
    {TypeColonneDetailCours::Dates, "2", u"SupConstDu-au3"},
    {TypeColonneDetailCours::Place, "3", u"SupConstPlace1"},
    {TypeColonneDetailCours::Typologie, "4", u"SupConstType1"},
    {TypeColonneDetailCours::Etat, "5", u"SupConstEtat1"},
    {TypeColonneDetailCours::Couleur, "6", nullptr},
    {TypeColonneDetailCours::Matiere, "7", u"SupConstMatière2"},
    {TypeColonneDetailCours::Classes, "9", u"SupConstDiplome2"},
    {TypeColonneDetailCours::Salles, "10", u"SupConstSalle1"},
    {TypeColonneDetailCours::Enseignants, "8", u"SupConstEnseignant1"},
};

// Takes minutes and passes seconds. The widening comes before the multiplication by 60, so a large
// total cannot overflow 32 bits. A total of 600 minutes is passed as 36000 and reads "10h00".
QString DureeEnTexteDetailCours(int32_t AMinutes)
{
    QString texte;
    TCustomTime::TempsEnChaine(int64_t(AMinutes) * 60, QStringLiteral(" "), false, false, texte);
    return texte;
}

// Impose and Pose both count as placed; any other state, a failure included, does not. The
// treatment of mobile courses rests on this split.
bool EstPlaceDetailCours(TypeEtatCours AEtat)
{
    return AEtat == TypeEtatCours::Impose || AEtat == TypeEtatCours::Pose;
}

// One column of the dialog's list: it draws the current line (positioned by the list's row
// handlers) as its kind says.
class TInfoColonneFicheDetailCours : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneFicheDetailCours(TFicheDetailCours& AFiche, const TypeDefinitionColonneDetailCours& ADefinition,
                                 int32_t ALargeur, const QString& AHint)
        : TInfoColonneOVClientGraphique(QString::fromLatin1(ADefinition.Nom), ALargeur, AHint), FFiche(AFiche),
          FDefinition(ADefinition)
    {
        Editable = false;
    }

    // Without a list attached there is no canvas, and nothing is drawn. Once
    // InitialiserParametresCellule has run, the code must reach RestituerParametresCellule, so no
    // return may be added between the two.
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        canevas->RemplirRectangle(cellule.Rect);
        if (FDefinition.Titre)
            AfficherTitre(*canevas, cellule.Rect, Txt_(FDefinition.Titre));
        else
            DessinerIconePaletteEntete(*canevas, cellule);
        RestituerParametresCellule(ARect, cellule);
    }

    // Draws from the cursors and not from ARow, so the row handler must have run for this row
    // first. A line cursor at 0 means that no line was reached, and the cell is left untouched.
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        TXiDetailCours* lignes = FFiche.Lignes();
        if (!canevas || !lignes || lignes->_Courant()->Numero() == 0)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        const TypeCours& cours = FFiche.Base().XiCours()->_Courant()->Contenu;
        const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
        // The cases here paint a picture, a swatch or a composed label; the columns that are plain
        // text fall to the default and take their words from TexteColonneCourante.
        switch (FDefinition.Colonne) {
        case TypeColonneDetailCours::Typologie:
            DessinerTypologie(*canevas, cellule, cours.NumeroTypologie);
            break;
        case TypeColonneDetailCours::Etat:
            DessinerEtat(*canevas, cellule, cours, selectionnee);
            break;
        case TypeColonneDetailCours::Couleur:
            AfficherCouleur(*canevas, cellule,
                            int32_t(TCours::GetCouleur(FFiche.Base(), lignes->_Courant()->Contenu.NumeroCours,
                                                       FFiche.Parametres().GenreCouleur,
                                                       FFiche.Parametres().DomaineAffichage)));
            break;
        case TypeColonneDetailCours::Matiere: {
            canevas->RemplirRectangle(cellule.Rect);
            const TypeParametresAffichage champs = LireChampsLibelleAffichage(
                FFiche.Parametres().Libelles, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Liste);
            // The label is drawn straight through the painter, which therefore needs the canvas
            // font set by hand. Saving and restoring keeps that font from leaking into the cells
            // drawn next.
            canevas->Peintre().save();
            canevas->Peintre().setFont(canevas->Police);
            // The label is inset by 2 pixels on the left and on the right, so it is 4 narrower
            // than the cell; the full rectangle was filled beforehand, so the margins carry the
            // background too.
            DessinerNomsEtCouleursRessource(FFiche.Base(), canevas->Peintre(), cellule.Rect.adjusted(2, 0, -2, 0), champs, 0,
                                            TypeGenreAffichage::GA_Liste, cours.NumeroMatiere,
                                            TypeCategorieRessource::CR_Matieres);
            canevas->Peintre().restore();
            break;
        }
        default: {
            // The three durations are centred and the other texts start at the left.
            const uint32_t format = FDefinition.Colonne == TypeColonneDetailCours::Duree
                                            || FDefinition.Colonne == TypeColonneDetailCours::DureeMoyenne
                                            || FDefinition.Colonne == TypeColonneDetailCours::Cumul
                                        ? DT_CENTER | DT_VCENTER | DT_SINGLELINE
                                        : DT_LEFT | DT_VCENTER | DT_SINGLELINE;
            // The colour of the course's state goes with a flag that is off on a selected row.
            DessinerTexteCelluleEnCouleur(*canevas, cellule, false, format,
                                          FFiche.TexteColonneCourante(FDefinition.Colonne), !selectionnee,
                                          CouleurEtatCours(cours.Etat));
        }
        }
        RestituerParametresCellule(ARect, cellule);
    }

private:
    void DessinerTypologie(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, uint32_t ATypologie) const
    {
        // The course type as every course list shows it: its swatch, then its name.
        ACanevas.RemplirRectangle(ACellule.Rect);
        // The margin applies to the swatch and name alone: the whole cell has been filled just
        // before, so no unpainted strip remains at the sides.
        DessinerCelluleTypologieCours(
            FFiche.Base(), ACanevas, ACellule.Rect.adjusted(MargeTypologieDetailCours, 0, -MargeTypologieDetailCours, 0), ATypologie,
            DT_LEFT | DT_VCENTER, 0, true);
    }

    // Its early returns come back to DessinerCellule, which still restores the cell parameters.
    // The background is filled on each path before an image is put on it.
    void DessinerEtat(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeCours& ACours,
                      bool ASelectionnee) const
    {
        // A parent course gets no state picture, just a plain cell. The brush has to change before
        // the fill to have an effect, and a selected row keeps the brush it came with, so the
        // selection stays visible.
        if (ACours.ParenteCours == TypeParenteCours::CoursPere) {
            if (!ASelectionnee)
                ACanevas.CouleurPinceau = TSXSkinListe::GetCouleurNonEditable(OzmStringList);
            ACanevas.RemplirRectangle(ACellule.Rect);
            return;
        }
        ACanevas.RemplirRectangle(ACellule.Rect);
        // A failure whose reason is known shows that reason instead of the state: red when there
        // is no solution, green for another known reason. A failure with an undetermined reason
        // falls through to the ordinary state picture.
        if (ACours.Etat == TypeEtatCours::EnEchec && ACours.RaisonEchec != TypeRaisonEchec::Indetermine) {
            const QImage& image = DonnerImageDepuisCache(ACours.RaisonEchec == TypeRaisonEchec::AucuneSolution
                                                             ? QStringLiteral("i+Rouge")
                                                             : QStringLiteral("i+Vert"));
            DessinerImage(ACanevas, ACellule.Rect, image, true);
            return;
        }
        DessinerImageEtatCours(ACours.Etat, ACellule.Rect, ACanevas);
    }

    // A reference, so the form must outlive its columns; the form's destructor sees to it by
    // deleting the list early.
    TFicheDetailCours& FFiche;
    TypeDefinitionColonneDetailCours FDefinition;
};

} // namespace

// Builds the widgets only: no base, columns or lines exist until Definir and Preparer have run.
// The sizes set here are provisional, since the width is recomputed from the columns.
TFicheDetailCours::TFicheDetailCours(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    SetCaption(QStringLiteral("Détails des cours de la rubrique"));
    SetFermer(true);
    SetAide(false);
    SetConfiguration(false);
    OnBoutonFermerTitreClick = [this] { hide(); };
    Client()->setFixedSize(LargeurClientDetailCours, HauteurClientDetailCours);

    // Released to Qt's parent ownership: the client area deletes the list with its other children,
    // unless the form's destructor deletes it first.
    ListeDetail = FairePossede<TSXSkinListe>(Client()).release();
    ListeDetail->setGeometry(0, 0, LargeurClientDetailCours, HauteurListeDetailCours);
    ListeDetail->SetDefaultRowHeight(19);
    ListeDetail->SetScrollBars(TScrollStyle::ssVertical);
    ListeDetail->SetFixedCols(0);
    ListeDetail->SurAccederAuPremier = [this](TSXSkinListe*, const TListCoord& ACellule) {
        ListeDetailSurAcceder(ACellule.Y);
    };
    // The first row and the following ones share one handler, because it works from the absolute
    // row number and does not step from the previous line.
    ListeDetail->SurAvancer = ListeDetail->SurAccederAuPremier;
    ListeDetail->SurSauverPointeurs = [this](TSXSkinListe*) { ListeDetailSurSauverPointeurs(); };
    ListeDetail->SurRestaurerPointeurs = [this](TSXSkinListe*) { ListeDetailSurRestaurerPointeurs(); };

    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release();
    BtnFermer->resize(LargeurBoutonDetailCours, HauteurBoutonDetailCours);
    BtnFermer->SetCaption(Txt_(u"SupConstFermer1"));
    BtnFermer->SetCancel(true);
    BtnFermer->SetModalResult(ResultatFermerDetailCours);
    // Like the title bar's button and Escape, this only hides the form. Its deletion is left to
    // whoever created it, so code running after the click can still use the object.
    BtnFermer->OnClick = [this] { hide(); };
}

// The members, the line table among them, are destroyed before the base class deletes its child
// widgets. Left to Qt, the list would thus survive the lines that its columns and handlers read.
// Deleting a child widget also removes it from its parent, so it is not deleted twice.
TFicheDetailCours::~TFicheDetailCours()
{
    // The list's columns and handlers read the lines: the list goes first.
    Possede<TSXSkinListe> liste(ListeDetail);
    ListeDetail = nullptr;
    liste.reset();
}

// Stores the request and computes nothing; the work is left to Preparer. It must be called before
// the form is shown. The base is kept by address and must outlive the dialog, while the weeks,
// resources and settings are held by the form.
void TFicheDetailCours::Definir(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                                std::vector<uint32_t> ARessources, const TParametresDetailCours& AParametres)
{
    FBase = &ABase;
    FNumeroSousFamille = ASousFamille;
    FDomaine = ADomaine;
    // Zero means no resource. Dropping it keeps the count meaningful: {0, 12} becomes {12} and
    // counts as one resource, which hides the teachers' column, and {0} becomes empty, which means
    // no narrowing by resource.
    std::erase(ARessources, 0u);
    FRessources = std::move(ARessources);
    FParametres = AParametres;
}

// Can be called again at any time after Definir, on a visible form too: the title, columns and
// lines are all rebuilt from the stored request.
void TFicheDetailCours::Preparer()
{
    SetCaption(TitreDetailCours(Base(), FNumeroSousFamille, FRessources, FParametres.Libelles));
    DefinirColonnesDetailCours();
    // The new table is filled aside and then swapped in, so until it is complete the columns and
    // handlers keep reading the previous lines, or none the first time.
    auto lignes = FairePossede<TXiDetailCours>();
    RemplirDetailCours(Base(), *lignes, FNumeroSousFamille, FDomaine, FRessources, FParametres.CompterCoursNonPlaces);
    FLignes = std::move(lignes);
    ListeDetail->DeselectionnerLignes();
    // The row count comes from the same sorted index that ListeDetailSurAcceder uses to turn a row
    // into a line. Counting or sorting through another index would make rows and lines disagree.
    // This must follow the swap, or the count would be that of the old lines.
    ListeDetail->InitialiserNombreLignes(int32_t(FLignes->IndexParValeurTri1_ValeurTri2()->NombreArticles()), 2, 0);
    ListeDetail->update();
}

void TFicheDetailCours::DefinirColonnesDetailCours()
{
    {
        // Hidden while the columns change, shown again when the guard goes.
        const IPtr<IRestaurationVisibilite> visibilite = ListeDetail->SupprimerColonnes(true);
        // Starts from the list's own font and changes the point size alone, so the family and
        // style are kept. The inner list object is given the same font.
        QFont police = ListeDetail->font();
        police.setPointSize(FParametres.TaillePolice);
        ListeDetail->setFont(police);
        if (TOzMStringList* liste = ListeDetail->Liste())
            liste->setFont(police);
        ListeDetail->SetDefaultRowHeight(FParametres.HauteurLigne);
        for (const TypeDefinitionColonneDetailCours& d : DefinitionsColonnesDetailCours) {
            // The weekly follow-up decides between the two columns: with it the average is shown
            // and the total is not, without it the reverse.
            if (d.Colonne == TypeColonneDetailCours::DureeMoyenne && !FParametres.SuiviHebdomadaire)
                continue;
            if (d.Colonne == TypeColonneDetailCours::Cumul && FParametres.SuiviHebdomadaire)
                continue;
            // One resource's courses need no teachers' column; several teachers' do, to tell
            // whose course a line is.
            if (d.Colonne == TypeColonneDetailCours::Enseignants && FRessources.size() == 1)
                continue;
            QString hint;
            if (d.Colonne == TypeColonneDetailCours::Duree)
                hint = FParametres.SuiviHebdomadaire
                           ? QStringLiteral("Durée des cours non mobiles et des cours mobiles placés")
                           : QStringLiteral("Durée d'une session");
            else if (d.Colonne == TypeColonneDetailCours::DureeMoyenne)
                hint = QStringLiteral("Durée moyenne par semaine des cours mobiles non placés");
            else if (d.Colonne == TypeColonneDetailCours::Cumul)
                hint = QStringLiteral(
                    "Durée totale sur la période (rapportée à la moyenne pour les cours mobiles non placés)");
            // The width comes from the settings, so it follows the display's size class. The order
            // of these calls is the order of the definitions table.
            ListeDetail->AjouterColonne(
                FairePossede<TInfoColonneFicheDetailCours>(*this, d, FParametres.Largeur(d.Colonne), hint));
        }
    }
    // The dialog is as wide as its list.
    const int32_t largeur = ListeDetail->LargeurTotale();
    ListeDetail->resize(largeur, ListeDetail->height());
    Client()->setFixedWidth(largeur);
    // The button is placed from the right edge because the width varies with the columns. With a
    // list 400 wide it goes to x = 400 - 75 - 6 = 319.
    BtnFermer->move(largeur - BtnFermer->width() - MargeBoutonDetailCours,
                    HauteurClientDetailCours - BtnFermer->height() - MargeBoutonDetailCours);
    adjustSize();
}

// Makes a list row current: first its line, then the course that line names. If the row has no
// line, the course cursor is not moved.
void TFicheDetailCours::ListeDetailSurAcceder(int32_t ARow)
{
    if (!FLignes)
        return;
    // Ranks start at 1 on the first row below the fixed ones: with one fixed row, row 1 gives rank
    // 1 and row 0 gives 0. The test for less than 1 must precede the unsigned conversion, which
    // would turn a negative rank into a huge one.
    const int32_t rang = ARow - ListeDetail->FixedRows() + 1;
    if (rang < 1 || !FLignes->_Courant()->AccederParRang(FLignes->IndexParValeurTri1_ValeurTri2(), uint32_t(rang)))
        return;
    (void)Base().XiCours()->_Courant()->Acceder(FLignes->_Courant()->Contenu.NumeroCours);
}

// Runs before the list paints, since painting moves the base's course cursor from row to row.
// Without this save and the matching restore, a repaint would leave other users of the base on the
// last course drawn. The lines' own cursor belongs to the dialog and is not saved.
void TFicheDetailCours::ListeDetailSurSauverPointeurs()
{
    FCoursAvantPeinture = Base().XiCours()->_Courant()->Numero();
}

void TFicheDetailCours::ListeDetailSurRestaurerPointeurs()
{
    (void)Base().XiCours()->_Courant()->Acceder(FCoursAvantPeinture);
}

bool TFicheDetailCours::CoursMobileNonPlaceCourant() const
{
    const TypeCours& cours = Base().XiCours()->_Courant()->Contenu;
    return cours.CoursMobile && !EstPlaceDetailCours(cours.Etat);
}

// Works on the current line and the current course, which must already match; it moves neither
// itself. It returns an empty text when there are no lines or no current course, and also when a
// column does not apply to the course.
QString TFicheDetailCours::TexteColonneCourante(TypeColonneDetailCours AColonne) const
{
    TBaseXiOV& base = Base();
    const uint32_t numero = base.XiCours()->_Courant()->Numero();
    if (!FLignes || numero == 0)
        return {};
    const TypeCours& cours = base.XiCours()->_Courant()->Contenu;
    const TypeDetailCours& ligne = FLignes->_Courant()->Contenu;
    QString texte;
    switch (AColonne) {
    case TypeColonneDetailCours::Duree:
        // In the weekly follow-up a mobile course without a place leaves this cell empty, as its
        // figure stands in the average column. Without the follow-up that column is absent, so the
        // duration is given here for such a course too.
        if (!(FParametres.SuiviHebdomadaire && CoursMobileNonPlaceCourant()))
            texte = base.RequetesVisuCours()->StrDureeDuCours(numero);
        break;
    case TypeColonneDetailCours::DureeMoyenne:
        // Placed or non-mobile courses have no average. For the others, five one-hour sessions
        // over four potential weeks give 300 / 4 = 75 minutes, shown as " 1h15" with its leading
        // space.
        if (CoursMobileNonPlaceCourant())
            texte = DureeEnTexteDetailCours(
                DureeMoyenneHebdoCoursMobile(cours, base.ParametresTemps()->PlacesParHeure(), FDomaine));
        break;
    case TypeColonneDetailCours::Cumul:
        // The total was computed when the lines were filled, so a change to the course shows here
        // only after another Preparer.
        texte = DureeEnTexteDetailCours(ligne.CumulEnMn);
        break;
    case TypeColonneDetailCours::Ponderation:
        LibellePonderationCoursCourant(base, false, texte);
        break;
    case TypeColonneDetailCours::Dates:
        texte = base.RequetesVisuCours()->StrDebutDateDuCours(numero, FDomaine);
        break;
    case TypeColonneDetailCours::Place:
        TCours::TextePlaceCoursCourant(base, false, texte);
        break;
    // This text and those of the state, colour and subject are not used by the drawing, which
    // paints these columns its own way; they are reached through TexteCellule.
    case TypeColonneDetailCours::Typologie:
        texte = base.RequetesVisuTypologieCours()->StrTypologieNumero(cours.NumeroTypologie, true);
        break;
    case TypeColonneDetailCours::Etat:
        texte = TexteEtatCours(cours.Etat);
        break;
    case TypeColonneDetailCours::Couleur:
        texte = QString::number(TCours::GetCouleur(base, numero, FParametres.GenreCouleur,
                                                   FParametres.DomaineAffichage));
        break;
    case TypeColonneDetailCours::Matiere:
        texte = base.RequetesVisuMatiere()->GetNomMatiereSelonParametres(
            cours.NumeroMatiere,
            LireChampsLibelleAffichage(FParametres.Libelles, TypeCategorieRessource::CR_Matieres,
                                       TypeGenreAffichage::GA_Liste),
            QStringLiteral(" "));
        break;
    case TypeColonneDetailCours::Classes: {
        // Required by the call as an output; only the text is kept.
        TypeListeGenreRessource genres;
        TCours::TextePublicCoursCourant(
            base, FDomaine,
            LireChampsLibelleAffichage(FParametres.Libelles, TypeCategorieRessource::CR_Diplomes,
                                       TypeGenreAffichage::GA_Liste),
            LireChampsLibelleAffichage(FParametres.Libelles, TypeCategorieRessource::CR_Regroupements,
                                       TypeGenreAffichage::GA_Liste),
            texte, genres);
        break;
    }
    case TypeColonneDetailCours::Salles:
        TCours::TexteSallesCoursCourantSelonParametres(
            base, FDomaine,
            LireChampsLibelleAffichage(FParametres.Libelles, TypeCategorieRessource::CR_Salles,
                                       TypeGenreAffichage::GA_Liste),
            FParametres.ChampsTriSalles, texte);
        break;
    case TypeColonneDetailCours::Enseignants:
        TCours::TexteEnseignantsCoursCourant(base, FDomaine,
                                             LireChampsLibelleAffichage(FParametres.Libelles,
                                                                        TypeCategorieRessource::CR_Enseignants,
                                                                        TypeGenreAffichage::GA_Liste),
                                             texte);
        break;
    }
    return texte;
}

// Reads a cell without painting it, by a rank counted from 1. The guard takes both cursors before
// they are moved, and the returned text is built before the guard goes.
QString TFicheDetailCours::TexteCellule(TypeColonneDetailCours AColonne, uint32_t ARang)
{
    if (!FLignes)
        return {};
    TGardeCurseur garde{FLignes->_Courant(), Base().XiCours()->_Courant()};
    // The inverse of the handler's own conversion: with one fixed row, rank 3 becomes row 3, which
    // the handler turns back into rank 3.
    ListeDetailSurAcceder(int32_t(ARang) + ListeDetail->FixedRows() - 1);
    if (FLignes->_Courant()->Numero() == 0)
        return {};
    return TexteColonneCourante(AColonne);
}

// The content is prepared before the base class handles the event, because the columns decide the
// form's size and the centring needs the final one. On a 1920 by 1040 area at the origin, a form
// of 400 by 380 moves to (959 - 199, 519 - 189) = (760, 330).
void TFicheDetailCours::showEvent(QShowEvent* AEvent)
{
    Preparer();
    TSXSkinFormArrondie::showEvent(AEvent);
    // Centred on the screen.
    if (const QScreen* ecran = screen())
        move(ecran->availableGeometry().center() - rect().center());
}

void TFicheDetailCours::keyPressEvent(QKeyEvent* AEvent)
{
    if (AEvent->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    TSXSkinFormArrondie::keyPressEvent(AEvent);
}

void AfficherDetailCoursRubrique(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>& ARessources, const TParametresDetailCours& AParametres)
{
    // Owns the dialog for the length of this call, so it is destroyed on return. Afficher
    // therefore has to last until the user has closed it.
    Possede<QWidget> creee;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin()) {
        QWidget* forme = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheDetailCours>(), forme);
        creee.reset(forme);
    }
    // The cast also fails on a null pointer, so one test covers an absent skin manager, a form
    // that was not created and a form of another class. In each case a plain dialog takes its
    // place, which makes the static cast that follows valid.
    if (!dynamic_cast<TFicheDetailCours*>(creee.get()))
        creee = FairePossede<TFicheDetailCours>();
    auto* fiche = static_cast<TFicheDetailCours*>(creee.get());
    fiche->Definir(ABase, ASousFamille, ADomaine, ARessources, AParametres);
    fiche->Afficher();
}

void AfficherDetailCoursRubrique(TBaseXiOV& ABase, uint32_t ASousFamille, const TypeDomaine& ADomaine,
                                 const std::vector<uint32_t>& ARessources, bool ASuiviHebdomadaire)
{
    // Reads the settings at the moment of opening, so a dialog already open keeps those it was
    // given.
    AfficherDetailCoursRubrique(ABase, ASousFamille, ADomaine, ARessources, ParametresDetailCoursCourants(ABase, ASuiviHebdomadaire));
}

} // namespace orv
