/*
 * Lets the user choose, for each kind of resource, which pieces of information are shown and in
 * what order. The lines live in FInfos; the list widget has just a row count and a selection, and
 * its drawing callbacks find the line of a row through LigneDeRangee at paint time. Rows and ranks
 * both start at 1 but drift apart when sites are inactive, because the site line is then skipped.
 * Moves and visibility changes copy a line, alter it and store it back. MiseAJourBoutons follows
 * the selection: it replaces the detail frame and sets the arrow states that Deplacer relies on.
 */
#include "screens/planning/config/FicheChoixAffichageCoursOrdre.h"

#include "business/textes/RequetesCoursTextes.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXSkinPuceTitre.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/socle/Canevas.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/planning/config/FicheChoixAffichageGrillePromoTDOpt.h"
#include "screens/planning/config/FicheChoixAffichageNumeroOrdreSeance.h"
#include "screens/planning/config/FicheChoixChampsAffichageMatieres.h"
#include "screens/planning/config/FicheChoixChampsAffichageSalles.h"
#include "screens/planning/config/FicheChoixChampsAffichageTDOption.h"
#include "screens/planning/config/FrameChoixChampsAffichageEnseignants.h"
#include "screens/planning/config/ParametresAffichagePlanning.h"

#include <QLabel>

#include <array>
#include <memory>

namespace orv {

namespace {

using GR = TypeGenreRessourceEx;
using GA = TypeGenreAAfficher;

// The kinds of the combo box, in item order.
constexpr std::array<GR, 5> KGenresCombo = {GR::ProfesseurEx, GR::GroupeEx, GR::ClasseEx, GR::SalleEx, GR::EleveEx};

constexpr int KHauteurLigneListe = 19;
constexpr int KLargeurColonneCoche = 25;
constexpr int KLargeurColonneLibelle = 150;
// Painted texts (0x00BBGGRR).
constexpr int32_t KNoir = 0x00000000;
constexpr int32_t KGris = 0x00808080;
constexpr int32_t KBlanc = 0x00FFFFFF;
// With blue in the high byte, this is red 0x00, green 0x78 and blue 0xD7: a blue background, on
// which the label is painted white.
constexpr int32_t KFondSelection = 0x00D77800;

// Goes the opposite way to KGenresCombo and must be kept in step with it. PartieEx shares the item
// of ClasseEx, so choosing it here makes GenreChoisi answer ClasseEx. Kinds without a case fall on
// item 0, the teachers.
int ItemDuGenre(GR AGenre)
{
    switch (AGenre) {
    case GR::GroupeEx:
        return 1;
    case GR::ClasseEx:
    case GR::PartieEx:
        return 2;
    case GR::SalleEx:
        return 3;
    case GR::EleveEx:
        return 4;
    default:
        return 0;
    }
}

} // namespace

// Keeps references to both the settings and the lines, so the two objects must outlive the page.
TFicheChoixAffichageCoursOrdre::TFicheChoixAffichageCoursOrdre(QWidget* AOwner, IParametresAffichagePlanning& AParametres,
                                                               TXiInfoAfficheePlanning& AInfos)
    : TSXSkinFrame(AOwner), FParametres(AParametres), FInfos(AInfos)
{
    setObjectName(QStringLiteral("FicheChoixAffichageCoursOrdre"));
    FGBInfo = FairePossede<TSXSkinGroupBox>(this).release();
    FGBInfo->setObjectName(QStringLiteral("GBInfo"));
    FGBInfo->SetCaption(TxtOuDefaut(u"EcrChoixAffichagePlanningInformation", QStringLiteral("Information")));
    FGBInfo->setGeometry(5, 2, 545, 312);
    FLabel2 = new QLabel(TxtOuDefaut(u"EcrChoixAffichagePlanningTitreLabel2",
                                     QStringLiteral("Pour les emplois du temps et plannings des :")),
                         FGBInfo);
    FLabel2->setObjectName(QStringLiteral("Label2"));
    FLabel2->setGeometry(10, 18, 250, 18);
    FComboChoixRessource = FairePossede<TSXbsSkinComboBox>(FGBInfo).release();
    FComboChoixRessource->setObjectName(QStringLiteral("ComboChoixRessource"));
    FComboChoixRessource->setGeometry(265, 16, 170, 20);
    FLabel1 = new QLabel(TxtOuDefaut(u"EcrChoixAffichagePlanningTitreLabel1",
                                     QStringLiteral("Les informations cochées sont affichées dans les cours, dans l'ordre "
                                                    "défini ici.")),
                         FGBInfo);
    FLabel1->setObjectName(QStringLiteral("Label1"));
    FLabel1->setGeometry(10, 38, 525, 18);
    FListGenres = FairePossede<TSXSkinListe>(FGBInfo).release();
    FListGenres->setObjectName(QStringLiteral("ListGenres"));
    FListGenres->move(10, 60);
    FPnlParametresAffichage = new QWidget(FGBInfo);
    FPnlParametresAffichage->setObjectName(QStringLiteral("pnlParametresAffichage"));
    FPnlParametresAffichage->setGeometry(210, 58, 330, 252);
    FPuceTitreChampsAffichage = FairePossede<TSXSkinPuceTitre>(FPnlParametresAffichage).release();
    FPuceTitreChampsAffichage->setObjectName(QStringLiteral("PuceTitreChampsAffichage"));
    FPuceTitreChampsAffichage->setGeometry(0, 0, 330, 18);
    FPanelParametres = new QWidget(FPnlParametresAffichage);
    FPanelParametres->setObjectName(QStringLiteral("PanelParametres"));
    FPanelParametres->setGeometry(0, 20, 330, 232);
    FPanelParametres2 = new QWidget(this);
    FPanelParametres2->setObjectName(QStringLiteral("PanelParametres2"));
    FPanelParametres2->setGeometry(5, 314, 545, 78);

    FGBCouleur = FairePossede<TSXSkinGroupBox>(this).release();
    FGBCouleur->setObjectName(QStringLiteral("GBCouleur"));
    FGBCouleur->SetCaption(TxtOuDefaut(u"EcrChoixAffichagePlanningLabelAfficherCouleur", QStringLiteral("Couleurs")));
    FGBCouleur->setGeometry(5, 392, 545, 38);
    // AValeur is captured by copy because the click comes long after this lambda has returned.
    // Each button thus carries the value it stores.
    auto radio = [this](const char* ANom, const char16_t* ACle, const QString& ADefaut, int AX,
                        TypeGenreAffichageCouleurCours AValeur) {
        auto* r = ControleNomme<TSXSkinRadioButton>(FGBCouleur, ANom);
        r->SetCaption(TxtOuDefaut(ACle, ADefaut));
        r->move(AX, 16);
        r->OnClick = [this, AValeur](TSXCustomCBRB&) { FParametres.SetGenreAffichageCouleurCours(AValeur); };
        return r;
    };
    FRadioBtnCouleurMatiere = radio("RadioBtnCouleurMatiere", u"EcrChoixAffichagePlanningCoulMatiere",
                                    QStringLiteral("Matière"), 10, TypeGenreAffichageCouleurCours::ACP_Matiere);
    FRadioBtnCouleurTypologie = radio("RadioBtnCouleurTypologie", u"EcrChoixAffichagePlanningCoulTypologie",
                                      QStringLiteral("Typologie"), 180, TypeGenreAffichageCouleurCours::ACP_Typologie);
    FRadioBtnCouleurSite = radio("RadioBtnCouleurSite", u"EcrChoixAffichagePlanningCoulSite", QStringLiteral("Site"),
                                 350, TypeGenreAffichageCouleurCours::ACP_Site);
    // The button is hidden rather than left out, so its pointer stays valid for the switch below.
    FRadioBtnCouleurSite->setVisible(FParametres.SitesActifs());
    switch (FParametres.GenreAffichageCouleurCours()) {
    case TypeGenreAffichageCouleurCours::ACP_Typologie:
        FRadioBtnCouleurTypologie->InitialiserChecked(true);
        break;
    case TypeGenreAffichageCouleurCours::ACP_Site:
        FRadioBtnCouleurSite->InitialiserChecked(true);
        break;
    default:
        FRadioBtnCouleurMatiere->InitialiserChecked(true);
        break;
    }

    // Loaded once and shared by the column title and the cells. Each drawing place tests isNull(),
    // so a missing image leaves the cell without a tick.
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    // The order must match KGenresCombo, since the item index is the one link between a label and
    // its kind.
    const std::array<QString, 5> libelles = {TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants")),
                                             TxtOuDefaut(u"SupConstRegroupements1", QStringLiteral("Regroupements")),
                                             TxtOuDefaut(u"SupConstDiplomes2", QStringLiteral("Diplômes")),
                                             TxtOuDefaut(u"SupConstSalles1", QStringLiteral("Salles")),
                                             TxtOuDefaut(u"EcrListeEleveConstEleves", QStringLiteral("Étudiants"))};
    FComboChoixRessource->InitClear();
    for (const QString& l : libelles)
        FComboChoixRessource->InitAddStrComboBox(l);
    FComboChoixRessource->InitIndex(ItemDuGenre(FGenreRessource));
    // Assigned after the first InitIndex, so that filling the box cannot start ChangementGenre
    // before the list has been set up.
    FComboChoixRessource->OnChange = [this] { ChangementGenre(); };
    FListGenres->SetDefaultRowHeight(KHauteurLigneListe);
    // The fixed row carries the column titles, so data rows start at 1. With no fixed column,
    // column 0 is the tick column.
    FListGenres->SetFixedRows(1);
    FListGenres->SetFixedCols(0);
    FListGenres->SurSelection = [this](TSXSkinListe*) { MiseAJourBoutons(); };
    FListGenres->OnMouseUp = [this](TSXSkinListe* L, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                    int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        // Starting from -1 makes the test below fail if MouseToCell finds no cell and leaves these
        // values as they are.
        int32_t col = -1;
        int32_t row = -1;
        L->Liste()->MouseToCell(AX, AY, col, row);
        // Only the tick column toggles visibility, and row 0 is left out because it is the title
        // row.
        if (col == 0 && row >= 1)
            BasculerVisibilite(row);
    };
    ActualiserNombreLignes();
    ActualiserListeGenre();

    FBtnUp = FListGenres->AjouterUnBouton(Qt::Vertical, 0);
    FBtnUp->setObjectName(QStringLiteral("BtnUp"));
    FBtnUp->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeHautPourListe")));
    FBtnUp->OnClick = [this] { BtnUpClick(); };
    FBtnDown = FListGenres->AjouterUnBouton(Qt::Vertical, 1);
    FBtnDown->setObjectName(QStringLiteral("BtnDown"));
    FBtnDown->SetGraphic(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("FlecheVersLeBasPourListe")));
    FBtnDown->OnClick = [this] { BtnDownClick(); };

    FPuceTitreChampsAffichage->hide();
    // Uses both arrows and the title bullet, so this call comes after their creation. It also
    // gives the arrows their first enabled state.
    MiseAJourBoutons();

    FChoixAffichageNumeroOrdreSeance = FairePossede<TFicheChoixAffichageNumeroOrdreSeance>(this, FParametres).release();
    FChoixAffichageNumeroOrdreSeance->hide();
    // Only the inner panel moves into this page. The frame itself stays a hidden child, kept alive
    // because it owns the behaviour behind the panel.
    FChoixAffichageNumeroOrdreSeance->PanelParent()->setParent(FPanelParametres2);
    FChoixAffichageNumeroOrdreSeance->PanelParent()->move(5, 0);
    FChoixAffichageNumeroOrdreSeance->PanelParent()->show();
    resize(555, 430);
}

// Both frames are deleted here, ahead of the remaining children. Their panels were placed under
// other widgets of this page, and left to the base destructor those could go first, while the
// frames still point to them.
TFicheChoixAffichageCoursOrdre::~TFicheChoixAffichageCoursOrdre()
{
    LibererSousFrame();
    const Possede<QWidget> numeroOrdre(FChoixAffichageNumeroOrdreSeance);
}

// An index outside 0 to 4, such as -1 for no selection, gives InvalideEx instead of reading beyond
// the array.
GR TFicheChoixAffichageCoursOrdre::GenreChoisi() const
{
    const int item = FComboChoixRessource->ItemIndex();
    return item >= 0 && item < int(KGenresCombo.size()) ? KGenresCombo[size_t(item)] : GR::InvalideEx;
}

void TFicheChoixAffichageCoursOrdre::SetGenreRessource(GR AGenre)
{
    FGenreRessource = AGenre;
    FComboChoixRessource->InitIndex(ItemDuGenre(AGenre));
    // Called directly, so the refresh does not depend on InitIndex raising OnChange.
    ChangementGenre();
}

// The order matters: the first call drops the old selection, so MiseAJourBoutons then finds no
// line, frees the detail frame of the previous kind and disables the arrows. The columns are
// rebuilt last.
void TFicheChoixAffichageCoursOrdre::ChangementGenre()
{
    ActualiserNombreLignes();
    MiseAJourBoutons();
    ActualiserListeGenre();
}

// Scans the lines and returns the first match, which is why a rank must be unique within a kind.
// The pointer leads into FInfos, so callers that store a line take a copy first. Null means that
// no line of this kind has that rank.
const TypeInfoAfficheePlanning* TFicheChoixAffichageCoursOrdre::LigneDeRang(GR AGenre, uint32_t ARang) const
{
    for (const TypeInfoAfficheePlanning& l : FInfos.Lignes())
        if (l.GenreRessource == AGenre && l.RangAffiche == ARang)
            return &l;
    return nullptr;
}

// Hidden lines count too, because they stay in the list in grey. The site line is left out under
// the same condition as in LigneDeRangee; the two must agree or the last rows would match no line.
int32_t TFicheChoixAffichageCoursOrdre::NombreLignes() const
{
    const GR genre = GenreChoisi();
    const bool sites = FParametres.SitesActifs();
    int32_t n = 0;
    for (const TypeInfoAfficheePlanning& l : FInfos.Lignes())
        if (l.GenreRessource == genre && (sites || l.GenreAffiche != GA::AffSite))
            ++n;
    return n;
}

// Turns a list row into a line. With sites inactive and the site line at rank 4, rows 1 to 3 give
// ranks 1 to 3 and row 4 gives rank 5. This needs ranks that follow one another from 1.
const TypeInfoAfficheePlanning* TFicheChoixAffichageCoursOrdre::LigneDeRangee(int32_t ARow) const
{
    // Row 0 is the title row and also what RangeeSelectionnee returns for an empty selection, so
    // both end up as "no line".
    if (ARow < 1)
        return nullptr;
    const GR genre = GenreChoisi();
    uint32_t rang = uint32_t(ARow);
    if (!FParametres.SitesActifs())
        if (const TypeInfoAfficheePlanning* site = FInfos.Chercher(genre, GA::AffSite); site && rang >= site->RangAffiche)
            ++rang;
    return LigneDeRang(genre, rang);
}

// Finds the line just before or after in rank, stepping over the site line when sites are
// inactive. With the site at rank 4, going up from rank 5 gives rank 3, and going down from rank 3
// gives rank 5.
const TypeInfoAfficheePlanning* TFicheChoixAffichageCoursOrdre::LigneVoisine(const TypeInfoAfficheePlanning& ALigne,
                                                                             bool AApres) const
{
    const bool sites = FParametres.SitesActifs();
    uint32_t rang = ALigne.RangAffiche;
    for (;;) {
        // Stops before rank 0, which no settled line uses, and keeps the unsigned rank from
        // wrapping round.
        if (!AApres && rang <= 1)
            return nullptr;
        rang = AApres ? rang + 1 : rang - 1;
        const TypeInfoAfficheePlanning* l = LigneDeRang(ALigne.GenreRessource, rang);
        // A missing line ends the search as null, which is how the end of the list is reported.
        if (!l || sites || l->GenreAffiche != GA::AffSite)
            return l;
    }
}

// The AffClasse line is pinned for groups, classes and students. MiseAJourBoutons uses this both
// for the selected line and to protect a pinned first row.
bool TFicheChoixAffichageCoursOrdre::LigneDeplacable(GA ALigne, GR AGenre)
{
    return !(ALigne == GA::AffClasse && (AGenre == GR::GroupeEx || AGenre == GR::ClasseEx || AGenre == GR::EleveEx));
}

// The text depends on the resource kind as well as on the line: AffSalle reads "Autre salle" in
// the list for rooms and "Salle" elsewhere, and AffClasse reads "TD/option" for classes but
// "Public" for the other kinds of the combo box.
QString TFicheChoixAffichageCoursOrdre::LibelleLigne(GA ALigne, GR AGenre)
{
    switch (ALigne) {
    case GA::AffMatiere:
        return TxtOuDefaut(u"SupConstMatière2", QStringLiteral("Matière"));
    case GA::AffProf:
        return AGenre == GR::ProfesseurEx ? QStringLiteral("Autre enseignant")
                                          : TxtOuDefaut(u"SupConstProfesseur1", QStringLiteral("Enseignant"));
    case GA::AffClasse:
        if (AGenre == GR::ClasseEx)
            return TxtOuDefaut(u"SupConstTd/option4", QStringLiteral("TD/option"));
        if (AGenre == GR::ProfesseurEx || AGenre == GR::GroupeEx || AGenre == GR::SalleEx || AGenre == GR::EleveEx)
            return QStringLiteral("Public");
        // A kind that the combo box does not offer, such as PartieEx, gets an empty label.
        return QString();
    case GA::AffSalle:
        return AGenre == GR::SalleEx ? QStringLiteral("Autre salle") : TxtOuDefaut(u"SupConstSalle1", QStringLiteral("Salle"));
    case GA::AffPond:
        return TxtOuDefaut(u"SupConstPondération2", QStringLiteral("Pondération"));
    case GA::AffMemo:
        return TxtOuDefaut(u"SupConstMémo2", QStringLiteral("Mémo"));
    case GA::AffTypo:
        return TxtOuDefaut(u"SupConstTypologie1", QStringLiteral("Typologie"));
    case GA::AffSite:
        return TxtOuDefaut(u"SupConstSite1", QStringLiteral("Site"));
    case GA::AffAutrePublic:
        return QStringLiteral("Autre public");
    }
    return QString();
}

void TFicheChoixAffichageCoursOrdre::ActualiserNombreLignes()
{
    FListGenres->InitialiserNombreLignes(NombreLignes(), 0);
    // After a change of kind the same row number would stand for another line, so the old
    // selection is dropped.
    FListGenres->DeselectionnerLignes();
}

void TFicheChoixAffichageCoursOrdre::ActualiserListeGenre()
{
    (void)FListGenres->SupprimerColonnes(false);
    // The callbacks keep no line, just the row they are asked to paint. Each repaint therefore
    // shows what FInfos holds at that moment.
    auto coche = FairePossede<TInfoColonneCallbacks>(QStringLiteral("1"), KLargeurColonneCoche);
    coche->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerCoche(ARow, ARect);
    };
    coche->ProcedureDrawCellTitre = [this](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        // Centres the tick on the cell: in a cell spanning pixels 0 to 24 the centre is 12, so an
        // image 16 pixels wide starts at 12 - 8 = 4.
        if (!FCocheVerte.isNull())
            L->Canevas()->DessinerImage(ARect.center().x() - FCocheVerte.width() / 2,
                                        ARect.center().y() - FCocheVerte.height() / 2, FCocheVerte);
    };
    FListGenres->AjouterColonne(std::move(coche));
    auto libelle = FairePossede<TInfoColonneCallbacks>(QStringLiteral("2"), KLargeurColonneLibelle);
    libelle->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState AEtat) {
        DessinerLibelle(ARow, ARect, AEtat & EtatCelluleSelectionnee);
    };
    libelle->ProcedureDrawCellTitre = [](TOzMStringList* L, int32_t, int32_t, QRect& ARect, TListOzMDrawState) {
        TCanevas& c = *L->Canevas();
        QFont gras = c.Police;
        gras.setBold(true);
        c.Police = gras;
        c.CouleurPolice = KNoir;
        c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                        TxtOuDefaut(u"EcrChoixAffichagePlanningGenres", QStringLiteral("Informations")));
    };
    FListGenres->AjouterColonne(std::move(libelle));
    // The height depends on the number of lines, which differs from one kind to another and with
    // the site setting.
    RetaillerAffichage();
}

void TFicheChoixAffichageCoursOrdre::DessinerCoche(int32_t ARow, QRect& ARect)
{
    const TypeInfoAfficheePlanning* l = LigneDeRangee(ARow);
    TCanevas& c = *FListGenres->Liste()->Canevas();
    c.CouleurPinceau = FListGenres->CouleurNonEditable();
    // The background is filled before anything else, so the old tick disappears when a line
    // becomes hidden or the row has no line. This column keeps the same background when its row is
    // selected.
    c.RemplirRectangle(ARect);
    if (l && l->Visible && !FCocheVerte.isNull())
        c.DessinerImage(ARect.center().x() - FCocheVerte.width() / 2, ARect.center().y() - FCocheVerte.height() / 2,
                        FCocheVerte);
}

void TFicheChoixAffichageCoursOrdre::DessinerLibelle(int32_t ARow, QRect& ARect, bool ASelectionnee)
{
    const TypeInfoAfficheePlanning* l = LigneDeRangee(ARow);
    TCanevas& c = *FListGenres->Liste()->Canevas();
    c.CouleurPinceau = ASelectionnee ? KFondSelection : FListGenres->CouleurNonEditable();
    c.RemplirRectangle(ARect);
    if (!l)
        return;
    // Selection wins over visibility: a selected line is white even when hidden, while an
    // unselected one is black if shown and grey if not.
    c.CouleurPolice = ASelectionnee ? KBlanc : (l->Visible ? KNoir : KGris);
    c.DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                    LibelleLigne(l->GenreAffiche, l->GenreRessource));
}

void TFicheChoixAffichageCoursOrdre::RetaillerAffichage()
{
    // One more than the lines, for the title row: 8 lines need the height of 9 rows.
    const int32_t rangees = NombreLignes() + 1;
    // The rows and the two columns with the list's own frame and panels around them.
    FListGenres->resize(FListGenres->LargeurTotale(), FListGenres->HauteurTotaleTheorique(rangees));
}

// Selected lines are numbered from 1, so this is the first of them. The 0 for an empty selection
// makes LigneDeRangee return null.
int32_t TFicheChoixAffichageCoursOrdre::RangeeSelectionnee() const
{
    return FListGenres->NombreLignesSelectionnees() > 0 ? int32_t(FListGenres->LigneSelectionnee(1)) : 0;
}

void TFicheChoixAffichageCoursOrdre::LibererSousFrame()
{
    // The local owner deletes the frame when the method ends, after the title bullet has been
    // hidden.
    const Possede<QWidget> sousFrame(FSousFrame.data());
    FPuceTitreChampsAffichage->hide();
}

// Expects LibererSousFrame to have run, since FSousFrame is simply overwritten. Kinds of line
// without a detail frame leave through the default case, with nothing created and the title still
// hidden.
void TFicheChoixAffichageCoursOrdre::CreerSousFrame(const TypeInfoAfficheePlanning& ALigne)
{
    constexpr auto grille = TypeGenreAffichage::GA_Grille;
    TFrameChoixChamps* frame = nullptr;
    QString titre;
    switch (ALigne.GenreAffiche) {
    case GA::AffMatiere:
        frame = FairePossede<TFicheChoixChampsAffichageMatieres>(this, FParametres, grille).release();
        titre = TxtOuDefaut(u"EcrParametresChoixAffichageMatieres", QStringLiteral("Affichage des matières"));
        break;
    case GA::AffProf:
        frame = FairePossede<TFrameChoixChampsAffichageEnseignants>(this, FParametres, grille).release();
        titre = TxtOuDefaut(u"EcrParametresListeCommentAfficherEnseignants", QStringLiteral("Affichage des enseignants"));
        break;
    case GA::AffSalle:
        frame = FairePossede<TFicheChoixChampsAffichageSalles>(this, FParametres, grille).release();
        titre = TxtOuDefaut(u"EcrChoixAffichageCoursChampsAffichageTitreSalles", QStringLiteral("Affichage des salles"));
        break;
    case GA::AffClasse:
    case GA::AffAutrePublic:
        // Only the AffClasse line of classes gets the TD/option frame. The same line for another
        // kind, and AffAutrePublic for any kind, use the composite frame.
        if (ALigne.GenreAffiche == GA::AffClasse && ALigne.GenreRessource == GR::ClasseEx) {
            frame = FairePossede<TFicheChoixChampsAffichageTDOption>(this, FParametres, grille).release();
            titre = TxtOuDefaut(u"EcrParametresListeClassesAffichageDuNomDesParties",
                                QStringLiteral("Affichage du nom des parties"));
        } else {
            // The composite frame has its own titles.
            auto* composite = FairePossede<TFicheChoixAffichageGrillePromoTDOpt>(this, FParametres).release();
            composite->hide();
            // Goes into the outer panel at its top, over the place of the title bullet, whereas
            // the other frames go into FPanelParametres, 20 pixels lower, under that title.
            composite->PanelParent()->setParent(FPnlParametresAffichage);
            composite->PanelParent()->move(0, 0);
            composite->PanelParent()->show();
            FSousFrame = composite;
            return;
        }
        break;
    default:
        return;
    }
    // As with the composite, the frame stays hidden and lends its inner panel to the page.
    // FSousFrame keeps the frame so that LibererSousFrame can delete it.
    frame->hide();
    frame->PanelParent()->setParent(FPanelParametres);
    frame->PanelParent()->move(0, 0);
    frame->PanelParent()->show();
    FPuceTitreChampsAffichage->SetCaption(titre);
    FPuceTitreChampsAffichage->show();
    FSousFrame = frame;
}

void TFicheChoixAffichageCoursOrdre::MiseAJourBoutons()
{
    // Comes first, so that the detail frame of the former line is gone even when no line is
    // selected now.
    LibererSousFrame();
    const int32_t r = RangeeSelectionnee();
    const TypeInfoAfficheePlanning* ligne = LigneDeRangee(r);
    if (!ligne) {
        FBtnUp->setEnabled(false);
        FBtnDown->setEnabled(false);
        return;
    }
    // The pointer leads into FInfos; a copy keeps the kind and line fixed while the detail frame
    // is built.
    const TypeInfoAfficheePlanning copie = *ligne;
    CreerSousFrame(copie);
    const bool seule = FListGenres->NombreLignesSelectionnees() == 1;
    if (LigneDeplacable(copie.GenreAffiche, copie.GenreRessource)) {
        const TypeInfoAfficheePlanning* premiere = LigneDeRangee(1);
        // A pinned line in row 1 raises the limit to 2, so row 2 cannot climb above it and row 3
        // is the first that can go up. Without a pinned line, row 2 already can.
        const int32_t limite = premiere && !LigneDeplacable(premiere->GenreAffiche, premiere->GenreRessource) ? 2 : 1;
        FBtnUp->setEnabled(seule && r > limite);
        FBtnDown->setEnabled(seule && r < NombreLignes());
    } else {
        FBtnUp->setEnabled(false);
        FBtnDown->setEnabled(false);
    }
}

// Exchanges the selected line with its neighbour in rank and moves the selection along with it. It
// trusts the arrow states set by MiseAJourBoutons for the single-selection and pinned-line rules,
// then checks the row limits itself.
void TFicheChoixAffichageCoursOrdre::Deplacer(bool AVersLeBas)
{
    // A disabled button moves nothing: the public line and the lines above it keep their place.
    if (!(AVersLeBas ? FBtnDown : FBtnUp)->isEnabled())
        return;
    const int32_t r = RangeeSelectionnee();
    if (r < 1 || (!AVersLeBas && r == 1) || (AVersLeBas && r >= NombreLignes()))
        return;
    const TypeInfoAfficheePlanning* pa = LigneDeRangee(r);
    if (!pa)
        return;
    // Copied, as is the neighbour below, because both ranks are still needed after Stocker has
    // begun to change the lines.
    TypeInfoAfficheePlanning a = *pa;
    const TypeInfoAfficheePlanning* pb = LigneVoisine(a, AVersLeBas);
    FListGenres->DeselectionnerLignes();
    // The selection moves by exactly one row even when the ranks differ by two, since a skipped
    // site line has no row.
    FListGenres->AjouterSelection(uint32_t(AVersLeBas ? r + 1 : r - 1));
    FListGenres->Liste()->AfficherLigneSelectionnee();
    if (pb) {
        // Through the transient rank 0, so that no two lines of a kind ever share a rank.
        TypeInfoAfficheePlanning b = *pb;
        // Moving a line up from rank 5 past an unseen site at rank 4: the neighbour goes from 3 to
        // 0, the line takes 3, then the neighbour takes 5. The site keeps rank 4.
        const uint32_t rangA = a.RangAffiche;
        const uint32_t rangB = b.RangAffiche;
        b.RangAffiche = 0;
        FInfos.Stocker(b);
        a.RangAffiche = rangB;
        FInfos.Stocker(a);
        b.RangAffiche = rangA;
        FInfos.Stocker(b);
    }
    ActualiserListeGenre();
    // Runs after the new ranks are stored, because the arrow limits and the detail frame are
    // worked out from the line now found at the selected row.
    MiseAJourBoutons();
}

void TFicheChoixAffichageCoursOrdre::BtnUpClick() { Deplacer(false); }

void TFicheChoixAffichageCoursOrdre::BtnDownClick() { Deplacer(true); }

// Flips the flag on a copy and stores it. The line keeps its rank and its row, so neither the
// columns nor the size of the list change and a repaint is enough to update the tick and the text
// colour.
void TFicheChoixAffichageCoursOrdre::BasculerVisibilite(int32_t ARow)
{
    const TypeInfoAfficheePlanning* l = LigneDeRangee(ARow);
    if (!l)
        return;
    TypeInfoAfficheePlanning copie = *l;
    copie.Visible = !copie.Visible;
    FInfos.Stocker(copie);
    FListGenres->Liste()->viewport()->update();
}

} // namespace orv
