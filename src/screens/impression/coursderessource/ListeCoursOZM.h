#pragma once
// TListeCoursOZM: the courses of one printed resource as the timetable printed as a list shows
// them. Its courses (through itself and its related resources: a class's parts and options, a
// grouping's members, a student's promotions) are kept when their state is printed and their
// subject printable, on the printed period's weeks: holidays drop a week unless they count, a
// placed course's first and last weeks are dropped when its day falls outside the period's
// dates, and a mobile course not placed is kept only when the period holds all its weeks. Each
// course gives one row a run of consecutive weeks (or one a lesson), sorted by subject or by
// date and place; the rows of a block (one subject, or one date range) come together.
//
//   TListeCoursOZM liste(TypeGenreListe::GL_Professeur, durand, options, source, false);
//   liste.InitialiserParcours();
//   while (liste.CoursSuivant())
//       if (liste.CoursCourantNouveauBloc()) ...
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "domain/temps/JourOV.h"
#include "platform/rtl/DateTime.h"
#include "printing/aides/RenduCoursOV.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TOptionsOZM;

// A course as one of the printed resource's related resources holds it.
struct TypeCoursTrouveOZM
{
    uint32_t NumeroCours = 0;
    TypeEtatCours Etat = TypeEtatCours::Pose;
    bool Mobile = false;
    bool CoursPere = false;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    // The lessons of a mobile course.
    uint32_t NombreSemaines = 0;
    TypeDomaine DomainePotentiel;
    // The weeks of the related resource in the course (a grouping's or part's widened).
    TypeDomaine DomaineRessource;
    // The weighting's value, a fraction of 36000.
    uint32_t Ponderation = 36000;
};

// The resources of a row over its weeks: counterparts (ranks in the resources' name order),
// rooms (ranks too), sites, and for a teacher the groupings of the course.
struct TypeRessourcesLigneOZM
{
    std::vector<uint32_t> Ressources;
    std::vector<uint32_t> Salles;
    std::vector<uint32_t> Sites;
    std::vector<uint32_t> Groupes;
};

// Where the courses come from: the year's calendar and the program's answers.
struct TSourceListeCoursOZM
{
    TDateTime PremiereDate;
    uint32_t PlacesParJour = 1;
    uint32_t PlacesParHeure = 1;
    TypeJourOV PremierJourOuvre = JourLundi;
    TypeJourOV DernierJourOuvre = 5;

    // The printed resource first, then those whose courses it lists; a student's promotions.
    std::function<std::vector<uint32_t>(TypeGenreListe AGenre, uint32_t ARessource, const TOptionsOZM&)>
        RessourcesAssociees;
    std::function<std::vector<TypeCoursTrouveOZM>(uint32_t ARessource, const TypeDomaine&)> CoursDeRessource;
    // The subject of a course for the printed resource over some weeks; 0 when it has none or
    // it is not printed.
    std::function<uint32_t(const TypeCoursTrouveOZM&, uint32_t ARessourcePrincipale, bool AEleve, const TypeDomaine&)>
        Matiere;
    // The subject's code, label and long label as the set asks, "-" between them.
    std::function<QString(uint32_t AMatiere, TypeRenduMatiere ARendu)> LibelleMatiere;
    // The text of the resource a course was found through (a class, part, option or grouping).
    std::function<QString(uint32_t ARessource, const TOptionsOZM&)> LibelleRessource;
    // Whether a student is in a promotion on a day over some weeks; empty: always.
    std::function<bool(uint32_t AEleve, uint32_t APromotion, TypeJourOV AJour, const TypeDomaine&)> ElevePresent;
    std::function<TypeRessourcesLigneOZM(const TypeCoursTrouveOZM&, uint32_t ARessource, const TypeDomaine&)>
        RessourcesDuCours;
    std::function<uint32_t(uint32_t ACours)> NombreLignesMemo;
    std::function<bool(TDateTime)> EstFerie;
    // The day of a place; empty: the working days from the first one, PlacesParJour a day.
    std::function<TypeJourOV(uint32_t APlace)> JourDeLaPlace;

    TypeJourOV Jour(uint32_t APlace) const;
    TDateTime Date(TypeJourOV AJour, uint32_t ASemaine) const;
    bool Ferie(TDateTime ADate) const { return EstFerie && EstFerie(ADate); }
};

struct TypeInfosCoursListe
{
    uint32_t NumeroCours = 0;
    uint32_t NumeroMatiere = 0;
    uint32_t NumeroRessource = 0;
    QString LibelleMatiere;
    QString LibelleDiplome;
    TDateTime DatePremiereSeance;
    TDateTime DateDerniereSeance;
    TypeDomaine Domaine;
    int32_t PlaceDansJour = 0;
    uint32_t Place = 0;
    uint32_t Duree = 0;
    std::vector<uint32_t> TabRessources;
    std::vector<uint32_t> TabSalles;
    std::vector<uint32_t> TabSites;
    int32_t NombreCoursMobilesNonPlaces = 0;
    uint32_t NombreSemainesPotentiels = 0;
    // Kept from the course for the row's texts.
    TypeEtatCours Etat = TypeEtatCours::Pose;
    bool Mobile = false;
    uint32_t Ponderation = 36000;
};

class TListeCoursOZM
{
public:
    // Fills the list; the options and the source outlive it. AComptabiliserJoursFeries: public
    // holidays are course days.
    TListeCoursOZM(TypeGenreListe AGenreListe, uint32_t ANumeroRessourcePrincipale, const TOptionsOZM& AOptions,
                   const TSourceListeCoursOZM& ASource, bool AComptabiliserJoursFeries);

    bool EstVide() const { return FLignes.empty(); }
    void InitialiserParcours() { FCurseur = -1; }
    // The next row in the chosen order; false past the last.
    bool CoursSuivant();
    const TypeInfosCoursListe& CoursListeCourant() const;
    bool CoursCourantNouveauBloc() const;
    // The lines the current row takes: its most resources, rooms or sites (one at least), and
    // its memo's lines when asked.
    uint32_t NombreMaxRessourcesCoursListeCourant(bool AAvecMemo) const;
    // " (Durée : 3h00)" for the block starting at the current row; empty when nothing to say.
    QString StrTotalDureeCoursMatiereCourante() const;

    uint32_t NumeroRessourcePrincipale() const { return FNumeroRessourcePrincipale; }
    const TOptionsOZM& OptionsCours() const { return FOptions; }
    TypeGenreListe GenreListe() const { return FGenreListe; }
    // The groupings met in a teacher's courses (ranks in the resources' name order), sorted.
    const std::vector<uint32_t>& TableauGroupe() const { return FTableauGroupe; }
    // More than one resource was gathered.
    bool MultiDiplome() const { return FMultiDiplome; }
    // The rows in the chosen order.
    std::vector<TypeInfosCoursListe> Lignes() const;

private:
    void TraiterCours(const TypeCoursTrouveOZM& ACours, uint32_t ARessource, uint32_t AEleve);
    void AjouterLigneCours(const TypeCoursTrouveOZM& ACours, uint32_t ARessource, uint32_t AEleve,
                           const TypeDomaine& ADomaine);
    void Trier();
    bool NouveauBloc(size_t APosition) const;

    TypeGenreListe FGenreListe;
    uint32_t FNumeroRessourcePrincipale;
    const TOptionsOZM& FOptions;
    const TSourceListeCoursOZM& FSource;
    bool FAvecJoursFeries;
    bool FMultiDiplome = false;
    std::vector<TypeInfosCoursListe> FLignes;
    // Positions in FLignes in the chosen order.
    std::vector<size_t> FOrdre;
    std::vector<uint32_t> FTableauGroupe;
    int64_t FCurseur = -1;
};

} // namespace orv
