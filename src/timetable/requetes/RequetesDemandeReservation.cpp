#include "timetable/requetes/RequetesDemandeReservation.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

using G = TypeGenreAffectationSalle;

TypeDomaine UnionDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine((A.FValeur | B.FValeur) & TypeDomaine::Masque);
}

TypeDomaine DifferenceDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    return TypeDomaine(A.FValeur & ~B.FValeur & TypeDomaine::Masque);
}

std::vector<uint32_t> NumerosTriesUniques(std::set<uint32_t>&& ANumeros)
{
    return std::vector<uint32_t>(ANumeros.begin(), ANumeros.end());
}

} // namespace

TypeGenreAffectationSalle CombinerGenresAffectationSalle(const std::vector<TypeGenreAffectationSalle>& AGenres)
{
    bool gris = false;
    bool couverte = false;
    bool sansSalle = false;
    bool nonCouverte = false;
    for (G g : AGenres) {
        switch (g) {
        case G::AffectationSalle_Aucune: break;
        case G::AffectationSalle_Grise: gris = true; break;
        case G::AffectationSalle_Couverte: couverte = true; break;
        case G::AffectationSalle_AucuneSalle: sansSalle = true; break;
        case G::AffectationSalle_NonCouverte: nonCouverte = true; break;
        }
    }
    if (nonCouverte || (couverte && sansSalle))
        return G::AffectationSalle_NonCouverte;
    if (couverte)
        return G::AffectationSalle_Couverte;
    if (sansSalle)
        return G::AffectationSalle_AucuneSalle;
    return gris ? G::AffectationSalle_Grise : G::AffectationSalle_Aucune;
}

TRequetesDemandeReservation::TRequetesDemandeReservation(TXiRessource* AXiRessource,
    TXiDemandeReservation* AXiDemandeReservation,
    TXiRelationDemandeReservationSalleInitiale* AXiRelationDemandeReservationSalleInitiale,
    TXiRelationDemandeReservationDestinataire* AXiDemandeReservationDestinataire,
    TXiDemandeReservationHistoriqueCours* AXiDemandeReservationHistoriqueCours,
    TXiRelationDemandeReservationHistoriqueCoursRessource* AXiRelationDemandeReservationHistoriqueCoursRessource,
    TXiRelationDemandeReservationRelationCours* AXiRelationDemandeReservationRelationCours,
    TXiCopieUtilisateur* AXiCopieUtilisateur,
    TXiCours* AXiCours,
    TXiRelationCours* AXiRelationCours,
    TParametresTemps* AParametresTemps,
    TRequetesAdministreUtilisateur* ARequetesAdministreUtilisateur,
    TRequetesParametresTemps* ARequetesParametresTemps,
    TRequetesCours* ARequetesCours)
    : FXiRessource(AXiRessource),
      FXiDemandeReservation(AXiDemandeReservation),
      FXiRelationDemandeReservationSalleInitiale(AXiRelationDemandeReservationSalleInitiale),
      FXiDemandeReservationDestinataire(AXiDemandeReservationDestinataire),
      FXiDemandeReservationHistoriqueCours(AXiDemandeReservationHistoriqueCours),
      FXiRelationDemandeReservationHistoriqueCoursRessource(AXiRelationDemandeReservationHistoriqueCoursRessource),
      FXiRelationDemandeReservationRelationCours(AXiRelationDemandeReservationRelationCours),
      FXiCopieUtilisateur(AXiCopieUtilisateur),
      FXiCours(AXiCours),
      FXiRelationCours(AXiRelationCours),
      FParametresTemps(AParametresTemps),
      FRequetesAdministreUtilisateur(ARequetesAdministreUtilisateur),
      FRequetesParametresTemps(ARequetesParametresTemps),
      FRequetesCours(ARequetesCours)
{
}

IRequetesAdministreUtilisateur* TRequetesDemandeReservation::Utilisateurs() const
{
    return dynamic_cast<IRequetesAdministreUtilisateur*>(FRequetesAdministreUtilisateur);
}

bool TRequetesDemandeReservation::AdministreExiste(const TypeAdministre& AAdministre) const
{
    IRequetesAdministreUtilisateur* u = Utilisateurs();
    return !u || u->AdministreExisteDansTableUtilisateur(AAdministre);
}

// ---- rooms and history

std::vector<uint32_t> TRequetesDemandeReservation::ListeSallesAffectees(uint32_t ANumeroDemandeReservation) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d))
        return {};
    std::set<uint32_t> salles;
    switch (d.EtatDemande) {
    case TypeEtatDemandeReservation::tdrDemandeAttente:
        for (uint32_t relation : FXiRelationDemandeReservationRelationCours->ListeRelationCours(ANumeroDemandeReservation))
            salles.insert(FXiRelationCours->Get(relation).NumeroRessource);
        break;
    case TypeEtatDemandeReservation::tdrDemandeValidee:
        for (uint32_t h : ListeRelationHistoriqueRessource(ANumeroDemandeReservation,
                                                           TypeListeGenreRessource{TypeGenreRessource::Salle}))
            salles.insert(FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource);
        break;
    default:
        break;
    }
    return NumerosTriesUniques(std::move(salles));
}

std::vector<uint32_t>
TRequetesDemandeReservation::ListeRelationHistoriqueRessource(uint32_t ANumeroDemandeReservation,
                                                              const TypeListeGenreRessource& AListeGenreRessource) const
{
    TypeDemandeReservation d;
    if (ANumeroDemandeReservation == 0 || !FXiDemandeReservation->TryGet(ANumeroDemandeReservation, d) ||
        d.HistoriqueCours == 0)
        return {};
    std::vector<uint32_t> r;
    for (uint32_t h : FXiRelationDemandeReservationHistoriqueCoursRessource
                          ->NumerosArticlesDeDemandeReservationHistoriqueCoursNumero(d.HistoriqueCours)) {
        const uint32_t ressource = FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource;
        if (FXiRessource->ArticleNumeroEstDeGenre(ressource, AListeGenreRessource))
            r.push_back(h);
    }
    std::sort(r.begin(), r.end());
    return r;
}

TypeRessourceExDynArray
TRequetesDemandeReservation::ListeHistoriqueRessourceEx(uint32_t ANumeroDemandeReservation,
                                                        const TypeListeGenreRessource& AListeGenreRessource) const
{
    TypeRessourceExDynArray r;
    for (uint32_t h : ListeRelationHistoriqueRessource(ANumeroDemandeReservation, AListeGenreRessource))
        r.push_back(FXiRessource->GetRessourceEx(FXiRelationDemandeReservationHistoriqueCoursRessource->Get(h).NumeroRessource));
    return r;
}

// ---- coverage

TypeDomaine TRequetesDemandeReservation::DomaineCouvertureDeRelations(const std::vector<uint32_t>& ARelations) const
{
    TypeDomaine r;
    for (uint32_t relation : ARelations) {
        const TypeRelationCours rc = FXiRelationCours->Get(relation);
        r = UnionDomaines(r, rc.DomaineRelation & FXiCours->GetDomaineUtileDuCours(rc.NumeroCours));
    }
    return r;
}

TypeDomaine TRequetesDemandeReservation::DomaineCouverture(uint32_t ANumeroDemande) const
{
    return DomaineCouvertureDeRelations(FXiRelationDemandeReservationRelationCours->ListeRelationCours(ANumeroDemande));
}

TypeDomaine TRequetesDemandeReservation::DomaineNonCouverture(uint32_t ANumeroDemande) const
{
    const TypeDemandeReservation d = FXiDemandeReservation->Get(ANumeroDemande);
    if (d.NumeroCours == 0)
        return TypeDomaine();
    return DifferenceDomaines(d.DomaineDemande & FXiCours->GetDomaineUtileDuCours(d.NumeroCours),
                              DomaineCouverture(ANumeroDemande));
}

TypeDomaine TRequetesDemandeReservation::GetDomaineAffectationSalle(const TypeDomaine& ADomaineTraitement,
                                                                    uint32_t ANumeroDemande) const
{
    return DifferenceDomaines(ADomaineTraitement, FParametresTemps->DomaineVerrouillage()) &
           DomaineNonCouverture(ANumeroDemande);
}

TypeGenreAffectationSalle TRequetesDemandeReservation::GetGenreAffectationSalle(
    bool APourUtilisateur, const std::vector<uint32_t>& ADemandes) const
{
    std::vector<TypeGenreAffectationSalle> genres;
    genres.reserve(ADemandes.size());
    const uint32_t copie = APourUtilisateur ? FXiCopieUtilisateur->GetCopieUtilisateurDUtilisateurConnecte() : 0;
    for (uint32_t demande : ADemandes) {
        if (APourUtilisateur && !DemandeModifiableParDestinataire(demande, copie)) {
            genres.push_back(G::AffectationSalle_Grise);
            continue;
        }
        if (DomaineNonCouverture(demande).EstVide())
            genres.push_back(G::AffectationSalle_Couverte);
        else if (DomaineCouverture(demande).EstVide())
            genres.push_back(G::AffectationSalle_AucuneSalle);
        else
            genres.push_back(G::AffectationSalle_NonCouverte);
    }
    return CombinerGenresAffectationSalle(genres);
}

TypeGenreAffectationSalle
TRequetesDemandeReservation::GetGenreAffectationSalleDeRelationCours(bool APourUtilisateur,
                                                                     uint32_t ANumeroRelationCours) const
{
    return GetGenreAffectationSalle(APourUtilisateur,
                                    FXiRelationDemandeReservationRelationCours->ListeDemandeReservation(ANumeroRelationCours));
}

// ---- visibility and lists

std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeReservation(const TypeAdministre& AAdministre) const
{
    std::vector<uint32_t> r;
    const TypeEnsembleGenreAdministre tousGenres{TypeGenreAdministre::Grp, TypeGenreAdministre::User};
    for (TypeIter<TypeDemandeReservation> it = FXiDemandeReservation->Articles(); it.Avancer();) {
        const uint32_t demande = it.FSearch.FNumero;
        const TypeTableauAdministre destinataires =
            FXiDemandeReservationDestinataire->ListeDestinataire(demande, tousGenres);
        bool visible = destinataires.empty();
        if (!visible)
            visible = std::any_of(destinataires.begin(), destinataires.end(), [&](const TypeAdministre& d) {
                return ComparerAdministre(d, AAdministre) == 0;
            });
        if (!visible)
            visible = std::none_of(destinataires.begin(), destinataires.end(),
                                   [&](const TypeAdministre& d) { return AdministreExiste(d); });
        if (visible)
            r.push_back(demande);
    }
    std::sort(r.begin(), r.end());
    return r;
}

std::vector<uint32_t> TRequetesDemandeReservation::ListeDemandeDeReservationParCours(uint32_t ANumeroCours,
                                                                                     const TypeDomaine& ADomaine,
                                                                                     bool AEtenduAuPere,
                                                                                     bool AFiltrePresenceDansLeCours) const
{
    const TypeCours cours = FXiCours->Get(ANumeroCours);
    std::set<uint32_t> r;
    const auto examiner = [&](uint32_t ACours) {
        for (uint32_t demande : FXiDemandeReservation->NumerosArticlesDeCoursNumero(ACours)) {
            TypeDomaine w = FXiDemandeReservation->Get(demande).DomaineDemande & ADomaine;
            if (AFiltrePresenceDansLeCours)
                w = w & cours.DomainePotentiel;
            if (!w.EstVide())
                r.insert(demande);
        }
    };
    examiner(ANumeroCours);
    (void)AEtenduAuPere;
    return NumerosTriesUniques(std::move(r));
}

bool TRequetesDemandeReservation::EstLieAUneDemandeDeReservation(const std::vector<uint32_t>& ACours) const
{
    return std::any_of(ACours.begin(), ACours.end(), [&](uint32_t c) {
        return !ListeDemandeDeReservationParCours(c, DomainePlein, true, true).empty();
    });
}

bool TRequetesDemandeReservation::EstLieAUneDemandeDeReservation(uint32_t ANumeroCours,
                                                                 std::vector<uint32_t>& AListeNumeroDemande) const
{
    AListeNumeroDemande = ListeDemandeDeReservationParCours(ANumeroCours, DomainePlein, true, true);
    return !AListeNumeroDemande.empty();
}

// ---- rights

bool TRequetesDemandeReservation::DemandeModifiableParDemandeur(uint32_t ANumeroDemande,
                                                                uint32_t ANumeroCopieUtilisateur,
                                                                uint32_t ANumeroProfesseur) const
{
    TypeDemandeReservation d;
    if (ANumeroDemande == 0 || !FXiDemandeReservation->TryGet(ANumeroDemande, d))
        return false;
    if (d.GenreDemandeur == TypeDemandeurDemandeReservation::ddrUtilisateur)
        return ANumeroCopieUtilisateur != 0 && d.NumeroDemandeur == ANumeroCopieUtilisateur;
    return ANumeroProfesseur != 0 && d.NumeroDemandeur == ANumeroProfesseur;
}

bool TRequetesDemandeReservation::DemandeModifiableParDestinataire(uint32_t ANumeroDemande,
                                                                   uint32_t ANumeroCopieUtilisateur) const
{
    TypeDemandeReservation d;
    if (ANumeroDemande == 0 || !FXiDemandeReservation->TryGet(ANumeroDemande, d) ||
        d.EtatDemande != TypeEtatDemandeReservation::tdrDemandeAttente)
        return false;
    const TypeCopieUtilisateur copie = FXiCopieUtilisateur->Get(ANumeroCopieUtilisateur);
    if (IRequetesAdministreUtilisateur* u = Utilisateurs())
        if (u->LUtilisateurEstAdministrateurDuProfilServeur(copie.NoOriginal))
            return true;
    if (FXiDemandeReservationDestinataire->NumeroRelationDestinataires(
            ANumeroDemande, TypeAdministre{TypeGenreAdministre::User, ANumeroCopieUtilisateur}) != 0)
        return true;
    return copie.NoCopieGroupe != 0 &&
           FXiDemandeReservationDestinataire->NumeroRelationDestinataires(
               ANumeroDemande, TypeAdministre{TypeGenreAdministre::Grp, copie.NoCopieGroupe}) != 0;
}

bool TRequetesDemandeReservation::EstModifiablePar(TypeModeModificationDemande AMode,
                                                   const std::vector<uint32_t>& ADemandes,
                                                   uint32_t ANumeroCopieUtilisateur, uint32_t ANumeroProfesseur) const
{
    return std::any_of(ADemandes.begin(), ADemandes.end(), [&](uint32_t demande) {
        return AMode == TypeModeModificationDemande::mmd_Demandeur
                   ? DemandeModifiableParDemandeur(demande, ANumeroCopieUtilisateur, ANumeroProfesseur)
                   : DemandeModifiableParDestinataire(demande, ANumeroCopieUtilisateur);
    });
}

std::vector<uint32_t>
TRequetesDemandeReservation::FiltreDemandeModifiable(const std::vector<uint32_t>& ADemandes,
                                                     uint32_t ANumeroCopieUtilisateur,
                                                     const TypeEnsembleEtatDemandeReservation& AEtats) const
{
    std::set<uint32_t> r;
    for (uint32_t demande : ADemandes) {
        TypeDemandeReservation d;
        if (demande != 0 && FXiDemandeReservation->TryGet(demande, d) && AEtats.Contient(d.EtatDemande) &&
            DemandeModifiableParDemandeur(demande, ANumeroCopieUtilisateur, 0))
            r.insert(demande);
    }
    return NumerosTriesUniques(std::move(r));
}

std::vector<uint32_t> TRequetesDemandeReservation::FiltreEstModifiablePar(const std::vector<uint32_t>& ADemandes,
                                                                          uint32_t ANumeroCopieUtilisateur) const
{
    std::set<uint32_t> r;
    for (uint32_t demande : ADemandes)
        if (DemandeModifiableParDestinataire(demande, ANumeroCopieUtilisateur))
            r.insert(demande);
    return NumerosTriesUniques(std::move(r));
}

bool TRequetesDemandeReservation::IlYAAuMoinsUnEtatAppartenantA(const std::vector<uint32_t>& ADemandes,
                                                                 uint32_t ANumeroCopieUtilisateur,
                                                                 const TypeEnsembleEtatDemandeReservation& AEtats) const
{
    return !FiltreDemandeModifiable(ADemandes, ANumeroCopieUtilisateur, AEtats).empty();
}

} // namespace orv
