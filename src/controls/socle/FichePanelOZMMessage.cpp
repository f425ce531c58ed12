#include "controls/socle/FichePanelOZMMessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFontMetrics>
#include <QLabel>
#include <QRadioButton>
#include <QVariant>

#include <algorithm>

namespace orv {

namespace {
const char* const ProprieteTag = "Tag";
const char* const ProprieteDateVide = "DateVide";
constexpr int EcartChampDate = 8;
} // namespace

TFichePanelOZMMessage::TFichePanelOZMMessage(QWidget* AParent) : QWidget(AParent) {}

TFichePanelOZMMessage::~TFichePanelOZMMessage() = default;

void TFichePanelOZMMessage::Vider()
{
    // The controls of a previous build are the panel's Qt children: deleting them detaches them.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    FTitre = nullptr;
    FTexte = nullptr;
    FBoites.clear();
    FDates.clear();
    FEvenementsDates.clear();
    FTexteAvantCombo = nullptr;
    FComboBox = nullptr;
    FRadio = false;
}

void TFichePanelOZMMessage::CreerTitreEtTexte(const QString& ATitre, const QString& ATexte)
{
    FTitre = new QLabel(ATitre, this);
    QFont gras = FTitre->font();
    gras.setBold(true);
    FTitre->setFont(gras);
    FTitre->setWordWrap(true);
    FTexte = new QLabel(ATexte, this);
    FTexte->setWordWrap(true);
}

void TFichePanelOZMMessage::CreerBoites(
    bool ARadioButton, int ANombre, const std::function<const TypeTexteEventCheckedPourCheckBox&(int)>& ADescription)
{
    FRadio = ARadioButton;
    const int nombre = std::clamp(ANombre, 0, NombreMaxBoitesPanel);
    for (int i = 0; i < nombre; ++i) {
        const TypeTexteEventCheckedPourCheckBox& d = ADescription(i);
        QAbstractButton* boite = nullptr;
        if (ARadioButton)
            boite = new QRadioButton(d.Texte, this);
        else
            boite = new QCheckBox(d.Texte, this);
        boite->setProperty(ProprieteTag, i + 1);
        boite->setChecked(d.Checked);
        if (d.Event) {
            const TEvenementControle evenement = d.Event;
            connect(boite, &QAbstractButton::clicked, this, [evenement, boite] { evenement(boite); });
        }
        FBoites.push_back(boite);
    }
    FDates.assign(FBoites.size(), nullptr);
    FEvenementsDates.assign(FBoites.size(), TEvenementControle());
}

void TFichePanelOZMMessage::Disposer(int ALargeur, int AHauteurMin, int AHauteurMax, bool ACheckBoxDansAngle)
{
    const int largeurUtile = std::max(0, ALargeur - 2 * MargePanelOZMMessage);
    int y = MargePanelOZMMessage;
    auto placerLibelle = [&](QLabel* ALibelle) {
        if (!ALibelle)
            return;
        const int h = ALibelle->text().isEmpty() ? 0 : ALibelle->heightForWidth(largeurUtile);
        ALibelle->setGeometry(MargePanelOZMMessage, y, largeurUtile, std::max(h, 0));
        y += std::max(h, 0) + EcartLignesPanelOZMMessage;
    };
    placerLibelle(FTitre);
    placerLibelle(FTexte);

    // Rows of boxes, then the combo row.
    std::vector<std::pair<QWidget*, int>> lignes;
    int hauteurLignes = 0;
    for (size_t i = 0; i < FBoites.size(); ++i) {
        const int h = std::max(FBoites[i]->sizeHint().height(), FDates[i] ? FDates[i]->sizeHint().height() : 0);
        lignes.emplace_back(FBoites[i], h);
        hauteurLignes += h + EcartLignesPanelOZMMessage;
    }
    int hauteurCombo = 0;
    if (FComboBox)
        hauteurCombo = std::max(FComboBox->sizeHint().height(),
                                FTexteAvantCombo ? FTexteAvantCombo->sizeHint().height() : 0);

    int hauteur = y + hauteurLignes + (FComboBox ? hauteurCombo + EcartLignesPanelOZMMessage : 0) +
                  MargePanelOZMMessage - EcartLignesPanelOZMMessage;
    hauteur = std::clamp(hauteur, AHauteurMin, std::max(AHauteurMin, AHauteurMax));
    if (ACheckBoxDansAngle)
        y = std::max(y, hauteur - MargePanelOZMMessage - hauteurLignes - (FComboBox ? hauteurCombo : 0));

    for (size_t i = 0; i < lignes.size(); ++i) {
        QAbstractButton* boite = FBoites[i];
        const int h = lignes[i].second;
        const int largeurBoite = FDates[i] ? std::min(largeurUtile, boite->sizeHint().width()) : largeurUtile;
        boite->setGeometry(MargePanelOZMMessage, y, largeurBoite, h);
        if (QDateEdit* champ = FDates[i]) {
            const int x = MargePanelOZMMessage + largeurBoite + EcartChampDate;
            champ->setGeometry(x, y, std::min(champ->sizeHint().width(), std::max(0, ALargeur - MargePanelOZMMessage - x)),
                               h);
        }
        y += h + EcartLignesPanelOZMMessage;
    }
    if (FComboBox) {
        int x = MargePanelOZMMessage;
        if (FTexteAvantCombo && !FTexteAvantCombo->text().isEmpty()) {
            const int l = std::min(largeurUtile, FTexteAvantCombo->sizeHint().width());
            FTexteAvantCombo->setGeometry(x, y, l, hauteurCombo);
            x += l + EcartChampDate;
        }
        FComboBox->setGeometry(x, y, std::max(0, ALargeur - MargePanelOZMMessage - x), hauteurCombo);
    }
    setFixedSize(ALargeur, hauteur);
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBox(const QString& ATitre, const QString& ATexte,
                                                                 int ALargeur, int AHauteurMin, int AHauteurMax,
                                                                 bool ACheckBoxDansAngle, bool ARadioButton,
                                                                 int ANombreCheckBox,
                                                                 const TListeCheckBox& AListeDeCheckBox)
{
    Vider();
    CreerTitreEtTexte(ATitre, ATexte);
    CreerBoites(ARadioButton, ANombreCheckBox,
                [&](int i) -> const TypeTexteEventCheckedPourCheckBox& { return AListeDeCheckBox[size_t(i)]; });
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle);
    return this;
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBoxEtComboBox(
    const QString& ATitre, const QString& ATexte, int ALargeur, int AHauteurMin, int AHauteurMax,
    bool ACheckBoxDansAngle, bool ARadioButton, bool AAvecBoiteACocher, int ANombreCheckBox,
    const TListeCheckBox& AListeDeCheckBox, const QStringList& AListeChaines, int AItemIndex,
    const QString& ATexteAvantCheckBox, const TEvenementControle& AEventComboBox)
{
    Vider();
    CreerTitreEtTexte(ATitre, ATexte);
    CreerBoites(ARadioButton, AAvecBoiteACocher ? ANombreCheckBox : 0,
                [&](int i) -> const TypeTexteEventCheckedPourCheckBox& { return AListeDeCheckBox[size_t(i)]; });
    FTexteAvantCombo = new QLabel(ATexteAvantCheckBox, this);
    FComboBox = new QComboBox(this);
    FComboBox->addItems(AListeChaines);
    FComboBox->setCurrentIndex(AListeChaines.isEmpty() ? -1 : std::clamp(AItemIndex, 0, int(AListeChaines.size()) - 1));
    if (AEventComboBox) {
        QComboBox* combo = FComboBox;
        const TEvenementControle evenement = AEventComboBox;
        connect(combo, qOverload<int>(&QComboBox::activated), this, [evenement, combo] { evenement(combo); });
    }
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle);
    return this;
}

QWidget* TFichePanelOZMMessage::CreerPanelOZMMessageAvecCheckBoxEtComboDateAssocie(
    const QString& ATitre, const QString& ATexte, int ALargeur, int AHauteurMin, int AHauteurMax,
    bool ACheckBoxDansAngle, bool ARadioButton, int ANombreCheckBox, const TListeCheckBoxAvecComboDate& AListe)
{
    Vider();
    CreerTitreEtTexte(ATitre, ATexte);
    std::array<TypeTexteEventCheckedPourCheckBox, 10> simples;
    for (size_t i = 0; i < simples.size(); ++i)
        simples[i] = {AListe[i].Texte, AListe[i].Event, AListe[i].Checked};
    CreerBoites(ARadioButton, ANombreCheckBox,
                [&](int i) -> const TypeTexteEventCheckedPourCheckBox& { return simples[size_t(i)]; });
    for (size_t i = 0; i < FBoites.size(); ++i) {
        const TypeTexteEventCheckedPourCheckBoxAvecComboDate& d = AListe[i];
        if (!d.AvecComboDate)
            continue;
        auto* champ = new QDateEdit(this);
        champ->setProperty(ProprieteTag, int(i) + 1);
        champ->setCalendarPopup(true);
        if (d.MinDate.Valeur() != 0)
            champ->setMinimumDate(d.MinDate.VersQDate());
        if (d.MaxDate.Valeur() != 0)
            champ->setMaximumDate(d.MaxDate.VersQDate());
        champ->setDate(d.Date.VersQDate());
        champ->setProperty(ProprieteDateVide, d.Date.Valeur() == 0);
        FDates[i] = champ;
        FEvenementsDates[i] = d.EventComboDate;
        connect(champ, &QDateEdit::dateChanged, this, [this, champ, i] {
            champ->setProperty(ProprieteDateVide, false);
            if (FEvenementsDates[i])
                FEvenementsDates[i](champ);
        });
    }
    Disposer(ALargeur, AHauteurMin, AHauteurMax, ACheckBoxDansAngle);
    return this;
}

QAbstractButton* TFichePanelOZMMessage::Boite(int ATag) const
{
    if (ATag < 1 || ATag > int(FBoites.size()))
        return nullptr;
    return FBoites[size_t(ATag - 1)];
}

QDateEdit* TFichePanelOZMMessage::ChampDate(int ATag) const
{
    if (ATag < 1 || ATag > int(FDates.size()))
        return nullptr;
    return FDates[size_t(ATag - 1)];
}

int TFichePanelOZMMessage::TagDe(const QObject* AControle)
{
    return AControle ? AControle->property(ProprieteTag).toInt() : 0;
}

TDateTime TFichePanelOZMMessage::DateDuChamp(const QDateEdit* AChamp)
{
    if (!AChamp || AChamp->property(ProprieteDateVide).toBool())
        return TDateTime(0);
    return TDateTime::DepuisQDate(AChamp->date());
}

void TFichePanelOZMMessage::DefinirDateDuChamp(int ATag, TDateTime ADate)
{
    QDateEdit* champ = ChampDate(ATag);
    if (!champ)
        return;
    if (ADate.Valeur() == 0) {
        champ->setProperty(ProprieteDateVide, true);
        if (FEvenementsDates[size_t(ATag - 1)])
            FEvenementsDates[size_t(ATag - 1)](champ);
        return;
    }
    const QSignalBlocker bloqueur(champ);
    champ->setDate(ADate.VersQDate());
    champ->setProperty(ProprieteDateVide, false);
    if (FEvenementsDates[size_t(ATag - 1)])
        FEvenementsDates[size_t(ATag - 1)](champ);
}

} // namespace orv
