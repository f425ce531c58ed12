#include "business/testing/GenerateurBaseEssai.h"

#include "domain/ressources/DisponibiliteRessource.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <unordered_map>

namespace orv::test {

namespace {

// The weeks each (resource, place of the week) is taken, as 64-bit sets.
class TOccupationsGenerateur
{
public:
    explicit TOccupationsGenerateur(uint32_t APlacesParSemaine) : FPlaces(APlacesParSemaine) {}

    bool Libre(const std::vector<uint32_t>& ARessources, uint32_t APlace, uint32_t ADuree, uint64_t ASemaines) const
    {
        for (uint32_t r : ARessources) {
            const auto it = FOccupations.find(r);
            if (it == FOccupations.end())
                continue;
            for (uint32_t p = APlace; p < APlace + ADuree; ++p)
                if (it->second[p] & ASemaines)
                    return false;
        }
        return true;
    }
    void Prendre(const std::vector<uint32_t>& ARessources, uint32_t APlace, uint32_t ADuree, uint64_t ASemaines)
    {
        for (uint32_t r : ARessources) {
            std::vector<uint64_t>& o = FOccupations[r];
            if (o.empty())
                o.assign(FPlaces, 0);
            for (uint32_t p = APlace; p < APlace + ADuree; ++p)
                o[p] |= ASemaines;
        }
    }

    // The weeks the resource is taken at the place (none for a resource never taken).
    uint64_t SemainesPrises(uint32_t ARessource, uint32_t APlace) const
    {
        const auto it = FOccupations.find(ARessource);
        return it == FOccupations.end() ? 0 : it->second[APlace];
    }

private:
    uint32_t FPlaces;
    std::unordered_map<uint32_t, std::vector<uint64_t>> FOccupations;
};

} // namespace

TBaseEssaiGeneree::TBaseEssaiGeneree(const TypeTaillesBaseGeneree& ATailles)
{
    GenererContenuBase(*this, ATailles, *this);
}

void GenererContenuBase(TRemplissageBaseEssai& ABase, const TypeTaillesBaseGeneree& ATailles,
                        TContenuBaseGeneree& AContenu)
{
    using G = TypeGenreRessource;
    std::mt19937 alea(ATailles.Graine);
    const auto tirer = [&](uint32_t AN) { return AN == 0 ? 0u : uint32_t(alea() % AN); };

    TParametresTemps* temps = ABase.Base->ParametresTemps();
    if (ATailles.PlacesParJour != 0) {
        temps->FPlacesParJour = std::clamp<uint32_t>(ATailles.PlacesParJour, 2, TParametresTemps::PlacesParJourMax);
        temps->FHeuresParJour = std::max<uint32_t>(temps->FPlacesParJour / 2, 1);
    }
    const uint32_t placesParJour = temps->FPlacesParJour;
    const uint32_t placesParSemaine = temps->PlacesParSemaine();

    // About 3.5 relations a course; resources in proportion, enough for every course to fit.
    const uint32_t cours = std::max<uint32_t>(ATailles.NombreRelationsVisees * 2 / 7, 10);
    const auto ouParCours = [cours](uint32_t ANombre, uint32_t AMinimum) {
        return ANombre != 0 ? ANombre : std::max<uint32_t>(cours / 20, AMinimum);
    };
    uint32_t nbProfesseurs = ouParCours(ATailles.NombreProfesseurs, 3);
    uint32_t nbClasses = ouParCours(ATailles.NombreClasses, 2);
    uint32_t nbSalles = ouParCours(ATailles.NombreSalles, 3);
    uint32_t nbGroupesSalles = std::max<uint32_t>(cours / 400, 1);
    const bool serree = ATailles.RemplissageVise != 0;
    if (serree) {
        // The load of a course in whole weeks of one place: its duration times the share of the
        // year it runs (a fifth of the courses the whole year, the others half of it).
        const double charge = (1.0 + double(std::min<uint32_t>(ATailles.PourcentDeuxPlaces, 100)) / 100.0) * 0.6;
        const double capacite =
            double(placesParSemaine) * double(std::clamp<uint32_t>(ATailles.RemplissageVise, 1, 100)) / 100.0;
        const auto combien = [&](double AParCours, uint32_t AMinimum) {
            return std::max<uint32_t>(uint32_t(std::ceil(double(cours) * AParCours * charge / capacite)), AMinimum);
        };
        // A teacher and half the time a second one; a course on a class takes its two parts, on
        // a part one, on a group two parts (of two classes), one and a half parts a course, two
        // parts a class; a single room nine times in ten.
        nbProfesseurs = combien(1.5, 3);
        nbClasses = combien(0.75, 2);
        nbSalles = combien(0.9, 3);
        nbGroupesSalles = combien(0.1, 1);
    }
    const uint32_t nbGroupes = std::max<uint32_t>(nbClasses / 2, 1);

    const auto avecLigne = [&](G AGenre, const QString& ANom) {
        const uint32_t r = ABase.Ressource(AGenre, ANom);
        ABase.Relier(r, r);
        AContenu.Ressources.push_back(r);
        return r;
    };
    // Who a course on a resource occupies: a class and its parts, a part and its class (in a
    // tight base the part alone), a part and the part linked to it, a group with what its members
    // occupy, a room group and its rooms.
    std::unordered_map<uint32_t, std::vector<uint32_t>> occupes;
    std::unordered_map<uint32_t, std::vector<uint32_t>> membresGroupes;

    for (uint32_t i = 0; i < nbProfesseurs; ++i) {
        AContenu.Professeurs.push_back(
            avecLigne(G::Professeur, QStringLiteral("Prof %1").arg(i, 5, 10, QLatin1Char('0'))));
        occupes[AContenu.Professeurs.back()] = {AContenu.Professeurs.back()};
    }
    for (uint32_t i = 0; i < nbClasses; ++i) {
        const QString nom = QStringLiteral("Classe %1").arg(i, 5, 10, QLatin1Char('0'));
        const uint32_t classe = avecLigne(G::Classe, nom);
        AContenu.Classes.push_back(classe);
        const uint32_t td1 = ABase.Ressource(G::TD, nom + QStringLiteral(" TD1"));
        const uint32_t td2 = ABase.Ressource(G::TD, nom + QStringLiteral(" TD2"));
        AContenu.Ressources.push_back(td1);
        AContenu.Ressources.push_back(td2);
        ABase.Relier(classe, td1);
        ABase.Relier(classe, td2);
        ABase.Partition(classe, QStringLiteral("Groupes"), {td1, td2});
        AContenu.TDs.push_back(td1);
        AContenu.TDs.push_back(td2);
        occupes[classe] = {classe, td1, td2};
        // The two parts of a class may run at once; the easy base keeps them apart.
        occupes[td1] = serree ? std::vector<uint32_t>{td1} : std::vector<uint32_t>{td1, classe};
        occupes[td2] = serree ? std::vector<uint32_t>{td2} : std::vector<uint32_t>{td2, classe};
        // The first TD of each pair of classes is linked with the other's.
        if (i % 2 == 1) {
            const uint32_t autre = AContenu.TDs[AContenu.TDs.size() - 4];
            ABase.LienPartie(autre, td1);
            occupes[td1].push_back(autre);
            occupes[autre].push_back(td1);
        }
    }
    for (uint32_t i = 0; i < nbGroupes; ++i) {
        const uint32_t groupe = avecLigne(G::Groupe, QStringLiteral("Groupe %1").arg(i, 5, 10, QLatin1Char('0')));
        AContenu.Groupes.push_back(groupe);
        std::vector<uint32_t>& o = occupes[groupe];
        o.push_back(groupe);
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t td = AContenu.TDs[(size_t(i) * 4 + k * 2) % AContenu.TDs.size()];
            ABase.Relier(groupe, td);
            membresGroupes[groupe].push_back(td);
            for (uint32_t x : occupes[td])
                o.push_back(x);
            occupes[td].push_back(groupe);
        }
    }
    for (uint32_t i = 0; i < nbSalles; ++i) {
        const uint32_t s = ABase.Salle(QStringLiteral("Salle %1").arg(i, 5, 10, QLatin1Char('0')));
        ABase.Relier(s, s);
        AContenu.Salles.push_back(s);
        AContenu.Ressources.push_back(s);
        occupes[s] = {s};
    }
    for (uint32_t i = 0; i < nbGroupesSalles; ++i) {
        const QString nom = QStringLiteral("Labo %1").arg(i, 5, 10, QLatin1Char('0'));
        const uint32_t groupe = ABase.Salle(nom, 3);
        ABase.Relier(groupe, groupe);
        AContenu.GroupesSalles.push_back(groupe);
        AContenu.Ressources.push_back(groupe);
        occupes[groupe] = {groupe};
        for (uint32_t k = 1; k <= 3; ++k) {
            const uint32_t s = ABase.Salle(nom + QStringLiteral(" - %1").arg(k));
            ABase.Relier(s, s);
            ABase.Relier(groupe, s);
            AContenu.SallesDeGroupes.push_back(s);
            AContenu.Ressources.push_back(s);
            occupes[s] = {s, groupe};
            occupes[groupe].push_back(s);
        }
    }

    TOccupationsGenerateur occupations(placesParSemaine);
    using R = TRemplissageBaseEssai;
    const TypeDomaine domaines[] = {R::Semaines(1, 52), R::UneSemaineSurDeux(1, 52), R::UneSemaineSurDeux(2, 52),
                                    R::Semaines(1, 26), R::Semaines(27, 52)};
    // A tight base keeps drawing courses until it has the number asked, within a bound of draws
    // (four per course) so that a base too full to hold them still ends.
    const uint32_t tirages = serree ? cours * 4 : cours;
    for (uint32_t i = 0; i < tirages && AContenu.Cours.size() < cours; ++i) {
        const uint32_t duree = ATailles.PourcentDeuxPlaces == 50 ? 1 + tirer(2)
                                                                 : 1 + (tirer(100) < ATailles.PourcentDeuxPlaces ? 1 : 0);
        const TypeDomaine semaines = domaines[tirer(5)];
        std::vector<uint32_t> ressources;
        std::vector<uint32_t> touches;
        uint32_t place = placesParSemaine;
        const auto ajouter = [&](uint32_t ARessource) {
            ressources.push_back(ARessource);
            for (uint32_t x : occupes[ARessource])
                touches.push_back(x);
        };
        if (serree) {
            // The place first, then resources free there: what kind of each, drawn as below,
            // one of that kind free at the place taken at random.
            const uint32_t genreClasse = tirer(4);
            const bool groupeSalles = tirer(10) == 0;
            const bool deuxProfesseurs = tirer(2) == 0;
            const std::vector<uint32_t>& parmiClasses =
                genreClasse == 0 ? AContenu.Classes : genreClasse == 3 ? AContenu.Groupes : AContenu.TDs;
            const std::vector<uint32_t>& parmiSalles = groupeSalles ? AContenu.GroupesSalles : AContenu.Salles;
            std::vector<uint32_t> libres;
            const auto choisirLibre = [&](const std::vector<uint32_t>& AParmi, uint32_t APlace) {
                libres.clear();
                for (uint32_t r : AParmi)
                    if (std::find(ressources.begin(), ressources.end(), r) == ressources.end()
                        && occupations.Libre(occupes[r], APlace, duree, semaines.Masquee()))
                        libres.push_back(r);
                if (libres.empty())
                    return false;
                ajouter(libres[tirer(uint32_t(libres.size()))]);
                return true;
            };
            for (uint32_t essai = 0; essai < 40 && place == placesParSemaine; ++essai) {
                const uint32_t p = tirer(placesParSemaine);
                ressources.clear();
                touches.clear();
                if (p % placesParJour + duree > placesParJour)
                    continue;
                if (choisirLibre(AContenu.Professeurs, p) && choisirLibre(parmiClasses, p)
                    && choisirLibre(parmiSalles, p) && (!deuxProfesseurs || choisirLibre(AContenu.Professeurs, p)))
                    place = p;
            }
        } else {
            ajouter(AContenu.Professeurs[tirer(nbProfesseurs)]);
            switch (tirer(4)) {
            case 0: ajouter(AContenu.Classes[tirer(uint32_t(AContenu.Classes.size()))]); break;
            case 1:
            case 2: ajouter(AContenu.TDs[tirer(uint32_t(AContenu.TDs.size()))]); break;
            default: ajouter(AContenu.Groupes[tirer(uint32_t(AContenu.Groupes.size()))]); break;
            }
            ajouter(tirer(10) == 0 ? AContenu.GroupesSalles[tirer(nbGroupesSalles)]
                                   : AContenu.Salles[tirer(nbSalles)]);
            // A second teacher now and then: four relations.
            if (tirer(2) == 0) {
                const uint32_t second = AContenu.Professeurs[tirer(nbProfesseurs)];
                if (second != ressources.front())
                    ajouter(second);
            }
            // A random place within a day first, then every place in order.
            const auto essayer = [&](uint32_t APlace) {
                if (APlace % placesParJour + duree > placesParJour)
                    return false;
                if (!occupations.Libre(touches, APlace, duree, semaines.Masquee()))
                    return false;
                place = APlace;
                return true;
            };
            for (uint32_t essai = 0; essai < 20 && place == placesParSemaine; ++essai)
                essayer(tirer(placesParSemaine));
            for (uint32_t p = 0; p < placesParSemaine && place == placesParSemaine; ++p)
                essayer(p);
        }
        if (place == placesParSemaine) {
            ++AContenu.CoursAbandonnes;
            continue;
        }
        occupations.Prendre(touches, place, duree, semaines.Masquee());
        const uint32_t c = ABase.Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, duree, semaines);
        for (uint32_t r : ressources) {
            ABase.RelationCours(c, r, semaines);
            ++AContenu.NombreRelations;
            // A tight base stores a course on a group as the application does: one more relation
            // per member, the members being what the placement checks.
            if (const auto membres = membresGroupes.find(r); serree && membres != membresGroupes.end())
                for (uint32_t membre : membres->second) {
                    ABase.RelationCours(c, membre, semaines);
                    ++AContenu.NombreRelations;
                }
        }
        AContenu.Cours.push_back(c);
    }

    // Unavailabilities of teachers and single rooms on places they are free every week, runs of
    // consecutive places within a day stored as one range.
    if (ATailles.PourcentIndisponible != 0) {
        const TypeDomaine annee = R::Semaines(1, 52);
        const uint32_t pourcent = std::min<uint32_t>(ATailles.PourcentIndisponible, 100);
        std::vector<uint32_t> concernees = AContenu.Professeurs;
        concernees.insert(concernees.end(), AContenu.Salles.begin(), AContenu.Salles.end());
        for (uint32_t r : concernees) {
            uint32_t debut = placesParSemaine;
            const auto fermer = [&](uint32_t AFin) {
                if (debut == placesParSemaine)
                    return;
                TypeDisponibiliteRessource d;
                ABase.Base->XiDisponibiliteRessource()->InitialiserArticle(d);
                d.Genre = TypeGenreDisponibilite::GRDisponibilite;
                d.NumeroRessource = r;
                d.PlaceDebut = debut;
                d.PlaceFin = AFin;
                d.DomaineDisponibilite = annee;
                ABase.Base->XiDisponibiliteRessource()->CreerCS(d);
                AContenu.Indisponibilites.push_back({r, debut, AFin});
                debut = placesParSemaine;
            };
            for (uint32_t p = 0; p < placesParSemaine; ++p) {
                if (p % placesParJour == 0)
                    fermer(p - 1);
                const bool indisponible = occupations.SemainesPrises(r, p) == 0 && tirer(100) < pourcent;
                if (!indisponible)
                    fermer(p - 1);
                else if (debut == placesParSemaine)
                    debut = p;
            }
            fermer(placesParSemaine - 1);
        }
    }
}

TBaseEssaiGeneree& BaseGenereeUnique(uint32_t ANombreRelations)
{
    static Possede<TBaseEssaiGeneree> base;
    static uint32_t taille = 0;
    if (!base || taille != ANombreRelations) {
        base.reset();
        base = FairePossede<TBaseEssaiGeneree>(TypeTaillesBaseGeneree{1, ANombreRelations});
        taille = ANombreRelations;
    }
    return *base;
}

} // namespace orv::test
