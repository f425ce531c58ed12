/*
 * Gives the nodes of the display tree their activation check, their colours and their widgets.
 * Constructors that take a parent route the node's activation question to the root, which refuses
 * when it had to end an in-place input. Reading and writing a group's colours pass through the
 * same grey test. Instancier goes through CreerInstance to the program's registry, so a screen
 * must register its classes beforehand for its own frames to appear.
 */
#include "display/arbre/SXArbreAffichage.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/SaisieDynamique.h"
#include "controls/skin/CouleurFenetreEvenements.h"
#include "core/objet/MulticastEvent.h"
#include "display/arbre/InterfacesAffichage.h"
#include "display/arbre/RegistreClassesCadres.h"

#include <QImage>
#include <QWidget>

namespace orv {

namespace {

// Every node created inside a tree asks the root; a work group outside a collection hands its
// own question on.
void RouterActivation(TObjetAffichage& ANoeud, TGroupeDeTravail* AGroupe)
{
    if (!AGroupe)
        return;
    if (TGroupesDeTravail* racine = AGroupe->GroupesDeTravail()) {
        // The handler holds the root by bare pointer, so the root must outlive any activation of
        // the node. The call is virtual, so a derived root gives its own answer.
        ANoeud.OnQueryActivate = [racine](TObjetAffichage& o, bool interfaceUtilisateur, bool& accepte) {
            racine->OnQueryActivation(o, interfaceUtilisateur, accepte);
        };
    } else {
        ANoeud.OnQueryActivate = AGroupe->OnQueryActivate;
    }
}

} // namespace

const QPixmap& TSXOnglet::GetImage(const QString& AIdentifiant)
{
    // The upper-case key makes "Liste" and "LISTE" share one picture, while the loader receives
    // the name as the first caller wrote it.
    const QString cle = AIdentifiant.toUpper();
    auto trouve = FListeImage.find(cle);
    if (trouve == FListeImage.end())
        trouve = FListeImage.insert(cle, QPixmap::fromImage(ChargerGraphiqueRessource(TypeClasseGraphique::Png, AIdentifiant)));
    return *trouve;
}

void TSXGroupesDeTravail::SetJeuCouleursFenetre(const TJeuxCouleurs& AJeu)
{
    FJeuCouleursFenetre = AJeu;
    if (!FGestionnaireEvenements)
        return;
    FGestionnaireEvenements->Event<TJeuCouleursFenetreChangeEvent>().Invoquer(AJeu);
    FGestionnaireEvenements->Event<TCouleurFenetreGlobaleAMettreAJourEvent>().Invoquer();
}

void TSXGroupesDeTravail::OnQueryActivation(TObjetAffichage&, bool, bool& AActivate)
{
    AActivate = !TerminerSaisieDynamique(false);
}

TSXGroupeDeTravail::TSXGroupeDeTravail(const QString& AID) : TGroupeDeTravail(AID) {}

TSXGroupeDeTravail::TSXGroupeDeTravail(TGroupesDeTravail* AParent, const QString& AID)
    : TGroupeDeTravail(AParent, AID)
{
    // Routes the question only if the base constructor really left the group attached to AParent.
    if (AParent && Parent() == AParent)
        RouterActivation(*this, this);
}

bool TSXGroupeDeTravail::EnGris() const
{
    const TGroupesDeTravail* racine = GroupesDeTravail();
    return racine && racine->AffichageEnGris;
}

TJeuxCouleurs TSXGroupeDeTravail::GetJeuxCouleurs() const
{
    return EnGris() ? JeuCouleursGris() : FJeuxCouleurs;
}

void TSXGroupeDeTravail::SetJeuxCouleurs(const TJeuxCouleurs& AJeu)
{
    if (!EnGris())
        FJeuxCouleurs = AJeu;
}

void TSXGroupeDeTravail::SetJeuxCouleursDefaut(const TJeuxCouleurs& AJeu)
{
    // The default is stored even while the tree is greyed; the call below then leaves the current
    // set unchanged.
    FJeuxCouleursDefaut = AJeu;
    SetJeuxCouleurs(AJeu);
}

TSXOnglet::TSXOnglet(TOnglets* AParent, const QString& AID) : TOnglet(AParent, AID)
{
    RouterActivation(*this, GroupeDeTravailDeOnglet());
}

TSXAffichage::TSXAffichage(TAffichages* AParent, const QString& AID) : TAffichage(AParent, AID)
{
    RouterActivation(*this, GroupeDeTravailDeAffichage());
}

void TSXAffichage::SetClassFichePeriode(const QString& AClasse)
{
    FClassFichePeriode = AClasse;
    AvecPeriodes = !AClasse.isEmpty();
}

bool TSXAffichage::AffichageCourantFixe() const
{
    switch (GenreSplitAffichage) {
    case TypeGenreSplitAffichage::gsaAucun:
        return true;
    case TypeGenreSplitAffichage::gsaSimple:
        return false;
    case TypeGenreSplitAffichage::gsaSelonContexte:
        // The answer is the reverse of the context's: with the base EstLargeurFixeSelonContexte,
        // which returns false, this gives true.
        return !EstLargeurFixeSelonContexte();
    }
    return true;
}

QWidget* TSXAffichage::CreerInstance(QWidget* AZoneClient, const QString& AClasse) const
{
    return TRegistreClassesCadres::Programme().Creer(AClasse, AZoneClient);
}

void TSXAffichage::Instancier(QWidget* AZoneClient, IAffichageListe*& AListePrimaire, IAffichage*& AAffichage,
                              IAffichageListe*& AListeSecondaire) const
{
    // All three outputs are cleared before any maker runs, so an exception from one leaves no
    // stale pointer in those not yet set.
    AListePrimaire = nullptr;
    AAffichage = nullptr;
    AListeSecondaire = nullptr;
    // The cast goes sideways from the widget to its interface, and a null widget from an empty
    // name simply gives null.
    AListePrimaire = dynamic_cast<IAffichageListe*>(CreerInstance(AZoneClient, ClassListePrimaire));
    AListeSecondaire = dynamic_cast<IAffichageListe*>(CreerInstance(AZoneClient, ClassListeSecondaire));
    AAffichage = dynamic_cast<IAffichage*>(CreerInstance(AZoneClient, ClassAffichage));
}

} // namespace orv
