#pragma once
// The row record of the course lists (TypeAffichageListeCours): a course (or a rubric heading)
// as the course list, the unplaced-courses screen and the printed course lists show it. The
// common part (TypeLigneAffichage) holds the course number (Numero, 0 on a heading), the
// completion flag, the rubric level, rubric and folding flags. A row keeps the sort key of every
// column it was asked for, read from the course sort keys of rules/tri, so that a comparison
// reads two integers and never collates texts.
//
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "data/sql/Couleur.h"
#include "domain/cours/Cours.h"
#include "rules/tri/ClesTriCours.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>

namespace orv {

// The call obligation of a course row: every child (or the course itself) obliges, none does,
// or the children disagree.
enum class TypeAffAppelOblig : uint8_t { aoOui, aoNo, aoMixed };

struct TypeAffichageListeCours : TypeLigneAffichage
{
    // For a row under a rubric: the article of the rubric's heading; 0 otherwise.
    uint32_t FArticleCumulRub = 0;
    // The course's parent; the course itself when it is not a child (0: a child without parent).
    uint32_t FNumeroPere = 0;
    // The article of the parent's row at the same level and under the same rubric; 0 when none.
    uint32_t FArticlePere = 0;
    // Headings: the number of rows under the rubric.
    int32_t FNombreFils = 0;
    // The collation key of the rubric's name (heading and rows under it), for the rubric order.
    QByteArray CleRubrique;

    TypeCours Cours;
    int32_t PremierePlaceFils = 0;
    int32_t PlacePremierFils = 0;
    TypeParenteCours ParenteCours = TypeParenteCours::CoursSimple;
    // The sort key of each column computed for this row (ColCoursBidon: the course number).
    std::array<int32_t, NombreColonnesTriCours> Cles{};

    // Display values (computed when the row is first drawn).
    QString Rubriques;
    TColor Couleur = 0;
    QString Regroupement;
    TColor CouleurRegroupement = 0;
    QString Duree;
    QString DureePlaceeSurPeriode;
    int32_t ValeurDureePlaceeSurPeriode = 0;
    QString DureeAnnuelle;
    int32_t ValeurDureeAnnuelle = 0;
    QString Periode;
    QString PeriodeAnnuelle;
    QString JourHeure;
    QString NbSeance;
    QString NomTypologie;
    TColor CouleurTypologie = 0;
    QString NomMatiere;
    TColor CouleurMatiere = 0;
    QString Professeurs;
    QString Classes;
    QString Salles;
    bool SallesProtegees = false;
    QString Effectif;
    QString EffectifCalcule;
    int32_t ValeurEffCalcule = 0;
    QString Ponderation;
    int32_t ValeurPond = 0;
    QString PonderationT2;
    int32_t ValeurPondT2 = 0;
    QString Cursus;
    QString NomProprietaire;
    QString ProfilUtilisateur;
    bool EstProtege = false;
    QString Memo;
    QString MemoComplet;
    bool MemoEstTronque = false;
    QString Createur;
    QString DernierModifiant;
    QString DateModif;
    QString DerniereModif;
    QString RaisonEchec;
    bool LieADemandeReservation = false;
    bool TousLesFreresOuFilsOntLaMemeDuree = true;
    bool TousLesFreresOuFilsOntLaMemePonderation = true;
    bool TousLesFreresOuFilsOntLaMemePonderationT2 = true;
    bool TousLesFreresOuFilsOntLeMemeEffectifSaisi = true;
    bool TousLesFreresOuFilsOntLaMemeTypologie = true;
    bool TousLesFreresOuFilsOntLeMemeMemo = true;
    bool EstDansDomaineAffichage = false;
    TypeAffAppelOblig TypeAppelOblig = TypeAffAppelOblig::aoOui;
};

} // namespace orv
