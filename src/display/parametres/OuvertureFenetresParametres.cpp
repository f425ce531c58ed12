#include "display/parametres/OuvertureFenetresParametres.h"

#include "controls/skin/IGestionSkin.h"
#include "core/objet/DictionnaireExtensions.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "display/moteur/MoteurAffichage.h"
#include "display/parametres/FenetreModaleAffichageParametre.h"
#include "platform/rtl/Possede.h"

#include <memory>

namespace orv {

namespace {

void Ouvrir(IMoteurAffichageMenu* AMoteur, const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    if (!AMoteur)
        return;
    // The window shows the engine's initial address when it opens.
    if (!AIDGroupeDeTravail.isEmpty())
        AMoteur->SetAffichageInitial(TMoteurAffichage::AdressePermutation(AIDGroupeDeTravail, AIDOnglet, QString()));
    const auto classe = ClasseFicheModaleAffichageParametre();
    IPtr<IGestionSkin> gestion = DonnerGestionSkin();
    Possede<QWidget> fenetre(gestion ? gestion->CreerFicheSkinnee(classe, nullptr, 1) : classe(nullptr));
    if (auto* fiche = dynamic_cast<TFicheModaleAffichageParametre*>(fenetre.get())) {
        fiche->SetMoteurAffichage(AMoteur);
        fiche->MontrerFiche();
    }
}

} // namespace

std::function<QWidget*(QWidget*)> ClasseFicheModaleAffichageParametre()
{
    return [](QWidget* AProprietaire) -> QWidget* {
        if (const auto& classe = FenetreParametresProgramme().Classe)
            return classe(AProprietaire);
        return CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(AProprietaire);
    };
}

TFenetreParametres& FenetreParametresProgramme()
{
    static TFenetreParametres fenetre;
    return fenetre;
}

void OuvrirFenetreParametres(const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    IPtr<IMoteurAffichageParametre> moteur = DonnerMoteurAffichageParametre();
    if (const auto& ouvrir = FenetreParametresProgramme().Ouvrir) {
        if (moteur)
            ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
        return;
    }
    Ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
}

void OuvrirFenetrePreferences(const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    IPtr<IMoteurAffichageParametresPref> moteur = DonnerMoteurAffichageParametresPref();
    if (const auto& ouvrir = FenetrePreferencesProgramme().Ouvrir) {
        if (moteur)
            ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
        return;
    }
    Ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
}

TFenetrePreferences& FenetrePreferencesProgramme()
{
    static TFenetrePreferences fenetre;
    return fenetre;
}

std::function<QWidget*(QWidget*)> ClasseFichePreferences()
{
    return [](QWidget* AProprietaire) -> QWidget* {
        if (const auto& classe = FenetrePreferencesProgramme().Classe)
            return classe(AProprietaire);
        return CreerFicheModaleAffichageParametre<TFicheModaleAffichageParametre>(AProprietaire);
    };
}

void OuvrirAutreFenetreParametres(const QString& AIDGroupeDeTravail, const QString& AIDOnglet)
{
    const IPtr<IFabriqueMoteursAffichage> fabrique = DonnerExtension<IFabriqueMoteursAffichage>();
    const IPtr<IMoteurAffichageParametre> moteur = fabrique ? fabrique->CreerMoteurAffichageParametre() : nullptr;
    if (!moteur) {
        OuvrirFenetreParametres(AIDGroupeDeTravail, AIDOnglet);
        return;
    }
    if (const auto& ouvrir = FenetreParametresProgramme().Ouvrir) {
        ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
        return;
    }
    Ouvrir(moteur.get(), AIDGroupeDeTravail, AIDOnglet);
}

} // namespace orv
