/*
 * Forwards each question and order of the free-room screen to the world of the base that is open
 * at that moment. Every method asks FMonde() for the current world, tests the pointer, and passes
 * its arguments on unchanged. With no world, a question returns a fixed default and an order does
 * nothing. The relay holds no timetable data of its own, so whatever is chosen or set lives in the
 * world behind it and goes when that world goes.
 */
#include "screens/planning/libres/MondeRechercheSallesLibresRelais.h"

namespace orv {

uint32_t TMondeRechercheSallesLibresRelais::PlacesParJour() const
{
    // The world is fetched once into a local, tested and used at once, so the pointer that passed
    // the null test is the one called. Keeping it in a member would bring back the pointer to a
    // freed world that the relay exists to avoid.
    IMondeRechercheSallesLibres* m = FMonde();
    // The answer is 0 between bases, as is that of PlacesParHeure, so a caller that divides by
    // either value must test for zero first.
    return m ? m->PlacesParJour() : 0;
}

uint32_t TMondeRechercheSallesLibresRelais::PlacesParHeure() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->PlacesParHeure() : 0;
}

QString TMondeRechercheSallesLibresRelais::DureeEnChaine(uint32_t APlaces) const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // A null QString is returned without a world, and isEmpty() is true for it, so callers need no
    // separate null test.
    return m ? m->DureeEnChaine(APlaces) : QString();
}

TypeDomaine TMondeRechercheSallesLibresRelais::SemainesVerrouillees() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->SemainesVerrouillees() : TypeDomaine();
}

TypeDomaine TMondeRechercheSallesLibresRelais::SemainesTraitement() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->SemainesTraitement() : TypeDomaine();
}

TTempsJoursHoraires TMondeRechercheSallesLibresRelais::TempsJoursHoraires() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->TempsJoursHoraires() : TTempsJoursHoraires();
}

TypeGenreListe TMondeRechercheSallesLibresRelais::GenreListeCourant() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The enumerator is named rather than value-initialised, because TypeGenreListe{} would give
    // whichever enumerator has the value zero.
    return m ? m->GenreListeCourant() : TypeGenreListe::GL_Aucune;
}

uint32_t TMondeRechercheSallesLibresRelais::NombreSelectionnes() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->NombreSelectionnes() : 0;
}

std::optional<TDemandeSelectionnee> TMondeRechercheSallesLibresRelais::DemandeSelectionnee() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The empty optional reads the same as a live world that has no request to give, so the caller
    // cannot tell the two cases apart.
    return m ? m->DemandeSelectionnee() : std::optional<TDemandeSelectionnee>{};
}

TEtatFicheCoursSalles TMondeRechercheSallesLibresRelais::EtatFicheCours() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->EtatFicheCours() : TEtatFicheCoursSalles();
}

bool TMondeRechercheSallesLibresRelais::DroitSallesCoursProteges() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // Rights default to false, so nothing that depends on a user's right opens up while no base is
    // there to grant it.
    return m ? m->DroitSallesCoursProteges() : false;
}

bool TMondeRechercheSallesLibresRelais::ModeModification() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->ModeModification() : false;
}

bool TMondeRechercheSallesLibresRelais::DroitVisualisationReservationSalle() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->DroitVisualisationReservationSalle() : false;
}

std::vector<TFamilleSalles> TMondeRechercheSallesLibresRelais::FamillesSalles() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The list comes back by value: the caller's vector stays its own when the world that filled
    // it goes away.
    return m ? m->FamillesSalles() : std::vector<TFamilleSalles>{};
}

bool TMondeRechercheSallesLibresRelais::SitesActifs() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->SitesActifs() : false;
}

std::vector<TSiteSalles> TMondeRechercheSallesLibresRelais::Sites() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->Sites() : std::vector<TSiteSalles>{};
}

uint32_t TMondeRechercheSallesLibresRelais::RangSiteCoursCourant() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->RangSiteCoursCourant() : 0;
}

std::vector<TModeleCoursSalles> TMondeRechercheSallesLibresRelais::ModelesCours() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->ModelesCours() : std::vector<TModeleCoursSalles>{};
}

uint32_t TMondeRechercheSallesLibresRelais::DureeSansTypologie() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->DureeSansTypologie() : 0;
}

void TMondeRechercheSallesLibresRelais::OuvrirParametresModelesCours()
{
    // Orders declare m inside the if, so it exists just for the guarded call. An order given
    // without a world is dropped, not queued: the next base's world will not receive it.
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->OuvrirParametresModelesCours();
}

uint32_t TMondeRechercheSallesLibresRelais::NombreSallesSelection() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->NombreSallesSelection() : 0;
}

uint32_t TMondeRechercheSallesLibresRelais::NombreSallesExtraites() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->NombreSallesExtraites() : 0;
}

uint32_t TMondeRechercheSallesLibresRelais::NombreSalles() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->NombreSalles() : 0;
}

TypeChampsDuTriSallesLibres TMondeRechercheSallesLibresRelais::ChampTri() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The fallback is a real sort field, not a "none" value. A world sorted by TriCapaciteSL
    // answers that while it lives, and the relay goes back to TriNomSL once it is gone.
    return m ? m->ChampTri() : TypeChampsDuTriSallesLibres::TriNomSL;
}

bool TMondeRechercheSallesLibresRelais::LibresAuMoinsUneSemaine() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->LibresAuMoinsUneSemaine() : false;
}

void TMondeRechercheSallesLibresRelais::DefinirLibresAuMoinsUneSemaine(bool AValeur)
{
    // The value is not remembered here: after DefinirLibresAuMoinsUneSemaine(true) with no world,
    // LibresAuMoinsUneSemaine() still answers false.
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirLibresAuMoinsUneSemaine(AValeur);
}

uint32_t TMondeRechercheSallesLibresRelais::ModeleCoursCourant() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->ModeleCoursCourant() : 0;
}

void TMondeRechercheSallesLibresRelais::DefinirModeleCoursCourant(uint32_t AModele)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirModeleCoursCourant(AModele);
}

uint8_t TMondeRechercheSallesLibresRelais::PerimetreSalles() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The default is 2, not 0: it is the value that the search-backed world also falls back to
    // when given a scope above 2. Change both together.
    return m ? m->PerimetreSalles() : 2;
}

void TMondeRechercheSallesLibresRelais::DefinirPerimetreSalles(uint8_t APerimetre)
{
    // No range check is made here. A value such as 7 goes through as it is, and limiting it is
    // left to the world that stores it.
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirPerimetreSalles(APerimetre);
}

uint32_t TMondeRechercheSallesLibresRelais::DureeRecherche() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->DureeRecherche() : 0;
}

void TMondeRechercheSallesLibresRelais::DefinirDureeRecherche(uint32_t ADuree)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirDureeRecherche(ADuree);
}

TFicheRechercheSalles TMondeRechercheSallesLibresRelais::PreparerFiche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines, uint32_t ADuree)
{
    IMondeRechercheSallesLibres* m = FMonde();
    // Without a world the sheet returned is a default one: neither ASemaines nor ADuree is copied
    // into it.
    return m ? m->PreparerFiche(AMode, ASemaines, ADuree) : TFicheRechercheSalles();
}

void TMondeRechercheSallesLibresRelais::DefinirDureeFiche(uint32_t ADuree)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirDureeFiche(ADuree);
}

void TMondeRechercheSallesLibresRelais::ChangerDomaineRecherche(TypeRechercheSalle AMode, const TypeDomaine& ASemaines)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->ChangerDomaineRecherche(AMode, ASemaines);
}

void TMondeRechercheSallesLibresRelais::InitialiserRechercheSalles()
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->InitialiserRechercheSalles();
}

void TMondeRechercheSallesLibresRelais::LibererRechercheSalles()
{
    // A release that comes after the world has gone does nothing, as a search owned by that world
    // went with it.
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->LibererRechercheSalles();
}

bool TMondeRechercheSallesLibresRelais::RechercherPlacesLibres(TypeRechercheSalle AMode, const std::vector<uint32_t>& ASousFamilles, uint32_t AEffectif, bool AToutesRubriques, bool ASemaineParSemaine, uint32_t ASite)
{
    IMondeRechercheSallesLibres* m = FMonde();
    // False also stands for "no world", so the result alone does not tell a search that never ran
    // from one that ran and returned false.
    return m ? m->RechercherPlacesLibres(AMode, ASousFamilles, AEffectif, AToutesRubriques, ASemaineParSemaine, ASite) : false;
}

uint32_t TMondeRechercheSallesLibresRelais::NombreSallesLibres(uint32_t APlace, bool ASemaineParSemaine, bool& ACouvert) const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // ACouvert is written by the world alone. Without one it keeps the value the caller put in it.
    return m ? m->NombreSallesLibres(APlace, ASemaineParSemaine, ACouvert) : 0;
}

TXiPlaceLibre* TMondeRechercheSallesLibresRelais::TablePlace(uint32_t APlace) const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The relay guards the call, not the pointer it hands out. The table belongs to the world's
    // side, so ask again after a change of base instead of keeping the pointer, and test for null
    // before indexing.
    return m ? m->TablePlace(APlace) : nullptr;
}

TXiSalleLibre* TMondeRechercheSallesLibresRelais::SallesLibres() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // The same rule holds as for TablePlace: null between bases, and not to be kept beyond the
    // world that gave it.
    return m ? m->SallesLibres() : nullptr;
}

TSalleAffichee TMondeRechercheSallesLibresRelais::Salle(const TypeSalleLibre& ALigne) const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->Salle(ALigne) : TSalleAffichee();
}

bool TMondeRechercheSallesLibresRelais::DiagnosticIncompatible(uint32_t APlace) const
{
    IMondeRechercheSallesLibres* m = FMonde();
    // False without a world means that no diagnosis was made, not that the place was found
    // compatible.
    return m ? m->DiagnosticIncompatible(APlace) : false;
}

void TMondeRechercheSallesLibresRelais::DefinirPlaceChoisie(uint32_t APlace)
{
    // The chosen place is stored in the world, so a choice made in one base does not carry over to
    // the next.
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->DefinirPlaceChoisie(APlace);
}

void TMondeRechercheSallesLibresRelais::CumulerSallesChoisies()
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->CumulerSallesChoisies();
}

TypeDomaine TMondeRechercheSallesLibresRelais::DomaineSallesExistantes() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->DomaineSallesExistantes() : TypeDomaine();
}

QString TMondeRechercheSallesLibresRelais::TexteCumulSallesExistantes() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->TexteCumulSallesExistantes() : QString();
}

TypeDomaine TMondeRechercheSallesLibresRelais::DomaineSallesChoisies() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->DomaineSallesChoisies() : TypeDomaine();
}

QString TMondeRechercheSallesLibresRelais::TexteCumulSalles() const
{
    IMondeRechercheSallesLibres* m = FMonde();
    return m ? m->TexteCumulSalles() : QString();
}

bool TMondeRechercheSallesLibresRelais::DeplacerCoursALaPlaceChoisie(TypeRechercheSalle AMode, uint32_t AModele, uint32_t& ASalle)
{
    IMondeRechercheSallesLibres* m = FMonde();
    // Without a world no course moves and ASalle is left as the caller set it.
    return m ? m->DeplacerCoursALaPlaceChoisie(AMode, AModele, ASalle) : false;
}

void TMondeRechercheSallesLibresRelais::MontrerCoursPlace(TypeGenreListe AGenre, uint32_t ASalle)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->MontrerCoursPlace(AGenre, ASalle);
}

void TMondeRechercheSallesLibresRelais::AfficherFicheCoursFlottante(bool AVisible)
{
    if (IMondeRechercheSallesLibres* m = FMonde())
        m->AfficherFicheCoursFlottante(AVisible);
}

} // namespace orv
