#pragma once
// The texts of a line of the courses-of-resource table, one per column of the screen, its
// printouts and the course-summary export. Each reads the line the cursor of the table handed in
// stands on: the caller walks the display order and positions the cursor first (AccederLigne). A number
// that names no line any more (a rank kept from before a construction) positions nothing, and
// every text of "no line" is empty.
//
//   TTextesCoursDeRessource textes(donnees, contexte, noms, presentation, deploiement);
//   for (uint32_t n : LignesAfficheesCoursDeRessource(donnees, avant, true))
//       if (textes.AccederLigne(n)) ecrire(textes.TexteRessources(), textes.TexteDuree());
//
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "platform/rtl/Possede.h"
#include "users/parametres/EnumerationsParametresUtilisateur.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TLecteurCoursDeRessource;
struct TContexteCoursDeRessource;
struct TDonneesCoursDeRessource;
struct TypeAffichageCoursDeRessource;

// How resources, students and subjects are named (the user's labels, in the program); an empty
// hook names them by their stored name.
struct TNomsCoursDeRessource
{
    // A teacher, group, class, TD, option or room.
    std::function<QString(uint32_t ARessource)> NomRessource;
    std::function<QString(uint32_t AEleve)> NomEleve;
    std::function<QString(uint32_t AMatiere)> NomMatiere;
};

// The line numbers of the table in display order (the extracted lines only, or every line);
// empty without a table.
std::vector<uint32_t> LignesAfficheesCoursDeRessource(const TDonneesCoursDeRessource& ADonnees,
                                                      bool ARessourcesAvantMatiere, bool AExtraitesSeulement);
// The line of that number of the table; false (the line left alone) when there is none.
bool LireLigneCoursDeRessource(const TDonneesCoursDeRessource& ADonnees, uint32_t ANumero,
                               TypeAffichageCoursDeRessource& ALigne);

class TTextesCoursDeRessource
{
public:
    // ADonnees outlives this object.
    TTextesCoursDeRessource(const TDonneesCoursDeRessource& ADonnees, const TContexteCoursDeRessource& AContexte,
                            TNomsCoursDeRessource ANoms,
                            TypeGenreAffichageCoursDeRessource APresentation,
                            TypeDeploiementCoursDeRessource ADeploiement);
    ~TTextesCoursDeRessource();
    TTextesCoursDeRessource(const TTextesCoursDeRessource&) = delete;
    TTextesCoursDeRessource& operator=(const TTextesCoursDeRessource&) = delete;

    // Positions the table's cursor on the line; false when the line does not exist.
    bool AccederLigne(uint32_t ANumero) const;

    QString TexteRessources() const;
    QString TexteEtudiants() const;
    // The course type or rubric; ACouleur the type's colour (0 without type).
    QString TypeEtMatiere(TColor& ACouleur) const;
    QString NomMatiere() const;
    // The subject of the line (the personal subject for classes, students and groups), 0 for none.
    uint32_t NumeroMatiere() const;
    QString TexteAutresRessources() const;
    QString TexteSalles() const;
    QString TexteDuree() const;
    QString TexteEcartPonderation() const;
    QString TexteDureePonderee() const;
    QString TexteDureeCursusCourt() const;
    QString TexteDureeCursus() const;
    QString TexteEcartCursusCourt() const;
    QString TexteEcartCursus() const;

private:
    const TypeAffichageCoursDeRessource* Ligne() const;
    QString NomRessource(uint32_t ARessource) const;
    QString NomDeRangRelation(uint32_t ARang) const;
    QString NomsDeRangsRessources(const std::vector<uint32_t>& ARangs) const;
    bool ARessourceCursus(uint32_t ARessource) const;
    bool AUnCursus(uint32_t ARessource) const;
    QString TexteDureeCursusAvec(const QString& AHorsDecompte) const;

    const TDonneesCoursDeRessource& FDonnees;
    Possede<TLecteurCoursDeRessource> FLecteur;
    TNomsCoursDeRessource FNoms;
    TypeGenreAffichageCoursDeRessource FPresentation;
    TypeDeploiementCoursDeRessource FDeploiement;
};

} // namespace orv
