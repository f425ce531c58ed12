#pragma once
// A course of an XML test base on the base side: read from the course table with its resources
// (a parent course with its child courses as son containers, its class, tutorial-group and
// group relations kept only where its children carry them alike), and created through the
// course service: a parent by regrouping its children once they are written, any other course
// with its resources, then its course type, weighting, memo, second weighting, place, lock,
// placeability and head-count. A creation the service refuses is recorded under "Cours", and
// the course is not written; a later step it refuses (a change of type on a course of no week)
// is recorded under "Cours" too, and the course is written without it.

#include "selftest/basexml/ConteneurCours.h"

namespace orv {

class TConteneurCoursOV : public TConteneurCours
{
public:
    using TConteneurCours::TConteneurCours;

    void LectureBase(uint32_t AIBase, uint32_t ANumero) override;
    uint32_t EcritureBase(uint32_t AIBase, uint32_t AResult, const QString& APrefix) override;
    void EcritureRelationsBase(uint32_t AIBase, const QString& APrefix) override;
    // A course reached through its parent, or any course that is not a child course.
    static bool EstRessourceCorrecte(uint32_t AIBase, uint32_t ANumero, uint32_t APere);
    // The potential weeks.
    TypeDomaine DomaineEvalCours() const override { return FDomaine; }

private:
    // A later step of the writing, its refusal recorded under "Cours"; false when refused.
    bool Etape(const QString& AEtape, const std::function<void()>& AEcrire);
};

} // namespace orv
