#pragma once
// Test helper: the curriculum tables standing alone over the courses helper (resources,
// calendars, subjects, course types, courses), idents numbered, the genre of a subject's element
// associated with the cursus and module tables as the base does, references declared.

#include "domain/testing/CoursEssai.h"
#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/PersonnalisationCursus.h"
#include "domain/cursus/Programme.h"
#include "domain/cursus/RelationCoursCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/cursus/RessourceCursus.h"

namespace orv::test {

class TTablesCursusEssai
{
public:
    // Built and destroyed in the library's source: the tables' construction and their indexes
    // are compiled once there rather than in every test that holds these tables.
    TTablesCursusEssai();
    ~TTablesCursusEssai();
    TTablesCursusEssai(const TTablesCursusEssai&) = delete;
    TTablesCursusEssai& operator=(const TTablesCursusEssai&) = delete;

    uint32_t UnCursus(const QString& ALibelle, const QString& ACode = QString())
    {
        TypeCursus c;
        Cursus.InitialiserArticle(c);
        c.Libelle = ALibelle;
        c.Code = ACode;
        return Cursus.CreerCS(c);
    }
    uint32_t UnModule(const QString& ALibelle, const QString& ACode = QString())
    {
        TypeModule m;
        Modules.InitialiserArticle(m);
        m.Libelle = ALibelle;
        m.Code = ACode;
        return Modules.CreerCS(m);
    }
    uint32_t UneMatiere(const QString& ALibelle)
    {
        TypeMatiere m;
        C.Matieres->InitialiserArticle(m);
        m.Libelle = ALibelle;
        return C.Matieres->CreerCS(m);
    }
    uint32_t UneMatiereCursus(uint32_t AMatiere, TypeGenreApport AGenre, uint32_t AElement,
                              TypeNatureApport ANature = TypeNatureApport::NA_Obligatoire)
    {
        TypeMatiereCursus m;
        MatieresCursus.InitialiserArticle(m);
        m.NumeroMatiere = AMatiere;
        m.GenreApport = AGenre;
        m.NumeroElement = AElement;
        m.Nature = ANature;
        return MatieresCursus.CreerCS(m);
    }

    TTablesCoursEssai C;
    TXiCursus Cursus{C.R.Copies.get()};
    TXiModule Modules{C.R.Copies.get()};
    TXiLibelleMatiereCursus Libelles;
    TXiMatiereCursus MatieresCursus{&Cursus, &Libelles, C.Matieres.get(), &Modules};
    TXiRelationCursusModule CursusModules{&Cursus, &Modules};
    TXiApportCursus Apports{&MatieresCursus, C.Types.get()};
    TXiRessourceCursus RessourcesCursus{C.R.Calendriers.get(), &Cursus, C.R.Ressources.get()};
    TXiPersonnalisationCursus Personnalisations{&Apports, &RessourcesCursus};
    TXiProgramme Programmes{C.R.Ressources.get()};
    TXiProgrammeContenu Contenus{&Programmes};
    TXiRelationCoursCursus CoursCursus{C.Cours.get(), &Cursus};
};

} // namespace orv::test
