/*
 * Builds a fixed-size settings dialog by hand-computed geometry, with no Qt layout. The
 * constructor first fills both groups as if each box were shown, then attaches the click handlers,
 * hides the boxes that do not suit the service genre, and lets Disposer close the gaps and size
 * the form. Clicks go straight to the shared settings object, so there is no pending state to
 * confirm or cancel. The recomputation is held back until the destructor, so several changes cost
 * one refresh.
 */
#include "screens/services/ecran/FicheParamServices.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/services/calcul/ActionsService.h"
#include "screens/services/calcul/ModeleServices.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <memory>

namespace orv {

namespace {

// Pixel sizes of the whole form. KPasCase must stay equal to KHauteurCase + KEcart (25 = 20 + 5),
// because Disposer takes back a hidden row as box height plus gap.
constexpr int KLargeurClient = 437;
constexpr int KBord = 10;
constexpr int KHauteurCase = 20;
constexpr int KPasCase = 25;
constexpr int KHautTitreGroupe = 22;
constexpr int KEcart = 5;
constexpr int KLargeurBouton = 90;
constexpr int KHauteurBouton = 26;

// The switch has no default, so a value outside the four genres falls through to an empty title.
QString TitreSelonGenre(TypeGenreService AGenre)
{
    switch (AGenre) {
    case TypeGenreService::ServiceMatiere: return Txt_(u"EcrParametresListesPreferencesServicesMatieres");
    case TypeGenreService::ServiceProf: return Txt_(u"EcrParametresListesPreferencesServicesEnseignants");
    case TypeGenreService::ServiceClasse: return Txt_(u"EcrParametresListesPreferencesServicesDiplomes");
    case TypeGenreService::ServiceSalle: return Txt_(u"EcrParametresListesPreferencesServicesSalles");
    }
    return {};
}

QString LibelleSansRubrique(TypeGenreService AGenre)
{
    switch (AGenre) {
    case TypeGenreService::ServiceMatiere: return Txt_(u"EcrParamServicesNePasAfficherSansRubriquesMatiere");
    case TypeGenreService::ServiceProf: return Txt_(u"EcrParamServicesNePasAfficherSansRubriquesProfesseur");
    case TypeGenreService::ServiceClasse: return Txt_(u"EcrParamServicesNePasAfficherSansRubriquesClasse");
    case TypeGenreService::ServiceSalle: return Txt_(u"EcrParamServicesNePasAfficherSansRubriquesSalle");
    }
    return {};
}

// ARang is the zero-based row in the group: rank 2 gives y = 22 + 2 * 25 = 72. The width of 397
// leaves a border on both sides inside a group 417 wide.
TSXSkinCheckBox* CreerCase(QWidget* AParent, const char* ANom, const QString& ALibelle, int ARang, bool AValeur)
{
    auto* c = ControleNomme<TSXSkinCheckBox>(AParent, ANom);
    c->setGeometry(KBord, KHautTitreGroupe + ARang * KPasCase, KLargeurClient - 4 * KBord, KHauteurCase);
    c->SetCaption(ALibelle);
    c->InitialiserChecked(AValeur);
    return c;
}

} // namespace

// The context is copied, but its Parametres and Modele members are references, so both objects
// must outlive the dialog, its destructor's refresh included.
TFicheParamServices::TFicheParamServices(const TContexteParamServices& AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(AContexte)
{
    setObjectName(QStringLiteral("FicheParamServices"));
    SetCaption(TitreSelonGenre(FContexte.Genre));
    SetAide(false);
    SetMaximiser(false);
    TParametresUtilisateur& p = FContexte.Parametres;
    QWidget* client = Client();
    const int largeurGroupe = KLargeurClient - 2 * KBord;

    // release() gives up the smart pointer's ownership; the members are plain pointers that the
    // destructor does not delete, as the Qt parent frees its children.
    FGB_Options = FairePossede<TSXSkinGroupBox>(client).release();
    FGB_Options->setObjectName(QStringLiteral("GB_Options"));
    FGB_Options->SetCaption(Txt_(u"SupConstPreferencesDeCalcul"));
    // Room for three rows: 22 + 3 * 25 + 5 = 102 high, whatever the genre. Disposer trims it
    // afterwards.
    FGB_Options->setGeometry(KBord, KBord, largeurGroupe, KHautTitreGroupe + 3 * KPasCase + KEcart);
    FCBCompterCoursnonPlaces = CreerCase(FGB_Options, "CBCompterCoursnonPlaces",
                                         Txt_(u"SupConstComptabiliserCoursNonPlacesEtNonPlacables"), 0,
                                         p.ComptabiliserCoursNonPlaces());
    FCheckBoxUniquementDesCoursExtraits =
        CreerCase(FGB_Options, "CheckBoxUniquementDesCoursExtraits", Txt_(u"EcrParamServicesUnqtDesCoursExtraits"), 1,
                  p.CalculerServicesDesCoursExtraits());
    FCheckBoxComptabiliserJoursFeries =
        CreerCase(FGB_Options, "CheckBoxComptabiliserJoursFeries", Txt_(u"SupConstComptabiliser_les_jours_fériés6"), 2,
                  p.ComptabiliserJoursFeries());

    FGB_Options2 = FairePossede<TSXSkinGroupBox>(client).release();
    FGB_Options2->setObjectName(QStringLiteral("GB_Options2"));
    FGB_Options2->SetCaption(Txt_(u"SupConstPreferencesDAffichage"));
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: the first group spans
    // 10 to 111, so this one starts at 117.
    FGB_Options2->setGeometry(KBord, FGB_Options->geometry().bottom() + 1 + KEcart, largeurGroupe,
                              KHautTitreGroupe + 2 * KPasCase + KEcart);
    // Without sub-families the box is shown ticked and disabled whatever the stored setting is;
    // that forced tick is not written back.
    FCheckBoxPasSansRubrique = CreerCase(FGB_Options2, "CheckBoxPasSansRubrique", LibelleSansRubrique(FContexte.Genre), 0,
                                         p.AfficherServicesSansRubrique() || !FContexte.AvecSousFamilles);
    FCheckBoxPasSansRubrique->setEnabled(FContexte.AvecSousFamilles);
    FCheckBoxSansColonneMatiere = CreerCase(FGB_Options2, "CheckBoxSansColonneMatiere",
                                            Txt_(u"EcrParamServicesSansColonneMatiere"), 1, p.AfficherMatierePourServices());

    FBtnFermer = FairePossede<TSXbsSkinButton>(client).release();
    FBtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    FBtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    FBtnFermer->SetModalResult(1);
    // Hiding does not run the refresh, which waits for the dialog's destruction.
    FBtnFermer->OnClick = [this] { hide(); };

    // Each box writes its setting at once.
    FCBCompterCoursnonPlaces->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetComptabiliserCoursNonPlaces(ACase.Checked());
    };
    FCheckBoxUniquementDesCoursExtraits->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetCalculerServicesDesCoursExtraits(ACase.Checked());
        // The model's action is brought in line only on a click, not while the dialog is being
        // built.
        AccorderActionCoursExtraits(FContexte.Modele.Actions(), ACase.Checked());
    };
    FCheckBoxComptabiliserJoursFeries->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetComptabiliserJoursFeries(ACase.Checked());
    };
    FCheckBoxPasSansRubrique->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetAfficherServicesSansRubrique(ACase.Checked());
    };
    FCheckBoxSansColonneMatiere->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetAfficherMatierePourServices(ACase.Checked());
    };

    // Room services count no public holiday; only subject services have a subject column.
    FCheckBoxComptabiliserJoursFeries->setVisible(FContexte.Genre != TypeGenreService::ServiceSalle);
    FCheckBoxSansColonneMatiere->setVisible(FContexte.Genre == TypeGenreService::ServiceMatiere);
    // Must come last: it reads the hidden flags set just above and the geometry set earlier.
    Disposer();
}

TFicheParamServices::~TFicheParamServices()
{
    // Runs even if no box was changed. The test is needed because calling an empty std::function
    // throws.
    if (FContexte.Actualiser)
        FContexte.Actualiser();
}

// Runs once only, since each pass would subtract the hidden rows again. Client heights that
// result: 230 for subjects, 205 with the subject column box hidden, 180 for rooms, where both
// boxes are hidden.
void TFicheParamServices::Disposer()
{
    // Hidden boxes give their room back: the groups shrink and move up, the form follows.
    if (FCheckBoxComptabiliserJoursFeries->isHidden()) {
        // isHidden() reports the box's own flag; isVisible() would be false for every box here, as
        // the form is not shown yet. The hidden box is the last row of its group, so cutting 25
        // from the bottom is enough.
        const int retrait = FCheckBoxComptabiliserJoursFeries->height() + KEcart;
        FGB_Options->resize(FGB_Options->width(), FGB_Options->height() - retrait);
        FGB_Options2->move(FGB_Options2->x(), FGB_Options2->y() - retrait);
    }
    if (FCheckBoxSansColonneMatiere->isHidden()) {
        const int retrait = FCheckBoxSansColonneMatiere->height() + KEcart;
        FGB_Options2->resize(FGB_Options2->width(), FGB_Options2->height() - retrait);
    }
    const int hautBouton = FGB_Options2->geometry().bottom() + 1 + KEcart;
    FBtnFermer->setGeometry(KLargeurClient - KBord - KLargeurBouton, hautBouton, KLargeurBouton, KHauteurBouton);
    // The client height ends under the button.
    SetTailleClient(KLargeurClient, FBtnFermer->geometry().bottom() + 1 + KEcart);
}

} // namespace orv
