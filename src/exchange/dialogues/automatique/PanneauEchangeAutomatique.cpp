/*
 * Lays out and drives the panel that sets up an automatic export or import: an activation box, the
 * trigger, a path, a file name for exports and a button to run at once. The owner fills it with
 * Afficher and AfficherNomFichier, then reads it back through Actif, Frequence, Chemin and
 * NomFichier. Nothing is stored or run here: clicks and typing are passed on through the On...
 * callbacks, each tested before the call, so an owner may leave some unset. The controls
 * themselves hold the state.
 */
#include "exchange/dialogues/automatique/PanneauEchangeAutomatique.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/skin/IGestionSkin.h"
#include "core/outils/Chaines.h"
#include "exchange/dialogues/automatique/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>
#include <initializer_list>

namespace orv {

namespace {

// The designed sizes of the panel, in pixels.
struct TDimensionsPanneauAuto
{
    int HauteurLigne = 22;
    int HauteurCase = 20;
    int Ecart = 28;
    int LargeurLibelle = 200;
    int XSaisie = 205;
    int LargeurChemin = 420;
    int LargeurNom = 220;
    int XTrigger = 320;
    int LargeurTrigger = 180;
    int LargeurTester = 150;
    int HauteurBouton = 26;
};

const TDimensionsPanneauAuto& Dimensions()
{
    static const TDimensionsPanneauAuto d;
    return d;
}

} // namespace

// Blank input gives the default name; other input is cleaned as typed, without being trimmed
// first. The default also replaces a name that cleaning empties.
QString NomFichierExportAutomatique(const QString& ASaisi)
{
    const QString defaut = QString::fromLatin1(KNomFichierExportAutoDefaut);
    const QString nom = NomDeFichierValide(ASaisi.trimmed().isEmpty() ? defaut : ASaisi);
    // A name made only of what a file name cannot hold would leave the file nameless.
    return nom.isEmpty() ? defaut : nom;
}

TPanneauEchangeAutomatique::TPanneauEchangeAutomatique(bool AExport, QWidget* AParent) : QWidget(AParent)
{
    setObjectName(QStringLiteral("PanelAuto"));
    const TDimensionsPanneauAuto& d = Dimensions();
    // The four triggers share group 1 and the same reaction. OnParametres is looked up at the
    // click, not now, so the owner can assign it after construction.
    const auto radio = [&](const char* ANom, const QString& ATexte, int AX) {
        auto* r = FairePossede<TSXSkinRadioButton>(this).release();
        r->setObjectName(QString::fromLatin1(ANom));
        r->setGeometry(AX, 0, d.LargeurTrigger, d.HauteurCase);
        r->SetCaption(ATexte);
        r->SetGroupeIndex(1);
        r->OnClick = [this](TSXCustomCBRB&) {
            if (OnParametres)
                OnParametres();
        };
        return r;
    };

    CheckBoxActiver = FairePossede<TSXSkinCheckBox>(this).release();
    CheckBoxActiver->setObjectName(QStringLiteral("CheckBoxActiver"));
    CheckBoxActiver->setGeometry(0, 0, d.XTrigger - 10, d.HauteurCase);
    CheckBoxActiver->SetCaption(AExport ? TxtOuDefaut(u"EcrExportAutomatiqueActiver", QStringLiteral("Activer l'automatisation de l'export"))
                                        : TxtOuDefaut(u"EcrImportAutomatiqueActiver", QStringLiteral("Activer l'automatisation de l'import")));
    QFont gras = CheckBoxActiver->font();
    gras.setBold(true);
    CheckBoxActiver->setFont(gras);
    CheckBoxActiver->OnClick = [this](TSXCustomCBRB&) {
        if (OnParametres)
            OnParametres();
    };
    // The two triggers offered stand where the fixed hour would; the others stay hidden.
    RadioHeureFixe = radio("RadioHeureFixe",
                           TxtOuDefaut(u"EcrExportationAutoLumerelHeureFixe", QStringLiteral("A heure fixe")), d.XTrigger);
    RadioIntervalleHeures = radio("RadioIntervalleHeures",
                                  TxtOuDefaut(u"EcrExportationAutoLumerelIntervalle", QStringLiteral("A intervalle régulier")),
                                  d.XTrigger);
    RadioFermeture = radio("RadioFermeture",
                           TxtOuDefaut(u"EcrExportationAutoLumerelFermeture", QStringLiteral("A chaque fermeture")),
                           RadioHeureFixe->x());
    RadioSave = radio("RadioSave", TxtOuDefaut(u"EcrExportationAutoLumerelSave", QStringLiteral("A chaque enregistrement")),
                      RadioHeureFixe->x() + d.LargeurTrigger + 10);
    PanelHeure = new QWidget(this);
    PanelHeure->setObjectName(AExport ? QStringLiteral("PanelHeureExport") : QStringLiteral("PanelHeureImport"));
    CBFrequence = FairePossede<TSXbsSkinComboBox>(this).release();
    CBFrequence->setObjectName(QStringLiteral("CBFrequence"));
    // Hidden but still created, because Afficher, ActiverParametres and Frequence use them without
    // testing for null.
    for (QWidget* w : std::initializer_list<QWidget*>{RadioHeureFixe, RadioIntervalleHeures, PanelHeure, CBFrequence})
        w->hide();

    // Each row starts one Ecart below the previous one: the activation row at 0, the path at 28,
    // the last row at 56.
    int y = d.Ecart;
    LabelCheminPrincipal = new QLabel(AExport ? TxtOuDefaut(u"EcrExportAutomatiqueChemin", QStringLiteral("Exporter dans le répertoire :"))
                                              : TxtOuDefaut(u"EcrImportAutomatiqueChemin", QStringLiteral("Fichier à importer :")),
                                      this);
    LabelCheminPrincipal->setObjectName(QStringLiteral("LabelCheminPrincipal"));
    LabelCheminPrincipal->setGeometry(0, y + 1, d.LargeurLibelle, d.HauteurCase);
    EditChemin = FairePossede<TSXbsSkinEdit>(this).release();
    EditChemin->setObjectName(AExport ? QStringLiteral("EditCheminExport") : QStringLiteral("EditCheminImport"));
    EditChemin->setGeometry(d.XSaisie, y, d.LargeurChemin, d.HauteurLigne);
    EditChemin->setReadOnly(true);
    ParcourirChemin = FairePossede<TSXFlatBoutonImage>(this).release();
    ParcourirChemin->setObjectName(QStringLiteral("ParcourirChemin"));
    // Its size fixed first: the picture is a single cell, not a strip to take the size from.
    ParcourirChemin->move(d.XSaisie + d.LargeurChemin + 4, y + 1);
    ParcourirChemin->setFixedSize(d.HauteurLigne - 2, d.HauteurLigne - 2);
    // Without a skin manager, or without that picture, the button keeps its size and its click and
    // merely shows no image.
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
        if (const QImage* image = gestion->GetImageSkinnee(QStringLiteral("Btn3Points"), 1))
            ParcourirChemin->SetGraphic(*image);
    ParcourirChemin->OnClick = [this] {
        if (OnParcourir)
            OnParcourir();
    };

    y += d.Ecart;
    // Only an export has a name to choose; an import names its file in the path. Code that touches
    // EditNomFichierExport outside its own signal must therefore allow for its absence.
    if (AExport) {
        LabelNomFichier = new QLabel(TxtOuDefaut(u"EcrExportAutomatiqueNomFichier", QStringLiteral("Nom du fichier")) +
                                         QStringLiteral(" : "),
                                     this);
        LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));
        LabelNomFichier->setGeometry(0, y + 1, d.LargeurLibelle, d.HauteurCase);
        EditNomFichierExport = FairePossede<TSXbsSkinEdit>(this).release();
        EditNomFichierExport->setObjectName(QStringLiteral("EditNomFichierExport"));
        EditNomFichierExport->setGeometry(d.XSaisie, y, d.LargeurNom, d.HauteurLigne);
        QObject::connect(EditNomFichierExport, &QLineEdit::textChanged, this, [this] { NomFichierTape(); });
    }
    ButtonTester = FairePossede<TSXbsSkinButton>(this).release();
    ButtonTester->setObjectName(QStringLiteral("ButtonTester"));
    ButtonTester->SetCaption(AExport ? LoadResString(EchangeAutomatique_RS_ExporterMaintenant)
                                     : LoadResString(EchangeAutomatique_RS_ImporterMaintenant));
    // The x of 0 is provisional, since resizeEvent moves the button to the right. Its y is kept
    // there, so it has to be right here: 56 - 2 = 54.
    ButtonTester->setGeometry(0, y - 2, d.LargeurTester, d.HauteurBouton);
    ButtonTester->OnClick = [this] {
        if (OnTester)
            OnTester();
    };
    // Kept last because resizeEvent dereferences ButtonTester. The designed width is 205 + 420 +
    // 22 + 4 = 651, which takes in the browse button ending at 649.
    resize(d.XSaisie + d.LargeurChemin + d.HauteurLigne + 4, Hauteur());
}

TPanneauEchangeAutomatique::~TPanneauEchangeAutomatique() = default;

// With the designed sizes, 2 x 28 + 26 = 82 pixels; the last row's button ends at 80. A row added
// to the constructor has to be counted here too.
int TPanneauEchangeAutomatique::Hauteur()
{
    const TDimensionsPanneauAuto& d = Dimensions();
    return 2 * d.Ecart + d.HauteurBouton;
}

// At the designed width of 651 the button goes to 651 - 150 = 501. Below a width of 595 it stops
// at 205 + 220 + 20 = 445, so that it never covers the file name field, which ends at 425.
void TPanneauEchangeAutomatique::resizeEvent(QResizeEvent* AEvenement)
{
    QWidget::resizeEvent(AEvenement);
    // The button at the right end of the last row.
    ButtonTester->move(std::max(width() - ButtonTester->width(), Dimensions().XSaisie + Dimensions().LargeurNom + 20),
                       ButtonTester->y());
}

void TPanneauEchangeAutomatique::Afficher(bool AActif, const QString& AChemin, TypeFrequenceImportExport AFrequence)
{
    using F = TypeFrequenceImportExport;
    CheckBoxActiver->InitialiserChecked(AActif);
    SetChemin(AChemin);
    RadioFermeture->InitialiserChecked(AFrequence == F::FE_Fermeture);
    RadioSave->InitialiserChecked(AFrequence == F::FE_Enregistrement);
    RadioHeureFixe->InitialiserChecked(AFrequence == F::FE_HeureFixe);
    RadioIntervalleHeures->InitialiserChecked(AFrequence == F::FE_IntervalleRegulier);
    // Reads the boxes just initialised, so it has to come after them.
    ActiverParametres();
    // An inactive automation stored with a hidden trigger, or with none, gets a visible choice
    // ready for when the box is ticked. An active one keeps its hidden trigger, so Frequence still
    // answers it.
    if (!AActif && !RadioFermeture->Checked() && !RadioSave->Checked())
        RadioFermeture->InitialiserChecked(true);
}

// The click handlers only run OnParametres, so the enabled states follow a click only if that
// callback leads here. The hour and interval settings need both the activation and their own
// trigger.
void TPanneauEchangeAutomatique::ActiverParametres()
{
    const bool actif = CheckBoxActiver->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{RadioFermeture, RadioSave, RadioHeureFixe, RadioIntervalleHeures})
        w->setEnabled(actif);
    PanelHeure->setEnabled(actif && RadioHeureFixe->Checked());
    CBFrequence->setEnabled(actif && RadioIntervalleHeures->Checked());
}

// Closing is the fallback: it is answered when RadioFermeture is checked and also when no trigger
// is.
TypeFrequenceImportExport TPanneauEchangeAutomatique::Frequence() const
{
    using F = TypeFrequenceImportExport;
    if (RadioSave->Checked())
        return F::FE_Enregistrement;
    if (RadioHeureFixe->Checked())
        return F::FE_HeureFixe;
    if (RadioIntervalleHeures->Checked())
        return F::FE_IntervalleRegulier;
    return F::FE_Fermeture;
}

bool TPanneauEchangeAutomatique::Actif() const
{
    return CheckBoxActiver->Checked();
}

QString TPanneauEchangeAutomatique::Chemin() const
{
    return EditChemin->text();
}

void TPanneauEchangeAutomatique::SetChemin(const QString& AChemin)
{
    EditChemin->setText(AChemin);
    // The field is read-only and of limited width, so the tooltip gives a long path in full.
    EditChemin->setToolTip(AChemin);
}

void TPanneauEchangeAutomatique::AfficherNomFichier(const QString& ANom)
{
    if (!EditNomFichierExport)
        return;
    // Without the blocker, setText would emit textChanged and re-enter NomFichierTape, which would
    // report a name set by the program as if it had been typed.
    const QSignalBlocker bloque(EditNomFichierExport);
    EditNomFichierExport->setText(ANom);
}

// An import has no such field and answers a null string.
QString TPanneauEchangeAutomatique::NomFichier() const
{
    return EditNomFichierExport ? EditNomFichierExport->text() : QString();
}

// Runs at each change of the text and puts the cleaned name back when it differs. Clearing the
// field therefore brings the default name back at once.
void TPanneauEchangeAutomatique::NomFichierTape()
{
    const QString tape = EditNomFichierExport->text();
    const QString nom = NomFichierExportAutomatique(tape);
    if (nom != tape) {
        // The caret stays where it was, less what was dropped before it.
        const int curseur = EditNomFichierExport->cursorPosition();
        // Cleaning only the part left of the caret counts the characters kept there: with the
        // caret at 4 and one character dropped before it, it goes to 3. After a blank entry it
        // goes to the end of the default name, and the minimum keeps it within the new text.
        const int avant = int(NomDeFichierValide(tape.left(curseur)).size());
        AfficherNomFichier(nom);
        EditNomFichierExport->setCursorPosition(tape.trimmed().isEmpty() ? int(nom.size()) : std::min(avant, int(nom.size())));
    }
    // Called once per change, corrected or not, and after the correction, so a listener calling
    // NomFichier reads the cleaned name.
    if (OnNomFichier)
        OnNomFichier();
}

} // namespace orv
