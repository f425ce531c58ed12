#pragma once
// The solver's diagnostics of one course in an XML test base, the "Diagnostic" child of the
// course element: for the course and for each of its resources, the kinds of diagnostic with
// the places of the week where they occur; and their comparison with the diagnostics computed
// on another base, the regression check of the solver. The base side (the evaluation of the
// course) belongs to the edition's class.
//
//   <Diagnostic><Salle ref="2"><Occupe places="(0..4; 3)"/></Salle><HorsGrille places="(6; 0..9)"/></Diagnostic>

#include "selftest/basexml/Conteneur.h"
#include "selftest/basexml/EnsemblesTextes.h"

#include <vector>

namespace orv {

struct TypeEchecCours
{
    // Per day of the week (from 0), the places of the day (from 0).
    TEnsemblesCardinal Places;
    // Position of the kind in the kinds table.
    uint32_t Diagnostic = 0;
};
using TypeEchecsCours = std::vector<TypeEchecCours>;

struct TypeEchecsCoursRessource
{
    uint32_t Num = 0;
    QString Genre;
    TypeEchecsCours Diagnostics;
};

class TConteneurDiagnostic : public TConteneur
{
public:
    using TConteneur::TConteneur;

    uint32_t LectureEcritureXML(bool AMode, QDomElement& ANode) override;
    bool CompareInfo(const TConteneur& AConteneur) override;

    // The resource kinds of a course, the names of its resource entries.
    static bool IsGenreRessource(const QString& AGenre);

    TypeEchecsCours FEchecCours;
    std::vector<TypeEchecsCoursRessource> FEchecRessource;

private:
    // Records the differences of two lists of entries under "Cours"; false when they differ.
    bool ComparerEchecs(const TypeEchecsCours& APropres, const TypeEchecsCours& AAutres);
    void Erreur(const QString& AMessage);
};

} // namespace orv
