/*
 * Edits the letter header (logo, sizes, text lines, fonts, alignment) and draws a preview of it.
 * ChargerEntete fills the controls from the stored header. Afterwards the boxes, combos and edited
 * lines go through AffichageTexte, which compares the controls with the stored header and sends
 * the first difference. The two size bars work on the page's own copies, which the preview uses at
 * once and EnregistrerTailles stores when the mouse is released. Writes go through Envoyer, and
 * the stored header is read again after them to show what it now holds.
 */
#include "screens/parametres/etablissement/FrameParametreEtablissementEntete.h"

#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/listes/SaisieDynamique.h"
#include "data/acces/ServicesOV.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "presentation/entete/DessinEnteteEtablissement.h"
#include "screens/parametres/etablissement/MondeEtablissement.h"
#include "screens/parametres/etablissement/TextesEtablissement.h"
#include "screens/parametres/pages/DispositionPageParametres.h"
#include "timetable/parametres/ParametresEtablissementEntete.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>
#include <cmath>

namespace orv {

namespace {

// Rounds to the nearest integer, halves away from zero: 60.5 gives 61.
int Arrondi(double AValeur) { return int(std::lround(AValeur)); }

// The preview: the stored header drawn with the page's sizes.
class TApercuEntete final : public QWidget
{
public:
    // The drawing is handed in, so the widget needs no access to the page's private data.
    TApercuEntete(QWidget* AParent, const std::function<void(QPainter&, const QRect&)>& ADessiner)
        : QWidget(AParent), FDessiner(ADessiner)
    {
        setObjectName(QStringLiteral("CadreCanvas"));
        // The same size as the header's box, so the rectangle given to the drawing is that box,
        // unscaled.
        setFixedSize(LargeurBoiteEntete, HauteurBoiteEntete);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter peintre(this);
        FDessiner(peintre, rect());
    }

private:
    // A copy, not a reference: the constructor receives a temporary made from a lambda.
    std::function<void(QPainter&, const QRect&)> FDessiner;
};

// The position in this list is the style number stored in the header, as the combos' indexes are
// sent unchanged. Reordering the names would change the meaning of headers already stored.
const std::array<const char*, 4> NomsStyles{"Normal", "Italique", "Gras", "Gras/Italique"};

} // namespace

// The page's controls and working state, held behind F so that the class's header need not know
// them.
struct TFrameParametreEtablissementEntete::TPrive
{
    TPrive(IMondeEtablissement& AMonde, const TLimitesEntete& ALimites) : Monde(AMonde), Limites(ALimites) {}

    IMondeEtablissement& Monde;
    TLimitesEntete Limites;
    QCheckBox* AffLogoType = nullptr;
    QPushButton* ButtonModifier = nullptr;
    QPushButton* ButtonSupprimer = nullptr;
    QScrollBar* ScrollHoriz = nullptr;
    QScrollBar* ScrollVert = nullptr;
    QCheckBox* Proportion = nullptr;
    QCheckBox* AffTexte = nullptr;
    QRadioButton* AffichageTexteDroite = nullptr;
    QRadioButton* AffichageTexteDessous = nullptr;
    QCheckBox* CBAffichageCadre = nullptr;
    std::array<QToolButton*, 3> Alignements{};
    std::array<QLineEdit*, NombreLignesEntete> Lignes{};
    std::array<QComboBox*, NombreLignesEntete> Tailles{};
    std::array<QComboBox*, NombreLignesEntete> Styles{};
    std::array<QComboBox*, NombrePolicesEntete> Polices{};
    // Beside lines 3 to 5: font 2 again.
    std::array<QLabel*, 3> PanelsPolice{};
    TApercuEntete* CadreCanvas = nullptr;

    // The page's copies of the sizes while a bar moves.
    uint32_t FTailleHorizontale = 0;
    uint32_t FTailleVerticale = 0;
    // Set while one bar moves the other, or while the limits are being changed: both bars'
    // handlers then return at once.
    bool FEnCours = false;
    // Clear while the controls are being filled: their handlers send nothing.
    bool FCharge = false;
    // The logo's width / height and height / width.
    double RatioLargeurHauteur = 1;
    double RatioHauteurLargeur = 1;

    // Asked of the world again at each call, and null when there is no header; the methods test
    // for that before reading it.
    const TParametresEtablissementEntete* Bloc() const { return Monde.Entete(); }
};

// Builds the controls, connects them, sets who may edit, then loads the header. The bars are
// connected before the load, so filling them already runs their handlers.
TFrameParametreEtablissementEntete::TFrameParametreEtablissementEntete(QWidget* AProprietaire,
                                                                       IMondeEtablissement& AMonde,
                                                                       const TLimitesEntete& ALimites)
    : TImplFrameAffichageParametre(AProprietaire), F(FairePossede<TPrive>(AMonde, ALimites))
{
    QVBoxLayout* disposition = DisposerPageParametres(*this, NomClasse, {780, 520}, textesetablissement::TitreEntete());

    const auto creerCase = [this](const char* ANom, const QString& ATexte) {
        auto* c = new QCheckBox(ATexte, this);
        c->setObjectName(QString::fromLatin1(ANom));
        // The boxes share one handler, which finds out by comparison which of them changed.
        QObject::connect(c, &QCheckBox::clicked, this, [this] { AffichageTexte(); });
        return c;
    };

    // The logo: shown or not, chosen, removed, sized.
    auto* logo = new QGridLayout();
    F->AffLogoType = creerCase("AffLogoType", QStringLiteral("AFFICHER LE LOGOTYPE"));
    logo->addWidget(F->AffLogoType, 0, 0);
    F->ButtonModifier = new QPushButton(QStringLiteral("Modifier"), this);
    F->ButtonModifier->setObjectName(QStringLiteral("ButtonModifier"));
    F->ButtonSupprimer = new QPushButton(QStringLiteral("Supprimer"), this);
    F->ButtonSupprimer->setObjectName(QStringLiteral("ButtonSupprimer"));
    logo->addWidget(F->ButtonModifier, 0, 1);
    logo->addWidget(F->ButtonSupprimer, 0, 2);
    logo->addWidget(new QLabel(QStringLiteral("Redimensionner l'image :"), this), 1, 0);
    logo->addWidget(new QLabel(QStringLiteral("Taille horizontale"), this), 2, 0);
    F->ScrollHoriz = new QScrollBar(Qt::Horizontal, this);
    F->ScrollHoriz->setObjectName(QStringLiteral("ScrollHoriz"));
    logo->addWidget(F->ScrollHoriz, 2, 1, 1, 2);
    logo->addWidget(new QLabel(QStringLiteral("Taille verticale"), this), 3, 0);
    F->ScrollVert = new QScrollBar(Qt::Horizontal, this);
    F->ScrollVert->setObjectName(QStringLiteral("ScrollVert"));
    logo->addWidget(F->ScrollVert, 3, 1, 1, 2);
    F->Proportion = new QCheckBox(QStringLiteral("Garder les proportions"), this);
    F->Proportion->setObjectName(QStringLiteral("Proportion"));
    logo->addWidget(F->Proportion, 4, 0);
    disposition->addLayout(logo);

    // The text: shown or not, where, framed, aligned.
    auto* texte = new QHBoxLayout();
    F->AffTexte = creerCase("AffTexte", QStringLiteral("AFFICHER LE TEXTE"));
    texte->addWidget(F->AffTexte);
    F->AffichageTexteDroite = new QRadioButton(QStringLiteral("Afficher le texte à droite du logo"), this);
    F->AffichageTexteDroite->setObjectName(QStringLiteral("AffichageTexteDroite"));
    F->AffichageTexteDessous = new QRadioButton(QStringLiteral("Afficher le texte en dessous du logo"), this);
    F->AffichageTexteDessous->setObjectName(QStringLiteral("AffichageTexteDessous"));
    // The text's place, on a row of its own.
    auto* place = new QHBoxLayout();
    for (QRadioButton* r : {F->AffichageTexteDroite, F->AffichageTexteDessous}) {
        QObject::connect(r, &QRadioButton::clicked, this, [this] { AffichageTexte(); });
        place->addWidget(r);
    }
    place->addStretch(1);
    F->CBAffichageCadre = creerCase("CBAffichageCadre", QStringLiteral("AFFICHER LE CADRE"));
    texte->addWidget(F->CBAffichageCadre);
    const std::array<const char*, 3> nomsAlignements{"Fer_Gauche", "Fer_Centrer", "Fer_Droit"};
    const std::array<const char*, 3> signesAlignements{"|≡ ", " ≡ ", " ≡|"};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(nomsAlignements[size_t(i)]));
        b->setText(QString::fromUtf8(signesAlignements[size_t(i)]));
        b->setCheckable(true);
        b->setAutoRaise(true);
        // The index is captured by value, since the loop variable is gone when the button is
        // clicked. It is also the alignment number sent: 0 left, 1 centred, 2 right.
        QObject::connect(b, &QToolButton::clicked, this, [this, i] { AlignementChoisi(i); });
        F->Alignements[size_t(i)] = b;
        texte->addWidget(b);
    }
    texte->addStretch(1);
    disposition->addLayout(texte);
    disposition->addLayout(place);

    // The five lines.
    auto* lignes = new QGridLayout();
    lignes->addWidget(new QLabel(QStringLiteral("Texte"), this), 0, 1);
    lignes->addWidget(new QLabel(QStringLiteral("Police"), this), 0, 2);
    lignes->addWidget(new QLabel(QStringLiteral("Taille"), this), 0, 3);
    for (int i = 0; i < NombreLignesEntete; ++i) {
        const size_t k = size_t(i);
        lignes->addWidget(new QLabel(QStringLiteral("Ligne %1 :").arg(i + 1), this), i + 1, 0);
        F->Lignes[k] = new QLineEdit(this);
        F->Lignes[k]->setObjectName(QStringLiteral("Ligne%1").arg(i + 1));
        // The field only displays its line. Typing happens in an input that EditerLigne opens over
        // it when the event filter sees the mouse released.
        F->Lignes[k]->setReadOnly(true);
        F->Lignes[k]->setFocusPolicy(Qt::NoFocus);
        F->Lignes[k]->installEventFilter(this);
        lignes->addWidget(F->Lignes[k], i + 1, 1);
        if (i < NombrePolicesEntete) {
            F->Polices[k] = new QComboBox(this);
            F->Polices[k]->setObjectName(QStringLiteral("Police%1").arg(i + 1));
            QObject::connect(F->Polices[k], &QComboBox::activated, this, [this] { AffichageTexte(); });
            lignes->addWidget(F->Polices[k], i + 1, 2);
        } else {
            F->PanelsPolice[k - 2] = new QLabel(this);
            F->PanelsPolice[k - 2]->setObjectName(QStringLiteral("Font%1").arg(i + 1));
            lignes->addWidget(F->PanelsPolice[k - 2], i + 1, 2);
        }
        F->Tailles[k] = new QComboBox(this);
        F->Tailles[k]->setObjectName(QStringLiteral("Taille%1").arg(i + 1));
        F->Styles[k] = new QComboBox(this);
        F->Styles[k]->setObjectName(QStringLiteral("Style%1").arg(i + 1));
        for (QComboBox* c : {F->Tailles[k], F->Styles[k]})
            QObject::connect(c, &QComboBox::activated, this, [this] { AffichageTexte(); });
        lignes->addWidget(F->Tailles[k], i + 1, 3);
        lignes->addWidget(F->Styles[k], i + 1, 4);
    }
    lignes->setColumnStretch(1, 1);
    disposition->addLayout(lignes);

    disposition->addWidget(new QLabel(QStringLiteral("Aperçu"), this));
    auto* cadre = new QFrame(this);
    cadre->setObjectName(QStringLiteral("CadreApercu"));
    cadre->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Four pixels more than the preview, which is placed at (2, 2): two are left on each side for
    // the frame's border.
    cadre->setFixedSize(LargeurBoiteEntete + 4, HauteurBoiteEntete + 4);
    // Owned by its frame.
    F->CadreCanvas = FairePossede<TApercuEntete>(cadre, [this](QPainter& APeintre, const QRect& ARect) {
        // The content comes from the stored header but the sizes from the page's copies, so
        // dragging a bar changes the preview before anything is written. Without a header nothing
        // is drawn.
        if (const TParametresEtablissementEntete* bloc = F->Bloc())
            DessinerEnteteEtablissement(*bloc, APeintre, ARect, int(F->FTailleVerticale), int(F->FTailleHorizontale));
    }).release();
    F->CadreCanvas->move(2, 2);
    F->CadreCanvas->installEventFilter(this);
    disposition->addWidget(cadre);
    disposition->addStretch(1);

    QObject::connect(F->ScrollHoriz, &QScrollBar::valueChanged, this, [this](int A) { ScrollHorizChange(A); });
    QObject::connect(F->ScrollVert, &QScrollBar::valueChanged, this, [this](int A) { ScrollVertChange(A); });
    // The filter lets the page see the mouse release that ends a drag, which is when the sizes are
    // stored.
    F->ScrollHoriz->installEventFilter(this);
    F->ScrollVert->installEventFilter(this);
    QObject::connect(F->Proportion, &QCheckBox::clicked, this, [this] { DeterminerLesMaximas(); });
    QObject::connect(F->ButtonModifier, &QPushButton::clicked, this, [this] { ModifierLogo(); });
    QObject::connect(F->ButtonSupprimer, &QPushButton::clicked, this, [this] { SupprimerLogo(); });

    // Without a header, or without the right to edit, the buttons, combos, fields and bars are all
    // disabled. The preview is not among them, so the event filter tests ButtonModifier before
    // taking a double click.
    const bool edition = F->Bloc() && F->Monde.EditionAutorisee();
    for (QWidget* w : findChildren<QWidget*>())
        if (qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLineEdit*>(w)
            || qobject_cast<QScrollBar*>(w))
            w->setEnabled(edition);

    ChargerEntete();
    if (const TParametresEtablissementEntete* bloc = F->Bloc()) {
        // The load went through the bars' handlers, which may have limited or rounded the copies;
        // the preview starts from the stored sizes.
        F->FTailleHorizontale = bloc->FTailleHorizontale;
        F->FTailleVerticale = bloc->FTailleVerticale;
    }
}

// Defined here because destroying F needs TPrive as a complete type.
TFrameParametreEtablissementEntete::~TFrameParametreEtablissementEntete() = default;

void TFrameParametreEtablissementEntete::Enregistrer(TRegistreClassesCadres& ARegistre, IMondeEtablissement& AMonde)
{
    // No limits are passed, so a page made by the registry takes the constructor's default ones.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AMonde](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFrameParametreEtablissementEntete>(AProprietaire, AMonde);
    });
}

QCheckBox* TFrameParametreEtablissementEntete::AffLogoType() const { return F->AffLogoType; }
QCheckBox* TFrameParametreEtablissementEntete::Proportion() const { return F->Proportion; }
QCheckBox* TFrameParametreEtablissementEntete::AffTexte() const { return F->AffTexte; }
QCheckBox* TFrameParametreEtablissementEntete::CBAffichageCadre() const { return F->CBAffichageCadre; }
QRadioButton* TFrameParametreEtablissementEntete::AffichageTexteDroite() const { return F->AffichageTexteDroite; }
QRadioButton* TFrameParametreEtablissementEntete::AffichageTexteDessous() const { return F->AffichageTexteDessous; }
QScrollBar* TFrameParametreEtablissementEntete::ScrollHoriz() const { return F->ScrollHoriz; }
QScrollBar* TFrameParametreEtablissementEntete::ScrollVert() const { return F->ScrollVert; }
QPushButton* TFrameParametreEtablissementEntete::ButtonModifier() const { return F->ButtonModifier; }
QPushButton* TFrameParametreEtablissementEntete::ButtonSupprimer() const { return F->ButtonSupprimer; }
// Lines are numbered from 1, as in the header's own calls. The checked access throws on a number
// outside the range instead of reading beyond the array.
QLineEdit* TFrameParametreEtablissementEntete::Ligne(int ALigne) const { return F->Lignes.at(size_t(ALigne - 1)); }
QComboBox* TFrameParametreEtablissementEntete::Taille(int ALigne) const { return F->Tailles.at(size_t(ALigne - 1)); }
QComboBox* TFrameParametreEtablissementEntete::Style(int ALigne) const { return F->Styles.at(size_t(ALigne - 1)); }
QComboBox* TFrameParametreEtablissementEntete::Police(int APolice) const { return F->Polices.at(size_t(APolice - 1)); }
QLabel* TFrameParametreEtablissementEntete::PanelPolice(int ALigne) const { return F->PanelsPolice.at(size_t(ALigne - 3)); }
QAbstractButton* TFrameParametreEtablissementEntete::BoutonAlignement(int AAlignement) const
{
    return F->Alignements.at(size_t(AAlignement));
}
QWidget* TFrameParametreEtablissementEntete::CadreCanvas() const { return F->CadreCanvas; }
uint32_t TFrameParametreEtablissementEntete::TailleHorizontale() const { return F->FTailleHorizontale; }
uint32_t TFrameParametreEtablissementEntete::TailleVerticale() const { return F->FTailleVerticale; }

// Returns false when the write was refused, so a caller can skip the steps that depend on it.
bool TFrameParametreEtablissementEntete::Envoyer(const std::function<void()>& AEcriture)
{
    return EcrireEtablissement(F->Monde, AEcriture);
}

// Takes the proportions from the stored logo: 200 by 100 pixels gives 2 and 0.5. Without a usable
// logo both are 1, which avoids a division by zero and makes the bars move together one for one.
void TFrameParametreEtablissementEntete::CalculerRatios()
{
    const TParametresEtablissementEntete* bloc = F->Bloc();
    const QImage logo = bloc ? bloc->FBitmapLogo : QImage();
    if (logo.isNull() || logo.width() <= 0 || logo.height() <= 0) {
        F->RatioLargeurHauteur = 1;
        F->RatioHauteurLargeur = 1;
        return;
    }
    F->RatioLargeurHauteur = double(logo.width()) / logo.height();
    F->RatioHauteurLargeur = double(logo.height()) / logo.width();
}

// Rebuilds the lists and sets every control from the stored header. It also runs after a logo is
// changed or removed, so it clears the combos before filling them and can be called again at will.
void TFrameParametreEtablissementEntete::ChargerEntete()
{
    F->FCharge = false;
    const TParametresEtablissementEntete* bloc = F->Bloc();
    const TLimitesEntete& l = F->Limites;
    const QStringList polices = F->Monde.Polices();
    for (int i = 0; i < NombreLignesEntete; ++i) {
        QComboBox* taille = F->Tailles[size_t(i)];
        taille->clear();
        // Item 0 is the smallest size, so a size is always index plus TaillePoliceMin;
        // AffichageTexte counts on this when it turns an index back into a size.
        for (int t = l.TaillePoliceMin; t <= l.TaillePoliceMax; ++t)
            taille->addItem(QString::number(t));
        taille->setCurrentIndex(0);
        QComboBox* style = F->Styles[size_t(i)];
        style->clear();
        for (const char* s : NomsStyles)
            style->addItem(QString::fromLatin1(s));
        style->setCurrentIndex(0);
    }
    for (QComboBox* c : F->Polices) {
        c->clear();
        c->addItems(polices);
    }
    if (!bloc) {
        // The load is over even without a header; AffichageTexte tests for the header itself.
        F->FCharge = true;
        return;
    }
    // Looks the name up without regard to case and gives -1 when it is missing, which a combo
    // takes as no selection.
    const auto chercherPolice = [&polices](const QString& ANom) -> int {
        for (int i = 0; i < polices.size(); ++i)
            if (polices[i].compare(ANom, Qt::CaseInsensitive) == 0)
                return i;
        return -1;
    };
    // An empty first font means that the header has no fonts yet: all the font combos then propose
    // the same one.
    if (!bloc->GetPolice(1).isEmpty()) {
        // A font the printer lacks leaves its combo without a choice, until one is made.
        for (int p = 1; p <= NombrePolicesEntete; ++p)
            F->Polices[size_t(p - 1)]->setCurrentIndex(chercherPolice(bloc->GetPolice(p)));
    } else {
        // Arial if the list has it, else the list's first font: a failed search gives -1, raised
        // to 0.
        const int arial = std::max(chercherPolice(QStringLiteral("Arial")), 0);
        for (QComboBox* c : F->Polices)
            c->setCurrentIndex(polices.isEmpty() ? -1 : arial);
    }
    F->AffLogoType->setChecked(bloc->FAfficherLeLogo);
    F->AffTexte->setChecked(bloc->FAfficherLeTexte);
    F->CBAffichageCadre->setChecked(bloc->FAffichageCadre);
    F->Proportion->setChecked(bloc->FProportions);
    F->AffichageTexteDroite->setChecked(bloc->FAffichageADroite);
    F->AffichageTexteDessous->setChecked(!bloc->FAffichageADroite);
    for (int ligne = 1; ligne <= NombreLignesEntete; ++ligne) {
        const size_t k = size_t(ligne - 1);
        // A style number beyond the list shows the last style rather than an empty combo.
        F->Styles[k]->setCurrentIndex(std::min<int>(bloc->GetStyle(ligne), int(NomsStyles.size()) - 1));
        // Turns the stored size into an index and keeps it inside the list. With limits of 6 to
        // 20, a stored 12 gives index 6, a stored 30 gives 14 (size 20) and a stored 4 gives 0.
        F->Tailles[k]->setCurrentIndex(std::clamp(int(bloc->GetHeight(ligne)) - l.TaillePoliceMin, 0,
                                                  l.TaillePoliceMax - l.TaillePoliceMin));
        F->Lignes[k]->setText(bloc->GetTexte(ligne));
    }
    for (QLabel* panel : F->PanelsPolice)
        panel->setText(QLatin1Char(' ') + bloc->GetPolice(2));
    CalculerRatios();
    // Wide open first, so that the stored sizes are not cut by the previous limits.
    F->ScrollHoriz->setRange(0, LargeurBoiteEntete);
    F->ScrollVert->setRange(0, LargeurBoiteEntete);
    F->ScrollHoriz->setValue(int(bloc->FTailleHorizontale));
    F->ScrollVert->setValue(int(bloc->FTailleVerticale));
    // Comes after the ratios and the values, as it derives the limits from the first and cuts the
    // second to fit.
    DeterminerLesMaximas();
    AfficherAlignement();
    F->FCharge = true;
}

// Sets how far each bar may go so that the logo fits the header's box, then brings the page's
// sizes and the stored ones in line with the new limits. It runs at each load, when the
// proportions box is clicked and after a new logo.
void TFrameParametreEtablissementEntete::DeterminerLesMaximas()
{
    const TParametresEtablissementEntete* bloc = F->Bloc();
    if (!bloc)
        return;
    // Only a change is sent: loading the page writes nothing, and a user who may not edit
    // sends nothing at all.
    const bool proportions = F->Proportion->isChecked();
    if (proportions != bloc->FProportions && F->Monde.EditionAutorisee())
        (void)Envoyer([&] {
            if (IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete())
                s->ModifierProportions(proportions);
        });
    const int min = F->Limites.TailleMin;
    // Changing a range can move a bar's value and emit its signal. The handlers are silenced so
    // that one bar does not drag the other while only half of the limits are set.
    F->FEnCours = true;
    // The stored flag decides, not the box, so a refused change keeps the limits that match the
    // header. Without proportions each bar runs freely over its own side of the box.
    if (!bloc->FProportions) {
        F->ScrollHoriz->setRange(min, LargeurBoiteEntete);
        F->ScrollVert->setRange(min, HauteurBoiteEntete);
    } else {
        // The width the logo takes at the box's full height. Were the box 400 by 100, a 200 by 100
        // logo would give 200, which fits: the bars end at 200 and 100. A 600 by 100 logo would
        // give 600, too wide: the width then ends at 400 and the height at 400 / 6, rounded to 67.
        const int w84 = Arrondi(F->RatioLargeurHauteur * HauteurBoiteEntete);
        if (w84 <= LargeurBoiteEntete) {
            F->ScrollVert->setMaximum(HauteurBoiteEntete);
            F->ScrollHoriz->setMaximum(w84);
        } else {
            F->ScrollHoriz->setMaximum(LargeurBoiteEntete);
            F->ScrollVert->setMaximum(Arrondi(LargeurBoiteEntete * F->RatioHauteurLargeur));
        }
        F->ScrollHoriz->setMinimum(min);
        // The smallest height is the one that goes with the smallest width: 10 at a ratio of 0.5
        // gives 5. For a very tall logo this could exceed the maximum, and Qt would then raise the
        // maximum beyond the box; the cap prevents it.
        F->ScrollVert->setMinimum(std::min(Arrondi(min * F->RatioHauteurLargeur), F->ScrollVert->maximum()));
    }
    F->FEnCours = false;
    // Called by hand because the signals were ignored above. It takes the height left after
    // limiting and, with proportions, works out the width from it; EnregistrerTailles must come
    // after, as it compares these copies with the header.
    ScrollVertChange(F->ScrollVert->value());
    EnregistrerTailles();
}

// Takes the new width and, with proportions, moves the other bar to the matching height. Nothing
// is written here, as this runs at each step of a drag.
void TFrameParametreEtablissementEntete::ScrollHorizChange(int APosition)
{
    if (F->FEnCours)
        return;
    // Stops the other bar's handler from answering. With a 2 to 1 logo, a width of 121 gives a
    // height of 60.5, rounded to 61; answering would set the width to 122 and move the bar under
    // the user's hand.
    F->FEnCours = true;
    F->FTailleHorizontale = uint32_t(APosition);
    if (F->Proportion->isChecked()) {
        F->FTailleVerticale = uint32_t(Arrondi(APosition * F->RatioHauteurLargeur));
        F->ScrollVert->setValue(int(F->FTailleVerticale));
    }
    F->FEnCours = false;
    Redessiner();
}

// The mirror of ScrollHorizChange, from height to width. DeterminerLesMaximas also calls it
// directly, so it must work when the bar has not moved.
void TFrameParametreEtablissementEntete::ScrollVertChange(int APosition)
{
    if (F->FEnCours)
        return;
    F->FEnCours = true;
    F->FTailleVerticale = uint32_t(APosition);
    if (F->Proportion->isChecked()) {
        F->FTailleHorizontale = uint32_t(Arrondi(APosition * F->RatioLargeurHauteur));
        F->ScrollHoriz->setValue(int(F->FTailleHorizontale));
    }
    F->FEnCours = false;
    Redessiner();
}

// Writes the page's sizes when they differ from the stored ones. It can be called freely: with no
// difference, no header or no right to edit it does nothing.
void TFrameParametreEtablissementEntete::EnregistrerTailles()
{
    const TParametresEtablissementEntete* bloc = F->Bloc();
    if (!bloc || !F->Monde.EditionAutorisee())
        return;
    // Both differences are taken before the first write, so the second decision does not depend on
    // what that write changes in the header.
    const bool horizontale = bloc->FTailleHorizontale != F->FTailleHorizontale;
    const bool verticale = bloc->FTailleVerticale != F->FTailleVerticale;
    if (!horizontale && !verticale)
        return;
    (void)Envoyer([&] {
        if (IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete()) {
            if (horizontale)
                s->ModifierTailleHorizontale(F->FTailleHorizontale);
            if (verticale)
                s->ModifierTailleVerticale(F->FTailleVerticale);
        }
    });
}

// The common handler of the boxes, the text's place, the combos and the edited lines. It is not
// told which control changed: it walks through them in a fixed order and sends the first whose
// value is not the stored one. A new setting needs its own comparison here, or its control will
// send nothing.
void TFrameParametreEtablissementEntete::AffichageTexte()
{
    if (!F->FCharge)
        return;
    const TParametresEtablissementEntete* bloc = F->Bloc();
    IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete();
    if (!bloc || !s)
        return;
    const TLimitesEntete& l = F->Limites;
    // The first difference only: one control changed.
    const std::function<void()> ecriture = [&]() -> std::function<void()> {
        if (F->AffLogoType->isChecked() != bloc->FAfficherLeLogo)
            return [&] { s->ModifierAffichageDuLogo(F->AffLogoType->isChecked()); };
        if (F->AffichageTexteDroite->isChecked() != bloc->FAffichageADroite)
            return [&] { s->ModifierAffichageADroite(F->AffichageTexteDroite->isChecked()); };
        if (F->CBAffichageCadre->isChecked() != bloc->FAffichageCadre)
            return [&] { s->ModifierAffichageCadre(F->CBAffichageCadre->isChecked()); };
        if (F->AffTexte->isChecked() != bloc->FAfficherLeTexte)
            return [&] { s->ModifierAfficherLeTexte(F->AffTexte->isChecked()); };
        // The line number and the new value are captured by copy in the functions returned below,
        // because they run after this loop has ended. The service and the page are captured by
        // reference and are still alive then.
        for (int ligne = 1; ligne <= NombreLignesEntete; ++ligne) {
            const size_t k = size_t(ligne - 1);
            // The reverse of the load: with a smallest size of 6, index 4 is size 10. An index of
            // -1 is no choice and is skipped.
            const int taille = F->Tailles[k]->currentIndex() + l.TaillePoliceMin;
            if (F->Tailles[k]->currentIndex() >= 0 && taille != bloc->GetHeight(ligne))
                return [&, ligne, taille] { s->ModifierHeight(uint32_t(ligne), uint16_t(taille)); };
            const QString texte = F->Lignes[k]->text();
            if (texte != bloc->GetTexte(ligne))
                return [&, ligne, texte] { s->ModifierTexte(uint32_t(ligne), texte); };
            const int style = F->Styles[k]->currentIndex();
            if (style >= 0 && style != bloc->GetStyle(ligne))
                return [&, ligne, style] { s->ModifierStyle(uint32_t(ligne), uint16_t(style)); };
            // A combo left without a choice (a font the printer lacks) is no change.
            if (ligne <= NombrePolicesEntete && F->Polices[k]->currentIndex() >= 0
                && F->Polices[k]->currentText() != bloc->GetPolice(ligne)) {
                const QString police = F->Polices[k]->currentText();
                return [&, ligne, police] { s->ModifierPolice(uint32_t(ligne), police); };
            }
        }
        // Nothing differs, for instance when the item already selected is chosen again: the empty
        // function means no write.
        return {};
    }();
    if (ecriture)
        (void)Envoyer(ecriture);
    // Read back from the header after the write, so the labels follow the font it holds and not
    // the one just picked.
    for (QLabel* panel : F->PanelsPolice)
        panel->setText(QLatin1Char(' ') + bloc->GetPolice(2));
    Redessiner();
}

// Sends the alignment without comparing it first, then sets the buttons from the header again.
void TFrameParametreEtablissementEntete::AlignementChoisi(int AAlignement)
{
    (void)Envoyer([&] {
        if (IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete())
            s->ModifierAlignementTexte(uint8_t(AAlignement));
    });
    AfficherAlignement();
    Redessiner();
}

// Checks the stored alignment's button and unchecks the others. The buttons are not exclusive and
// a click toggles the one clicked, so this is what keeps exactly one down, including after a
// refusal or a click on the one already down.
void TFrameParametreEtablissementEntete::AfficherAlignement()
{
    const TParametresEtablissementEntete* bloc = F->Bloc();
    // Without a header the first button, left, is shown.
    const int courant = bloc ? int(bloc->FAlignementTexte) : 0;
    for (int i = 0; i < int(F->Alignements.size()); ++i)
        F->Alignements[size_t(i)]->setChecked(i == courant);
}

void TFrameParametreEtablissementEntete::Redessiner()
{
    // Only asks for a repaint: Qt merges close requests into one, and the sizes are read when the
    // painting takes place.
    F->CadreCanvas->update();
}

// Opens an input over the line's field and, once it is validated, sends the text through the
// common handler.
void TFrameParametreEtablissementEntete::EditerLigne(int ALigne)
{
    if (TerminerSaisieDynamique(false))
        return;
    QLineEdit* edit = Ligne(ALigne);
    // The event filter does not look at the right to edit, so it is tested here.
    if (!edit->isEnabled())
        return;
    QString texte = edit->text();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // The field's rectangle in the page's coordinates, as the input is opened on the page and not
    // on the field's own parent.
    const QRect rect(edit->mapTo(this, QPoint(0, 0)), edit->size());
    // When no text is validated, the field keeps its old one and nothing is sent.
    if (!SaisirTexte(this, rect, F->Limites.LongueurLigne, true, false, true, &ValiderSurEntreeOuTabulation, touche,
                     texte))
        return;
    // The field is changed first: AffichageTexte finds the new text by comparing the field with
    // the header.
    edit->setText(texte);
    AffichageTexte();
}

// Reads the chosen picture, turns it into BMP bytes and stores it as the logo, asking first when
// it is large. An empty file name means that no file was chosen, and the page is left untouched.
void TFrameParametreEtablissementEntete::ModifierLogo()
{
    const QString fichier = F->Monde.ChoisirFichierImage(textesetablissement::FiltreImages());
    if (fichier.isEmpty())
        return;
    QImageReader lecteur(fichier);
    const QImage lue = lecteur.read();
    if (lue.isNull()) {
        // Nothing is sent: the page stays as it was.
        F->Monde.Alerter(textesetablissement::ImageIlisible(fichier));
        return;
    }
    // The picture drawn onto a bitmap of its size (a transparent one on white), kept as a bitmap.
    QImage bitmap(lue.size(), QImage::Format_RGB32);
    bitmap.fill(Qt::white);
    {
        // The inner block ends the painter before the bitmap is saved.
        QPainter peintre(&bitmap);
        peintre.drawImage(0, 0, lue);
    }
    QByteArray flux;
    {
        QBuffer tampon(&flux);
        tampon.open(QIODevice::WriteOnly);
        bitmap.save(&tampon, "BMP");
    }
    // The size compared is that of the BMP bytes, not of the file chosen, so a small compressed
    // picture can still raise the question. Up to the limit the user is not asked.
    if (flux.size() <= F->Limites.TailleLogoSansQuestion || F->Monde.Confirmer(textesetablissement::LogoTropGros())) {
        const bool envoye = Envoyer([&] {
            if (IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete())
                s->ModifierBitmapLogo(flux);
        });
        if (envoye) {
            // The order matters: the ratios come from the logo just stored, and the limits from
            // the ratios.
            CalculerRatios();
            DeterminerLesMaximas();
            F->ScrollHoriz->setValue(F->ScrollHoriz->maximum());
            Redessiner();
        }
    }
    // Also reached after a refusal or a "no", so the controls always end up showing the stored
    // header.
    ChargerEntete();
}

// Removal is a write of an empty byte array. Reloading then works out the ratios and the limits
// again.
void TFrameParametreEtablissementEntete::SupprimerLogo()
{
    (void)Envoyer([&] {
        if (IPtr<IServiceParametresEtablissementEntete> s = F->Monde.ServiceEntete())
            s->ModifierBitmapLogo(QByteArray());
    });
    ChargerEntete();
}

// Handles the mouse for widgets that have no signal of their own for it. A release on a line or a
// double click on the preview is consumed; other events go on to the base class.
bool TFrameParametreEtablissementEntete::eventFilter(QObject* AObjet, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonRelease) {
        for (int i = 0; i < NombreLignesEntete; ++i)
            if (AObjet == F->Lignes[size_t(i)]) {
                EditerLigne(i + 1);
                return true;
            }
        // The sizes are stored once per drag, not at each step. The event is not consumed, since
        // the bar needs the release to end its own drag.
        if (AObjet == F->ScrollHoriz || AObjet == F->ScrollVert)
            EnregistrerTailles();
    } else if (AEvent->type() == QEvent::MouseButtonDblClick && AObjet == F->CadreCanvas && F->ButtonModifier->isEnabled()) {
        ModifierLogo();
        return true;
    }
    return TImplFrameAffichageParametre::eventFilter(AObjet, AEvent);
}

} // namespace orv
