/*
 * Lets the user set one status number through two check boxes in a small modal window.
 * ParametrerInfosDynamiques creates the form, passes the text and the status in, shows it and
 * reads the status back. SetStatut turns the number into ticks and the click handlers turn ticks
 * into the number: 0 with the first box clear, 1 with both ticked, 2 with only the first.
 */
#include "display/parametres/FicheParamsInfosDynamiques.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/skin/IGestionSkin.h"
#include "display/parametres/Messages.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/ResourceString.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <memory>

namespace orv {

namespace {

constexpr int KLargeurClient = 415;
constexpr int KHauteurClient = 160;

} // namespace

TFicheParamsInfosDynamiques::TFicheParamsInfosDynamiques(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("FicheParamsInfosDynamiques"));
    SetCaption(LoadResString(FicheParamsInfosDynamiques_RS_Titre));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    FCB_ActiverAssistance = FairePossede<TSXSkinCheckBox>(client).release();
    FCB_ActiverAssistance->setObjectName(QStringLiteral("CB_ActiverAssistance"));
    FCB_ActiverAssistance->setGeometry(16, 13, 389, 20);
    FCB_ActiverAssistance->SetCaption(QStringLiteral("Activer la communication avec SARVEX"));
    FCB_ActiverAssistance->InitialiserChecked(true);
    FCB_ActiverAffichage = FairePossede<TSXSkinCheckBox>(client).release();
    FCB_ActiverAffichage->setObjectName(QStringLiteral("CB_ActiverAffichage"));
    FCB_ActiverAffichage->setGeometry(32, 39, 373, 20);
    FCB_ActiverAffichage->SetCaption(QStringLiteral("Afficher automatiquement les nouvelles informations lors du lancement"));
    FLabelExplications = new QLabel(client);
    FLabelExplications->setObjectName(QStringLiteral("LabelExplications"));
    FLabelExplications->setGeometry(16, 72, 389, 43);
    FLabelExplications->setWordWrap(true);
    FBtn_Fermer = FairePossede<TSXbsSkinButton>(client).release();
    FBtn_Fermer->setObjectName(QStringLiteral("Btn_Fermer"));
    FBtn_Fermer->setGeometry(330, 123, 75, 26);
    FBtn_Fermer->SetCaption(LoadResString(FicheParamsInfosDynamiques_RS_Fermer));
    FBtn_Fermer->SetModalResult(1);
    FBtn_Fermer->OnClick = [this] { hide(); };

    // The boxes tell the user's clicks; the status setter initialises them without a word.
    FCB_ActiverAssistance->OnClick = [this](TSXCustomCBRB&) { AssistanceCliquee(); };
    FCB_ActiverAffichage->OnClick = [this](TSXCustomCBRB&) { StatutDepuisCases(); };

    // The constants measure the client area, so the borders and the height taken by the frame are
    // added: a window 40 pixels taller than its client becomes 200 high.
    resize(KLargeurClient + 2 * BorderWidth(), KHauteurClient + height() - client->height());
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect g = geometry();
        g.moveCenter(ecran->availableGeometry().center());
        move(g.topLeft());
    }
}

// The number is stored as given. A value such as 5 shows like 2, first box ticked and second
// clear, and is returned as 5 if no box is clicked.
void TFicheParamsInfosDynamiques::SetStatut(int AValeur)
{
    FStatut = AValeur;
    FCB_ActiverAssistance->InitialiserChecked(AValeur != 0);
    FCB_ActiverAffichage->setEnabled(AValeur != 0);
    FCB_ActiverAffichage->InitialiserChecked(AValeur == 1);
}

void TFicheParamsInfosDynamiques::SetExplications(const QString& ATexte)
{
    FLabelExplications->setText(ATexte);
}

void TFicheParamsInfosDynamiques::StatutDepuisCases()
{
    if (!FCB_ActiverAssistance->Checked())
        FStatut = 0;
    else
        FStatut = FCB_ActiverAffichage->Checked() ? 1 : 2;
}

// Clearing the first box also clears and disables the second. Ticking it again does not restore
// the second, so the status goes from 1 to 0 and then to 2.
void TFicheParamsInfosDynamiques::AssistanceCliquee()
{
    StatutDepuisCases();
    const bool assistance = FCB_ActiverAssistance->Checked();
    if (!assistance)
        FCB_ActiverAffichage->InitialiserChecked(false);
    FCB_ActiverAffichage->setEnabled(assistance);
}

// AStatut is both input and output. The way the window was closed is not looked at, so the status
// is written back each time it has been shown; if the created widget is not this form, the value
// stays unchanged.
void TFicheParamsInfosDynamiques::ParametrerInfosDynamiques(const QString& ATexteExplication, int& AStatut)
{
    const auto classe = [](QWidget* AProprietaire) -> QWidget* { return FairePossede<TFicheParamsInfosDynamiques>(AProprietaire).release(); };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    // Without a skin manager the form is created directly. Either way this owner frees it, on the
    // early return too.
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    auto* fiche = dynamic_cast<TFicheParamsInfosDynamiques*>(fenetre.get());
    if (!fiche)
        return;
    fiche->SetExplications(ATexteExplication);
    fiche->SetStatut(AStatut);
    fiche->Afficher();
    AStatut = fiche->Statut();
}

} // namespace orv
