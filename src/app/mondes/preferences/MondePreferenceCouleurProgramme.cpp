/*
 * Answers the colour page from the engines, skin manager and user settings that exist at the
 * moment of each call; the object itself keeps only the source of the base. Colour sets travel
 * from the page into the skin data and the settings engines, and the refresh methods then make the
 * displays show them. EnregistrerChoixCouleurs reads back what is in force there and writes the
 * set names to the user's settings, so sets have to be applied before it is called. When a service
 * is absent, reads fall back to a default and writes do nothing.
 */
#include "app/mondes/preferences/MondePreferenceCouleurProgramme.h"

#include "controls/skin/IGestionSkin.h"
#include "controls/skin/SXbsSkinData.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/barres/SXControleCollectionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/principal/EcranPrincipal.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

namespace orv {

namespace {

// Shares the ChoixCouleurSkin properties with the set names, but holds an integer colour where
// those entries hold text.
const QString CleCouleurPeriode = QStringLiteral("Domaine");
// Three equal bytes of 240, hence the same light grey whichever end red is stored at.
constexpr int32_t CouleurPeriodeParDefaut = 0xF0F0F0;

// The settings engine and the preferences engine, those registered.
std::vector<IPtr<IMoteurAffichageParametre>> MoteursParametres()
{
    // Holds zero, one or two engines, so callers simply loop and need no null test.
    std::vector<IPtr<IMoteurAffichageParametre>> moteurs;
    if (IPtr<IMoteurAffichageParametre> parametres = DonnerMoteurAffichageParametre())
        moteurs.push_back(parametres);
    // Wrapped again as the parent interface so that both engines fit in one vector.
    if (IPtr<IMoteurAffichageParametresPref> preferences = DonnerMoteurAffichageParametresPref())
        moteurs.push_back(IPtr<IMoteurAffichageParametre>(preferences.get()));
    return moteurs;
}

} // namespace

TSXGroupesDeTravail* TMondePreferenceCouleurProgramme::GroupesPrincipaux()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    return moteur ? moteur->GetGroupesDeTravail() : nullptr;
}

QStringList TMondePreferenceCouleurProgramme::NomsJeux()
{
    // Stays empty without a skin manager; otherwise the names keep the manager's own order.
    QStringList noms;
    if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
        for (int32_t i = 0; i < skin->NombreJeuxCouleurs(); ++i)
            noms << skin->NomJeuxCouleurs(i);
    return noms;
}

bool TMondePreferenceCouleurProgramme::ChercherJeu(const QString& ANom, TJeuxCouleurs& AJeu)
{
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    // Without a manager the search goes to the free function, so a set can still be found by name.
    return skin ? skin->ChercherJeuxCouleurs(ANom, AJeu) : orv::ChercherJeuxCouleurs(ANom, AJeu);
}

TJeuxCouleurs TMondePreferenceCouleurProgramme::JeuSkinData(int32_t ANumero)
{
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    return skin ? skin->GetJeuxCouleursSkinData(ANumero) : JeuxCouleursGris();
}

TJeuxCouleurs TMondePreferenceCouleurProgramme::JeuParDefautSkinData(int32_t ANumero)
{
    const IPtr<IGestionSkin> skin = DonnerGestionSkin();
    if (!skin)
        return JeuxCouleursGris();
    try {
        return skin->GetJeuxCouleursParDefaut(ANumero);
    } catch (const Exception&) {
        // No default recorded for that skin data: the controls' grey set.
        return JeuxCouleursGris();
    }
}

void TMondePreferenceCouleurProgramme::SetJeuSkinData(int32_t ANumero, const TJeuxCouleurs& AJeu)
{
    // A number the manager has no skin data for is ignored, and the caller is not told.
    if (const IPtr<IGestionSkin> skin = DonnerGestionSkin())
        if (TSXbsSkinData* donnees = skin->GetSkinData(ANumero))
            donnees->SetSkinJeuxCouleurs(AJeu);
}

bool TMondePreferenceCouleurProgramme::SetJeuFenetreMoteursParametres(const TJeuxCouleurs& AJeu)
{
    bool change = false;
    // Sets are compared by name alone: one with the same name but other colours is not applied
    // again. The loop goes on after a first change so that both engines follow, and the result is
    // true if at least one of them changed.
    for (const IPtr<IMoteurAffichageParametre>& moteur : MoteursParametres())
        if (TSXGroupesDeTravail* groupes = moteur->GetGroupesDeTravail();
            groupes && groupes->JeuCouleursFenetre().Nom != AJeu.Nom) {
            groupes->SetJeuCouleursFenetre(AJeu);
            change = true;
        }
    return change;
}

void TMondePreferenceCouleurProgramme::RafraichirMoteursParametres()
{
    // Engines whose flag is off are skipped. The flag is lowered for the length of the update and
    // raised again afterwards, which leaves the engine eligible for the next call.
    for (const IPtr<IMoteurAffichageParametre>& moteur : MoteursParametres())
        if (moteur->GetAffichageDoitEtreRaffrechis()) {
            moteur->SetAffichageDoitEtreRaffrechis(false);
            (void)moteur->MettreAJour(false, true);
            moteur->SetAffichageDoitEtreRaffrechis(true);
        }
}

void TMondePreferenceCouleurProgramme::RafraichirGroupesPrincipaux()
{
    TSXGroupesDeTravail* groupes = GroupesPrincipaux();
    TGroupeDeTravail* courant = groupes ? groupes->GroupeDeTravailCourant() : nullptr;
    // Skin data 0 follows the set of the current work group; with no current group it keeps its
    // set, and the bar is still repainted.
    if (courant)
        SetJeuSkinData(0, courant->GetJeuxCouleurs());
    if (TEcranPrincipal* ecran = EcranPrincipal())
        if (TSXControleCollectionAffichage* barre = ecran->ControleCollection())
            barre->update();
}

TParametresUtilisateur* TMondePreferenceCouleurProgramme::Parametres() const
{
    return ParametresUtilisateurDeLaBase(FBase ? FBase() : nullptr);
}

void TMondePreferenceCouleurProgramme::EnregistrerChoixCouleurs()
{
    TParametresUtilisateur* parametres = Parametres();
    if (!parametres)
        return;
    TProprietesAvecEtats& choix = parametres->ChoixCouleurSkin;
    // Empty names are not written, so an earlier choice survives, and neither are unchanged ones:
    // if "Boite" already holds the name skin data 1 answers, Affecter is not called.
    auto ecrire = [&choix](const QString& ACle, const QString& ANom) {
        if (!ANom.isEmpty() && choix.Get(ACle, QString()) != ANom)
            choix.Affecter(ACle, TypeValeurProp::DepuisChaine(ANom));
    };
    ecrire(QStringLiteral("Boite"), JeuSkinData(1).Nom);
    ecrire(QStringLiteral("FicheCours"), JeuSkinData(3).Nom);
    // Each group's choice is filed under its ID; groups of another type than TSXGroupeDeTravail
    // are passed over.
    if (TSXGroupesDeTravail* groupes = GroupesPrincipaux())
        for (int i = 0; i < groupes->Nombre(); ++i)
            if (auto* groupe = dynamic_cast<TSXGroupeDeTravail*>(groupes->GetGroupeDeTravail(i)))
                ecrire(groupe->ID(), groupe->JeuxCouleursReel().Nom);
}

int32_t TMondePreferenceCouleurProgramme::CouleurPeriode()
{
    const TParametresUtilisateur* parametres = Parametres();
    return parametres ? parametres->ChoixCouleurSkin.Get(CleCouleurPeriode, CouleurPeriodeParDefaut)
                      : CouleurPeriodeParDefaut;
}

void TMondePreferenceCouleurProgramme::SetCouleurPeriode(int32_t ACouleur)
{
    // With no connected settings the colour is dropped, and CouleurPeriode goes on answering the
    // default.
    if (TParametresUtilisateur* parametres = Parametres())
        parametres->ChoixCouleurSkin.Affecter(CleCouleurPeriode, TypeValeurProp::DepuisInteger(ACouleur));
}

} // namespace orv
