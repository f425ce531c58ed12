/*
 * Runs the dialog where a user picks an SMS template, edits its text, sees how many recipients can
 * be reached and sends. SetInfosPublipostageOV comes before Executer, because Preparer reads the
 * merge to choose between the layout with the template list and the direct one. The template table
 * holds the current selection; a change of it goes through AfficherModele and
 * ActualiserDestinataires, which rebuild the recipients and enable or disable the send buttons.
 * FSurRafraichissement quiets the list and memo handlers while the code itself fills those
 * controls.
 */
#include "screens/messagerie/sms/FicheEditionEtEnvoiSMS.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/RestaurationVisibilite.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/saisie/SXSkinMemo.h"
#include "mail/donnees/InfosPublipostageOV.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/rubriques/BaliseIgnore.h"
#include "mail/rubriques/RubriqueItem.h"
#include "mail/rubriques/RubriquesMessageOV.h"
#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/messagerie/email/FrameChoixDestinataires.h"
#include "presentation/colonnes/TitresColonnes.h"
#include "screens/messagerie/modeles/InfoColonneOVListeLettresTypes.h"
#include "screens/messagerie/modeles/InfoColonneOVListeSMS.h"
#include "screens/messagerie/modeles/LimitationCaracteresSMS.h"
#include "screens/messagerie/modeles/RubriquesSMSParGenre.h"
#include "screens/messagerie/modeles/TableAffSMSTypeOV.h"
#include "screens/messagerie/sms/MondeSMS.h"

#include <QLabel>
#include <QStringList>

#include <algorithm>
#include <set>
#include <utility>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;

constexpr int LargeurFiche = 690;
constexpr int HauteurFiche = 430;
constexpr int LargeurListe = 230;
constexpr int HauteurLigneSMS = 19;
// Room for the list's vertical scroll bar beside its column.
constexpr int LargeurAscenseur = 24;
constexpr int HauteurBoutons = 36;
constexpr int LargeurBouton = 150;
// Holds three labels 16 pixels high placed at 2, 22 and 42, so the last one ends at 58.
constexpr int HauteurInfosDest = 62;
constexpr int HauteurTitre = 24;
constexpr int HauteurInfosSMS = 20;
constexpr int HauteurBalises = 30;
constexpr int LargeurBoutonInserer = 90;
constexpr int Marge = 6;
// The direct layout: its width, and its height above the chooser's.
constexpr int LargeurDirecte = 429;
// Has to cover what DisposerClient stacks below the chooser: the counts with their margins and the
// buttons, 62 + 2 * 6 + 36 = 110.
constexpr int HauteurDirecteEnPlus = 165;

const QString StyleRouge = QStringLiteral("color: #FF0000;");
const QString StyleNoir = QStringLiteral("color: #000000;");

// The list mixes templates with cumul lines. Only a template may become the selection, be modified
// or show a hint, so the handlers go through this test.
bool EstModele(const TypeAffSMSType& L) { return !L.LigneCumul && !L.LigneCumulModele; }

// A recipient as the list of SMS not sent names him: his name and the number written to.
QString MsgDestinataireSMS(const TDestinataire& ADestinataire)
{
    const QString tel = TDestinataire::NumeroTelephonePortableFormate(ADestinataire.TelSMSIndicatif(), ADestinataire.TelSMSNumero());
    return QStringLiteral("%1 (%2)").arg(ADestinataire.Nom().trimmed(), tel);
}

QString MsgSMSNonEnvoyes(const QStringList& ADestinataires)
{
    return QStringLiteral("Ces SMS n'ont pas été envoyés :\n") + ADestinataires.join(QLatin1Char('\n'));
}

} // namespace

// ConstruireDestinataires casts the result to TypeFiltrageAffichage, so these numbers must stay in
// step with that enumeration. The selection filter also gives 0; FChoixIndex is what tells it
// apart.
int32_t FiltreListeDuFiltrePublipostage(TypeFiltresPublipostage AFiltre)
{
    switch (AFiltre) {
    case TypeFiltresPublipostage::eListeExtraction: return 1;
    case TypeFiltresPublipostage::eListeTout: return 2;
    default: return 0;
    }
}

// An absence for which no counter is given is left alone and reported as a success, so the caller
// shows no message for it. Otherwise the counter is read and written back one higher, 2 becoming
// 3.
TStatut IncrementerCompteurSMSAbsence(IMondeSMS& AMonde, uint32_t AAbsence)
{
    const std::optional<uint32_t> compteur = AMonde.CompteurSMSAbsence(AAbsence);
    if (!compteur)
        return TStatut::Succes();
    return AMonde.ModifierCompteurSMSAbsence(AAbsence, *compteur + 1);
}

// Creates the controls of both layouts once. Preparer later decides which layout is used, and
// DisposerClient gives the controls their places.
TFicheEditionEtEnvoiSMS::TFicheEditionEtEnvoiSMS(IMondeSMS& AMonde, QWidget* AParent)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrEditionEtEnvoiSMSTitre")), FMonde(AMonde)
{
    setObjectName(QStringLiteral("TFicheEditionEtEnvoiSMS"));
    QWidget* client = Client();
    PanelContainer = ControleNomme<QWidget>(client, "PanelContainer");
    PanelSMSType = ControleNomme<QWidget>(client, "PanelSMSType");
    ListeSMS = ControleNomme<TSXSkinListe>(PanelSMSType, "ListeSMS");
    PanelDroiteSMSType = ControleNomme<QWidget>(PanelSMSType, "PanelDroiteSMSType");
    // Takes the same place as PanelSurSelection; AfficherModele shows one or the other, depending
    // on whether a template is selected.
    LabelSelectionner = new QLabel(Txt_(u"EcrEditionEtEnvoiSMSSelectionner"), PanelDroiteSMSType);
    LabelSelectionner->setAlignment(Qt::AlignCenter);
    LabelSelectionner->setWordWrap(true);

    PanelSurSelection = ControleNomme<QWidget>(PanelDroiteSMSType, "PanelSurSelection");
    PanelTitreEditionSMS = ControleNomme<QLabel>(PanelSurSelection, "PanelTitreEditionSMS");
    PanelTitreEditionSMS->setAlignment(Qt::AlignCenter);
    QFont gras = PanelTitreEditionSMS->font();
    gras.setBold(true);
    PanelTitreEditionSMS->setFont(gras);
    MemoTexte = ControleNomme<TSXSkinMemo>(PanelSurSelection, "MemoTexte");
    MemoTexte->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PanelBalises = ControleNomme<QWidget>(PanelSurSelection, "PanelBalises");
    OzMSBInsererRubriqueSMS = ControleNomme<TSXbsSkinButton>(PanelBalises, "OzMSBInsererRubriqueSMS");
    OzMSBInsererRubriqueSMS->SetCaption(Txt_(u"LettreTypeInserer"));
    OzMSBInsererRubriqueSMS->OnClick = [this] { OzMSBInsererRubriqueSMSClick(); };
    FPopupMenuInsererRubrique = FairePossede<TSXPopupMenu>(PanelBalises).release(); // owned by its panel
    // This first text lasts until MemoTexteChange replaces it with the count for the real text.
    PanelInfosSMS =
        LibelleNomme(PanelSurSelection, "PanelInfosSMS", QStringLiteral("Les SMS sont limités à 160 caractères"));

    PanelInfosDest = ControleNomme<QWidget>(PanelDroiteSMSType, "PanelInfosDest");
    LabelNbDestinataires = ControleNomme<QLabel>(PanelInfosDest, "LabelNbDestinataires");
    LabelNbDestinatairesSansSMS = ControleNomme<QLabel>(PanelInfosDest, "LabelNbDestinatairesSansSMS");
    LabelNbSMS = ControleNomme<QLabel>(PanelInfosDest, "LabelNbSMS");

    PanelBoutons = ControleNomme<QWidget>(client, "PanelBoutons");
    BtnAnnuler = ControleNomme<TSXbsSkinButton>(PanelBoutons, "BtnAnnuler");
    BtnAnnuler->SetCaption(Txt_(u"SupConstAnnuler"));
    BtnAnnuler->OnClick = [this] {
        FResultat = false;
        close();
    };
    BtnEnregistrerEtEnvoyer = ControleNomme<TSXbsSkinButton>(PanelBoutons, "BtnEnregistrerEtEnvoyer");
    BtnEnregistrerEtEnvoyer->SetCaption(Txt_(u"EcrEditionEtEnvoiSMSEnregEtEnvoi"));
    // Both send buttons share one handler, which compares the pointer it receives to know whether
    // the text must be stored first.
    BtnEnregistrerEtEnvoyer->OnClick = [this] { BtnEnvoyerClick(BtnEnregistrerEtEnvoyer); };
    BtnEnvoyer = ControleNomme<TSXbsSkinButton>(PanelBoutons, "BtnEnvoyer");
    BtnEnvoyer->SetCaption(Txt_(u"EcrEditionEtEnvoiSMSEnvoyer"));
    BtnEnvoyer->OnClick = [this] { BtnEnvoyerClick(BtnEnvoyer); };
    // Stays empty and hidden unless Preparer moves the chooser, the counts and the buttons into
    // it.
    PanelSMSDirect = ControleNomme<QWidget>(client, "PanelSMSDirect");
    PanelSMSDirect->hide();

    FTableSMSTypeOV = FairePossede<TTableAffSMSTypeOV>(FMonde, FMonde);
    const TContexteRubriques contexte = FMonde.ContexteRubriques();
    FRubriquesSMS = FairePossede<TRubriquesSMSParGenre>(contexte);
    // Built before the memo's signal is connected below, because MemoTexteChange hands it to each
    // length count.
    FEnsembleRubriques = FRubriquesSMS->ConstruireBaliseIgnore();

    // Without the right the text can be read but not edited, and the row for inserting fields
    // disappears.
    const bool droit = Droit();
    PanelBalises->setVisible(droit);
    MemoTexte->setEnabled(droit);
    QObject::connect(MemoTexte, &QPlainTextEdit::textChanged, this, [this] { MemoTexteChange(); });

    FFrameChoixDest = FairePossede<TFrameChoixDestinataires>(PanelContainer).release(); // owned by its panel
    PanelSurSelection->hide();
    SetTailleClient(LargeurFiche, HauteurFiche);
}

// The child widgets are deleted by the QWidget base, after this class's own members are gone. A
// selection or text signal sent at that point would run handlers on a destroyed table, so they are
// cut first.
TFicheEditionEtEnvoiSMS::~TFicheEditionEtEnvoiSMS()
{
    QObject::disconnect(MemoTexte, nullptr, this, nullptr);
    ListeSMS->SurSelection = nullptr;
    ListeSMS->SurRequeteSelection = nullptr;
}

// Governs sending as well as creating, modifying and deleting templates: ActualiserDestinataires
// keeps both send buttons off without it.
bool TFicheEditionEtEnvoiSMS::Droit() { return FMonde.DroitModeles() && !FMonde.Consultation(); }

// True when the merge brings its own templates, which makes Preparer take the direct layout; false
// when there is no merge.
bool TFicheEditionEtEnvoiSMS::ModelesPropres() const
{
    return FInfosPublipostageOV && FInfosPublipostageOV->ChoixModelesIndirect();
}

// The form stores the pointer and does not delete it, so the merge must stay alive for as long as
// the form uses it.
void TFicheEditionEtEnvoiSMS::SetInfosPublipostageOV(TInfosPublipostageOV* AInfos)
{
    FInfosPublipostageOV = AInfos;
    const TDonneesPublipostage* donnees = AInfos ? AInfos->GetDonneesPublipostage() : nullptr;
    // The chooser appears only if there is something to choose: several source displays, or
    // several filters on the first one. One display with one filter hides it, and the recipients
    // are then built with index 0 and filter 0.
    if (!AInfos || !donnees || (AInfos->NombreAffichagesSource() <= 1 && AInfos->NombreFiltresAffichageSource(0) <= 1)) {
        PanelContainer->hide();
        FChoixIndex = false;
        FChoixFiltre = 0;
        return;
    }
    PanelContainer->show();
    FFrameChoixDest->SetMode(TFrameChoixDestinataires::ModeDeListe(donnees->GenreListe(), FMonde.IdentifiantAffichage(1),
                                                                   FMonde.IdentifiantAffichage(2)));
    FFrameChoixDest->Init(donnees, [this] { ChoisirFiltre(); }, false);
    // Takes over the chooser's starting choice without counting anyone. ChoisirFiltre would also
    // rebuild the recipients, which Preparer does later, once the templates are loaded.
    FChoixIndex = FFrameChoixDest->GetFiltrePublipostageSelectionne() == TypeFiltresPublipostage::eAffSelection;
    FChoixFiltre = FiltreListeDuFiltrePublipostage(FFrameChoixDest->GetFiltrePublipostageSelectionne());
}

void TFicheEditionEtEnvoiSMS::ChoisirFiltre()
{
    // A hidden chooser is not read, so the values set by SetInfosPublipostageOV stand. isHidden is
    // used because isVisible is also false while the form itself is not yet shown.
    if (PanelContainer->isHidden())
        return;
    const TypeFiltresPublipostage filtre = FFrameChoixDest->GetFiltrePublipostageSelectionne();
    FChoixIndex = filtre == TypeFiltresPublipostage::eAffSelection;
    FChoixFiltre = FiltreListeDuFiltrePublipostage(filtre);
    ActualiserDestinataires();
}

void TFicheEditionEtEnvoiSMS::ConfigurerListe()
{
    const bool droit = Droit();
    TOzMStringList* grille = ListeSMS->Liste();
    // All four options are cleared, then three come back with the right. Multiple selection stays
    // off because the dialog edits one template at a time, and LireSelection treats several
    // selected lines as none.
    TOzMOptions options = grille->OzMOptions() & ~(AvecModification | AvecSuppression | AvecCreation | AvecMultiSelec);
    if (droit)
        options |= AvecModification | AvecSuppression | AvecCreation;
    grille->SetOzMOptions(options);
    grille->LibelleCreationCourt = droit ? Txt_(u"SupConstNouveau1") : QString();
    grille->LibelleCreationLong = droit ? Txt_(u"EcrListeSMSCliquez") : QString();
    ListeSMS->SetDefaultRowHeight(HauteurLigneSMS);
    // The creation row below the title, for who may create.
    ListeSMS->SetFixedRows(droit ? 2 : 1);
    ListeSMS->SurSuppression = droit ? TSXSkinListe::TNotification([this](TSXSkinListe*) { SupprimerSMSType(); }) : nullptr;
    ListeSMS->SurSelection = [this](TSXSkinListe*) { ListeSMSSurSelection(); };
    ListeSMS->SurRequeteSelection = [this](TSXSkinListe*, const TListCoord& C) { return ListeSMSSurRequeteSelection(C.Y); };
    // The right is asked again at the moment of modifying, whereas the options above keep the
    // answer given when the list was configured.
    ListeSMS->SurRequeteModification = [this](TSXSkinListe*, const TListCoord& C) {
        return Droit() && ListeSMSSurRequeteSelection(C.Y);
    };
    ListeSMS->SurRequeteCreation = [this](TSXSkinListe*, const TListCoord&) { return Droit(); };
    if (droit)
        ListeSMS->SurAccederInfoFantome = [this](TSXSkinListe*, int32_t, int32_t ARow) -> QString {
            TypeAffSMSType L;
            // Grid rows include the fixed ones, while the table numbers its lines from 1. With two
            // fixed rows, row 2 gives 2 - 2 + 1 = 1, and the creation row, row 1, gives 0 and so
            // no hint.
            const int32_t rang = ARow - ListeSMS->Liste()->FixedRows() + 1;
            if (rang <= 0 || !FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) || !EstModele(L))
                return {};
            return L.Libelle + QStringLiteral(" - ") + TTableAffSMSTypeOV::TexteGenre(L.GenreDestinataire);
        };
    else
        ListeSMS->SurAccederInfoFantome = nullptr;
    // Kept in a named local so that it lives until the new column has been added at the end of the
    // method.
    IPtr<IRestaurationVisibilite> masque = ListeSMS->SupprimerColonnes(true);
    TypeInfosColonne infos;
    infos.Liste = TypeEnumereListe::ListeAffichageCourrier;
    infos.NomColonne = QString::fromLatin1(NomColonneCourrier(TypeColonneCourrier::ColCourrierLibelle));
    (void)TitresColonneParNom(infos.NomColonne, infos);
    // A template made or renamed in place is the one shown after the list is rebuilt.
    ListeSMS->AjouterColonne(FairePossede<TInfoColonneOVListeSMS>(
        *FTableSMSTypeOV, *ListeSMS, FMonde, FMonde, TypeColonneCourrier::ColCourrierLibelle, infos, LargeurListe, droit,
        [this](int32_t AGenre, uint32_t ANumero) { MontrerModele(AGenre, ANumero); }));
}

// The selection is written to the table and the rebuild called directly. Actualiser(false) would
// first run LireSelection and replace this template with the line still selected in the list.
void TFicheEditionEtEnvoiSMS::MontrerModele(int32_t AGenre, uint32_t ANumero)
{
    FTableSMSTypeOV->DefinirSelection(AGenre, ANumero);
    Reconstruire(false);
}

// The steps depend on each other: the list is configured, the layout chosen and the filters set
// before the templates are extracted, and the controls are placed last.
void TFicheEditionEtEnvoiSMS::Preparer()
{
    if (!PanelContainer->isHidden()) {
        const int reduction = FFrameChoixDest->GetHeightReduction();
        // The panel gets the frame's height less the reduction the frame reports, and not less
        // than 0. DisposerClient reads this height back in both layouts.
        PanelContainer->resize(PanelContainer->width(), std::max(0, FFrameChoixDest->height() - reduction));
    }
    ConfigurerListe();
    // Decided once here; the layout, the counts and the sending then all rely on the same answer.
    FDirect = ModelesPropres();
    if (FInfosPublipostageOV) {
        // In the direct layout the set stays empty, as the template list is not shown there.
        TypeGenresIndividuMessage genres;
        if (!FDirect)
            for (G g : FInfosPublipostageOV->TableGenresDestinatairesMessagePossibles())
                genres.Inclure(g);
        FTableSMSTypeOV->SetGenresExtraits(genres);
        // With several recipient types a successful sending leaves the form open, so this button
        // closes it rather than cancels.
        if (FInfosPublipostageOV->MultiTypeDestinataire())
            BtnAnnuler->SetCaption(Txt_(u"SupConstFermer"));
    }
    if (FDirect) {
        SetCaption(QStringLiteral("Envoi de SMS"));
        BtnEnregistrerEtEnvoyer->hide();
        PanelSMSType->hide();
        PanelSMSDirect->show();
        // A widget handed to another parent is hidden: the chooser keeps what the merge asked.
        const bool avecChoix = !PanelContainer->isHidden();
        PanelContainer->setParent(PanelSMSDirect);
        // The counts are created inside PanelSMSType, which has just been hidden; left there they
        // would be invisible in this layout.
        PanelInfosDest->setParent(PanelSMSDirect);
        PanelBoutons->setParent(PanelSMSDirect);
        PanelContainer->setVisible(avecChoix);
        PanelInfosDest->show();
        PanelBoutons->show();
        const int hauteurChoix = PanelContainer->isHidden() ? 0 : PanelContainer->height();
        // Without a chooser the form is 165 high; a chooser of 100 makes it 265.
        SetTailleClient(LargeurDirecte, hauteurChoix + HauteurDirecteEnPlus);
    } else {
        const TDonneesPublipostage* d = FInfosPublipostageOV ? FInfosPublipostageOV->GetDonneesPublipostage() : nullptr;
        // The argument is true when there is no merge or the merge is not for absences, so the
        // absence templates are offered only to a merge that is for them.
        FTableSMSTypeOV->SetSansSMSAbsence(!(d && d->EstPourAbsences()));
    }
    // Needed in the direct layout too, although its list is hidden: this is the path that reaches
    // ActualiserDestinataires, which fills the counts and enables the send button.
    Actualiser(true);
    DisposerClient();
}

bool TFicheEditionEtEnvoiSMS::Executer()
{
    Preparer();
    Afficher();
    return FResultat;
}

// Places everything from the client size and the chooser's height, so it has to run after Preparer
// has set both.
void TFicheEditionEtEnvoiSMS::DisposerClient()
{
    const QSize t = TailleClient();
    if (FDirect) {
        PanelSMSDirect->setGeometry(0, 0, t.width(), t.height());
        int y = 0;
        if (!PanelContainer->isHidden()) {
            PanelContainer->setGeometry(0, 0, t.width(), PanelContainer->height());
            FFrameChoixDest->setGeometry(0, 0, t.width(), PanelContainer->height());
            y = PanelContainer->height();
        }
        PanelInfosDest->setGeometry(Marge, y + Marge, t.width() - 2 * Marge, HauteurInfosDest);
        y += HauteurInfosDest + 2 * Marge;
        PanelBoutons->setGeometry(0, y, t.width(), HauteurBoutons);
        // Buttons are placed from the right edge: with a width of 429, sending starts at 429 - 6 -
        // 150 = 273 and cancelling at 273 - 6 - 150 = 117.
        BtnEnvoyer->setGeometry(t.width() - Marge - LargeurBouton, 5, LargeurBouton, HauteurBoutons - 10);
        BtnAnnuler->setGeometry(BtnEnvoyer->x() - Marge - LargeurBouton, 5, LargeurBouton, HauteurBoutons - 10);
    } else {
        int y = 0;
        if (!PanelContainer->isHidden()) {
            PanelContainer->setGeometry(0, 0, t.width(), PanelContainer->height());
            FFrameChoixDest->setGeometry(0, 0, t.width(), PanelContainer->height());
            y = PanelContainer->height();
        }
        PanelBoutons->setGeometry(0, t.height() - HauteurBoutons, t.width(), HauteurBoutons);
        // The template panel takes what the chooser and the buttons leave: 430 - 36 = 394 without
        // a chooser. The lower bound of 0 here and below prevents negative sizes when the chooser
        // is tall.
        PanelSMSType->setGeometry(0, y, t.width(), std::max(0, t.height() - HauteurBoutons - y));
        const int h = PanelSMSType->height();
        ListeSMS->setGeometry(Marge, Marge, LargeurListe + LargeurAscenseur, std::max(0, h - 2 * Marge));
        // QRect::right is the last pixel inside, hence the + 1. The list starts at 6 and is 230 +
        // 24 = 254 wide, so right is 259 and the right-hand panel starts at 266.
        const int xd = ListeSMS->geometry().right() + 1 + Marge;
        PanelDroiteSMSType->setGeometry(xd, Marge, std::max(0, t.width() - xd - Marge), std::max(0, h - 2 * Marge));
        const int ld = PanelDroiteSMSType->width();
        const int hd = PanelDroiteSMSType->height();
        PanelInfosDest->setGeometry(0, std::max(0, hd - HauteurInfosDest), ld, HauteurInfosDest);
        PanelSurSelection->setGeometry(0, 0, ld, std::max(0, hd - HauteurInfosDest));
        LabelSelectionner->setGeometry(0, 0, ld, std::max(0, hd - HauteurInfosDest));
        const int hs = PanelSurSelection->height();
        PanelTitreEditionSMS->setGeometry(0, 0, ld, HauteurTitre);
        int ys = HauteurTitre;
        // Without the right this row is hidden and the memo moves up by its 30 pixels.
        if (!PanelBalises->isHidden()) {
            PanelBalises->setGeometry(0, ys, ld, HauteurBalises);
            OzMSBInsererRubriqueSMS->setGeometry(0, 3, LargeurBoutonInserer, HauteurBalises - 6);
            ys += HauteurBalises;
        }
        // The memo fills the space between the rows above and the length line. At the default size
        // without a chooser, hs is 394 - 12 - 62 = 320, which leaves 320 - 54 - 20 = 246.
        MemoTexte->setGeometry(0, ys, ld, std::max(0, hs - ys - HauteurInfosSMS));
        PanelInfosSMS->setGeometry(0, std::max(0, hs - HauteurInfosSMS), ld, HauteurInfosSMS);
        BtnEnvoyer->setGeometry(t.width() - Marge - LargeurBouton, 5, LargeurBouton, HauteurBoutons - 10);
        BtnEnregistrerEtEnvoyer->setGeometry(BtnEnvoyer->x() - Marge - LargeurBouton, 5, LargeurBouton, HauteurBoutons - 10);
        BtnAnnuler->setGeometry(Marge, 5, LargeurBouton, HauteurBoutons - 10);
    }
    const int hl = 16;
    LabelNbDestinataires->setGeometry(0, 2, PanelInfosDest->width(), hl);
    LabelNbDestinatairesSansSMS->setGeometry(0, 2 + 20, PanelInfosDest->width(), hl);
    LabelNbSMS->setGeometry(0, 2 + 40, PanelInfosDest->width(), hl);
}

// 0 stands for no template. The methods that read the template test for it, and then check that
// the template still exists.
uint32_t TFicheEditionEtEnvoiSMS::NumeroSMSTypeSelectionne() const { return FTableSMSTypeOV->NumeroSelection(); }

// Copies the list's selection into the table, which the other methods read. No line, several lines
// or a cumul line all clear it to 0.
void TFicheEditionEtEnvoiSMS::LireSelection()
{
    TypeAffSMSType L;
    const uint32_t ligne = ListeSMS->NombreLignesSelectionnees() == 1 ? ListeSMS->LigneSelectionnee(1) : 0;
    if (ligne != 0 && FTableSMSTypeOV->TryGetSMSTypeDeLigne(ligne, L) && EstModele(L))
        FTableSMSTypeOV->DefinirSelection(L.GenreDestinataire, L.NumeroArticle);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
}

// True starts from the table's default selection. False keeps the user's line, which must be read
// before the rebuild, while line numbers still match the lines shown.
void TFicheEditionEtEnvoiSMS::Actualiser(bool AInitSelection)
{
    if (!AInitSelection)
        LireSelection();
    Reconstruire(AInitSelection);
}

void TFicheEditionEtEnvoiSMS::Reconstruire(bool AInitSelection)
{
    // The former value is saved and put back, rather than false, so a rebuild started inside
    // another one does not reopen the handlers too early.
    const bool avant = std::exchange(FSurRafraichissement, true);
    FTableSMSTypeOV->Construire();
    ListeSMS->InitialiserNombreLignes(int32_t(FTableSMSTypeOV->NombreExtraits()), 2);
    if (AInitSelection)
        FTableSMSTypeOV->InitSelectionSelonDefaut();
    ListeSMS->DeselectionnerLignes();
    // The selection is remembered by recipient kind and template number, not by line, so it is
    // found again even if its line has moved. A template that is no longer extracted gives rank 0,
    // and the selection is dropped.
    if (const uint32_t rang = FTableSMSTypeOV->NumeroLigneExtraite(FTableSMSTypeOV->GenreDestSelection(), FTableSMSTypeOV->NumeroSelection());
        rang != 0 && FTableSMSTypeOV->NumeroSelection() != 0)
        ListeSMS->AjouterSelection(rang);
    else
        FTableSMSTypeOV->DefinirSelection(0, 0);
    ListeSMS->Liste()->update();
    FSurRafraichissement = avant;
    // The selection handler was quiet during the rebuild, so its two follow-up steps are run here,
    // once the list and the table agree.
    AfficherModele();
    ActualiserDestinataires();
}

// Also serves the modification handler. Title and creation rows give a rank of 0 or less and are
// refused before the cast, which would turn a negative rank into a huge line number.
bool TFicheEditionEtEnvoiSMS::ListeSMSSurRequeteSelection(int32_t ARow)
{
    TypeAffSMSType L;
    const int32_t rang = ARow - ListeSMS->Liste()->FixedRows() + 1;
    return rang > 0 && FTableSMSTypeOV->TryGetSMSTypeDeLigne(uint32_t(rang), L) && EstModele(L);
}

void TFicheEditionEtEnvoiSMS::ListeSMSSurSelection()
{
    // Reconstruire deselects and reselects lines; without this test, each of those steps could
    // overwrite the table's selection with a passing state of the list.
    if (FSurRafraichissement)
        return;
    LireSelection();
    AfficherModele();
    ActualiserDestinataires();
}

void TFicheEditionEtEnvoiSMS::AfficherModele()
{
    const uint32_t numero = NumeroSMSTypeSelectionne();
    // The number alone is not enough: the template may no longer exist, and SMSType is read only
    // after this check.
    const bool avec = numero != 0 && FMonde.SMSTypeExiste(numero);
    PanelSurSelection->setVisible(avec && !FDirect);
    LabelSelectionner->setVisible(!avec && !FDirect);
    if (!avec)
        return;
    const TypeSMSType modele = FMonde.SMSType(numero);
    PanelTitreEditionSMS->setText(Format(Txt_(u"EcrAffSMSEditionTitre"), {modele.Libelle}));
    // setPlainText emits textChanged. The flag limits that run of MemoTexteChange to the length
    // line; the explicit call below counts the recipients once the former flag is back.
    const bool avant = std::exchange(FSurRafraichissement, true);
    MemoTexte->setPlainText(modele.Texte);
    FSurRafraichissement = avant;
    MemoTexteChange();
}

// Runs on each edit of the memo and after a template is loaded. The call that builds the text also
// sets FTropLong, so the colour has to be chosen after it.
void TFicheEditionEtEnvoiSMS::MemoTexteChange()
{
    PanelInfosSMS->setText(InfosLimitationCaracteresSMS(MemoTexte->toPlainText(), FEnsembleRubriques.get(), FTropLong));
    PanelInfosSMS->setStyleSheet(FTropLong ? StyleRouge : StyleNoir);
    // Typing must refresh the buttons as well, since they go off when the text becomes blank and
    // on again when it no longer is.
    if (!FSurRafraichissement)
        ActualiserDestinataires();
}

// Needs a merge: both callers return earlier when there is none. The first argument is 1 when the
// chooser stands on the selection and 0 otherwise.
void TFicheEditionEtEnvoiSMS::ConstruireDestinataires()
{
    FInfosPublipostageOV->ConstruireListeDestinataires(FChoixIndex ? 1 : 0, TypeFiltrageAffichage(FChoixFiltre));
}

void TFicheEditionEtEnvoiSMS::ActualiserDestinataires()
{
    const uint32_t numero = NumeroSMSTypeSelectionne();
    const bool avecModele = numero != 0 && FMonde.SMSTypeExiste(numero);
    PanelInfosDest->setVisible(FInfosPublipostageOV && (avecModele || FDirect));
    // Without a merge nobody can be counted, and without a template there is nothing to send
    // unless the merge brings its own. Both buttons are switched off before leaving, so neither
    // keeps an earlier state.
    if (!FInfosPublipostageOV || !(avecModele || FDirect)) {
        BtnEnvoyer->setEnabled(false);
        BtnEnregistrerEtEnvoyer->setEnabled(false);
        return;
    }
    QString texteGenre;
    bool textePresent = true;
    if (FDirect) {
        texteGenre = QStringLiteral("Destinataires");
    } else {
        const TypeSMSType modele = FMonde.SMSType(numero);
        const G genre = EntierStockeEnEnum<G>(modele._GenreDestinataire);
        // The previous choice is dropped before the new one is set; otherwise a template of
        // another recipient kind would remain chosen beside it. This comes before the recipients
        // are built.
        FInfosPublipostageOV->ResetMessagesChoisis();
        FInfosPublipostageOV->SetArticleMessageChoisi(genre, numero);
        FInfosPublipostageOV->SetCategorieMessageChoisie(genre, EntierStockeEnEnum<TypeCategorieMessage>(modele._Categorie));
        texteGenre = TexteAffichage(genre);
        // The memo is tested, not the stored template, and spaces or line breaks alone count as
        // empty. The direct layout skips this test because its texts come from the merge.
        textePresent = !MemoTexte->toPlainText().trimmed().isEmpty();
    }
    ConstruireDestinataires();
    const int n = FInfosPublipostageOV->NombreDestinataires();
    // Of 30 recipients with 25 valid for SMS, the labels show 30, 5 and 25. With none valid the
    // last label turns red and both buttons go off.
    const int v = FInfosPublipostageOV->NombreSMSValides();
    LabelNbDestinataires->setText(Format(Txt_(u"EcrEditionEtEnvoiSMSNbConcernes"), {texteGenre, n}));
    LabelNbDestinatairesSansSMS->setText(Format(Txt_(u"EcrEditionEtEnvoiSMSNbSansSMS"), {texteGenre, n - v}));
    LabelNbSMS->setText(Format(Txt_(u"EcrEditionEtEnvoiSMSNbSMSEnvoyes"), {v}));
    LabelNbSMS->setStyleSheet(v > 0 ? StyleNoir : StyleRouge);
    const bool actif = textePresent && v > 0 && Droit();
    BtnEnvoyer->setEnabled(actif);
    BtnEnregistrerEtEnvoyer->setEnabled(actif);
}

void TFicheEditionEtEnvoiSMS::OzMSBInsererRubriqueSMSClick()
{
    // Emptied before the checks, so that leaving early does not keep the entries of a previous
    // template.
    FPopupMenuInsererRubrique->clear();
    const uint32_t numero = NumeroSMSTypeSelectionne();
    if (numero == 0 || !FMonde.SMSTypeExiste(numero))
        return;
    const TypeSMSType modele = FMonde.SMSType(numero);
    FRubriquesSMS->RemplirMenu(*FPopupMenuInsererRubrique, modele, [this](TRubriqueItem* AItem) { ChoisirRubrique(AItem); });
    // The menu is filled even when the form is not visible; only its display is held back.
    if (!FPopupMenuInsererRubrique->isEmpty() && isVisible())
        FPopupMenuInsererRubrique->Popup(OzMSBInsererRubriqueSMS->mapToGlobal(QPoint(0, OzMSBInsererRubriqueSMS->height())));
}

void TFicheEditionEtEnvoiSMS::ChoisirRubrique(TRubriqueItem* AItem)
{
    if (!AItem)
        return;
    // The insertion changes the memo's text, so the length line and the buttons follow through its
    // textChanged signal.
    InsererRubrique(*MemoTexte, *AItem);
}

void TFicheEditionEtEnvoiSMS::BtnEnvoyerClick(TSXbsSkinButton* ABouton)
{
    // The choice is read again and the recipients recounted, so the sending starts from what the
    // chooser shows now.
    ChoisirFiltre();
    if (ABouton == BtnEnregistrerEtEnvoyer && NumeroSMSTypeSelectionne() != 0) {
        // Storing comes before sending: if the change is refused, the user is told, the form stays
        // open and no SMS leaves.
        if (const TStatut s = FMonde.ModifierTexteSMSType(NumeroSMSTypeSelectionne(), MemoTexte->toPlainText()); !s) {
            FMonde.Bip();
            FMonde.Message(s.Message(), QString());
            return;
        }
    }
    const bool envoye = EnvoyerSMSDuPublipostage();
    // With several recipient types the form stays open after a sending, so the user can go on with
    // another template.
    if (envoye && !(FInfosPublipostageOV && FInfosPublipostageOV->MultiTypeDestinataire())) {
        FResultat = true;
        close();
    } else if (ABouton == BtnEnvoyer && !envoye && FInfosPublipostageOV && !FInfosPublipostageOV->MultiTypeDestinataire()) {
        // The send button carries the OK result itself: a refused sending closes the dialog too.
        FResultat = true;
        close();
    }
}

// Returns what the sending reports as overall success, so a partly refused batch may still have
// sent messages when this is false. The early returns happen before anything is sent.
bool TFicheEditionEtEnvoiSMS::EnvoyerSMSDuPublipostage()
{
    if (FMonde.NumeroEtablissementPrincipal().trimmed().isEmpty()) {
        FMonde.Message(Txt_(u"EcrEditionEtEnvoiSMSNoRNENonRenseigne"), QString());
        return false;
    }
    if (!FInfosPublipostageOV)
        return false;
    // Rebuilt just before sending, since the pointers gathered below come from this list and
    // nothing in this method rebuilds it afterwards.
    ConstruireDestinataires();
    if (FInfosPublipostageOV->NombreDestinataires() <= 0)
        return false;
    // The user confirms the number of valid SMS, not the number of recipients, which may be
    // larger.
    if (!FMonde.Confirmer(Format(Txt_(u"SupEditionEtEnvoiSMSConfirmerEnvoi"), {FInfosPublipostageOV->NombreSMSValides()})))
        return false;

    TDemandeEnvoiSMS demande;
    demande.Publipostage = FInfosPublipostageOV;
    demande.ModelesPropres = FDirect;
    // The memo's text is sent, so unsaved edits go out with the plain send button while the stored
    // template stays unchanged.
    demande.Texte = FDirect ? QString() : MemoTexte->toPlainText();
    const TDonneesPublipostage* d = FInfosPublipostageOV->GetDonneesPublipostage();
    // The direct layout looks for absences in any case; a recipient without an absence context
    // simply adds none.
    const bool absences = FDirect || (d && d->EstPourAbsences());
    for (int i = 0; i < FInfosPublipostageOV->NombreDestinataires(); ++i) {
        TDestinataire* dest = FInfosPublipostageOV->Destinataire(i);
        // Their order matters, as the answers of the sending are matched to them by position.
        if (dest && dest->SMSValide())
            demande.Destinataires.push_back(dest);
    }
    if (const uint32_t numero = NumeroSMSTypeSelectionne(); numero != 0 && FMonde.SMSTypeExiste(numero)) {
        const TypeSMSType modele = FMonde.SMSType(numero);
        demande.Categorie = TTableAffSMSType::TitreCumulModele(uint32_t(modele._Categorie));
        demande.Libelle = modele.Libelle;
    }
    const TResultatEnvoiSMS resultat = FMonde.EnvoyerSMS(demande);
    // Only an SMS the gateway accepted reaches its absences, even when a later one failed; those
    // refused are named to the user, never counted.
    std::set<uint32_t> absencesTouchees;
    QStringList refuses;
    for (size_t i = 0; i < demande.Destinataires.size(); ++i) {
        const TDestinataire* dest = demande.Destinataires[i];
        // Acceptes runs parallel to the recipients asked for. A missing answer counts as a
        // refusal: with five recipients and three answers, the last two are listed as not sent.
        if (i >= resultat.Acceptes.size() || !resultat.Acceptes[i]) {
            refuses << MsgDestinataireSMS(*dest);
            continue;
        }
        // Two accepted recipients may carry the same absence; the set keeps it once, so its
        // counter rises by 1 and not by 2.
        if (absences)
            if (const auto* c = dest->FindContexte<TContextePublipostageAbsence>())
                absencesTouchees.insert(c->TableAbsences().begin(), c->TableAbsences().end());
    }
    // A partial failure still announces what left: with three sent and two refused, the user reads
    // the count of 3, then the two names. A single SMS has its own wording.
    if (resultat.Succes || resultat.NombreEnvoyes > 0)
        FMonde.Message(resultat.NombreEnvoyes == 1 ? Txt_(u"SupEditionEtEnvoiSMS1EnvoisCorrect")
                                                   : Format(Txt_(u"SupEditionEtEnvoiSMSNbEnvoisCorrects"), {resultat.NombreEnvoyes}),
                       QString());
    if (!refuses.isEmpty())
        FMonde.Message(MsgSMSNonEnvoyes(refuses), QString());
    // A counter that cannot be changed shows its message and does not stop the remaining ones.
    for (uint32_t absence : absencesTouchees)
        if (const TStatut s = IncrementerCompteurSMSAbsence(FMonde, absence); !s)
            FMonde.Message(s.Message(), QString());
    if (!absencesTouchees.empty())
        FMonde.RafraichirAffichageCourant(false);
    return resultat.Succes;
}

void TFicheEditionEtEnvoiSMS::SupprimerSMSType()
{
    const uint32_t numero = NumeroSMSTypeSelectionne();
    // The right is checked again here, in addition to the handler being installed only for those
    // who have it.
    if (numero == 0 || !Droit())
        return;
    if (FTableSMSTypeOV->SuppressionSMSTypeDeDestinataireAvecNumero(FTableSMSTypeOV->GenreDestSelection(), numero)) {
        FTableSMSTypeOV->DefinirSelection(0, 0);
        // The list is cleared as well as the table, because Actualiser(false) reads the selection
        // back from the list and would otherwise take up the deleted template's line again.
        ListeSMS->DeselectionnerLignes();
        Actualiser(false);
    }
}

} // namespace orv
