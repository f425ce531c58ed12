#pragma once
// The lines of one course of the printed course list: its blocks of weeks (one over the
// processing weeks, or one per period or per session when the course is detailed), for each
// block the teachers, classes and rooms met over its weeks (a room listed several times
// printed once with its count), one line per resource, placed on the pages, the period text
// of each line, and the course's details on a line that starts the course or a page.
//
//   TConstructeurLignesCours constructeur(table, {40, options, semainesUtilisateur});
//   constructeur.AjouterCours(cours, details);
//
// Threads: the user-interface thread only.

#include "screens/impression/listecours/LignesImpressionCours.h"
#include "screens/impression/listecours/OptionsImpCoursListe.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// A resource of a course and the weeks of its relation to the course.
struct TypeRessourceLigneCours
{
    uint32_t Numero = 0;
    QString Nom;
    TypeDomaine Semaines;
};

// What the lines need of a course; the resources in the course's order.
struct TypeCoursLignesImpression
{
    TypeFamilleLigneCours Famille = TypeFamilleLigneCours::Simple;
    // A child that is the last one of its parent.
    bool DernierFils = false;
    TypeEtatCours Etat = TypeEtatCours::APoser;
    bool Mobile = false;
    bool Fractionnable = false;
    TypeDomaine SemainesPlacees, SemainesPotentielles;
    std::vector<TypeRessourceLigneCours> Profs, Classes, Salles;
    // The printed columns among the teachers, classes, rooms and period.
    bool AvecProfs = true, AvecClasses = true, AvecSalles = true, AvecPeriode = true;
};

// What only the course's owner knows of it: its display row and the paper's own details, the
// start date of its weeks.
class IDetailsLignesCours
{
public:
    virtual ~IDetailsLignesCours() = default;
    // The course's display row and details on a first line framed 15 or 13: the first block's,
    // or a later block's starting a page.
    virtual void RemplirDetails(TypeImpressionCours& ALigne, bool APremierBloc) = 0;
    // The colour of the course's state, the text colour of every column of its lines.
    virtual uint32_t CouleurEtat() = 0;
    // The start-date text of the course over those weeks.
    virtual QString TexteDebut(const TypeDomaine& ASemaines) = 0;
    // The date of the course's day in that week, "le dd mmm".
    virtual QString TexteDateSemaine(uint32_t ASemaine) = 0;
};

struct TypeReglagesLignesCours
{
    int32_t LignesParPage = 40;
    TOptionsImpCoursListe Options;
    // The user's current weeks within the year.
    TypeDomaine SemainesTraitement;
};

class TConstructeurLignesCours
{
public:
    TConstructeurLignesCours(TTableImpressionCours& ATable, const TypeReglagesLignesCours& AReglages)
        : FTable(ATable), FReglages(AReglages) {}

    void AjouterCours(const TypeCoursLignesImpression& ACours, IDetailsLignesCours& ADetails);

    // The course's own weeks: placed when imposed or placed, else potential.
    static TypeDomaine SemainesDuCours(const TypeCoursLignesImpression& ACours);
    // Not imposed nor placed, and mobile.
    static bool EstMobileNonPlace(const TypeCoursLignesImpression& ACours);
    // Sessions with a date: imposed or placed, or to place and neither fractionable nor mobile.
    static bool EstDate(const TypeCoursLignesImpression& ACours);
    // The count of weeks followed by "séance mobile" (below 2) or "séances mobiles".
    static QString TexteSeancesMobiles(const TypeCoursLignesImpression& ACours);

private:
    TTableImpressionCours& FTable;
    TypeReglagesLignesCours FReglages;
};

} // namespace orv
