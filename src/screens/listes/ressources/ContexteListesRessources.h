#pragma once
// What the teacher and promotion list tables ask of the rest of the program, handed in when a
// table is made rather than read from process-wide state: the user's unfolded rubrics of the
// family kind, the data filtering, whether a resource has a lesson on a day, the waiting box of
// a long update, whether an owner is still a user of the base, the cursus text of a promotion
// and the weeks the period columns count.
//
//   TContexteListesRessources c;
//   CompleterContexteListesRessources(c, base);
//   TAffichageListeProfesseur liste(TypeColonneProf::ColProfNom, colonnes, c);
//
// A member left empty takes the neutral answer: every resource visible, no lesson, no waiting
// box, every owner a user, no cursus text, the default labels.
// Threads: the user-interface thread only.

#include "data/lignes/AffichageLignes.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <set>
#include <utility>

namespace orv {

class TBaseXiOV;
struct TypeLibellesAffichage;
struct TypeChampsTri;

// The user's set of unfolded rubrics of one family kind: read when rubric rows are made,
// written when they fold, unfold or go.
class IRubriquesDeployeesListe : public IRubriquesDeployees
{
public:
    virtual bool EstDeployee(uint32_t ANumeroRubrique) const = 0;
};

// A set kept in memory (tests, printings that must not touch the user's settings).
class TRubriquesDeployeesEnMemoire : public IRubriquesDeployeesListe
{
public:
    TRubriquesDeployeesEnMemoire() = default;
    // These headings unfolded at first.
    explicit TRubriquesDeployeesEnMemoire(std::set<uint32_t> ADeployees) : FNumeros(std::move(ADeployees)) {}

    void DefinirDeployee(uint32_t ANumeroRubrique, bool ADeployee) override
    {
        if (ADeployee)
            FNumeros.insert(ANumeroRubrique);
        else
            FNumeros.erase(ANumeroRubrique);
    }
    bool EstDeployee(uint32_t ANumeroRubrique) const override { return FNumeros.count(ANumeroRubrique) != 0; }
    const std::set<uint32_t>& Numeros() const { return FNumeros; }

private:
    std::set<uint32_t> FNumeros;
};

// The waiting box shown while a long update runs (indeterminate gauge and a caption).
class IBoiteAttenteListes
{
public:
    IBoiteAttenteListes() = default;
    virtual ~IBoiteAttenteListes() = default;
    IBoiteAttenteListes(const IBoiteAttenteListes&) = delete;
    IBoiteAttenteListes& operator=(const IBoiteAttenteListes&) = delete;

    virtual void Afficher(const QString& ALibelle) = 0;
    virtual void Masquer() = 0;
};

// Limits of the list tables, in one place.
struct TypeLimitesListesRessources
{
    // An update of more relation numbers than this shows the waiting box.
    uint32_t SeuilAttenteMiseAJour = 1000;
    // A typed duration is capped at this many minutes (and a text that is no time gives it).
    int32_t MinutesSaisiesMaximum = 99999;
    // Left margins of the name hint of a class row and of a part row.
    int32_t MargeHintClasse = 15;
    int32_t MargeHintPartie = 35;
};

struct TContexteListesRessources
{
    // The base the tables show (not owned; set before a table is made).
    TBaseXiOV* Base = nullptr;
    // Not owned; none records nothing and reads every rubric as folded.
    IRubriquesDeployeesListe* Rubriques = nullptr;
    IBoiteAttenteListes* Attente = nullptr;
    // The data filtering of the connected user.
    std::function<bool(uint32_t ANumeroRessource)> VisibleSelonFiltrage;
    // Whether the resource (a teacher, or a class, TD or option) has a lesson on that day.
    std::function<bool(uint32_t ANumeroRessource, double ADate)> SeanceLeJour;
    // Whether the owner's user copy, and its group copy, are still in the users table.
    std::function<bool(uint32_t ANumeroCopieUtilisateur)> CopieUtilisateurExiste;
    std::function<bool(uint32_t ANumeroCopieUtilisateur)> CopieGroupeExiste;
    // The cursus text of a promotion (cursus column).
    std::function<QString(uint32_t ANumeroRessource)> CursusDeLaPromotion;
    // Whether the resource is visible to the user (the visible column).
    std::function<bool(uint32_t ANumeroRessource)> RessourceVisible;
    // The weeks of the period columns (the user's displayed weeks).
    TypeDomaine DomaineAffichage = DomainePlein;
    // How the occupancy columns write a value (the user's choice for the list's resources).
    TypeAffichageOccupation AffichageOccupation = TypeAffichageOccupation::AOccup_Volume;
    // The user's display labels and sort fields (complete names, subjects, diplomas); not owned,
    // none: the defaults.
    const TypeLibellesAffichage* Libelles = nullptr;
    const TypeChampsTri* ChampsTri = nullptr;
    // The family whose sub-families the rubric column names (the user's current family).
    uint32_t NumeroFamilleRubriques = 0;
    TypeLimitesListesRessources Limites;
};

// The base handed in, and the answers over it for what the context leaves open: the data
// filtering registered by the users layer, the lessons of the timetable, the users table.
void CompleterContexteListesRessources(TContexteListesRessources& AContexte, TBaseXiOV& ABase);

} // namespace orv
