/*
 * Answers the selection queries from records a test adds, and draws the numbers of subjects,
 * resources, families and sub-families from one counter, so no two of them share a number. Name
 * orders and ranks are built on first request and dropped when an article of that kind is added;
 * editing a record in place does not drop them. Names and genres therefore have to be settled
 * before the first list or rank is read. The course sheet is independent of the base: it returns
 * the lists stored for a resource number and counts how often it was asked.
 */
#pragma once
// Test helper of the selection rows: a base of subjects, resources, families and course types
// held in plain vectors, and a course sheet whose courses a test classifies per resource. Lists
// come back in name order; the empty subject and each genre's empty resource come first.
//
//   test::TSourceSelectionEssai base;
//   const uint32_t s101 = base.Salle("101", 30);
//   test::TFicheSelectionEssai fiche;
//   fiche.Cours = 3;
//   fiche.Libre[s101] = {1, 2};    // fully free for two courses
//
// Threads: one thread, the test's.

#include "rules/selection/SourceSelection.h"

#include <QString>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <set>
#include <vector>

namespace orv::test {

class TSourceSelectionEssai : public ISourceSelection
{
public:
    struct Matiere
    {
        uint32_t Numero = 0;
        QString Libelle, Code;
        bool Visible = true, Extraite = true;
    };
    // The links Groupe, Site, Classe and Partition start at 0, a number the counter never gives,
    // since it begins at 1. These defaults also fill the holes of the Ressources vector, which is
    // why a hole looks like a room.
    struct Ressource
    {
        uint32_t Numero = 0;
        TypeGenreRessource Genre = TypeGenreRessource::Salle;
        QString Nom;
        bool Protegee = false, Masquee = false, Extraite = true;
        uint32_t Proprietaire = 0;
        int32_t Effectif = 0, NombreSalles = 1, Taux = 0, OrdreSite = 0, EffectifGestion = 0;
        uint32_t Groupe = 0, Site = 0, Classe = 0, Partition = 0, RangDansPartition = 0;
    };
    struct SousFamille
    {
        uint32_t Numero = 0, Famille = 0;
        QString Nom;
        std::set<uint32_t> Elements;
    };
    struct Famille
    {
        uint32_t Numero = 0;
        TypeGenreFamilles Genre = TypeGenreFamilles::GF_Salles;
        QString Nom;
        std::vector<uint32_t> SousFamilles; // rank order
    };

    // The order fixes the first numbers: the empty subject takes 1, then the empty teacher 2,
    // group 3, class 4, TD 5, option 6 and room 7, so the first article a test adds gets 8. The
    // empty subject must be the first of Matieres, because the sort leaves the head of the list in
    // place.
    TSourceSelectionEssai()
    {
        AjouterMatiere(QString(), QString());
        for (TypeGenreRessource g : {TypeGenreRessource::Professeur, TypeGenreRessource::Groupe, TypeGenreRessource::Classe,
                                     TypeGenreRessource::TD, TypeGenreRessource::Option, TypeGenreRessource::Salle})
            AjouterRessource(g, QString());
    }

    uint32_t AjouterMatiere(const QString& ALibelle, const QString& ACode)
    {
        // An empty list means "not built yet" to MatieresTriees, and an empty index means the same
        // to M, so clearing them is enough to have both made again.
        FMatieresTriees[0].clear();
        FMatieresTriees[1].clear();
        FIndexMatieres.clear();
        Matieres.push_back({++FDernier, ALibelle, ACode});
        return FDernier;
    }
    // The reference holds only until the next resource is added, as the resize may move the whole
    // vector. Keep the number instead and go back through R.
    Ressource& AjouterRessource(TypeGenreRessource AGenre, const QString& ANom)
    {
        const uint32_t n = ++FDernier;
        FParGenre.clear();
        // Numbers drawn for subjects or families leave holes here: after resource 8 and a family
        // 9, resource 10 makes the size 11 and leaves index 9 as a default record. FExiste stays
        // false for it, which keeps it out of the lists.
        if (Ressources.size() <= n)
            Ressources.resize(n + 1);
        Ressources[n] = Ressource{n, AGenre, ANom};
        FExiste.resize(n + 1);
        FExiste[n] = true;
        return Ressources[n];
    }
    uint32_t Salle(const QString& ANom, int32_t AEffectif = 0)
    {
        Ressource& r = AjouterRessource(TypeGenreRessource::Salle, ANom);
        r.Effectif = AEffectif;
        return r.Numero;
    }
    Ressource& R(uint32_t ANumero) { return Ressources.at(ANumero); } // numbers index the vector
    // Rebuilds the number-to-position index after an addition, then looks the subject up; a number
    // that is not a subject's makes at() throw. The reference lasts until the next AjouterMatiere.
    Matiere& M(uint32_t ANumero)
    {
        if (FIndexMatieres.empty())
            for (size_t i = 0; i < Matieres.size(); ++i)
                FIndexMatieres[Matieres[i].Numero] = i;
        return Matieres[FIndexMatieres.at(ANumero)];
    }
    uint32_t AjouterFamille(TypeGenreFamilles AGenre, const QString& ANom)
    {
        Familles.push_back({++FDernier, AGenre, ANom, {}});
        return FDernier;
    }
    // The rank of a sub-family in its family is the order of these calls. With an unknown family
    // number, the sub-family is stored but no family lists it.
    uint32_t AjouterSousFamille(uint32_t AFamille, const QString& ANom, std::set<uint32_t> AElements)
    {
        const uint32_t n = ++FDernier;
        SousFamillesParNumero[n] = {n, AFamille, ANom, std::move(AElements)};
        for (Famille& f : Familles)
            if (f.Numero == AFamille)
                f.SousFamilles.push_back(n);
        return n;
    }

    // ISourceSelection
    TNumerosSelection MatieresParNom() override { return MatieresTriees(false); }
    TNumerosSelection MatieresParCode() override { return MatieresTriees(true); }
    QString LibelleMatiere(uint32_t A) override { return M(A).Libelle; }
    QString CodeMatiere(uint32_t A) override { return M(A).Code; }
    bool MatiereVisible(uint32_t A) override { return M(A).Visible; }
    bool MatiereExtraite(uint32_t A) override { return M(A).Extraite; }
    TNumerosSelection MatieresDuProfesseur(uint32_t AProf) override { return MatieresDeProf[AProf]; }
    TNumerosSelection MatieresDuCursus(uint32_t, bool) override { return Cursus; }
    // Keeps everything from the first subject whose text reaches ATexte, relying on the sorted
    // order. With "", "Anglais", "Maths", "SVT" and the text "m", "Anglais" is below, "Maths"
    // starts the list and "SVT" follows without being compared. Subjects with an empty text are
    // passed over, even when ATexte is empty.
    TNumerosSelection MatieresAPartirDe(const QString& ATexte, bool AParCode) override
    {
        TNumerosSelection r;
        for (uint32_t m : MatieresTriees(AParCode)) {
            const QString& t = AParCode ? M(m).Code : M(m).Libelle;
            if (!r.empty() || (t.compare(ATexte, Qt::CaseInsensitive) >= 0 && !t.isEmpty()))
                r.push_back(m);
        }
        return r;
    }
    TNumerosSelection RessourcesDuGenre(TypeGenreRessource AGenre) override { return ParGenre(AGenre); }
    TNumerosSelection RessourcesAPartirDe(TypeGenreRessource AGenre, const QString& ATexte) override
    {
        TNumerosSelection r;
        for (uint32_t n : RessourcesDuGenre(AGenre))
            if (!r.empty() || (!R(n).Nom.isEmpty() && R(n).Nom.compare(ATexte, Qt::CaseInsensitive) >= 0))
                r.push_back(n);
        return r;
    }
    TypeGenreRessource GenreRessource(uint32_t A) override { return R(A).Genre; }
    QString NomRessource(uint32_t A) override { return R(A).Nom; }
    bool RessourceMasquee(uint32_t A) override { return R(A).Masquee; }
    bool RessourceExtraite(uint32_t A) override { return R(A).Extraite; }
    bool RessourceProtegee(uint32_t A) override { return R(A).Protegee; }
    uint32_t Proprietaire(uint32_t A) override { return R(A).Proprietaire; }
    // The three ranks share one order, the position by name within the resource's own genre, so a
    // test cannot tell them apart by their values.
    uint32_t RangParNom(uint32_t A) override { return Rang(A); }
    uint32_t RangParGenreNomCode(uint32_t A) override { return Rang(A); }
    uint32_t RangRelationPropre(uint32_t A) override { return Rang(A); }
    int32_t EffectifSaisi(uint32_t A) override { return R(A).Effectif; }
    int32_t NombreSalles(uint32_t A) override { return R(A).NombreSalles; }
    int32_t TauxOccupation(uint32_t A) override { return R(A).Taux; }
    uint32_t GroupeDeSalles(uint32_t A) override { return R(A).Groupe; }
    int32_t OrdreSite(uint32_t A) override { return R(A).OrdreSite; }
    uint32_t SiteDeRessource(uint32_t A) override { return R(A).Site; }
    bool ColonneSitesAffichee() override { return SitesAffiches; }
    int32_t EffectifSelonGestion(uint32_t A) override { return R(A).EffectifGestion; }
    uint32_t ClasseDePartie(uint32_t A) override { return R(A).Classe; }
    uint32_t PartitionDePartie(uint32_t A) override { return R(A).Partition; }
    uint32_t RangPartition(uint32_t A) override { return A; }
    uint32_t RangPartieDansPartition(uint32_t A) override { return R(A).RangDansPartition; }
    bool ProfesseurDeLaMatiere(uint32_t AProf, uint32_t AMatiere) override
    {
        const TNumerosSelection& m = MatieresDeProf[AProf];
        return std::find(m.begin(), m.end(), AMatiere) != m.end();
    }
    TNumerosSelection EquipeDuPublic(uint32_t) override { return Equipe; }
    // Families come in the order they were added, not by name.
    TNumerosSelection FamillesDuGenre(TypeGenreFamilles AGenre) override
    {
        TNumerosSelection r;
        for (const Famille& f : Familles)
            if (f.Genre == AGenre)
                r.push_back(f.Numero);
        return r;
    }
    QString NomFamille(uint32_t A) override
    {
        for (const Famille& f : Familles)
            if (f.Numero == A)
                return f.Nom;
        return {};
    }
    TNumerosSelection SousFamilles(uint32_t AFamille) override
    {
        for (const Famille& f : Familles)
            if (f.Numero == AFamille)
                return f.SousFamilles;
        return {};
    }
    QString NomSousFamille(uint32_t A) override { return SousFamillesParNumero[A].Nom; }
    // The result follows the rank order of the family's sub-families, and an element may belong to
    // several of them.
    TNumerosSelection SousFamillesDElement(uint32_t AFamille, uint32_t AElement, TypeGenreFamilles) override
    {
        TNumerosSelection r;
        for (uint32_t sf : SousFamilles(AFamille))
            if (SousFamillesParNumero[sf].Elements.count(AElement))
                r.push_back(sf);
        return r;
    }
    TNumerosSelection ElementsDeSousFamille(uint32_t, uint32_t ASousFamille, TypeGenreFamilles) override
    {
        // The elements come in ascending number, as the set holds them, whatever their names.
        const std::set<uint32_t>& e = SousFamillesParNumero[ASousFamille].Elements;
        return {e.begin(), e.end()};
    }
    // A partition has no record of its own: its class and genre are read from its first part, so
    // the parts need Classe set and should agree on both. A partition without parts is left out,
    // and the others come in ascending number.
    TNumerosSelection PartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenre) override
    {
        TNumerosSelection r;
        for (const auto& [p, parties] : Partitions)
            if (!parties.empty() && R(parties.front()).Classe == AClasse && R(parties.front()).Genre == AGenre)
                r.push_back(p);
        return r;
    }
    TNumerosSelection PartiesDePartition(uint32_t APartition) override { return Partitions[APartition]; }
    TNumerosSelection RessourcesLiees(uint32_t ARessource) override { return Liees[ARessource]; }
    bool RelationDeRang(uint32_t ARang, uint32_t& A1, uint32_t& A2) override
    {
        // Ranks start at 1: with two relations, rank 2 reads index 1, while ranks 0 and 3 return
        // false and leave A1 and A2 as they were.
        if (ARang == 0 || ARang > Relations.size())
            return false;
        A1 = Relations[ARang - 1].first;
        A2 = Relations[ARang - 1].second;
        return true;
    }
    TNumerosSelection PartiesDEleve(uint32_t AEleve) override { return PartiesEleves[AEleve]; }
    // The pair is ordered: an entry {5, 9} does not answer for (9, 5).
    bool PartiesRattachees(uint32_t A1, uint32_t A2) override { return Rattachees.count({A1, A2}) != 0; }
    TNumerosSelection CategoriesCourriers() override { return Categories; }
    TNumerosSelection TypesDeCours() override { return Types; }
    TNumerosSelection TypesDeCoursDuCursus() override { return TypesCursus; }

    std::vector<Matiere> Matieres;
    std::vector<Ressource> Ressources; // by number; holes for the other articles
    std::vector<Famille> Familles;
    std::map<uint32_t, SousFamille> SousFamillesParNumero;
    std::map<uint32_t, TNumerosSelection> MatieresDeProf;
    TNumerosSelection Cursus, Equipe, Types, TypesCursus, Categories;
    // The test chooses the partition numbers itself, since nothing here draws one from the
    // counter.
    std::map<uint32_t, TNumerosSelection> Partitions, Liees; // partition -> parts; resource -> linked
    std::vector<std::pair<uint32_t, uint32_t>> Relations;    // by rank
    std::map<uint32_t, TNumerosSelection> PartiesEleves;     // student -> TDs and options
    std::set<std::pair<uint32_t, uint32_t>> Rattachees;
    bool SitesAffiches = false;

private:
    const TNumerosSelection& ParGenre(TypeGenreRessource AGenre)
    {
        // Each genre is sorted on its own at first use. One with no resource stays empty and is
        // simply scanned again at the next call.
        TNumerosSelection& r = FParGenre[AGenre];
        if (!r.empty())
            return r;
        for (uint32_t n = 0; n < Ressources.size(); ++n)
            if (FExiste[n] && Ressources[n].Genre == AGenre)
                r.push_back(n);
        // Empty names compare lowest, which brings the genre's empty resource to the head; equal
        // names keep their number order.
        std::stable_sort(r.begin(), r.end(), [&](uint32_t a, uint32_t b) {
            return R(a).Nom.compare(R(b).Nom, Qt::CaseInsensitive) < 0;
        });
        FRangs.resize(Ressources.size());
        // Ranks count from 1 and the empty resource takes the first. With the empty room 7, then
        // "102" as 8 and "101" as 9, the ranks are 1 for 7, 2 for 9 and 3 for 8.
        for (size_t i = 0; i < r.size(); ++i)
            FRangs[r[i]] = uint32_t(i) + 1;
        return r;
    }
    TNumerosSelection MatieresTriees(bool AParCode)
    {
        TNumerosSelection& r = FMatieresTriees[AParCode ? 1 : 0];
        if (!r.empty())
            return r;
        for (const Matiere& m : Matieres)
            r.push_back(m.Numero);
        // Starts after the head so that the constructor's empty subject stays first, even before
        // other subjects without a code. The list must hold at least that entry for begin() + 1 to
        // be valid.
        std::stable_sort(r.begin() + 1, r.end(), [&](uint32_t a, uint32_t b) {
            const QString& x = AParCode ? M(a).Code : M(a).Libelle;
            const QString& y = AParCode ? M(b).Code : M(b).Libelle;
            return x.compare(y, Qt::CaseInsensitive) < 0;
        });
        return r;
    }
    uint32_t Rang(uint32_t A)
    {
        // Called for its effect on FRangs: after an addition the old ranks are still there, and
        // only rebuilding the genre's list corrects them.
        ParGenre(R(A).Genre);
        return FRangs[A];
    }
    uint32_t FDernier = 0;
    // Orders and ranks, made again after an addition.
    std::map<TypeGenreRessource, TNumerosSelection> FParGenre;
    // Indexed by resource number and shared by all genres, which works because a resource belongs
    // to a single genre: building one genre's ranks leaves the others' entries alone.
    std::vector<uint32_t> FRangs;
    std::vector<bool> FExiste;
    // Index 0 is the order by label, 1 the order by code.
    TNumerosSelection FMatieresTriees[2];
    std::map<uint32_t, size_t> FIndexMatieres;
};

// Stands in for the course sheet with fixed answers; nothing checks that they agree, so a test
// keeps Cours in line with the lists it puts in Libre and Partiel.
class TFicheSelectionEssai : public IEntreeFicheSelection
{
public:
    bool AvecFiche() override { return Presente; }
    int32_t ModeUtilisation() override { return Mode; }
    uint32_t NombreCours() override { return Cours; }
    void ClasserCours(uint32_t ARessource, TNumerosSelection& ALibres, TNumerosSelection& APartiels) override
    {
        // Lets a test check how many times the rules classified courses, for instance that a
        // second reading did not ask again.
        ++Classements;
        // Both output lists are overwritten, and a resource the test did not list gets two empty
        // ones, meaning neither free nor partly free for any course.
        ALibres = Libre[ARessource];
        APartiels = Partiel[ARessource];
    }
    uint32_t RessourceARemplacer() override { return Remplacee; }
    bool RessourceAAjouterSurSemaines(uint32_t ARessource) override { return AAjouter.count(ARessource) != 0; }
    uint32_t RubriqueSelectionnee() override { return 0; }
    uint32_t SiteCoursEnCreation() override { return 0; }
    void Rafraichir() override {}
    // The same 53 values answer for whatever number is asked.
    std::array<uint32_t, 53> ExcedentsEffectifHebdomadaires(uint32_t) override { return Excedents; }
    bool VerifierSitesAutresSalles() override { return VerifierSites; }
    bool SalleEnCollisionDeSite(uint32_t ASalle) override { return SitesEnCollision.count(ASalle) != 0; }
    uint32_t PublicUnique() override { return Public; }
    uint32_t ProfesseurFiche() override { return Professeur; }
    uint32_t MatiereFiche() override { return Matiere; }

    bool Presente = true;
    int32_t Mode = 0;
    uint32_t Cours = 1;
    std::unordered_map<uint32_t, TNumerosSelection> Libre, Partiel;
    std::set<uint32_t> AAjouter, SitesEnCollision;
    uint32_t Remplacee = 0, Public = 0, Professeur = 0, Matiere = 0;
    std::array<uint32_t, 53> Excedents{};
    bool VerifierSites = false;
    int32_t Classements = 0;
};

} // namespace orv::test
