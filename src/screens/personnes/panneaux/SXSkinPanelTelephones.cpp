/*
 * Keeps the numbers, input masks, title pictures and display options common to the edit and view
 * panels, and pushes them to the rows a subclass has put in FLignes. A change in FTelephones comes
 * back through SurModification to the subclass's SurTelephonesModifies, which refreshes the rows.
 * Option setters store their value before updating the existing rows, so that CreerLignes can read
 * it when it builds new ones. Disposer stacks the visible widgets and sizes the panel to them, so
 * a change of size or visibility has to end there.
 */
#include "screens/personnes/panneaux/SXSkinPanelTelephones.h"

#include "screens/personnes/panneaux/Messages.h"
#include "screens/personnes/panneaux/SXSkinPanelTelephone.h"

#include "controls/mobilier/SXLabel.h"
#include "platform/rtl/Possede.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace orv {

namespace {

constexpr int RetraitPanneauTelephones = 24;
constexpr int EcartTitreTelephones = 3;
constexpr int EcartLignesTelephones = 5;

} // namespace

TSXSkinPanelTelephones::TSXSkinPanelTelephones(QWidget* AParent)
    : TSXCustomSkinPanel(AParent), FMaskEditNumero(panneaux::MsgMasqueTelephone()),
      FMaskEditIndicatif(panneaux::MsgMasqueIndicatif())
{
    PreparerPanneauPersonne(*this);
    // The handler reaches a pure virtual method, so FTelephones must not change before a subclass
    // constructor is running; this constructor only installs it.
    FTelephones.SurModification = [this](TTelephones&) { SurTelephonesModifies(); };
}

void TSXSkinPanelTelephones::SetTelephones(const TTelephones& AValeur)
{
    // Copied field by field through the setters: assigning the whole object would also replace the
    // SurModification installed by the constructor. Each field that differs triggers its own
    // refresh, which therefore runs while the later fields still hold their old values.
    FTelephones.SetFixeNumero(AValeur.FixeNumero());
    FTelephones.SetMobileNumero(AValeur.MobileNumero());
    FTelephones.SetMobileIndicatif(AValeur.MobileIndicatif());
    FTelephones.SetBureauNumero(AValeur.BureauNumero());
    FTelephones.SetAccepteSMS(AValeur.AccepteSMS());
}

void TSXSkinPanelTelephones::SetGestionSMS(bool AValeur)
{
    if (AValeur == FGestionSMS)
        return;
    FGestionSMS = AValeur;
    ActualiserValeurs();
}

void TSXSkinPanelTelephones::SetAvecImageTitre(bool AValeur)
{
    if (AValeur == FAvecImageTitre)
        return;
    FAvecImageTitre = AValeur;
    ActualiserVisibilite();
}

void TSXSkinPanelTelephones::SetGenreTelephones(TypeGenresTelephones AValeur)
{
    FGenresTelephones = AValeur;
    ActualiserVisibilite();
}

void TSXSkinPanelTelephones::SetMaskEditTelNumero(const QString& AValeur)
{
    FMaskEditNumero = AValeur;
    for (TSXSkinPanelTelephone* ligne : FLignes)
        if (ligne)
            ligne->SetMaskEditNumero(AValeur);
    Disposer();
}

void TSXSkinPanelTelephones::SetMaskEditTelIndicatif(const QString& AValeur)
{
    FMaskEditIndicatif = AValeur;
    for (TSXSkinPanelTelephone* ligne : FLignes)
        if (ligne)
            ligne->SetMaskEditIndicatif(AValeur);
    Disposer();
}

void TSXSkinPanelTelephones::DonnerGraphique(TypeGenreTelephone AGenre, const QImage& AImage)
{
    // Kept even when the row does not exist yet, because CreerLignes reads FGraphiques for each
    // row it builds.
    FGraphiques[size_t(AGenre)] = AImage;
    if (TSXSkinPanelTelephone* ligne = Ligne(AGenre))
        ligne->SetGraphiqueTitre(AImage);
    Disposer();
}

void TSXSkinPanelTelephones::Clear()
{
    FTelephones.SetFixeNumero(QString());
    FTelephones.SetMobileNumero(QString());
    FTelephones.SetMobileIndicatif(QString());
    FTelephones.SetBureauNumero(QString());
    FTelephones.SetAccepteSMS(false);
}

void TSXSkinPanelTelephones::DetruireLignes()
{
    // The exchange empties the slot before the local owner deletes the row at the end of the pass,
    // so FLignes never keeps a pointer to a deleted row.
    for (TSXSkinPanelTelephone*& ligne : FLignes)
        const Possede<TSXSkinPanelTelephone> ancienne(std::exchange(ligne, nullptr));
}

void TSXSkinPanelTelephones::ActualiserValeurs()
{
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephone* ligne = Ligne(g)) {
            ligne->SetNumero(FTelephones.NumeroDuGenre(g));
            ligne->SetIndicatif(FTelephones.IndicatifDuGenre(g));
        }
}

void TSXSkinPanelTelephones::ActualiserVisibilite()
{
    const bool aucun = FGenresTelephones.EstVide() || FTelephones.AucunTelephone();
    if (FLabelAucunTelephone)
        FLabelAucunTelephone->setVisible(aucun);
    if (FPanelVide)
        FPanelVide->setVisible(aucun);
    if (FLabelTitre)
        FLabelTitre->setVisible(FAvecImageTitre);
    // One value for all the rows: choosing the mobile kind together with title pictures changes
    // this setting on the fixed and office rows too.
    const bool placeIndicatif = FGenresTelephones.Contient(TypeGenreTelephone::TGTPortable) && FAvecImageTitre;
    for (TypeGenreTelephone g : GenresTelephone)
        if (TSXSkinPanelTelephone* ligne = Ligne(g)) {
            ligne->setVisible(FGenresTelephones.Contient(g));
            ligne->SetForcerPlaceIndicatif(placeIndicatif);
            ligne->SetAvecImageTitre(FAvecImageTitre);
        }
    Disposer();
}

void TSXSkinPanelTelephones::Disposer()
{
    int x = 0;
    // isVisibleTo(this) tells whether the child would show if this panel did, so the layout also
    // works before the panel is on screen.
    if (FPanelVide && FPanelVide->isVisibleTo(this)) {
        FPanelVide->setGeometry(0, 0, RetraitPanneauTelephones, 1);
        x = RetraitPanneauTelephones;
    }
    int y = 0;
    for (TSXLabel* label : {FLabelAucunTelephone, FLabelTitre})
        if (label && label->isVisibleTo(this)) {
            label->adjustSize();
            label->move(x, y);
            // QRect::bottom() is y + height - 1, hence the + 1: a label 16 high at y 0 has its
            // bottom at 15, and the next widget starts at 16 + 3 = 19.
            y = label->geometry().bottom() + 1 + EcartTitreTelephones;
        }
    for (TSXSkinPanelTelephone* ligne : FLignes)
        if (ligne && ligne->isVisibleTo(this)) {
            ligne->move(x, y);
            y = ligne->geometry().bottom() + 1 + EcartLignesTelephones;
        }
    // Measured after the moves, over all visible direct children, spacer and labels included. With
    // none visible both measures are 0 and the panel becomes 1 by 1.
    resize(std::max(DroiteLignes(), 1), std::max(BasLignes(), 1));
}

int TSXSkinPanelTelephones::BasLignes() const
{
    int bas = 0;
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this))
            bas = std::max(bas, w->geometry().bottom() + 1);
    return bas;
}

int TSXSkinPanelTelephones::DroiteLignes() const
{
    int droite = 0;
    for (const QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w->isVisibleTo(this))
            droite = std::max(droite, w->geometry().right() + 1);
    return droite;
}

} // namespace orv
