#pragma once
// TChoixProfesseursEmail: the rows of the choice of the teachers a class's timetable is mailed
// to. Each class (TD part, option) of the teachers that may be chosen gives a class row followed
// by one row per teacher, in the resources' order (class rank × 1 000 000 + teacher rank). A
// teacher row is ticked when the teacher is chosen for that class; an active class row (class,
// TD part, option) is ticked when all its teachers are, and a class without teacher reads
// "(Aucun enseignant)" and is never ticked. Validating writes the ticked teachers into the chosen
// association; nothing is written before.
//
//   TChoixProfesseursEmail choix(disponibles, options.TableRessourceProfsSelectionnes, description);
//   choix.BasculerLigne(2);
//   choix.Valider();
//
// Threads: the user-interface thread only.

#include "controls/selection/FicheSelectionAvecCoche.h"
#include "printing/cibleemail/DialogueEmailImp.h"

#include <QString>

#include <cstdint>
#include <map>
#include <vector>

namespace orv {

struct TLigneChoixProfesseur
{
    bool Selectionne = false;
    // A class row (its teachers follow it), else a teacher row.
    bool EstClasse = false;
    bool Active = true;
    bool Italique = false;
    uint32_t NumeroPrincipal = 0;
    // The teacher of a teacher row, the class itself on a class row.
    uint32_t NumeroRessource = 0;
    QString Nom;
    uint64_t ValeurTri = 0;
};

class TChoixProfesseursEmail : public ISourceSelectionCoche
{
public:
    using TAssociation = std::map<uint32_t, std::vector<uint32_t>>;

    // AChoisis outlives the choice; ADescriptions empty: a resource is told by its number.
    TChoixProfesseursEmail(const TAssociation& ADisponibles, TAssociation& AChoisis, TDescriptionsRessourcesEmail ADescriptions);

    const std::vector<TLigneChoixProfesseur>& Lignes() const { return FLignes; }
    // The row at that index (from 0) toggled: a teacher row then its class row recomputed; an
    // active class row gives its state to its teachers (a class without teachers stays unticked).
    void BasculerLigne(size_t AIndice);
    // The current row (the table's cursor) toggled.
    void BasculerCourante();
    // Every row ticked when none is, else every row unticked.
    void BasculerTout();
    // The chosen association rewritten from the ticked teacher rows.
    bool Valider();

    // ---- ISourceSelectionCoche
    int32_t NombreLignes(bool AUniquementExtraits) override;
    bool AccederAuRang(uint32_t ARang, bool AUniquementExtraits) override;
    void SauverCourant() override { FPile.push_back(FCourante); }
    void RestaurerCourant() override;
    int32_t Courante() const { return FCourante; }

private:
    void ActualiserClasse(uint32_t AClasse);

    TAssociation& FChoisis;
    std::vector<TLigneChoixProfesseur> FLignes;
    int32_t FCourante = -1;
    std::vector<int32_t> FPile;
};

} // namespace orv
