/*
 * Fills the middle container with a titled group box and creates all ten check boxes at once, so
 * that a caller can set captions and states before the dialog runs. The number asked for only
 * decides, when the dialog shows, which boxes are visible and how high the container is. The boxes
 * have no layout: they are placed by hand, and an event filter on the group box places them again
 * at each of its size changes.
 */
#include "controls/dialoguesfichiers/CustomCheckBoxOpenDialog.h"

#include "controls/dialoguesfichiers/Messages.h"
#include "platform/rtl/Possede.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QVBoxLayout>

namespace orv {

namespace {

constexpr int KPasCases = 20;
constexpr int KMargeCases = 30;

} // namespace

// Keeps the boxes as wide as their group box.
class TCustomCheckBoxOpenDialog::TSuiviGroupe : public QObject
{
public:
    explicit TSuiviGroupe(TCustomCheckBoxOpenDialog& ADialogue) : FDialogue(ADialogue) {}

protected:
    bool eventFilter(QObject* AObjet, QEvent* AEvenement) override
    {
        if (AEvenement->type() == QEvent::Resize)
            FDialogue.PlacerCases();
        return QObject::eventFilter(AObjet, AEvenement);
    }

private:
    TCustomCheckBoxOpenDialog& FDialogue;
};

TCustomCheckBoxOpenDialog::TCustomCheckBoxOpenDialog(QWidget* AOwner) : TCustomConteneursOpenDialog(AOwner)
{
    // Room for the group box alone; DoShow computes the final height.
    SetHauteurConteneurMilieu(KMargeCases);
    SetConteneurHautVisible(false);
    SetConteneurMilVisible(true);
    // The group box comes first: the boxes are its children and derive their font from it. Called
    // from a constructor, both virtual methods run in this class's version, even if a derived
    // class overrides them.
    CreerGroupBox();
    CreerCheckBox();
}

TCustomCheckBoxOpenDialog::~TCustomCheckBoxOpenDialog()
{
    if (FGroupBox && FSuiviGroupe)
        FGroupBox->removeEventFilter(FSuiviGroupe.get());
}

void TCustomCheckBoxOpenDialog::SetNombreDeParametre(uint32_t ANombre)
{
    // Asking for 12 keeps 10, so the loops and the height never go past the array.
    FNombreParametre = ANombre > NombreMaxParametres ? NombreMaxParametres : ANombre;
}

QCheckBox* TCustomCheckBoxOpenDialog::CheckBox(int ANumero) const
{
    return ANumero >= 1 && ANumero <= int(NombreMaxParametres) ? FCheckBox[size_t(ANumero - 1)] : nullptr;
}

void TCustomCheckBoxOpenDialog::CreerGroupBox()
{
    // Owned by the middle container, which this object owns.
    auto* disposition = FairePossede<QVBoxLayout>(ConteneurMilieu()).release();
    disposition->setContentsMargins(0, 0, 0, 0);
    FGroupBox = FairePossede<QGroupBox>(dialoguesfichiers::MsgParametres(), ConteneurMilieu()).release();
    FGroupBox->setObjectName(QStringLiteral("GroupBoxParametres"));
    QFont gras = FGroupBox->font();
    gras.setBold(true);
    FGroupBox->setFont(gras);
    disposition->addWidget(FGroupBox);
    FSuiviGroupe = FairePossede<TSuiviGroupe>(*this);
    FGroupBox->installEventFilter(FSuiviGroupe.get());
}

void TCustomCheckBoxOpenDialog::CreerCheckBox()
{
    QFont simple = FGroupBox->font();
    // The group box's font is bold for its title; the boxes take the same font without the bold.
    simple.setBold(false);
    for (int i = 1; i <= int(NombreMaxParametres); ++i) {
        auto* box = FairePossede<QCheckBox>(dialoguesfichiers::MsgParametreNumero(i), FGroupBox).release();
        box->setObjectName(QStringLiteral("CheckBox%1").arg(i));
        box->setFont(simple);
        FCheckBox[size_t(i - 1)] = box;
    }
    PlacerCases();
}

void TCustomCheckBoxOpenDialog::PlacerCases()
{
    const int largeur = FGroupBox->width() - 15;
    for (int i = 1; i <= int(NombreMaxParametres); ++i) {
        QCheckBox* box = FCheckBox[size_t(i - 1)];
        // Box 1 lies at y = 20, below the title, and box 10 at y = 200. A group box 415 wide gives
        // boxes 400 wide; under 15 the width is held at 0.
        box->setGeometry(10, i * KPasCases, largeur > 0 ? largeur : 0, KPasCases);
    }
}

void TCustomCheckBoxOpenDialog::DoShow()
{
    for (int i = 1; i <= int(NombreMaxParametres); ++i)
        FCheckBox[size_t(i - 1)]->setVisible(uint32_t(i) <= FNombreParametre);
    PlacerCases();
    // Three boxes give 3 x 20 + 30 = 90. This must precede the inherited DoShow, which fixes the
    // container's height from this value.
    SetHauteurConteneurMilieu(int(FNombreParametre) * KPasCases + KMargeCases);
    TCustomConteneursOpenDialog::DoShow();
}

} // namespace orv
