/*
 * Displays the lessons of the selected resources, either as a tree of totals opened level by level
 * or in chronological order. Recalculer is the main path: it reads the selection, has the table
 * built for the period and settings held in FMonde, defines the columns when asked, and lets
 * CompterLignes derive FLignes, which maps a displayed rank to a table row. Painting, texts and
 * mouse handling go back through that map, so it is recounted after the table or its rows' shown
 * flags change. Selected rows feed the course sheet, whose courses are selected again after a
 * rebuild.
 */
#include "screens/coursressource/FicheAffichageCoursDeRessource.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/ImageSkin.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listes/CurseursPartages.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/Couleurs.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/enums/Enumerations.h"
#include "domain/matieres/Famille.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "editing/etatscours/PresentationEtatsCours.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/typologies/DessinTypologieCours.h"
#include "screens/cours/detailcfa/EcrDetailCoursMatierePerso.h"
#include "screens/dialogues/ControleNomme.h"
#include "timetable/visu/LibellesAffichage.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/coursressource/BoiteMatierePerso.h"
#include "screens/coursressource/FicheParamCoursDeRessource.h"
#include "screens/coursressource/LargeursCoursDeRessource.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/ICoursDeRessource.h"
#include "screens/periode/PeriodeComboDate.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPainter>

#include <algorithm>
#include <array>
#include <tuple>

namespace orv {

namespace {

using C = TypeParametreChoixColonneAffCoursDeRessource;
using TC = TypeColonneCoursDeRessource;

// Indexed by the layout's width class, which counts from 1; GetTailleNecessaire clamps the class
// to this array's size, so adding an entry also widens the accepted range.
constexpr std::array<int32_t, 7> LargeursStandardRessource = {400, 540, 700, 850, 950, 1050, 1300};
constexpr int32_t HauteurTitreRessource = 28;
constexpr int32_t EcartTitreListeRessource = 6;
constexpr int32_t HauteurLigneRessource = 19;
constexpr int32_t LargeurCombo = 200;
constexpr int32_t HauteurCombo = 22;
// Level buttons count from 1 to 5, while a row's Niveau and Etat.NiveauCumul count from 0 to 4.
// Each passage between the two adds or subtracts 1.
constexpr int32_t NombreNiveaux = 5;
// The subject information box opens this long after the press; the cursor over its cells.
constexpr int CurseurMatierePerso = 24;
// The course type stands this far in its cell; with subject families the title of that column
// starts this far right of the family button's place.
constexpr int RetraitTypeCours = 20;
constexpr int DecalageTitreFamille = 15;

// These names tie the columns made in DefinirColonnes to the code that paints them, gives their
// text, finds them under the mouse and places buttons on them. A new column needs its branch in
// TexteCellule too, or its cells stay empty.
const QString ColRessourcePrincipale = QStringLiteral("RessourcePrincipale");
const QString ColRessourcePrincipaleEleve = QStringLiteral("RessourcePrincipaleEleve");
const QString ColDeploiementNiveau2 = QStringLiteral("DeploiementNiveau2");
const QString ColMatiereRessource = QStringLiteral("Matiere");
const QString ColRessourceSecondaire = QStringLiteral("RessourceSecondaire");
const QString ColSalle = QStringLiteral("Salle");
const QString ColEtat = QStringLiteral("Etat");
const QString ColPlace = QStringLiteral("Place");
const QString ColDureeRessource = QStringLiteral("Duree");
const QString ColDureePonderee = QStringLiteral("DureePonderee");
const QString ColDureeTotale = QStringLiteral("DureeTotale");
const QString ColApportDuree = QStringLiteral("ApportDuree");
const QString ColApportEcart = QStringLiteral("ApportEcart");
const QString ColCursusDuree = QStringLiteral("CursusDuree");
const QString ColCursusEcart = QStringLiteral("CursusEcart");

// These columns hold figures, so DessinerCellule aligns them to the right and the others to the
// left.
bool EstColonneDuree(const QString& ANom)
{
    return ANom == ColDureeRessource || ANom == ColDureePonderee || ANom == ColDureeTotale || ANom == ColApportDuree
           || ANom == ColApportEcart || ANom == ColCursusDuree || ANom == ColCursusEcart;
}

// The program's "ATTENTION" picture centred at the top of the cell.
void DessinerAnomalie(QPainter& APeintre, const QRect& ACellule)
{
    const QImage& image = DonnerImageDepuisCache(QStringLiteral("ATTENTION"));
    if (!image.isNull())
        APeintre.drawImage(ACellule.left() + (ACellule.width() - image.width()) / 2, ACellule.top(), image);
}

// A flat picture of the program (magenta standing for transparent) centred in the rectangle.
void DessinerImageTransparente(QPainter& APeintre, const QRect& ARect, const QImage& AImage)
{
    if (AImage.isNull())
        return;
    APeintre.drawImage(ARect.left() + (ARect.width() - AImage.width()) / 2,
                       ARect.top() + (ARect.height() - AImage.height()) / 2, AvecMagentaTransparent(AImage));
}

// One column of the list, painting its own title and cells from the rows that the frame gives it.
// Two title rows are assumed: row 0 carries the caption of a group, row 1 the title of the column
// itself. Grid columns and rows count from 0 here, while the frame's ranks count from 1.
class TInfoColonneOVCoursDeRessource : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneOVCoursDeRessource(TFicheAffichageCoursDeRessource& AFiche, const QString& ANom, int32_t ALargeur,
                                   QString ATitre, QString AGroupe, const QString& AHint)
        : TInfoColonneOVClientGraphique(ANom, ALargeur, AHint), FFiche(AFiche), FTitre(std::move(ATitre)),
          FGroupe(std::move(AGroupe))
    {
        // Every cell "edits": the edit shows or hides the rows below the row.
        Editable = true;
    }

    const QString& Groupe() const { return FGroupe; }

    // An ungrouped column drops the line between its two title cells, so that they read as one. In
    // a group, the row 0 cells after the first drop their left line: for a group over columns 5 to
    // 7, cells 6 and 7 lose it and cell 5 keeps it.
    uint32_t BordsTitreOmis(int32_t ACol, int32_t ARow) const override
    {
        const auto [premiere, derniere] = Rangee(ACol);
        if (premiere == derniere)
            return ARow == 1 ? BordTitreHaut : 0;
        return ARow == 0 && ACol > premiere ? BordTitreGauche : 0;
    }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        // Without a list or its canvas there is nothing to paint on. This test stands before
        // InitialiserParametresCellule so that every call of that method is matched by
        // RestituerParametresCellule at the end; a return added between the two would break the
        // pair.
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        canevas->RemplirRectangle(ARect);
        const auto [premiere, derniere] = Rangee(ACol);
        if (premiere != derniere) {
            if (ARow == 1) {
                AfficherTitre(*canevas, ARect, FTitre);
            } else {
                // The group's caption centred over its run of columns, each cell painting its part.
                QRect ensemble = ARect;
                // CellRect can give an empty rectangle for a column of the run; it is skipped, and
                // the caption is laid out over the remaining cells.
                for (int32_t c = premiere; c <= derniere; ++c)
                    if (const QRect r = OzmStringList->CellRect(c, 0); !r.isEmpty())
                        ensemble = ensemble.united(r);
                QPainter& peintre = canevas->Peintre();
                peintre.save();
                // Each cell of the run lays out the whole caption in the same joined rectangle but
                // paints only its own part. Without the clip, the cells would write over their
                // neighbours. The save and restore keep the clip from reaching later painting.
                peintre.setClipRect(ARect, Qt::IntersectClip);
                AfficherTitre(*canevas, ensemble, FGroupe);
                peintre.restore();
            }
        } else if (ARow == 1) {
            // The title of an ungrouped column is painted once, from row 1, in a rectangle running
            // from the top of row 0 to the bottom of row 1. If row 0 has no rectangle, the title
            // keeps to its own cell.
            const QRect haut = OzmStringList->CellRect(ACol, 0);
            QRect rect = haut.isEmpty() ? ARect : QRect(haut.topLeft(), ARect.bottomRight());
            // With subject families the family button stands at the left of the title.
            if (Nom == ColDeploiementNiveau2 && FFiche.ParFamilles())
                rect.setLeft(rect.left() + DecalageTitreFamille);
            AfficherTitre(*canevas, rect, FTitre);
        }
        RestituerParametresCellule(ARect, cellule);
    }

    // Paints a cell in a fixed order: row read, colours chosen by level, background filled, then
    // pictures, swatches or labels on top. The background call also writes the text, so the
    // branches that draw their own content pass it an empty string.
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        // With two title rows, grid row 2 is rank 1 and grid row 5 is rank 4. A rank without a row
        // makes LireRang fail, and the cell is left unpainted.
        const int32_t rang = ARow - OzmStringList->FixedRows() + 1;
        TypeAffichageCoursDeRessource ligne;
        if (!FFiche.LireRang(rang, ligne))
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        const TJeuxCouleurs jeu = TSXSkinListe::GetJeuxCouleurs(OzmStringList);
        const int32_t nonEditable = CouleurCelluleNonEditable();
        const bool chrono = FFiche.Chronologique();
        // Background and text by level: the row's level colours from its level's column on.
        int32_t fond = nonEditable;
        // False for the columns left of the row's level, which only repeat what a row above
        // already says: their text takes the medium colour and recedes. In chronological order,
        // rows of level 2 and deeper keep readable text in all columns.
        bool contraste = true;
        switch (ligne.Niveau) {
        case 0: fond = jeu.CouleurSombre; break;
        case 1:
            fond = ACol > 0 ? jeu.CouleurFoncee : nonEditable;
            contraste = ACol > 0;
            break;
        case 2:
            fond = ACol > 1 ? jeu.CouleurMoyen2 : nonEditable;
            contraste = ACol > 1 || chrono;
            break;
        case 3:
            fond = ACol > 2 ? jeu.CouleurClaire : nonEditable;
            contraste = ACol > 2 || chrono;
            break;
        default: contraste = ACol > 3 || chrono; break;
        }
        const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
        // A selected cell keeps the list's selection colours.
        if (!selectionnee) {
            // Colours hold red in the lowest byte, so 0x000000FF is red, for a place on a holiday,
            // and 0x00808080 is grey, for a level 3 duration outside the hours count. Both come
            // after the general colour, which would otherwise replace them.
            canevas->CouleurPolice = contraste ? CouleurTexteSurFond(fond) : jeu.CouleurMoyen1;
            if (Nom == ColPlace && FFiche.EstFerieLigne(ligne))
                canevas->CouleurPolice = 0x000000FF;
            if (Nom == ColDureeRessource && ligne.HorsDecompteHoraire && ligne.Niveau == 3)
                canevas->CouleurPolice = 0x00808080;
        }
        // A row without a course number is a total, and totals are shown in bold.
        const bool gras = ligne.NoCours == 0;
        const uint32_t format = (EstColonneDuree(Nom) ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE;
        if (Nom == ColEtat) {
            // The background goes first, with no text, because it would cover a picture drawn
            // before it. Total rows get no state picture, nor do states for which
            // NomImageEtatCours gives an empty name.
            AfficherChaineSurFondDeCouleur(*canevas, cellule, false, fond, !selectionnee, QString(), format, gras);
            if (ligne.NoCours != 0)
                if (const QString nom = NomImageEtatCours(ligne.Etat); !nom.isEmpty())
                    DessinerImageTransparente(canevas->Peintre(), ARect, DonnerImageDepuisCache(nom));
        } else if (Nom == ColDeploiementNiveau2 && !FFiche.ParFamilles()) {
            // The course type 20 pixels in, after a swatch of its colour; nothing on a resource row.
            AfficherChaineSurFondDeCouleur(*canevas, cellule, false, fond, !selectionnee, QString(), format, gras);
            const QString texte = ligne.Niveau != 0 ? FFiche.TexteCellule(Nom, rang) : QString();
            const QRect retrait = ARect.adjusted(RetraitTypeCours, 0, 0, 0);
            // A rank of 0 means that the row has no course type, so there is no colour to show.
            // Its text is then drawn alone, inset by 3 pixels on each side.
            if (ligne.RangDeploiement2 != 0)
                DessinerNomEtCouleur(*canevas, retrait, TypeNomEtCouleur{texte, FFiche.CouleurTypeDeRang(rang)},
                                     DT_LEFT | DT_VCENTER | DT_SINGLELINE, 0);
            else if (!texte.isEmpty()) // a row without course type: its mention, no swatch
                canevas->DessinerTexte(retrait.adjusted(3, 0, -3, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE, texte);
        } else if (Nom == ColMatiereRessource) {
            DessinerMatiere(*canevas, cellule, ARect, rang, ligne, fond, !selectionnee, gras);
        } else {
            // Where AnomalieCursus holds, TexteCellule gives an empty text for the gap columns,
            // which leaves the cell free for the warning picture drawn next.
            AfficherChaineSurFondDeCouleur(*canevas, cellule, false, fond, !selectionnee, FFiche.TexteCellule(Nom, rang),
                                           format, gras);
            if ((Nom == ColCursusEcart || Nom == ColApportEcart) && FFiche.AnomalieCursus(ligne))
                DessinerAnomalie(canevas->Peintre(), ARect);
        }
        RestituerParametresCellule(ARect, cellule);
    }

    void AppliquerProcedureEdition(int32_t, int32_t ARow, TypeToucheDeValidation&, bool& AContinuer) override
    {
        // The edit is stopped in every case, as an edit serves here only as the gesture that folds
        // or unfolds a row. A list that has the AvecCreation option does not even fold.
        AContinuer = false;
        if (OzmStringList && (OzmStringList->OzMOptions() & AvecCreation) == 0)
            FFiche.DeplierOuReplier(ARow - OzmStringList->FixedRows() + 1);
    }
    bool EditableAvecProcedureEdition() const override { return true; }

private:
    // The subject with its name and colour mark as the user labels subjects (the table's text
    // when it names no subject), and the picture of the subject information at the right edge
    // when the cell offers it.
    void DessinerMatiere(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const QRect& ARect, int32_t ARang,
                         const TypeAffichageCoursDeRessource& ALigne, int32_t AFond, bool AFondDeNiveau, bool AGras) const
    {
        const QString texte = FFiche.TexteCellule(Nom, ARang);
        // The subject's number is asked for only when the cell has a text. A level 1 row has none
        // in this column, as TexteCellule withholds it, and so must not receive a subject label
        // either.
        const uint32_t matiere = texte.isEmpty() ? 0 : FFiche.NumeroMatiereDeRang(ARang);
        const uint32_t format = DT_LEFT | DT_VCENTER | DT_SINGLELINE;
        // The plain text is written here only for a row without a subject number. With a number,
        // the label below writes the name, and passing the text as well would print it twice.
        AfficherChaineSurFondDeCouleur(ACanevas, ACellule, false, AFond, AFondDeNiveau, matiere == 0 ? texte : QString(),
                                       format, AGras);
        QPainter& peintre = ACanevas.Peintre();
        if (matiere != 0) {
            // The font and pen are those prepared for the cell, so the label follows the selection
            // and level colours. They are set on the shared painter, hence the save and restore
            // around the label.
            peintre.save();
            peintre.setFont(ACanevas.Police);
            peintre.setPen(QColor(ACanevas.CouleurPolice & 0xFF, (ACanevas.CouleurPolice >> 8) & 0xFF,
                                  (ACanevas.CouleurPolice >> 16) & 0xFF));
            DessinerNomsEtCouleursRessource(FFiche.Monde().Base, peintre, ARect.adjusted(3, 0, -3, 0),
                                            FFiche.ChampsLibellesMatieres(), 0, TypeGenreAffichage::GA_Liste, matiere,
                                            TypeCategorieRessource::CR_Matieres);
            peintre.restore();
        }
        if (FFiche.OffreInfosMatierePerso(ALigne)) {
            // The skin's picture in the current colours, else the program's own.
            const QString nom = QStringLiteral("DeployerDetailLigne");
            const QImage* image = nullptr;
            if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
                image = skin->GetImageSkinnee(nom, 0);
            if (image == nullptr || image->isNull())
                image = &DonnerImageDepuisCache(nom);
            // For a cell from x 100 to 179 and a picture 11 wide, the picture starts at 179 - 1 -
            // 11 = 167 and ends at 177, which leaves two pixels free at the right. The height is
            // centred.
            if (!image->isNull())
                peintre.drawImage(ARect.right() - 1 - image->width(), ARect.top() + (ARect.height() - image->height()) / 2,
                                  AvecMagentaTransparent(*image));
        }
    }

    // The run of side-by-side columns of this column's group.
    std::pair<int32_t, int32_t> Rangee(int32_t ACol) const
    {
        if (FGroupe.isEmpty() || !OzmStringList)
            return {ACol, ACol};
        auto groupe = [this](int32_t ACol2) -> QString {
            // Outside the list the caption is empty, which never equals FGroupe here since an
            // empty one has already returned. The walks stop at the edges for that reason.
            if (ACol2 < 0 || ACol2 >= OzmStringList->ColCount())
                return {};
            // Positions on the grid count from 0 and displayed columns from 1, hence the + 1
            // before the column's number is asked for. A column of another class has no caption
            // and ends the run.
            const auto* c = dynamic_cast<const TInfoColonneOVCoursDeRessource*>(
                OzmStringList->Colonne(OzmStringList->NumeroColonneAffichee(ACol2 + 1)));
            return c ? c->Groupe() : QString();
        };
        int32_t premiere = ACol;
        while (premiere > 0 && groupe(premiere - 1) == FGroupe)
            --premiere;
        int32_t derniere = ACol;
        while (derniere + 1 < OzmStringList->ColCount() && groupe(derniere + 1) == FGroupe)
            ++derniere;
        return {premiere, derniere};
    }

    TFicheAffichageCoursDeRessource& FFiche;
    QString FTitre;
    QString FGroupe;
};

} // namespace

// Builds the controls and links their events; no column or row exists yet. Columns come with
// Entrer, rows with Recalculer. Both overlay buttons start hidden, because their place depends on
// columns that are still to be defined.
TFicheAffichageCoursDeRessource::TFicheAffichageCoursDeRessource(QWidget* AProprietaire, TMondeCoursDeRessource& AMonde)
    : TImplFrameAffichageClientGraphique(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FAncienChronologique = false;
    FPanelCoursRessource = ControleNomme<QWidget>(this, "PanelCoursRessource");
    FPanelTitre = ControleNomme<QWidget>(FPanelCoursRessource, "TitreCoursRessource");
    FLabelTitre = ControleNomme<QLabel>(FPanelTitre, "LabelTitre");
    QFont gras = FLabelTitre->font();
    gras.setBold(true);
    FLabelTitre->setFont(gras);
    // The label has the title panel as its Qt parent, which deletes it; release gives up the other
    // ownership so that it is not deleted twice. The message labels below follow the same rule
    // with the frame as parent.
    FLabelDu = FairePossede<QLabel>(Txt_(u"SupConstDu"), FPanelTitre).release();
    FLabelDu->setObjectName(QStringLiteral("LabelDu"));
    FComboDateDebut = ControleNomme<TSXbsSkinComboBox>(FPanelTitre, "ComboDateDebut");
    FLabelAu = FairePossede<QLabel>(Txt_(u"SupConstAu"), FPanelTitre).release();
    FLabelAu->setObjectName(QStringLiteral("LabelAu"));
    FComboDateFin = ControleNomme<TSXbsSkinComboBox>(FPanelTitre, "ComboDateFin");
    FBtnParametres = ControleNomme<TSXbsSkinButton>(FPanelTitre, "BtnParametres");
    FBtnParametres->SetCaption(QStringLiteral("..."));
    FBtnParametres->setToolTip(Txt_(u"EcrAffCoursDeRessourcesParametreListeCours"));
    FBtnInverser = ControleNomme<TSXFlatBoutonImage>(FPanelCoursRessource, "BtnInverser");
    FBtnInverser->SetGraphic(DonnerImageDepuisCache(QStringLiteral("IntervertirColonne")));
    // The tip names the two columns that the button exchanges, so it is set only if the translated
    // model has room for the second name. Without an Onglet function the tab counts as empty, and
    // the teacher's label is used.
    if (const QString modele = Txt_(u"EcrAffCoursDeRessourceInverserLesColonnes"); modele.contains(QLatin1String("%2")))
        FBtnInverser->setToolTip(modele.arg(Txt_(u"SupConstMatière2"),
                                            (FMonde.Onglet ? FMonde.Onglet() : QString()) == QLatin1String("PROFESSEURS")
                                                ? Txt_(u"SupConstDiplome2")
                                                : Txt_(u"SupConstEnseignant1")));
    FBtnInverser->hide();
    FBtnInverser->OnClick = [this] { InverserColonnes(); };
    FBtnPopup = ControleNomme<TSXFlatBoutonImage>(FPanelCoursRessource, "BtnPopup");
    FBtnPopup->SetGraphic(DonnerImageDepuisCache(QStringLiteral("choixFamille")));
    FBtnPopup->hide();
    FBtnPopup->OnClick = [this] { OuvrirMenuFamille(); };

    FListe = ControleNomme<TSXSkinListe>(FPanelCoursRessource, "ListeCoursRessource");
    // The personalised subjects' box, its right edge at the mouse, the list keeping the focus.
    FBoiteMatiere = FairePossede<TBoiteMatierePerso>(*this, *FListe, FMonde.Base, TPlacementBoiteMatierePerso{true, true});
    FListe->Liste()->SetOzMOptions(AvecMultiSelec | AvecModification);
    FListe->Liste()->ShowOzMHint = true;
    FListe->SetDefaultRowHeight(HauteurLigneRessource);
    FListe->SurSelection = [this](TSXSkinListe*) { ChargerFicheDeLaSelection(); };
    FListe->OnBoutonNiveauClick = [this](TSXSkinListe* AListe) { ClicNiveau(AListe->NiveauCourant()); };
    // ARow is a grid row here, and TexteFantome subtracts the title rows. In SurAccederHint below,
    // ARow is already a rank and is converted the other way, to find the cell's rectangle.
    FListe->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) { return TexteFantome(ARow); };
    FListe->SurAccederHint = [this](TSXSkinListe* AListe, int32_t ACol, int32_t ARow, QString& ANomCol, int32_t&) -> QString {
        // The width of the cell decides whether a hint is needed at all, as HintCellule gives an
        // empty text when the cell already shows everything. State cells show a picture and have
        // no hint.
        const QRect cellule = AListe->Liste()->CellRect(TSXSkinListe::ColonneGrilleDuHint(ACol), AListe->LigneGrilleDuHint(ARow));
        return ANomCol == ColEtat ? QString() : HintCellule(ANomCol, ARow, cellule.width());
    };

    // The order matches the indices chosen just below: teacher 0, class 1, student 2, group 3. Any
    // other kind of list falls back to the teacher's message.
    const std::array<const char16_t*, 4> messages = {
        u"EcrAffCoursDeRessourceAucuneSelectionProf", u"EcrAffCoursDeRessourceAucuneSelectionClasse",
        u"EcrAffCoursDeRessourceAucuneSelectionEleve", u"EcrAffCoursDeRessourceAucuneSelectionGroupe"};
    const TypeGenreListe genre = Genre();
    const size_t indice = genre == TypeGenreListe::GL_Classe   ? 1
                          : genre == TypeGenreListe::GL_Eleve  ? 2
                          : genre == TypeGenreListe::GL_Groupe ? 3
                                                               : 0;
    FLabelMessageAucuneSelection = FairePossede<QLabel>(Txt_(messages[indice]), this).release();
    FLabelMessageAucuneSelection->setObjectName(QStringLiteral("LabelMessageAucuneSelection"));
    FLabelMessageConstructionInterrompue =
        FairePossede<QLabel>(QStringLiteral("La construction de cet affichage a été interrompue."), this).release();
    FLabelMessageConstructionInterrompue->setObjectName(QStringLiteral("LabelMessageConstructionInterrompue"));
    for (QLabel* l : {FLabelMessageAucuneSelection, FLabelMessageConstructionInterrompue}) {
        l->setAlignment(Qt::AlignCenter);
        l->setWordWrap(true);
        l->setFont(gras);
        l->hide();
    }

    FListe->OnMouseDown = [this](TSXSkinListe* AListe, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                 int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        // With subject families, a press on the level-1 column's second title row chooses the family.
        int32_t col = -1, ligne = -1;
        // The family menu opens from the second title row only (grid row 1). Every other left
        // press goes to PresserCellule, which finds course 0 outside the subject cells that offer
        // the information, and Presser ignores course 0.
        AListe->Liste()->MouseToCell(AX, AY, col, ligne);
        if (ligne == 1 && col >= 0 && AListe->Liste()->NomColonneAffichee(col + 1) == ColDeploiementNiveau2
            && FMonde.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres)
            OuvrirMenuFamille();
        else
            PresserCellule(AX, AY);
    };
    FListe->OnMouseUp = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t, int32_t) {
        // The release is passed on wherever the mouse is, so a box opened on one cell also closes
        // when the button is released over another.
        if (ABouton == Qt::LeftButton)
            RelacherCellule();
    };
    FListe->OnMouseMove = [this](TSXSkinListe* AListe, Qt::KeyboardModifiers, int32_t AX, int32_t AY) {
        const bool bouton = QGuiApplication::mouseButtons() != Qt::NoButton;
        // The special cursor announces a cell that reacts to a held press. With a button down, the
        // arrow returns and the search for the course is skipped.
        AListe->Liste()->viewport()->setCursor(!bouton && CoursMatierePersoSousPoint(AX, AY) != 0
                                                   ? CurseurPartage(CurseurMatierePerso)
                                                   : QCursor(Qt::ArrowCursor));
    };
    FComboDateDebut->OnChange = [this] { ChangerDateDebut(); };
    FComboDateFin->OnChange = [this] { ChangerDateFin(); };
    FBtnParametres->OnClick = [this] { OuvrirParametres(); };
    FLabelTitre->setText(Txt_(u"SupConstCours1"));
    MettreAJourHintsNiveaux();
}

TFicheAffichageCoursDeRessource::~TFicheAffichageCoursDeRessource()
{
    // The box refers to this frame and to its list, so it is dropped while both are still there.
    FBoiteMatiere.reset();
    // A frame destroyed while entered still goes through Sortir, which frees the table and resets
    // the menus. After an ordinary exit FEntre is false and this is not done twice.
    if (FEntre)
        Sortir();
}

void TFicheAffichageCoursDeRessource::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageCoursDeRessource>(ARegistre, NomClasse, AMonde);
}

// The functions of FMonde are optional and tested before each call. Without GenreListe the list is
// treated as a teacher's.
TypeGenreListe TFicheAffichageCoursDeRessource::Genre() const
{
    return FMonde.GenreListe ? FMonde.GenreListe() : TypeGenreListe::GL_Professeur;
}

bool TFicheAffichageCoursDeRessource::Chronologique() const
{
    return FMonde.Parametres.GenreAffichageCoursDeRessource() == TypeGenreAffichageCoursDeRessource::OrdreChronologique;
}

// The class for widths can differ from the screen's own class; DefinirColonnes compares the two to
// choose the scroll bars.
TypeGenreResolution TFicheAffichageCoursDeRessource::ClasseLargeurs() const
{
    return ClasseLargeursCoursDeRessource(FMonde.ClasseEcran ? FMonde.ClasseEcran() : TypeGenreResolution::Taille1152X864);
}

// The columns first need the user's choice. A teacher's list then has them at once, a class list
// only when cumulative and split by course type, and student or group lists never.
bool TFicheAffichageCoursDeRessource::AvecColonnesCursus() const
{
    const TParametresUtilisateur& p = FMonde.Parametres;
    if (!p.ChoixColonneAffCoursDeRessource().Contient(C::CACR_ColCursus))
        return false;
    if (Genre() == TypeGenreListe::GL_Professeur)
        return true;
    return Genre() == TypeGenreListe::GL_Classe && Cumul()
           && p.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours;
}

// A class list that has the curriculum columns chosen keeps its order, even when it is cumulative
// and split by course type. PlacerBoutonInverser uses the same test, so the button is absent when
// InverserColonnes would do nothing.
bool TFicheAffichageCoursDeRessource::InversionPossible() const
{
    const TParametresUtilisateur& p = FMonde.Parametres;
    return Cumul() && p.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours
           && !(p.ChoixColonneAffCoursDeRessource().Contient(C::CACR_ColCursus) && Genre() == TypeGenreListe::GL_Classe);
}

// The single source for the order of the subject and the other resource. DefinirColonnes places
// the columns by it, TexteCellule chooses the level from which each text appears, and
// PlacerBoutonInverser finds the left one of the pair. The three must agree, or texts would appear
// at the wrong level.
bool TFicheAffichageCoursDeRessource::AutresRessourcesDAbord() const
{
    return RessourcesAvantMatiereCoursDeRessource(FMonde.Parametres, Genre());
}

void TFicheAffichageCoursDeRessource::InverserColonnes()
{
    if (!InversionPossible())
        return;
    // Selected rows are known by rank, and the new order gives the same ranks to other rows.
    FListe->DeselectionnerLignes();
    FMonde.Parametres.SetCoursDeRessColRessSecondAvantMatiere(!FMonde.Parametres.CoursDeRessColRessSecondAvantMatiere());
    MettreAJourHintsNiveaux();
    // The table's tree order follows the setting: it is built again, the columns with it.
    Recalculer(true);
}

// Families are read by rank from 1 until a number of 0 marks the end. A name at index i therefore
// belongs to rank i + 1, on which ChoisirFamille, the menu and the column title rely.
std::vector<QString> TFicheAffichageCoursDeRessource::FamillesDuMenu() const
{
    std::vector<QString> noms;
    TXiFamille* familles = FMonde.Base.XiFamille();
    if (!familles)
        return noms;
    for (uint32_t rang = 1;; ++rang) {
        const uint32_t f = familles->NumeroFamilleDuRangDansLeGenre(rang, TypeGenreFamilles::GF_Matieres);
        if (f == 0)
            break;
        noms.push_back(familles->GetArticleEx(f)->Contenu.Nom);
    }
    return noms;
}

void TFicheAffichageCoursDeRessource::ChoisirFamille(uint32_t ARang)
{
    // Ranks count from 1. With three families, 0 and 4 are ignored and the stored choice stays as
    // it was.
    if (ARang == 0 || ARang > FamillesDuMenu().size())
        return;
    FMonde.Parametres.SetRangFamilleCourante(TypeGenreFamilles::GF_Matieres, ARang);
    // Both the split of the rows and the title of the column depend on the family, so the table
    // and the columns are made again.
    Recalculer(true);
}

void TFicheAffichageCoursDeRessource::OuvrirMenuFamille()
{
    const std::vector<QString> familles = FamillesDuMenu();
    if (familles.empty())
        return;
    QMenu menu(this);
    for (size_t i = 0; i < familles.size(); ++i) {
        const uint32_t rang = uint32_t(i + 1);
        // The rank is captured by value, since each entry needs its own and the loop variable is
        // gone when the entry is chosen.
        menu.addAction(familles[i], [this, rang] { ChoisirFamille(rang); });
    }
    menu.exec(FBtnPopup->mapToGlobal(QPoint(0, FBtnPopup->height())));
}

// Gives the title of the type column, or the current family's name when rows are split by family.
// The stored rank can be 0 or exceed the number of families, so it is checked against the list
// before use.
QString TFicheAffichageCoursDeRessource::TexteTitreColonneDeploiement() const
{
    if (FMonde.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::TypologieDeCours)
        return Txt_(u"SupConstType1");
    const std::vector<QString> familles = FamillesDuMenu();
    const uint32_t rang = FMonde.Parametres.GetRangFamilleCourante(TypeGenreFamilles::GF_Matieres);
    if (rang >= 1 && rang <= familles.size())
        return familles[rang - 1];
    // No current family: the catalogue's title of the subjects' family column, long when it fits.
    TypeInfosColonne infos;
    if (!TitresColonneParNom(QStringLiteral("ColMatiereFamille"), infos))
        return {};
    QFont gras = FListe->Liste()->font();
    gras.setBold(true);
    const TLargeursCoursDeRessource largeurs = LargeursCoursDeRessource(ClasseLargeurs());
    // Measured in bold, as the title is wider that way, and with room left for the family button
    // and a small margin. A column of 120 pixels leaves 120 - 15 - 4 = 101 for the long title.
    return QFontMetrics(gras).horizontalAdvance(infos.LibelleLong) <= largeurs.Niveau1 - DecalageTitreFamille - 4
               ? infos.LibelleLong
               : infos.LibelleCourt;
}

// The button lies over the list rather than in it, so it has to be placed again whenever columns,
// rows or the frame's size change. CompterLignes, MettreAJourTitre and Disposer each do so.
void TFicheAffichageCoursDeRessource::PlacerBoutonPopup()
{
    const int32_t colonne = FListe->NumeroColonneParNom(ColDeploiementNiveau2);
    const bool montre = FMonde.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres
                        && FConstructionReussie && !FAnciennesDonnees.empty() && colonne >= 1 && FListe->isVisible();
    if (!montre) {
        FBtnPopup->hide();
        return;
    }
    // At the left of the column's second title row, 1 pixel in.
    const QRect cellule = FListe->Liste()->CellRect(colonne - 1, 1);
    const QPoint coin = FListe->Liste()->viewport()->mapTo(FPanelCoursRessource, cellule.topLeft());
    FBtnPopup->setGeometry(coin.x() + 1, coin.y() + 1, 17, 17);
    FBtnPopup->show();
    FBtnPopup->raise();
}

void TFicheAffichageCoursDeRessource::PlacerBoutonInverser()
{
    // Finds the left column of the pair, whichever it currently is; its right edge is the boundary
    // on which the button stands.
    const int32_t premiere = FListe->NumeroColonneParNom(AutresRessourcesDAbord() ? ColRessourceSecondaire : ColMatiereRessource);
    const bool montre = InversionPossible() && FConstructionReussie && !FAnciennesDonnees.empty() && premiere >= 1
                        && FListe->isVisible();
    if (!montre) {
        FBtnInverser->hide();
        return;
    }
    // Centred on the boundary between the two columns, 12 pixels below the list's top.
    // Every column of this list is shown and stays in its place: its grid column is its number − 1.
    const QRect cellule = FListe->Liste()->CellRect(premiere - 1, 0);
    const QPoint bord = FListe->Liste()->viewport()->mapTo(FPanelCoursRessource, QPoint(cellule.right() + 1, 0));
    constexpr int cote = 21;
    // With the boundary at x 300, the 21-pixel button runs from 290 to 310. Raising it keeps it
    // above the list, which has the same parent.
    FBtnInverser->setGeometry(bord.x() - cote / 2, FListe->y() + 12, cote, cote);
    FBtnInverser->show();
    FBtnInverser->raise();
}

// ---- life of the display

void TFicheAffichageCoursDeRessource::Entrer()
{
    FEntre = true;
    FAnciennesDonnees.clear();
    if (FMonde.MasquerFiche)
        FMonde.MasquerFiche();
    if (FMonde.EtatMenus)
        FMonde.EtatMenus(true);
    DefinirColonnes();
}

void TFicheAffichageCoursDeRessource::Sortir()
{
    FEntre = false;
    FAnciennesDonnees.clear();
    if (FMonde.MasquerFiche)
        FMonde.MasquerFiche();
    // FLignes holds row numbers of the table, so both are emptied together. A number kept after
    // the table is freed would point to nothing.
    FLignes.clear();
    FMonde.Table.Liberer();
    if (FMonde.EtatMenus)
        FMonde.EtatMenus(false);
}

void TFicheAffichageCoursDeRessource::ActualiserCadre(bool)
{
    Recalculer(true);
}

// Rebuilds the display from the current selection, period and settings. The flag asks for new
// columns as well, which a change of settings needs and a change of dates does not. The order
// matters: the table comes first, then the columns, then the ranks, and last the selection, which
// is found again through those ranks.
void TFicheAffichageCoursDeRessource::Recalculer(bool AAvecChangementsParametres)
{
    // Not while the subject information box shows: it reads the rows.
    if (FBoiteMatiere->Boite())
        return;
    const std::vector<uint32_t> selection = FMonde.Selection ? FMonde.Selection() : std::vector<uint32_t>{};
    // Compared before the old values are replaced on the next lines. The display mode counts as a
    // change too, because it arranges the rows in another way.
    const bool changee = selection != FAnciennesDonnees || Chronologique() != FAncienChronologique;
    FAnciennesDonnees = selection;
    FAncienChronologique = Chronologique();
    RemplirDates();
    if (selection.empty()) {
        // Nothing to build: the message of the genre alone.
        FConstructionReussie = true;
        FLignes.clear();
        FMonde.Table.Liberer();
        MettreAJourTitre();
        return;
    }
    const TParametresUtilisateur& p = FMonde.Parametres;
    // A false result means that the build did not complete. The ranks are then cleared, so no cell
    // reads the table, and the message for an interrupted build takes the list's place.
    FConstructionReussie = FMonde.Table.Construire(selection, p.GenreAffichageCoursDeRessource(), FMonde.Etat.NiveauCumul,
                                                   p.DeploiementCoursDeRessource(), p.DomaineAffichage(),
                                                   FMonde.Etat.DateDebut, FMonde.Etat.DateFin);
    if (FConstructionReussie) {
        // For another selection or mode the courses kept and their sheet no longer apply.
        // Otherwise they survive the rebuild, and Reselectionner finds their rows again at their
        // new ranks.
        if (changee) {
            FListe->DeselectionnerLignes();
            FCoursSelectionnes.clear();
            if (FMonde.MasquerFiche)
                FMonde.MasquerFiche();
        }
        // Columns go before CompterLignes, since that method also places the two overlay buttons,
        // which look up their columns by name.
        if (AAvecChangementsParametres)
            DefinirColonnes();
        CompterLignes();
        if (!changee)
            Reselectionner();
    } else {
        FLignes.clear();
    }
    MettreAJourTitre();
}

// ---- columns

void TFicheAffichageCoursDeRessource::DefinirColonnes()
{
    const TParametresUtilisateur& p = FMonde.Parametres;
    const TypeParametresChoixColonneAffCoursDeRessource choix = p.ChoixColonneAffCoursDeRessource();
    const TypeGenreListe genre = Genre();
    const bool eleves = genre == TypeGenreListe::GL_Eleve;
    const bool profs = genre == TypeGenreListe::GL_Professeur;
    const bool chrono = Chronologique();
    const bool salle = choix.Contient(C::CACR_ColSalle);
    const bool pond = !eleves && choix.Contient(C::CACR_ColPond);
    const bool total = !eleves && choix.Contient(C::CACR_ColTotal);
    const bool cursus = !eleves && AvecColonnesCursus() && (!chrono || profs);
    // Not the same as cursus. A class list split by family has no curriculum columns even when
    // they are chosen, yet its other columns keep the widths that go with that choice. This flag
    // speaks for the widths, cursus for the columns actually added.
    const bool cursusLargeur = choix.Contient(C::CACR_ColCursus) && (profs || genre == TypeGenreListe::GL_Classe);
    const bool profsOnglet = (FMonde.Onglet ? FMonde.Onglet() : QString()) == QLatin1String("PROFESSEURS") || profs;
    const TypeGenreResolution classe = FMonde.ClasseEcran ? FMonde.ClasseEcran() : TypeGenreResolution::Taille1152X864;
    const TypeGenreResolution classeLargeurs = ClasseLargeursCoursDeRessource(classe);
    // The screen's own class is kept, not the one used for widths, because RedimensionnerCadre
    // compares it with the screen's class. Keeping the other would make the two differ at each
    // layout on a small screen and rebuild the columns every time.
    FClasseColonnes = int32_t(classe);
    const TLargeursCoursDeRessource L = LargeursCoursDeRessource(classeLargeurs);

    // The returned object is held in this local until the end of the method, past the last column
    // added.
    const IPtr<IRestaurationVisibilite> visibilite = FListe->SupprimerColonnes(true);
    // Widths raised above a small screen's: the list scrolls sideways as well.
    FListe->SetScrollBars(classeLargeurs != classe ? TScrollStyle::ssBoth : TScrollStyle::ssVertical);
    FListe->SetFixedRows(2);
    FListe->Liste()->SetFixedCols(0);
    // Chronological order has no tree, hence no level buttons. Otherwise the stored level, counted
    // from 0, becomes a button number: level 2 lights button 3.
    FListe->SetNombreNiveaux(chrono ? 0 : NombreNiveaux);
    if (!chrono)
        FListe->SetNiveauCourant(int(FMonde.Etat.NiveauCumul) + 1);
    const QString groupeCours = Txt_(u"EcrAffCoursDeRessourceCoursSeance");
    const QString groupeCursus = profs ? Txt_(u"SupConstApport1") : Txt_(u"SupConstCursus1");
    auto ajouter = [this](const QString& ANom, int32_t ALargeur, const QString& ATitre, const QString& AGroupe = QString(),
                          const QString& AHint = QString()) {
        FListe->AjouterColonne(
            FairePossede<TInfoColonneOVCoursDeRessource>(*this, ANom, ALargeur, ATitre, AGroupe, AHint));
    };
    // The name column absorbs space when both the room and the curriculum are left out. With a Nom
    // width of 150 and a Duree width of 40, a teacher's list gets 140, or 200 without them.
    const int32_t nom = (eleves ? L.Nom - 20 : L.Nom - 10) + (!cursusLargeur && !salle ? L.Duree + 20 : 0);
    auto principale = [&] {
        if (eleves)
            ajouter(ColRessourcePrincipaleEleve, nom, Txt_(u"EcrAffRessourceTitreEtudiants"));
        else
            ajouter(ColRessourcePrincipale, nom, profsOnglet ? Txt_(u"SupConstEnseignant1") : Txt_(u"SupConstDiplome2"));
    };
    // Counts the optional columns left out, each of which gives one duration width to the other
    // resource. With the weighting shown and the total and curriculum absent, that is two widths.
    // Student lists do not use this count.
    const int32_t autresAbsentes = (pond ? 0 : 1) + (total ? 0 : 1) + (cursusLargeur ? 0 : 1);
    auto matiereEtAutre = [&] {
        // Without a room column the subject takes over its width.
        auto matiere = [&] { ajouter(ColMatiereRessource, L.Matiere + (salle ? 0 : L.Salle), Txt_(u"SupConstMatière2")); };
        auto autre = [&] {
            ajouter(ColRessourceSecondaire, eleves ? L.Matiere + (cursusLargeur ? 0 : L.Duree) : L.Autre + L.Duree * autresAbsentes,
                    profsOnglet ? Txt_(u"SupConstDiplome2") : Txt_(u"SupConstEnseignant1"));
        };
        if (AutresRessourcesDAbord()) {
            autre();
            matiere();
        } else {
            matiere();
            autre();
        }
    };
    auto deploiement = [&] { ajouter(ColDeploiementNiveau2, L.Niveau1, TexteTitreColonneDeploiement()); };
    auto salleColonne = [&] {
        if (salle)
            ajouter(ColSalle, L.Salle + (cursusLargeur ? 0 : L.Duree), Txt_(u"SupConstSalle1"));
    };
    auto durees = [&] {
        ajouter(ColDureeRessource, L.Duree, Txt_(u"SupConstDurée"), groupeCours);
        if (pond)
            ajouter(ColDureePonderee, L.Duree, Txt_(u"SupConstPond.2"), groupeCours, Txt_(u"EcrAffCoursDeRessourceHintPond"));
        if (total)
            ajouter(ColDureeTotale, L.Duree, Txt_(u"SupConstTotal1"), groupeCours, Txt_(u"EcrAffCoursDeRessourceHintTotal"));
    };
    auto cursusColonnes = [&] {
        if (!cursus)
            return;
        // Teachers and classes have separate column names here, although TexteCellule reads the
        // same table values for both. The class hint states the formula that matches the user's
        // setting for the gap.
        if (profs) {
            ajouter(ColApportDuree, L.Duree + 10, Txt_(u"SupConstDurée"), groupeCursus);
            ajouter(ColApportEcart, L.Duree + 10, Txt_(u"SupConstEcart1"), groupeCursus,
                    Txt_(u"EcrAffCoursDeRessourceHintApportEcart"));
        } else {
            ajouter(ColCursusDuree, L.Duree + 10, Txt_(u"SupConstDurée"), groupeCursus);
            ajouter(ColCursusEcart, L.Duree + 10, Txt_(u"SupConstEcart1"), groupeCursus,
                    p.CalculEcartCursusAvecTotal() ? QStringLiteral("Cursus > Ecart = (Cours / Séance > Total) - (Cursus > Durée)")
                                                   : QStringLiteral("Cursus > Ecart = (Cours / Séance > Durée) - (Cursus > Durée)"));
        }
    };
    principale();
    // The order of addition is the order on screen. In the cumulative case the grid column must
    // equal the level it details, since DessinerCellule colours by that number; a column inserted
    // before the other resource would shift the colours.
    if (chrono) {
        ajouter(ColPlace, L.Place, Txt_(u"SupConstPlace1"), groupeCours);
        ajouter(ColEtat, L.Etat, Txt_(u"EcrAffCoursDeRessourceEt"), groupeCours, QStringLiteral("État du cours"));
        durees();
        deploiement();
        matiereEtAutre();
        salleColonne();
        cursusColonnes();
    } else {
        deploiement();
        matiereEtAutre();
        salleColonne();
        ajouter(ColEtat, L.Etat, Txt_(u"EcrAffCoursDeRessourceEt"), groupeCours, QStringLiteral("État du cours"));
        ajouter(ColPlace, L.Place, Txt_(u"SupConstPlace1"), groupeCours);
        durees();
        cursusColonnes();
    }
    QFont police = FListe->Liste()->font();
    police.setPointSize(8);
    FListe->Liste()->setFont(police);
    FListe->SetDefaultRowHeight(HauteurLigneRessource);
}

// ---- rows

void TFicheAffichageCoursDeRessource::CompterLignes()
{
    FLignes.clear();
    if (Chronologique()) {
        // Each resource's total, then its lessons by date, place and course.
        std::vector<std::pair<TypeAffichageCoursDeRessource, uint32_t>> lignes;
        // Each row is read once and kept beside its number, so that the sort does not go back to
        // the table at each comparison. Rows that cannot be read are left out.
        for (uint32_t n : FMonde.Table.LignesAffichees(false)) {
            TypeAffichageCoursDeRessource l;
            if (FMonde.Table.LireLigne(n, l))
                lignes.emplace_back(l, n);
        }
        std::stable_sort(lignes.begin(), lignes.end(), [](const auto& A, const auto& B) {
            // The level comes before the date, so the total of a resource, at level 0, stays ahead
            // of its lessons whatever their dates. Course numbers settle lessons of the same date
            // and place.
            const TypeAffichageCoursDeRessource& a = A.first;
            const TypeAffichageCoursDeRessource& b = B.first;
            return std::make_tuple(a.RangRelRessourceMere, a.Niveau, a.Date.Valeur(), a.Place, a.NoCours)
                   < std::make_tuple(b.RangRelRessourceMere, b.Niveau, b.Date.Valeur(), b.Place, b.NoCours);
        });
        for (const auto& l : lignes)
            FLignes.push_back(l.second);
    } else {
        // Only the rows whose shown flag is set are wanted here, in the table's own order. The
        // calls with false also reach the hidden rows, which folding and level clicks need in
        // order to show them.
        FLignes = FMonde.Table.LignesAffichees(true);
    }
    FListe->InitialiserNombreLignes(int32_t(FLignes.size()), 2, 1);
    FListe->Liste()->update();
    PlacerBoutonInverser();
    PlacerBoutonPopup();
}

// Gives 0 for a rank outside the list, and callers take 0 as no row. With FLignes holding 12 and
// 15, rank 2 gives 15, while ranks 0 and 3 give 0.
uint32_t TFicheAffichageCoursDeRessource::LigneDeRang(int32_t ARang) const
{
    return ARang >= 1 && size_t(ARang) <= FLignes.size() ? FLignes[size_t(ARang) - 1] : 0;
}

// ALigne may be used only when the result is true: the rank has to exist and the table has to read
// its row.
bool TFicheAffichageCoursDeRessource::LireRang(int32_t ARang, TypeAffichageCoursDeRessource& ALigne) const
{
    const uint32_t n = LigneDeRang(ARang);
    return n != 0 && FMonde.Table.LireLigne(n, ALigne);
}

void TFicheAffichageCoursDeRessource::ClicNiveau(int ANiveau)
{
    if (Chronologique() || ANiveau < 1)
        return;
    // Buttons above the last level are brought back to it. Button 3 gives level 2, which shows the
    // rows of levels 0, 1 and 2 and hides the deeper ones.
    const uint32_t niveau = uint32_t(std::min(ANiveau, NombreNiveaux) - 1);
    if (FMonde.MasquerFiche)
        FMonde.MasquerFiche();
    FListe->DeselectionnerLignes();
    FCoursSelectionnes.clear();
    for (uint32_t n : FMonde.Table.LignesAffichees(false)) {
        TypeAffichageCoursDeRessource l;
        // The flag is set on every row, so branches that were opened or closed one by one return
        // to the chosen level.
        if (FMonde.Table.LireLigne(n, l))
            FMonde.Table.DefinirExtrait(n, niveau >= l.Niveau);
    }
    // Kept in the shared state, so that the next build of the table and the next definition of the
    // columns start at this level.
    FMonde.Etat.NiveauCumul = niveau;
    CompterLignes();
}

// Opens or closes the branch below a row. Opening shows the direct children only; closing hides
// all the descendants. After a level 1 row with open level 2 and 3 rows is closed, opening it
// again brings back its level 2 rows alone.
void TFicheAffichageCoursDeRessource::DeplierOuReplier(int32_t ARang)
{
    TypeAffichageCoursDeRessource ligne;
    if (!LireRang(ARang, ligne))
        return;
    // Chronological lists have no branches, and rows of the deepest level have nothing below them.
    // For both, only the selection is dropped and the rows are counted again.
    if (!Chronologique() && ligne.Niveau < NiveauCoursDeRessourceSemaine) {
        // The rows of the same branch below this one: their keys agree with it down to its level.
        auto meme = [&ligne](const TypeAffichageCoursDeRessource& L) {
            if (L.RangRelRessourceMere != ligne.RangRelRessourceMere)
                return false;
            if (ligne.Niveau >= 1 && L.RangDeploiement2 != ligne.RangDeploiement2)
                return false;
            // A level 2 row has detailed just one of the two keys, the other being 0, so it is
            // enough that the detailed one agrees. A row with subject 4 and other resource 0 takes
            // in subject 4 with resource 7, but not subject 5 with resource 7.
            if (ligne.Niveau >= 2 && (L.RangMatiere != ligne.RangMatiere || L.RangResourceSecond != ligne.RangResourceSecond)
                && !(ligne.RangMatiere == 0 && L.RangResourceSecond == ligne.RangResourceSecond)
                && !(ligne.RangResourceSecond == 0 && L.RangMatiere == ligne.RangMatiere))
                return false;
            if (ligne.Niveau >= 3 && (L.RangMatiere != ligne.RangMatiere || L.RangResourceSecond != ligne.RangResourceSecond))
                return false;
            return true;
        };
        std::vector<std::pair<uint32_t, TypeAffichageCoursDeRessource>> branche;
        // The branch is collected from hidden rows too, otherwise a closed branch would seem empty
        // and could not be opened.
        for (uint32_t n : FMonde.Table.LignesAffichees(false)) {
            TypeAffichageCoursDeRessource l;
            if (FMonde.Table.LireLigne(n, l) && l.Niveau > ligne.Niveau && meme(l))
                branche.emplace_back(n, l);
        }
        // The children take the opposite of the first child's state; collapsing hides every
        // row below as well.
        bool montre = false;
        bool premier = true;
        for (const auto& [n, l] : branche)
            if (l.Niveau == ligne.Niveau + 1 && premier) {
                // A row's children can have mixed states after earlier clicks; the first one
                // decides for all of them. Without children the branch is empty and no flag
                // changes.
                montre = l.EstExtrait;
                premier = false;
            }
        for (const auto& [n, l] : branche) {
            if (l.Niveau == ligne.Niveau + 1)
                FMonde.Table.DefinirExtrait(n, !montre);
            else if (montre)
                FMonde.Table.DefinirExtrait(n, false);
        }
    }
    FListe->DeselectionnerLignes();
    CompterLignes();
}

// ---- course sheet

void TFicheAffichageCoursDeRessource::ChargerFicheDeLaSelection()
{
    FCoursSelectionnes.clear();
    for (int32_t i = 1; i <= FListe->NombreLignesSelectionnees(); ++i) {
        TypeAffichageCoursDeRessource l;
        if (LireRang(int32_t(FListe->LigneSelectionnee(i)), l) && l.NoCours != 0)
            FCoursSelectionnes.insert(l.NoCours);
    }
    if (FCoursSelectionnes.empty()) {
        if (FMonde.MasquerFiche)
            FMonde.MasquerFiche();
        return;
    }
    if (FMonde.ChargerFiche)
        FMonde.ChargerFiche(std::vector<uint32_t>(FCoursSelectionnes.begin(), FCoursSelectionnes.end()));
    // The sheet's courses may have other rows in the list; these are selected as well, so that the
    // list and the sheet speak of the same courses.
    SelectionnerLignesDeLaFiche();
}

void TFicheAffichageCoursDeRessource::SelectionnerLignesDeLaFiche()
{
    // The sheet decides which courses are selected, and without that function the courses kept
    // here stand in for it. Rows are only added, so a caller that wants an exact selection clears
    // it first, as Reselectionner does.
    const std::vector<uint32_t> fiche = FMonde.CoursDeLaFiche
                                            ? FMonde.CoursDeLaFiche()
                                            : std::vector<uint32_t>(FCoursSelectionnes.begin(), FCoursSelectionnes.end());
    const std::set<uint32_t> cours(fiche.begin(), fiche.end());
    for (int32_t rang = 1; rang <= NombreRangs(); ++rang) {
        TypeAffichageCoursDeRessource l;
        if (LireRang(rang, l) && l.NoCours != 0 && cours.count(l.NoCours) != 0)
            (void)FListe->AjouterSelection(uint32_t(rang));
    }
    FListe->Liste()->update();
}

// Used after a rebuild with the same selection: ranks may have moved, but course numbers still
// identify the rows.
void TFicheAffichageCoursDeRessource::Reselectionner()
{
    if (FCoursSelectionnes.empty())
        return;
    // The sheet again for the courses kept, then their rows from the sheet.
    FListe->DeselectionnerLignes();
    if (FMonde.ChargerFiche)
        FMonde.ChargerFiche(std::vector<uint32_t>(FCoursSelectionnes.begin(), FCoursSelectionnes.end()));
    SelectionnerLignesDeLaFiche();
}

// ---- texts

bool TFicheAffichageCoursDeRessource::EstFerieLigne(const TypeAffichageCoursDeRessource& ALigne) const
{
    // A total has no date of its own to test, and without the EstFerie function no row counts as a
    // holiday.
    return ALigne.NoCours != 0 && FMonde.EstFerie && FMonde.EstFerie(ALigne);
}

// Concerns only the total row of a class that is in the hours count. The curriculum is met with a
// positive duration, a gap of 0 and no line lacking courses; a duration of 120 with a gap of 30 is
// not. Even then the warning shows only if ClasseAvecCursus confirms it for the row.
bool TFicheAffichageCoursDeRessource::AnomalieCursus(const TypeAffichageCoursDeRessource& ALigne) const
{
    if (Genre() != TypeGenreListe::GL_Classe || ALigne.Niveau != 0 || ALigne.HorsDecompteHoraire)
        return false;
    const bool atteint = ALigne.CursusDuree > 0 && ALigne.CursusEcart == 0 && !ALigne.AuMoinsUneLigneSansCours;
    return !atteint && FMonde.ClasseAvecCursus && FMonde.ClasseAvecCursus(ALigne);
}

// The one place that turns a column name and a rank into text, for the cells and, with AHint, for
// their hints. Hints take the long forms where the table has a short one for narrow cells. An
// unknown column, or a rank without a row, gives an empty text.
QString TFicheAffichageCoursDeRessource::TexteCellule(const QString& AColonne, int32_t ARang, bool AHint) const
{
    TypeAffichageCoursDeRessource l;
    const uint32_t n = LigneDeRang(ARang);
    if (n == 0 || !FMonde.Table.LireLigne(n, l))
        return {};
    ICoursDeRessource& t = FMonde.Table;
    const bool autresDAbord = AutresRessourcesDAbord();
    if (AColonne == ColRessourcePrincipale)
        return t.Texte(n, TC::Ressources);
    if (AColonne == ColRessourcePrincipaleEleve)
        return t.Texte(n, TC::Etudiants);
    if (AColonne == ColDeploiementNiveau2)
        return l.Niveau == 0 ? QString() : t.Texte(n, TC::TypeEtMatiere);
    // A subject means nothing on a total that mixes several, so its text starts at the level that
    // details it: 2 normally, 3 when the other resource comes first. The next column does the
    // reverse. Chronological rows show both at every level.
    if (AColonne == ColMatiereRessource)
        return (Chronologique() || l.Niveau >= (autresDAbord ? 3u : 2u)) ? t.Texte(n, TC::Matiere) : QString();
    if (AColonne == ColRessourceSecondaire)
        return (Chronologique() || l.Niveau >= (autresDAbord ? 2u : 3u)) ? t.Texte(n, TC::AutresRessources) : QString();
    if (AColonne == ColSalle)
        return t.Texte(n, TC::Salles);
    if (AColonne == ColPlace)
        return l.NoCours != 0 && FMonde.TextePlace ? FMonde.TextePlace(l) : QString();
    if (AColonne == ColDureeRessource) {
        // Totals outside the hours count show a mention instead of a figure. Level 3 and the
        // deepest level keep their real duration, which DessinerCellule greys at level 3.
        if (l.HorsDecompteHoraire && l.Niveau != 3 && l.Niveau != NiveauCoursDeRessourceSemaine)
            return AHint ? Txt_(u"EcrAffCoursDeRessourceHorsDecompte") : Txt_(u"SupColonHSCourt");
        return t.Texte(n, TC::Duree);
    }
    // The column names and the table's kinds do not correspond word for word: the weighting column
    // shows the gap due to weighting, and the total column the duration once weighted.
    if (AColonne == ColDureePonderee)
        return t.Texte(n, TC::EcartPonderation);
    if (AColonne == ColDureeTotale)
        return t.Texte(n, TC::DureePonderee);
    if (AColonne == ColApportDuree || AColonne == ColCursusDuree)
        return t.Texte(n, AHint ? TC::DureeCursus : TC::DureeCursusCourt);
    if (AColonne == ColApportEcart || AColonne == ColCursusEcart) {
        // The cell stays empty because the warning picture takes its place, and the hint explains
        // it in words.
        if (AnomalieCursus(l))
            return AHint ? Txt_(u"SupAffCoursDeRessourceAnomalieCursus") : QString();
        return t.Texte(n, AHint ? TC::EcartCursus : TC::EcartCursusCourt);
    }
    return {};
}

uint32_t TFicheAffichageCoursDeRessource::NumeroMatiereDeRang(int32_t ARang) const
{
    const uint32_t n = LigneDeRang(ARang);
    // Here 0 means that the row names no subject; DessinerMatiere then writes the table's text
    // instead of a label.
    return n == 0 ? 0 : FMonde.Table.NumeroMatiere(n);
}

TypeParametresAffichage TFicheAffichageCoursDeRessource::ChampsLibellesMatieres() const
{
    return LireChampsLibelleAffichage(FMonde.Parametres.LibellesAffichage, TypeCategorieRessource::CR_Matieres,
                                      TypeGenreAffichage::GA_Liste);
}

TColor TFicheAffichageCoursDeRessource::CouleurTypeDeRang(int32_t ARang) const
{
    const uint32_t n = LigneDeRang(ARang);
    return n == 0 ? 0 : FMonde.Table.CouleurType(n);
}

bool TFicheAffichageCoursDeRessource::ParFamilles() const
{
    return FMonde.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres;
}

QString TFicheAffichageCoursDeRessource::TexteFantome(int32_t ARow) const
{
    TypeAffichageCoursDeRessource l;
    // Only rows with a course give a text; a total gives none.
    return LireRang(ARow - FListe->FixedRows() + 1, l) && l.NoCours != 0 ? Txt_(u"SupConstSélection2") : QString();
}

// ---- subject information

bool TFicheAffichageCoursDeRessource::OffreInfosMatierePerso(const TypeAffichageCoursDeRessource& ALigne) const
{
    // A class list never offers the information. The cheap tests come first, as this runs each
    // time a subject cell is painted and while the mouse moves over such cells.
    if (Genre() == TypeGenreListe::GL_Classe || ALigne.NoCours == 0)
        return false;
    return FMonde.CoursAvecMatierePerso ? FMonde.CoursAvecMatierePerso(ALigne.NoCours)
                                        : CoursAvecMatierePerso(FMonde.Base, ALigne.NoCours);
}

// Gives the course whose information can be opened at this point of the viewport, or 0. The title
// rows, the other columns and rows that do not offer it all give 0, so callers need no test of
// their own.
uint32_t TFicheAffichageCoursDeRessource::CoursMatierePersoSousPoint(int32_t AX, int32_t AY) const
{
    int32_t col = -1, ligne = -1;
    FListe->Liste()->MouseToCell(AX, AY, col, ligne);
    if (col < 0 || ligne < FListe->FixedRows() || FListe->Liste()->NomColonneAffichee(col + 1) != ColMatiereRessource)
        return 0;
    TypeAffichageCoursDeRessource l;
    if (!LireRang(ligne - FListe->FixedRows() + 1, l))
        return 0;
    return OffreInfosMatierePerso(l) ? l.NoCours : 0;
}

void TFicheAffichageCoursDeRessource::PresserCellule(int32_t AX, int32_t AY)
{
    if (FBoiteMatiere->Occupee())
        return;
    // The mouse position is relative to the viewport, while the box is placed in screen
    // coordinates.
    FBoiteMatiere->Presser(FListe->Liste()->viewport()->mapToGlobal(QPoint(AX, AY)), CoursMatierePersoSousPoint(AX, AY));
}

void TFicheAffichageCoursDeRessource::RelacherCellule()
{
    FBoiteMatiere->Relacher();
}

TSXSkinBoiteDeDialogue* TFicheAffichageCoursDeRessource::BoiteInfosMatierePerso() const
{
    return FBoiteMatiere->Boite();
}

bool TFicheAffichageCoursDeRessource::BoiteEnPreparation() const
{
    return FBoiteMatiere->EnPreparation();
}

QString TFicheAffichageCoursDeRessource::HintCellule(const QString& AColonne, int32_t ARang, int32_t ALargeur) const
{
    const QString texte = TexteCellule(AColonne, ARang, true);
    // A text that the cell shows whole needs no hint, but the mention outside the hours count.
    if (texte == Txt_(u"EcrAffCoursDeRessourceHorsDecompte"))
        return texte;
    // In a cell of 80 pixels, a hint text of 76 gives no hint and one of 77 does. The long form is
    // measured, so a cell that shows a short form can still have a hint.
    return QFontMetrics(FListe->Liste()->font()).horizontalAdvance(texte) <= ALargeur - 4 ? QString() : texte;
}

// ---- title

QString TFicheAffichageCoursDeRessource::Titre() const
{
    const bool profs = Genre() == TypeGenreListe::GL_Professeur;
    const QString court = Chronologique() ? QLatin1Char(' ') + Txt_(u"EcrAffCoursDeRessourceCoursParOrdreChrono")
                          : profs         ? Txt_(u"SupConstServices")
                                          : Txt_(u"SupConstRecapitulatifCours");
    // The prefix is made from the selection of the last Recalculer, which is the one that the rows
    // show.
    const QString prefixe = FMonde.PrefixeTitre ? FMonde.PrefixeTitre(FAnciennesDonnees) : QString();
    return prefixe.isEmpty() ? court : prefixe + QStringLiteral(" - ") + court;
}

QString TFicheAffichageCoursDeRessource::TitreAffiche() const
{
    QString titre = Titre();
    // The title may run to 18 pixels before the label of the start date. With that label at x 300
    // and the title at x 4, 278 pixels remain, and characters are cut from the end until the text
    // fits. It depends on the positions set by Disposer.
    const int32_t place = FLabelDu->x() - 18 - FLabelTitre->x();
    if (place <= 0)
        return {};
    const QFontMetrics m(FLabelTitre->font());
    while (!titre.isEmpty() && m.horizontalAdvance(titre) > place)
        titre.chop(1);
    return titre;
}

void TFicheAffichageCoursDeRessource::MettreAJourTitre()
{
    const bool vide = FAnciennesDonnees.empty();
    // Chooses between the list and one of the two messages. An empty selection comes first; the
    // message for an interrupted build needs a selection.
    if (!FConstructionReussie || vide) {
        FPanelTitre->hide();
        FListe->hide();
        FBtnInverser->hide();
        FBtnPopup->hide();
        FLabelMessageAucuneSelection->setVisible(vide);
        FLabelMessageConstructionInterrompue->setVisible(!vide && !FConstructionReussie);
        return;
    }
    FLabelMessageAucuneSelection->hide();
    FLabelMessageConstructionInterrompue->hide();
    FPanelTitre->show();
    FListe->show();
    FLabelTitre->setText(TitreAffiche());
    // Both methods test that the list is visible, so they run after it is shown. The placing done
    // by CompterLignes can come too early, when the list was still hidden, and hides the buttons.
    PlacerBoutonInverser();
    PlacerBoutonPopup();
}

void TFicheAffichageCoursDeRessource::MettreAJourHintsNiveaux()
{
    const TypeGenreListe genre = Genre();
    const char16_t* cle = genre == TypeGenreListe::GL_Classe   ? u"SupConstDiplome1"
                          : genre == TypeGenreListe::GL_Eleve  ? u"SupConstEtudiant"
                          : genre == TypeGenreListe::GL_Groupe ? u"SupConstRegroupement"
                                                               : u"SupConstEnseignantMin";
    // The hint grows by one term per level, so each button tells the whole path of the totals down
    // to it. The texts depend on the split by family or type, which is why they are set again
    // after the settings change.
    QString hint = Txt_(u"EcrAffCoursDeRessourceCumulerPar") + QLatin1Char(' ') + Txt_(cle);
    FListe->DefinirHintNiveau(1, hint);
    hint += QStringLiteral(" / ") + (FMonde.Parametres.DeploiementCoursDeRessource() == TypeDeploiementCoursDeRessource::FamilleDeMatieres
                                         ? Txt_(u"EcrImportFamillesS")
                                         : Txt_(u"EcrImportTypologiesS"));
    FListe->DefinirHintNiveau(2, hint);
    hint += QStringLiteral(" / ") + Txt_(u"SupConstMatiereMin");
    FListe->DefinirHintNiveau(3, hint);
    hint += QStringLiteral(" / ") + (genre == TypeGenreListe::GL_Professeur ? Txt_(u"SupConstDiplome1") : Txt_(u"SupConstEnseignantMin"));
    FListe->DefinirHintNiveau(4, hint);
    hint += QStringLiteral(" / ") + Txt_(u"SupConstDetailDesSeancesMin");
    FListe->DefinirHintNiveau(5, hint);
}

// ---- period

void TFicheAffichageCoursDeRessource::RemplirDates()
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
    // An empty set of weeks has no first or last week, and 0 is passed for both.
    const uint32_t premiere = semaines.EstVide() ? 0 : semaines.PremiereSemaine();
    const uint32_t derniere = semaines.EstVide() ? 0 : semaines.DerniereSemaine();
    InitialiserComboDate(*FComboDateDebut, grille, grille.JoursOuvres().RecupererLePremierJourOuvre(), premiere, 0,
                         FMonde.Etat.DateDebut);
    InitialiserComboDate(*FComboDateFin, grille, grille.JoursOuvres().RecupererLeDernierJourOuvre(), derniere,
                         FMonde.Etat.DateDebut, FMonde.Etat.DateFin);
}

void TFicheAffichageCoursDeRessource::ChangerDateDebut()
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
    if (semaines.EstVide())
        return;
    // A combo without a chosen item can give a negative index, which is taken as the first day.
    // The date is that day in the first week of the displayed period.
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateDebut->ItemIndex()));
    TDateTime debut = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(semaines.PremiereSemaine()), grille.PremiereDate());
    // The period must not end before it starts, so an earlier end is moved to the new start: a
    // start on Wednesday with an end on Tuesday gives Wednesday for both. An end of 0 is not set
    // and stays so.
    if (FMonde.Etat.DateFin.Valeur() != 0 && debut.Valeur() > FMonde.Etat.DateFin.Valeur())
        FMonde.Etat.DateFin = debut;
    FMonde.Etat.DateDebut = debut;
    // The columns do not depend on the dates, so they are left as they are.
    Recalculer(false);
}

void TFicheAffichageCoursDeRessource::ChangerDateFin()
{
    const TParametresTemps& grille = *FMonde.Base.ParametresTemps();
    const TypeDomaine semaines = FMonde.Parametres.DomaineAffichage();
    if (semaines.EstVide())
        return;
    const TypeJourOV jour = grille.JoursOuvres().IJourDansLaGrilleEnIJourOV(std::max(0, FComboDateFin->ItemIndex()));
    // The end is counted in the last week of the displayed period, where the start uses the first.
    TDateTime fin = TJourOV::DateDuJourOVEtDeLaSemaineNumero(jour, int32_t(semaines.DerniereSemaine()), grille.PremiereDate());
    // An end before the start takes the start.
    if (fin.Valeur() < FMonde.Etat.DateDebut.Valeur())
        fin = FMonde.Etat.DateDebut;
    FMonde.Etat.DateFin = fin;
    Recalculer(false);
}

void TFicheAffichageCoursDeRessource::OuvrirParametres()
{
    const QString court = Chronologique() ? QLatin1Char(' ') + Txt_(u"EcrAffCoursDeRessourceCoursParOrdreChrono")
                          : Genre() == TypeGenreListe::GL_Professeur ? Txt_(u"SupConstServices")
                                                                     : Txt_(u"SupConstRecapitulatifCours");
    const QString titre = Txt_(u"EcrAffCoursDeRessourcesParametreListeCours") + QLatin1Char(' ') + court;
    // The caller's own window is used when it provides one, otherwise the settings sheet opens
    // here as a child of this frame.
    if (FMonde.OuvrirParametres) {
        FMonde.OuvrirParametres(Genre(), titre);
    } else {
        TFicheParamCoursDeRessource fiche(FMonde.Parametres, Genre(), this);
        fiche.SetCaption(titre);
        fiche.Afficher();
    }
    // Settings can change the split, the order and the choice of columns, so the hints, the table
    // and the columns are all made again.
    MettreAJourHintsNiveaux();
    Recalculer(true);
}

// ---- layout

void TFicheAffichageCoursDeRessource::GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille,
                                                          bool& AAffichageFixe)
{
    // Classes outside the array are brought to its ends: 0 is read as 1 and 9 as 7. Class 3 asks
    // for 700 pixels for students and 760 for the other lists, which have more columns.
    const size_t classe = std::clamp<size_t>(AInfo.IndiceLargeur, 1, LargeursStandardRessource.size());
    ATaille.setX(LargeursStandardRessource[classe - 1] + (Genre() == TypeGenreListe::GL_Eleve ? 0 : 60));
    AAffichageFixe = true;
}

void TFicheAffichageCoursDeRessource::RedimensionnerCadre(const TypeInfoRetaillage&, QPoint, TRectangle ARect)
{
    setGeometry(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    // A layout at another screen-size class: the columns take that class's widths.
    if (FClasseColonnes >= 0 && FMonde.ClasseEcran && int32_t(FMonde.ClasseEcran()) != FClasseColonnes)
        DefinirColonnes();
    Disposer();
}

void TFicheAffichageCoursDeRessource::resizeEvent(QResizeEvent* AEvent)
{
    TImplFrameAffichageClientGraphique::resizeEvent(AEvent);
    Disposer();
}

// The controls of the title are placed from right to left, each from the position of the one
// before, so their order cannot change. At a width of 800, the button is at 770, the end combo at
// 565, its label at 540, the start combo at 335 and its label at 310.
void TFicheAffichageCoursDeRessource::Disposer()
{
    FPanelCoursRessource->setGeometry(rect());
    FPanelTitre->setGeometry(0, 0, width(), HauteurTitreRessource);
    const int32_t droite = width() - 30;
    FBtnParametres->setGeometry(droite, 3, 24, HauteurCombo);
    FComboDateFin->setGeometry(std::max(0, droite - 5 - LargeurCombo), 3, LargeurCombo, HauteurCombo);
    FLabelAu->setGeometry(std::max(0, FComboDateFin->x() - 25), 3, 20, HauteurCombo);
    FComboDateDebut->setGeometry(std::max(0, FLabelAu->x() - 5 - LargeurCombo), 3, LargeurCombo, HauteurCombo);
    FLabelDu->setGeometry(std::max(0, FComboDateDebut->x() - 25), 3, 20, HauteurCombo);
    FLabelTitre->setGeometry(4, 3, std::max(0, FLabelDu->x() - 8), HauteurCombo);
    FListe->setGeometry(0, HauteurTitreRessource + EcartTitreListeRessource, width(), std::max(0, height() - HauteurTitreRessource - EcartTitreListeRessource));
    for (QLabel* l : {FLabelMessageAucuneSelection, FLabelMessageConstructionInterrompue})
        l->setGeometry(4, (height() - 32) / 2, std::max(0, width() - 8), 32);
    // The space for the title has just changed, so it is cut again from the full text and can grow
    // back when the frame widens.
    if (FPanelTitre->isVisible())
        FLabelTitre->setText(TitreAffiche());
    PlacerBoutonInverser();
    PlacerBoutonPopup();
}

} // namespace orv
