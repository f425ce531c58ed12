#pragma once
// Teaching teams: the teachers who teach a class, a part, a group or a room, with the subjects
// they teach there and the hours, in a display table of rows that fold and unfold like a tree
// (level 1 teacher, 2 teacher and subject, 3 teacher, subject and personal subject). The teaching
// team screen, the printed team lists and the mail merges read it; the selection dialog's
// teacher filter asks for the set of teachers of a public.
//
//   TEquipePedagogique equipe(source);
//   equipe.ConstruireEquipeDeSelection({relation1, relation2}, SemainesAnnee, true);
//   equipe.Table()->NombreIntervenantsExtraits();
//   EnseignantsDeRessource(source, classe, true, SemainesAnnee, false);

#include "data/xi/XiType.h"
#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

// Weeks 1 to 52 of the school year: bit n is week n.
using TSemainesEquipe = uint64_t;
inline constexpr TSemainesEquipe SemainesAnnee = ((uint64_t(1) << 53) - 1) & ~uint64_t(1);

struct TypeAffichageIntervenant
{
    uint32_t CDuree = 0; // minutes
    QString CValeurTri1;
    QString CValeurTri2;
    int32_t CValeurTri3 = 0;
    uint32_t CNumeroProfesseur = 0;
    uint32_t CNumeroMatiere = 0;
    uint32_t CNoMatierePerso = 0;
    int32_t CNiveau = 0;
    bool CEstExtrait = false;
    bool CEstDeploye = false;
};

class TTableAffIntervenant : public TXiC<TypeAffichageIntervenant>
{
public:
    ORV_META_CLASSE_NOMMEE(TTableAffIntervenant, TXiC<TypeAffichageIntervenant>, "TTableAffIntervenant")
    TTableAffIntervenant();

    TIndexComparaison<TypeAffichageIntervenant>* IDX_AffichageIntervenantParValeurTri;
    TIndexComparaison<TypeAffichageIntervenant>* IDX_AffichageIntervenantParProfesseur;
    TIndexComparaison<TypeAffichageIntervenant>* IDX_AffichageIntervenantParProfesseurEtMatiere;
    TIndexComparaison<TypeAffichageIntervenant>* IDX_AffichageIntervenantParEstExtrait;

    uint32_t NombreIntervenantsExtraits();
};

// A course relation as the team builds read it.
struct TypeRelationEquipe
{
    uint32_t Cours = 0;
    uint32_t Ressource = 0;
    TSemainesEquipe Semaines = 0;
};

// What the team builds read of the open base.
class ISourceEquipePedagogique
{
public:
    virtual ~ISourceEquipePedagogique() = default;
    virtual bool RessourceExiste(uint32_t ARessource) = 0;
    virtual TypeGenreRessource GenreRessource(uint32_t ARessource) = 0;
    // The course relations of a resource over every week.
    virtual std::vector<TypeRelationEquipe> RelationsDeRessource(uint32_t ARessource) = 0;
    virtual std::vector<TypeRelationEquipe> RelationsProfesseursDuCours(uint32_t ACours) = 0;
    virtual bool CoursEstPere(uint32_t ACours) = 0;
    // The course's weeks (placed: its weeks, else its potential weeks) and subject.
    virtual TSemainesEquipe SemainesDuCours(uint32_t ACours) = 0;
    virtual uint32_t MatiereDuCours(uint32_t ACours) = 0;
    // The course's placed duration over those weeks, in minutes (the user's setting on unplaced
    // courses applies).
    virtual uint32_t DureePlaceeSurSemaines(uint32_t ACours, TSemainesEquipe ASemaines) = 0;
    // A part's class; the resources linked to a class; a resource and its related resources;
    // the parts of a genre of a class.
    virtual uint32_t Mere(uint32_t APartie) = 0;
    virtual std::vector<uint32_t> RessourcesLiees(uint32_t AClasse) = 0;
    virtual std::vector<uint32_t> RessourcesApparentees(uint32_t ARessource) = 0;
    virtual std::vector<uint32_t> PartiesDeGenre(uint32_t AClasse, TypeGenreRessource AGenre) = 0;
    // The personal subject of a resource for a subject (0 none).
    virtual uint32_t MatierePerso(uint32_t ARessource, uint32_t AMatiere) = 0;
    virtual void ValeursTriProfesseur(uint32_t AProfesseur, QString& ATexte1, QString& ATexte2) = 0;
    virtual int32_t ValeurTriMatiere(uint32_t AMatiere) = 0;
    // The resource at the second end of a resource relation record (0 when it vanished).
    virtual uint32_t RessourceDeRelation(uint32_t ARelation) = 0;
    virtual bool ClasseDeployee(uint32_t AClasse) = 0;
};

class TEquipePedagogique
{
public:
    explicit TEquipePedagogique(ISourceEquipePedagogique& ASource) : FSource(ASource) {}

    // The expansion level (1 to 3) of the rows created.
    void SetNiveau(int32_t ANiveau) { FNiveau = ANiveau; }
    int32_t Niveau() const { return FNiveau; }

    void CreerTableEquipe();
    void LibererTableEquipe() { FTable.reset(); }
    TTableAffIntervenant* Table() const { return FTable.get(); }
    uint32_t NombreIntervenantsExtraits() const { return FTable ? FTable->NombreIntervenantsExtraits() : 0; }

    // The row of (teacher, subject, personal subject of the resource) with a subject, else the
    // teacher's first row; 0 none.
    uint32_t TrouverIntervenant(bool AAvecMatiere, uint32_t AProfesseur, uint32_t AMatiere, uint32_t ARessource);

    void ConstruireEquipeRessource(uint32_t ARessource, bool AAvecApparentees, TSemainesEquipe ASemaines, bool AAvecMatiere);
    void ConstruireEquipeRessourceAvecParties(uint32_t ARessource, bool AAvecTD, bool AAvecOptions,
                                              TSemainesEquipe ASemaines, bool AAvecMatiere);
    // Recreates the table and adds the team of the resource of each relation record, once each.
    void ConstruireEquipeDeRelations(const std::vector<uint32_t>& ARelations, bool AAvecApparentees, bool AAvecMatiere,
                                     TSemainesEquipe ASemaines);
    // The same for the teaching-team screen: related resources only for a class not deployed.
    void ConstruireEquipeDeSelection(const std::vector<uint32_t>& ARelations, TSemainesEquipe ASemaines, bool AAvecMatiere);

private:
    struct TParam
    {
        TSemainesEquipe Semaines = 0;
        uint32_t Classe = 0;
        bool AvecMatiere = false;
    };
    void ParcourirCoursPourEquipe(uint32_t ARessource, const TParam& AParam);
    void AjouterRelationIntervenant(uint32_t ACours, const TypeRelationEquipe& ARelation, TSemainesEquipe ASemainesRessource,
                                    const TParam& AParam);
    void AjouterLigne(uint32_t AProfesseur, uint32_t AMatiere, uint32_t APerso, int32_t ANiveau, uint32_t ADuree);

    ISourceEquipePedagogique& FSource;
    Possede<TTableAffIntervenant> FTable;
    int32_t FNiveau = 1;
};

// The teachers of a resource over the weeks: of the resource and, with its related resources, of
// them too (a part: its class and the class's linked resources). Sorted, each once.
std::vector<uint32_t> EnseignantsDeRessource(ISourceEquipePedagogique& ASource, uint32_t ARessource,
                                             bool AAvecApparentees, TSemainesEquipe ASemaines, bool AAvecMatiere);

// "1h05" for 65 minutes.
QString FormaterDureeIntervenant(const TypeAffichageIntervenant& ALigne);

// The grid genre of a resource genre (parts share the TD grid); students have a grid genre of their own.
enum class TypeGenreRessourceGrille : uint8_t { RG_Aucun, RG_Professeur, RG_Groupe, RG_Classe, RG_TD, RG_Salle, RG_Eleve };
TypeGenreRessourceGrille GenreRessourceGrilleDeGenre(TypeGenreRessource AGenre);

} // namespace orv
