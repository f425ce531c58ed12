#pragma once
// TAffichageDebutCours: the lines of the course-start display of one teacher or class. A line
// gathers the placed courses of one subject (for a teacher: of one class, TD group, option or
// group and subject): the start of its first session and the end of its last, as comparable
// dates and as texts, its weeks, its total duration in places and its number of sessions. Lines
// are read in the order of the subject's sort value (equal values by promotion, then subject).
// Each line may own a week ruler in the list given to Initialiser (none for printing), made the
// first time the line is drawn: a long table makes rulers only for the rows shown.
//
//   TAffichageDebutCours t({base, parametres});
//   t.Initialiser(prof, nullptr);
//   for (int32_t n = 1; n <= t.NombreLignes(); ++n) ecrire(t.StrNomElementDeLigne(n), t.StrDateDebutDeLigne(n));
//
// A line number outside 1..NombreLignes reads as an empty line (empty texts, zeros).
// Threads: the user-interface thread only.

#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
class TSXSkinCustomDomaine;

struct TypeAffichageDebutCours
{
    uint32_t NoMatiere = 0;
    // The class, TD group, option or group a teacher teaches; 0 for a class's own lines.
    uint32_t NoPromotion = 0;
    QString StrDateDebut;
    QString StrDateFin;
    QString NomElement;
    TDateTime DateDebut;
    TDateTime DateFin;
    // Places: the sum over the courses of weeks × duration.
    uint32_t Duree = 0;
    int32_t NbSeance = 0;
    TypeDomaine Domaine;
    int64_t ValeurTri = 0;
};

// What the lines read besides the base: the user's labels and sorts, and whether a class is
// unfolded in the lists (empty: its stored state).
struct TContexteDebutCours
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    std::function<bool(uint32_t AClasse)> ClasseDeployee;
};

class TAffichageDebutCours
{
public:
    explicit TAffichageDebutCours(TContexteDebutCours AContexte);
    ~TAffichageDebutCours();
    TAffichageDebutCours(const TAffichageDebutCours&) = delete;
    TAffichageDebutCours& operator=(const TAffichageDebutCours&) = delete;

    // Adds the lines of one resource's placed courses, merging into the lines already there.
    // AListe: the parent of the lines' week rulers, or nullptr for none.
    void Initialiser(uint32_t ANoRessource, QWidget* AListe);
    // The lines of a class not unfolded in the lists gather those of its TD groups and options.
    void InitialiserAvecParties(uint32_t ANoRessource, QWidget* AListe);
    void Clear();
    void LibererEditeursDomaine();
    void CacherEditeursDomaine();

    int32_t NombreLignes() const { return int32_t(FOrdre.size()); }
    const TypeAffichageDebutCours& Ligne(int32_t N) const;
    QString StrNomElementDeLigne(int32_t N) const { return Ligne(N).NomElement; }
    QString StrNbSeanceDeLigne(int32_t N) const;
    QString StrDureeDeLigne(int32_t N) const;
    QString StrDateDebutDeLigne(int32_t N) const { return Ligne(N).StrDateDebut; }
    QString StrDateFinDeLigne(int32_t N) const { return Ligne(N).StrDateFin; }
    TypeDomaine GetDomaineDeLigne(int32_t N) const { return Ligne(N).Domaine; }
    // The line's ruler, made hidden on first demand; nullptr for no line or without a list.
    TSXSkinCustomDomaine* EditeurDomaineDeLigne(int32_t N);
    // The rulers made so far.
    int32_t NombreEditeursDomaine() const;
    uint32_t NumeroMatiereDeLigne(int32_t N) const { return Ligne(N).NoMatiere; }
    uint32_t NumeroPromotionDeLigne(int32_t N) const { return Ligne(N).NoPromotion; }
    // The line's number in creation order (from 1), 0 for none.
    uint32_t NumeroDeLigne(int32_t N) const;
    // The text dragged from a ruler's week.
    QString TexteSemaine(int32_t ASemaine) const;

private:
    struct TLigne
    {
        TypeAffichageDebutCours Donnees;
        Possede<TSXSkinCustomDomaine> Editeur;
    };
    struct TCours;

    void AjouterCoursDebutCours(const TCours& ACours, uint32_t APromotion, uint32_t AMatiere,
                                const TypeDomaine& ASemaines, bool AProfesseur);
    void CreerEditeur(TLigne& ALigne) const;
    void Ordonner();
    TDateTime DebutCoursEnSemaine(const TCours& ACours, uint32_t ASemaine) const;
    QString TexteSeance(const TCours& ACours, uint32_t ASemaine, bool AFin) const;
    QString NomMatiere(uint32_t AMatiere) const;
    int64_t ValeurTriMatiere(uint32_t AMatiere) const;
    QString NomRessource(uint32_t ARessource) const;

    TContexteDebutCours FContexte;
    QWidget* FListe = nullptr;
    std::vector<TLigne> FLignes;
    // (promotion, subject) → index in FLignes.
    std::map<std::pair<uint32_t, uint32_t>, size_t> FParElement;
    // Indexes in FLignes by sort value, then promotion and subject.
    std::vector<size_t> FOrdre;
};

} // namespace orv
