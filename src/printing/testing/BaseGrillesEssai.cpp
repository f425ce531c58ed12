/*
 * Fills an empty test base once, in the constructor, and keeps the numbers of what it made in
 * public fields for the tests. Resources and subjects come first because the courses are built
 * from their numbers. CoursDe gives a course its subject and its relations, while RessourceListee
 * gives a resource the relation to itself that Rang later looks up.
 */
#include "printing/testing/BaseGrillesEssai.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Matiere.h"
#include "domain/temps/ParametresTemps.h"
#include "printing/communs/RangsRelationsImp.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

namespace orv::test {

TBaseGrillesEssai::TBaseGrillesEssai()
{
    using G = TypeGenreRessource;
    using E = TypeEtatCours;
    Durand = RessourceListee(G::Professeur, QStringLiteral("Durand"));
    Martin = RessourceListee(G::Professeur, QStringLiteral("Martin"));
    Classe6A = RessourceListee(G::Classe, QStringLiteral("6A"));
    TD1 = Ressource(G::TD, QStringLiteral("6A G1"));
    TD2 = Ressource(G::TD, QStringLiteral("6A G2"));
    TD3 = Ressource(G::TD, QStringLiteral("6A G3"));
    // The TDs are related to the class but not to themselves, so their rank is found with the
    // class as container: Rang(TD1, Classe6A).
    for (const uint32_t td : {TD1, TD2, TD3})
        Relier(Classe6A, td);
    Partition(Classe6A, QStringLiteral("Groupes"), {TD1, TD2, TD3});
    Salle101 = Salle(QStringLiteral("101"));
    Relier(Salle101, Salle101);
    Labo = Salle(QStringLiteral("Labo"), 3);
    Relier(Labo, Labo);

    Maths = Matiere(QStringLiteral("Maths"));
    Anglais = Matiere(QStringLiteral("Anglais"));
    Cachee = Matiere(QStringLiteral("Cachée"));
    TypeMatiere cachee = Base->XiMatiere()->Get(Cachee);
    cachee.NonImprimable = true;
    Base->XiMatiere()->ModifierCS(Cachee, cachee);

    // Places count on through the week, so a start is the day times p plus the place in that day:
    // with 20 places a day, p + 4 is 24, Tuesday's place 4.
    const uint32_t p = Base->ParametresTemps()->PlacesParJour();
    const TypeDomaine annee = Semaines(1, 30);
    CoursLong = CoursDe(Maths, E::Pose, 0, 8, annee, {Durand, Classe6A, Salle101});
    CoursQuinzaine = CoursDe(Anglais, E::Pose, p + 4, 2, UneSemaineSurDeux(1, 29), {Durand, Classe6A});
    // This course and the next two share teacher, subject, place and weeks, so only their state
    // tells them apart.
    CoursEchec = CoursDe(Maths, E::EnEchec, 2 * p, 2, annee, {Durand});
    CoursAPoser = CoursDe(Maths, E::APoser, 2 * p, 2, annee, {Durand});
    CoursNonPlacable = CoursDe(Maths, E::NonPlacable, 2 * p, 2, annee, {Durand});
    CoursCache = CoursDe(Cachee, E::Pose, 2 * p + 4, 2, annee, {Durand});
    CoursSamedi = CoursDe(Maths, E::Impose, 5 * p + 10, 2, annee, {Durand});
    CoursTD = CoursDe(Anglais, E::Pose, 3 * p + 2, 2, Semaines(1, 10), {Martin, TD1, TD2, TD3});
    CoursLabo1 = CoursDe(Maths, E::Pose, 4 * p, 2, Semaines(1, 10), {Martin, Labo});
    CoursLabo2 = CoursDe(Anglais, E::Pose, 4 * p, 2, Semaines(1, 10), {Durand, Labo});
}

uint32_t TBaseGrillesEssai::CoursDe(uint32_t AMatiere, TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree,
                                    const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources)
{
    const uint32_t cours = Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, ASemaines);
    // The subject is set on a local record, which reaches the base only through ModifierCS.
    TypeCours c = Base->XiCours()->Get(cours);
    c.NumeroMatiere = AMatiere;
    Base->XiCours()->ModifierCS(cours, c);
    for (const uint32_t r : ARessources)
        RelationCours(cours, r, ASemaines);
    return cours;
}

uint32_t TBaseGrillesEssai::RessourceListee(TypeGenreRessource AGenre, const QString& ANom)
{
    const uint32_t r = Ressource(AGenre, ANom);
    Relier(r, r);
    return r;
}

uint32_t TBaseGrillesEssai::Rang(uint32_t ARessource, uint32_t AConteneur) const
{
    // Without a container the pair is the resource with itself: Rang(Durand) looks up (Durand,
    // Durand).
    const uint32_t premier = AConteneur != 0 ? AConteneur : ARessource;
    return RangDeRelation(*Base, Base->XiRelationRessources()->NumeroArticleDeRessource1EtRessource2(premier, ARessource));
}

} // namespace orv::test
