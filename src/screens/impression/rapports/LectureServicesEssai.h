/*
 * Answers the services reading from public fields that a test fills in. A test adds rows with
 * Ajouter, completes the row it gets back, sets the totals, families and flags, then hands the
 * object to the code that reads it. Ranks start at 1 while Lignes starts at 0, so the row readers
 * subtract 1.
 */
#pragma once
// A services display given by hand for the service report tests: its rows, totals, families and
// settings are plain fields.

#include "screens/impression/rapports/LectureServices.h"

#include <map>
#include <utility>

namespace orv::test {

class TLectureServicesEssai : public ILectureServices
{
public:
    struct TLigne
    {
        TLigneServiceLue Textes{};
        // Keyed by key position, 2 or 3 in the interface's terms.
        std::map<int32_t, QString> Ressources{};
        // Keyed by the whole column name, "family/sub-family".
        std::map<QString, QString> SousFamilles{};
    };

    int32_t NombreLignes() const override { return int32_t(Lignes.size()); }
    // Rank 1 reads index 0; at() throws std::out_of_range for rank 0 or a rank past the last row.
    TLigneServiceLue Ligne(int32_t ARang) const override { return Lignes.at(size_t(ARang - 1)).Textes; }
    QString Ressources(int32_t ARang, int32_t APosition) const override
    {
        const auto& r = Lignes.at(size_t(ARang - 1)).Ressources;
        const auto i = r.find(APosition);
        // A position the test did not fill gives an empty text, not a placeholder for a missing
        // resource.
        return i == r.end() ? QString() : i->second;
    }
    QString DureeSousFamille(int32_t ARang, const QString& ANomColonne) const override
    {
        const auto& s = Lignes.at(size_t(ARang - 1)).SousFamilles;
        const auto i = s.find(ANomColonne);
        return i == s.end() ? QString() : i->second;
    }
    TLigneServiceLue Totaux() const override { return LigneTotaux; }
    QString TotalSousFamille(const QString& ANomColonne) const override
    {
        const auto i = TotauxSousFamilles.find(ANomColonne);
        return i == TotauxSousFamilles.end() ? QString() : i->second;
    }
    bool JoursFeriesComptes() const override { return Feries; }
    bool LibellesPonderation() const override { return Ponderation; }
    TypeColonneSP CleDeNiveau(int32_t ANiveau) const override
    {
        // With the four default keys, level 1 gives Professeur and level 4 Salle, while levels 0
        // and 5 give Bidon.
        return ANiveau >= 1 && ANiveau <= int32_t(Cles.size()) ? Cles[size_t(ANiveau - 1)] : TypeColonneSP::Bidon;
    }
    bool AfficherMatierePourServices() const override { return AfficherMatiere; }
    QString DateDebut() const override { return QStringLiteral("01/09/2026"); }
    QString DateFin() const override { return QStringLiteral("30/06/2027"); }
    QString NomFamilleCourante() const override { return FamilleCourante; }
    std::vector<TFamilleServiceLue> Familles() const override { return ListeFamilles; }

    // A row of that level whose texts name it ("Durand", "Anglais"…).
    TLigne& Ajouter(uint32_t ANiveau, const QString& ANom)
    {
        TLigne l;
        l.Textes.Niveau = ANiveau;
        l.Textes.Rubrique = QStringLiteral("Permanents");
        // The name goes here whatever the level; a test sets Matiere or TypeCours itself on the
        // returned row.
        l.Textes.RessourcePrincipale = ANom;
        l.Textes.DureeEnseignee = QStringLiteral("10h00");
        l.Textes.DureePlacee = QStringLiteral("10h00");
        l.Textes.DureeTotale = QStringLiteral("10h00");
        Lignes.push_back(std::move(l));
        // The reference holds until the next Ajouter, which may move the rows in memory.
        return Lignes.back();
    }

    std::vector<TLigne> Lignes;
    TLigneServiceLue LigneTotaux{};
    std::map<QString, QString> TotauxSousFamilles;
    std::vector<TFamilleServiceLue> ListeFamilles;
    QString FamilleCourante;
    bool Feries = false;
    bool Ponderation = false;
    // The key columns by level, the teachers' order unless told otherwise.
    std::vector<TypeColonneSP> Cles{TypeColonneSP::Professeur, TypeColonneSP::Matiere, TypeColonneSP::Diplome,
                                    TypeColonneSP::Salle};
    bool AfficherMatiere = false;
};

} // namespace orv::test
