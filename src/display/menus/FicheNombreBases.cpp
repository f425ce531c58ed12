/*
 * Builds the dialog in code, fills its list with the permitted numbers and, on validation, hands
 * the chosen one to the shared source and runs the rebuild callback. Parametrer creates the form,
 * prepares it, shows it and returns its result. Preparer has to run before the form is shown,
 * since the constructor leaves the list empty. Validation is open only while the choice differs
 * from the source's number.
 */
#include "display/menus/FicheNombreBases.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/skin/IGestionSkin.h"
#include "core/fichiers/RegistreApplication.h"
#include "display/menus/Messages.h"
#include "display/menus/SXReouvertureBases.h"
#include "platform/rtl/Possede.h"

#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

constexpr int KLargeurClientNombreBases = 334;
constexpr int KHauteurClientNombreBases = 85;

} // namespace

TFicheNombreBases::TFicheNombreBases(TSourceBasesRecentes& ASource, std::function<void()> AReconstruire, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FSource(ASource), FReconstruire(std::move(AReconstruire))
{
    setObjectName(QStringLiteral("FicheNombreBases"));
    SetCaption(LoadResString(SXReouvertureBases_RS_Parametrage));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    QFont police(QStringLiteral("Arial"));
    police.setPixelSize(12);
    client->setFont(police);
    FLabelNombreBases = new QLabel(LoadResString(SXReouvertureBases_RS_NombreBases), client);
    FLabelNombreBases->setObjectName(QStringLiteral("LabelNombreBases"));
    FLabelNombreBases->move(16, 5);
    FLabelNombreBases->adjustSize();
    FLabelAfficherMenuRouvrir = new QLabel(LoadResString(SXReouvertureBases_RS_AfficherMenuRouvrir), client);
    FLabelAfficherMenuRouvrir->setObjectName(QStringLiteral("LabelAfficherMenuRouvrir"));
    FLabelAfficherMenuRouvrir->move(16, 21);
    FLabelAfficherMenuRouvrir->adjustSize();
    FComboNombreBases = FairePossede<TSXbsSkinComboBox>(client).release();
    FComboNombreBases->setObjectName(QStringLiteral("ComboNombreBases"));
    FComboNombreBases->setGeometry(275, 9, 54, 20);
    FComboNombreBases->OnChange = [this] { MettreAJourBoutons(); };
    FBtnAnnuler = FairePossede<TSXbsSkinButton>(client).release();
    FBtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    FBtnAnnuler->setGeometry(179, 51, 75, 26);
    FBtnAnnuler->SetCaption(LoadResString(SXReouvertureBases_RS_Annuler));
    FBtnAnnuler->OnClick = [this] { hide(); };
    FBtnValider = FairePossede<TSXbsSkinButton>(client).release();
    FBtnValider->setObjectName(QStringLiteral("BtnValider"));
    FBtnValider->setGeometry(254, 51, 75, 26);
    FBtnValider->SetCaption(LoadResString(SXReouvertureBases_RS_Valider));
    FBtnValider->OnClick = [this] { BtnValiderClick(); };

    // The height adds what the form takes beyond its client, measured now, and the width one
    // border per side, to leave the client area the two constants. Centring comes after, as it
    // depends on the final size.
    resize(KLargeurClientNombreBases + 2 * BorderWidth(), KHauteurClientNombreBases + height() - client->height());
    if (const QScreen* ecran = QGuiApplication::primaryScreen()) {
        QRect g = geometry();
        g.moveCenter(ecran->availableGeometry().center());
        move(g.topLeft());
    }
}

void TFicheNombreBases::Preparer()
{
    FComboNombreBases->InitClear();
    for (int n = 1; n <= NombreMaxBasesMemorisees; ++n)
        FComboNombreBases->InitAddStrComboBox(QString::number(n));
    // Index 0 stands for 1. A source number of 25 selects 20, which differs from it, so the update
    // below enables validation at once.
    FComboNombreBases->InitIndex(std::clamp(FSource.Nombre(), 1, NombreMaxBasesMemorisees) - 1);
    MettreAJourBoutons();
}

int32_t TFicheNombreBases::NombreChoisi() const
{
    // An index of -1 gives 0, which BtnValiderClick refuses.
    return FComboNombreBases->ItemIndex() + 1;
}

void TFicheNombreBases::MettreAJourBoutons()
{
    // Compared with the source, not with the last choice: going back to the number in force
    // disables validation again.
    if (NombreChoisi() == FSource.Nombre()) {
        FBtnValider->setEnabled(false);
        FBtnAnnuler->setFocus();
    } else {
        FBtnValider->setEnabled(true);
        FBtnValider->setFocus();
        FBtnAnnuler->SetCaption(LoadResString(SXReouvertureBases_RS_Annuler));
    }
}

void TFicheNombreBases::BtnValiderClick()
{
    const int32_t nombre = NombreChoisi();
    if (nombre < 1)
        return;
    // The number is set before the callback runs, so that the lists are rebuilt with the new one.
    FSource.DefinirNombre(nombre);
    if (FReconstruire)
        FReconstruire();
    FValide = true;
    hide();
}

bool TFicheNombreBases::Parametrer(TSourceBasesRecentes& ASource, const std::function<void()>& AReconstruire)
{
    // One factory for both cases: handed to the skin manager when there is one, otherwise called
    // directly without an owner.
    const auto classe = [&ASource, &AReconstruire](QWidget* AProprietaire) -> QWidget* {
        return FairePossede<TFicheNombreBases>(ASource, AReconstruire, AProprietaire).release();
    };
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    // A null window or one of another type ends here with false, the same result as a cancelled
    // dialog.
    auto* fiche = dynamic_cast<TFicheNombreBases*>(fenetre.get());
    if (!fiche)
        return false;
    fiche->Preparer();
    fiche->Afficher();
    return fiche->Valide();
}

} // namespace orv
