/*
 * Serves the default availability page by reading and writing the week grid of the blank resource
 * of a kind, promotions or teachers. The page gets that resource's number from RessourceStandard,
 * then passes it to LireDisponibilites and EcrireDisponibilites. The brush kind lives in the
 * user's settings, with FPinceau as the fallback while there are none.
 */
#include "app/mondes/modelescours/MondeDisponibiliteStandardProgramme.h"

#include "business/occupation/OccupationRessource.h"
#include "data/acces/ServicesOV.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "screens/planning/jourshoraires/TempsJoursHoraires.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QApplication>
#include <QCursor>

namespace orv {

namespace {

// Covers the weeks from 1 to NombreSemainesAnnee, so the defaults are read over the year and not
// over the weeks the user displays.
TypeDomaine SemainesAnnee()
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(1, TypeDomaine::NombreSemainesAnnee));
}

} // namespace

TMondeDisponibiliteStandardProgramme::TMondeDisponibiliteStandardProgramme(TBaseXiOV& ABase)
    : THoteEcranProgramme(ABase), FBase(ABase)
{
}

TMondeDisponibiliteStandardProgramme::~TMondeDisponibiliteStandardProgramme() = default;

TTempsJoursHoraires TMondeDisponibiliteStandardProgramme::Temps()
{
    return TempsJoursHorairesDeBase(FBase);
}

bool TMondeDisponibiliteStandardProgramme::OngletPromotions()
{
    return GenreListeCourant() == TypeGenreListe::GL_Classe;
}

uint32_t TMondeDisponibiliteStandardProgramme::RessourceStandard(TypeRessourceStandard AGenre)
{
    // Anything other than Promotions is treated as the teachers' kind.
    const TypeGenreRessource genre =
        AGenre == TypeRessourceStandard::Promotions ? TypeGenreRessource::Classe : TypeGenreRessource::Professeur;
    // The blank resource of the kind: the one a new resource copies its intervals from.
    return FBase.XiRessource()->NumeroArticleVide(genre);
}

void TMondeDisponibiliteStandardProgramme::LireDisponibilites(uint32_t ARessource, TypeTableauParPlace& ATableau)
{
    // The grid is emptied first because the next call adds to it; what the caller's table held
    // before would otherwise mix with this resource's availabilities.
    ViderTableauParPlace(&ATableau);
    AjouterDisponibilitesRessourceAuTableauParPlace(FBase, ARessource, ATableau, SemainesAnnee());
}

TStatut TMondeDisponibiliteStandardProgramme::EcrireDisponibilites(uint32_t ARessource, const TypeTableauParPlace& ATableau)
{
    return EcrireDisponibilitesRessource(FBase, ARessource, ATableau);
}

TypeGenreDisponibilite TMondeDisponibiliteStandardProgramme::GenrePinceau()
{
    // The settings are looked up at each call, so they take over from FPinceau as soon as they
    // exist.
    const TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase);
    return p ? p->ParametreAffectationDispo.GenreAffectationDispo() : FPinceau;
}

void TMondeDisponibiliteStandardProgramme::DefinirGenrePinceau(TypeGenreDisponibilite AGenre)
{
    // FPinceau is set in both cases, so the choice is kept even when no settings can take it.
    FPinceau = AGenre;
    if (TParametresUtilisateur* p = ParametresUtilisateurDeLaBase(&FBase))
        p->ParametreAffectationDispo.SetGenreAffectationDispo(AGenre);
}

void TMondeDisponibiliteStandardProgramme::Patienter(const QString&, const std::function<void()>& AAction)
{
    // One transaction of a week's places: the wait cursor tells the user while it lasts.
    QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    // The action has finished when this returns. Override cursors stack up, so the one set above
    // needs exactly one restore.
    AAction();
    QApplication::restoreOverrideCursor();
}

const TParametresLibelleHeure* TMondeDisponibiliteStandardProgramme::LibellesHeure()
{
    return FBase.LibelleHeure();
}

IServiceLibelleHeure* TMondeDisponibiliteStandardProgramme::ServiceLibelleHeure()
{
    // The field holds the reference that keeps the service alive behind the bare pointer returned;
    // the next call replaces it, so callers should ask again rather than store the pointer.
    FServiceLibelleHeure = DonnerServiceLibelleHeure(FBase.ListeProxies());
    return FServiceLibelleHeure.get();
}

} // namespace orv
