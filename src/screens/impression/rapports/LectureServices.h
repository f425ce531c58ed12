#pragma once
// ILectureServices: what the service reports read of the services display they print: the rows
// it shows, in its order, each with its level and its cell texts, the teacher totals, the texts
// of each sub-family column, the holiday and weighting settings it was computed with, its period
// and the families whose sub-families make the mobile columns. The program answers it over the
// open services display (app/mondes/services); tests hand in a table of rows.
//
// Threads: the user-interface thread only.

#include "screens/impression/rapports/ColonnesImpressionService.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// The texts of one shown row (or of the teacher totals), durations already formatted (empty
// when zero).
struct TLigneServiceLue
{
    // 0 rubric, 1 main resource, 2 and 3 the groupings of the display's level order.
    uint32_t Niveau = 0;
    QString Rubrique{};
    QString RessourcePrincipale{};
    QString Matiere{};
    QString TypeCours{};
    // Taught hours, holiday hours added when holidays are not counted apart.
    QString DureeEnseignee{};
    // Taught and holiday hours together, whatever the holiday setting.
    QString DureePlacee{};
    QString DureeSurFeries{};
    QString DureeNonPlaces{};
    // The weighting's name on course rows while the display shows weighting names.
    QString DureePonderee{};
    QString DureeTotale{};
    QString Apport{};
    QString EcartApport{};
};

// A family of the base whose sub-families may become columns.
struct TFamilleServiceLue
{
    uint32_t Numero = 0;
    QString Nom{};
    // A subject family (otherwise a class family).
    bool DeMatieres = false;
    std::vector<QString> SousFamilles{};
};

class ILectureServices
{
public:
    ILectureServices() = default;
    virtual ~ILectureServices() = default;
    ILectureServices(const ILectureServices&) = delete;
    ILectureServices& operator=(const ILectureServices&) = delete;

    // The rows shown, numbered from 1 in the display's order.
    virtual int32_t NombreLignes() const = 0;
    virtual TLigneServiceLue Ligne(int32_t ARang) const = 0;
    // The names of the row's resources at that key position (2 and 3), joined by ",";
    // the display's text for a missing resource when the row has none at that level.
    virtual QString Ressources(int32_t ARang, int32_t APosition) const = 0;
    // The row's duration for a sub-family column ("family/sub-family"), formatted.
    virtual QString DureeSousFamille(int32_t ARang, const QString& ANomColonne) const = 0;
    // The teacher totals, and the total of one sub-family column.
    virtual TLigneServiceLue Totaux() const = 0;
    virtual QString TotalSousFamille(const QString& ANomColonne) const = 0;

    // Holidays counted apart (their own column).
    virtual bool JoursFeriesComptes() const = 0;
    // Course rows of teacher services show their weighting's name.
    virtual bool LibellesPonderation() const = 0;
    // The kind of the display's key column at that level (1 the main resource, 2 and 3 the
    // groupings of its level order): Professeur, Matiere, Diplome or Salle.
    virtual TypeColonneSP CleDeNiveau(int32_t ANiveau) const = 0;
    // The subject services show their subject column (the user's setting).
    virtual bool AfficherMatierePourServices() const = 0;
    // The period as the display's boxes show it.
    virtual QString DateDebut() const = 0;
    virtual QString DateFin() const = 0;
    // The family whose sub-families are the display's rubrics (empty: none).
    virtual QString NomFamilleCourante() const = 0;
    // The families of the base, in their order.
    virtual std::vector<TFamilleServiceLue> Familles() const = 0;
};

} // namespace orv
