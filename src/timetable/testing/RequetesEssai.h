#pragma once
// Test helper: a small timetable base in memory for the queries: the course tables (with the
// resources), the student tables, the relations between them and the query objects wired as
// the timetable base wires them. Tables that the tests do not need are left out (null).
//
//   TBaseRequetesEssai b;
//   const uint32_t classe = b.Ressource(TypeGenreRessource::Classe, "6A");
//   const uint32_t cours = b.CoursPlace(2, 3, b.Semaines(1, 10));   // place 2, 3 places
//   b.Lier(cours, classe, b.Semaines(1, 10));

#include "domain/cours/DisponibiliteCours.h"
#include "domain/cours/RelationCours.h"
#include "domain/testing/CursusEssai.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/LiensPartie.h"
#include "domain/ressources/Partition.h"
#include "platform/rtl/Possede.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/RequetesParametresTemps.h"
#include "timetable/requetes/RequetesAbsenceEleve.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/requetes/RequetesDisponibilite.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesLieu.h"
#include "timetable/requetes/RequetesPays.h"
#include "timetable/requetes/RequetesProvince.h"
#include "timetable/requetes/RequetesSites.h"
#include "timetable/requetes/RequetesElevesCours.h"
#include "timetable/requetes/RequetesProfesseurs.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesRessourcesCours.h"
#include "timetable/requetes/RequetesSeance.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/RelationParenteCours.h"
#include "timetable/tables/RelationProfesseurDiplome.h"
#include "timetable/tables/RelationRessourceEleve.h"
#include "timetable/tables/RelationRessourceMatiere.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/testing/ResponsablesEssai.h"

#include <memory>

namespace orv::test {

// The first place of each day in the fixture's grid (20 places a day from Monday).
inline constexpr uint32_t Lundi = 0, Mardi = 20, Mercredi = 40, Jeudi = 60, Vendredi = 80, Samedi = 100;

class TBaseRequetesEssai
{
public:
    // The tables wired as the timetable base wires them, then the query objects over them. Built
    // and destroyed in the library's source: the tables' construction and their indexes are
    // compiled once there rather than in every test that holds such a base.
    TBaseRequetesEssai();
    ~TBaseRequetesEssai();
    TBaseRequetesEssai(const TBaseRequetesEssai&) = delete;
    TBaseRequetesEssai& operator=(const TBaseRequetesEssai&) = delete;

    // The date of a day of a school week (day 0 is the Monday).
    TDateTime Date(uint32_t ASemaine, uint32_t AJour) const
    {
        return TDateTime(C.Temps->FPremiereDate.Valeur() + 7.0 * (ASemaine - 1) + AJour);
    }
    uint32_t Eleve(const QString& ANom, const QString& APrenom = QStringLiteral("Léa"))
    {
        return E.Eleve(ANom, APrenom, TDateTime(double(E.Eleves->NombreArticles() + 30000)));
    }
    // A stay of the student in the resource (0 dates open).
    uint32_t Sejour(uint32_t AEleve, uint32_t ARessource, TDateTime AEntree = TDateTime(),
                    TDateTime ASortie = TDateTime())
    {
        TypeRelationRessourceEleve r;
        Sejours.InitialiserArticle(r);
        r.NumeroEleve = AEleve;
        r.GenreRessource = C.R.Ressources->GenreRessourceNumero(ARessource);
        r.NumeroRessource = ARessource;
        r.DateEntree = AEntree;
        r.DateSortie = ASortie;
        return Sejours.CreerCS(r);
    }

    static TypeDomaine Semaines(uint32_t ADebut, uint32_t AFin)
    {
        TypeDomaine d;
        d.AjouterIntervalle(ADebut, AFin);
        return d;
    }
    static TypeDomaine SemainesDe(std::initializer_list<uint32_t> ASemaines)
    {
        TypeDomaine d;
        for (uint32_t s : ASemaines)
            d.Ajouter(s);
        return d;
    }

    uint32_t Ressource(TypeGenreRessource AGenre, const QString& ANom) { return C.R.Ressource(AGenre, ANom); }
    uint32_t Salle(const QString& ANom, uint32_t ANombreSalles = 1, uint32_t ASite = 0)
    {
        TypeRessource r;
        C.R.Ressources->InitialiserRessource(r, TypeGenreRessource::Salle);
        r.Nom = ANom;
        r.NombreSalles = ANombreSalles;
        r.NumeroSite = ASite;
        return C.R.Ressources->CreerCS(r);
    }
    // A resource relation: AConteneur as resource 1, AComposante as resource 2.
    uint32_t Contenir(uint32_t AConteneur, uint32_t AComposante)
    {
        TypeRelationRessources r;
        RelationsRessources.InitialiserArticle(r);
        r.GenreRessource1 = C.R.Ressources->GenreRessourceNumero(AConteneur);
        r.NumeroRessource1 = AConteneur;
        r.GenreRessource2 = C.R.Ressources->GenreRessourceNumero(AComposante);
        r.NumeroRessource2 = AComposante;
        return RelationsRessources.CreerCS(r);
    }
    // A partition of the class holding the parts.
    uint32_t Partition(uint32_t AClasse, std::initializer_list<uint32_t> AParties)
    {
        TypePartition p;
        Partitions.InitialiserArticle(p);
        p.Nom = QStringLiteral("Partition %1").arg(Partitions.NombreArticles() + 1);
        p.NumeroClasse = AClasse;
        const uint32_t partition = Partitions.CreerCS(p);
        for (uint32_t partie : AParties) {
            TypeRelationRessourcePartition r;
            r.NumeroRessource = partie;
            r.NumeroPartition = partition;
            RelationsPartition.CreerCS(r);
        }
        return partition;
    }
    uint32_t LierParties(uint32_t APartie1, uint32_t APartie2)
    {
        TypeLiensPartie l;
        l.NumeroRessource1 = APartie1;
        l.NumeroRessource2 = APartie2;
        return LiensPartie.CreerCS(l);
    }

    // A course of the kinship and state, at APlace for ADuree places, in the weeks given (its
    // weeks, potential weeks and number of weeks).
    uint32_t Cours(TypeParenteCours AParente, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                   const TypeDomaine& ASemaines)
    {
        return C.UnCours([&](TypeCours& c) {
            c.ParenteCours = AParente;
            c.Etat = AEtat;
            c.Place = APlace;
            c.Duree = ADuree;
            c.DomaineCours = ASemaines;
            c.DomainePotentiel = ASemaines;
            c.NombreSemaines = ASemaines.NombreSemaines();
        });
    }
    uint32_t CoursPlace(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines)
    {
        return Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, APlace, ADuree, ASemaines);
    }
    uint32_t LierPere(uint32_t APere, uint32_t AFils)
    {
        TypeRelationParenteCours l;
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = AFils;
        return Parente.CreerCS(l);
    }
    // A relation of the course with the resource over the weeks.
    uint32_t Lier(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ASemaines)
    {
        TypeRelationCours r;
        RelationsCours.InitialiserArticle(r);
        r.NumeroCours = ACours;
        r.NumeroRessource = ARessource;
        r.Genre = C.R.Ressources->GenreRessourceNumero(ARessource);
        r.DomaineRelation = ASemaines;
        return RelationsCours.CreerCS(r);
    }

    TTablesCursusEssai K;
    TTablesCoursEssai& C = K.C;
    TTablesResponsablesEssai P;
    TTablesElevesEssai& E = P.E;
    TXiRelationRessources RelationsRessources{C.R.Ressources.get()};
    TXiLiensPartie LiensPartie{C.R.Ressources.get()};
    TXiRelationCours RelationsCours{C.Cours.get(), C.R.Ressources.get()};
    TXiRelationParenteCours Parente{C.Cours.get()};
    TXiDisponibiliteCours DisponibilitesCours{C.Cours.get()};
    TXiDisponibiliteRessource DisponibilitesRessources{C.R.Ressources.get()};
    TXiRelationRessourceEleve Sejours{E.Eleves.get(), C.R.Ressources.get()};
    TXiPartition Partitions{C.R.Ressources.get()};
    TXiRelationRessourcePartition RelationsPartition{&Partitions, C.R.Ressources.get()};
    TXiFamille Familles{C.R.Configuration.get(), C.R.Copies.get()};
    TXiSousFamille SousFamilles{C.R.Configuration.get(), &Familles};
    TXiRelationFamille RelationsFamille{C.Cours.get(), &K.Cursus,          E.Eleves.get(), &Familles,
                                        C.Matieres.get(), &K.Modules, C.R.Ressources.get(), &SousFamilles};
    TXiRelationRessourceMatiere RelationsRessourceMatiere{C.Matieres.get(), C.R.Ressources.get()};
    TXiRelationProfesseurDiplome RelationsProfesseurDiplome{C.R.Ressources.get()};

    TParametresLibelleHeure LibelleHeure{C.Temps.get()};
    TRequetesParametresTemps RequetesParametresTemps{C.Temps.get()};
    Possede<TFactoryTypeSemaineEtPlace> Fabrique;
    Possede<TRequetesSalles> RequetesSalles;
    Possede<TRequetesRessources> RequetesRessources;
    Possede<TRequetesClasses> RequetesClasses;
    Possede<TRequetesEleves> RequetesEleves;
    Possede<TRequetesCours> RequetesCours;
    Possede<TRequetesProfesseurs> RequetesProfesseurs;
    Possede<TRequetesRessourcesCours> RequetesRessourcesCours;
    Possede<TRequetesDisponibilite> RequetesDisponibilite;
    Possede<TRequetesSites> RequetesSites;
    Possede<TRequetesLieu> RequetesLieu;
    Possede<TRequetesPays> RequetesPays;
    Possede<TRequetesProvince> RequetesProvince;
    Possede<TRequetesElevesCours> RequetesElevesCours;
    Possede<TRequetesSeance> RequetesSeance;
    Possede<TRequetesAbsenceEleve> RequetesAbsenceEleve;
};

} // namespace orv::test
