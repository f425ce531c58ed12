/*
 * Edits the subject and body of the mails to each kind of recipient and writes each keystroke
 * straight into a bound options object. Init binds those options, works out which kinds are
 * offered, adds the tags of the list kind and fills the controls; until then the memo handlers do
 * nothing. The kind shown is held as a position among the offered kinds, and DestinataireCourant
 * turns it into a kind for the handlers, the display and the insertion. LireOptions may run before
 * or after Init: older texts wait in the frame until options are bound. Inserted tags go through
 * the focused memo, whose change handler stores them like typed text.
 */
#include "printing/cadres/FrameImpEnTeteEmail.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/menus/SXPopupMenu.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/MemoArrondi.h"
#include "controls/saisie/SXSkinMemoScrollBars.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "core/proprietes/Proprietes.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "printing/aides/BalisesImpression.h"
#include "printing/cibleemail/OptionsEmailOV.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/options/ProprietesOptions.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QActionGroup>
#include <QLabel>
#include <QResizeEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <utility>

namespace orv {

namespace {

// The root must stay the prefix of the key below: EcrireOptions creates this sub-tree first, then
// writes the position inside it.
const QString CleRacine = QStringLiteral("FrameEnTeteEmail");
const QString CleOnglet = QStringLiteral("FrameEnTeteEmail.Onglet");
// The single subject and body every kind shared before the kinds had texts of their own.
const QString CleAncienne = QStringLiteral("EnTeteEmail");
// Both older keys sit under the root above, so removing that root drops them together.
const QString CleAncienObjet = QStringLiteral("EnTeteEmail.Sujet");
const QString CleAncienContenu = QStringLiteral("EnTeteEmail.Corps");

// Heights of the two upper rows, in pixels; the body gets whatever height Disposer has left.
constexpr int HauteurDestinataires = 20;
constexpr int HauteurObjet = 55;
constexpr int LargeurBoutonUneBalise = 63;
constexpr int LargeurBoutonPlusieurs = 70;

// The tags each list kind adds, and the kinds that get them.
struct TBalisesDeGenre
{
    // The kind of resource printed; Init applies the entry whose value equals the one it is given.
    TypeGenreListe Genre;
    // Each of these recipients gets all the tags of the entry, whether or not the options offer
    // that recipient.
    std::vector<TypeEmailDestinataireImp> Destinataires;
    // A tag is identified by the pair, not by its second half alone: the promotion tag appears
    // under both the class and the student kinds.
    std::vector<std::pair<TypeGenreBalise, TypeImpBalise>> Balises;
};

// Shared by all frames and built on the first call. A list kind without an entry here gets no tag,
// and its insert button then stays hidden unless the options already hold some. A recipient who is
// himself the subject of the list is left out, such as the teacher for a teacher's list.
const std::array<TBalisesDeGenre, 4>& BalisesParGenre()
{
    using B = TypeImpBalise;
    using G = TypeGenreBalise;
    static const std::array<TBalisesDeGenre, 4> table{{
        {TypeGenreListe::GL_Professeur, {impDestAutre}, {{G::GenreProfesseurImp, B::BaliseImpNomProfesseur}}},
        {TypeGenreListe::GL_Classe,
         {impDestEleve, impDestProfesseur, impDestAutre},
         {{G::GenreClasseImp, B::BaliseImpNomDiplomeTDOption}}},
        {TypeGenreListe::GL_Eleve,
         {impDestResponsableEtudiant, impDestAutre},
         {{G::GenreEleveImp, B::BaliseImpNomEleve}, {G::GenreEleveImp, B::BaliseImpNomDiplomeTDOption}}},
        {TypeGenreListe::GL_Salle, {impDestResponsableSalle, impDestAutre}, {{G::GenreSalleImp, B::BaliseImpNomSalle}}},
    }};
    return table;
}

// The caption of a button that inserts the list's only tag.
QString CaptionUneBalise(const TImpBaliseListe& ABalises)
{
    using B = TypeImpBalise;
    using G = TypeGenreBalise;
    // The caller comes here with exactly one tag in the list, so the order of these tests does not
    // matter.
    if (ABalises.Exist(G::GenreClasseImp, B::BaliseImpNomDiplomeTDOption))
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_InsererNomClasse",
                           QStringLiteral("Insérer le nom de : Promotion/TD/option"));
    if (ABalises.Exist(G::GenreEleveImp, B::BaliseImpNomEleve))
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_InsererNomEtudiant", QStringLiteral("Insérer le nom de l'étudiant"));
    if (ABalises.Exist(G::GenreProfesseurImp, B::BaliseImpNomProfesseur))
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_InsererNomEnseignant",
                           QStringLiteral("Insérer le nom de l'enseignant"));
    if (ABalises.Exist(G::GenreSalleImp, B::BaliseImpNomSalle))
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_InsererNomSalle", QStringLiteral("Insérer le nom de la salle"));
    // A tag with no caption of its own shows its menu text; position 0 exists because the list
    // holds one tag.
    return ABalises.TextePopupNumero(0);
}

// A control named on its parent, which owns it.
template <class TControle>
TControle* Enfant(QWidget* AParent, const char* ANom)
{
    TControle* c = FairePossede<TControle>(AParent).release(); // owned by its parent
    c->setObjectName(QString::fromLatin1(ANom));
    return c;
}

} // namespace

// The switch has no default, so a compiler that checks enum switches can report a kind added
// without a name. A value outside the enumeration is named like the others.
QString TFrameImpEnTeteEmail::NomDestinataire(TypeEmailDestinataireImp ADestinataire)
{
    switch (ADestinataire) {
    case impDestEleve:
        return TxtOuDefaut(u"SupImpressionEmailEtudiants", QStringLiteral("Étudiants"));
    case impDestProfesseur:
        return TxtOuDefaut(u"SupConstEnseignants1", QStringLiteral("Enseignants"));
    case impDestResponsableSalle:
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_ResponsableSalle", QStringLiteral("Responsables de salle"));
    case impDestResponsableEtudiant:
        return TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_ResponsableEtudiant",
                           QStringLiteral("Responsables de l'étudiant"));
    case impDestAutre:
        break;
    }
    return TxtOuDefaut(u"EcrImpressionEmploiAutres", QStringLiteral("Autres"));
}

// Builds the controls and connects them, but binds no options: the memos stay empty and the labels
// without text until Init.
TFrameImpEnTeteEmail::TFrameImpEnTeteEmail(QWidget* AParent) : TSXSkinFrame(AParent)
{
    setObjectName(QStringLiteral("FrameImpEnTeteEmail"));
    resize(481, 300);
    FTexteReduireImage = TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_ReduireImage",
                                     QStringLiteral("Ajuster l'image dans l'éditeur de mail du destinataire s'il le permet"));
    FTexteAvecImageEmail =
        TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_AvecImageEmail", QStringLiteral("Image (*.png) dans le mail"));

    GBEnteteEmail = Enfant<TSXSkinGroupBox>(this, "GBEnteteEmail");
    PanelDestinataires = Enfant<QWidget>(GBEnteteEmail, "PanelDestinataires");
    LabelChoixDestinataire = Enfant<QLabel>(PanelDestinataires, "LabelChoixDestinataire");
    ComboBoxDestinataire = Enfant<TSXbsSkinComboBox>(PanelDestinataires, "ComboBoxDestinataire");
    PanelObjet = Enfant<QWidget>(GBEnteteEmail, "PanelObjet");
    LabelEMailObjet = Enfant<QLabel>(PanelObjet, "LabelEMailObjet");
    ButtonInserer = Enfant<TSXbsSkinButton>(PanelObjet, "ButtonInserer");
    ButtonInserer->resize(LargeurBoutonUneBalise, 22);
    // The button never takes the focus: the memo being edited keeps it for the insertion.
    ButtonInserer->SetCanFocused(false);
    MemoEMailObjet = Enfant<TSXSkinMemoScrollBars>(PanelObjet, "MemoEMailObjet");
    MemoEMailObjet->SetNombreMaxLignes(1);
    MemoEMailObjet->SetNombreMaxCaracteresParLigne(250);
    // With the limit of one line above, this keeps the Enter key from breaking the subject, which
    // has to stay on a single line.
    MemoEMailObjet->SetWantReturns(false);
    PanelContenu = Enfant<QWidget>(GBEnteteEmail, "PanelContenu");
    MemoEMailContenu = Enfant<TSXSkinMemoScrollBars>(PanelContenu, "MemoEMailContenu");
    MemoEMailContenu->SetScrollBars(TScrollStyle::ssBoth);
    MemoEMailContenu->SetWordWrap(false);
    PopUpInserer = FairePossede<TSXPopupMenu>(this).release(); // owned by the frame
    PopUpInserer->setObjectName(QStringLiteral("PopUpInserer"));
    PopUpInserer->MenuItemHeight = 21;

    // The list index is a position in FProposes, not a kind number. An index below zero means
    // nothing is selected, and the kind shown then stays as it was.
    ComboBoxDestinataire->OnChange = [this] {
        if (ComboBoxDestinataire->ItemIndex() < 0)
            return;
        FOngletCourant = ComboBoxDestinataire->ItemIndex();
        ActualiserAffichageAvecOptions();
    };
    // The options take the three texts of a kind together, so the handler reads them back and
    // replaces the subject alone; the body and the document name pass through unchanged.
    MemoEMailObjet->OnChange = [this](TSXSkinMemoScrollBars&) {
        if (!FOptionsEmail)
            return;
        const TypeEmailDestinataireImp d = DestinataireCourant();
        const TOptionsEmailOV::TypeTextesMail t = FOptionsEmail->TextesDeDestinataire(d);
        FOptionsEmail->SetTextesDeDestinataire(d, MemoEMailObjet->Text(), t.Contenu, t.NomImprimable);
    };
    // The mirror of the subject's handler: the stored subject is written back as read, not taken
    // from the other memo.
    MemoEMailContenu->OnChange = [this](TSXSkinMemoScrollBars&) {
        if (!FOptionsEmail)
            return;
        const TypeEmailDestinataireImp d = DestinataireCourant();
        const TOptionsEmailOV::TypeTextesMail t = FOptionsEmail->TextesDeDestinataire(d);
        FOptionsEmail->SetTextesDeDestinataire(d, t.Objet, MemoEMailContenu->Text(), t.NomImprimable);
    };
    // Leaving one memo for the other fires both handlers; each looks up the real focus again, so
    // the order of the two events does not matter.
    for (TSXSkinMemoScrollBars* m : {MemoEMailObjet, MemoEMailContenu}) {
        m->OnEnter = [this](TSXSkinMemoScrollBars&) { ActualiserActivationButtonInserer(); };
        m->OnExit = [this](TSXSkinMemoScrollBars&) { ActualiserActivationButtonInserer(); };
    }
    ButtonInserer->OnClick = [this] { ButtonInsererClick(); };
    // Without skin data, or with an empty colour set, the menu keeps the colours it has.
    Evenements().OnPostInitSkinData = [this](TSXbsSkinData* ASkinData) {
        if (!ASkinData || ASkinData->SkinJeuxCouleurs().EstVide())
            return;
        const TJeuxCouleurs& c = ASkinData->SkinJeuxCouleurs();
        PopUpInserer->Color = QColorDeCouleur(c.CouleurMoyen1);
        PopUpInserer->BarColor = QColorDeCouleur(c.CouleurMoyen1);
        PopUpInserer->SelectedColor = QColorDeCouleur(c.CouleurFoncee);
        PopUpInserer->SelectedBorderColor = QColorDeCouleur(c.CouleurMoyen1);
    };
    // Neither memo can have the focus yet, so the button starts disabled.
    ActualiserActivationButtonInserer();
    Disposer();
}

TFrameImpEnTeteEmail::~TFrameImpEnTeteEmail()
{
    // The memos lose the focus while the widgets below the frame are destroyed: their handlers
    // must not reach it any more.
    for (TSXSkinMemoScrollBars* m : {MemoEMailObjet, MemoEMailContenu}) {
        // Assigning an empty function clears the handler, so a late focus or text event finds
        // nothing to call.
        m->OnEnter = {};
        m->OnExit = {};
        m->OnChange = {};
    }
}

// Converts the printed resource kind to its list kind and leaves all the work to the other
// overload.
void TFrameImpEnTeteEmail::Init(TOptionsEmailOV& AOptionsEmail, TypeGenreRessourceGrilleImp AGenreImp)
{
    Init(AOptionsEmail, TConvertisseurGenreImp::GenreImpToGenreListe(AGenreImp));
}

// May be called again with the same or other options. The order matters: the offered kinds come
// first, since the position check, the list and the older texts depend on them, and the display
// comes last so that it shows the final texts and tags.
void TFrameImpEnTeteEmail::Init(TOptionsEmailOV& AOptionsEmail, TypeGenreListe AGenreListe)
{
    FOptionsEmail = &AOptionsEmail;
    LabelChoixDestinataire->setText(
        TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_LabelChoixDestinataire", QStringLiteral("Paramètres e-mail des destinataires :")));
    LabelEMailObjet->setText(QStringLiteral("Objet :"));
    GBEnteteEmail->SetCaption(QStringLiteral(" En-tête de l'e-mail "));

    FProposes.clear();
    // Positions follow the kind numbers but skip those not offered: with kinds 0, 3 and 4 offered,
    // position 2 is kind 4.
    for (int32_t d = 0; d < NombreTypesDestinataire; ++d)
        if (FOptionsEmail->DestinataireDisponible(TypeEmailDestinataireImp(d)))
            FProposes.push_back(TypeEmailDestinataireImp(d));
    // A saved position beyond the kinds offered now shows the first one rather than a kind
    // the mails never go to.
    if (FOngletCourant < 0 || FOngletCourant >= int32_t(FProposes.size()))
        FOngletCourant = 0;
    {
        // Refilling the list is not a choice by the user, so the combo's signals are held until it
        // is complete.
        const QSignalBlocker bloque(ComboBoxDestinataire);
        ComboBoxDestinataire->InitClear();
        for (const TypeEmailDestinataireImp d : FProposes)
            ComboBoxDestinataire->InitAddStrComboBox(NomDestinataire(d));
        // With a single kind the list is hidden and DestinataireCourant does not read the
        // position, so no index is needed.
        if (FProposes.size() > 1)
            ComboBoxDestinataire->InitIndex(FOngletCourant);
    }
    // Set before Disposer runs, which gives the row no height when it is hidden.
    PanelDestinataires->setVisible(FProposes.size() > 1);

    for (const TBalisesDeGenre& g : BalisesParGenre()) {
        // One entry at most matches. The Exist test below keeps a repeated Init from adding the
        // same tag twice; tags already in the lists are not removed.
        if (g.Genre != AGenreListe)
            continue;
        for (const TypeEmailDestinataireImp d : g.Destinataires)
            for (const auto& [genre, balise] : g.Balises)
                if (!FOptionsEmail->Balises(d).Exist(genre, balise))
                    FOptionsEmail->Balises(d).Add(genre, balise);
    }
    // Must follow the filling of FProposes, which it walks, and precede the refresh, which would
    // otherwise show the texts from before.
    AppliquerTextesAnciens();
    ActualiserAffichageAvecOptions();
    Disposer();
}

TypeEmailDestinataireImp TFrameImpEnTeteEmail::DestinataireCourant() const
{
    if (FProposes.size() == 1)
        return FProposes.front();
    if (FOngletCourant >= 0 && FOngletCourant < int32_t(FProposes.size()))
        return FProposes[size_t(FOngletCourant)];
    // Reached when no kind is offered or the position lies outside the list; callers get a kind in
    // all cases.
    return impDestProfesseur;
}

// Null until the first Init. The list belongs to the options and changes with the kind shown, so
// callers fetch it anew instead of keeping it.
const TImpBaliseListe* TFrameImpEnTeteEmail::BalisesCourantes() const
{
    return FOptionsEmail ? &FOptionsEmail->Balises(DestinataireCourant()) : nullptr;
}

// A key that is absent leaves the current value alone. Before Init the values are just kept; the
// position is checked there, once the offered kinds are known.
void TFrameImpEnTeteEmail::LireOptions(const TProprietes& AProps)
{
    if (AProps.ProprieteExiste(CleOnglet))
        FOngletCourant = AProps.Get(CleOnglet, int32_t(0));
    if (AProps.ProprieteExiste(CleAncienObjet))
        FAncienObjet = AProps.Get(CleAncienObjet, QString());
    if (AProps.ProprieteExiste(CleAncienContenu))
        FAncienContenu = AProps.Get(CleAncienContenu, QString());
    // Options are already bound, so no later Init can be relied on to apply what was read: the
    // texts, the list and the memos are updated here.
    if (FOptionsEmail) {
        AppliquerTextesAnciens();
        if (FProposes.size() > 1 && FOngletCourant >= 0 && FOngletCourant < int32_t(FProposes.size())) {
            const QSignalBlocker bloque(ComboBoxDestinataire);
            ComboBoxDestinataire->InitIndex(FOngletCourant);
        }
        ActualiserAffichageAvecOptions();
    }
}

// Each part is replaced on its own: with only an older subject saved, every offered kind takes
// that subject and keeps its own body.
void TFrameImpEnTeteEmail::AppliquerTextesAnciens()
{
    if (!FOptionsEmail)
        return;
    for (const TypeEmailDestinataireImp d : FProposes) {
        const TOptionsEmailOV::TypeTextesMail t = FOptionsEmail->TextesDeDestinataire(d);
        FOptionsEmail->SetTextesDeDestinataire(d, FAncienObjet.value_or(t.Objet), FAncienContenu.value_or(t.Contenu),
                                               t.NomImprimable);
    }
    // Forgotten once given, or the next Init would overwrite texts the user has since edited.
    FAncienObjet.reset();
    FAncienContenu.reset();
}

// The texts are not written here, since they live in the options; only the position is, which a
// later Init checks against the kinds it offers.
void TFrameImpEnTeteEmail::EcrireOptions(TProprietes& AProps) const
{
    if (AProps.ProprieteExiste(CleAncienne))
        (void)AProps.Supprimer(CleAncienne, true);
    CreerSousArbreImp(AProps, CleRacine);
    EcrireOptionImp(AProps, CleOnglet, FOngletCourant);
}

// Fills the memos from the options and fits the insert button to the tags of the kind shown. Does
// nothing before Init.
void TFrameImpEnTeteEmail::ActualiserAffichageAvecOptions()
{
    if (!FOptionsEmail)
        return;
    const TOptionsEmailOV::TypeTextesMail& t = FOptionsEmail->TextesDeDestinataire(DestinataireCourant());
    {
        const QSignalBlocker b1(MemoEMailObjet->Memo());
        const QSignalBlocker b2(MemoEMailContenu->Memo());
        // The handlers are taken out while the texts are set, so showing a kind is not recorded as
        // an edit of it; both are put back right after.
        const auto onObjet = std::exchange(MemoEMailObjet->OnChange, {});
        const auto onContenu = std::exchange(MemoEMailContenu->OnChange, {});
        MemoEMailObjet->SetText(t.Objet);
        MemoEMailContenu->SetText(t.Contenu);
        MemoEMailObjet->OnChange = onObjet;
        MemoEMailContenu->OnChange = onContenu;
    }
    // Cannot be null here: options are bound, as checked at the top.
    const TImpBaliseListe& balises = *BalisesCourantes();
    // NombreDeBalises gives the last position, not a count: -1 for an empty list, 0 for one tag, 1
    // for two. Adding one gives the count.
    const int32_t nombre = balises.NombreDeBalises() + 1;
    ButtonInserer->setVisible(nombre > 0);
    if (nombre == 1) {
        ButtonInserer->SetCaption(CaptionUneBalise(balises));
        // The caption names the tag and can be long, so the button widens to fit it and never goes
        // below 63 pixels.
        ButtonInserer->resize(std::max(LargeurBoutonUneBalise, ButtonInserer->LargeurDuBouton()), ButtonInserer->height());
    } else if (nombre > 1) {
        ButtonInserer->SetCaption(TxtOuDefaut(u"FrameImpressionEnTeteEmail_RS_Inserer", QStringLiteral("Insérer")));
        ButtonInserer->resize(LargeurBoutonPlusieurs, ButtonInserer->height());
    }
    Disposer();
}

void TFrameImpEnTeteEmail::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinFrame::resizeEvent(AEvenement);
    Disposer();
}

// Places everything by hand, from top to bottom. At 481 x 300 with the recipient row shown, the
// subject row starts at 18 + 20 + 4 = 42, the body at 42 + 55 = 97, and the body panel is 300 - 97
// - 8 = 195 high. Without that row both start 24 pixels higher. The max calls keep sizes from
// going negative in a very small frame.
void TFrameImpEnTeteEmail::Disposer()
{
    GBEnteteEmail->setGeometry(rect());
    const int largeur = std::max(0, width() - 16);
    int y = 18;
    // isVisibleTo tells whether the row would show once the frame does; isVisible would be false
    // before the first show and lose its height.
    const int hauteurDestinataires = PanelDestinataires->isVisibleTo(this) ? HauteurDestinataires : 0;
    PanelDestinataires->setGeometry(8, y, largeur, hauteurDestinataires);
    // The label is sized first because the list's position and width are computed from its width.
    LabelChoixDestinataire->adjustSize();
    LabelChoixDestinataire->move(0, 2);
    ComboBoxDestinataire->setGeometry(LabelChoixDestinataire->width() + 10, 0,
                                      std::max(120, largeur - LabelChoixDestinataire->width() - 10), HauteurDestinataires);
    y += hauteurDestinataires + (hauteurDestinataires ? 4 : 0);
    PanelObjet->setGeometry(8, y, largeur, HauteurObjet);
    LabelEMailObjet->adjustSize();
    LabelEMailObjet->move(0, 4);
    // The button under the label's left edge, the subject beside them.
    ButtonInserer->move(LabelEMailObjet->x(), LabelEMailObjet->y() + LabelEMailObjet->height() + 6);
    MemoEMailObjet->setGeometry(40, 2, std::max(0, largeur - 40), 22);
    y += HauteurObjet;
    PanelContenu->setGeometry(8, y, largeur, std::max(0, height() - y - 8));
    MemoEMailContenu->setGeometry(0, 0, PanelContenu->width(), std::max(0, PanelContenu->height() - 20));
}

// Asks the inner editors, since they are what takes the keyboard focus, not the controls around
// them.
QPlainTextEdit* TFrameImpEnTeteEmail::MemoAvecFocus() const
{
    if (MemoEMailObjet->Memo()->hasFocus())
        return MemoEMailObjet->Memo();
    if (MemoEMailContenu->Memo()->hasFocus())
        return MemoEMailContenu->Memo();
    return nullptr;
}

void TFrameImpEnTeteEmail::ActualiserActivationButtonInserer()
{
    ButtonInserer->setEnabled(MemoAvecFocus() != nullptr);
}

// Inserts at the cursor, replacing the selection if there is one. The memo remembered when the
// menu opened wins over the focused one, because the menu may still hold the keyboard.
void TFrameImpEnTeteEmail::InsererBalise(int32_t ANumero)
{
    const TImpBaliseListe* balises = BalisesCourantes();
    QPlainTextEdit* memo = FMemoCible ? FMemoCible : MemoAvecFocus();
    // Cleared before the checks, so that a refused insertion does not leave a target for the next
    // one.
    FMemoCible = nullptr;
    // The upper bound is inclusive because NombreDeBalises is the last valid position.
    if (!balises || !memo || ANumero < 0 || ANumero > balises->NombreDeBalises())
        return;
    memo->textCursor().insertText(balises->TexteBaliseNumero(ANumero));
}

// A last position below zero means no tag and nothing to do, zero means one tag inserted directly,
// and more opens the menu.
void TFrameImpEnTeteEmail::ButtonInsererClick()
{
    const TImpBaliseListe* balises = BalisesCourantes();
    if (!balises || balises->NombreDeBalises() < 0)
        return;
    if (balises->NombreDeBalises() == 0) {
        // A menu closed without a choice leaves its memo remembered; dropping it makes this
        // insertion go to the memo focused now.
        FMemoCible = nullptr;
        InsererBalise(0);
        return;
    }
    // The menu takes the keyboard while open: the memo edited is kept for its choice.
    FMemoCible = MemoAvecFocus();
    PopUpInserer->clear();
    // Clearing the menu removes its actions but not the groups created by earlier openings, which
    // would pile up as its children.
    qDeleteAll(PopUpInserer->findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    auto* groupe = FairePossede<QActionGroup>(PopUpInserer).release(); // owned by the menu
    for (int32_t i = 0; i <= balises->NombreDeBalises(); ++i) {
        QAction* a = PopUpInserer->addAction(balises->TextePopupNumero(i));
        a->setCheckable(true);
        // The menu is rebuilt at each opening, so an entry triggered last time does not come back
        // checked.
        a->setChecked(false);
        a->setData(i);
        groupe->addAction(a);
        // The position is captured by value, as the loop variable is gone when the entry is
        // chosen. With the frame as context, the connection ends with it.
        QObject::connect(a, &QAction::triggered, this, [this, i] { InsererBalise(i); });
    }
    PopUpInserer->Popup(ButtonInserer->mapToGlobal(QPoint(0, ButtonInserer->height() + 5)));
}

} // namespace orv
