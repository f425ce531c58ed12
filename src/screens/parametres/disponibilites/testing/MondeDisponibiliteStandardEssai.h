#pragma once
// For tests and benches: the default availability page's world over weeks kept in memory, one
// per standard resource (teachers 1, promotions 2), a time grid of TempsEssai, the pen, and the
// host's journal of what the page asks (its messages as "Message <text>"). A test may make the
// next saves fail.
//
//   test::TMondeDisponibiliteStandardEssai monde;
//   monde.Semaines[1][3] = BitIndispo | BitIndispoToutesSemaines;
//
// Threads: one thread, the test's.

#include "screens/parametres/disponibilites/MondeDisponibiliteStandard.h"
#include "screens/planning/jourshoraires/TempsJoursHorairesEssai.h"
#include "screens/testing/HoteEcranEssai.h"

#include <map>

namespace orv::test {

class TMondeDisponibiliteStandardEssai : public THoteEcranEssai<IMondeDisponibiliteStandard>
{
public:
    explicit TMondeDisponibiliteStandardEssai(uint32_t APlacesParJour = 8, TypeEnsembleJoursOV AJours = JoursLundiAVendredi)
        : FTemps(TempsEssai(APlacesParJour, 4, AJours))
    {
        for (uint32_t r : {1u, 2u})
            Semaines[r].assign(size_t(FTemps.JoursOuvres.Count()) * APlacesParJour, 0);
    }

    TTempsJoursHoraires Temps() override { return FTemps; }
    bool OngletPromotions() override { return Promotions; }
    uint32_t RessourceStandard(TypeRessourceStandard AGenre) override
    {
        return AGenre == TypeRessourceStandard::Promotions ? 2 : 1;
    }
    void LireDisponibilites(uint32_t ARessource, TypeTableauParPlace& ATableau) override
    {
        Journal << QStringLiteral("Lire %1").arg(ARessource);
        ATableau = Semaines[ARessource];
    }
    TStatut EcrireDisponibilites(uint32_t ARessource, const TypeTableauParPlace& ATableau) override
    {
        Journal << QStringLiteral("Ecrire %1").arg(ARessource);
        if (Refus)
            return TStatut::Echec(RaisonRefus);
        Semaines[ARessource] = ATableau;
        return TStatut::Succes();
    }
    TypeGenreDisponibilite GenrePinceau() override { return Pinceau; }
    void DefinirGenrePinceau(TypeGenreDisponibilite AGenre) override { Pinceau = AGenre; }
    void Patienter(const QString& ATexte, const std::function<void()>& AAction) override
    {
        Journal << QStringLiteral("Patienter ") + ATexte;
        AAction();
    }
    void Message(const QString& AMessage, const QString&) override { Journal << QStringLiteral("Message ") + AMessage; }

    bool Promotions = false, Refus = false;
    // The base's reason of a refused save.
    QString RaisonRefus = QStringLiteral("Ressource verrouillée.");
    TypeGenreDisponibilite Pinceau = TypeGenreDisponibilite::GRDisponibilite;
    std::map<uint32_t, TypeTableauParPlace> Semaines;

private:
    TTempsJoursHoraires FTemps;
};

} // namespace orv::test
