#pragma once
// Test helper: the parents, their situations and their links to students standing alone over
// the students helper (students, civilities, places, countries, provinces), with professions and
// kinships, idents numbered and references declared.

#include "domain/testing/ElevesEssai.h"
#include "domain/referentiel/LienParente.h"
#include "domain/referentiel/Profession.h"
#include "timetable/tables/RelationEleveResponsable.h"
#include "timetable/tables/Responsable.h"
#include "timetable/tables/Situation.h"

namespace orv::test {

class TTablesResponsablesEssai
{
public:
    // Built and destroyed in the library's source: the tables' construction and their indexes
    // are compiled once there rather than in every test that holds these tables.
    TTablesResponsablesEssai();
    ~TTablesResponsablesEssai();
    TTablesResponsablesEssai(const TTablesResponsablesEssai&) = delete;
    TTablesResponsablesEssai& operator=(const TTablesResponsablesEssai&) = delete;

    // A parent with those names and first address line, civility 0, everything else empty.
    uint32_t Responsable(const QString& ANom, const QString& APrenoms, const QString& AAdresse1 = QString(),
                         uint32_t ACivilite = 0)
    {
        TypeResponsable r;
        Responsables.InitialiserArticle(r);
        r.Nom = ANom;
        r.Prenoms = APrenoms;
        r.Adresse.Adresse1 = AAdresse1;
        r.NumeroCivilite = ACivilite;
        return Responsables.CreerCS(r);
    }
    // The link of the student to the parent at that rank, with that kinship.
    uint32_t Lien(uint32_t AEleve, uint32_t AResponsable, uint32_t ANiveau, uint32_t ALienParente = 0)
    {
        TypeRelationEleveResponsable l;
        l.NumeroEleve = AEleve;
        l.NumeroResponsable = AResponsable;
        l.Niveau = ANiveau;
        l.NumeroLienParente = ALienParente;
        return Liens.CreerCS(l);
    }

    TTablesElevesEssai E;
    TXiProfession Professions;
    TXiSituation Situations;
    TXiLienParente LiensParente;
    TXiResponsable Responsables{&E.Civilites, E.Lieux.get(), &E.Pays, &Professions, &E.Provinces, &Situations};
    TXiRelationEleveResponsable Liens{E.Eleves.get(), &LiensParente, &Responsables};
};

} // namespace orv::test
