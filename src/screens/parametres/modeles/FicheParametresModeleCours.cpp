/*
 * Shows the course templates in a list on the left and the settings of the one selected template
 * on the right. A selection in the list goes to the row table, then the detail is read from the
 * base and every control is set from it. A change in a control takes the opposite path: its
 * handler works out the new value, sends it through the shared call routine to the course-template
 * service, and a refusal puts the stored values back on screen. The type, weighting and site
 * combos each go with a vector of article numbers filled in the same order, so the combo and its
 * vector must change together. Flags tell a selection made by the page from one made by the user,
 * and hold back clicks while an input is in progress.
 */
#include "screens/parametres/modeles/FicheParametresModeleCours.h"

#include "business/services/ServiceModeleCours.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/MenuContextuel.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXSkinMemo.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Couleurs.h"
#include "core/serialisation/StatutResultat.h"
#include "domain/cours/Administre.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cours/ProtectionModeleCours.h"
#include "domain/matieres/Ponderation.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/referentiel/Site.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutException.h"
#include "presentation/ponderations/Ponderations.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/parametres/listesproprietaire/ListeProprietaire.h"
#include "screens/parametres/listesproprietaire/MenuListeProprietaire.h"
#include "screens/parametres/modeles/AffichageListeModeleCours.h"
#include "screens/parametres/modeles/DessinCombosModeleCours.h"
#include "screens/parametres/modeles/InfoColonneOVModeleCours.h"
#include "screens/parametres/modeles/MondeModelesCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/RequetesParametresTemps.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

using Col = TypeColonneModeleCours;
using Fractionnement = TypeGenreFractionnement;

// The page's measures, in pixels.
struct TDimensionsPageModeles
{
    int32_t HauteurLigne = 19;
    int32_t HauteurTitre = 24;
    int32_t Bordure = 5;
    // The list gives up its width before the detail goes below this; see Disposer.
    int32_t LargeurMinDetail = 620;
    int32_t LargeurCombo = 260;
    int32_t LargeurBouton3Points = 24;
    int32_t HauteurMemo = 80;
    // The entered head-count: five digits at most.
    int32_t ChiffresEffectif = 5;
    int32_t HauteurSeparateur = 1;
};
// One constant set of measures, built at the first call and kept until the program ends, so a
// caller may hold the reference as CreerDetail and Disposer do.
const TDimensionsPageModeles& Dimensions()
{
    static const TDimensionsPageModeles d;
    return d;
}

// The skin's picture of that name on the button when the skin has one, the text otherwise.
void HabillerBouton(TSXbsSkinButton& ABouton, const char* AImage, const QString& ATexte)
{
    if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (const QImage* image = skin->GetImageSkinnee(QString::fromLatin1(AImage), 0); image && !image->isNull()) {
            // The return leaves the caption unset, so the picture stands alone on the button.
            ABouton.SetGlyph(*image);
            return;
        }
    // Reached in three cases: no skin, no picture of that name in the skin, or a null picture.
    ABouton.SetCaption(ATexte);
}

TSXbsSkinButton* BoutonTroisPoints(QWidget* AParent, const char* ANom)
{
    TSXbsSkinButton* b = ControleNomme<TSXbsSkinButton>(AParent, ANom);
    HabillerBouton(*b, "Btn3Points", QStringLiteral("..."));
    b->setFixedWidth(Dimensions().LargeurBouton3Points);
    return b;
}

// A placement kind's picture from the picture cache; nothing shows when the cache has none.
QLabel* IconePlacement(QWidget* AParent, const char* ANom, const char* AImage)
{
    QLabel* icone = ControleNomme<QLabel>(AParent, ANom);
    const QImage& image = DonnerImageDepuisCache(QString::fromLatin1(AImage));
    if (!image.isNull())
        icone->setPixmap(QPixmap::fromImage(image));
    return icone;
}

// Serves both the check boxes and the radio buttons. T has to offer SetCaption and take its size
// from its caption at once, because that size is read back right after.
template <class T>
T* Case(QWidget* AParent, const char* ANom, const QString& ATexte)
{
    T* c = ControleNomme<T>(AParent, ANom);
    c->SetCaption(ATexte);
    // The box sizes itself to its caption; the layouts keep that size.
    c->setMinimumSize(c->size());
    return c;
}

// A line between two parts of the detail, in the colour the skin gives its separators (the dark
// shade of its colour set, as in its menus), taken whenever the skin reaches the panel.
TSXSkinPanel* Separateur(QWidget* AParent, const char* ANom)
{
    TSXSkinPanel* p = ControleNomme<TSXSkinPanel>(AParent, ANom);
    // The panel is only HauteurSeparateur high, 1 pixel: a bevel or a border would take the whole
    // line and hide its colour.
    p->SetBevelInner(TBevelCut::bvNone);
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBorderWidth(0);
    p->SetCaption(QString());
    p->setFixedHeight(Dimensions().HauteurSeparateur);
    // The handler belongs to the panel it captures, so the raw pointer stays valid as long as the
    // handler can run. Without skin data, or with an empty colour set, the panel keeps the colour
    // it had.
    p->OnPostInitSkinData = [p](TSXbsSkinData* ASkinData) {
        if (ASkinData && !ASkinData->SkinJeuxCouleurs().EstVide())
            p->SetColor(QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurFoncee));
    };
    return p;
}

// The help sheet of the placement properties, whose text is also the help button's hint.
const QString& AideProprietesPlacement()
{
    // Returned by reference, so the string has to be static. The hint set in CreerDetail and the
    // click on the help button both take it from here and name the same sheet.
    static const QString identifiant = QStringLiteral("MFicheProprietePlacement");
    return identifiant;
}

// The 0-based position of the first match, or -1, which the combos take as "no item chosen". In
// {12, 40, 7}, 40 gives 1 and 99 gives -1.
int32_t PositionDans(const std::vector<uint32_t>& AListe, uint32_t AValeur)
{
    const auto it = std::find(AListe.begin(), AListe.end(), AValeur);
    return it == AListe.end() ? -1 : int32_t(it - AListe.begin());
}

} // namespace

// The lambdas keep a reference to AMonde, which therefore has to outlive the page. The context is
// built here, ahead of the table made in the body, because the table requires a context that
// outlives it.
TFicheParametresModeleCours::TFicheParametresModeleCours(QWidget* AProprietaire, IMondeModelesCours& AMonde)
    : TPageListeProprietaire(AProprietaire, AMonde),
      FContexteTable(FairePossede<TContexteListeModeleCours>(TContexteListeModeleCours{
          AMonde.Base(), [&AMonde](uint32_t M) { return AMonde.ModeleVisible(M); },
          [&AMonde](uint32_t M) { return AMonde.ModeleVisibleSelonFiltrage(M); },
          [&AMonde](uint32_t M) { return AMonde.ModeleAccessible(M); },
          Txt_(u"EcrParametresModeleCoursHintAucunDroit")}))
{
    setObjectName(QString::fromLatin1(NomClasse));
    FTableAffichage = FairePossede<TAffichageListeModeleCours>(*FContexteTable);
    FTableAffichage->Initialiser(false);

    FPanelTitre = ControleNomme<TSXSkinPanelTitre>(this, "PanelTitre");
    FPanelTitre->SetCaption(Txt_(u"EcrParamModeleCoursTitre"));
    FPanelTitre->SetIdentifiantAide(QStringLiteral("MFicheModeleCours"));
    CreerListe();
    CreerDetail();
    FListe->DeselectionnerLignes();
    ActualiserListeModelesCours();
    // Needs the combos made by CreerDetail. It ends by showing the detail, so each control of the
    // right-hand side must exist by now.
    RemplirListesDeroulantes();
    // The menu's deletion runs the same routine as the list's own, so the same confirmation and
    // the same checks apply to both.
    CreerMenu([this] { ListeModelesCoursSurSuppression(); }, [this] { PreparerMenuModelesCours(); });
    // Sets which of the two right-hand panels shows first: without a selected template, the text
    // asking for one.
    GererSelection();
    // Comes last because it places the panels made above and reads the total width of the columns.
    Disposer();
}

TFicheParametresModeleCours::~TFicheParametresModeleCours()
{
    // A destructor's body runs before the members are destroyed, so the row table that the list's
    // handlers read still exists during this call.
    LibererListe();
}

// ---- construction

void TFicheParametresModeleCours::CreerListe()
{
    // Read once: the creation row is offered or left out for the life of the page, whereas the
    // handlers ask for the access mode again when they run.
    const bool consultation = FMonde.Consultation();
    FPanelListe = ControleNomme<QWidget>(this, "PanelListe");
    FListe = ControleNomme<TSXSkinListe>(FPanelListe, "ListeModelesCours");
    ConfigurerListe(TConfigurationListeProprietaire{
        .Creation = !consultation,
        .LibelleCreationCourt = Txt_(u"EcrParametresMdeleCoursNouveauModele"),
        .LibelleCreationLong = Txt_(u"EcrParametresMdeleCoursNouveauModele"),
        .HauteurLigne = Dimensions().HauteurLigne,
        .SurSuppression = [this] { ListeModelesCoursSurSuppression(); },
        .NomDuRang = {}, // the page gives the ghost names and hints of its table
        .HintDuRang = {},
        .SurSelection = [this] { ListeModelesCoursSurSelection(); },
        .SurTerminerCreation = [this] { return ListeModelesCoursSurTerminerCreation(); },
        .SurTerminerEdition = [this] { ListeModelesCoursSurTerminerEdition(); }});
    // The hint of a template the user may not use says why, so it shows even when the name fits.
    FListe->SurAutoriserHint = [this](TSXSkinListe*, int32_t ARang, const QString&) {
        TypeAffichageListeModeleCours L;
        // The test on ARang comes first: ranks start at 1, and the cast would turn -1 into
        // 4294967295. L.Accessible is read only once the row has been found, as its default value
        // is true.
        return ARang > 0 && FTableAffichage->GetElementDeRang(uint32_t(ARang), false, L) && !L.Accessible;
    };
    CreerColonnes();
}

// The name and the owner can be changed only outside consultation. The eye stays active in both
// modes, while the profile column is never editable: it shows the group of the owner, so it
// follows the owner column.
void TFicheParametresModeleCours::CreerColonnes()
{
    const bool modifiable = !FMonde.Consultation();
    // The callback keeps FEnEdition true while a cell is being edited; EnSaisie reads it to hold
    // back the clicks made in the detail meanwhile.
    AjouterColonnes<TInfoColonneOVModeleCours>(
        {
            {Col::ColModNom, 135, QString(), modifiable},
            {Col::ColModOeil, 20, Txt_(u"EcrParamModeleCoursOeilHint"), true},
            {Col::ColModProprietaire, 100, Txt_(u"EcrParamModeleCoursProprioHint"), modifiable},
            {Col::ColModProfil, 100, Txt_(u"EcrParamModeleCoursProfilHint"), false},
        },
        [this](bool AEnEdition) { FEnEdition = AEnEdition; });
}

// Builds two panels over the same place, the "no selection" text and the detail itself, of which
// GererSelection shows one at a time. The detail is a grid of three columns (label, field, button)
// whose rows 0 to 10 are numbered by hand: inserting a row means renumbering those that follow.
void TFicheParametresModeleCours::CreerDetail()
{
    const TDimensionsPageModeles& D = Dimensions();
    FPanelParams = ControleNomme<QWidget>(this, "PanelParams");
    FPanelSansSelection = ControleNomme<QWidget>(FPanelParams, "PanelSansSelection");
    FLabelSansSelection = LibelleNomme(FPanelSansSelection, "LabelSansSelection", Txt_(u"EcrParamModeleCoursSansSelection"));
    FLabelSansSelection->setAlignment(Qt::AlignCenter);
    FLabelSansSelection->setWordWrap(true);
    // A layout made with a widget as its parent is installed on that widget and deleted with it,
    // which is why the pointer is released here and not kept. The other layouts of this method
    // follow the same rule.
    auto* couche = FairePossede<QVBoxLayout>(FPanelSansSelection).release();
    couche->addWidget(FLabelSansSelection);

    FPanelDetailParams = ControleNomme<QWidget>(FPanelParams, "PanelDetailParams");
    auto* grille = FairePossede<QGridLayout>(FPanelDetailParams).release();
    QLabel* description = LibelleNomme(FPanelDetailParams, "lblDescription", Txt_(u"EcrParamModeleCoursDescription"));
    description->setWordWrap(true);
    grille->addWidget(description, 0, 0, 1, 3);

    // Makes one grid row: label, combo and "..." button in columns 0 to 2. The last three
    // parameters are references to the page's own fields, which are assigned here; they hold
    // nothing usable before the call.
    const auto ligneCombo = [&](int ALigne, const char* ANomLibelle, const char16_t* ACle, const char* ANomCombo,
                                const char* ANomBouton, QLabel*& ALibelle, TSXbsSkinComboBox*& ACombo,
                                TSXbsSkinButton*& ABouton) {
        ALibelle = LibelleNomme(FPanelDetailParams, ANomLibelle, Txt_(ACle));
        ACombo = ControleNomme<TSXbsSkinComboBox>(FPanelDetailParams, ANomCombo);
        ACombo->setMinimumWidth(D.LargeurCombo);
        ABouton = BoutonTroisPoints(FPanelDetailParams, ANomBouton);
        grille->addWidget(ALibelle, ALigne, 0);
        grille->addWidget(ACombo, ALigne, 1);
        grille->addWidget(ABouton, ALigne, 2);
    };
    ligneCombo(1, "lblType", u"EcrParamModeleCoursType", "CBTypologie", "BtnModifType", FLblType, FCBTypologie,
               FBtnModifType);
    ligneCombo(2, "lblPonderation", u"EcrParamModeleCoursPonderation", "CBPonderation", "BtnModifPonderation",
               FLblPonderation, FCBPonderation, FBtnModifPonderation);
    ligneCombo(3, "lblSite", u"EcrParamModeleCoursSite", "CBSite", "BtnModifSite", FLblSite, FCBSite, FBtnModifSite);

    FLblEffectif = LibelleNomme(FPanelDetailParams, "lblEffectif", Txt_(u"EcrParamModeleCoursEffectif"));
    FEditEffectif = ControleNomme<QLineEdit>(FPanelDetailParams, "EditEffectif");
    FEditEffectif->setMaxLength(D.ChiffresEffectif);
    // The pattern becomes \d{0,5}: digits only, 99999 at most, so the number fits easily in the
    // unsigned value read on exit. The lower bound of 0 lets the user empty the field;
    // EditEffectifExit then reads it as 0.
    FEditEffectif->setValidator(FairePossede<QRegularExpressionValidator>(
                                    QRegularExpression(QStringLiteral("\\d{0,%1}").arg(D.ChiffresEffectif)),
                                    FEditEffectif)
                                    .release()); // owned by the field
    // The number is written when the field loses the focus, and the page learns of that only
    // through this filter. The memo below works in the same way.
    FEditEffectif->installEventFilter(this);
    grille->addWidget(FLblEffectif, 4, 0);
    grille->addWidget(FEditEffectif, 4, 1, Qt::AlignLeft);

    FLblMemo = LibelleNomme(FPanelDetailParams, "lblMemo", Txt_(u"EcrParamModeleCoursMemo"));
    FEditMemo = ControleNomme<TSXSkinMemo>(FPanelDetailParams, "EditMemo");
    FEditMemo->setFixedHeight(D.HauteurMemo);
    FEditMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    FEditMemo->installEventFilter(this);
    grille->addWidget(FLblMemo, 5, 0, Qt::AlignTop);
    grille->addWidget(FEditMemo, 5, 1, 1, 2);
    grille->addWidget(LibelleNomme(FPanelDetailParams, "LabelRetourALaLigne", Txt_(u"SaisirMemoAideRetourChariot")), 6, 1,
                      1, 2);

    FPanelDroitsAcces = ControleNomme<QWidget>(FPanelDetailParams, "PanelDroitsAcces");
    auto* acces = FairePossede<QHBoxLayout>(FPanelDroitsAcces).release();
    FCBAccesLimite = Case<TSXSkinCheckBox>(FPanelDroitsAcces, "CBAccesLimite", Txt_(u"EcrParamModeleCoursAccesLimite"));
    FRbUtilisateursProfil = Case<TSXSkinRadioButton>(FPanelDroitsAcces, "rbUtilisateursProfil",
                                                     Txt_(u"EcrParamModeleCoursUtilisateursProfil"));
    FRbPersonnalise =
        Case<TSXSkinRadioButton>(FPanelDroitsAcces, "rbPersonnalise", Txt_(u"EcrParamModeleCoursPersonnalise"));
    FBtnModifPersonnalise = BoutonTroisPoints(FPanelDroitsAcces, "BtnModifPersonnalise");
    for (QWidget* w : std::initializer_list<QWidget*>{FCBAccesLimite, FRbUtilisateursProfil, FRbPersonnalise,
                                                      FBtnModifPersonnalise})
        acces->addWidget(w);
    // The free width goes after the last button, so the boxes stay packed on the left.
    acces->addStretch();
    FPanelSeparateur1 = Separateur(FPanelDetailParams, "PanelSeparateur1");
    grille->addWidget(FPanelSeparateur1, 7, 0, 1, 3);
    grille->addWidget(FPanelDroitsAcces, 8, 0, 1, 3);
    FPanelSeparateur2 = Separateur(FPanelDetailParams, "PanelSeparateur2");
    grille->addWidget(FPanelSeparateur2, 9, 0, 1, 3);

    FPanelPlacement = ControleNomme<QWidget>(FPanelDetailParams, "PanelPlacement");
    auto* placement = FairePossede<QGridLayout>(FPanelPlacement).release();
    placement->addWidget(LibelleNomme(FPanelPlacement, "lblPlacement", Txt_(u"EcrParamModeleCoursPlacement")), 0, 0, 1, 2);
    FBtnPlaceFixe = Case<TSXSkinRadioButton>(FPanelPlacement, "BtnPlaceFixe", Txt_(u"SupConstPlace_fixe2"));
    FCheckBoxMobilesFixe =
        Case<TSXSkinCheckBox>(FPanelPlacement, "CheckBoxMobilesFixe", Txt_(u"SupConstSéances_mobiles3"));
    FBtnPlaceVariable = Case<TSXSkinRadioButton>(FPanelPlacement, "BtnPlaceVariable", Txt_(u"SupConstPlace_variable2"));
    FCheckBoxMobilesVariable =
        Case<TSXSkinCheckBox>(FPanelPlacement, "CheckBoxMobilesVariable", Txt_(u"SupConstSéances_mobiles3"));
    FCheckBoxCumulables =
        Case<TSXSkinCheckBox>(FPanelPlacement, "CheckBoxCumulables", Txt_(u"SupConstSéances_cumulables3"));
    FBtnAideProprietesPlacement = ControleNomme<TSXbsSkinButton>(FPanelPlacement, "BtnAideProprietesPlacement");
    HabillerBouton(*FBtnAideProprietesPlacement, "MonsieurFiche", QStringLiteral("?"));
    FBtnAideProprietesPlacement->setFixedWidth(Dimensions().LargeurBouton3Points);
    // The help sheet's own text; a short one of the page's when the sheet has none.
    const QString aide = FMonde.TitreAide(AideProprietesPlacement());
    FBtnAideProprietesPlacement->setToolTip(aide.isEmpty() ? Txt_(u"EcrParamModeleCoursAidePlacement") : aide);
    placement->addWidget(IconePlacement(FPanelPlacement, "IconeFixe", "CoursFixe"), 1, 0);
    placement->addWidget(FBtnPlaceFixe, 1, 1);
    placement->addWidget(FCheckBoxMobilesFixe, 1, 2);
    placement->addWidget(IconePlacement(FPanelPlacement, "IconeVariable", "CoursVariable"), 2, 0);
    placement->addWidget(FBtnPlaceVariable, 2, 1);
    placement->addWidget(FCheckBoxMobilesVariable, 2, 2);
    placement->addWidget(FCheckBoxCumulables, 3, 2);
    placement->addWidget(FBtnAideProprietesPlacement, 0, 3);
    // The pictures keep their width; the room left goes to the boxes' column.
    placement->setColumnStretch(2, 1);
    grille->addWidget(FPanelPlacement, 10, 0, 1, 3);
    // Row 11 holds nothing: it takes the height left over, so rows 0 to 10 stay together at the
    // top.
    grille->setRowStretch(11, 1);
    grille->setColumnStretch(1, 1);

    // Only sets how the items are drawn; the texts drawn come from the item data that
    // RemplirListesDeroulantes stores.
    DessinerTypologiesModeleCours(*FCBTypologie);
    DessinerPonderationsModeleCours(*FCBPonderation);
    // The handlers are attached once the three blocks are built: several of them run
    // AfficherDetailModeleCours, which touches controls in all of these blocks.
    FCBTypologie->OnChange = [this] { CBTypologieChange(); };
    FCBPonderation->OnChange = [this] { CBPonderationChange(); };
    FCBSite->OnChange = [this] { CBSiteChange(); };
    FBtnModifType->OnClick = [this] { BtnModifTypeClick(); };
    FBtnModifPonderation->OnClick = [this] { BtnModifPonderationClick(); };
    FBtnModifSite->OnClick = [this] { BtnModifSiteClick(); };
    FBtnModifPersonnalise->OnClick = [this] { BtnModifPersonnaliseClick(); };
    FBtnAideProprietesPlacement->OnClick = [this] { FMonde.AfficherAide(AideProprietesPlacement()); };
    FCBAccesLimite->OnClick = [this](TSXCustomCBRB&) { CBAccesLimiteClick(); };
    FRbUtilisateursProfil->OnClick = [this](TSXCustomCBRB&) { RbUtilisateursProfilClick(); };
    FRbPersonnalise->OnClick = [this](TSXCustomCBRB&) { RbPersonnaliseClick(); };
    // Both buttons share one handler, the argument telling which placement was asked for.
    FBtnPlaceFixe->OnClick = [this](TSXCustomCBRB&) { RadioFixeOuVariableClick(true); };
    FBtnPlaceVariable->OnClick = [this](TSXCustomCBRB&) { RadioFixeOuVariableClick(false); };
    FCheckBoxMobilesFixe->OnClick = [this](TSXCustomCBRB&) { CheckBoxMobilesFixeClick(); };
    FCheckBoxMobilesVariable->OnClick = [this](TSXCustomCBRB&) { CheckBoxMobilesVariableClick(); };
    FCheckBoxCumulables->OnClick = [this](TSXCustomCBRB&) { CheckBoxCumulablesClick(); };
}

// Reads the weightings, the types and the sites from the base again, then shows the selected
// template's choices. The rule to keep is that position i of a combo and position i of its vector
// name the same article; the site combo alone is shifted by one, for its first item "none".
void TFicheParametresModeleCours::RemplirListesDeroulantes()
{
    TBaseXiOV& base = FMonde.Base();
    // The vectors and the combos are emptied together. A vector left full would make a later
    // choice write the number of another article.
    FTypologies.clear();
    FPonderations.clear();
    FSites.clear();
    FCBTypologie->InitClear();
    FCBPonderation->InitClear();
    FCBSite->InitClear();
    TXiPonderation* ponderations = base.XiPonderation();
    // Ranks in an index run from 1 to the number of articles, both included.
    for (uint32_t r = 1; r <= ponderations->FIndexParPONParValeur->NombreArticles(); ++r) {
        const uint32_t p = ponderations->FIndexParPONParValeur->NumeroDuRang(r);
        TypePonderation ponderation;
        if (!ponderations->TryGet(p, ponderation))
            continue;
        QString fraction, reel;
        FormaterPonderation(ponderation, TypeFormatPonderationStr::FPFractionSimplifiee, fraction);
        FormaterPonderation(ponderation, TypeFormatPonderationStr::FPReelAvecIndicateurApprox, reel);
        // Done only after the TryGet above, which may skip an article: a number pushed without its
        // combo item would shift the later ones by one.
        FPonderations.push_back(p);
        // The item's own text holds both forms, the fraction, two spaces, then the decimal value
        // in brackets. The drawing takes them separately from the two roles set below, on the item
        // just added, hence count() - 1.
        FCBPonderation->InitAddStrComboBox(fraction + QStringLiteral("  (") + reel + QLatin1Char(')'));
        FCBPonderation->setItemData(FCBPonderation->count() - 1, fraction, RoleFractionPonderationModele);
        FCBPonderation->setItemData(FCBPonderation->count() - 1, reel, RoleDecimalePonderationModele);
    }
    TXiTypologieCours* typologies = base.XiTypologieCours();
    for (uint32_t r = 1; r <= typologies->FIndexParNom->NombreArticles(); ++r) {
        const uint32_t t = typologies->FIndexParNom->NumeroDuRang(r);
        TypeTypologieCours typologie;
        if (!typologies->TryGet(t, typologie))
            continue;
        FTypologies.push_back(t);
        FCBTypologie->InitAddStrComboBox(typologie.Nom);
        // The duration as the time grid shows it: two places a unit.
        QString duree;
        // The max keeps a negative duration from becoming a huge unsigned number. A duration of 3
        // is passed as 6 places, and one of -1 as 0.
        base.RequetesVisuParametresTemps()->DureeEnChaine(uint32_t(std::max(typologie.Duree, 0)) * 2, duree,
                                                          QString());
        FCBTypologie->setItemData(FCBTypologie->count() - 1, duree, RoleDureeTypologieModele);
    }
    // When the base does not use course sites, the combo stays empty, without even the item
    // "none"; AfficherDetailModeleCours tests for that case.
    if (FMonde.SitesDeCoursActives()) {
        FCBSite->InitAddStrComboBox(Txt_(u"SupConstAucun1"));
        for (uint32_t s : FMonde.SitesPourChoix()) {
            TypeSite site;
            if (!base.XiSite()->TryGet(s, site))
                continue;
            // The item "none" has no entry in this vector, so FSites[0] is the combo's item 1.
            FSites.push_back(s);
            FCBSite->InitAddStrComboBox(QString(site.Nom));
        }
    }
    // A starting position only: the first item, or none in an empty combo. If a single template is
    // selected, the call at the end of this method replaces it with the template's own values.
    for (TSXbsSkinComboBox* c : {FCBTypologie, FCBPonderation, FCBSite})
        c->InitIndex(c->count() > 0 ? 0 : -1);
    // Called here as well as in the detail, because AfficherDetailModeleCours returns before
    // reaching it when there is no single selected template.
    ActualiserDisponibiliteSite();
    AfficherDetailModeleCours();
}

void TFicheParametresModeleCours::ActualiserDisponibiliteSite()
{
    // The site row needs two conditions, sites in use and a page open for changes, so it is
    // handled apart from the detail's other controls.
    const bool actif = FMonde.SitesDeCoursActives() && !FMonde.Consultation();
    for (QWidget* w : std::initializer_list<QWidget*>{FLblSite, FCBSite, FBtnModifSite})
        w->setEnabled(actif);
}

// ---- rows and selection

uint32_t TFicheParametresModeleCours::ModeleDetail() const
{
    // 0 stands for "no template in the detail", for an empty selection as well as for several
    // templates: {14} gives 14, {14, 22} gives 0. Appeler does nothing in that case, so a handler
    // cannot change several templates at once.
    const std::vector<uint32_t> selection = ModelesCoursSelectionnes();
    return selection.size() == 1 ? selection.front() : 0;
}

void TFicheParametresModeleCours::Actualiser()
{
    ActualiserListeModelesCours();
}

void TFicheParametresModeleCours::ListeModelesCoursSurSelection()
{
    // Selections that the page makes itself while it refreshes the list are ignored; otherwise
    // they would be taken for the user's and start the detail's display in the middle of the
    // refresh.
    if (FSurRafraichissement)
        return;
    // The table has to know the new ranks before GererSelection asks which templates are selected.
    FTableAffichage->SetSelection(RangsSelectionnesListe(*FListe));
    GererSelection();
}

// Shows the detail for exactly one template and the "no selection" text otherwise. In the second
// case the detail's controls keep their old values, but their panel is hidden.
void TFicheParametresModeleCours::GererSelection()
{
    const bool un = ModelesCoursSelectionnes().size() == 1;
    FPanelDetailParams->setVisible(un);
    FPanelSansSelection->setVisible(!un);
    AfficherDetailModeleCours();
}

// With a single selected template, its row is brought up to date and selected again, and the
// answer is false. With none or several, nothing is touched and the answer is true.
bool TFicheParametresModeleCours::ListeModelesCoursSurTerminerCreation()
{
    if (ModelesCoursSelectionnes().size() == 1) {
        MettreAJourEtSelectionner(ModelesCoursSelectionnes());
        return false;
    }
    return true;
}

void TFicheParametresModeleCours::ListeModelesCoursSurTerminerEdition()
{
    // A new name may move the row, as the rows are sorted by name, so the selection is put back in
    // the list. The flag keeps that from counting as a user's choice; GererSelection is then
    // called once, explicitly, to show the detail.
    FSurRafraichissement = true;
    SelectionnerDansListe();
    FSurRafraichissement = false;
    GererSelection();
}

// ---- the detail

void TFicheParametresModeleCours::AfficherDetailModeleCours()
{
    // The template is read from the base at each call and never kept, which lets the handlers use
    // this method to undo a click or a refused change.
    TypeModeleCours m;
    const uint32_t numero = ModeleDetail();
    // Also covers a template that no longer exists: the controls are then left as they are.
    if (numero == 0 || !FMonde.Base().XiModeleCours()->TryGet(numero, m))
        return;
    const bool actif = !FMonde.Consultation();
    // General state first: the lines further down narrow it for single boxes. In Qt, enabling a
    // panel does not enable a child that was disabled on its own, so the two panels can be enabled
    // whole.
    for (QWidget* w : std::initializer_list<QWidget*>{FLblType, FCBTypologie, FBtnModifType, FLblPonderation,
                                                      FCBPonderation, FBtnModifPonderation, FLblEffectif,
                                                      FEditEffectif, FLblMemo, FEditMemo, FPanelDroitsAcces,
                                                      FPanelPlacement})
        w->setEnabled(actif);
    ActualiserDisponibiliteSite();

    // A type or a weighting that the combo does not offer gives -1, so no item is shown as chosen.
    FCBTypologie->InitIndex(PositionDans(FTypologies, m.NumeroTypologie));
    FCBPonderation->InitIndex(PositionDans(FPonderations, m.NumeroPonderation));
    // The position is shifted by one for the item "none". With FSites = {5, 9}, site 9 is at
    // position 1 and shows item 2; site 0, or a site not offered, gives -1 and shows item 0. An
    // empty combo gets -1.
    const int32_t site = m.NumeroSite == 0 ? -1 : PositionDans(FSites, m.NumeroSite);
    FCBSite->InitIndex(FCBSite->count() == 0 ? -1 : site + 1);
    FEditEffectif->setText(QString::number(m.Effectif));
    // Setting the text resets the cursor and the undo history, so it is done only when the text
    // differs.
    if (FEditMemo->toPlainText() != m.Memo)
        FEditMemo->setPlainText(m.Memo);

    // Without a limitation, both radio buttons are unchecked and disabled. With one, exactly one
    // of them is checked, according to AccesLimiteUtilProfil, and the "..." button is enabled only
    // for the personalised access.
    const bool limite = m.ProtectionCours == TypeProtectionAcces::AccesProtege;
    FCBAccesLimite->InitialiserChecked(limite);
    FRbUtilisateursProfil->setEnabled(actif && limite);
    FRbPersonnalise->setEnabled(actif && limite);
    FRbUtilisateursProfil->InitialiserChecked(limite && m.AccesLimiteUtilProfil);
    FRbPersonnalise->InitialiserChecked(limite && !m.AccesLimiteUtilProfil);
    FBtnModifPersonnalise->setEnabled(actif && limite && !m.AccesLimiteUtilProfil);

    // At most one of the three boxes is checked. For a mobile template, NonFractionnable checks
    // the fixed place's mobile box, SansSuperposition the variable place's, and Superposable the
    // cumulable box alone, although CoursMobile is true there too.
    const bool fixe = m.Fractionnement == Fractionnement::NonFractionnable;
    FBtnPlaceFixe->InitialiserChecked(fixe);
    FBtnPlaceVariable->InitialiserChecked(!fixe);
    FCheckBoxMobilesFixe->InitialiserChecked(fixe && m.CoursMobile);
    FCheckBoxMobilesVariable->InitialiserChecked(m.Fractionnement == Fractionnement::SansSuperposition && m.CoursMobile);
    FCheckBoxCumulables->InitialiserChecked(m.Fractionnement == Fractionnement::Superposable);
    FCheckBoxMobilesFixe->setEnabled(actif && fixe);
    FCheckBoxMobilesVariable->setEnabled(actif && !fixe);
    FCheckBoxCumulables->setEnabled(actif && !fixe);
}

// The handlers' way to the service for a change to the selected template. Returns false when there
// is no single selected template, in silence, or when the change is refused, after a message. Only
// a refusal redraws the detail here: a handler whose change affects other controls has to redraw
// it itself after a success.
bool TFicheParametresModeleCours::Appeler(const std::function<void(IServiceModeleCours&, uint32_t)>& AAppel)
{
    const uint32_t modele = ModeleDetail();
    if (modele == 0)
        return false;
    const TStatut statut = StatutDeAppel(Txt_(u"EcrParamModeleCoursModificationImpossible"), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(FMonde.Base().ListeProxies());
        if (!service)
            return TStatut::Echec(Txt_(u"EcrParamModeleCoursModificationImpossible"));
        // AAppel has no result to test: once it returns, the change counts as accepted.
        AAppel(*service, modele);
        return TStatut::Succes();
    });
    if (statut.EstSucces())
        return true;
    // The detail must never show what the base does not hold.
    FMonde.Message(statut.Message().isEmpty() ? Txt_(u"EcrParamModeleCoursModificationImpossible") : statut.Message(),
                   QString());
    AfficherDetailModeleCours();
    return false;
}

// True while the focus is in the head-count or the memo, or while a cell of the list is being
// edited. The click handlers that call it then restore the display, or do nothing, instead of
// writing.
bool TFicheParametresModeleCours::EnSaisie() const
{
    return FEnSaisie || FEnEdition;
}

void TFicheParametresModeleCours::CBTypologieChange()
{
    const int32_t i = FCBTypologie->ItemIndex();
    // No item chosen gives -1; the upper bound protects the vector should it be shorter than the
    // combo.
    if (i < 0 || size_t(i) >= FTypologies.size())
        return;
    // The number is taken before the call and captured by value. After a success nothing is
    // redrawn, as the combo already shows the choice.
    const uint32_t typologie = FTypologies[size_t(i)];
    (void)Appeler([typologie](IServiceModeleCours& S, uint32_t M) { S.ModifierTypologieCours(M, typologie); });
}

void TFicheParametresModeleCours::CBPonderationChange()
{
    const int32_t i = FCBPonderation->ItemIndex();
    if (i < 0 || size_t(i) >= FPonderations.size())
        return;
    const uint32_t ponderation = FPonderations[size_t(i)];
    (void)Appeler([ponderation](IServiceModeleCours& S, uint32_t M) { S.ModifierPonderation(M, ponderation); });
}

void TFicheParametresModeleCours::CBSiteChange()
{
    const int32_t i = FCBSite->ItemIndex();
    if (i < 0)
        return;
    // The reverse of the shift made in AfficherDetailModeleCours. With FSites = {5, 9}, item 2
    // writes site 9 and item 0 writes 0, that is, no site.
    const uint32_t site = i == 0 || size_t(i - 1) >= FSites.size() ? 0 : FSites[size_t(i - 1)];
    (void)Appeler([site](IServiceModeleCours& S, uint32_t M) { S.ModifierSiteCours(M, site); });
}

void TFicheParametresModeleCours::EditEffectifExit()
{
    // An empty field is read as 0, since toUInt gives 0 for a text without a number.
    const uint32_t effectif = FEditEffectif->text().trimmed().toUInt();
    (void)Appeler([effectif](IServiceModeleCours& S, uint32_t M) { S.ModifierEffectif(M, effectif); });
    // Appeler does not redraw after a success, so the field is filled again from the stored
    // number: once 7 is stored, a typed "007" shows as "7".
    TypeModeleCours m;
    if (FMonde.Base().XiModeleCours()->TryGet(ModeleDetail(), m))
        FEditEffectif->setText(QString::number(m.Effectif));
}

void TFicheParametresModeleCours::EditMemoExit()
{
    const QString memo = FEditMemo->toPlainText();
    TypeModeleCours m;
    // An unchanged memo is not written: merely passing through the field leaves the base alone. A
    // template that cannot be read goes on to Appeler.
    if (FMonde.Base().XiModeleCours()->TryGet(ModeleDetail(), m) && m.Memo == memo)
        return;
    (void)Appeler([memo](IServiceModeleCours& S, uint32_t M) { S.ModifierMemoCours(M, memo); });
}

// Follows the focus of the two typed fields to keep FEnSaisie up to date and to write their
// content on exit. Apart from Enter in the head-count, the events are only observed: they go on to
// the parent class's filter and from there to the field.
bool TFicheParametresModeleCours::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FEditEffectif || AObjet == FEditMemo) {
        switch (AEvenement->type()) {
        case QEvent::FocusIn:
            FEnSaisie = true;
            break;
        case QEvent::FocusOut:
            // Lowered before the value is written, so whatever the write sets off, such as a
            // refusal's message, no longer finds an input in progress.
            FEnSaisie = false;
            if (AObjet == FEditEffectif)
                EditEffectifExit();
            else
                EditMemoExit();
            break;
        case QEvent::KeyPress:
            if (AObjet == FEditEffectif) {
                const int touche = static_cast<QKeyEvent*>(AEvenement)->key();
                // Enter in the head-count goes on to the memo.
                if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
                    // Moving the focus sends a FocusOut to the head-count, so this same filter
                    // writes the number on the way. Returning true then keeps the key from
                    // reaching the field.
                    FEditMemo->setFocus();
                    return true;
                }
            }
            break;
        default:
            break;
        }
    }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvenement);
}

// ---- access limitation

void TFicheParametresModeleCours::CBAccesLimiteClick()
{
    if (EnSaisie()) {
        // The box has already changed when its click handler runs, so inverting it brings back the
        // state before the click.
        FCBAccesLimite->InitialiserChecked(!FCBAccesLimite->Checked());
        return;
    }
    const bool limite = FCBAccesLimite->Checked();
    (void)Appeler([limite](IServiceModeleCours& S, uint32_t M) {
        S.ModifierProtectionCours(M, limite ? TypeProtectionAcces::AccesProtege : TypeProtectionAcces::AccesLibre);
    });
    // Needed after a success too: the radio buttons and the "..." button depend on the protection
    // just stored.
    AfficherDetailModeleCours();
    // A new limitation goes to the owner's profile at first.
    if (limite && !FRbUtilisateursProfil->Checked() && !FRbPersonnalise->Checked())
        FRbUtilisateursProfil->SetChecked(true);
}

void TFicheParametresModeleCours::RbUtilisateursProfilClick()
{
    // A call that finds the button unchecked writes nothing and only puts the stored state back.
    if (EnSaisie() || !FRbUtilisateursProfil->Checked()) {
        AfficherDetailModeleCours();
        return;
    }
    (void)Appeler([](IServiceModeleCours& S, uint32_t M) { S.ModifierAccesLimiteUtilProfil(M, true); });
    // After a success, this unchecks the other button and disables the "..." button, which serves
    // the personalised access only.
    AfficherDetailModeleCours();
}

// Switches from the owner's profile to a personalised access in three steps: find the owner's
// group, store the new mode together with that group, then open the dialog where the user
// completes the list.
void TFicheParametresModeleCours::RbPersonnaliseClick()
{
    TypeModeleCours m;
    if (EnSaisie() || !FRbPersonnalise->Checked() || !FMonde.Base().XiModeleCours()->TryGet(ModeleDetail(), m)) {
        AfficherDetailModeleCours();
        return;
    }
    // The access is already personalised: nothing is written and the dialog does not open. The
    // "..." button is the way to change the list.
    if (!m.AccesLimiteUtilProfil) {
        AfficherDetailModeleCours();
        return;
    }
    // The owner's profile stays among those who may apply the template.
    uint32_t groupeProprietaire = 0;
    TypeCopieUtilisateur proprietaire;
    // The group stays 0, and none is added later, in three cases: the template has no owner, its
    // owner is a supervisor, or his user copy cannot be read.
    if (m.ProprietaireModele != 0 && !FMonde.EstSuperviseur(m.ProprietaireModele)
        && FMonde.Base().XiCopieUtilisateur()->TryGet(m.ProprietaireModele, proprietaire))
        groupeProprietaire = proprietaire.NoCopieGroupe;
    // Looks for the owner's group among the groups already allowed, so that it is not added twice.
    // The kind is compared as well as the number, since an entry of another kind may bear the same
    // number.
    bool dejaAdministre = false;
    for (uint32_t d : FMonde.Base().XiProtectionModeleCours()->NumerosArticlesDeModeleCoursNumero(m.Ident)) {
        const TypeAdministre a = FMonde.Base().XiProtectionModeleCours()->Get(d).Administre;
        dejaAdministre = dejaAdministre || (a.Genre == TypeGenreAdministre::Grp && a.NumeroAdministre == groupeProprietaire);
    }
    // Both changes go in one call, so a refusal of either is told once and the dialog then stays
    // closed.
    const bool ok = Appeler([groupeProprietaire, dejaAdministre](IServiceModeleCours& S, uint32_t M) {
        S.ModifierAccesLimiteUtilProfil(M, false);
        if (groupeProprietaire != 0 && !dejaAdministre)
            S.AjouterAdministre(M, TypeGenreAdministre::Grp, groupeProprietaire);
    });
    AfficherDetailModeleCours();
    if (ok)
        BtnModifPersonnaliseClick();
}

void TFicheParametresModeleCours::BtnModifPersonnaliseClick()
{
    const uint32_t modele = ModeleDetail();
    // These checks serve a direct click on the button as well as the call made by
    // RbPersonnaliseClick.
    if (EnSaisie() || FMonde.Consultation() || modele == 0)
        return;
    (void)FMonde.ModifierAccesPersonnalise(modele);
    // Whatever the dialog answered, the detail is read from the base again.
    AfficherDetailModeleCours();
}

// ---- placement

void TFicheParametresModeleCours::ModifierPlacementModele(bool AMobile, TypeGenreFractionnement AFractionnement)
{
    (void)Appeler([AMobile, AFractionnement](IServiceModeleCours& S, uint32_t M) {
        S.ModifierPlacement(M, AMobile, AFractionnement);
    });
    // Sets every placement box again from the base, after a success as after a refusal. A handler
    // must therefore read the boxes it needs before calling this method.
    AfficherDetailModeleCours();
}

// Carries the boxes over from one placement to the other. From a variable place with "cumulable"
// checked, going to fixed remembers the overlap, checks the fixed place's mobile box and writes
// (true, NonFractionnable). Going back finds that box checked and the overlap remembered, so it
// checks "cumulable" and writes (true, Superposable). Had the mobile box been unchecked in
// between, it would write (false, SansSuperposition).
void TFicheParametresModeleCours::RadioFixeOuVariableClick(bool AFixe)
{
    if (EnSaisie()) {
        AfficherDetailModeleCours();
        return;
    }
    const bool consultation = FMonde.Consultation();
    if (AFixe) {
        FBtnPlaceFixe->InitialiserChecked(true);
        FBtnPlaceVariable->InitialiserChecked(false);
        // Both states are saved before the loop below clears the boxes they are read from.
        FAncienneSuperpositionCours = FCheckBoxCumulables->Checked();
        FAncienneMobiliteCours = FCheckBoxMobilesVariable->Checked();
        for (TSXSkinCheckBox* c : {FCheckBoxMobilesVariable, FCheckBoxCumulables}) {
            c->InitialiserChecked(false);
            c->setEnabled(false);
        }
        FCheckBoxMobilesFixe->setEnabled(!consultation);
        // Cumulable sessions are mobile too, so either of the two former states makes the fixed
        // place mobile.
        FCheckBoxMobilesFixe->InitialiserChecked(FAncienneMobiliteCours || FAncienneSuperpositionCours);
        ModifierPlacementModele(FCheckBoxMobilesFixe->Checked(), Fractionnement::NonFractionnable);
        return;
    }
    FBtnPlaceFixe->InitialiserChecked(false);
    FBtnPlaceVariable->InitialiserChecked(true);
    // Only the mobility is read here. The fixed place has no cumulable box, so the overlap keeps
    // the value saved on the way to fixed.
    FAncienneMobiliteCours = FCheckBoxMobilesFixe->Checked();
    FCheckBoxMobilesFixe->InitialiserChecked(false);
    FCheckBoxMobilesFixe->setEnabled(false);
    FCheckBoxMobilesVariable->setEnabled(!consultation);
    FCheckBoxCumulables->setEnabled(!consultation);
    // The two conditions exclude each other: a mobile template returns either as cumulable or as
    // simply mobile, and one that is not mobile gets neither box.
    FCheckBoxMobilesVariable->InitialiserChecked(FAncienneMobiliteCours && !FAncienneSuperpositionCours);
    FCheckBoxCumulables->InitialiserChecked(FAncienneMobiliteCours && FAncienneSuperpositionCours);
    if (FCheckBoxCumulables->Checked())
        ModifierPlacementModele(true, Fractionnement::Superposable);
    else
        ModifierPlacementModele(FCheckBoxMobilesVariable->Checked(), Fractionnement::SansSuperposition);
}

void TFicheParametresModeleCours::CheckBoxMobilesFixeClick()
{
    if (EnSaisie()) {
        AfficherDetailModeleCours();
        return;
    }
    ModifierPlacementModele(FCheckBoxMobilesFixe->Checked(), Fractionnement::NonFractionnable);
}

void TFicheParametresModeleCours::CheckBoxMobilesVariableClick()
{
    if (EnSaisie()) {
        AfficherDetailModeleCours();
        return;
    }
    // The variable place's two boxes exclude each other, as they stand for different kinds of
    // splitting. Unchecking this one writes (false, SansSuperposition).
    if (FCheckBoxMobilesVariable->Checked())
        FCheckBoxCumulables->InitialiserChecked(false);
    ModifierPlacementModele(FCheckBoxMobilesVariable->Checked(), Fractionnement::SansSuperposition);
}

void TFicheParametresModeleCours::CheckBoxCumulablesClick()
{
    if (EnSaisie()) {
        AfficherDetailModeleCours();
        return;
    }
    // Cumulable sessions are always mobile.
    if (FCheckBoxCumulables->Checked()) {
        FCheckBoxMobilesVariable->InitialiserChecked(false);
        ModifierPlacementModele(true, Fractionnement::Superposable);
    } else {
        // Unchecking gives neither overlap nor mobility: the mobile box was cleared when
        // "cumulable" was checked and does not come back by itself.
        ModifierPlacementModele(false, Fractionnement::SansSuperposition);
    }
}

// ---- the "..." buttons

void TFicheParametresModeleCours::OuvrirAutrePage(const char* ABranche, const char* APage)
{
    if (EnSaisie())
        return;
    // This call has to return only once the other window is closed, since the combos are filled
    // again right after it.
    FMonde.OuvrirParametres(QString::fromLatin1(ABranche), QString::fromLatin1(APage));
    // The other window may have made, renamed or deleted items: no stale item is offered.
    RemplirListesDeroulantes();
}

void TFicheParametresModeleCours::BtnModifTypeClick()
{
    OuvrirAutrePage("AUT", "TYPE");
}

void TFicheParametresModeleCours::BtnModifPonderationClick()
{
    OuvrirAutrePage("AUT", "POND");
}

void TFicheParametresModeleCours::BtnModifSiteClick()
{
    OuvrirAutrePage("GEN", "SITE");
}

// ---- deletion

void TFicheParametresModeleCours::ListeModelesCoursSurSuppression()
{
    const std::vector<uint32_t> selection = ModelesCoursSelectionnes();
    // The menu and the list both lead here, so the access mode is checked in this place whatever
    // either of them offers.
    if (selection.empty() || FMonde.Consultation())
        return;
    if (!FMonde.Confirmer(selection.size() == 1 ? Txt_(u"EcrParamModeleCoursSupprimerUn")
                                                : Txt_(u"EcrParamModeleCoursSupprimerPlusieurs")))
        return;
    const TStatut statut = StatutDeAppel(Txt_(u"EcrParamModeleCoursModificationImpossible"), [&] {
        const IPtr<IServiceModeleCours> service = DonnerServiceModeleCours(FMonde.Base().ListeProxies());
        if (!service)
            return TStatut::Echec(Txt_(u"EcrParamModeleCoursModificationImpossible"));
        // The templates still in use stay; the others go, and the refusals are told once.
        const IPtr<IResultat> resultat =
            service->SupprimerTableau(selection, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The service reports the templates it kept in its result, which becomes the status here;
        // one message then covers the whole selection.
        return StatutDeResultat(resultat.get(), Txt_(u"EcrParamModeleCoursModificationImpossible"));
    });
    if (!statut.EstSucces())
        FMonde.Message(statut.Message(), QString());
    FSurRafraichissement = true;
    // The whole selection is refreshed, refused templates included: the base decides which rows
    // remain. The flag keeps the selection changes this causes from reaching the detail.
    FTableAffichage->MettreAJourLignes(selection);
    FSurRafraichissement = false;
    // Comes after the flag is lowered, so a selection event raised from here on is handled
    // normally and brings the detail up to date.
    ViderSelection();
    SelectionnerDansListe();
}

// ---- the menu

void TFicheParametresModeleCours::PreparerMenuModelesCours()
{
    // A right click that only ended an input in progress opens an empty menu.
    const bool vide = TerminerSaisieDynamique(false);
    const bool consultation = FMonde.Consultation();
    // Two separate flags, because a selection can mix both kinds: one hidden and one visible
    // template set both, and an empty selection sets neither.
    bool selectionMasquee = false, selectionVisible = false;
    for (uint32_t m : ModelesCoursSelectionnes()) {
        if (FMonde.ModeleVisible(m))
            selectionVisible = true;
        else
            selectionMasquee = true;
    }
    // The values are matched by position and are plain yes/no answers, so two of them swapped
    // would still compile: keep the order of the structure's fields.
    FMenu->Preparer({vide, consultation, selectionMasquee, FMonde.ExisteModeleMasque(), selectionVisible});
}

void TFicheParametresModeleCours::ModifierVisibiliteArticle(uint32_t AModele, bool AVisible)
{
    (void)FMonde.ModifierVisibiliteModele(AModele, AVisible);
}

void TFicheParametresModeleCours::RendreTousArticlesVisibles()
{
    FMonde.RendreTousModelesVisibles();
}

// ---- layout

void TFicheParametresModeleCours::Disposer()
{
    // Gives the list the width of its columns and the detail the rest, at least LargeurMinDetail.
    // It depends only on the current sizes, so it can be run again at any time.
    const TDimensionsPageModeles& D = Dimensions();
    const int32_t largeurColonnes = FListe->LargeurTotale() + 2 * TSXSkinListe::Dimensions().EpaisseurBordure;
    const int32_t hauteur = std::max(0, height() - D.HauteurTitre);
    // With columns of 361 pixels and a page of 1200, the detail gets 1200 - 361 - 15 = 824 and the
    // list's panel 1200 - 824 - 5 = 371; less its two margins of 5, the list has exactly 361. The
    // three borders are those two margins and the gap before the detail.
    const int32_t detail = std::max(D.LargeurMinDetail, width() - largeurColonnes - 3 * D.Bordure);
    // On a page of 800 pixels the detail stays at 620 and the list's panel shrinks to 175. Below
    // 625 this would be negative, hence the max: the list disappears and the detail runs past the
    // right edge.
    const int32_t largeurListe = std::max(0, width() - detail - D.Bordure);
    FPanelTitre->setGeometry(0, 0, width(), D.HauteurTitre);
    FPanelListe->setGeometry(0, D.HauteurTitre, largeurListe, hauteur);
    FListe->setGeometry(D.Bordure, D.Bordure, std::max(0, largeurListe - 2 * D.Bordure),
                                    std::max(0, hauteur - 2 * D.Bordure));
    FPanelParams->setGeometry(largeurListe + D.Bordure, D.HauteurTitre, detail, hauteur);
    // Both panels take the same rectangle, as only one of them is visible at a time.
    FPanelSansSelection->setGeometry(0, 0, detail, hauteur);
    FPanelDetailParams->setGeometry(0, 0, detail, hauteur);
}

void TFicheParametresModeleCours::resizeEvent(QResizeEvent* AEvenement)
{
    TImplFrameAffichageParametre::resizeEvent(AEvenement);
    Disposer();
}

} // namespace orv
