/*
 * Adds to a save dialog a row for choosing the base to compact, and derives the zip file's name
 * from that base. The constructor builds the row once, in the top container, and it stays there
 * from one run to the next. The field's caption is the only place the base's path is kept: the
 * browse button writes it through SetBaseACompacter, the double click edits it in place, and
 * BaseACompacter reads it back. Browsing runs a second TOpenDialog, whose OnShow handler positions
 * its window.
 */
#include "controls/dialoguesfichiers/ParametreZipSaveDialog.h"

#include "controls/anciens/OzMPanel.h"
#include "controls/dialoguesfichiers/Messages.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/listes/SaisieDynamique.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

namespace orv {

namespace {

// Shared by the top container and the browse button, so that the button fills the row's height.
constexpr int KHauteurRangeeBase = 25;
constexpr int KLargeurPanelLabel = 93;
constexpr int KLargeurPanelBouton = 90;

} // namespace

// The double click on the base field.
class TParametreZipSaveDialog::TSuiviEdit : public QObject
{
public:
    explicit TSuiviEdit(TParametreZipSaveDialog& ADialogue) : FDialogue(ADialogue) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        if (AEvenement->type() == QEvent::MouseButtonDblClick) {
            FDialogue.EditDblClick();
            // The double click stops here and the panel does not receive it; other events go on as
            // usual.
            return true;
        }
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    // A plain reference: the dialog owns this filter through FSuiviEdit, so the filter must not
    // outlive it.
    TParametreZipSaveDialog& FDialogue;
};

TParametreZipSaveDialog::TParametreZipSaveDialog(QWidget* AOwner) : TCustomCheckBoxSaveDialog(AOwner)
{
    SetHauteurConteneurHaut(KHauteurRangeeBase);
    SetConteneurHautVisible(true);
    SetNombreDeParametre(4);
    // The container becomes the layout's parent and frees it, hence the release; the widgets made
    // below are handed over in the same way.
    auto* rangee = FairePossede<QHBoxLayout>(ConteneurHaut()).release();
    rangee->setContentsMargins(0, 0, 0, 0);
    rangee->setSpacing(0);
    // Each panel comes before the control placed in it, since the label and the button take their
    // panel as parent.
    CreerPanelLabel();
    CreerLabel();
    CreerPanelBouton();
    CreerBouton();
    CreerEdit();
    // Left to right: the label, the field, the button.
    rangee->addWidget(FPanelLabel);
    // Only the field stretches. With the side panels fixed at 93 and 90, a row 600 wide leaves it
    // 417.
    rangee->addWidget(FEdit, 1);
    rangee->addWidget(FPanelBtn);
    CheckBox(1)->setText(dialoguesfichiers::MsgAvecLesPhotos());
    CheckBox(2)->setText(dialoguesfichiers::MsgAvecLesLettresTypes());
    CheckBox(3)->setText(dialoguesfichiers::MsgAvecLesArchives());
    CheckBox(4)->setText(dialoguesfichiers::MsgAvecLesDocsJoints());
    FParcourirOpenDialog = FairePossede<TOpenDialog>(AOwner);
    FParcourirOpenDialog->SetOptions(Options() & ~ofEnableSizing);
    FParcourirOpenDialog->OnShow = [this](TOpenDialog& ADialogue) { PlacerDialogueParcourir(ADialogue); };
}

TParametreZipSaveDialog::~TParametreZipSaveDialog()
{
    // Done while the filter still exists: FSuiviEdit is a member, freed after this body.
    if (FEdit && FSuiviEdit)
        FEdit->removeEventFilter(FSuiviEdit.get());
}

void TParametreZipSaveDialog::CreerPanelLabel()
{
    FPanelLabel = FairePossede<QWidget>(ConteneurHaut()).release();
    FPanelLabel->setObjectName(QStringLiteral("PanelLabel"));
    FPanelLabel->setFixedWidth(KLargeurPanelLabel);
}

void TParametreZipSaveDialog::CreerLabel()
{
    FLabel = FairePossede<QLabel>(dialoguesfichiers::MsgBaseACompacter(), FPanelLabel).release();
    FLabel->setObjectName(QStringLiteral("LabelBaseACompacter"));
    // No layout manages the panel's inside, so the label is placed and sized by hand.
    FLabel->move(0, 10);
    FLabel->adjustSize();
}

void TParametreZipSaveDialog::CreerPanelBouton()
{
    FPanelBtn = FairePossede<QWidget>(ConteneurHaut()).release();
    FPanelBtn->setObjectName(QStringLiteral("PanelBouton"));
    FPanelBtn->setFixedWidth(KLargeurPanelBouton);
}

void TParametreZipSaveDialog::CreerBouton()
{
    FBouton = FairePossede<QPushButton>(dialoguesfichiers::MsgParcourir(), FPanelBtn).release();
    FBouton->setObjectName(QStringLiteral("BoutonParcourir"));
    // Otherwise, in a QDialog, Enter could press this button instead of the dialog's default one.
    FBouton->setAutoDefault(false);
    FBouton->setGeometry(10, 0, KLargeurPanelBouton - 10, KHauteurRangeeBase);
    QObject::connect(FBouton, &QPushButton::clicked, FBouton, [this] { ChoisirBase(); });
}

void TParametreZipSaveDialog::CreerEdit()
{
    FEdit = FairePossede<TOzMPanel>(ConteneurHaut()).release();
    FEdit->setObjectName(QStringLiteral("EditBaseACompacter"));
    FEdit->SetAlignment(TAlignementTexte::taLeftJustify);
    FEdit->SetBevelInner(TBevelCut::bvLowered);
    FEdit->SetBevelOuter(TBevelCut::bvLowered);
    FEdit->SetBevelInnerLightColor(QColor(0xE4, 0xE4, 0xE4));
    FEdit->SetBevelInnerShadowColor(Qt::black);
    FEdit->SetBevelOuterLightColor(Qt::white);
    FEdit->SetBevelOuterShadowColor(Qt::gray);
    FEdit->SetColor(Qt::white);
    FSuiviEdit = FairePossede<TSuiviEdit>(*this);
    FEdit->installEventFilter(FSuiviEdit.get());
}

QString TParametreZipSaveDialog::BaseACompacter() const
{
    const QString texte = FEdit->Caption();
    // Removes one blank at most: " d/B.abc" gives "d/B.abc", and a caption without a leading blank
    // comes back whole.
    return texte.startsWith(QLatin1Char(' ')) ? texte.mid(1) : texte;
}

void TParametreZipSaveDialog::SetBaseACompacter(const QString& AChemin)
{
    FEdit->SetCaption(QLatin1Char(' ') + AChemin);
}

QString TParametreZipSaveDialog::NomZipPropose(const QString& ABase)
{
    const QFileInfo base(ABase);
    // Only what follows the last dot counts: "B.tar.gz" gives "B.tar(gz).zip". A name without
    // extension, "B", gives "B.zip".
    const QString extension = base.suffix();
    if (extension.isEmpty())
        return ABase + QStringLiteral(".zip");
    // The extra 1 is the dot: for "B.abc", 5 - 3 - 1 keeps "B". A folder in front of the name is
    // kept too.
    const QString sansExtension = ABase.left(ABase.size() - extension.size() - 1);
    return sansExtension + QLatin1Char('(') + extension + QStringLiteral(").zip");
}

void TParametreZipSaveDialog::DoShow()
{
    GroupBoxParametre()->setTitle(dialoguesfichiers::MsgOptionsDeCompactage());
    TCustomCheckBoxSaveDialog::DoShow();
    FLabel->move(FLabel->x(), 5);
}

void TParametreZipSaveDialog::ChoisirBase()
{
    // Copied again at each browse, so that later changes to this dialog's options are followed;
    // options set directly on the browse dialog are replaced here.
    FParcourirOpenDialog->SetOptions(Options() & ~ofEnableSizing);
    // When the user cancels, the field and the zip name stay as they were.
    if (FParcourirOpenDialog->Execute()) {
        const QString base = FParcourirOpenDialog->FileName();
        SetBaseACompacter(base);
        const QString zip = NomZipPropose(base);
        SetFileName(zip);
        // The new name must also go into the window already open, because Execute reads the stored
        // name only before it runs. Qt's name box gets the name without its folder. ChoisirBase
        // can also be called with no window open, and then this step is skipped.
        if (Dialogue())
            if (auto* nom = Dialogue()->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                nom->setText(QFileInfo(zip).fileName());
    }
    FParcourirOpenDialog->SetOptions(FParcourirOpenDialog->Options() | ofEnableSizing);
}

void TParametreZipSaveDialog::PlacerDialogueParcourir(TOpenDialog& ADialogue)
{
    QFileDialog* fenetre = ADialogue.Dialogue();
    if (!fenetre)
        return;
    // The monitor of the active form, else of the owner's window, else the first one.
    QScreen* ecran = nullptr;
    if (QWidget* active = QApplication::activeWindow())
        ecran = active->screen();
    else if (Owner())
        ecran = Owner()->window()->screen();
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    // Desktop coordinates, so the screen's own origin counts: a 1920 by 1080 screen starting at x
    // = 1920, y = 0 puts the window's corner at (2880, 270).
    const QRect zone = ecran->geometry();
    fenetre->move(zone.left() + zone.width() / 2, zone.top() + zone.height() / 4);
}

void TParametreZipSaveDialog::EditDblClick()
{
    QString texte = FEdit->Caption();
    TypeToucheDeValidation touche{};
    // The caption changes only if the input is validated. Unlike ChoisirBase, typing a base
    // proposes no new zip name.
    if (SaisirTexte(FEdit, FEdit->ClientRect(), 255, true, false, true, nullptr, touche, texte))
        FEdit->SetCaption(texte);
}

} // namespace orv
