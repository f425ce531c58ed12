/*
 * Ties the life of the presence editors and their table to the time the frame's display is shown.
 * Entrer creates both, Sortir frees both, and FEntre keeps the two calls balanced however often
 * they come. The editors are shared through free functions and not held by the frame, so a refresh
 * only detaches them from where they were drawn.
 */
#include "screens/parametres/typologies/FicheAffichageDomaineDePresence.h"

#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/RegistreClassesCadres.h"
#include "platform/rtl/Possede.h"
#include "presentation/presence/DomaineDePresence.h"
#include "runtime/application/Dialogues.h"
#include "screens/hote/HoteEcran.h"

#include <QFrame>
#include <QPalette>

#include <memory>

namespace orv {

TFicheAffichageDomaineDePresence::TFicheAffichageDomaineDePresence(QWidget* AProprietaire, IHoteEcran& AHote)
    : TCadreLargeurParClasse(AProprietaire, KLargeursStandard, true), FHote(AHote)
{
    setObjectName(QString::fromLatin1(NomClasse));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
    setPalette(palette);
    FPanel = FairePossede<QFrame>(this).release();
    FPanel->setObjectName(QStringLiteral("PanelAffichageDomaineDePresence"));
    FPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    FPanel->hide();
}

// In a destructor the call reaches this class's own Sortir, even if a derived class overrides it.
TFicheAffichageDomaineDePresence::~TFicheAffichageDomaineDePresence()
{
    // A frame freed while its display is shown still gives the editors back.
    if (FEntre)
        Sortir();
}

void TFicheAffichageDomaineDePresence::Enregistrer(TRegistreClassesCadres& ARegistre, IHoteEcran& AHote)
{
    // The host is captured by reference, so it must live as long as the registry can build frames.
    ARegistre.Enregistrer(QString::fromLatin1(NomClasse), [&AHote](QWidget* AProprietaire) -> QWidget* {
        return TImplFrameAffichage::Construire<TFicheAffichageDomaineDePresence>(AProprietaire, AHote);
    });
}

void TFicheAffichageDomaineDePresence::Entrer()
{
    if (FEntre)
        return;
    // Set before the work, so that if the rebuild throws, Sortir or the destructor still frees
    // what was created.
    FEntre = true;
    CreerObjetsDomaineDePresence();
    ReconstruireDomainesDePresence(FHote.Base(), AvecPatienceDes(DonnerDialoguesApplication()));
}

void TFicheAffichageDomaineDePresence::Sortir()
{
    if (!FEntre)
        return;
    FEntre = false;
    (void)DernierObjetDomaineDePresence();
    LibererDomainesDePresence();
    DetruireObjetsDomaineDePresence();
}

void TFicheAffichageDomaineDePresence::ActualiserCadre(bool)
{
    // Without an engine the identifier is empty and differs from PRESENCE, so nothing is detached.
    if (IdentifiantAffichageCourant(2) == QLatin1String("PRESENCE"))
        (void)DernierObjetDomaineDePresence();
}

QString TFicheAffichageDomaineDePresence::IdentifiantAffichageCourant(int ANiveau) const
{
    const IPtr<IMoteurAffichage> moteur = Moteur();
    return moteur ? moteur->DonnerIDAffichageCourant(ANiveau) : QString();
}

void RafraichirDomainesDePresence()
{
    (void)DernierObjetDomaineDePresence();
}

} // namespace orv
