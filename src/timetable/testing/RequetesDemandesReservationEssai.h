#pragma once
// Test helper: the booking-request tables over the small base of the queries (courses, course
// relations, parent links, course queries), the request queries over them, and a stand-in of the users base saying which copies' originals still exist and which
// users administer the server profile.

#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/reservations/Module.h"
#include "domain/reservations/RelationDemandeReservationDestinataire.h"
#include "domain/reservations/RelationDemandeReservationRelationCours.h"
#include "timetable/requetes/RequetesAdministreUtilisateur.h"
#include "timetable/requetes/RequetesDemandeReservation.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/testing/RequetesEssai.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"

#include <set>
#include <utility>

namespace orv::test {

// Names from the copies; a copy's original exists unless listed as gone.
class TAdministresFactices : public TRequetesAdministreUtilisateur, public virtual IRequetesAdministreUtilisateur
{
public:
    ORV_INTERFACES(TRequetesAdministreUtilisateur, IRequetesAdministreUtilisateur)

    TAdministresFactices(TXiCopieUtilisateur* ACopies, TXiCopieGroupeUtilisateur* ACopiesGroupes)
        : TRequetesAdministreUtilisateur(ACopies, ACopiesGroupes), FCopies(ACopies), FCopiesGroupes(ACopiesGroupes)
    {
    }

    QString NomAdministre(const TypeAdministre& AAdministre) override
    {
        return AAdministre.Genre == TypeGenreAdministre::User ? FCopies->Get(AAdministre.NumeroAdministre).Nom
                                                              : FCopiesGroupes->Get(AAdministre.NumeroAdministre).Nom;
    }
    bool AdministreExisteDansTableUtilisateur(const TypeAdministre& AAdministre) override
    {
        (void)NomAdministre(AAdministre);   // the copy must exist
        return !Disparus.count({AAdministre.Genre, AAdministre.NumeroAdministre});
    }
    bool LUtilisateurEstAdministrateurDuProfilServeur(uint32_t ANumeroUtilisateur) override
    {
        return Administrateurs.count(ANumeroUtilisateur) != 0;
    }

    std::set<std::pair<TypeGenreAdministre, uint32_t>> Disparus;
    std::set<uint32_t> Administrateurs;

private:
    TXiCopieUtilisateur* FCopies;
    TXiCopieGroupeUtilisateur* FCopiesGroupes;
};

// Creates a copy of the article through the checked operation.
template <class Table, class T>
uint32_t CreerCopieCS(Table& ATable, T AArticle)
{
    return ATable.CreerCS(AArticle);
}

inline TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
{
    TypeDomaine d;
    d.AjouterIntervalle(ADebut, AFin);
    return d;
}

class TDemandesEssai
{
public:
    // The request tables over the queries' base, their kinds declared, and the requesting user's
    // copy. Built and destroyed in the library's source, like the base itself: the tables'
    // construction is compiled once there.
    TDemandesEssai();
    ~TDemandesEssai();
    TDemandesEssai(const TDemandesEssai&) = delete;
    TDemandesEssai& operator=(const TDemandesEssai&) = delete;

    // A placed simple course over the weeks.
    uint32_t Cours(const TypeDomaine& ASemaines, uint32_t APlace = 0)
    {
        return C.UnCours([&](TypeCours& c) {
            c.ParenteCours = TypeParenteCours::CoursSimple;
            c.Etat = TypeEtatCours::Pose;
            c.Place = APlace;
            c.Duree = 2;
            c.DomaineCours = ASemaines;
            c.DomainePotentiel = ASemaines;
        });
    }
    uint32_t Demande(uint32_t ACours, const TypeDomaine& ASemaines,
                     TypeEtatDemandeReservation AEtat = TypeEtatDemandeReservation::tdrDemandeAttente)
    {
        TypeDemandeReservation d;
        Demandes.InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrUtilisateur;
        d.NumeroDemandeur = Demandeur;
        d.NumeroCours = ACours;
        d.DomaineDemande = ASemaines;
        d.EtatDemande = AEtat;
        return Demandes.CreerCS(d);
    }
    // A room given to the course for the weeks on behalf of the request.
    uint32_t Donner(uint32_t ADemande, uint32_t ASalle, const TypeDomaine& ASemaines)
    {
        TypeRelationCours r;
        RelationsCours.InitialiserArticle(r);
        r.NumeroCours = Demandes.Get(ADemande).NumeroCours;
        r.NumeroRessource = ASalle;
        r.Genre = TypeGenreRessource::Salle;
        r.DomaineRelation = ASemaines;
        const uint32_t relation = RelationsCours.CreerCS(r);
        TypeRelationDemandeReservationRelationCours lien;
        lien.NumeroDemandeReservation = ADemande;
        lien.NumeroRelationCours = relation;
        DemandesRelationsCours.CreerCS(lien);
        return relation;
    }
    void Adresser(uint32_t ADemande, TypeGenreAdministre AGenre, uint32_t ANumero)
    {
        TypeRelationDemandeReservationDestinataire r;
        r.NumeroDemandeReservation = ADemande;
        r.Destinataire = TypeAdministre{AGenre, ANumero};
        Destinataires.CreerCS(r);
    }
    uint32_t CopieUtilisateur(const QString& ANom, uint32_t ANoOriginal, uint32_t ANoCopieGroupe = 0)
    {
        return CreerCopieCS(*C.R.Copies, TypeCopieUtilisateur{0, ANoOriginal, ANom, ANoCopieGroupe});
    }
    uint32_t CopieGroupe(const QString& ANom, uint32_t ANoOriginal)
    {
        return CreerCopieCS(C.CopiesGroupes, TypeCopieGroupeUtilisateur{0, ANoOriginal, ANom});
    }

    // A room asked for by the request.
    uint32_t Demander(uint32_t ADemande, uint32_t ASalle,
                      TypeEtatRessourceDemande AEtat = TypeEtatRessourceDemande::erd_InitialLibre)
    {
        TypeRelationDemandeReservationSalleInitiale s;
        s.NumeroDemandeReservation = ADemande;
        s.NumeroRessource = ASalle;
        s.EtatRessourceDemande = AEtat;
        return SallesInitiales.CreerCS(s);
    }

    TBaseRequetesEssai B;
    TTablesCoursEssai& C = B.C;
    TXiRelationCours& RelationsCours = B.RelationsCours;
    TXiDemandeReservationHistoriqueCours Historiques{C.Matieres.get(), C.Types.get()};
    TXiRelationDemandeReservationHistoriqueCoursRessource RessourcesHistorique{&Historiques, C.R.Ressources.get()};
    TXiDemandeReservation Demandes{C.R.Calendriers.get(), C.R.Copies.get(), C.Cours.get(),
                                   &Historiques,          C.R.Ressources.get(), &C.R.Sites};
    TXiRelationDemandeReservationDestinataire Destinataires{&C.CopiesGroupes, C.R.Copies.get(), &Demandes};
    TXiRelationDemandeReservationRelationCours DemandesRelationsCours{&Demandes, &RelationsCours};
    TXiRelationDemandeReservationSalleInitiale SallesInitiales{&Demandes, C.R.Ressources.get()};
    uint32_t Demandeur = 0;
    TAdministresFactices Administres{C.R.Copies.get(), &C.CopiesGroupes};
    TRequetesParametresTemps RequetesTemps{C.Temps.get()};
    TRequetesDemandeReservation Requetes{C.R.Ressources.get(), &Demandes, &SallesInitiales, &Destinataires,
                                         &Historiques, &RessourcesHistorique, &DemandesRelationsCours,
                                         C.R.Copies.get(), C.Cours.get(), &RelationsCours, C.Temps.get(),
                                         &Administres, &RequetesTemps, B.RequetesCours.get()};
};

} // namespace orv::test
