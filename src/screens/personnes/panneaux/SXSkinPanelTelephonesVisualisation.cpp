/*
 * Builds one read-only row per kind, plus a label and a spacer for the case without a number, and
 * decides which of them show. A change in Telephones runs ActualiserVisibilite, which picks the
 * rows, then ActualiserValeurs, which fills them and settles whether the mobile row offers the SMS
 * request. User actions go out to the host through SurEdition and SurSMSClic. The SMS picture and
 * hints are kept in the panel and passed to the mobile row, while the editing cursor and hint go
 * to the label and all the rows.
 */
#include "screens/personnes/panneaux/SXSkinPanelTelephonesVisualisation.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephoneVisualisation.h"
#include "screens/personnes/panneaux/TexteRogne.h"

#include "controls/listes/CurseursPartages.h"
#include "controls/mobilier/SXLabel.h"
#include "platform/rtl/Possede.h"

#include <QEvent>

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

QString TitreLigneVisualisation(TypeGenreTelephone AGenre)
{
    switch (AGenre) {
    case TypeGenreTelephone::TGTPortable: return panneaux::MsgPortable();
    case TypeGenreTelephone::TGTBureau: return panneaux::MsgBureau();
    default: return panneaux::MsgFixe();
    }
}

} // namespace

TSXSkinPanelTelephonesVisualisation::TSXSkinPanelTelephonesVisualisation(QWidget* AParent)
    : TSXSkinPanelTelephones(AParent), FSMSHint(panneaux::MsgEnvoyerSMS()),
      FHintMenuContextuel(panneaux::MsgClicDroitSMS())
{
    // Runs here because CreerLignes is pure virtual during the base constructor. It also creates
    // FLabelAucunTelephone, which GetHeight, GetWidth and the cursor and hint setters use without
    // a null test.
    CreerLignes();
}

TSXSkinPanelTelephoneVisualisation* TSXSkinPanelTelephonesVisualisation::LigneVisualisation(TypeGenreTelephone AGenre) const
{
    return static_cast<TSXSkinPanelTelephoneVisualisation*>(Ligne(AGenre));
}

void TSXSkinPanelTelephonesVisualisation::Editer()
{
    // Calls a copy, so the host may replace SurEdition from inside its own handler.
    if (const auto surEdition = SurEdition)
        surEdition(*this);
}

void TSXSkinPanelTelephonesVisualisation::CreerLignes()
{
    DetruireLignes();
    const Possede<TSXLabel> ancienLibelle(std::exchange(FLabelAucunTelephone, nullptr));
    const Possede<TSXCustomSkinPanel> ancienVide(std::exchange(FPanelVide, nullptr));
    FLabelAucunTelephone = FairePossede<TSXLabel>(this).release();
    QFont normale = font();
    normale.setBold(false);
    FLabelAucunTelephone->setFont(normale);
    FLabelAucunTelephone->setText(panneaux::MsgAucunTelephone());
    FLabelAucunTelephone->setToolTip(FEditionHint);
    FLabelAucunTelephone->setCursor(CurseurPartage(FEditionCurseur));
    // The label's double click is caught in eventFilter, whereas the rows report an edit request
    // through SurEditition; both end in Editer.
    FLabelAucunTelephone->installEventFilter(this);
    auto* vide = FairePossede<TSXSkinPanel>(this).release();
    PreparerPanneauPersonne(*vide);
    FPanelVide = vide;
    for (TypeGenreTelephone g : GenresTelephone) {
        auto* ligne = FairePossede<TSXSkinPanelTelephoneVisualisation>(this).release();
        ligne->setProperty("genre", int(g));
        ligne->SetAutoSize(true);
        ligne->SetTitre(TitreLigneVisualisation(g));
        ligne->SetMaskEditNumero(MaskEditTelNumero());
        ligne->SetMaskEditIndicatif(MaskEditTelIndicatif());
        ligne->SetNumero(Telephones().NumeroDuGenre(g));
        ligne->SetCurseurEdition(FEditionCurseur);
        ligne->SetHintEdition(FEditionHint);
        ligne->SetAvecImageTitre(AvecImageTitre());
        ligne->SetGraphiqueTitre(FGraphiques[size_t(g)]);
        ligne->SurEditition = [this](TSXSkinPanelTelephoneVisualisation&) { Editer(); };
        // SurSMSClic is read at the time of the click, so the host may set or change it after the
        // rows are built.
        ligne->SurBtnClic = [this](TSXSkinPanelTelephoneVisualisation&) {
            if (const auto surSMSClic = SurSMSClic)
                surSMSClic(*this);
        };
        const bool mobile = g == TypeGenreTelephone::TGTPortable;
        ligne->SetAvecIndicatif(mobile && !RognerTextePersonne(Telephones().MobileNumero()).isEmpty());
        // Provisional: consent and number are not looked at here. The ActualiserValeurs call at
        // the end of this method sets the mobile row again with all the conditions.
        ligne->SetAvecInfoSMS(mobile && GestionSMS());
        ligne->SetGestionMenuContextuel(FAvecMenuContextuel);
        ligne->SetIndicatif(mobile ? RognerTextePersonne(Telephones().MobileIndicatif()) : QString());
        // The fixed and office rows get an empty hint and picture here, and the SMS setters below
        // touch only the mobile row.
        ligne->SetInfoHint(mobile ? FSMSHint : QString());
        ligne->SetInfoGraphique(mobile ? FSMSImage : QImage());
        ligne->SetHintMenuContextuel(mobile ? FHintMenuContextuel : QString());
        FLignes[size_t(g)] = ligne;
    }
    // Visibility comes before values because ActualiserValeurs ends with Disposer: the last layout
    // then sees both the rows shown and their new contents.
    ActualiserVisibilite();
    ActualiserValeurs();
}

void TSXSkinPanelTelephonesVisualisation::SurTelephonesModifies()
{
    // Refreshing the values would not be enough: a number that arrives or disappears also shows or
    // hides its row, and the first or last one swaps the rows with the no-telephone label.
    ActualiserVisibilite();
    ActualiserValeurs();
}

void TSXSkinPanelTelephonesVisualisation::ActualiserValeurs()
{
    TSXSkinPanelTelephones::ActualiserValeurs();
    if (TSXSkinPanelTelephoneVisualisation* mobile = LigneVisualisation(TypeGenreTelephone::TGTPortable)) {
        const bool numero = !RognerTextePersonne(Telephones().MobileNumero()).isEmpty();
        // The prefix follows the number: a row built empty shows it once a number comes.
        mobile->SetAvecIndicatif(numero);
        mobile->SetGestionMenuContextuel(FAvecMenuContextuel);
        // All four conditions are needed. Telephones does not clear the consent when the mobile
        // number is emptied, so the number is tested here as well.
        mobile->SetAvecInfoSMS(GestionSMS() && Telephones().AccepteSMS() &&
                               GenreTelephones().Contient(TypeGenreTelephone::TGTPortable) && numero);
    }
    Disposer();
}

void TSXSkinPanelTelephonesVisualisation::ActualiserVisibilite()
{
    // The base shows a row for each kind chosen, and the loop below narrows that to the kinds with
    // a number, so the base has to run first. With all kinds chosen and only the mobile filled,
    // the base shows three rows and the loop keeps one; spacer and label being hidden, Disposer
    // puts it at (0, 0).
    TSXSkinPanelTelephones::ActualiserVisibilite();
    // Without the spacer Disposer starts at x 0, so the no-telephone label loses its 24-pixel
    // indent when the context menu is on.
    if (FPanelVide && FAvecMenuContextuel)
        FPanelVide->hide();
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephone* ligne = Ligne(g))
            ligne->setVisible(GenreTelephones().Contient(g) && !RognerTextePersonne(Telephones().NumeroDuGenre(g)).isEmpty());
    // Repeated because the base laid out the panel before the spacer and the empty rows were
    // hidden, which would leave gaps between the rows.
    Disposer();
}

bool TSXSkinPanelTelephonesVisualisation::SansTelephone() const
{
    return GenreTelephones().EstVide() || Telephones().AucunTelephone();
}

int TSXSkinPanelTelephonesVisualisation::GetHeight() const
{
    if (SansTelephone())
        return FLabelAucunTelephone->geometry().bottom() + 1;
    // Unlike BasLignes, only the rows count here; the result is 0 when none is visible.
    int bas = 0;
    for (const TSXSkinPanelTelephone* ligne : FLignes)
        if (ligne && ligne->isVisibleTo(this))
            bas = std::max(bas, ligne->geometry().bottom() + 1);
    return bas;
}

int TSXSkinPanelTelephonesVisualisation::GetWidth() const
{
    // The label's position includes the spacer's indent: at x 24 and 100 wide, right() is 123 and
    // the width returned is 124.
    if (SansTelephone())
        return FLabelAucunTelephone->geometry().right() + 1;
    int droite = 0;
    for (const TSXSkinPanelTelephone* ligne : FLignes)
        if (ligne && ligne->isVisibleTo(this))
            droite = std::max(droite, ligne->geometry().right() + 1);
    return droite;
}

void TSXSkinPanelTelephonesVisualisation::SetSMSGraphique(const QImage& AImage)
{
    // Kept as well as passed on, so that CreerLignes can give it to a new mobile row.
    FSMSImage = AImage;
    if (TSXSkinPanelTelephoneVisualisation* mobile = LigneVisualisation(TypeGenreTelephone::TGTPortable))
        mobile->SetInfoGraphique(AImage);
}

void TSXSkinPanelTelephonesVisualisation::SetSMSHint(const QString& AValeur)
{
    if (AValeur == FSMSHint)
        return;
    FSMSHint = AValeur;
    if (TSXSkinPanelTelephoneVisualisation* mobile = LigneVisualisation(TypeGenreTelephone::TGTPortable))
        mobile->SetInfoHint(AValeur);
}

void TSXSkinPanelTelephonesVisualisation::SetEditionCurseur(int AValeur)
{
    FEditionCurseur = AValeur;
    FLabelAucunTelephone->setCursor(CurseurPartage(AValeur));
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephoneVisualisation* ligne = LigneVisualisation(g))
            ligne->SetCurseurEdition(AValeur);
}

void TSXSkinPanelTelephonesVisualisation::SetEditionHint(const QString& AValeur)
{
    FEditionHint = AValeur;
    FLabelAucunTelephone->setToolTip(AValeur);
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephoneVisualisation* ligne = LigneVisualisation(g))
            ligne->SetHintEdition(AValeur);
}

void TSXSkinPanelTelephonesVisualisation::SetMenuContextuel(bool AValeur)
{
    FAvecMenuContextuel = AValeur;
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephoneVisualisation* ligne = LigneVisualisation(g))
            ligne->SetGestionMenuContextuel(AValeur);
    // The spacer depends on this option: when it is turned off, the base can show the spacer again
    // if there is no telephone.
    ActualiserVisibilite();
}

void TSXSkinPanelTelephonesVisualisation::SetHintMenuContextuel(const QString& AValeur)
{
    if (AValeur == FHintMenuContextuel)
        return;
    FHintMenuContextuel = AValeur;
    if (TSXSkinPanelTelephoneVisualisation* mobile = LigneVisualisation(TypeGenreTelephone::TGTPortable))
        mobile->SetHintMenuContextuel(AValeur);
}

bool TSXSkinPanelTelephonesVisualisation::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    if (AObjet == FLabelAucunTelephone && AEvenement->type() == QEvent::MouseButtonDblClick) {
        Editer();
        // Returning true stops the double click from reaching the label; other events go on to the
        // base filter.
        return true;
    }
    return TSXSkinPanelTelephones::eventFilter(AObjet, AEvenement);
}

} // namespace orv
