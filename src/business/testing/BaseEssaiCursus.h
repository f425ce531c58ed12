#pragma once
// A small base of promotions following cursus: a promotion, subjects, course types, cursus
// with their subjects and contributions, the promotion's cursus with their personalisations,
// existing courses of the promotion, course templates. Grid of 2 places an hour, 52 weeks.
//
//   test::TBaseEssaiCursus f;
//   const uint32_t cm = f.Type("CM", 3);                       // 1 h 30
//   f.Suivre(f.Promo, f.Cursus("L1"), 0, {{f.Maths, cm, 3000}});
//
// Threads: one thread, the test's.

#include "business/testing/BaseEssaiRelations.h"
#include "domain/cours/Cours.h"
#include "domain/cours/ModeleCours.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/RessourceCursus.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <map>
#include <vector>

namespace orv::test {

struct TApportEssai
{
    uint32_t Matiere = 0;
    uint32_t Type = 0;
    int32_t Quotite = 0; // centi-hours
};

class TBaseEssaiCursus : public TBaseEssaiVide
{
public:
    TBaseEssaiCursus()
    {
        Promo = Ressource(TypeGenreRessource::Classe, QStringLiteral("L1 Info"));
        Maths = Matiere(QStringLiteral("Maths"));
        Physique = Matiere(QStringLiteral("Physique"));
    }

    // A course type of ADuree places.
    uint32_t Type(const QString& ANom, int32_t ADuree)
    {
        TypeTypologieCours t;
        Base->XiTypologieCours()->InitialiserArticle(t);
        t.Nom = ANom;
        t.Duree = ADuree;
        return Base->XiTypologieCours()->CreerCS(t);
    }
    using TRemplissageBaseEssai::Cursus;
    // A cursus whose label is its code.
    uint32_t Cursus(const QString& ACode) { return Cursus(ACode, ACode); }
    // A calendar whose period p (1 to 5) holds APeriodes[p - 1]; it becomes the promotion's.
    uint32_t Calendrier(const std::vector<TypeDomaine>& APeriodes)
    {
        TypeCalendrier c;
        Base->XiCalendrier()->InitialiserArticle(c);
        c.Libelle = QStringLiteral("Semestres");
        for (size_t p = 0; p < APeriodes.size() && p < 5; ++p)
            c.Calendrier[p] = APeriodes[p];
        const uint32_t n = Base->XiCalendrier()->CreerCS(c);
        TypeRessource r;
        Base->XiRessource()->TryGet(Promo, r);
        r.NumeroCalendrier = n;
        Base->XiRessource()->ModifierCS(Promo, r);
        return n;
    }
    // The resource follows the cursus in the period with these contributions, all personalised;
    // answers the resource-cursus article.
    uint32_t Suivre(uint32_t ARessource, uint32_t ACursus, uint32_t APeriode, const std::vector<TApportEssai>& AApports,
                    uint32_t ACalendrier = 0)
    {
        const uint32_t lien = SuivreCursus(ARessource, ACursus, ACalendrier, APeriode);
        // One subject-in-cursus per subject, whatever its course types.
        std::map<uint32_t, uint32_t> matieresCursus;
        for (const TApportEssai& a : AApports) {
            uint32_t& nmc = matieresCursus[a.Matiere];
            if (nmc == 0)
                nmc = EntreeMatiere(a.Matiere, TypeGenreApport::ApportCursus, ACursus);
            const uint32_t nap = HeuresEntree(nmc, a.Type, a.Quotite);
            TypePersonnalisationCursus p;
            Base->XiPersonnalisationCursus()->InitialiserArticle(p);
            p.NoRessourceCursus = lien;
            p.NoApportCursus = nap;
            Base->XiPersonnalisationCursus()->CreerCS(p);
        }
        return lien;
    }
    // An existing course of the promotion: ADuree places on ASemaines.
    uint32_t CoursExistant(uint32_t AMatiere, uint32_t AType, uint32_t ADuree, const TypeDomaine& ASemaines,
                           TypeParenteCours AParente = TypeParenteCours::CoursSimple)
    {
        TypeCours c;
        Base->XiCours()->InitialiserArticle(c);
        c.ParenteCours = AParente;
        c.Etat = TypeEtatCours::APoser;
        c.Place = Base->ParametresTemps()->NONPLACE();
        c.Duree = ADuree;
        c.DomaineCours = ASemaines;
        c.DomainePotentiel = ASemaines;
        c.NombreSemaines = ASemaines.NombreSemaines();
        c.NumeroMatiere = AMatiere;
        c.NumeroTypologie = AType;
        c.EstVisualisable = true;
        c.DansDomaine = true;
        const uint32_t n = Base->XiCours()->CreerCS(c);
        RelationCours(n, Promo, ASemaines);
        return n;
    }
    uint32_t Modele(const QString& ANom)
    {
        TypeModeleCours m;
        Base->XiModeleCours()->InitialiserArticle(m);
        m.Nom = ANom;
        return Base->XiModeleCours()->CreerCS(m);
    }

    uint32_t Promo = 0, Maths = 0, Physique = 0;
};

} // namespace orv::test
