#pragma once
// The texts of a service row, one per key column and one per duration column, shared by the
// services screen, the printed service reports and the exports so that all show the same
// values. Each reads the current row of the model's table (positioned by the caller) or the
// teacher totals; an empty text is an empty cell.
//
//   TTextesServices textes(modele, contexte);
//   modele.TableServices()->Acceder(n);
//   textes.TexteColonneRessource(1, u',');        // "Durand"
//   textes.TexteDureeTotale(QString(), true, false);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
class TModeleServices;
class TOrdreColonnesServices;
class TParametresUtilisateur;
struct TypeService;

// What the texts read besides the model; the hooks left empty take the default.
struct TContexteTextesServices
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    const TOrdreColonnesServices& Ordre;
    // A resource's name by the user's display labels; empty: its name.
    std::function<QString(uint32_t ARessource)> NomRessource;
    // A subject's display name; empty: its label.
    std::function<QString(uint32_t AMatiere)> NomMatiere;
    // A weighting's label (the default weighting's own); empty: the user's default format.
    std::function<QString(uint32_t APonderation)> LibellePonderation;
};

class TTextesServices
{
public:
    TTextesServices(const TModeleServices& AModele, const TContexteTextesServices& AContexte);

    // The names of the resources at these positions, each after the first preceded by the
    // separator and a blank (the separator alone without AAvecBlanc: the exports).
    QString NomsRessourcesDuTableau(const std::vector<uint32_t>& APositions, QChar ASeparateur, bool AAvecBlanc = true) const;
    // The without-resource text of a key column (numbered from 0: column c is rank c + 1).
    QString LibelleSansRessource(int32_t AColonne) const;
    QString TexteColonneRessource(int32_t AColonne, QChar ASeparateur, bool AAvecBlanc = true) const;
    QString NomTypologieServiceCourant() const;
    // "Non affecté" for rubric 0 or a sub-family without name.
    QString NomRubriqueServiceCourant() const;
    QString NomMatiereServiceCourant() const;

    // Durations over all weeks, with the time formatter's options; empty when not positive
    // (the weighted extra and the gap: when 0).
    QString TexteDureePlacee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    QString TexteDureeEnseignee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    QString TexteDureeSurFerie(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    QString TexteDureeNonPlaces(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    // The weighting's label on course rows of teacher services while labels are shown.
    QString TexteDureePonderee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    QString TexteDureeTotale(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    // The quota of rows without main resource or without subject.
    QString TexteApportDuService(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    // Total minus quota, rows with no course and no subject only, when they differ.
    QString TexteEcartApport(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const;
    // −1 when the row has no result of that column.
    int32_t IndiceResultatRubrique(const QString& ANomColonne) const;
    QString TexteResultatRubrique(const QString& ANomColonne, const QString& ACaracHeure, bool AAvecSepMilliers,
                                  bool AEnCentiemes) const;
    int32_t IndiceTotalRubrique(const QString& ANomColonne) const;
    QString TexteTotalRubrique(const QString& ANomColonne, const QString& ACaracHeure) const;

    // A duration as the cells write it.
    static QString TexteDuree(int64_t ASecondes, const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes,
                              const QString& ARemplissage = QString());

private:
    const TypeService* Ligne() const;
    QString NomRessource(uint32_t ARessource) const;
    QString NomRessourcePrincipale() const;

    const TModeleServices& M;
    const TContexteTextesServices& X;
};

} // namespace orv
