#pragma once
// IContenuFeuillesPresence: what the attendance sheets read of the base for their lessons: the
// students expected, the two heading lines, the student's printed name and promotions. The
// program answers it over the open base; tests hand in a fixed table.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TSeanceFeuillePresence;

class IContenuFeuillesPresence
{
public:
    virtual ~IContenuFeuillesPresence() = default;

    // The students expected at the lesson, in order of name then first name.
    virtual std::vector<uint32_t> ElevesDeSeance(const TSeanceFeuillePresence& ASeance) const = 0;
    // Subject, day, dates and hours; empty when the course no longer exists.
    virtual QString TitreSeance(const TSeanceFeuillePresence& ASeance) const = 0;
    // Teachers, classes and rooms; empty when the course has none of them.
    virtual QString RessourcesSeance(const TSeanceFeuillePresence& ASeance) const = 0;
    // The student's name as the user shows students in lists; false when the student no longer
    // exists.
    virtual bool NomEleve(uint32_t ANumeroEleve, QString& ANom) const = 0;
    // The student's classes, TD and options that are also the lesson's; empty when none.
    virtual QString PromotionsEleve(uint32_t ANumeroEleve, const TSeanceFeuillePresence& ASeance) const = 0;
};

} // namespace orv
