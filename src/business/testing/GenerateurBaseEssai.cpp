#include "business/testing/GenerateurBaseEssai.h"

#include "domain/ressources/Ressource.h"
#include "domain/temps/ParametresTemps.h"
#include "timetable/base/BaseXiOV.h"

#include <QString>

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

private:
    uint32_t FPlaces;
    std::unordered_map<uint32_t, std::vector<uint64_t>> FOccupations;
};

} // namespace

TBaseEssaiGeneree::TBaseEssaiGeneree(const TypeTaillesBaseGeneree& ATailles)
{
    using G = TypeGenreRessource;
    std::mt19937 alea(ATailles.Graine);
    const auto tirer = [&](uint32_t AN) { return AN == 0 ? 0u : uint32_t(alea() % AN); };

    // About 3.5 relations a course; resources in proportion, enough for every course to fit.
    const uint32_t cours = std::max<uint32_t>(ATailles.NombreRelationsVisees * 2 / 7, 10);
    const uint32_t nbProfesseurs = std::max<uint32_t>(cours / 20, 3);
    const uint32_t nbClasses = std::max<uint32_t>(cours / 20, 2);
    const uint32_t nbSalles = std::max<uint32_t>(cours / 20, 3);
    const uint32_t nbGroupesSalles = std::max<uint32_t>(cours / 400, 1);
    const uint32_t nbGroupes = std::max<uint32_t>(nbClasses / 2, 1);

    const auto avecLigne = [this](G AGenre, const QString& ANom) {
        const uint32_t r = Ressource(AGenre, ANom);
        Relier(r, r);
        Ressources.push_back(r);
        return r;
    };
    // Who a course on a resource occupies: a class and its parts, a part and its class, a group
    // with its members and their classes, a room group and its rooms.
    std::unordered_map<uint32_t, std::vector<uint32_t>> occupes;

    for (uint32_t i = 0; i < nbProfesseurs; ++i) {
        Professeurs.push_back(avecLigne(G::Professeur, QStringLiteral("Prof %1").arg(i, 5, 10, QLatin1Char('0'))));
        occupes[Professeurs.back()] = {Professeurs.back()};
    }
    for (uint32_t i = 0; i < nbClasses; ++i) {
        const QString nom = QStringLiteral("Classe %1").arg(i, 5, 10, QLatin1Char('0'));
        const uint32_t classe = avecLigne(G::Classe, nom);
        Classes.push_back(classe);
        const uint32_t td1 = Ressource(G::TD, nom + QStringLiteral(" TD1"));
        const uint32_t td2 = Ressource(G::TD, nom + QStringLiteral(" TD2"));
        Ressources.push_back(td1);
        Ressources.push_back(td2);
        Relier(classe, td1);
        Relier(classe, td2);
        Partition(classe, QStringLiteral("Groupes"), {td1, td2});
        TDs.push_back(td1);
        TDs.push_back(td2);
        occupes[classe] = {classe, td1, td2};
        occupes[td1] = {td1, classe};
        occupes[td2] = {td2, classe};
        // The first TD of each pair of classes is linked with the other's.
        if (i % 2 == 1) {
            const uint32_t autre = TDs[TDs.size() - 4];
            LienPartie(autre, td1);
            occupes[td1].push_back(autre);
            occupes[autre].push_back(td1);
        }
    }
    for (uint32_t i = 0; i < nbGroupes; ++i) {
        const uint32_t groupe = avecLigne(G::Groupe, QStringLiteral("Groupe %1").arg(i, 5, 10, QLatin1Char('0')));
        Groupes.push_back(groupe);
        std::vector<uint32_t>& o = occupes[groupe];
        o.push_back(groupe);
        for (uint32_t k = 0; k < 2; ++k) {
            const uint32_t td = TDs[(size_t(i) * 4 + k * 2) % TDs.size()];
            Relier(groupe, td);
            for (uint32_t x : occupes[td])
                o.push_back(x);
            occupes[td].push_back(groupe);
        }
    }
    for (uint32_t i = 0; i < nbSalles; ++i) {
        const uint32_t s = Salle(QStringLiteral("Salle %1").arg(i, 5, 10, QLatin1Char('0')));
        Relier(s, s);
        Salles.push_back(s);
        Ressources.push_back(s);
        occupes[s] = {s};
    }
    for (uint32_t i = 0; i < nbGroupesSalles; ++i) {
        const QString nom = QStringLiteral("Labo %1").arg(i, 5, 10, QLatin1Char('0'));
        const uint32_t groupe = Salle(nom, 3);
        Relier(groupe, groupe);
        GroupesSalles.push_back(groupe);
        Ressources.push_back(groupe);
        occupes[groupe] = {groupe};
        for (uint32_t k = 1; k <= 3; ++k) {
            const uint32_t s = Salle(nom + QStringLiteral(" - %1").arg(k));
            Relier(s, s);
            Relier(groupe, s);
            SallesDeGroupes.push_back(s);
            Ressources.push_back(s);
            occupes[s] = {s, groupe};
            occupes[groupe].push_back(s);
        }
    }

    TParametresTemps* temps = Base->ParametresTemps();
    const uint32_t placesParJour = temps->FPlacesParJour;
    const uint32_t placesParSemaine = temps->PlacesParSemaine();
    TOccupationsGenerateur occupations(placesParSemaine);
    const TypeDomaine domaines[] = {Semaines(1, 52), UneSemaineSurDeux(1, 52), UneSemaineSurDeux(2, 52),
                                    Semaines(1, 26), Semaines(27, 52)};
    for (uint32_t i = 0; i < cours; ++i) {
        const uint32_t duree = 1 + tirer(2);
        const TypeDomaine semaines = domaines[tirer(5)];
        std::vector<uint32_t> ressources{Professeurs[tirer(nbProfesseurs)]};
        switch (tirer(4)) {
        case 0: ressources.push_back(Classes[tirer(uint32_t(Classes.size()))]); break;
        case 1:
        case 2: ressources.push_back(TDs[tirer(uint32_t(TDs.size()))]); break;
        default: ressources.push_back(Groupes[tirer(uint32_t(Groupes.size()))]); break;
        }
        ressources.push_back(tirer(10) == 0 ? GroupesSalles[tirer(nbGroupesSalles)] : Salles[tirer(nbSalles)]);
        // A second teacher now and then: four relations.
        if (tirer(2) == 0) {
            const uint32_t second = Professeurs[tirer(nbProfesseurs)];
            if (second != ressources.front())
                ressources.push_back(second);
        }
        std::vector<uint32_t> touches;
        for (uint32_t r : ressources)
            for (uint32_t x : occupes[r])
                touches.push_back(x);
        // A random place within a day first, then every place in order.
        uint32_t place = placesParSemaine;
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
        if (place == placesParSemaine) {
            ++CoursAbandonnes;
            continue;
        }
        occupations.Prendre(touches, place, duree, semaines.Masquee());
        const uint32_t c = TBaseEssaiVide::Cours(TypeParenteCours::CoursSimple, TypeEtatCours::Pose, place, duree, semaines);
        for (uint32_t r : ressources) {
            RelationCours(c, r, semaines);
            ++NombreRelations;
        }
        Cours.push_back(c);
    }
}

TBaseEssaiGeneree& BaseGenereeUnique(uint32_t ANombreRelations)
{
    static std::unique_ptr<TBaseEssaiGeneree> base;
    static uint32_t taille = 0;
    if (!base || taille != ANombreRelations) {
        base.reset();
        base = std::make_unique<TBaseEssaiGeneree>(TypeTaillesBaseGeneree{1, ANombreRelations});
        taille = ANombreRelations;
    }
    return *base;
}

} // namespace orv::test
