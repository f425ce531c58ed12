/*
 * Builds a message panel from a title and text, a column of check boxes or radio buttons, some
 * with a date field, and a combo box. Each public builder runs the same sequence: Vider deletes
 * the previous controls and creates empty sub-panels, the Creer routines fill and size them, and
 * Disposer stacks them and fixes the panel's size. The order matters, since Disposer reads the
 * heights that the earlier steps leave. Boxes, labels, date fields and date handlers sit in
 * parallel vectors reached through a tag that starts at 1.
 */
#include "controls/socle/FichePanelOZMMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QScrollBar>
#include <QVariant>

#include <algorithm>

namespace orv {

namespace {
// The tag is the choice's position plus 1, set on the box, its label and its date field, so that a
// handler receiving one of them can find the others.
const char* const ProprieteTag = "Tag";
// A QDateEdit always holds a date, so "no date" is kept beside it as a property.
const char* const ProprieteDateVide = "DateVide";

// Geometry of the parts, in pixels.
constexpr int GaucheTextes = 15;
constexpr int HautTitre = 4;
constexpr int EcartTitreTexte = 15;
constexpr int BasPanelTexte = 3;
// Taken off the width of the choices and also used as their left position, so an indented choice
// panel ends at the right edge of the message.
constexpr int RetraitChoix = 30;
constexpr int DecalageChoixDansAngle = 5;
constexpr int TailleBoite = 16;
constexpr int GaucheBoite = 4;
constexpr int EcartLignesChoix = 4;
constexpr int GaucheLibelleCase = 24;
constexpr int GaucheLibelleRadio = 27;
constexpr int GaucheLibelleRadioDate = 26;
constexpr int MargeLibelleChoix = 28;
constexpr int HautCases = 4;
constexpr int HautRadios = 6;
constexpr int DecalageLibelleRadio = 2;
constexpr int LargeurChampDate = 75;
constexpr int HauteurChampDate = 16;
constexpr int GaucheLibelleCombo = 18;
constexpr int HautCombo = 4;
constexpr int EcartLibelleCombo = 4;
constexpr int MargeDroiteCombo = 19;
constexpr int MargeTexteCombo = 50;
constexpr int HauteurCombo = 16;
constexpr int BasPanelCombo = 5;
// The combo-only panel has a width of its own, whatever the panel's.
constexpr int LargeurPanelComboSeul = 305;

QFont PoliceArial9(bool AGras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(9);
    police.setBold(AGras);
    return police;
}

void RendreBlanc(QWidget* APanel)
{
    // The palette alone is not enough: a plain child QWidget paints its Window colour when
    // autoFillBackground is set.
    QPalette palette = APanel->palette();
    palette.setColor(QPalette::Window, Qt::white);
    APanel->setPalette(palette);
    APanel->setAutoFillBackground(true);
}

// A word-wrapped label of that width, as high as its text (0 when it has none).
int PlacerLibelle(QLabel* ALibelle, int AGauche, int AHaut, int ALargeur)
{
    // Margins can exceed a narrow panel's width, and heightForWidth may answer -1; both are
    // brought up to 0 so that the heights summed later stay valid.
    const int largeur = std::max(0, ALargeur);
    const int hauteur = ALibelle->text().isEmpty() ? 0 : std::max(0, ALibelle->heightForWidth(largeur));
    ALibelle->setGeometry(AGauche, AHaut, largeur, hauteur);
    return hauteur;
}
// A plain choice as a choice without a date.
TypeTexteEventCheckedPourCheckBoxAvecComboDate SansDate(const TypeTexteEventCheckedPourCheckBox& AChoix)
{
    // The date members keep their defaults. The builders using this conversion pass AAvecDates as
    // false, so CreerBoites does not read them.
    TypeTexteEventCheckedPourCheckBoxAvecComboDate choix;
    choix.Texte = AChoix.Texte;
    choix.Event = AChoix.Event;
    choix.Checked = AChoix.Checked;
    return choix;
}
} // namespace

TFichePanelOZMMessage::TFichePanelOZMMessage(QWidget* AParent) : QWidget(AParent) {}

TFichePanelOZMMessage::~TFichePanelOZMMessage() = default;

// Brings the panel back to an empty state that the Creer routines can fill. Controls obtained
// earlier from Boite, LibelleBoite or ChampDate are destroyed here at once, so a caller must fetch
// them again after a build.
void TFichePanelOZMMessage::Vider()
{
    // The controls of a previous build are the panel's Qt children: deleting them detaches them.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // These pointers and vectors do not own the widgets just deleted, and would dangle if they
    // were not reset.
    FPanelTexteEtScrollBar = nullptr;
    FPanelTexte = nullptr;
    FScrollBar = nullptr;
    FPanelChoix = nullptr;
    FPanelCombo = nullptr;
    FLibelles.clear();
    FTitre = nullptr;
    FTexte = nullptr;
    FBoites.clear();
    FDates.clear();
    FEvenementsDates.clear();
    FTexteAvantCombo = nullptr;
    FComboBox = nullptr;
    FRadio = false;
    // Disposer ends with setFixedSize, which sets both limits; they are released so that the next
    // build does not start from the old size.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    RendreBlanc(this);
    FPanelTexteEtScrollBar = new QWidget(this);
    RendreBlanc(FPanelTexteEtScrollBar);
    FPanelTexte = new QWidget(FPanelTexteEtScrollBar);
    RendreBlanc(FPanelTexte);
    FScrollBar = new QScrollBar(Qt::Vertical, FPanelTexteEtScrollBar);
    FScrollBar->hide();
    // The connection disappears with the scroll bar, so repeated builds do not accumulate
    // connections.
    connect(FScrollBar, &QScrollBar::valueChanged, this, [this](int APosition) {
        // Only the texts scroll: the choices and the combo stay where they are.
        FPanelTexte->move(0, -APosition);
    });
    FPanelChoix = new QWidget(this);
    RendreBlanc(FPanelChoix);
    // A new child QWidget has a default size that is not zero. Disposer would count that height
    // for a part that is never filled, hence the resize here and for the combo panel.
    FPanelChoix->resize(0, 0);
    FPanelCombo = new QWidget(this);
    RendreBlanc(FPanelCombo);
    FPanelCombo->resize(0, 0);
}

void TFichePanelOZMMessage::CreerTitreEtTexte(int ALargeur, const QString& ATitre, const QString& ATexte)
{
    FTitre = new QLabel(ATitre, FPanelTexte);
    FTitre->setFont(PoliceArial9(true));
    FTitre->setWordWrap(true);
    FTexte = new QLabel(ATexte, FPanelTexte);
    FTexte->setFont(PoliceArial9(false));
    FTexte->setWordWrap(true);
    const int largeurTextes = ALargeur - 2 * GaucheTextes;
    const int hTitre = PlacerLibelle(FTitre, GaucheTextes, HautTitre, largeurTextes);
    // With a title 18 pixels high, the text starts at 4 + 18 + 15 = 37; a text 40 high then gives
    // a panel of 80. An empty title still leaves the 4 and the 15 above the text.
    const int hautTexte = HautTitre + hTitre + EcartTitreTexte;
    const int hTexte = PlacerLibelle(FTexte, GaucheTextes, hautTexte, largeurTextes);
    // With neither title nor text the strip collapses to 0, margins included, and the other parts
    // move up.
    const int hauteur = ATitre.isEmpty() && ATexte.isEmpty() ? 0 : hautTexte + hTexte + BasPanelTexte;
    FPanelTexte->setGeometry(0, 0, ALargeur, hauteur);
    // The strip starts as high as its content; Disposer shortens it when the texts have to scroll.
    FPanelTexteEtScrollBar->setGeometry(0, 0, ALargeur, hauteur);
}

// Adds the choices one under another in FPanelChoix and records them in the parallel vectors.
// ADescription is called once for each index from 0 to the clamped count minus 1, so the caller's
// list must hold that many entries.
void TFichePanelOZMMessage::CreerBoites(
    int ALargeur, bool ARadioButton, bool AAvecDates, int ANombre,
    const std::function<TypeTexteEventCheckedPourCheckBoxAvecComboDate(int)>& ADescription)
{
    FRadio = ARadioButton;
    // Date fields exist for radio buttons alone; with check boxes a description's date part is
    // ignored.
    const bool avecDates = ARadioButton && AAvecDates;
    const int nombre = std::clamp(ANombre, 0, NombreMaxBoitesPanel);
    // The panel keeps the zero height given by Vider and takes no room in the layout.
    if (nombre == 0)
        return;
    const int gaucheLibelle = !ARadioButton ? GaucheLibelleCase : avecDates ? GaucheLibelleRadioDate : GaucheLibelleRadio;
    const int decalageLibelle = ARadioButton ? DecalageLibelleRadio : 0;
    const int largeurLibelle = ALargeur - MargeLibelleChoix;
    int y = ARadioButton && !avecDates ? HautRadios : HautCases;
    for (int i = 0; i < nombre; ++i) {
        const TypeTexteEventCheckedPourCheckBoxAvecComboDate d = ADescription(i);
        QAbstractButton* boite = nullptr;
        if (ARadioButton)
            boite = new QRadioButton(FPanelChoix);
        else
            boite = new QCheckBox(FPanelChoix);
        // Counting from 1 leaves 0 free for TagDe to answer "no tag".
        boite->setProperty(ProprieteTag, i + 1);
        // Radio buttons under one parent exclude each other, so when several descriptions are
        // checked, the last one stays selected. The handler is connected to clicked, which
        // setChecked does not emit, so building does not call it.
        boite->setChecked(d.Checked);
        boite->setGeometry(GaucheBoite, y, TailleBoite, TailleBoite);
        // The button carries no text of its own because Qt buttons do not wrap theirs; the label
        // beside it shows the text, and the accessible name gives it to assistive tools.
        boite->setAccessibleName(d.Texte);
        if (d.Event) {
            // The handler is copied into the connection because d lives for just one pass of the
            // loop.
            const TEvenementControle evenement = d.Event;
            connect(boite, &QAbstractButton::clicked, this, [evenement, boite] { evenement(boite); });
        }
        auto* libelle = new QLabel(d.Texte, FPanelChoix);
        libelle->setFont(PoliceArial9(false));
        libelle->setWordWrap(true);
        libelle->setProperty(ProprieteTag, i + 1);
        // Lets eventFilter pass a click on the label on to the box.
        libelle->installEventFilter(this);
        const int hLibelle = PlacerLibelle(libelle, gaucheLibelle, y + decalageLibelle, largeurLibelle);
        // A plain radio row at 6 with a label 16 high puts the label at 8 and the next row at 26.
        y += hLibelle + EcartLignesChoix;
        QDateEdit* champ = nullptr;
        if (avecDates && d.AvecComboDate) {
            champ = new QDateEdit(FPanelChoix);
            champ->setProperty(ProprieteTag, i + 1);
            champ->setCalendarPopup(true);
            // A value of 0 means no bound. The bounds precede setDate because the field brings its
            // date within them.
            if (d.MinDate.Valeur() != 0)
                champ->setMinimumDate(d.MinDate.VersQDate());
            if (d.MaxDate.Valeur() != 0)
                champ->setMaximumDate(d.MaxDate.VersQDate());
            champ->setDate(d.Date.VersQDate());
            champ->setProperty(ProprieteDateVide, d.Date.Valeur() == 0);
            // The field touches the bottom of the label. As the label sits 2 pixels below the
            // row's top and the row gap is 4, 2 pixels remain between the field and the next row.
            champ->setGeometry(gaucheLibelle, libelle->geometry().y() + hLibelle, LargeurChampDate, HauteurChampDate);
            y += HauteurChampDate;
        }
        FBoites.push_back(boite);
        FLibelles.push_back(libelle);
        // A choice without a date still adds a null here, and an empty handler next, so that one
        // index serves all four vectors.
        FDates.push_back(champ);
        FEvenementsDates.push_back(champ ? d.EventComboDate : TEvenementControle());
        // Connected after the first setDate, so filling the field neither calls the handler nor
        // clears the empty mark. On a later change the mark is cleared before the handler runs,
        // and DateDuChamp already answers the new date there.
        if (champ)
            connect(champ, &QDateEdit::dateChanged, this, [this, champ, i] {
                champ->setProperty(ProprieteDateVide, false);
                if (FEvenementsDates[size_t(i)])
                    FEvenementsDates[size_t(i)](champ);
            });
    }
    // The same margin is left below the last row as above the first.
    const int bas = ARadioButton && !avecDates ? HautRadios : HautCases;
    FPanelChoix->resize(ALargeur, y + bas);
}

// Fills FPanelCombo with a text and a combo box, placed side by side when the space allows and
// otherwise one under the other. The panel's height follows from where the combo ends up.
void TFichePanelOZMMessage::CreerComboBox(int ALargeur, const QStringList& AListeChaines, int AItemIndex,
                                          const QString& ATexteAvant, const TEvenementControle& AEvent)
{
    FTexteAvantCombo = new QLabel(ATexteAvant, FPanelCombo);
    FTexteAvantCombo->setFont(PoliceArial9(false));
    FTexteAvantCombo->setWordWrap(true);
    const QFontMetrics mesureLibelle(FTexteAvantCombo->font());
    // Measured on one line, so despite the word wrap setting the label gets the width of its whole
    // text plus 5. An empty text still takes those 5 pixels, with no height.
    const int largeurLibelle = mesureLibelle.horizontalAdvance(ATexteAvant) + 5;
    const int hLibelle = ATexteAvant.isEmpty() ? 0 : mesureLibelle.height();
    FTexteAvantCombo->setGeometry(GaucheLibelleCombo, HautCombo, largeurLibelle, hLibelle);

    FComboBox = new QComboBox(FPanelCombo);
    FComboBox->setFont(PoliceArial9(true));
    FComboBox->addItems(AListeChaines);
    FComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const QFontMetrics mesureCombo(FComboBox->font());
    int largeurTextes = 0;
    for (const QString& chaine : AListeChaines)
        largeurTextes = std::max(largeurTextes, mesureCombo.horizontalAdvance(chaine));
    const int largeurUtile = largeurTextes + MargeTexteCombo;
    // A Qt combo is not legible below its own height: the panel's 16 pixels are only a floor.
    const int hauteur = std::max(HauteurCombo, FComboBox->sizeHint().height());
    const int droiteLibelle = GaucheLibelleCombo + largeurLibelle;
    // For a panel of 300 and a text of 150, the label is 155 wide and ends at 173, leaving 300 -
    // 173 - 19 = 108. That is less than 155, so the combo goes underneath.
    const int largeurACote = ALargeur - droiteLibelle - MargeDroiteCombo;
    if (largeurACote < largeurLibelle) {
        // No room beside the text: the combo goes under it, as wide as the panel allows.
        FComboBox->setGeometry(0, HautCombo + hLibelle + EcartLibelleCombo, std::min(ALargeur, largeurUtile), hauteur);
    } else {
        FComboBox->setGeometry(droiteLibelle + EcartLibelleCombo, HautCombo, std::min(largeurACote, largeurUtile),
                               hauteur);
    }
    // An empty list is handled apart because std::clamp needs an upper bound that is not below the
    // lower one. An index out of range falls on the nearest entry.
    FComboBox->setCurrentIndex(AListeChaines.isEmpty() ? -1 : std::clamp(AItemIndex, 0, int(AListeChaines.size()) - 1));
    if (AEvent) {
        QComboBox* combo = FComboBox;
        const TEvenementControle evenement = AEvent;
        // activated is emitted for a user's choice and not for setCurrentIndex, so the initial
        // selection does not reach the handler.
        connect(combo, qOverload<int>(&QComboBox::activated), this, [evenement, combo] { evenement(combo); });
    }
    FPanelCombo->resize(ALargeur, FComboBox->geometry().bottom() + 1 + BasPanelCombo);
}

// Stacks the three finished parts according to APlacement and fixes the panel's size. It needs
// their final heights, so it comes last in every builder; an unused part counts for 0.
void TFichePanelOZMMessage::Disposer(int ALargeur, int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle,
                                     TPlacement APlacement)
{
    const int hTexte = FPanelTexte->height();
    const int hChoix = FPanelChoix->height();
    const int hCombo = FPanelCombo->height();
    const int total = hCombo + hChoix + hTexte + MargeBasPanelOZMMessage;
    int largeur = ALargeur;
    // A total below the minimum leaves blank space, which the corner layout puts above the
    // choices.
    int hauteur = std::max(total, AHauteurMin);
    int hTexteVisible = hTexte;
    if (total > AHauteurMax) {
        // Too high: the texts strip shows what fits and scrolls the rest.
        const int exces = total - AHauteurMax;
        FScrollBar->setRange(0, exces);
        FScrollBar->setPageStep(std::max(1, hTexte - exces));
        FScrollBar->setValue(0);
        const int largeurBarre = FScrollBar->sizeHint().width();
        // The bar is added to the right of the requested width, so the texts keep the width they
        // were wrapped for.
        largeur += largeurBarre;
        hTexteVisible = std::max(0, hTexte - exces);
        FScrollBar->setGeometry(ALargeur, 0, largeurBarre, hTexteVisible);
        FScrollBar->show();
        // When the two limits conflict, the minimum wins.
        hauteur = std::max(AHauteurMax, AHauteurMin);
    }
    FPanelTexteEtScrollBar->resize(largeur, hTexteVisible);

    const int gaucheChoix = ACheckBoxDansAngle ? DecalageChoixDansAngle : RetraitChoix;
    int yTexte = 0;
    int yChoix = hTexteVisible;
    int yCombo = hTexteVisible;
    switch (APlacement) {
    case TPlacement::ChoixSousTexte:
        // In the corner layout the choices are set against the bottom edge, whatever height the
        // texts have.
        yChoix = ACheckBoxDansAngle ? hauteur - hChoix : hTexteVisible;
        break;
    case TPlacement::ComboPuisTexteEtChoix:
        // The combo moves to the top and pushes the texts strip and the choices down by its
        // height.
        yCombo = 0;
        yTexte = hCombo;
        yChoix = hCombo + hTexteVisible;
        break;
    case TPlacement::TexteComboPuisChoix:
        if (ACheckBoxDansAngle) {
            // Positions are worked out upwards from the bottom edge: the choices first, then the
            // combo resting on them.
            yChoix = hauteur - hChoix;
            yCombo = yChoix - hCombo;
        } else {
            yCombo = hTexteVisible;
            yChoix = hTexteVisible + hCombo;
        }
        break;
    }
    FPanelTexteEtScrollBar->move(0, yTexte);
    FPanelChoix->move(gaucheChoix, yChoix);
    FPanelCombo->move(0, yCombo);
    setFixedSize(largeur, hauteur);
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBox(const QString& ATitre, const QString& ATexte,
                                                                 int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                 bool ACheckBoxDansAngle, bool ARadioButton,
                                                                 int ANombreCheckBox,
                                                                 const TListeCheckBox& AListeDeCheckBox)
{
    Vider();
    CreerTitreEtTexte(ALargeur, ATitre, ATexte);
    // The indent has to come off the width before the labels are wrapped, since Disposer later
    // shifts the choices without resizing them.
    const int retrait = ACheckBoxDansAngle ? 0 : RetraitChoix;
    // Capturing by reference is fine here because CreerBoites calls the description during the
    // call and does not keep it.
    CreerBoites(ALargeur - retrait, ARadioButton, false, ANombreCheckBox, [&](int i) {
        return SansDate(AListeDeCheckBox[size_t(i)]);
    });
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle, TPlacement::ChoixSousTexte);
    return this;
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBoxEtComboBox(
    const QString& ATitre, const QString& ATexte, int ALargeur, int AHauteurMin, int AHauteurMax,
    bool ACheckBoxDansAngle, bool ARadioButton, bool AAvecBoiteACocher, int ANombreCheckBox,
    const TListeCheckBox& AListeDeCheckBox, const QStringList& AListeChaines, int AItemIndex,
    const QString& ATexteAvantCheckBox, const TEvenementControle& AEventComboBox)
{
    Vider();
    CreerTitreEtTexte(ALargeur, ATitre, ATexte);
    const int retrait = ACheckBoxDansAngle ? 0 : RetraitChoix;
    // A count of 0 leaves the choice panel empty, and the list is not read at all.
    CreerBoites(ALargeur - retrait, ARadioButton, false, AAvecBoiteACocher ? ANombreCheckBox : 0, [&](int i) {
        return SansDate(AListeDeCheckBox[size_t(i)]);
    });
    CreerComboBox(ALargeur, AListeChaines, AItemIndex, ATexteAvantCheckBox, AEventComboBox);
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle, TPlacement::ComboPuisTexteEtChoix);
    return this;
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(
    const QString& ATitre, const QString& ATexte, int ALargeur, int AHauteurMin, int AHauteurMax,
    bool ACheckBoxDansAngle, bool ARadioButton, bool AAvecBoiteACocher, int ANombreCheckBox,
    const TListeCheckBoxAvecComboDate& AListe)
{
    Vider();
    CreerTitreEtTexte(ALargeur, ATitre, ATexte);
    const int retrait = ACheckBoxDansAngle ? 0 : RetraitChoix;
    CreerBoites(ALargeur - retrait, ARadioButton, true, AAvecBoiteACocher ? ANombreCheckBox : 0,
                [&](int i) { return AListe[size_t(i)]; });
    // The combo panel is empty in this form, so this placement puts the choices directly under the
    // texts, or at the bottom in the corner layout.
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle, TPlacement::TexteComboPuisChoix);
    return this;
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecComboBox(const QString& ATitre, const QString& ATexte,
                                                                 int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                 const QStringList& AListeChaines, int AItemIndex,
                                                                 const TEvenementControle& AEvent)
{
    Vider();
    CreerTitreEtTexte(ALargeur, ATitre, ATexte);
    // The combo is laid out for its own fixed width of 305, while the texts and the final size
    // follow ALargeur.
    CreerComboBox(LargeurPanelComboSeul, AListeChaines, AItemIndex, QString(), AEvent);
    Disposer(ALargeur, AHauteurMin, AHauteurMax, false, TPlacement::TexteComboPuisChoix);
    return this;
}

bool TFichePanelOZMMessage::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AEvenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton) {
        const auto libelle = std::find(FLibelles.begin(), FLibelles.end(), AObjet);
        // The title and the text are not in FLibelles, so clicks on them find nothing and go to
        // the base class.
        if (libelle != FLibelles.end()) {
            // A check box toggles, a radio button is selected; either tells its handler.
            FBoites[size_t(libelle - FLibelles.begin())]->click();
            return true;
        }
    }
    return QWidget::eventFilter(AObjet, AEvenement);
}

QAbstractButton* TFichePanelOZMMessage::Boite(int ATag) const
{
    // Tags run from 1 to the number of choices built; anything else, including the 0 from TagDe,
    // gives null.
    if (ATag < 1 || ATag > int(FBoites.size()))
        return nullptr;
    return FBoites[size_t(ATag - 1)];
}

QLabel* TFichePanelOZMMessage::LibelleBoite(int ATag) const
{
    if (ATag < 1 || ATag > int(FLibelles.size()))
        return nullptr;
    return FLibelles[size_t(ATag - 1)];
}

QDateEdit* TFichePanelOZMMessage::ChampDate(int ATag) const
{
    if (ATag < 1 || ATag > int(FDates.size()))
        return nullptr;
    // Null is also the answer for a valid tag whose choice has no date field.
    return FDates[size_t(ATag - 1)];
}

int TFichePanelOZMMessage::TagDe(const QObject* AControle)
{
    // A control without the property gives an invalid QVariant, which converts to 0.
    return AControle ? AControle->property(ProprieteTag).toInt() : 0;
}

TDateTime TFichePanelOZMMessage::DateDuChamp(const QDateEdit* AChamp)
{
    // A missing field and a field marked empty both answer the date 0, even though the marked
    // field still displays a date.
    if (!AChamp || AChamp->property(ProprieteDateVide).toBool())
        return TDateTime(0);
    return TDateTime::DepuisQDate(AChamp->date());
}

void TFichePanelOZMMessage::DefinirDateDuChamp(int ATag, TDateTime ADate)
{
    QDateEdit* champ = ChampDate(ATag);
    if (!champ)
        return;
    // Emptying a field changes the mark and not the displayed date, so dateChanged is not emitted
    // and the handler has to be called here.
    if (ADate.Valeur() == 0) {
        champ->setProperty(ProprieteDateVide, true);
        if (FEvenementsDates[size_t(ATag - 1)])
            FEvenementsDates[size_t(ATag - 1)](champ);
        return;
    }
    // With signals blocked, the connection made in CreerBoites stays silent and the handler is
    // called once, below. It is called even when the date equals the one displayed, a case in
    // which Qt would emit nothing.
    const QSignalBlocker bloqueur(champ);
    champ->setDate(ADate.VersQDate());
    // The mark is cleared before the handler, so that a handler reading DateDuChamp gets the date
    // and not 0.
    champ->setProperty(ProprieteDateVide, false);
    if (FEvenementsDates[size_t(ATag - 1)])
        FEvenementsDates[size_t(ATag - 1)](champ);
}

} // namespace orv
