/*
 * Shows, for a single selected teacher or class, a list of its courses with their start, end,
 * duration, session count and a week ruler. Remplir reads the selection, loads the table with that
 * resource and sets the row count; the column objects then ask the screen for texts and rulers
 * while the list paints. The rulers are real widgets laid over cells during painting, so scrolling
 * has to hide them until their cells are drawn again. Disposer places the widgets and
 * DisposerColonnes shares out the width, which Remplir also triggers after a change of content.
 */
#include "screens/coursressource/FicheAffichageDebutCours.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Possede.h"
#include "presentation/affichage/DessinNomsEtCouleurs.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "rules/noms/NomsRessources.h"
#include "rules/ressources/ParametresUtilisateurClient.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/coursressource/AffichageDebutCours.h"
#include "screens/dialogues/ControleNomme.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/LibellesAffichage.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/visu/RequetesVisuRessources.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QLabel>

#include <algorithm>
#include <array>

namespace orv {

namespace {

// The width the frame asks for in each width class of its zone.
constexpr TLargeursParClasse LargeursStandard = {400, 540, 700, 850, 950, 1050, 1300};
constexpr int32_t HauteurTitre = 24;
constexpr int32_t EcartTitreListe = 6;
constexpr int32_t HauteurLigne = 19;
constexpr int32_t TaillePolice = 9;
// The subject column's normal width, to which DisposerColonnes returns before it computes the
// rest.
constexpr int32_t LargeurMatiere = 90;
// The ruler of the title stands 3 pixels below the top of its title cell.
constexpr int32_t DecalageRegleTitre = 3;

// Name and starting width of one column; the name is also the key by which drawing, texts and
// layout recognise it.
struct TColonneDebutCours
{
    const char* Nom;
    int32_t Largeur;
};
// Columns are added to the list in this order. A name changed here but not in the comparisons
// below would get the period's title and an empty text.
constexpr TColonneDebutCours ColonnesDebutCours[] = {{"Matiere", LargeurMatiere}, {"DateDebut", 130},
                                                     {"Periode", TFicheAffichageDebutCours::LargeurMinPeriode},
                                                     {"DateFin", 130}, {"Duree", 50}, {"NbSeance", 50}};

const QString ColMatiere = QStringLiteral("Matiere");
const QString ColPeriode = QStringLiteral("Periode");
const QString ColDuree = QStringLiteral("Duree");
const QString ColNbSeance = QStringLiteral("NbSeance");

// A 0x00BBGGRR colour as Qt's.
QColor CouleurQtDebutCours(int32_t ACouleur)
{
    // Red sits in the low byte and blue in the third: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

QString TitreColonneDebutCours(const QString& ANom, bool AProfesseurs)
{
    if (ANom == ColMatiere)
        return AProfesseurs ? Txt_(u"SupConstClasse") + QStringLiteral(" - ") + Txt_(u"SupConstMatière2")
                            : Txt_(u"SupConstMatière2");
    if (ANom == QLatin1String("DateDebut"))
        return Txt_(u"SupConstDebut");
    if (ANom == QLatin1String("DateFin"))
        return Txt_(u"SupConstFin");
    if (ANom == ColDuree)
        return Txt_(u"SupConstDurée2");
    if (ANom == ColNbSeance)
        return Txt_(u"SupConstNbSeance");
    // Reached by "Periode", and by any name not tested above.
    return Txt_(u"SupConstPériode2");
}

// The columns of the course-start list: texts of the table's lines, the week ruler of the line
// in "Periode" and the title ruler under the period's title.
class TInfoColonneOVAffDebutCours : public TInfoColonneOVClientGraphique
{
public:
    // The list takes ownership of the column, while the column keeps a plain reference to the
    // screen, so the screen must outlive it.
    TInfoColonneOVAffDebutCours(TFicheAffichageDebutCours& AFiche, const QString& ANom, int32_t ALargeur)
        : TInfoColonneOVClientGraphique(ANom, ALargeur), FFiche(AFiche)
    {
        Editable = false;
    }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        const int32_t ligne = ARow - OzmStringList->FixedRows() + 1;
        TypeInfosCelluleListe cellule;
        // Paired with RestituerParametresCellule at the end of the method. The early return stands
        // before this call, so a new exit added after it must restore the cell first.
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        if (Nom == ColPeriode) {
            // The background is painted first because a line may have no ruler, and its cell must
            // still be cleared.
            canevas->RemplirRectangle(ARect);
            // The ruler is a widget, not something painted on the canvas: drawing the cell moves
            // it onto the cell's rectangle and shows it. A ruler hidden by scrolling therefore
            // comes back when its line is next drawn.
            if (TSXSkinCustomDomaine* regle = FFiche.Table().EditeurDomaineDeLigne(ligne)) {
                const bool selectionnee = (AState & EtatCelluleSelectionnee) != 0;
                regle->SetColor(selectionnee ? OzmStringList->CouleurSelection() : CouleurCelluleNonEditable());
                regle->setGeometry(ARect);
                regle->show();
                regle->update();
            }
        } else if (Nom == ColMatiere && !FFiche.ListeDesProfesseurs()) {
            // A class's line is its subject: drawn with its name and colour mark as the user labels subjects.
            canevas->RemplirRectangle(ARect);
            const TypeParametresAffichage champs = LireChampsLibelleAffichage(
                FFiche.Parametres().LibellesAffichage, TypeCategorieRessource::CR_Matieres, TypeGenreAffichage::GA_Liste);
            // The painter is shared with the other cells, so the font and pen set here are undone
            // by the restore below.
            canevas->Peintre().save();
            canevas->Peintre().setFont(canevas->Police);
            canevas->Peintre().setPen(CouleurQtDebutCours(canevas->CouleurPolice));
            DessinerNomsEtCouleursRessource(FFiche.Monde().Base, canevas->Peintre(), ARect.adjusted(3, 0, -3, 0), champs, 0,
                                            TypeGenreAffichage::GA_Liste, FFiche.Table().NumeroMatiereDeLigne(ligne),
                                            TypeCategorieRessource::CR_Matieres);
            canevas->Peintre().restore();
        } else {
            // The two numeric columns align right, the others left.
            const bool droite = Nom == ColDuree || Nom == ColNbSeance;
            AfficherChaine(*canevas, cellule, false, FFiche.TexteCellule(Nom, ligne),
                           (droite ? DT_RIGHT : DT_LEFT) | DT_VCENTER | DT_SINGLELINE);
        }
        RestituerParametresCellule(ARect, cellule);
    }

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override
    {
        TCanevas* canevas = OzmStringList ? OzmStringList->Canevas() : nullptr;
        if (!canevas)
            return;
        TypeInfosCelluleListe cellule;
        InitialiserParametresCellule(cellule, ACol, ARow, ARect, AState);
        canevas->RemplirRectangle(ARect);
        if (Nom == ColPeriode) {
            // The period's title keeps its two rows apart: the text in row 0, the week ruler in
            // row 1.
            if (ARow == 0) {
                AfficherTitre(*canevas, ARect, TitreColonneDebutCours(Nom, FFiche.ListeDesProfesseurs()));
            } else if (TSXSkinCustomDomaine* regle = FFiche.TitreDomaine()) {
                regle->SetColor(TSXSkinListe::GetJeuxCouleurs(OzmStringList).CouleurLight);
                regle->setGeometry(ARect.adjusted(0, DecalageRegleTitre, 0, 0));
                regle->show();
                regle->update();
            }
        } else if (ARow == 1) {
            // One title over both rows.
            const QRect haut = OzmStringList->CellRect(ACol, 0);
            // When the list gives no rectangle for row 0, the title falls back to its own cell.
            const QRect rect = haut.isEmpty() ? ARect : QRect(haut.topLeft(), ARect.bottomRight());
            AfficherTitre(*canevas, rect, TitreColonneDebutCours(Nom, FFiche.ListeDesProfesseurs()));
        }
        RestituerParametresCellule(ARect, cellule);
    }

    uint32_t BordsTitreOmis(int32_t, int32_t ARow) const override
    {
        // Leaves out the line between the two title rows where one title spans both. The period
        // column keeps it, as its two rows hold different things.
        return Nom != ColPeriode && ARow == 1 ? BordTitreHaut : 0;
    }

private:
    TFicheAffichageDebutCours& FFiche;
};

} // namespace

TFicheAffichageDebutCours::TFicheAffichageDebutCours(QWidget* AProprietaire, TMondeDebutCours& AMonde)
    : TCadreLargeurParClasse(AProprietaire, LargeursStandard, false), FMonde(AMonde),
      FTable(FairePossede<TAffichageDebutCours>(TContexteDebutCours{AMonde.Base, AMonde.Parametres, AMonde.ClasseDeployee}))
{
    setObjectName(QString::fromLatin1(NomClasse));
    FLabelMessageAucuneSelection = ControleNomme<QLabel>(this, "LabelMessageAucuneSelection");
    FLabelMessageAucuneSelection->setText(ListeDesProfesseurs() ? Txt_(u"EcrAffDebutCoursProfAucuneSelection")
                                                                : Txt_(u"EcrAffDebutCoursDiplomeAucuneSelection"));
    FLabelMessageAucuneSelection->setAlignment(Qt::AlignCenter);
    FLabelMessageAucuneSelection->setWordWrap(true);
    FLabelMessageAucuneSelection->hide();

    FPanelDebutCours = ControleNomme<QWidget>(this, "PanelDebutCours");
    FTitre = ControleNomme<QLabel>(FPanelDebutCours, "TitreGeneralDebutCours");
    FTitre->setText(Txt_(u"SupConstDebutDesCours"));
    QFont gras = FTitre->font();
    gras.setBold(true);
    FTitre->setFont(gras);
    FListeDebutCours = ControleNomme<TSXSkinListe>(FPanelDebutCours, "ListeDebutCours");
    FListeDebutCours->SetDefaultRowHeight(HauteurLigne);
    FListeDebutCours->Liste()->ShowOzMHint = true;
    FListeDebutCours->Liste()->SetOzMOptions(SansSelection);
    // A ruler would otherwise stay where it was while the lines move beneath it.
    FListeDebutCours->OnTopLeftChanged = [this](TSXSkinListe*) { CacherRegles(); };
    FListeDebutCours->SurAccederHint = [this](TSXSkinListe* AListe, int32_t, int32_t ARow, QString& ANomCol,
                                              int32_t&) -> QString {
        // The period is shown as a ruler and has no text to offer as a hint.
        if (ANomCol == ColPeriode)
            return {};
        return TexteCellule(ANomCol, ARow);
    };
    ConstruireColonnes();

    // The ruler of the title: the months over the weeks of the year.
    FTitreDomaine = FairePossede<TSXSkinCustomDomaine>(FListeDebutCours->Liste());
    // Stays hidden until DessinerCelluleTitre gives it the rectangle of its title cell.
    FTitreDomaine->hide();
    FTitreDomaine->setObjectName(QStringLiteral("TitreDomaine"));
    FTitreDomaine->SetCellHint(true);
    FTitreDomaine->SetMaskDomaine(DomaineVide);
    FTitreDomaine->SetGriserSiInerte(false);
    FTitreDomaine->SetInfosMois(true);
    QFont libelle = FTitreDomaine->FontLibelle();
    libelle.setBold(false);
    FTitreDomaine->SetFontLibelle(libelle);
    FTitreDomaine->SetPremierJourTexte(DateToStr(FMonde.Base.ParametresTemps()->PremiereDate(), FormatSettingsFrancais()));
}

TFicheAffichageDebutCours::~TFicheAffichageDebutCours()
{
    // The rulers live in the inner list: they go before it.
    FTitreDomaine.reset();
    // The table was handed the inner list by Remplir for its line rulers, so it too must be
    // released while that list exists.
    FTable.reset();
}

void TFicheAffichageDebutCours::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFicheAffichageDebutCours>(ARegistre, NomClasse, AMonde);
}

bool TFicheAffichageDebutCours::ListeDesProfesseurs() const
{
    // Asked again at each call rather than stored. Without a callback the list counts as one of
    // classes.
    return FMonde.GenreListe && FMonde.GenreListe() == TypeGenreListe::GL_Professeur;
}

void TFicheAffichageDebutCours::ConstruireColonnes()
{
    // Existing columns go first, so that a second call does not add them twice.
    FListeDebutCours->SupprimerColonnes(false);
    // Row 0 holds the titles and row 1 the period's ruler; DessinerCelluleTitre relies on exactly
    // these two.
    FListeDebutCours->SetFixedRows(2);
    FListeDebutCours->Liste()->SetFixedCols(0);
    for (const TColonneDebutCours& c : ColonnesDebutCours)
        FListeDebutCours->AjouterColonne(
            FairePossede<TInfoColonneOVAffDebutCours>(*this, QString::fromLatin1(c.Nom), c.Largeur));
}

void TFicheAffichageDebutCours::Remplir()
{
    // A missing callback counts as an empty selection.
    const std::vector<uint32_t> ressources =
        FMonde.RessourcesSelectionnees ? FMonde.RessourcesSelectionnees() : std::vector<uint32_t>{};
    // Cleared before the choice below, so lines of the previous resource do not remain when the
    // new selection is empty or multiple.
    FTable->Clear();
    // The list describes one resource at a time: none selected, or three, shows the message
    // instead.
    if (ressources.size() == 1) {
        FLabelMessageAucuneSelection->hide();
        FPanelDebutCours->show();
        FTitre->show();
        const uint32_t ressource = ressources.front();
        FTable->InitialiserAvecParties(ressource, FListeDebutCours->Liste());
        FTitre->setText(Titre(ressource));
    } else {
        FPanelDebutCours->hide();
        FTitre->hide();
        FLabelMessageAucuneSelection->show();
    }
    // Done in both cases, after the table has been cleared or filled, because the row count comes
    // from it.
    FListeDebutCours->InitialiserNombreLignes(FTable->NombreLignes(), 2, 1);
    DisposerColonnes();
    FListeDebutCours->Liste()->update();
}

QString TFicheAffichageDebutCours::Titre(uint32_t ARessource) const
{
    // Held in a local because the name builder below is given a reference to it; it must be
    // declared first to be destroyed last.
    const Possede<IParametresUtilisateurClient> client = ClientParametresUtilisateur(FMonde.Parametres);
    const TNomsRessources noms(FMonde.Base, *client);
    QString nom;
    if (ListeDesProfesseurs()) {
        nom = noms.NomEnseignant(ARessource, TypeGenreAffichage::GA_Liste);
    } else {
        nom = noms.NomClasse(ARessource, true, TypeGenreAffichage::GA_Liste);
        TBaseXiOV& base = FMonde.Base;
        // The mention of the parts is added only for a whole class that is not deployed and has at
        // least one part. A class without parts, or a deployed one, keeps its plain name.
        if (base.XiRessource()->GenreRessourceNumero(ARessource) == TypeGenreRessource::Classe) {
            // The screen's own deployed state takes precedence; the base is asked only when no
            // callback is set.
            const bool deployee = FMonde.ClasseDeployee
                                      ? FMonde.ClasseDeployee(ARessource)
                                      : base.RequetesVisuRessources()->LaRessourceNumeroEstDeployee(ARessource, false);
            if (!deployee && !base.RequetesRessources()->ListePartiesDeRessourceNumero(ARessource, false).empty())
                nom += QLatin1Char(' ') + Txt_(u"SupAffCoursDeRessourceEtSesParties");
        }
    }
    return nom + QStringLiteral(" - ") + Txt_(u"SupConstDebutDesCours");
}

QString TFicheAffichageDebutCours::TexteCellule(const QString& AColonne, int32_t ALigne) const
{
    if (AColonne == ColMatiere)
        return FTable->StrNomElementDeLigne(ALigne);
    if (AColonne == QLatin1String("DateDebut"))
        return FTable->StrDateDebutDeLigne(ALigne);
    if (AColonne == QLatin1String("DateFin"))
        return FTable->StrDateFinDeLigne(ALigne);
    if (AColonne == ColDuree)
        return FTable->StrDureeDeLigne(ALigne);
    if (AColonne == ColNbSeance)
        return FTable->StrNbSeanceDeLigne(ALigne);
    // "Periode" ends here, since its content is a ruler.
    return {};
}

// Concerns the line rulers held by the table; the title's ruler is not touched.
void TFicheAffichageDebutCours::CacherRegles()
{
    FTable->CacherEditeursDomaine();
}

void TFicheAffichageDebutCours::ActualiserCadre(bool)
{
    Remplir();
}

void TFicheAffichageDebutCours::Disposer()
{
    FLabelMessageAucuneSelection->setGeometry(0, height() / 2, width(), HauteurTitre);
    FPanelDebutCours->setGeometry(rect());
    FTitre->setGeometry(0, 0, width(), HauteurTitre);
    // The list starts 30 pixels down, 24 for the title and 6 for the gap. A panel 400 high leaves
    // it 370; one shorter than 30 gives 0 instead of a negative height.
    FListeDebutCours->setGeometry(0, HauteurTitre + EcartTitreListe, width(),
                                  std::max(0, height() - HauteurTitre - EcartTitreListe));
    DisposerColonnes();
}

void TFicheAffichageDebutCours::DisposerColonnes()
{
    TSXSkinListe& liste = *FListeDebutCours;
    QFont police = liste.Liste()->font();
    police.setPointSize(TaillePolice);
    liste.Liste()->setFont(police);
    liste.SetDefaultRowHeight(HauteurLigne);
    const int32_t colMatiere = liste.NumeroColonneParNom(ColMatiere);
    const int32_t colPeriode = liste.NumeroColonneParNom(ColPeriode);
    // Column numbers start at 1, so a lower value means the column was not found and there is
    // nothing to share out.
    if (colMatiere < 1 || colPeriode < 1)
        return;
    // Must precede the sum below: a subject column widened by an earlier layout would otherwise be
    // counted at that width and take space from the period.
    liste.ModifierLargeurColonne(colMatiere, LargeurMatiere);
    const int32_t ascenseur = TSXSkinListe::Dimensions().LargeurPanelDroite;
    int32_t autres = 0;
    for (const TColonneDebutCours& c : ColonnesDebutCours)
        if (const int32_t n = liste.NumeroColonneParNom(QString::fromLatin1(c.Nom)); n >= 1 && n != colPeriode)
            autres += liste.LargeurColonne(n);
    // The period gets what the other columns leave. With the starting widths they take 90 + 130 +
    // 130 + 50 + 50 = 450, so a list 900 wide with a 20-pixel right panel leaves 900 - 20 - 450 -
    // 6 = 424.
    const int32_t voulue = liste.width() - ascenseur - autres - 6;
    // Below the minimum the period keeps its minimum width, and the columns together are then
    // wider than the list.
    const int32_t periode = std::clamp(voulue, LargeurMinPeriode, LargeurMaxPeriode);
    liste.ModifierLargeurColonne(colPeriode, periode);
    if (voulue > LargeurMaxPeriode) {
        // Held at its widest: the subject column takes the rest.
        int32_t suivantes = 0;
        // Reads the period's width just set, so it has to come after that change. One pixel per
        // column plus the one below make the same 6 as above, so the subject gains exactly the
        // excess: 40 pixels over the period's maximum turn 90 into 130.
        for (const TColonneDebutCours& c : ColonnesDebutCours)
            if (const int32_t n = liste.NumeroColonneParNom(QString::fromLatin1(c.Nom)); n >= 1 && n != colMatiere)
                suivantes += liste.LargeurColonne(n) + 1;
        liste.ModifierLargeurColonne(colMatiere, liste.width() - ascenseur - 1 - suivantes);
    }
}

} // namespace orv
