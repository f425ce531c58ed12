/*
 * Shows one of two lists, promotions or teachers, under a title that carries the combo choosing
 * between them, a date edit and two buttons stepping through the working days. A choice frees the
 * current list, has FMonde create the next one and keeps it in FAffichageCourant, to which the
 * list operations are forwarded and which is null when no usable list was created. A change of
 * date passes through EditDateChange, which dates the list before refreshing it. EntrerAffichage
 * fills the combo, makes the first list and sets the date, with FInitialisationEnCours holding
 * back the dating and refresh until the date is known.
 */
#include "screens/listes/selecteur/EcrSelecteurPromotionsProfesseurs.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/calendrier/IGestionCalendrier.h"
#include "controls/calendrier/SXbsSkinDateEdit.h"
#include "controls/formes/SXSkinPanelTitre.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/temps/JoursOuvres.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/AffichageListeTitreOV.h"

#include <QComboBox>

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

// The two lists of the choice, in the combo's order.
constexpr int32_t ChoixPromotions = 0;

// Crosses from one interface of the list to another. A null argument gives null, as does a list
// without that interface, so callers test the result.
IAffichageListe* CadreListe(IAffichageListeTitreOV* AAffichage)
{
    return dynamic_cast<IAffichageListe*>(AAffichage);
}

} // namespace

TFrameSelecteurPromotionsProfesseurs::TFrameSelecteurPromotionsProfesseurs(QWidget* AProprietaire,
                                                                           TMondeSelecteurPromotionsProfesseurs& AMonde)
    : TImplFrameAffichageListe(AProprietaire), FMonde(AMonde)
{
    setObjectName(QString::fromLatin1(NomClasse));
    FPanelTitre = FairePossede<TSXSkinPanelTitre>(this).release(); // owned by the frame
    FPanelTitre->setObjectName(QStringLiteral("PanelTitre"));
    FPanelTitre->SetTypeTitre(EnumTypeTitre::TT_Principal);

    FCBPromotionsProfesseurs = new QComboBox(FPanelTitre);
    FCBPromotionsProfesseurs->setObjectName(QStringLiteral("CBPromotionsProfesseurs"));
    FCBPromotionsProfesseurs->setGeometry(9, 3, 120, 17);
    // QComboBox emits activated for a user's choice and not for setCurrentIndex, so code that sets
    // the index must call CBPromotionsProfesseursChange itself.
    QObject::connect(FCBPromotionsProfesseurs, &QComboBox::activated, this, [this](int) { CBPromotionsProfesseursChange(); });

    FBtnPrec = FairePossede<TSXFlatBoutonImage>(FPanelTitre).release(); // owned by the title
    FBtnPrec->setObjectName(QStringLiteral("btnPrec"));
    FBtnPrec->setGeometry(135, 3, 20, 20);
    FBtnPrec->OnClick = [this] { BtnPrecClick(); };

    FEditDate = FairePossede<TSXbsSkinDateEdit>(FPanelTitre).release(); // owned by the title
    FEditDate->setObjectName(QStringLiteral("EditDate"));
    FEditDate->setGeometry(161, 3, 88, 24);

    FBtnSuiv = FairePossede<TSXFlatBoutonImage>(FPanelTitre).release(); // owned by the title
    FBtnSuiv->setObjectName(QStringLiteral("btnSuiv"));
    FBtnSuiv->setGeometry(255, 3, 20, 20);
    FBtnSuiv->OnClick = [this] { BtnSuivClick(); };

    FPanelListe = new QWidget(this);
    FPanelListe->setObjectName(QStringLiteral("PanelListe"));
}

TFrameSelecteurPromotionsProfesseurs::~TFrameSelecteurPromotionsProfesseurs()
{
    // The inner list goes before the panels that hold it and the combo it lent.
    LibererListe();
}

void TFrameSelecteurPromotionsProfesseurs::Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde)
{
    EnregistrerEcranMonde<TFrameSelecteurPromotionsProfesseurs>(ARegistre, NomClasse, AMonde);
}

// Success hands the caller a counted reference, to be released by the caller; identifiers not
// matched here go on to the base class.
bool TFrameSelecteurPromotionsProfesseurs::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IFrameSelecteurPromotionsProfesseurs::IID) {
        *AObjet = static_cast<IFrameSelecteurPromotionsProfesseurs*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichageListe::TrouverInterface(AIID, AObjet);
}

// ---- activation

void TFrameSelecteurPromotionsProfesseurs::EntrerAffichage()
{
    // The frame holds a reference to itself while it is displayed; SortirAffichage gives it back.
    FGardeAffichage = IPtr<IAffichageListeOV>(static_cast<IAffichageListeOV*>(static_cast<TImplFrameAffichageListe*>(this)));
    TImplFrameAffichageListe::EntrerAffichage();
    // While this is set, CBPromotionsProfesseursChange neither dates nor refreshes the list it
    // makes, because the date edit has not yet received its bounds and day.
    FInitialisationEnCours = true;
    FOldParentCBOrdonnerRubriques = nullptr;
    FCBOrdonnerRubriques = nullptr;
    FCBPromotionsProfesseurs->clear();
    FCBPromotionsProfesseurs->addItem(Txt_(u"EcrSelecteurPromotions"));
    FCBPromotionsProfesseurs->addItem(Txt_(u"EcrSelecteurEnseignants"));
    FCBPromotionsProfesseurs->setCurrentIndex(ChoixPromotions);
    CBPromotionsProfesseursChange();

    // The year's bounds and working days, the handler detached meanwhile.
    FEditDate->OnDateChange = nullptr;
    if (FMonde.JoursOuvres) {
        // The edit numbers the days from Sunday 0; the grid from Monday 1 to Sunday 7.
        TJoursSemaine interdits;
        // The remainder changes Sunday alone: 6 % 7 stays 6 for Saturday, while 7 % 7 gives 0.
        for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
            if (!FMonde.JoursOuvres->EstUnJourOuvre(j))
                interdits.Ajouter(TJourSemaine(j % 7));
        FEditDate->SetJoursInterdits(interdits);
    }
    const TDateTime minimum = FMonde.PremiereDate;
    const TDateTime maximum = TDateTime(FMonde.DerniereDate.Valeur() - 2);
    FEditDate->SetMinDate(minimum);
    FEditDate->SetMaxDate(maximum);
    // The floor drops the time of day, leaving a whole day to compare with the bounds.
    // FMonde.Aujourdhui replaces the system date when it is set.
    const double aujourdhui = std::floor(FMonde.Aujourdhui ? FMonde.Aujourdhui().Valeur() : Date().Valeur());
    // A day outside the year falls on the nearer bound. std::clamp requires minimum not to exceed
    // maximum, so DerniereDate must be at least two days after PremiereDate.
    TDateTime jour(std::clamp(aujourdhui, minimum.Valeur(), maximum.Valeur()));
    // The field refuses a day that is not worked (a Sunday): the frame does not open on one,
    // where no course and so no promotion or teacher is listed, but on the next working day
    // (the one before at the end of the year).
    if (FMonde.JoursOuvres && !FMonde.JoursOuvres->EstUnJourOuvre(jour)) {
        // The search reads its bounds back from FEditDate, so SetMinDate and SetMaxDate must come
        // before it. If neither direction finds a working day, jour keeps its clamped value.
        TDateTime ouvre;
        if (JourOuvreDepuis(jour, 1, ouvre) || JourOuvreDepuis(jour, -1, ouvre))
            jour = ouvre;
    }
    // The date is set before the handler is attached, so this first setting does not run
    // EditDateChange.
    FEditDate->SetDate(jour);
    FEditDate->OnDateChange = [this] { EditDateChange(); };

    FBtnPrec->AffecterGlyphDepuisRessourceBmp(QStringLiteral("PassageAuPrecedentPourBandeau"));
    FBtnSuiv->AffecterGlyphDepuisRessourceBmp(QStringLiteral("PassageAuSuivantPourBandeau"));
    // The list was created before the date was settled, so it receives its day here.
    if (FMonde.DaterListe && FAffichageCourant)
        FMonde.DaterListe(dynamic_cast<QWidget*>(FAffichageCourant.get()), FEditDate->Date());
    FInitialisationEnCours = false;
}

void TFrameSelecteurPromotionsProfesseurs::SortirAffichage()
{
    TImplFrameAffichageListe::SortirAffichage();
    // Last: the frame may go once nobody holds it.
    FGardeAffichage = nullptr;
}

// ---- the choice of list

void TFrameSelecteurPromotionsProfesseurs::RendreComboEmprunte()
{
    // The combo belongs to the inner list. Left under FPanelTitre, it would stay in the title and
    // be destroyed with it, by Qt's parent rule, instead of following its list.
    if (FCBOrdonnerRubriques && FOldParentCBOrdonnerRubriques)
        FCBOrdonnerRubriques->setParent(FOldParentCBOrdonnerRubriques);
    FCBOrdonnerRubriques = nullptr;
    FOldParentCBOrdonnerRubriques = nullptr;
}

// The order matters: the combo goes back while its old parent still exists, the list is withdrawn
// while FAffichageCourant still points to it, and then the reference is dropped. Calling it again
// with no list does nothing, so the destructor can call it in any state.
void TFrameSelecteurPromotionsProfesseurs::LibererListe()
{
    RendreComboEmprunte();
    if (!FAffichageCourant)
        return;
    DesactiverListe();
    FAffichageCourant.reset();
}

void TFrameSelecteurPromotionsProfesseurs::CBPromotionsProfesseursChange()
{
    LibererListe();
    // currentIndex is -1 when the combo has no current item; that counts as choice 0, the
    // promotions.
    const int32_t choix = std::max(0, FCBPromotionsProfesseurs->currentIndex());
    QWidget* cadre = FMonde.CreerListe ? FMonde.CreerListe(choix, FPanelListe) : nullptr;
    auto* interface = dynamic_cast<IInterface*>(cadre);
    IInterface* trouve = nullptr;
    // A successful query adds a reference that this method must release on both paths below: at
    // once when the second cast fails, or after FAffichageCourant has taken its own.
    if (interface && interface->QueryInterface(IAffichageListeTitreOV::IID, &trouve) != S_OK)
        trouve = nullptr;
    auto* titre = dynamic_cast<IAffichageListeTitreOV*>(trouve);
    if (!titre) {
        if (trouve)
            trouve->_Release();
        // A placeholder or nothing: there is no inner list to show.
        if (cadre)
            cadre->deleteLater();
        return;
    }
    // The assignment must come before the release, otherwise the count could reach zero and
    // destroy the list between the two.
    FAffichageCourant = titre;
    trouve->_Release(); // the query's own count: FAffichageCourant holds it now
    // The date is given before ActualiserListe, so that the first refresh is for the right day.
    // During entry EntrerAffichage passes it at its end instead.
    if (FMonde.DaterListe && !FInitialisationEnCours)
        FMonde.DaterListe(cadre, FEditDate->Date());
    if (IAffichageListe* liste = CadreListe(titre))
        liste->AfficherDansParent(FPanelListe);
    if (!FInitialisationEnCours)
        titre->ActualiserListe();
    titre->MasquerTitre();
    // A list made after the frame was laid out gets the same information and rectangle as the one
    // it replaces; before any information has been received, the panel's present rectangle serves.
    // The local copy is needed because RetaillerAffichage takes a reference it may modify.
    if (FInfoRetaillage) {
        QRect r = FRectRetaillage;
        titre->RetaillerAffichage(FInfoRetaillage.get(), r);
    } else {
        QRect r = FPanelListe->rect();
        titre->RetaillerAffichage(nullptr, r);
    }
    if (QComboBox* combo = titre->DonnerComboOrdonnerRubriques()) {
        FCBOrdonnerRubriques = combo;
        // The old parent is noted before setParent, since afterwards parentWidget would return the
        // title. Qt also hides a widget when its parent changes; PlacerControlesTitre shows it
        // again.
        FOldParentCBOrdonnerRubriques = combo->parentWidget();
        combo->setParent(FPanelTitre);
        PlacerControlesTitre();
    }
    // The title's text area stays clear of the controls placed on it.
    FPanelTitre->SetCaption(QString(100, QLatin1Char(' ')));
}


// The list is rebuilt even when AChoix is already the current choice, as the handler is called
// without comparing.
void TFrameSelecteurPromotionsProfesseurs::Choisir(int32_t AChoix)
{
    FCBPromotionsProfesseurs->setCurrentIndex(AChoix);
    CBPromotionsProfesseursChange();
}

// Gives -1 while the combo is still empty, that is before the first EntrerAffichage.
int32_t TFrameSelecteurPromotionsProfesseurs::DonnerChoix()
{
    return FCBPromotionsProfesseurs->currentIndex();
}

TDateTime TFrameSelecteurPromotionsProfesseurs::DonnerDate()
{
    return FEditDate->Date();
}

// ---- layout

void TFrameSelecteurPromotionsProfesseurs::PlacerControlesTitre()
{
    // Each control is placed from the right edge of the one before, so the edit must move before
    // FBtnSuiv reads its position. With a gap of 6, the edit goes to 135 + 20 + 6 = 161, the next
    // button to 161 + 88 + 6 = 255 and a borrowed combo to 255 + 20 + 12 = 287.
    const int32_t haut = FEditDate->y();
    FEditDate->move(FBtnPrec->x() + FBtnPrec->width() + Disposition.EcartBoutons, haut);
    FBtnPrec->move(FBtnPrec->x(), haut);
    FBtnSuiv->move(FEditDate->x() + FEditDate->width() + Disposition.EcartBoutons, haut);
    if (FCBOrdonnerRubriques) {
        FCBOrdonnerRubriques->setGeometry(FBtnSuiv->x() + FBtnSuiv->width() + Disposition.EcartBoutons * 2, 2, 160,
                                          Disposition.HauteurTitre - 4);
        FCBOrdonnerRubriques->show();
    }
}

void TFrameSelecteurPromotionsProfesseurs::RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect)
{
    setGeometry(ARect);
    FPanelTitre->setGeometry(0, 0, ARect.width(), Disposition.HauteurTitre + 6);
    // The list panel takes the height left under the title, and zero rather than a negative height
    // when the frame is lower than the title.
    FPanelListe->setGeometry(0, FPanelTitre->height(), ARect.width(), std::max(0, ARect.height() - FPanelTitre->height()));
    PlacerControlesTitre();
    // The information is copied, so nothing depends on the caller's object afterwards. A null
    // AInfo keeps the copy from an earlier call.
    if (AInfo)
        FInfoRetaillage = FairePossede<TypeInfoRetaillage>(*AInfo);
    // The rectangle is in the panel's own coordinates, starting at 0,0, because the inner list is
    // a child of that panel.
    FRectRetaillage = FPanelListe->rect();
    if (FAffichageCourant) {
        QRect r = FRectRetaillage;
        FAffichageCourant->RetaillerAffichage(FInfoRetaillage.get(), r);
    }
}

// ---- dates

bool TFrameSelecteurPromotionsProfesseurs::JourOuvreDepuis(TDateTime ADepart, int32_t ASens, TDateTime& AJour) const
{
    // ADepart itself is not tried: the search starts one step away and moves by ASens. If Sunday
    // is not worked, going forward from Saturday d refuses d + 1 and returns Monday d + 2. With no
    // JoursOuvres, the neighbouring day is taken if it is within the bounds. ASens must be 1 or
    // -1, as 0 could loop forever on a day that is not worked. On false, AJour is left untouched.
    const double minimum = FEditDate->MinDate().Valeur();
    const double maximum = FEditDate->MaxDate().Valeur();
    double jour = std::floor(ADepart.Valeur()) + ASens;
    while (jour >= minimum && jour <= maximum && FMonde.JoursOuvres && !FMonde.JoursOuvres->EstUnJourOuvre(TDateTime(jour)))
        jour += ASens;
    if (jour < minimum || jour > maximum)
        return false;
    AJour = TDateTime(jour);
    return true;
}

void TFrameSelecteurPromotionsProfesseurs::BtnPrecClick()
{
    TDateTime jour;
    // At the first working day of the range the search fails and the date stays as it is. The list
    // is not touched here: its refresh belongs to EditDateChange, attached to the edit.
    if (JourOuvreDepuis(FEditDate->Date(), -1, jour))
        FEditDate->SetDate(jour);
}

void TFrameSelecteurPromotionsProfesseurs::BtnSuivClick()
{
    TDateTime jour;
    if (JourOuvreDepuis(FEditDate->Date(), 1, jour))
        FEditDate->SetDate(jour);
}

void TFrameSelecteurPromotionsProfesseurs::EditDateChange()
{
    if (!FAffichageCourant)
        return;
    // The new date must reach the list before the refresh below, or the rows would be rebuilt for
    // the previous day.
    if (FMonde.DaterListe)
        FMonde.DaterListe(dynamic_cast<QWidget*>(FAffichageCourant.get()), FEditDate->Date());
    FAffichageCourant->ActualiserListe();
}

// ---- list operations, forwarded

TSXSkinListe* TFrameSelecteurPromotionsProfesseurs::Liste()
{
    // Null when there is no inner list, so callers must test it.
    return FAffichageCourant ? FAffichageCourant->Liste() : nullptr;
}

void TFrameSelecteurPromotionsProfesseurs::InitialiserListe()
{
    if (FAffichageCourant)
        FAffichageCourant->InitialiserListe();
}

void TFrameSelecteurPromotionsProfesseurs::MettreAJourColonnes()
{
    if (FAffichageCourant)
        FAffichageCourant->MettreAJourColonnes();
}

// The inner lists publish their selection again whenever their rows are brought up to date.
void TFrameSelecteurPromotionsProfesseurs::MettreAJourLignes()
{
    if (FAffichageCourant)
        FAffichageCourant->MettreAJourLignes();
}

TypeGenreListe TFrameSelecteurPromotionsProfesseurs::GenreListe()
{
    // With no inner list the answer is still a valid kind, GL_Classe, so it does not prove that a
    // list is present.
    return FAffichageCourant ? FAffichageCourant->GenreListe() : TypeGenreListe::GL_Classe;
}

TEMPLATE_ENSEMBLE<uint32_t> TFrameSelecteurPromotionsProfesseurs::GetSelection()
{
    // An empty set means either that nothing is selected or that there is no inner list.
    return FAffichageCourant ? FAffichageCourant->GetSelection() : TEMPLATE_ENSEMBLE<uint32_t>();
}

void TFrameSelecteurPromotionsProfesseurs::SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection)
{
    if (FAffichageCourant)
        FAffichageCourant->SetSelection(ASelection);
}

void TFrameSelecteurPromotionsProfesseurs::SupprimerSelection()
{
    if (FAffichageCourant)
        FAffichageCourant->SupprimerSelection();
}

void TFrameSelecteurPromotionsProfesseurs::ActualiserListe()
{
    if (FAffichageCourant)
        FAffichageCourant->ActualiserListe();
}

// The inner list leaves its panel and the display.
void TFrameSelecteurPromotionsProfesseurs::DesactiverListe()
{
    // Withdraws the list without releasing it: FAffichageCourant stays set and the forwarding
    // methods still reach the list until LibererListe resets it.
    if (IAffichageListe* liste = CadreListe(FAffichageCourant.get()))
        liste->Retirer();
}

void TFrameSelecteurPromotionsProfesseurs::CreerDefautPopupListe()
{
    if (FAffichageCourant)
        FAffichageCourant->CreerDefautPopupListe();
}

std::vector<uint32_t> TFrameSelecteurPromotionsProfesseurs::GetSelectionTriee()
{
    return FAffichageCourant ? FAffichageCourant->GetSelectionTriee() : std::vector<uint32_t>();
}

} // namespace orv
