#pragma once
// The preparation of the courses of an export to Lumerel, inside the run's simulation
// transaction: each placed course to export split into one course a week (the set of one-week
// courses of the run), and each such course of several classes or partition parts related to a
// group of exactly those, found or made.

#include "exchange/lumerel/ParametresExportLumerel.h"

#include <QSet>
#include <QString>

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace orv {

class TBaseXiOV;
struct TContexteExportLumerel;

// The groups of the base by their exact components (classes and partition parts), for the search
// of a group by composition: built once from the resource relations, each new group added, so
// that a search costs a look-up and not a walk of every group.
class TIndexGroupesParComposition
{
public:
    explicit TIndexGroupesParComposition(TBaseXiOV& ABase);
    // The first group, in number order, whose components are exactly AComposants; 0 when none.
    uint32_t Chercher(const std::set<uint32_t>& AComposants) const;
    void Ajouter(uint32_t AGroupe, const QString& ANom, const std::set<uint32_t>& AComposants);
    size_t NombreGroupes() const { return FGroupes.size(); }
    // A group of the base already bears that name.
    bool NomPris(const QString& ANom) const { return FNoms.contains(ANom); }

private:
    std::map<std::set<uint32_t>, uint32_t> FGroupes;
    QSet<QString> FNoms;
};

// A course the preparation splits: it exists, is no parent, is placed, goes to Lumerel, and
// takes place within the period and weeks.
bool EstCoursAPreparer(const TContexteExportLumerel& AContexte, uint32_t ACours);
// Splits the course until each part holds one week (its last week detached each time); every
// part goes into the run's set of one-week courses.
void FractionnerCoursParSemaine(TContexteExportLumerel& AContexte, uint32_t ACours);
// Relates a one-week course of several classes or parts to the group of exactly those.
// ACompteur numbers the "_GR_%.5d" names of the run.
void RegrouperRessourcesDuCours(TContexteExportLumerel& AContexte, uint32_t ACours, TIndexGroupesParComposition& AIndex,
                                uint32_t& ACompteur, TListeGroupesEtCompositions& AGroupes);
// The whole preparation.
void PreparerCoursLumerel(TContexteExportLumerel& AContexte, TListeGroupesEtCompositions& AGroupes);

} // namespace orv
