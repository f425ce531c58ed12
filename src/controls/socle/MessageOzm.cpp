#include "controls/socle/MessageOzm.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

namespace orv {

namespace {

bool EcranDisponibleOzm()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return false;
    if (QThread::currentThread() != QCoreApplication::instance()->thread())
        return false;
    const QString plateforme = QGuiApplication::platformName();
    return plateforme != QLatin1String("offscreen") && plateforme != QLatin1String("minimal");
}

// The box shown on screen: the message (when any), the panel, then the buttons.
int32_t AfficherBoiteAvecPanneau(const TypeDemandeOzmMessage& ADemande)
{
    QDialog boite;
    boite.setWindowTitle(ADemande.Titre);
    auto* disposition = new QVBoxLayout(&boite);
    if (!ADemande.Message.isEmpty()) {
        auto* texte = new QLabel(ADemande.Message, &boite);
        texte->setWordWrap(true);
        disposition->addWidget(texte);
    }
    QWidget* parentAvant = ADemande.Conteneur->parentWidget();
    disposition->addWidget(ADemande.Conteneur);
    ADemande.Conteneur->show();
    auto* boutons = new QDialogButtonBox(&boite);
    int32_t resultat = mrCancel;
    const struct
    {
        TOzMMsgDlgBtn Bouton;
        QDialogButtonBox::StandardButton Standard;
        int32_t Resultat;
    } correspondances[] = {{MDBYes, QDialogButtonBox::Yes, mrYes},
                           {MDBNo, QDialogButtonBox::No, mrNo},
                           {MDBOK, QDialogButtonBox::Ok, mrOk},
                           {MDBCancel, QDialogButtonBox::Cancel, mrCancel}};
    for (const auto& c : correspondances) {
        if (!(ADemande.Boutons & c.Bouton))
            continue;
        QPushButton* b = boutons->addButton(c.Standard);
        const int32_t r = c.Resultat;
        QObject::connect(b, &QPushButton::clicked, &boite, [&boite, &resultat, r] {
            resultat = r;
            boite.done(r);
        });
    }
    disposition->addWidget(boutons);
    boite.exec();
    // The panel goes back to its owner before the box is destroyed.
    ADemande.Conteneur->setParent(parentAvant);
    return resultat;
}

int32_t ProcOzmMessageParDefaut(const TypeDemandeOzmMessage& ADemande)
{
    if (EcranDisponibleOzm())
        return AfficherBoiteAvecPanneau(ADemande);
    return ReponseSansEcran(ADemande.Boutons);
}

TProcOzmMessage& ProcOzmMessageCourante()
{
    static TProcOzmMessage proc;
    return proc;
}

TProcBoiteSansPanneau& ProcBoiteSansPanneauCourante()
{
    static TProcBoiteSansPanneau proc;
    return proc;
}

} // namespace

TProcBoiteSansPanneau DefinirProcBoiteSansPanneau(TProcBoiteSansPanneau AProc)
{
    TProcBoiteSansPanneau ancienne = std::move(ProcBoiteSansPanneauCourante());
    ProcBoiteSansPanneauCourante() = std::move(AProc);
    return ancienne;
}

TProcOzmMessage DefinirProcOzmMessage(TProcOzmMessage AProc)
{
    TProcOzmMessage ancienne = std::move(ProcOzmMessageCourante());
    ProcOzmMessageCourante() = std::move(AProc);
    return ancienne;
}

int32_t ReponseParDefautOzmMessage(TOzMMsgDlgButtons ABoutons)
{
    if (ABoutons & MDBYes)
        return mrYes;
    return mrOk;
}

int32_t OzmMessage(bool AConfirme, const QString& AMessage, const QString& ATitre, TOzMMsgDlgType AType,
                   TOzMMsgDlgButtons ABoutons, QWidget* AConteneur, bool ALargeurAuto, bool ATraiter)
{
    if (!AConfirme)
        return ReponseParDefautOzmMessage(ABoutons);
    if (!AConteneur) {
        const TProcBoiteSansPanneau& boite = ProcBoiteSansPanneauCourante();
        return boite ? boite(AMessage, ATitre, AType, ABoutons) : ReponseSansEcran(ABoutons);
    }
    const TypeDemandeOzmMessage demande{AMessage, ATitre, AType, ABoutons, AConteneur, ALargeurAuto, ATraiter};
    const TProcOzmMessage& proc = ProcOzmMessageCourante();
    return proc ? proc(demande) : ProcOzmMessageParDefaut(demande);
}

} // namespace orv
