// The dialog "Informations Choisies".

#include "selftest/duplicationxml/TestUnitairesInfosForm.h"

#include "selftest/basexml/CorrespondanceBaseXMLOV.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

namespace orv {
namespace {

// The width is a minimum that the constructor may raise to fit the texts, while the height is
// applied as it stands. The lowest button ends at 150 + 28 = 178, so a row placed much lower needs
// a larger height.
constexpr int KLargeurInfosForm = 473;
constexpr int KHauteurInfosForm = 198;
constexpr int KMargeInfosForm = 8;

// The parent owns the box, so nobody deletes it by hand. No layout is involved: adjustSize() gives
// the box the width of its text, which the constructor later reads to size the dialog.
QCheckBox* Case(QWidget* AParent, const char* ANom, const QString& ATexte, int AX, int AY, bool ACochee)
{
    auto* c = new QCheckBox(ATexte, AParent);
    c->setObjectName(QLatin1String(ANom));
    c->move(AX, AY);
    c->adjustSize();
    c->setChecked(ACochee);
    return c;
}

QPushButton* Bouton(QWidget* AParent, const char* ANom, const QString& ATexte, int AX, int AY)
{
    auto* b = new QPushButton(ATexte, AParent);
    b->setObjectName(QLatin1String(ANom));
    b->setGeometry(AX, AY, 120, 28);
    return b;
}

// A box that enables its dependant when ticked.
void Dependance(QCheckBox* AMaitre, QCheckBox* ADependant)
{
    // clicked fires on a user's click but not on setChecked(), so code that changes the master
    // must update the dependant itself. Only the enabled state follows; the dependant keeps its
    // tick. Nothing is synchronised at connection time, which holds because the masters start
    // ticked and the dependants enabled.
    QObject::connect(AMaitre, &QCheckBox::clicked, ADependant, [AMaitre, ADependant] { ADependant->setEnabled(AMaitre->isChecked()); });
}

} // namespace

TTestUnitairesInfosForm::TTestUnitairesInfosForm(QWidget* AParent) : QDialog(AParent)
{
    setWindowTitle(QStringLiteral("Informations Choisies"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    // Creation order is also the default keyboard tab order.
    CheckInfoClasses = Case(this, "CheckInfoClasses", QStringLiteral("Classes"), 8, 8, true);
    CheckInfoGroupes = Case(this, "CheckInfoGroupes", QStringLiteral("Groupes/Partitions/PartieDivisions"), 24, 31, true);
    CheckInfoSalles = Case(this, "CheckInfoSalles", QStringLiteral("Salles"), 8, 56, true);
    CheckInfoGroupeSalle = Case(this, "CheckInfoGroupeSalle", QStringLiteral("Groupes de Salles"), 24, 79, true);
    CheckInfoProfesseurs = Case(this, "CheckInfoProfesseurs", QStringLiteral("Professeurs"), 8, 104, true);
    CheckInfoInfoProf = Case(this, "CheckInfoInfoProf", QStringLiteral("Contraintes sur les professeurs"), 24, 128, true);
    CheckInfoAnonymiser = Case(this, "CheckInfoAnonymiser", QStringLiteral("Anonymiser"), 24, 159, false);
    CheckInfoCMatieres = Case(this, "CheckInfoCMatieres", QStringLiteral("Contraintes sur les Matieres"), 288, 8, true);
    CheckInfoPlacements = Case(this, "CheckInfoPlacements", QStringLiteral("Placements"), 288, 31, true);
    CheckInfoDiagnostiques = Case(this, "CheckInfoDiagnostiques", QStringLiteral("Diagnostiques"), 288, 56, true);
    CheckInfoDisponibilite = Case(this, "CheckInfoDisponibilite", QStringLiteral("Disponibilitees"), 288, 79, true);
    CheckInfoAjouter = Bouton(this, "CheckInfoAjouter", QStringLiteral("Ajouter"), 288, 110);
    CheckInfoAnnuler = Bouton(this, "CheckInfoAnnuler", QStringLiteral("Annuler"), 288, 150);
    // The boxes take the width of their texts in the font in use: the dialog widens to keep the
    // longest whole rather than cutting it at its usual width.
    int droite = 0;
    // This must run after the last child is created, or that child is not measured. right() is x +
    // width - 1, hence the + 1. A box at 288 that is 200 wide gives 488, and with the margin 496,
    // which exceeds 473 and widens the dialog; the buttons alone give 408 + 8 = 416 and leave it
    // at 473.
    for (const QWidget* w : findChildren<QWidget*>())
        droite = std::max(droite, w->geometry().right() + 1);
    setFixedSize(std::max(KLargeurInfosForm, droite + KMargeInfosForm), KHauteurInfosForm);
    Dependance(CheckInfoClasses, CheckInfoGroupes);
    Dependance(CheckInfoSalles, CheckInfoGroupeSalle);
    Dependance(CheckInfoProfesseurs, CheckInfoInfoProf);
    // The mask is stored before the dialog closes. Every other way out leaves FChoix empty, which
    // is how a cancel differs from a mask of 0 obtained with all boxes unticked.
    connect(CheckInfoAjouter, &QPushButton::clicked, this, [this] {
        FChoix = Masque();
        accept();
    });
    connect(CheckInfoAnnuler, &QPushButton::clicked, this, &QDialog::reject);
}

uint16_t TTestUnitairesInfosForm::Masque() const
{
    using namespace MasqueBaseXML;
    uint16_t m = 0;
    // Tests isChecked() and not isEnabled(): unticking Classes clears its own bit and leaves the
    // Groupes bit set if that box is still ticked.
    const auto bit = [&m](const QCheckBox* ACase, uint16_t ABit) {
        if (ACase->isChecked())
            m |= ABit;
    };
    bit(CheckInfoClasses, Classes);
    bit(CheckInfoGroupes, Groupes);
    bit(CheckInfoProfesseurs, Professeurs);
    bit(CheckInfoInfoProf, ContraintesProfesseurs);
    bit(CheckInfoSalles, Salles);
    bit(CheckInfoGroupeSalle, GroupesSalles);
    bit(CheckInfoCMatieres, ContraintesMatieres);
    bit(CheckInfoPlacements, Placements);
    bit(CheckInfoDiagnostiques, Diagnostics);
    bit(CheckInfoDisponibilite, Disponibilites);
    bit(CheckInfoAnonymiser, Anonymiser);
    return m;
}

std::optional<uint16_t> ChoisirInformationsTest(const QString& ATitre, QWidget* AParent)
{
    TTestUnitairesInfosForm f(AParent);
    f.setWindowTitle(ATitre);
    (void)f.exec();
    // exec()'s result is not needed, since FChoix already tells acceptance from cancellation.
    // Choix() returns a reference into the local dialog, but the return by value copies it before
    // the dialog is destroyed.
    return f.Choix();
}

} // namespace orv
