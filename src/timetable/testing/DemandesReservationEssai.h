#pragma once
// Test helper: booking requests over the courses helper with the rooms and the sub-families they
// name, a teacher who asks and two rooms, the requester's kinds associated with their tables as
// the base does, idents numbered and references declared.

#include "domain/testing/CoursEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/SousFamille.h"

namespace orv::test {

class TTablesDemandesReservationEssai
{
public:
    TTablesDemandesReservationEssai()
    {
        C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(),
                                uint32_t(TypeDemandeurDemandeReservation::ddrProfesseur), C.R.Ressources.get());
        C.InfoParGenre.Declarer(TypeInfoDemandeurDemandeReservation(),
                                uint32_t(TypeDemandeurDemandeReservation::ddrUtilisateur), C.R.Copies.get());
        C.Preparer({&Historiques, &Demandes, &Familles, &SousFamilles, &Salles, &Criteres});
        FProf = C.R.Ressource(TypeGenreRessource::Professeur, QStringLiteral("Curie"));
        FSalleA = C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("A12"));
        FSalleB = C.R.Ressource(TypeGenreRessource::Salle, QStringLiteral("B07"));
    }

    // A request of the teacher for weeks ADebut..AFin, in that state.
    uint32_t Demande(uint32_t ADebut, uint32_t AFin, TypeEtatDemandeReservation AEtat)
    {
        TypeDemandeReservation d;
        Demandes.InitialiserArticle(d);
        d.GenreDemandeur = TypeDemandeurDemandeReservation::ddrProfesseur;
        d.NumeroDemandeur = FProf;
        d.DomaineDemande.AjouterIntervalle(ADebut, AFin);
        d.EtatDemande = AEtat;
        return Demandes.CreerCS(d);
    }
    // The room named by the request, in that state.
    uint32_t Salle(uint32_t ADemande, uint32_t ASalle,
                   TypeEtatRessourceDemande AEtat = TypeEtatRessourceDemande::erd_InitialLibre)
    {
        TypeRelationDemandeReservationSalleInitiale s;
        s.NumeroDemandeReservation = ADemande;
        s.NumeroRessource = ASalle;
        s.EtatRessourceDemande = AEtat;
        return Salles.CreerCS(s);
    }
    // The sub-family named by the request.
    uint32_t Critere(uint32_t ADemande, uint32_t ASousFamille)
    {
        TypeRelationDemandeReservationSousFamille c;
        c.NumeroDemandeReservation = ADemande;
        c.NumeroSousFamille = ASousFamille;
        return Criteres.CreerCS(c);
    }

    TTablesCoursEssai C;
    TXiDemandeReservationHistoriqueCours Historiques{C.Matieres.get(), C.Types.get()};
    TXiDemandeReservation Demandes{C.R.Calendriers.get(), C.R.Copies.get(), C.Cours.get(),
                                   &Historiques,          C.R.Ressources.get(), &C.R.Sites};
    TXiFamille Familles{C.R.Configuration.get(), C.R.Copies.get()};
    TXiSousFamille SousFamilles{C.R.Configuration.get(), &Familles};
    TXiRelationDemandeReservationSalleInitiale Salles{&Demandes, C.R.Ressources.get()};
    TXiRelationDemandeReservationSousFamille Criteres{&Demandes, &SousFamilles};
    uint32_t FProf = 0, FSalleA = 0, FSalleB = 0;
};

} // namespace orv::test
