/*
 * Builds a waiting form that shows either a message with its button or a gauge panel, and handles
 * the interruption request. The constructor sizes the form to the message and then places the
 * widgets; AfficherJauge later switches between the two displays. A click asks for confirmation,
 * records the request and then calls the event handler.
 */
#include "runtime/patience/PatienterImp.h"

#include "controls/socle/MessageOzm.h"
#include "platform/rtl/Possede.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>

#include <memory>

namespace orv {

TPatienterImp::TPatienterImp(QWidget* AOwner, TEvenement AFaireSurInterruption, const QString& AMessage)
    : TFormePatience(AOwner, KLargeur, KHauteur, QStringLiteral("Patientez")),
      FFaireSurInterruption(std::move(AFaireSurInterruption)), FImage(FairePossede<QLabel>(this).release()),
      FTexte(FairePossede<QLabel>(this).release()),
      FInterrompre(FairePossede<QPushButton>(QStringLiteral("  Interrompre"), this).release()),
      FPanelJauge(FairePossede<QWidget>(this).release()),
      FLabelGeneration(FairePossede<QLabel>(QStringLiteral(" Génération des fichiers en cours..."), FPanelJauge).release()),
      FJauge(FairePossede<QProgressBar>(FPanelJauge).release())
{
    QFont gras(QStringLiteral("Arial"));
    gras.setPointSize(10);
    gras.setBold(true);
    FTexte->setFont(gras);
    FTexte->setAlignment(Qt::AlignCenter);
    FTexte->setText(AMessage);
    FInterrompre->setFont(gras);
    FJauge->setRange(0, 10);
    FJauge->setTextVisible(false);
    QPalette palette = FJauge->palette();
    palette.setColor(QPalette::Highlight, Qt::red);
    FJauge->setPalette(palette);
    // The form starts in its message display; AfficherJauge brings the gauge in.
    FPanelJauge->hide();
    FImage->setPixmap(QPixmap::fromImage(Logo()));
    FImage->setAlignment(Qt::AlignCenter);
    // A message wider than the text panel widens the form.
    const int largeur = QFontMetrics(gras).horizontalAdvance(AMessage);
    // The limit is 156, so a message wider than 152 pixels widens the form: 200 pixels give 216.
    if (KLargeurTexte < largeur + 4)
        resize(largeur + 16, height());
    FTexte->resize(largeur + 4, 26);
    connect(FInterrompre, &QPushButton::clicked, this, [this] { InterrompreClic(); });
    // Comes last because every position depends on the form's and the message's final widths.
    Disposer();
}

void TPatienterImp::Disposer()
{
    const int panneau = width() - 8;
    FImage->setGeometry(4, 4, panneau, 107);
    // Centres the message: 204 pixels wide in a form of 216, it starts at 6.
    FTexte->move((width() - FTexte->width()) / 2, 115);
    FInterrompre->setGeometry(4, 145, panneau, 30);
    FPanelJauge->setGeometry(4, height() - 44, panneau, 40);
    FLabelGeneration->setGeometry(0, 0, panneau, 18);
    FJauge->setGeometry(0, 20, panneau, 16);
}

void TPatienterImp::AfficherJauge(bool AAvecJauge, bool AAvecInterruption)
{
    FPanelJauge->setVisible(AAvecJauge);
    FTexte->setVisible(!AAvecJauge);
    // The message display shows the button whatever AAvecInterruption says; the flag counts only
    // with the gauge.
    FInterrompre->setVisible(!AAvecJauge || AAvecInterruption);
    // Lifts the button clear of the gauge panel: with the panel at 138 it goes to 104 and, 30
    // high, ends 4 pixels above.
    if (AAvecJauge)
        FInterrompre->move(4, FPanelJauge->y() - 34);
}

void TPatienterImp::InterrompreClic()
{
    // Once a request is confirmed, further clicks neither ask again nor call the handler again.
    if (FInterrompreDemandee)
        return;
    // Any answer but yes leaves the flag unset, so a later click asks again.
    if (OzmMessage(true, QStringLiteral("Voulez-vous vraiment l'interrompre ?"), QString(),
                   TOzMMsgDlgType::MDTConfirmation, MDBYes | MDBNo)
        != mrYes)
        return;
    // Set before the handler runs, so a handler that reads the flag or triggers another click
    // finds the request recorded.
    FInterrompreDemandee = true;
    // Calling an empty std::function would throw.
    if (FFaireSurInterruption)
        FFaireSurInterruption(this);
}

} // namespace orv
