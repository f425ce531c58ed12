/*
 * The eye is rebuilt rather than updated: construction and each change of the filter setting go
 * through Placer, which removes the old button, asks the list for a new one and dresses it for the
 * current state. The subscription made in the constructor leads back to Placer through the
 * settings' publisher and is undone in the destructor. List and button are held by QPointer, so
 * either may disappear first.
 */
#include "display/principal/BoutonOeil.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/GestionSkin.h"
#include "core/objet/DictionnaireExtensions.h"
#include "core/trace/Publisher.h"
#include "core/trace/PublisherStd.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

namespace orv {

namespace {

// One source for the event path, so that subscribing and unsubscribing name exactly the same
// event.
QStringList EvenementFiltrage()
{
    return TParametresUtilisateur::Evenement(uint32_t(TypeOperation::cNotifApresModification),
                                             QStringLiteral("FiltrageDonnees"));
}

} // namespace

TBoutonOeil::TBoutonOeil(TSXSkinListe* AListe, TParametresUtilisateur* AParametresUtilisateur, int32_t AAffichage,
                         std::function<void()> AOuvrirPreferences, std::function<void()> ASurFiltrageModifie)
    : FListe(AListe), FParametresUtilisateur(AParametresUtilisateur), FAffichage(AAffichage),
      FOuvrirPreferences(std::move(AOuvrirPreferences)), FSurFiltrageModifie(std::move(ASurFiltrageModifie))
{
    // Without settings or without a publisher the eye is still placed, but it follows no change.
    if (FParametresUtilisateur && FParametresUtilisateur->Publisher) {
        FPublisher = FParametresUtilisateur->Publisher;
        FPublisher->Abonner(EvenementFiltrage(),
                            TypeCallbackNotification::De<&TBoutonOeil::SurModificationFiltrage>(this));
    }
    Placer();
}

TBoutonOeil::~TBoutonOeil()
{
    // The callback holds a plain pointer to this object, so it must be withdrawn before the object
    // goes.
    if (FPublisher)
        FPublisher->Desabonner(EvenementFiltrage(),
                               TypeCallbackNotification::De<&TBoutonOeil::SurModificationFiltrage>(this));
    if (FListe && FBtnOeil)
        FListe->EnleverUnBouton(Qt::Horizontal, FBtnOeil);
    FListe = nullptr;
    FParametresUtilisateur = nullptr;
}

void TBoutonOeil::SurModificationFiltrage(TPublisher*, const QStringList&, void*)
{
    // The eye is replaced before the callback runs, so the callback already finds the new button
    // through Bouton().
    Placer();
    if (FSurFiltrageModifie)
        FSurFiltrageModifie();
}

void TBoutonOeil::Placer()
{
    if (!FListe)
        return;
    // Removing the previous button first keeps repeated calls from piling eyes up in the
    // scroll-bar area.
    if (FBtnOeil)
        FListe->EnleverUnBouton(Qt::Horizontal, FBtnOeil);
    FBtnOeil = FListe->AjouterUnBouton(Qt::Horizontal, 0);
    if (!FBtnOeil)
        return;
    // Named so that the screen tour and the tests find the eye among the list's buttons.
    FBtnOeil->setObjectName(QStringLiteral("BtnOeil"));
    const bool actif = FParametresUtilisateur && FParametresUtilisateur->FiltrageDonneesActif();
    if (actif) {
        // Both eyes are single pictures: each state of the button shows the whole picture.
        FBtnOeil->SetGraphic(BandeDeSixCellules(ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("OeilPourScroll"))));
        FBtnOeil->setToolTip(Txt_(u"SupConstReductionContenuListesActive"));
    } else {
        QImage image;
        if (IPtr<IGestionSkin> skin = DonnerExtension<IGestionSkin>())
            image = skin->ChargerImageSkinnee(QStringLiteral("OeilPourScrollInactif"), FAffichage, false);
        // The plain resource stands in when there is no skin manager or when it gives no image for
        // this display kind.
        if (image.isNull())
            image = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("OeilPourScrollInactif"));
        FBtnOeil->SetGraphic(BandeDeSixCellules(image));
        FBtnOeil->setToolTip(QString());
    }
    FBtnOeil->setAttribute(Qt::WA_AlwaysShowToolTips);
    FBtnOeil->OnClick = [this] { Click(); };
}

void TBoutonOeil::Click()
{
    // A click made during an in-place input only ends that input; the preferences need another
    // click.
    if (TerminerSaisieDynamique(false))
        return;
    if (FOuvrirPreferences)
        FOuvrirPreferences();
}

} // namespace orv
