#pragma once
// For the tests of the room list screen: a world over a small base built in code, the common
// columns' scripted world and the wrappers' spy, a column catalogue in memory, and notes of the
// refreshes, creations, deletions and dialogs.
//
// The base: the family "Bâtiment" of rooms, sub-families "Etage 1" and "Etage 2";
// A101 (Etage 1), B202 (Etage 2), C303 (none), the group Labo (Etage 1) of Labo 1 and Labo 2.

#include "platform/rtl/Statut.h"
#include "screens/listes/fiche/testing/MondeListeRessourceEssai.h"
#include "screens/listes/salles/ecran/MondeListeSalle.h"

#include <stdexcept>

namespace orv::test {

class TMondeListeSalleEssai
    : public TMondeListeRessourceEssai<IMondeListeSalle, TypeColonneSalle, TypeDroitListeSalle, TypeGenreFamilles::GF_Salles,
                                       TypeGenreRessource::Salle>
{
public:
    // Without ASalles the base has no room: a test makes its own over B.
    explicit TMondeListeSalleEssai(bool AAvecFamilles = true, bool ASalles = true)
        : TMondeListeRessourceEssai(AAvecFamilles, QStringLiteral("Bâtiment"), QStringLiteral("Etage 1"), QStringLiteral("Etage 2"))
    {
        Droits = {{TypeDroitListeSalle::Creation, true},
                  {TypeDroitListeSalle::Modification, true},
                  {TypeDroitListeSalle::Suppression, true}};
        if (!ASalles)
            return;
        A101 = Salle(QStringLiteral("A101"));
        B202 = Salle(QStringLiteral("B202"));
        C303 = Salle(QStringLiteral("C303"));
        Labo = Salle(QStringLiteral("Labo"), 2);
        Labo1 = Salle(QStringLiteral("Labo 1"));
        Labo2 = Salle(QStringLiteral("Labo 2"));
        B.Relier(Labo, Labo1);
        B.Relier(Labo, Labo2);
        if (AAvecFamilles) {
            Classer(A101, Etage1);
            Classer(B202, Etage2);
            Classer(Labo, Etage1);
        }
    }

    uint32_t Salle(const QString& ANom, uint32_t ANombre = 1)
    {
        const uint32_t s = B.Salle(ANom, ANombre);
        B.Relier(s, s);
        return s;
    }

    uint32_t EffectifSallesParDefaut() override { return 30; }
    bool AvecComposantes() override { return Composantes; }
    void BasculerAvecComposantes() override { Composantes = !Composantes; }
    std::vector<std::pair<uint32_t, QString>> FamillesDeSalles() override { return Familles(); }
    bool SitesAffiches() override { return Sites; }
    QString HintOccupation() override { return QStringLiteral("occupation"); }
    QString NomSalleSelonLibelles(uint32_t ASalle) override { return Lire(ASalle).Nom; }
    void ReparerTriImpression(const std::vector<QString>&) override {}
    TStatutOu<uint32_t> CreerSalle(const QString& ACode, const QString& ANom, uint32_t AEffectif) override
    {
        Creations << QStringLiteral("%1 %2 %3").arg(ACode, ANom).arg(AEffectif);
        if (RefuserCreation)
            return TStatutOu<uint32_t>::Echec(RaisonRefus);
        const uint32_t s = Salle(ANom);
        TypeRessource r = Lire(s);
        r.EffectifSaisi = AEffectif;
        B.Base->XiRessource()->ModifierCS(s, r);
        return s;
    }
    TStatut ModifierAccessibleALaReservation(uint32_t ASalle, bool AValeur) override
    {
        ++AppelsReservation;
        if (ExceptionReservation)
            throw std::runtime_error("service indisponible");
        if (RefuserReservation)
            return TStatut::Echec(QStringLiteral("Refusé par le service"));
        TypeRessource r = Lire(ASalle);
        r.AccessibleALAReservation = AValeur;
        B.Base->XiRessource()->ModifierCS(ASalle, r);
        return TStatut::Succes();
    }
    void EditerDocumentsJoints(uint32_t ASalle) override { Documents.push_back(ASalle); }
    bool SupprimerSalles(const std::vector<uint32_t>& ARelations) override
    {
        Suppressions.insert(Suppressions.end(), ARelations.begin(), ARelations.end());
        return false;
    }

    uint32_t &Batiment = Famille, &Etage1 = SousFamille1, &Etage2 = SousFamille2;
    uint32_t A101 = 0, B202 = 0, C303 = 0, Labo = 0, Labo1 = 0, Labo2 = 0;
    bool Composantes = true;
    // The rooms show their site column.
    bool Sites = false;
    bool RefuserReservation = false;
    bool ExceptionReservation = false;
    int AppelsReservation = 0;
    std::vector<uint32_t> Documents;
};

} // namespace orv::test
