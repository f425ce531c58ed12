#pragma once
// For the tests and benches of the solver: the open test base with two teachers, a class with
// two parts, a room and a group of two rooms, helpers to add courses and availabilities, an
// evaluation of a course over an explicit list of families and its place diagnoses.
//
//   test::TBaseFamillesEssai f;
//   uint32_t c = f.CoursAPoser(2, DomainePlein, {f.Prof});
//   auto e = f.Evaluer(c, {&TMetaContrainteSuperposition::Classe()});
//   std::vector<test::TypeElementVu> vus = f.Diagnostic(*e, 0, 3);

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/DisponibiliteCours.h"
#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "solver/testing/EvaluateurEssai.h"
#include "timetable/base/BaseXiOV.h"

#include <functional>
#include <ostream>

#include <string>
#include <vector>

namespace orv::test {

// One element of a place diagnosis, its resource by number (0 for the course) and its blockers.
struct TypeElementVu
{
    TypeSymptome Symptome = TypeSymptome::DAucune;
    TypeDomaine Semaines;
    uint32_t Ressource = 0;
    std::vector<uint32_t> Genants;
    friend bool operator==(const TypeElementVu&, const TypeElementVu&) = default;
};

inline std::ostream& operator<<(std::ostream& AFlux, const TypeElementVu& AElt)
{
    AFlux << "{" << int(AElt.Symptome) << " " << AElt.Semaines.EnChaine().toStdString() << " r" << AElt.Ressource
          << " [";
    for (uint32_t g : AElt.Genants)
        AFlux << g << " ";
    return AFlux << "]}";
}

class TBaseFamillesEssai : public TBaseEssaiVide
{
public:
    TBaseFamillesEssai()
    {
        Relier(Classe, TD1);
        Relier(Classe, TD2);
        Partition(Classe, QStringLiteral("Groupes"), {TD1, TD2});
        Relier(Labo, Labo1);
        Relier(Labo, Labo2);
    }

    uint32_t Prof = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Durand"));
    uint32_t Prof2 = Ressource(TypeGenreRessource::Professeur, QStringLiteral("Martin"));
    uint32_t Classe = Ressource(TypeGenreRessource::Classe, QStringLiteral("6A"));
    uint32_t TD1 = Ressource(TypeGenreRessource::TD, QStringLiteral("6A G1"));
    uint32_t TD2 = Ressource(TypeGenreRessource::TD, QStringLiteral("6A G2"));
    uint32_t Salle = TBaseEssaiVide::Salle(QStringLiteral("101"));
    uint32_t Labo = TBaseEssaiVide::Salle(QStringLiteral("Labo"), 2);
    uint32_t Labo1 = TBaseEssaiVide::Salle(QStringLiteral("Labo 1"));
    uint32_t Labo2 = TBaseEssaiVide::Salle(QStringLiteral("Labo 2"));

    static uint32_t Place(int32_t AJour, int32_t AHoraire) { return uint32_t(AJour * 20 + AHoraire); }

    // A placed (or imposed) course of the resources on the weeks.
    uint32_t CoursPose(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                       std::initializer_list<uint32_t> ARessources, TypeEtatCours AEtat = TypeEtatCours::Pose)
    {
        const uint32_t c = Cours(TypeParenteCours::CoursSimple, AEtat, APlace, ADuree, ASemaines);
        for (uint32_t r : ARessources)
            RelationCours(c, r, ASemaines);
        return c;
    }
    uint32_t CoursAPoser(uint32_t ADuree, const TypeDomaine& ASemaines, std::initializer_list<uint32_t> ARessources)
    {
        const uint32_t c = Cours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser, 0, ADuree, ASemaines);
        for (uint32_t r : ARessources)
            RelationCours(c, r, ASemaines);
        return c;
    }
    void ModifierRessource(uint32_t ANumero, const std::function<void(TypeRessource&)>& AModif)
    {
        TypeRessource r = Base->XiRessource()->Get(ANumero);
        AModif(r);
        Base->XiRessource()->ModifierCS(ANumero, r);
    }
    void ModifierCours(uint32_t ANumero, const std::function<void(TypeCours&)>& AModif)
    {
        TypeCours c = Base->XiCours()->Get(ANumero);
        AModif(c);
        Base->XiCours()->ModifierCS(ANumero, c);
    }
    uint32_t IndispoRessource(uint32_t ARessource, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines,
                              TypeGenreDisponibilite AGenre = TypeGenreDisponibilite::GRDisponibilite)
    {
        TypeDisponibiliteRessource d;
        Base->XiDisponibiliteRessource()->InitialiserArticle(d);
        d.NumeroRessource = ARessource;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        d.Genre = AGenre;
        return Base->XiDisponibiliteRessource()->CreerCS(d);
    }
    uint32_t IndispoCours(uint32_t ACours, uint32_t ADebut, uint32_t AFin, const TypeDomaine& ASemaines,
                          TypeGenreDisponibilite AGenre = TypeGenreDisponibilite::GRDisponibilite)
    {
        TypeDisponibiliteCours d;
        Base->XiDisponibiliteCours()->InitialiserArticle(d);
        d.NumeroCours = ACours;
        d.PlaceDebut = ADebut;
        d.PlaceFin = AFin;
        d.DomaineDisponibilite = ASemaines;
        d.Genre = AGenre;
        return Base->XiDisponibiliteCours()->CreerCS(d);
    }

    // The course evaluated over the families and the weeks, its duration its own.
    Possede<TEvaluation> Evaluer(uint32_t ACours, TMetaContrainteClassDynArray AFamilles,
                                 const TypeDomaine& ADomaine = DomainePlein, bool AValeurs = false)
    {
        TEvaluateurEssai ev(std::move(AFamilles));
        Possede<TContexteMaster> master = MasterDeLaBase(*Base, ADomaine);
        if (AValeurs)
            static_cast<TContexteMasterOV&>(*master).ActiverValeursPlaces(TContexteMasterOV::PonderationsParDefaut());
        return ev.CreerEvaluation(ACours, std::move(master), int32_t(Base->XiCours()->Get(ACours).Duree));
    }

    static std::vector<TypeElementVu> Diagnostic(TEvaluation& AEval, int32_t AJour, int32_t AHoraire,
                                                 const TypeDomaine& ADomaine = DomainePlein);
};

} // namespace orv::test
