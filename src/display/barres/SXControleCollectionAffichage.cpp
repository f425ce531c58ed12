/*
 * Keeps a row of tabs in step with a collection of display objects and lays them out in the width
 * available. FList holds one tab per visible object in reverse collection order, which both the
 * placing and the stacking rely on. SetCollectionAffichage builds the tabs, Actualiser reuses
 * those it can, and both lead to OrdonnerOnglets, which a change of current object, width or
 * enabled state also calls for. Tabs dropped from the list are first detached from the shared
 * hover timer and freed later.
 */
#include "display/barres/SXControleCollectionAffichage.h"

#include "controls/objetsaffichage/CollectionAffichage.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "display/barres/UTabTimer.h"
#include "platform/rtl/Possede.h"

#include <QEvent>

#include <algorithm>
#include <memory>

namespace orv {

bool TSXControleCollectionAffichage::SPlacementBoutons = false;

TSXControleCollectionAffichage::TSXControleCollectionAffichage(QWidget* AParent) : QWidget(AParent)
{
    setFont(QFont(QStringLiteral("Arial"), 9));
    FontOngletActif = font();
    FontOngletActif.setBold(true);
    FontOngletInactif = font();
    FontOngletMouseOn = FontOngletActif;
    FClassGraphicTab = [](TSXControleCollectionAffichage* ABarre, TObjetAffichage* AObjet) {
        return FairePossede<TGraphicTab>(ABarre, AObjet).release(); // owned by the bar
    };
    // Virtual calls made in a constructor reach this class's versions, so a derived bar has to
    // apply its own colours and height itself.
    InitialiserCouleursPolices();
    SetHauteurOnglet(20);
}

TSXControleCollectionAffichage::~TSXControleCollectionAffichage()
{
    // The timer must still exist here and may hold a tab of another bar, hence the Barre() test.
    // The child tabs are freed after this body, and without the reset the timer would keep a
    // dangling pointer.
    TUTabTimer& minuterie = Minuterie();
    if (minuterie.Onglet() && minuterie.Onglet()->Barre() == this)
        minuterie.Reinitialiser();
}

TUTabTimer& TSXControleCollectionAffichage::Minuterie() const
{
    return FMinuterie ? *FMinuterie : TUTabTimer::Programme();
}

void TSXControleCollectionAffichage::InitialiserCouleursPolices()
{
    CouleurTexte = Qt::black;
    CouleurTexteActif = Qt::black;
    CouleurTexteInactif = Qt::gray;
    CouleurTexteSurvol = Qt::white;
}

void TSXControleCollectionAffichage::SetHauteurOnglet(int AHauteur)
{
    FHauteurOnglet = AHauteur;
    resize(width(), AHauteur + 3);
}

TGraphicTab* TSXControleCollectionAffichage::OngletDe(const TObjetAffichage* AObjet) const
{
    if (!AObjet)
        return nullptr;
    const auto it = std::find_if(FList.begin(), FList.end(), [AObjet](const TGraphicTab* t) { return t->ObjetAffichage() == AObjet; });
    return it == FList.end() ? nullptr : *it;
}

void TSXControleCollectionAffichage::LibererOnglets()
{
    TUTabTimer& minuterie = Minuterie();
    for (TGraphicTab* tab : FList) {
        if (minuterie.Onglet() == tab)
            minuterie.Reinitialiser();
        // A tab may be inside its own mouse or menu handler: it goes at the next pass.
        tab->hide();
        tab->deleteLater();
    }
    FList.clear();
}

void TSXControleCollectionAffichage::CreerOngletsVisibles()
{
    // For objects A, B, C the list becomes C, B, A. The call to show() is needed because Qt leaves
    // a child added to a visible parent hidden.
    for (int i = FCollectionAffichage->Nombre() - 1; i >= 0; --i) {
        TObjetAffichage* objet = FCollectionAffichage->Objet(i);
        if (!objet->Visible)
            continue;
        TGraphicTab* tab = FClassGraphicTab(this, objet);
        tab->setEnabled(objet->Actif);
        tab->show();
        FList.push_back(tab);
    }
}

void TSXControleCollectionAffichage::SetCollectionAffichage(TCollectionAffichage* ACollection)
{
    Minuterie().Arreter();
    LibererOnglets();
    FCollectionAffichage = ACollection;
    if (!ACollection) {
        update();
        return;
    }
    const TObjetAffichage* courant = ACollection->ObjetAffichageCourant();
    // The replacement is chosen before the tabs are built, so the first layout already knows the
    // current one. A disabled bar leaves the collection's current object untouched and sends no
    // event below.
    if (isEnabled() && (!courant || !courant->Visible || !courant->Actif)) {
        for (int i = ACollection->Nombre() - 1; i >= 0; --i)
            if (ACollection->Objet(i)->Visible) {
                ACollection->SetObjetAffichageCourant(ACollection->Objet(i));
                break;
            }
    }
    CreerOngletsVisibles();
    OrdonnerOnglets();
    if (TGraphicTab* tab = OngletDe(ACollection->ObjetAffichageCourant()); tab && isEnabled())
        NotifierActivation(tab, true);
}

void TSXControleCollectionAffichage::OrdonnerOnglets()
{
    const EnumDrawTexte ancien = FTypeDrawTexte;
    FTypeDrawTexte = EnumDrawTexte::DT_NomCourt;
    // Full names are tried first; if neither mode fits, the short names stay and the row may run
    // past the edge. Two tabs of 73 with an overlap of 5 need 8 + 73 + 68 = 149, and the strict
    // test asks for a width of at least 150.
    for (EnumDrawTexte mode : {EnumDrawTexte::DT_Nom, EnumDrawTexte::DT_NomCourt}) {
        int besoin = 8;
        for (size_t i = 0; i < FList.size(); ++i)
            besoin += FList[i]->LargeurSelonMode(mode) - (i > 0 ? Chevauchement : 0);
        if (besoin < width()) {
            FTypeDrawTexte = mode;
            break;
        }
    }
    for (TGraphicTab* tab : FList) {
        tab->SetTexte(tab->TexteSelonMode(FTypeDrawTexte));
        tab->resize(tab->LargeurSelonMode(FTypeDrawTexte), FHauteurOnglet);
    }
    // FList runs from the last object to the first.
    if (Alignement == Qt::AlignRight) {
        // With a width of 300, a 73-pixel tab goes to 292 - 73 = 219, and the next one ends at
        // 224, overlapping it by 5.
        int droite = width() - 8;
        for (TGraphicTab* tab : FList) {
            tab->move(droite - tab->width(), 0);
            droite = tab->x() + Chevauchement;
        }
    } else {
        int gauche = 8;
        for (auto it = FList.rbegin(); it != FList.rend(); ++it) {
            (*it)->move(gauche, 0);
            gauche = (*it)->x() + (*it)->width() - Chevauchement;
        }
    }
    // The leftmost ends on top of its right neighbour, the current tab on top of all.
    for (TGraphicTab* tab : FList)
        tab->raise();
    if (FCollectionAffichage)
        if (TGraphicTab* courant = OngletDe(FCollectionAffichage->ObjetAffichageCourant()))
            courant->raise();
    ApresDisposition();
    if (ancien != FTypeDrawTexte)
        ApresChangementTexte();
    update();
}

bool TSXControleCollectionAffichage::DemanderActivation(TGraphicTab* ATab)
{
    if (SPlacementBoutons)
        return false;
    bool activer = true;
    if (OnQueryPageActivate)
        OnQueryPageActivate(this, ATab ? ATab->ObjetAffichage() : nullptr, activer);
    return activer;
}

void TSXControleCollectionAffichage::NotifierActivation(TGraphicTab* ATab, bool)
{
    if (OnPageActivate)
        OnPageActivate(this, ATab ? ATab->ObjetAffichage() : nullptr);
}

void TSXControleCollectionAffichage::Actualiser(bool ACourantOnly)
{
    if (!FCollectionAffichage)
        return;
    if (!ACourantOnly) {
        // Tabs are matched by object pointer and taken out of anciens when reused, so a tab keeps
        // its hover state and menu across the refresh. What remains there belongs to objects gone
        // or hidden: with C, B, A and B now hidden, FList becomes C, A and anciens holds B.
        std::vector<TGraphicTab*> anciens;
        anciens.swap(FList);
        for (int i = FCollectionAffichage->Nombre() - 1; i >= 0; --i) {
            TObjetAffichage* objet = FCollectionAffichage->Objet(i);
            if (!objet->Visible)
                continue;
            auto it = std::find_if(anciens.begin(), anciens.end(), [objet](const TGraphicTab* t) { return t->ObjetAffichage() == objet; });
            TGraphicTab* tab = nullptr;
            if (it != anciens.end()) {
                tab = *it;
                anciens.erase(it);
                tab->setEnabled(objet->Actif);
            } else {
                tab = FClassGraphicTab(this, objet);
                tab->setEnabled(objet->Actif);
                tab->show();
            }
            FList.push_back(tab);
        }
        TUTabTimer& minuterie = Minuterie();
        for (TGraphicTab* tab : anciens) {
            if (minuterie.Onglet() == tab)
                minuterie.Reinitialiser();
            tab->hide();
            tab->deleteLater();
        }
    }
    // The layout precedes the event so that the window finds the tabs in place. The event goes out
    // even if the current object did not change.
    if (TGraphicTab* courant = OngletDe(FCollectionAffichage->ObjetAffichageCourant())) {
        courant->raise();
        OrdonnerOnglets();
        NotifierActivation(courant, false);
    }
    OrdonnerOnglets();
}

void TSXControleCollectionAffichage::ActualiserLibelles()
{
    if (!FCollectionAffichage)
        return;
    OrdonnerOnglets();
    ApresChangementTexte();
}

TGraphicTab* TSXControleCollectionAffichage::PermuterSurAffichage(const QString& AAdresse, bool AForcePermuterSurCourant)
{
    const std::optional<QStringList> parties = TCollectionAffichage::SplitAdresse(AAdresse);
    if (!parties || parties->isEmpty())
        return nullptr;
    // Part and ID are put in capitals, so case does not matter; a hidden object has no tab and is
    // not found.
    const QString premier = parties->first().toUpper();
    const auto it = std::find_if(FList.begin(), FList.end(),
                                 [&premier](const TGraphicTab* t) { return t->ObjetAffichage()->ID().toUpper() == premier; });
    if (it == FList.end())
        return nullptr;
    TGraphicTab* resultat = *it;
    TObjetAffichage* objet = resultat->ObjetAffichage();
    // A null result also blocks the activation below, so an address under the current tab switches
    // nothing unless forced.
    if (objet->EstCourant() && !AForcePermuterSurCourant)
        resultat = nullptr;
    // Down the parts: the child named, else the level's current one; an address longer than the
    // tree stops where the tree ends.
    bool dejaCourant = objet->EstCourant();
    // dejaCourant stays true only while each object down the path is current. With three parts
    // whose second is unknown, the walk goes through that level's current object and looks for the
    // third under it.
    for (int i = 1; i < parties->size(); ++i) {
        const TCollectionAffichage* fils = objet->CollectionAffichageFils();
        if (!fils)
            break;
        TObjetAffichage* suivant = fils->ObjetParID(parties->at(i));
        if (!suivant)
            suivant = fils->ObjetAffichageCourant();
        if (!suivant)
            break;
        dejaCourant = dejaCourant && suivant->EstCourant();
        objet = suivant;
    }
    if (resultat && objet->Activer(!dejaCourant, true)) {
        OrdonnerOnglets();
        NotifierActivation(resultat, true);
    }
    return resultat;
}

void TSXControleCollectionAffichage::changeEvent(QEvent* AEvent)
{
    QWidget::changeEvent(AEvent);
    if (AEvent->type() != QEvent::EnabledChange)
        return;
    for (TGraphicTab* tab : FList)
        tab->setEnabled(isEnabled() && tab->ObjetAffichage()->Actif);
    // Without a current object, no tab of a disabled bar keeps the front place or the width of a
    // current one.
    if (!isEnabled() && FCollectionAffichage)
        FCollectionAffichage->SetObjetAffichageCourant(nullptr);
    OrdonnerOnglets();
}

void TSXControleCollectionAffichage::resizeEvent(QResizeEvent* AEvent)
{
    QWidget::resizeEvent(AEvent);
    // The text mode depends on the width, so a resize can switch between names and short names.
    OrdonnerOnglets();
}

} // namespace orv
