#include "controls/saisie/FicheMemo.h"

#include "controls/saisie/Messages.h"
#include "controls/saisie/SXSkinMemo.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/boutons/SXbsSkinScrollBar.h"
#include "controls/formes/FormulaireApplication.h"
#include "controls/skin/IGestionSkin.h"
#include "platform/rtl/Possede.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSizeGrip>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int BordurePanneaux = 8;
constexpr int HauteurMemoMin = 40;

QFont PoliceFiche(bool AGras)
{
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(11);
    police.setBold(AGras);
    return police;
}

} // namespace

QSize& TailleFicheMemo()
{
    static QSize taille;
    return taille;
}

TFicheMemo::TFicheMemo(QWidget* AParent) : TSXSkinFormArrondie(AParent, saisie::MsgMemo())
{
    setFont(PoliceFiche(true));
    SetResizeable(true);
    SetAide(false);
    SetConfiguration(false);
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { Fermer(false); };

    auto* colonne = FairePossede<QVBoxLayout>(Client()).release();
    colonne->setContentsMargins(0, 0, 0, 0);
    colonne->setSpacing(0);

    auto* panelMemo = FairePossede<QWidget>(Client()).release();
    auto* dispositionMemo = FairePossede<QVBoxLayout>(panelMemo).release();
    dispositionMemo->setContentsMargins(BordurePanneaux, BordurePanneaux, BordurePanneaux, BordurePanneaux);
    dispositionMemo->setSpacing(0);
    FLabelMemo = FairePossede<QLabel>(saisie::MsgLibelleMemo(), panelMemo).release();
    FLabelMemo->setFont(PoliceFiche(false));
    FLabelMemo->setFixedHeight(17);
    dispositionMemo->addWidget(FLabelMemo);
    auto* ligneMemo = FairePossede<QHBoxLayout>().release();
    ligneMemo->setSpacing(0);
    dispositionMemo->addLayout(ligneMemo, 1);
    FMemo = FairePossede<TSXSkinMemo>(panelMemo).release();
    FMemo->Arrondi().SetRayonCourbure(2);
    FMemo->installEventFilter(this);
    connect(FMemo, &QPlainTextEdit::textChanged, this, [this] { Couper(); });
    ligneMemo->addWidget(FMemo, 1);
    auto* barre = FairePossede<TSXbsSkinScrollBar>(Qt::Vertical, panelMemo).release();
    barre->setFixedWidth(19);
    barre->hide();
    ligneMemo->addWidget(barre);
    FMemo->SetVScrollBar(barre);
    colonne->addWidget(panelMemo, 1);

    FPanelBoutons = FairePossede<QWidget>(Client()).release();
    FPanelBoutons->setFixedHeight(47);
    auto* dispositionBoutons = FairePossede<QHBoxLayout>(FPanelBoutons).release();
    dispositionBoutons->setContentsMargins(BordurePanneaux, BordurePanneaux, BordurePanneaux, BordurePanneaux);
    FLabelRetour = FairePossede<QLabel>(saisie::MsgAideRetourChariot(), FPanelBoutons).release();
    FLabelRetour->setFont(PoliceFiche(false));
    dispositionBoutons->addWidget(FLabelRetour);
    dispositionBoutons->addStretch(1);
    auto creerBouton = [this](const QString& ACaption) {
        auto* bouton = FairePossede<TSXbsSkinButton>(FPanelBoutons).release();
        bouton->SetCaption(ACaption);
        bouton->setFixedSize(75, 25);
        return bouton;
    };
    FBtnAnnule = creerBouton(saisie::MsgAnnuler());
    FBtnAnnule->SetCancel(true);
    FBtnAnnule->OnClick = [this] { Fermer(false); };
    FBtnValider = creerBouton(saisie::MsgValider());
    FBtnValider->SetDefault(true);
    FBtnValider->OnClick = [this] { Fermer(true); };
    dispositionBoutons->addWidget(FBtnAnnule);
    dispositionBoutons->addWidget(FBtnValider);
    auto* poignee = FairePossede<QSizeGrip>(FPanelBoutons).release();
    poignee->setFixedSize(12, 12);
    dispositionBoutons->addWidget(poignee, 0, Qt::AlignBottom);
    colonne->addWidget(FPanelBoutons);

    resize(531, 128 + (height() - Client()->height()));
}

void TFicheMemo::SetLongueurMax(int ALongueur)
{
    FLongueurMax = ALongueur;
    Couper();
}

void TFicheMemo::Couper()
{
    if (FLongueurMax <= 0 || FMemo->toPlainText().length() <= FLongueurMax)
        return;
    QTextCursor curseur = FMemo->textCursor();
    curseur.setPosition(FLongueurMax);
    curseur.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    curseur.removeSelectedText();
}

void TFicheMemo::Fermer(bool AValide)
{
    FValide = AValide;
    hide();
}

bool TFicheMemo::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FMemo && AEvenement->type() == QEvent::KeyPress) {
        const auto* touche = static_cast<QKeyEvent*>(AEvenement);
        if (touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter) {
            if (touche->modifiers() & Qt::ShiftModifier)
                FMemo->insertPlainText(QStringLiteral("\n"));
            else
                FBtnValider->ButtonClick();
            return true;
        }
    }
    return TSXSkinFormArrondie::eventFilter(AObjet, AEvenement);
}

void TFicheMemo::showEvent(QShowEvent* AEvenement)
{
    // The memo keeps at least 40 pixels, the hint below it stays whole.
    const int hauteurMin = height() - FMemo->height() + HauteurMemoMin;
    const int largeurMin = FLabelRetour->sizeHint().width() + width() + 2 * BordurePanneaux - FPanelBoutons->width();
    setMinimumSize(std::max(largeurMin, 0), std::max(hauteurMin, 0));
    const QSize taille = TailleFicheMemo();
    resize(std::max(taille.width(), minimumWidth()), std::max(taille.height(), minimumHeight()));
    if (!FPosition.isNull()) {
        move(FPosition);
    } else {
        QWidget* devant = QApplication::activeWindow();
        const QRect zone = devant && devant != this ? devant->frameGeometry()
                                                    : QApplication::primaryScreen()->availableGeometry();
        move(zone.center() - QPoint(width() / 2, height() / 2));
    }
    TSXSkinFormArrondie::showEvent(AEvenement);
    if (FMemo->isEnabled())
        FMemo->setFocus(Qt::OtherFocusReason);
    else
        FBtnAnnule->setFocus(Qt::OtherFocusReason);
}

void TFicheMemo::hideEvent(QHideEvent* AEvenement)
{
    TailleFicheMemo() = size();
    TSXSkinFormArrondie::hideEvent(AEvenement);
}

bool SaisirTexteMemo(const QString& ATitre, const QString& ALibelle, int ALeft, int ATop, int ALongueurMax,
                     QString& ATexte, bool AModifiable)
{
    // Made by the skin manager when there is one (the application's creation, with the forms'
    // skin data), so that the form wears the forms' skin; freed here in every case.
    Possede<TFicheMemo> fiche;
    if (const IPtr<IGestionSkin> gestion = DonnerGestionSkin())
    {
        QWidget* creee = nullptr;
        gestion->CreerFormulaireSkinne(ClasseFiche<TFicheMemo>(), creee);
        fiche.reset(dynamic_cast<TFicheMemo*>(creee));
    }
    else
        fiche = FairePossede<TFicheMemo>();
    fiche->MemoTexte()->setEnabled(AModifiable);
    fiche->BtnValider()->setEnabled(AModifiable);
    fiche->SetCaption(ATitre);
    fiche->LabelMemo()->setText(ALibelle);
    fiche->MemoTexte()->setPlainText(ATexte);
    fiche->SetLongueurMax(ALongueurMax);
    fiche->SetPosition(QPoint(ALeft, ATop));
    fiche->Afficher();
    if (!fiche->Valide())
        return false;
    ATexte = fiche->MemoTexte()->toPlainText();
    return true;
}

} // namespace orv
