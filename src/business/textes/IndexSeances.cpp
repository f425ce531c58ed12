/*
 * Builds sorted groups of lessons in the constructor, then answers each request with a map lookup
 * and a binary search. Both sides obtain their key from the same Cle method, so a lesson is looked
 * up in the group it was filed under. After construction the groups are only read.
 */
#include "business/textes/IndexSeances.h"

#include "business/parcours/OperationsDomaine.h"
#include "business/relations/RelationCoursRessource.h"
#include "business/textes/RequetesCoursTextes.h"
#include "domain/cours/Cours.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <tuple>

namespace orv {

namespace {

bool EstSeancePlacee(const TypeCours& C)
{
    return C.ParenteCours != TypeParenteCours::CoursPere
           && (C.Etat == TypeEtatCours::Impose || C.Etat == TypeEtatCours::Pose);
}

TypeDomaine SemaineSeule(uint32_t ASemaine)
{
    TypeDomaine d;
    d.Ajouter(ASemaine);
    return d;
}

// Weeks of a lesson list beyond the year's 52 are never counted past this one.
constexpr uint32_t DerniereSemaineNumerotee = 55;

} // namespace

bool TIndexSeances::TypeCle::operator<(const TypeCle& AAutre) const
{
    // The lists compare element by element, so the same teachers in another order would form
    // another group. The keys therefore depend on TCours returning its lists in a consistent
    // order.
    return std::tie(Matiere, Public, Professeurs) < std::tie(AAutre.Matiere, AAutre.Public, AAutre.Professeurs);
}

bool TIndexSeances::TypeSeance::operator<(const TypeSeance& AAutre) const
{
    // Ident comes last to separate two lessons of one group that share a week and a place.
    return std::tie(Semaine, Place, Ident) < std::tie(AAutre.Semaine, AAutre.Place, AAutre.Ident);
}

bool TIndexSeances::Cle(uint32_t ANumeroCours, uint32_t AMatiere, uint32_t ASemaine, TypeCle& ACle) const
{
    const TypeDomaine d = SemaineSeule(ASemaine);
    ACle.Public = TCours::ListePublic(FBase, ANumeroCours, d);
    // Only the fields the ordering uses are filled, so ACle must arrive freshly built: a field
    // left at its default is equal in all keys and separates nothing.
    switch (FOrdre) {
    case TypeNumeroOrdreSeance::TNOS_FonctionDuService:
        ACle.Matiere = AMatiere;
        ACle.Professeurs = TCours::ProfesseursDuCours(FBase, ANumeroCours, d);
        return true;
    case TypeNumeroOrdreSeance::TNOS_FonctionDePublicMatiere:
        ACle.Matiere = AMatiere;
        return true;
    case TypeNumeroOrdreSeance::TNOS_FonctionDePublicEnseignant:
        ACle.Professeurs = TCours::ProfesseursDuCours(FBase, ANumeroCours, d);
        return true;
    case TypeNumeroOrdreSeance::TNOS_Sans:
        break;
    }
    return false;
}

bool TIndexSeances::CoursDansGroupe(uint32_t ANumeroCours, const TypeCle& ACle) const
{
    if (FOrdre != TypeNumeroOrdreSeance::TNOS_FonctionDePublicEnseignant)
        return true;
    const uint32_t premier = !ACle.Public.empty() ? ACle.Public.front()
                             : !ACle.Professeurs.empty() ? ACle.Professeurs.front()
                                                         : 0;
    return premier == 0 || NumeroRelationCoursEtRessource(FBase, ANumeroCours, premier) != 0;
}

TIndexSeances::TIndexSeances(TBaseXiOV& ABase, TypeNumeroOrdreSeance ANumeroOrdreSeance,
                             const TypeDomaine& ADomainePublication)
    : FBase(ABase), FOrdre(ANumeroOrdreSeance)
{
    if (FOrdre == TypeNumeroOrdreSeance::TNOS_Sans)
        return;
    TXiCours* cours = ABase.XiCours();
    for (TypeIter<TypeCours> it = cours->IndexCreation()->FromStart(); it.Avancer();) {
        if (!it.FArticle || !EstSeancePlacee(it.FArticle->Contenu))
            continue;
        const uint32_t k = it.FArticle->FNumero;
        const TypeCours c = it.FArticle->Contenu;
        // The key is computed for each week because public and teachers are asked for that week
        // alone, so one course can feed several groups.
        PourChaqueSemaineDe(c.DomaineCours & ADomainePublication, [&](uint32_t w) {
            if (w > DerniereSemaineNumerotee || !DomaineContient(ADomainePublication, w))
                return;
            TypeCle cle;
            if (!Cle(k, c.NumeroMatiere, w, cle) || !CoursDansGroupe(k, cle))
                return;
            // A new group starts with bounds that its first lesson's date is meant to replace
            // through min and max.
            TypeGroupe& g = FGroupes[std::move(cle)];
            g.Seances.push_back(TypeSeance{w, c.Place, c.Ident});
            const double date = DateSeance(ABase, k, w).Valeur();
            g.Debut = std::min(g.Debut, date);
            g.Fin = std::max(g.Fin, date);
        });
    }
    // The binary search in GetDatesEtNbrSeances needs this order.
    for (auto& [cle, groupe] : FGroupes)
        std::sort(groupe.Seances.begin(), groupe.Seances.end());
}

uint32_t TIndexSeances::GetDatesEtNbrSeances(uint32_t ANumeroCours, uint32_t ANumeroSemaine, TDateTime& ADateDeb,
                                             TDateTime& ADateFin, uint32_t& ANumSeance) const
{
    // The outputs get their "no lesson" values first, so each early return leaves them defined.
    ADateDeb = TDateTime(DateDebutSansSeance);
    ADateFin = TDateTime(0.0);
    ANumSeance = 0;
    const TypeCours c = FBase.XiCours()->Get(ANumeroCours);
    TypeCle cle;
    if (c.Place == FBase.ParametresTemps()->NONPLACE() || !Cle(ANumeroCours, c.NumeroMatiere, ANumeroSemaine, cle))
        return 0;
    const auto it = FGroupes.find(cle);
    if (it == FGroupes.end())
        return 0;
    const TypeGroupe& g = it->second;
    ADateDeb = TDateTime(g.Debut);
    ADateFin = TDateTime(g.Fin);
    const TypeSeance soi{ANumeroSemaine, c.Place, c.Ident};
    // Counts the lessons up to and including this one, which gives a number starting at 1: with
    // lessons in weeks 1, 2 and 3 at one place, week 3 gets 3. A week absent from the group gets
    // the number of lessons before it: 6 among weeks 5 and 8 gives 1.
    ANumSeance = uint32_t(std::upper_bound(g.Seances.begin(), g.Seances.end(), soi) - g.Seances.begin());
    return uint32_t(g.Seances.size());
}

} // namespace orv
