/*
 * Turns clicks and typed numbers into a page range and a copy count, written into the
 * TDocumentImprime as they are made, so closing has nothing left to apply. The caller fills
 * Document() first, then Executer copies it into the controls, centres the window and shows it.
 * The radio buttons set both ends of the range together, while the page fields adjust one end when
 * left. Refused input leaves the stored number alone and is replaced in the field by that number,
 * so the document is the reference and the texts follow it.
 */
#include "screens/impression/apercu/FicheApercuImpConfiguration.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXLabel.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IntText.h"
#include "screens/impression/apercu/Messages.h"

#include <QGuiApplication>
#include <QScreen>

namespace orv {

namespace {

constexpr int KLargeurClient = 300;
constexpr int KHauteurClient = 176;
// Counts characters, not value: 9999 is the largest number that can be typed.
constexpr int KChiffres = 4;

// The whole number of a field, or the run time's conversion message shown and nothing.
bool LireEntierChamp(const TSXbsSkinEdit& AChamp, int32_t& AValeur)
{
    // StrToInt throws before the assignment, so AValeur keeps the caller's number when the text is
    // refused.
    try {
        AValeur = StrToInt(AChamp.text());
        return true;
    } catch (const EConvertError& e) {
        (void)OzmMessage(true, e.Message(), LoadResString(ApercuImpression_RS_SaisieInvalide), TOzMMsgDlgType::MDTAlerte,
                         MDBOK);
        return false;
    }
}

} // namespace

TFicheApercuImpConfiguration::TFicheApercuImpConfiguration(QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FDocumentImprime(FairePossede<TDocumentImprime>())
{
    setObjectName(QStringLiteral("FicheApercuImpConfiguration"));
    SetCaption(LoadResString(ApercuImpression_RS_PagesAImprimer));
    SetAide(false);
    SetMaximiser(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(); };
    SetTailleClient(KLargeurClient, KHauteurClient);
    QWidget* client = Client();

    GroupeSelection = FairePossede<TSXSkinGroupBox>(client).release(); // owned by the client zone
    GroupeSelection->setObjectName(QStringLiteral("GroupeSelection"));
    GroupeSelection->SetCaption(LoadResString(ApercuImpression_RS_SelectionPages));
    GroupeSelection->setGeometry(8, 6, KLargeurClient - 16, 98);
    const auto radio = [this](const char* ANom, int AY) {
        auto* r = FairePossede<TSXSkinRadioButton>(GroupeSelection).release(); // owned by the group
        r->setObjectName(QString::fromLatin1(ANom));
        r->setGeometry(12, AY, 150, 20);
        r->SetGroupeIndex(1);
        return r;
    };
    RBToutes = radio("RBToutes", 20);
    RBToutes->SetCaption(LoadResString(ApercuImpression_RS_Toutes));
    RBToutes->OnClick = [this](TSXCustomCBRB&) { ChoisirToutes(); };
    // No caption here: it holds the current page number, which is known only when Preparer runs.
    RBPageEnCours = radio("RBPageEnCours", 44);
    RBPageEnCours->setFixedWidth(220);
    RBPageEnCours->OnClick = [this](TSXCustomCBRB&) { ChoisirPageEnCours(); };
    RBPages = radio("RBPages", 68);
    // Narrower than the default 150: the button ends at 12 + 64 = 76, just before LabelDe at 80 on
    // the same row.
    RBPages->setFixedWidth(64);
    RBPages->SetCaption(LoadResString(ApercuImpression_RS_Pages));
    RBPages->OnClick = [this](TSXCustomCBRB&) { ChoisirPages(); };
    const auto label = [](QWidget* AConteneur, const char* ANom, const QString& ATexte, int AX, int AY) {
        auto* l = FairePossede<TSXLabel>(AConteneur).release(); // owned by its container
        l->setObjectName(QString::fromLatin1(ANom));
        l->setText(ATexte);
        // The width comes from the text, so setText has to run first.
        l->setGeometry(AX, AY, l->sizeHint().width() + 2, 20);
        return l;
    };
    const auto champ = [](QWidget* AConteneur, const char* ANom, int AX, int AY) {
        auto* e = FairePossede<TSXbsSkinEdit>(AConteneur).release(); // owned by its container
        e->setObjectName(QString::fromLatin1(ANom));
        e->setMaxLength(KChiffres);
        e->setGeometry(AX, AY, 44, 21);
        return e;
    };
    LabelDe = label(GroupeSelection, "LabelDe", LoadResString(ApercuImpression_RS_De), 80, 68);
    EditPremierePage = champ(GroupeSelection, "EditPremierePage", 104, 67);
    LabelA = label(GroupeSelection, "LabelA", LoadResString(ApercuImpression_RS_A), 154, 68);
    EditDernierePage = champ(GroupeSelection, "EditDernierePage", 172, 67);
    // editingFinished comes on Return or loss of focus, not on each key, so the "1" of a "12"
    // being typed is not judged alone.
    connect(EditPremierePage, &QLineEdit::editingFinished, this, [this] { QuitterPremierePage(); });
    connect(EditDernierePage, &QLineEdit::editingFinished, this, [this] { QuitterDernierePage(); });

    LabelCopies = label(client, "LabelCopies", LoadResString(ApercuImpression_RS_NbCopies), 20, 114);
    EditCopies = champ(client, "EditCopies", 112, 113);
    connect(EditCopies, &QLineEdit::textEdited, this, [this] { ChangerCopies(); });
    connect(EditCopies, &QLineEdit::editingFinished, this, [this] { QuitterCopies(); });

    BtnFermer = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client zone
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(LoadResString(ApercuImpression_RS_Fermer));
    // Keeps 8 pixels to the right and bottom edges: left is 300 - 8 - 90 = 202, top is 176 - 8 -
    // 26 = 142.
    BtnFermer->setGeometry(KLargeurClient - 8 - 90, KHauteurClient - 8 - 26, 90, 26);
    BtnFermer->SetCancel(true);
    BtnFermer->SetDefault(true);
    BtnFermer->OnClick = [this] { Fermer(); };
}

// The base class deletes the child fields after FDocumentImprime is already gone, and the
// connected lambdas read it through Document().
TFicheApercuImpConfiguration::~TFicheApercuImpConfiguration()
{
    // The fields go after this dialog: their losing the focus must not reach it.
    for (QObject* o : std::initializer_list<QObject*>{EditPremierePage, EditDernierePage, EditCopies})
        QObject::disconnect(o, nullptr, this, nullptr);
}

// Needs NombrePage, PageCourante and NombreCopie already set. Any PremierePage and DernierePage
// given by the caller are overwritten by the closing ChoisirToutes: {10, 1, 10, 3, 1} shows
// "(n°3)" and the range 1 to 10.
void TFicheApercuImpConfiguration::Preparer()
{
    TDocumentImprime& d = Document();
    RBPageEnCours->SetCaption(LoadResString(ApercuImpression_RS_PageEnCours) + QStringLiteral(" (") +
                              LoadResString(ApercuImpression_RS_Numero) + QString::number(d.PageCourante) + u')');
    const bool plusieurs = d.NombrePage > 1;
    for (QWidget* w : std::initializer_list<QWidget*>{RBPageEnCours, RBPages, LabelDe, EditPremierePage, LabelA,
                                                      EditDernierePage})
        w->setEnabled(plusieurs);
    EditCopies->setText(QString::number(d.NombreCopie));
    RBToutes->SetChecked(true);
    ChoisirToutes();
}

// setText emits neither textEdited nor editingFinished, so refreshing the fields does not call the
// handlers back.
void TFicheApercuImpConfiguration::AfficherPages()
{
    EditPremierePage->setText(QString::number(Document().PremierePage));
    EditDernierePage->setText(QString::number(Document().DernierePage));
}

void TFicheApercuImpConfiguration::ChoisirToutes()
{
    TDocumentImprime& d = Document();
    // A document without pages gives 0 to 0 rather than 1 to 0.
    d.PremierePage = d.NombrePage > 0 ? 1 : 0;
    d.DernierePage = d.NombrePage;
    AfficherPages();
}

void TFicheApercuImpConfiguration::ChoisirPageEnCours()
{
    TDocumentImprime& d = Document();
    d.PremierePage = d.PageCourante;
    d.DernierePage = d.PageCourante;
    AfficherPages();
}

void TFicheApercuImpConfiguration::ChoisirPages()
{
    int32_t premiere = 0;
    int32_t derniere = 0;
    // Both fields are read before either is stored, so one bad text leaves the whole range as it
    // was. The test stops at the first failure, which shows one message, not two.
    if (!LireEntierChamp(*EditPremierePage, premiere) || !LireEntierChamp(*EditDernierePage, derniere)) {
        AfficherPages();
        return;
    }
    Document().PremierePage = premiere;
    Document().DernierePage = derniere;
}

void TFicheApercuImpConfiguration::QuitterPremierePage()
{
    TDocumentImprime& d = Document();
    int32_t n = 0;
    // The upper bound keeps the range in order. With 4 to 10 stored, 12 is refused without a
    // message and 4 returns; only a text that is not a number brings one up.
    if (LireEntierChamp(*EditPremierePage, n) && n >= 1 && n <= d.DernierePage)
        d.PremierePage = n;
    EditPremierePage->setText(QString::number(d.PremierePage));
}

void TFicheApercuImpConfiguration::QuitterDernierePage()
{
    TDocumentImprime& d = Document();
    int32_t n = 0;
    // The upper bound is the last page already chosen, not NombrePage: after the current page 3 is
    // chosen, the range is 3 to 3 and typing 4 puts 3 back. Choosing "Toutes" widens it again.
    if (LireEntierChamp(*EditDernierePage, n) && n >= d.PremierePage && n <= d.DernierePage)
        d.DernierePage = n;
    EditDernierePage->setText(QString::number(d.DernierePage));
}

void TFicheApercuImpConfiguration::ChangerCopies()
{
    const QString texte = EditCopies->text().trimmed();
    // An emptied field becomes "1" at once, so a count is there at each keystroke. textEdited
    // reports only the user's edits, so this setText does not re-enter the method.
    if (texte.isEmpty() || texte == QStringLiteral("0"))
        EditCopies->setText(QStringLiteral("1"));
    int32_t n = 1;
    // Reads the field again because its text may just have been replaced. An unreadable text is
    // passed over silently here, keeping the last good count until QuitterCopies reports it.
    if (TryStrToInt(EditCopies->text(), n))
        Document().NombreCopie = n;
}

void TFicheApercuImpConfiguration::QuitterCopies()
{
    int32_t n = 1;
    // Nothing is stored on success, since ChangerCopies did so while the user typed.
    if (!LireEntierChamp(*EditCopies, n))
        EditCopies->setText(QString::number(Document().NombreCopie));
}

void TFicheApercuImpConfiguration::Executer()
{
    Preparer();
    // Sizing comes before centring, which uses width() and height(): a window 300 wide starts 150
    // left of the centre of the available area.
    AjusterALaTailleDuClient();
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        const QRect zone = ecran->availableGeometry();
        move(zone.center() - QPoint(width() / 2, height() / 2));
    }
    Afficher();
}

void TFicheApercuImpConfiguration::Fermer()
{
    // Hiding destroys nothing, so the caller can still read Document() afterwards.
    hide();
}

} // namespace orv
