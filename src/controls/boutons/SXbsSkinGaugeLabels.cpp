/*
 * Lays out a gauge between two labels and keeps the three in step. The setters change a label or a
 * bound, then call Disposer whenever a width or a visibility changes, because the gauge takes what
 * the labels leave. Skin data reaches the widget through FLien, which event() initialises and
 * which calls back SkinDataRecue. That callback may change the height, and the resize leads back
 * to Disposer.
 */
#include "controls/boutons/SXbsSkinGaugeLabels.h"

#include "controls/boutons/SXbsSkinGauge.h"
#include "controls/skin/SXbsSkinData.h"
#include "controls/socle/Couleurs.h"
#include "platform/rtl/Possede.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>

namespace orv {

namespace {
QLabel* CreerLibelle(QWidget* AParent, const QString& ACaption, Qt::Alignment AAlignement)
{
    // The parent owns the label through Qt, so the class keeps a plain pointer and never deletes
    // it.
    auto* libelle = new QLabel(ACaption, AParent);
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    libelle->setFont(police);
    QPalette palette = libelle->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    libelle->setPalette(palette);
    libelle->setAlignment(AAlignement | Qt::AlignVCenter);
    libelle->resize(20, libelle->height());
    return libelle;
}
} // namespace

TSXbsSkinGaugeLabels::TSXbsSkinGaugeLabels(QWidget* AParent)
    : QWidget(AParent),
      FLien(this),
      FGauge(FairePossede<TSXbsSkinGauge>(this)),
      FLibelleMin(CreerLibelle(this, QStringLiteral("0"), Qt::AlignLeft)),
      FLibelleMax(CreerLibelle(this, QStringLiteral("100"), Qt::AlignRight))
{
    FLien.SetOnInitialiseSkinData([this](TSXbsSkinData* ASkinData) { SkinDataRecue(ASkinData); });
    // Needs the gauge and both labels, which the initialiser list has built by now.
    Disposer();
}

// Defined here, where TSXbsSkinGauge is a complete type; the header only declares its name.
TSXbsSkinGaugeLabels::~TSXbsSkinGaugeLabels() = default;

void TSXbsSkinGaugeLabels::SkinDataRecue(TSXbsSkinData* ASkinData)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColorDeCouleur(ASkinData->SkinJeuxCouleurs().CouleurLight));
    setPalette(p);
    setAutoFillBackground(true);
    // A record without a height leaves the widget's height alone.
    if (const TEnregistrementSkin* e = ASkinData->Enregistrement(QStringLiteral("gauge")); e && e->SkinRect.height() > 0)
        resize(width(), e->SkinRect.height());
}

void TSXbsSkinGaugeLabels::Disposer()
{
    // isVisibleTo ignores whether the window is shown yet, so the layout is already right before
    // the first show; isVisible would count both labels as hidden. With a width of 200 and two
    // labels of 20, the gauge starts at 20 and is 160 wide; hiding the maximum widens it to 180.
    const int gauche = FLibelleMin->isVisibleTo(this) ? FLibelleMin->width() : 0;
    const int droite = FLibelleMax->isVisibleTo(this) ? FLibelleMax->width() : 0;
    FLibelleMin->setGeometry(0, 0, FLibelleMin->width(), height());
    FLibelleMax->setGeometry(width() - FLibelleMax->width(), 0, FLibelleMax->width(), height());
    FGauge->setGeometry(gauche, 0, width() - gauche - droite, height());
    update();
}

void TSXbsSkinGaugeLabels::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    Disposer();
}

bool TSXbsSkinGaugeLabels::event(QEvent* AEvent)
{
    // The link is tried on a new parent and again at each paint, ahead of the base handling, so
    // the skin is looked for before the widget is drawn.
    if (AEvent->type() == QEvent::Paint || AEvent->type() == QEvent::ParentChange)
        FLien.InitSiNecessaire();
    return QWidget::event(AEvent);
}

void TSXbsSkinGaugeLabels::SetLibelleAutomatique(bool AMin, bool AValeur)
{
    Infos(AMin).Automatique = AValeur;
}

void TSXbsSkinGaugeLabels::SetLibelleAutosize(bool AMin, bool AValeur)
{
    Infos(AMin).Autosize = AValeur;
    if (AValeur) {
        QLabel* l = Libelle(AMin);
        // Only the width is fitted; Disposer must follow, since the right label's position depends
        // on its width.
        l->resize(QFontMetrics(l->font()).horizontalAdvance(l->text()), l->height());
        Disposer();
    }
}

void TSXbsSkinGaugeLabels::SetLibelleCaption(bool AMin, const QString& ACaption)
{
    QLabel* l = Libelle(AMin);
    l->setText(ACaption);
    if (Infos(AMin).Autosize) {
        l->resize(QFontMetrics(l->font()).horizontalAdvance(ACaption) + 10, l->height());
        Disposer();
    }
}

void TSXbsSkinGaugeLabels::SetLibelleLargeur(bool AMin, int ALargeur)
{
    // A width set by hand is ignored while the label sizes itself to its caption.
    if (Infos(AMin).Autosize)
        return;
    Libelle(AMin)->resize(ALargeur, Libelle(AMin)->height());
    Disposer();
}

void TSXbsSkinGaugeLabels::SetLibelleVisible(bool AMin, bool AVisible)
{
    Libelle(AMin)->setVisible(AVisible);
    Disposer();
}

int TSXbsSkinGaugeLabels::MinValue() const
{
    return FGauge->minimum();
}

void TSXbsSkinGaugeLabels::SetMinValue(int AValeur)
{
    FGauge->setMinimum(AValeur);
    // The caption is rewritten only for a label that is both shown and automatic; going through
    // SetLibelleCaption also refits the width when Autosize is on.
    if (FLibelleMin->isVisibleTo(this) && FInfosMin.Automatique)
        SetLibelleCaption(true, QString::number(AValeur));
}

int TSXbsSkinGaugeLabels::MaxValue() const
{
    return FGauge->maximum();
}

void TSXbsSkinGaugeLabels::SetMaxValue(int AValeur)
{
    FGauge->setMaximum(AValeur);
    if (FLibelleMax->isVisibleTo(this) && FInfosMax.Automatique)
        SetLibelleCaption(false, QString::number(AValeur));
}

int TSXbsSkinGaugeLabels::Value() const
{
    return FGauge ? FGauge->value() : -1;
}

void TSXbsSkinGaugeLabels::SetValue(int AValeur)
{
    FGauge->setValue(AValeur);
    // The format becomes the number itself, so 42 reads "42" and not a percentage.
    if (FProgressTextAutomatique)
        FGauge->setFormat(QString::number(AValeur));
}

} // namespace orv
