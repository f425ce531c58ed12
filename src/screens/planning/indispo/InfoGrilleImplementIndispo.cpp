/*
 * Supplies the rules and the counting that an unavailability grid delegates. Before a gesture,
 * GrilleIndispoActive weighs rights, protections and locked weeks; after it,
 * GetMessageResultatModification turns the service's reply into text. Separately,
 * DeclarerBlocsPresence gathers the courses of a model cell by cell, counts them per week in a
 * TVecteurSemaines, and joins neighbouring cells of equal level into blocks added to the model.
 * The counting is passed in as a function, and CompterPresenceCompagnon is the one that leads back
 * to DomainePresence.
 */
#include "screens/planning/indispo/InfoGrilleImplementIndispo.h"

#include "grid/cours/InfoCoursOzm.h"
#include "grid/cours/InfoGrilleCours.h"

#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace orv {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Groups and parts are refused whatever the rights. Teachers, classes and rooms each depend on one
// right, and kinds not listed are not refused here.
bool DroitRessourceRefuse(const TypeRessourceEx& ARessource, const TypeDroitsFonctionnels& ADroits)
{
    switch (ARessource.Genre) {
    case TypeGenreRessourceEx::GroupeEx:
    case TypeGenreRessourceEx::PartieEx:
        return true;
    case TypeGenreRessourceEx::ProfesseurEx:
        return !ADroits.ModificationDeProf;
    case TypeGenreRessourceEx::ClasseEx:
        return !ADroits.ModificationDeDiplome;
    case TypeGenreRessourceEx::SalleEx:
        return !ADroits.ModificationDeSalle;
    default:
        return false;
    }
}

// A cell of a presence block, in the order the blocks are joined: slice, range, lane, hour.
using TypeClePresence = std::tuple<int32_t, TypePlage, int32_t, TypeHoraire>;

} // namespace

void TVecteurSemaines::Incrementer(const TypeDomaine& ASemaines, int32_t APas)
{
    // Weeks beyond the end of the vector are ignored, here and in Maximum, so a wider domain
    // cannot write outside it.
    for (uint32_t s : ASemaines.EnTableau())
        if (s < FValeurs.size())
            FValeurs[s] += APas;
}

int32_t TVecteurSemaines::Maximum(const TypeDomaine& ASemaines) const
{
    // The first week found sets the maximum even when its value is negative: -3 and -1 give -1,
    // not 0. With no usable week the result is 0.
    bool premier = true;
    int32_t m = 0;
    for (uint32_t s : ASemaines.EnTableau())
        if (s < FValeurs.size() && (premier || FValeurs[s] > m)) {
            m = FValeurs[s];
            premier = false;
        }
    return m;
}

TInfoGrilleImplementIndispo::TInfoGrilleImplementIndispo(TBaseXiOV* AXiB, IMondeGrilleIndispo& AEnvironnement)
    : FXiB(AXiB), FEnvironnement(&AEnvironnement)
{
}

TypeBasculeZone TInfoGrilleImplementIndispo::GrilleIndispoActive(const std::vector<TypeRessourceEx>& ARessources,
                                                                 const TypeDomaine& ASemaines, TypeCurseur& ACurseur,
                                                                 const TParametresTemps& AGrilleHoraire) const
{
    const TypeDroitsFonctionnels droits = FEnvironnement->Droits();
    // One resource without the right is enough to refuse the whole grid, unlike protection below,
    // which must cover all numbered resources.
    for (const TypeRessourceEx& r : ARessources)
        if (DroitRessourceRefuse(r, droits)) {
            ACurseur = cCurseurSensInterdit;
            return TypeBasculeZone::cBasculeNone;
        }
    bool unNumero = false, toutesProtegees = true;
    for (const TypeRessourceEx& r : ARessources) {
        // Resources numbered 0 are left out of the protection test; if there are no others,
        // unNumero stays false and protection cannot refuse the gesture.
        if (r.Numero == 0)
            continue;
        unNumero = true;
        // One unprotected resource settles the question. A mixed selection may therefore be
        // painted, and the protected ones are reported afterwards from the service's reply.
        if (!FEnvironnement->RessourceProtegee(r.Numero)) {
            toutesProtegees = false;
            break;
        }
    }
    if (unNumero && toutesProtegees) {
        ACurseur = cCurseurSensInterdit;
        return TypeBasculeZone::cBasculeNone;
    }
    // One unlocked week is enough to start: a grid on weeks 1 to 3 with 1 and 2 locked still
    // leaves week 3. ModifierZone applies the same mask when it paints.
    const TypeDomaine libres(ASemaines.Masquee() & ~AGrilleHoraire.DomaineVerrouillage().Masquee());
    if (!libres.EstVide())
        return TypeBasculeZone::cBasculeStart;
    ACurseur = cCurseurPeriodeCloturee;
    return TypeBasculeZone::cBasculeNone;
}

QString TInfoGrilleImplementIndispo::GetMessageResultatModification(uint32_t ANbRessources,
                                                                    const TypeReponseMultipleModificationDispo& AReponse,
                                                                    bool AEffacer) const
{
    const IMondeGrilleIndispo& e = *FEnvironnement;
    QString texte;
    const uint32_t partiels = AReponse.NbArticlesTraitesPartiellement;
    // The specific sentences below are used only when the grid has exactly one resource and it was
    // partly treated; one partial result among three resources gets the general text.
    if (partiels >= 2 || (partiels == 1 && ANbRessources != 1))
        texte = e.Traduire(u"EcrAffDonneeGrilleOzMAlerteCompatibiliteGroupeSalle") + CRLF
                + e.Traduire(u"EcrAffDonneeGrilleOzMAlerteModifsNomPrisesEnCompte");
    else if (partiels == 1)
        texte = AEffacer ? e.Traduire(u"SupConstCe_groupe_ne_peut_pas_être_plus_disponib9")
                         : e.Traduire(u"SupConstCette_salle_ne_peut_pas_être_moins_dispo9");
    // Protected resources are reported after any partial result, on a new line when there is
    // already text, so one message can carry both outcomes.
    if (AReponse.NbArticlesProteges == 1) {
        texte = texte.isEmpty() ? e.Traduire(u"EcrAffDonneeGrilleOzMUne")
                                : texte + CRLF + e.Traduire(u"EcrAffDonneeGrilleOzMDePlusUne");
        texte += QLatin1Char(' ') + e.Traduire(u"EcrAffDonneeGrilleOzMRessourceProtegeeNonTraitee");
    } else if (AReponse.NbArticlesProteges >= 2) {
        if (!texte.isEmpty())
            texte += CRLF + e.Traduire(u"EcrAffDonneeGrilleOzMDePlus");
        texte += e.Traduire(u"SupConstVous_navez_pas_de_droit_daccés_sur8") + QLatin1Char(' ')
                 + QString::number(AReponse.NbArticlesProteges) + QLatin1Char(' ')
                 + e.Traduire(u"EcrAffDonneeGrilleOzMRessourcesProtegeesNonTraitees");
    }
    // Still empty when nothing was partial or protected, which the caller takes as nothing to
    // show.
    return texte;
}

void TInfoGrilleImplementIndispo::DomainePresence(const TInfoGrilleCours& AModele, uint32_t ANumeroCours,
                                                  TVecteurSemaines& AVecteur, const TypeDomaine& ADomaine) const
{
    // Students and invalid resources do not count. The set also removes duplicates, so a resource
    // listed twice is looked up once.
    std::set<uint32_t> ressources;
    for (const TypeRessourceEx& r : AModele.GetRessourcesConcernees())
        if (!r.EstInvalide() && r.Genre != TypeGenreRessourceEx::EleveEx)
            ressources.insert(r.Numero);
    if (ressources.empty())
        return;
    TypeCours cours;
    // An unknown course leaves the vector unchanged.
    if (!FXiB->XiCours()->TryGet(ANumeroCours, cours))
        return;
    TXiRelationCours& relations = *FXiB->XiRelationCours();
    for (uint8_t g = 0; g <= uint8_t(TypeGenreRessource::Salle); ++g)
        for (uint32_t n : relations.NumerosArticlesDeCoursEtGenre(ANumeroCours, TypeGenreRessource(g))) {
            TypeRelationCours rel;
            if (!relations.TryGet(n, rel) || !ressources.count(rel.NumeroRessource))
                continue;
            // A week counts only if the relation, the course and the request all contain it: weeks
            // 1 to 10, 5 to 20 and 8 to 30 leave 8 to 10. Each matching relation adds its own 1,
            // so a course linked to two of the resources counts twice in a shared week.
            const TypeDomaine x = rel.DomaineRelation & cours.DomaineCours & ADomaine;
            if (!x.EstVide())
                AVecteur.Incrementer(x);
        }
}

Possede<TInfoCours> TInfoGrilleImplementIndispo::CreerInfoCours(uint32_t ANumeroRef,
                                                                const TypePosition& APosition) const
{
    return FairePossede<TInfoCoursOzm>(FXiB, ANumeroRef, APosition);
}

void CompterPresenceCompagnon(const TInfoGrilleImplementIndispo& ACompagnon, const TInfoGrilleCours& AModele,
                              uint32_t ANumeroCours, TVecteurSemaines& AVecteur, const TypeDomaine& ASemaines)
{
    // Plain function in the form DeclarerBlocsPresence expects for its counter, so the companion's
    // method can be passed as an argument.
    ACompagnon.DomainePresence(AModele, ANumeroCours, AVecteur, ASemaines);
}

void DeclarerBlocsPresence(TInfoGrilleCours& AModele, const TComptagePresence& AComptage,
                           const TInfoGrilleImplementIndispo& ACompagnon)
{
    if (AModele.EstVide())
        return;
    const TypeDomaine semaines = AModele.GetDomaineGrille();
    TypeNumerosEtDomaines cours;
    AModele.DeterminerCours(semaines, nullptr, cours);
    // The ordered map matters: its keys sort by slice, range, lane and then hour, which puts cells
    // that can be joined next to each other.
    std::map<TypeClePresence, TVecteurSemaines> cellules;
    TypeDomaine annee;
    annee.AjouterIntervalle(1, TypeDomaine::NombreSemainesAnnee);
    for (const TypeNumeroEtDomaine& c : cours) {
        TypePosition p;
        InitialiserPosition(p);
        // A course that cannot be placed contributes to no cell.
        if (!AModele.DeterminerPosition(c.Numero, c.Domaine, p))
            continue;
        const std::vector<int32_t> tranches = p.Tranches.CopierVersTableau();
        // Each course is spread over all its hours, slices and lanes, so courses that overlap only
        // in part still meet in the cells they share.
        for (TypeHoraire h = p.HoraireDebut; h < p.HoraireDebut + p.Duree; ++h)
            for (int32_t t : tranches)
                for (int32_t couloir = 0; couloir <= 31; ++couloir) {
                    if (!ContientCouloir(p.Couloirs, couloir))
                        continue;
                    const TypeClePresence cle{t, p.Plage, couloir, h};
                    auto it = cellules.find(cle);
                    // The first course on a cell creates its vector, even if the counter adds
                    // nothing. Later ones add to it only when there is a counter; without one, a
                    // shared cell keeps the same level as a cell with a single course.
                    if (it == cellules.end()) {
                        TVecteurSemaines v;
                        if (AComptage)
                            AComptage(ACompagnon, AModele, c.Numero, v, AModele.GetDomaineTranche(t));
                        else
                            v.Incrementer(annee);
                        cellules.emplace(cle, v);
                    } else if (AComptage)
                        AComptage(ACompagnon, AModele, c.Numero, it->second, AModele.GetDomaineTranche(t));
                }
    }
    std::map<int32_t, std::vector<TypeClePresence>> parNiveau;
    for (const auto& [cle, v] : cellules) {
        // The level is the highest count of any single week, not a total: weekly counts of 1, 2
        // and 1 give 2. Level 0 is kept and still gives a block; negative levels are dropped.
        const int32_t niveau = v.Maximum(annee);
        if (niveau >= 0)
            parNiveau[niveau].push_back(cle);
    }
    // The rank runs on across all levels, so no two blocks share one.
    uint32_t rang = 0;
    auto fermer = [&](TypePosition& APosition, int32_t ANiveau) {
        // A length of 0 means that no block is open, which is the case before the first cell of a
        // level.
        if (APosition.Duree == 0)
            return;
        ++rang;
        // When the model creates nothing, no block is added, but the rank stays used.
        if (Possede<TInfoCours> info = AModele.CreerInfoCours(NumeroBlocPresence(rang, ANiveau), APosition))
            AModele.AjouterCours(std::move(info), TypeMarqueBloc::cBlocNormal);
        // The reset marks the block as closed, so closing again cannot add it twice.
        InitialiserPosition(APosition);
    };
    for (const auto& [niveau, cles] : parNiveau) {
        TypePosition p;
        InitialiserPosition(p);
        const TypeClePresence* precedente = nullptr;
        for (const TypeClePresence& cle : cles) {
            const auto& [t, plage, couloir, h] = cle;
            // Hours 3, 4, 5 and 8 on one slice, range and lane give a block of length 3 at hour 3
            // and another of length 1 at hour 8. Any change of slice, range or lane also starts a
            // new block.
            const bool suite = precedente != nullptr && std::get<0>(*precedente) == t && std::get<1>(*precedente) == plage
                               && std::get<2>(*precedente) == couloir && std::get<3>(*precedente) + 1 == h;
            if (suite)
                ++p.Duree;
            else {
                fermer(p, niveau);
                ConstruirePosition(p, {t}, 1, h, plage, Couloir(couloir));
            }
            // The pointer stays valid because the list of keys is not modified during the loop.
            precedente = &cle;
        }
        // The last run has no following cell to close it, so it is closed here before the next
        // level starts.
        fermer(p, niveau);
    }
}

} // namespace orv
