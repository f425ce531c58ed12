/*
 * Supplies the rows of the diploma dialog by reading the open base, without keeping a cache: each
 * call queries the base again through the R helpers. Classes builds the tree of classes with their
 * TDs and options, and the numbers it hands out are the keys the other methods take to find names,
 * colours and rubrics. The head-counts depend on FSemaines, set at construction, while FNoms
 * decides between the user's labels and the plain names. A number that can't be read gives an
 * empty or neutral result, not an error.
 */
#include "screens/listes/diplomes/SourcePartiesDiplomeBase.h"

#include "business/effectifs/EffectifCalcule.h"
#include "domain/matieres/Famille.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "rules/noms/NomsRessources.h"
#include "screens/listes/ressources/RequetesListesRessources.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>
#include <set>

namespace orv {

namespace R = RequetesListesRessources;

std::vector<TClasseDiplome> TSourcePartiesDiplomeBase::Classes()
{
    std::vector<TClasseDiplome> classes;
    // Two queries feed the list, so a class found by both would appear twice without this set; its
    // first position wins.
    std::set<uint32_t> vues;
    std::vector<uint32_t> numeros = R::NumerosRessourcesVisualisablesDuGenre(FBase, TypeGenreRessource::Classe, true);
    for (const uint32_t n : R::NumerosRessourcesVisualisablesDuGenre(FBase, TypeGenreRessource::Classe, false))
        numeros.push_back(n);
    // The classes in the relations' order; every part is reached through its class.
    for (const uint32_t n : numeros) {
        TypeRessource r;
        // The insertion is tested last, so only numbers read as classes enter the set.
        if (!R::LireRessource(FBase, n, r) || r.Genre != TypeGenreRessource::Classe || !vues.insert(n).second)
            continue;
        TClasseDiplome c;
        c.Numero = n;
        // The rank counts the classes kept, so skipped numbers leave no gap: with 12, an
        // unreadable 7, 12 again and 9, class 12 gets 1 and class 9 gets 2.
        c.Rang = uint32_t(classes.size() + 1);
        c.NbEtudiant = TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(FBase, n, FSemaines);
        const std::vector<uint32_t> partitions = R::PartitionsDeClasse(FBase, n);
        uint32_t rangPartie = 0;
        for (size_t i = 0; i < partitions.size(); ++i) {
            TypePartition p;
            if (!R::LirePartition(FBase, partitions[i], p))
                continue;
            // TDs come from the named partitions, options from the one without name.
            const bool options = p.Nom.isEmpty();
            for (const uint32_t partie : R::RessourcesDePartition(FBase, partitions[i])) {
                TypeRessource rp;
                if (!R::LireRessource(FBase, partie, rp) ||
                    rp.Genre != (options ? TypeGenreRessource::Option : TypeGenreRessource::TD))
                    continue;
                TPartieDiplome d;
                d.Numero = partie;
                d.Rang = ++rangPartie;
                // The position counts every partition of the class, unreadable and unnamed ones
                // included: named, unnamed, named gives 1, 0, 3.
                d.RangPartition = options ? 0 : uint32_t(i + 1);
                d.EstOption = options;
                d.NbEtudiant = TCacheEffectifCalcule::EffectifRessourceSelonGestionEffectif(FBase, partie, FSemaines);
                c.Parties.push_back(d);
            }
        }
        // TDs go before options, each group keeping its order. Rang was given before this move and
        // travels with the part.
        std::stable_partition(c.Parties.begin(), c.Parties.end(), [](const TPartieDiplome& p) { return !p.EstOption; });
        classes.push_back(std::move(c));
    }
    return classes;
}

QString TSourcePartiesDiplomeBase::NomClasse(uint32_t AClasse)
{
    TypeRessource r;
    return R::LireRessource(FBase, AClasse, r) ? r.Nom : QString();
}

QString TSourcePartiesDiplomeBase::NomAffiche(uint32_t ARessource)
{
    TypeRessource r;
    // Without the user's names this falls back on NomClasse, which reads the plain name of any
    // resource, not just of a class.
    if (!FNoms || !R::LireRessource(FBase, ARessource, r))
        return NomClasse(ARessource);
    // A TD or option shows under its class: its name leaves the class out.
    return r.Genre == TypeGenreRessource::Classe
               ? FNoms->NomClasse(ARessource, false, TypeGenreAffichage::GA_Liste)
               : FNoms->NomClasseVariante(ARessource, false, TypeGenreAffichage::GA_Liste);
}

std::optional<uint32_t> TSourcePartiesDiplomeBase::CouleurPartition(uint32_t APartie)
{
    TypePartition p;
    // A colour of 0 counts as no colour, as does a partition that can't be read.
    if (!R::LirePartition(FBase, R::NumeroPartitionDeRessource(FBase, APartie), p) || p.CouleurParties == 0)
        return std::nullopt;
    return uint32_t(p.CouleurParties);
}

std::vector<TFamilleDiplome> TSourcePartiesDiplomeBase::FamillesClasses()
{
    std::vector<TFamilleDiplome> familles;
    const TBaseXiOV* base = &FBase;
    TypeFamille f;
    for (const uint32_t n : base->XiFamille()->NumerosArticles())
        if (base->XiFamille()->TryGet(n, f) && f.Genres.Contient(TypeGenreFamilles::GF_Classes))
            familles.push_back({int32_t(n), f.Nom});
    return familles;
}

std::vector<uint32_t> TSourcePartiesDiplomeBase::RubriquesDeClasse(int32_t AFamille, uint32_t AClasse)
{
    // The sign is tested before the cast, since a negative family would otherwise become a huge
    // unsigned number.
    return AFamille > 0 ? R::SousFamillesDeRessource(FBase, uint32_t(AFamille), AClasse, TypeGenreFamilles::GF_Classes)
                        : std::vector<uint32_t>{};
}

QString TSourcePartiesDiplomeBase::NomRubrique(uint32_t ARubrique)
{
    return R::NomSousFamille(FBase, ARubrique);
}

int32_t TSourcePartiesDiplomeBase::FamilleDeRubrique(uint32_t ARubrique)
{
    TypeSousFamille s;
    // The 0 for an unreadable rubric fits RubriquesDeClasse, which answers a family of 0 with an
    // empty list.
    return FBase.XiSousFamille()->TryGet(ARubrique, s) ? int32_t(s.NumeroFamille) : 0;
}

bool TSourcePartiesDiplomeBase::ClasseExtraite(uint32_t AClasse)
{
    return R::RessourceEtMereCompatibles(FBase, AClasse, true);
}

} // namespace orv
